#pragma once
// One installer at a time on an install folder.
//
// The lock is an flock() on a hidden file beside the folder (".<folder>.lock"): the system
// drops it when the process ends, however it ends, so a killed installer never blocks the
// next one. The holder removes the file when it lets go; whoever took the lock on a file that
// was removed meanwhile tries again on the new one.
#include <QString>

namespace tavrino::setup {

class InstallLock {
public:
    enum class State { Held, Busy, Failed };

    // Tries once to take the lock of installFolder; never waits.
    explicit InstallLock(const QString& installFolder);
    ~InstallLock();
    InstallLock(const InstallLock&) = delete;
    InstallLock& operator=(const InstallLock&) = delete;

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }
    // The lock file's path.
    QString path() const { return m_path; }
    // Why the lock file could not be used (Failed), in Spanish.
    QString why() const { return m_why; }

private:
    QString m_path;
    QString m_why;
    State m_state = State::Failed;
    int m_fd = -1;
};

// The lock file of installFolder.
QString InstallLockPath(const QString& installFolder);

}  // namespace tavrino::setup
