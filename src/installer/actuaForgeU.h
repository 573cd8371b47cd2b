#pragma once
// The installer's one window: downloads the program's archive, unpacks it under the
// user's documents, writes the marker file, puts the shortcut on the desktop and shows
// the end screen.
//
// The download is an HTTPS GET through a QNetworkAccessManager (certificate errors are
// never ignored), written to a temporary file that becomes "tavrino.zip" only when the
// transfer completed with a success status. The window stays responsive because the
// transfer runs on the event loop.
#include "installer/lock.h"
#include "installer/unpack.h"
#include "ui_actuaForgeU.h"

#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QCloseEvent;
class QShowEvent;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QSaveFile;

namespace tavrino::setup {

inline const QString kInstallFolderName = QStringLiteral("ProgramaTavrino25_26");
inline const QString kArchiveName = QStringLiteral("tavrino.zip");
inline const QString kDataFolderName = QStringLiteral("tavrino25_26");
inline const QString kMarkerName = QStringLiteral("actualiza");
inline const QString LinkName = QStringLiteral("TavrinoWindows25_26.lnk");
#ifdef Q_OS_WIN
inline const QString ProgramExe = QStringLiteral("TavrinoWindows25_26.exe");
#else
inline const QString ProgramExe = QStringLiteral("tavrino");
#endif

// The address of the archive set at build time.
QUrl DefaultArchiveUrl();
// The largest download accepted, set at build time.
qint64 DefaultDownloadLimit();

// The controls of the window are the form's (actuaForgeU.ui).
class TSetupForm : public QWidget, private Ui::TSetupForm {
    Q_OBJECT
public:
    enum class Stage { Start, Downloading, Unpacking, Finished, Failed };

    explicit TSetupForm(QWidget* parent = nullptr);
    ~TSetupForm() override;

    // What the installer uses; tests give a local server, their own folders and messages.
    void setNetwork(QNetworkAccessManager* network);
    void setArchiveUrl(const QUrl& url);
    void setSettleDelay(int ms);
    void setArchiveLimits(const ArchiveLimits& limits);
    void setMessageSink(std::function<void(const QString&)> sink);
    void setDownloadLimit(qint64 bytes);
    // Certificate authorities trusted besides the system's for the download: for tests
    // only, the program itself never calls it.
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates);

    Stage stage() const { return m_stage; }
    QString documentsFolder() const { return DocumentsFolder; }
    QString baseFolder() const { return BaseFolder; }

    // The download's progress as the transfer reports it: its size, bytes so far, its end.
    void HTTPWorkBegin(qint64 size);
    void HTTPWork(qint64 bytes);
    void HTTPWorkEnd();

protected:
    // While unpacking, closing asks whether to stop; stopping keeps what was installed before.
    void closeEvent(QCloseEvent* event) override;
    // A window that could not take the install folder says why once shown, and closes.
    void showEvent(QShowEvent* event) override;

signals:
    // The installation reached its end screen or stopped (stage() tells which).
    void stageChanged();

private:
    void FormCreate();
    void ButBajarZipClick();
    void ArchiverOverallProgress(double percent);
    void BitBtn1Click();
    void setStage(Stage stage);
    void message(const QString& text);
    void transferFinished();
    void connectionFailed();
    void localFailure(const QString& text);
    void stopTransfer(const QString& why);
    void unpackAndFinish();
    void unpackFailed(const QString& status, const QString& text);
    void showEndScreen();
    void dropDownload();
    void restoreCursor();

    QString DocumentsFolder;
    QString BaseFolder;
    // Held from creation to the end: no other installer works on BaseFolder meanwhile.
    std::unique_ptr<InstallLock> m_lock;
    QString m_refusal;
    bool m_refusalShown = false;
    Stage m_stage = Stage::Start;
    QNetworkAccessManager* m_network = nullptr;
    QUrl m_url;
    int m_settleDelay = 1000;
    ArchiveLimits m_limits;
    qint64 m_downloadLimit = 0;
    QList<QSslCertificate> m_extraCas;
    QString m_localTrouble;
    std::function<void(const QString&)> m_sink;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_downloadKB = 0;
    bool m_workStarted = false;
    bool m_cursorSet = false;
    bool m_stopRequested = false;
};

}  // namespace tavrino::setup
