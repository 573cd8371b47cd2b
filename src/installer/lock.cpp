#include "installer/lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrino::setup {

QString InstallLockPath(const QString& installFolder)
{
    const QFileInfo folder(QDir::cleanPath(installFolder));
    return folder.path() + QStringLiteral("/.") + folder.fileName() + QStringLiteral(".lock");
}

InstallLock::InstallLock(const QString& installFolder) : m_path(InstallLockPath(installFolder))
{
    const QByteArray path = QFile::encodeName(m_path);
    // A holder that lets go removes the file: a lock taken on a removed file is worth nothing,
    // so it is taken again on the file now at the path.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Never through a link, never on something that is not a plain file.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            m_why = errno == ELOOP ? QStringLiteral("es un enlace") : QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        struct stat mine;
        if (::fstat(fd, &mine) != 0 || !S_ISREG(mine.st_mode)) {
            ::close(fd);
            m_why = QStringLiteral("no es un fichero");
            return;
        }
        int locked;
        do
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                m_state = State::Busy;
            } else {
                m_why = QString::fromLocal8Bit(std::strerror(error));
            }
            return;
        }
        struct stat now;
        if (::lstat(path.constData(), &now) == 0 && now.st_dev == mine.st_dev && now.st_ino == mine.st_ino) {
            m_fd = fd;
            m_state = State::Held;
            return;
        }
        ::close(fd);
    }
    m_why = QStringLiteral("no se puede bloquear");
}

InstallLock::~InstallLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no one locks the old file after it is gone; only when
    // the path still names this lock's file.
    const QByteArray path = QFile::encodeName(m_path);
    struct stat mine, now;
    if (::fstat(m_fd, &mine) == 0 && ::lstat(path.constData(), &now) == 0 && now.st_dev == mine.st_dev
        && now.st_ino == mine.st_ino)
        ::unlink(path.constData());
    ::close(m_fd);
}

}  // namespace tavrino::setup
