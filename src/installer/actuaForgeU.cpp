/*
 * Downloads the program's archive over HTTPS into the install folder under the documents folder,
 * unpacks it there and puts a shortcut on the desktop. FormCreate takes an install lock first;
 * without it, the window shows the refusal and closes as soon as it is shown. ButBajarZipClick
 * checks the paths, opens a QSaveFile and starts a GET whose data is streamed into that file.
 * transferFinished checks the status and length and commits the file, and after m_settleDelay
 * unpackAndFinish unpacks, removes the archive and creates the shortcut. setStage emits
 * stageChanged at each step; failures on this machine leave the window waiting for another try,
 * while network failures close it.
 */
#include "installer/actuaForgeU.h"

#include "installer/places.h"
#include "ui_actuaForgeU.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QSslConfiguration>
#include <QStorageInfo>
#include <QTimer>

namespace tavrino::setup {

namespace {

// These texts reach the student through message(); placeholders such as %1 and %2 are filled with
// QString::arg.
const QString kConnectionFailed = QStringLiteral(
    " Está fallando la conexión a Internet \n Repítela en otro momento. \n"
    " Pero si continúa el problema... habrá que buscar otra Red.");
const QString kDownloadTrouble = QStringLiteral(
    " ¡ Problemas con el archivo bajado de Internet ! \n Habrá que repetir la bajada... ");
// What the window says after the unpacking failed.
const QString kEmptyStatus = QStringLiteral(
    "El archivo bajado de Internet está vacío.\nHabrá que repetir la bajada.");
const QString kRefusedStatus = QStringLiteral(
    "El archivo bajado de Internet no es válido:\nno se ha instalado.\nLo que ya estaba instalado sigue igual.");
const QString kUnpackFailedStatus = QStringLiteral(
    "No se ha podido descomprimir el archivo en este equipo.\nLo que ya estaba instalado sigue igual.");
const QString kAskStop = QStringLiteral(
    " Se está instalando el programa. \n ¿Quieres detener la instalación? \n"
    " Si la detienes, lo que ya estaba instalado sigue igual. ");
const QString kNoShortcut = QStringLiteral(" No se ha podido crear el acceso directo en el Escritorio. ");
const QString kTooBig = QStringLiteral(" El archivo que se descarga es demasiado grande \n (más de %1 MB). ");
const QString kNoSpace = QStringLiteral(" No hay espacio libre suficiente en %1 \n (hacen falta %2 MB). ");
const QString kBusy = QStringLiteral(
    " Ya hay otro programa de instalación trabajando en \n %1 \n"
    " Espera a que termine y vuelve a abrir este programa. ");
const QString kIntro = QStringLiteral(
    "   Programa para Instalar el Tavrino\n\nDesde este programa puedes descargar fácilmente el programa.");
const QString kEndText = QStringLiteral(
    "\n           FIN de la Instalación              \n"
    "               ¡¡ IMPORTANTE !!                \n"
    "  Los archivos descargados están\n"
    "  en Mis Documentos, ProgramaTavrino25_26\n"
    "- Y este acceso directo en el \"Escritorio\":    ");
// Qt aborts the transfer when no bytes move for this long.
constexpr int kTransferTimeoutMs = 60000;
// The reply's read buffer and the chunk array in readyRead both use this size, so each read takes
// at most 64 KiB from the stack.
constexpr qint64 kReadBufferBytes = 64 * 1024;

// The picture of the desktop shortcut: a program tile with the link arrow.
QPixmap shortcutPicture()
{
    // The 32 by 32 picture starts transparent, so only the tile and the arrow box are opaque.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0, 0), 1));
    p.setBrush(QColor(0x80, 0, 0));
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 5, 5);
    QFont f;
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(4, 1, 26, 26), Qt::AlignCenter, QStringLiteral("T"));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 19.5, 11, 11));
    p.setPen(QPen(Qt::black, 1.6));
    p.drawLine(QPointF(4, 28), QPointF(10, 22));
    p.drawLine(QPointF(10, 22), QPointF(6, 22));
    p.drawLine(QPointF(10, 22), QPointF(10, 26));
    return pm;
}

// A download that a killed run left behind: the archive, or the temporary file it was being
// written to. Only plain files; a link there is refused when the download starts.
void removeLeftoverDownload(const QString& baseFolder)
{
    // The second pattern matches the archive name followed by a dot and six characters; Hidden and
    // System make those files show up in the listing too.
    const QFileInfoList leftovers = QDir(baseFolder).entryInfoList(
        {kArchiveName, kArchiveName + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : leftovers)
        if (file.isFile() && !file.isSymLink())
            QFile::remove(file.filePath());
}

}  // namespace

QUrl DefaultArchiveUrl()
{
    return QUrl(QStringLiteral(TAVRINO_SETUP_URL));
}

qint64 DefaultDownloadLimit()
{
    // Megabytes here are 10^6 bytes: a limit of 200 gives 200,000,000 bytes.
    return qint64(TAVRINO_SETUP_MAX_DOWNLOAD_MB) * 1000 * 1000;
}

TSetupForm::TSetupForm(QWidget* parent)
    : QWidget(parent), m_url(DefaultArchiveUrl()),
      m_downloadLimit(DefaultDownloadLimit())
{
    setupUi(this);
    ImageFin->setPixmap(shortcutPicture());
    connect(ButBajarZip, &QPushButton::clicked, this, &TSetupForm::ButBajarZipClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TSetupForm::BitBtn1Click);
    FormCreate();
}

TSetupForm::~TSetupForm()
{
    // The reply is disconnected before the abort, so the finished signal it emits does not reach
    // transferFinished on a window being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    // This releases any wait cursor still set, since the override cursor is application-wide.
    restoreCursor();
}

void TSetupForm::setNetwork(QNetworkAccessManager* network)
{
    // A manager set here is used as given; without one, the first download creates one as the
    // window's child.
    m_network = network;
}

void TSetupForm::setArchiveUrl(const QUrl& url)
{
    // Only an https URL is downloaded; any other scheme goes to connectionFailed.
    m_url = url;
}

void TSetupForm::setSettleDelay(int ms)
{
    // This is the pause between committing the archive and unpacking it.
    m_settleDelay = ms;
}

void TSetupForm::setArchiveLimits(const ArchiveLimits& limits)
{
    m_limits = limits;
}

void TSetupForm::setMessageSink(std::function<void(const QString&)> sink)
{
    // When set, the sink receives every message instead of a message box.
    m_sink = std::move(sink);
}

void TSetupForm::setDownloadLimit(qint64 bytes)
{
    m_downloadLimit = bytes;
}

void TSetupForm::setExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    m_extraCas = certificates;
}

void TSetupForm::FormCreate()
{
    resize(550, 659);
    setFixedSize(550, 659);
    setWindowTitle(QStringLiteral("Actualizar el Programa Tavrino"));
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    // Without a documents folder the home folder takes its place.
    QString documents = GetDocumentsFolder();
    if (documents.isEmpty())
        documents = QDir::homePath();
    // The cleaned path gets a trailing '/', so the other paths are built by appending names.
    DocumentsFolder = QDir::cleanPath(documents) + QLatin1Char('/');
    BaseFolder = DocumentsFolder + kInstallFolderName + QLatin1Char('/');
    ProgressBar1->setVisible(false);
    LabelNota2->setVisible(false);
    ImageFin->setVisible(false);
    Labelfin2->setVisible(false);

    // One installer at a time: another one's work is left alone.
    QDir().mkpath(DocumentsFolder);
    m_lock = std::make_unique<InstallLock>(BaseFolder);
    if (!m_lock->held()) {
        // A Busy lock gives kBusy with the shortened folder path; any other state reports the
        // lock's path and reason. Failed stage and the hidden button keep ButBajarZipClick from
        // running.
        m_refusal = m_lock->state() == InstallLock::State::Busy
                        ? kBusy.arg(ElidePath(QDir::toNativeSeparators(QDir::cleanPath(BaseFolder))))
                        : LocalTrouble(m_lock->path(), m_lock->why());
        LabelNota->setText(m_refusal);
        ButBajarZip->setVisible(false);
        m_stage = Stage::Failed;
        return;
    }
    // A run killed while it unpacked may have left the old install aside, and its work; one
    // killed after the download, the archive.
    RecoverInstallFolder(BaseFolder);
    removeLeftoverDownload(BaseFolder);
    QDir().mkpath(DocumentsFolder + kInstallFolderName);

    LabelNota->setText(kIntro);
    ButBajarZip->setVisible(true);
}

void TSetupForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The refusal is shown once; the zero-delay timer lets the window finish showing before the
    // message and the close.
    if (m_refusal.isEmpty() || m_refusalShown)
        return;
    m_refusalShown = true;
    QTimer::singleShot(0, this, [this] {
        message(m_refusal);
        close();
    });
}

void TSetupForm::setStage(Stage stage)
{
    m_stage = stage;
    emit stageChanged();
}

void TSetupForm::message(const QString& text)
{
    if (m_sink)
        m_sink(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

void TSetupForm::ButBajarZipClick()
{
    // A second click while working is ignored, as is any click without the lock.
    if (m_stage == Stage::Downloading || m_stage == Stage::Unpacking || !m_lock || !m_lock->held())
        return;
    // Nothing is written through a link, nor where a folder should be.
    const QString folder = QDir::cleanPath(BaseFolder);
    const QString archive = BaseFolder + kArchiveName;
    const QFileInfo folderInfo(folder);
    QString trouble;
    if (folderInfo.isSymLink())
        trouble = LocalTrouble(folder, QStringLiteral("es un enlace"));
    else if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        trouble = LocalTrouble(folder, QStringLiteral("no se puede crear la carpeta"));
    else if (QFileInfo(archive).isSymLink())
        trouble = LocalTrouble(archive, QStringLiteral("es un enlace"));
    if (!trouble.isEmpty()) {
        message(trouble);
        return;
    }

    // A new try leaves the end screen of an earlier one.
    QFont plain = LabelNota->font();
    plain.setBold(false);
    LabelNota->setFont(plain);
    LabelNota2->setVisible(false);
    ImageFin->setVisible(false);
    Labelfin2->setVisible(false);
    lblSize->setVisible(true);
    ProgressBar1->setVisible(true);
    LabelNota->setText(QStringLiteral("....Descargando...."));
    ButBajarZip->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // m_cursorSet pairs this override with exactly one restore in restoreCursor.
    m_cursorSet = true;
    setStage(Stage::Downloading);

    // The stage is already Downloading here, so connectionFailed ends it as Failed and closes the
    // window.
    if (m_url.scheme() != QLatin1String("https") || !m_url.isValid()) {
        connectionFailed();
        return;
    }
    m_file = std::make_unique<QSaveFile>(archive);
    // Without the direct-write fallback, the archive path is only ever replaced whole at commit.
    m_file->setDirectWriteFallback(false);
    m_localTrouble.clear();
    // Cleared so the first progress signal makes the free-space check.
    m_workStarted = false;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        localFailure(LocalTrouble(archive, m_file->errorString()));
        return;
    }

    QNetworkRequest request(m_url);
    request.setRawHeader("Pragma", "no-cache");
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    // Redirects from https to plain http are refused.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    if (!m_extraCas.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        // The extra certificates are added to the request's existing authorities.
        tls.addCaCertificates(m_extraCas);
        request.setSslConfiguration(tls);
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    m_reply = m_network->get(request);
    // The data goes to the file as it arrives; the small buffer makes the transfer wait for
    // the file, so memory stays bounded whatever the server sends.
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        char chunk[kReadBufferBytes];
        // Reading goes on until the reply has nothing left; the first failed write records the
        // trouble and aborts, which ends the loop through m_localTrouble.
        while (m_reply && m_file && m_localTrouble.isEmpty()) {
            const qint64 n = m_reply->read(chunk, sizeof chunk);
            if (n <= 0)
                break;
            if (!WriteAll(*m_file, chunk, n))
                stopTransfer(LocalTrouble(m_file->fileName(), m_file->errorString()));
        }
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (!m_reply || !m_localTrouble.isEmpty())
            return;
        // Too big for the limit, or for the free space: stopped before it fills the disk.
        if (std::max(received, total) > m_downloadLimit) {
            stopTransfer(kTooBig.arg(m_downloadLimit / 1000000));
            return;
        }
        if (!m_workStarted) {
            m_workStarted = true;
            const qint64 free = QStorageInfo(BaseFolder).bytesAvailable();
            // The check runs once and only with a known size; a failed space query gives -1 and is
            // skipped. The MB shown is rounded up: 1,500,000 bytes gives 2.
            if (total > 0 && free >= 0 && total > free) {
                stopTransfer(kNoSpace.arg(QDir::toNativeSeparators(QDir::cleanPath(BaseFolder)))
                                 .arg((total + 999999) / 1000000));
                return;
            }
            HTTPWorkBegin(total > 0 ? total : 0);
        }
        HTTPWork(received);
    });
    connect(m_reply, &QNetworkReply::finished, this, &TSetupForm::transferFinished);
}

void TSetupForm::stopTransfer(const QString& why)
{
    // The trouble is recorded before aborting, because the abort makes the reply emit finished and
    // transferFinished reads it.
    m_localTrouble = why;
    if (m_reply)
        m_reply->abort();
}

void TSetupForm::transferFinished()
{
    QNetworkReply* reply = m_reply;
    // After the first call m_reply is null, so a repeated finished signal does nothing.
    if (!reply || !m_file)
        return;
    // deleteLater keeps the reply usable until the end of this function.
    reply->deleteLater();
    m_reply = nullptr;
    // After a local failure the remaining data is not read at all.
    const QByteArray rest = m_localTrouble.isEmpty() ? reply->readAll() : QByteArray();
    if (!WriteAll(*m_file, rest.constData(), rest.size()))
        m_localTrouble = LocalTrouble(m_file->fileName(), m_file->errorString());
    HTTPWorkEnd();
    // This final check also covers a transfer whose size was never declared.
    if (m_localTrouble.isEmpty() && m_file->size() > m_downloadLimit)
        m_localTrouble = kTooBig.arg(m_downloadLimit / 1000000);
    if (!m_localTrouble.isEmpty()) {
        localFailure(m_localTrouble);
        return;
    }

    // Only a whole transfer with a success status is kept.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool complete = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // The length is compared only without a Content-Encoding, because the file holds decoded bytes
    // whose count can differ from the encoded length.
    if (complete && length.isValid() && reply->rawHeader("Content-Encoding").isEmpty()
        && m_file->size() != length.toLongLong())
        complete = false;
    if (!complete) {
        connectionFailed();
        return;
    }
    // commit replaces the archive with the temporary file; if it fails, the archive path is left
    // as it was.
    if (!m_file->commit()) {
        localFailure(LocalTrouble(m_file->fileName(), m_file->errorString()));
        return;
    }
    // The file is closed before the unpacking reads it.
    m_file.reset();
    restoreCursor();
    QTimer::singleShot(m_settleDelay, this, &TSetupForm::unpackAndFinish);
}

void TSetupForm::connectionFailed()
{
    // Unlike localFailure, this ends the attempt and closes the window.
    dropDownload();
    restoreCursor();
    message(kConnectionFailed);
    setStage(Stage::Failed);
    close();
}

// Something on this machine failed: said as it is, and the window waits for another try.
void TSetupForm::localFailure(const QString& text)
{
    dropDownload();
    restoreCursor();
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(false);
    LabelNota->setText(kIntro);
    message(text);
    ButBajarZip->setEnabled(true);
    setStage(Stage::Start);
}

void TSetupForm::restoreCursor()
{
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
}

void TSetupForm::dropDownload()
{
    if (m_file) {
        // cancelWriting discards the temporary file, so a failed download never replaces the
        // archive.
        m_file->cancelWriting();
        m_file.reset();
    }
}

void TSetupForm::unpackAndFinish()
{
    const QString archive = BaseFolder + kArchiveName;
    // A missing or empty archive is reported without unpacking.
    if (!QFileInfo::exists(archive) || FileSizeOf(archive) == 0) {
        unpackFailed(kEmptyStatus, kDownloadTrouble);
        return;
    }
    // Cleared at each run, so a stop from an earlier run does not carry over.
    m_stopRequested = false;
    setStage(Stage::Unpacking);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    // This lets the progress bar appear before the unpacking blocks; closeEvent can also run
    // inside such event processing while the stage is Unpacking.
    QCoreApplication::processEvents();
    // The marker is part of the new folder: the install is whole or not at all.
    const QString marker = kDataFolderName + QLatin1Char('/') + kMarkerName;
    // The marker is written into the new folder before it takes the old one's place; an empty
    // string means success, anything else is the message.
    const auto writeMarker = [this, &marker](const QString& newFolder) {
        return WriteMarkerFile(newFolder + QLatin1Char('/') + marker, QString())
                   ? QString()
                   : LocalTrouble(BaseFolder + marker, QStringLiteral("no se puede crear el fichero"));
    };
    UnpackControl control;
    // The unpacker polls this; closeEvent sets it during ArchiverOverallProgress's event
    // processing.
    control.stopRequested = [this] { return m_stopRequested; };
    control.layout = {{ProgramExe, kDataFolderName}, marker};
    const UnpackResult result = UnpackArchive(
        archive, BaseFolder, [this](double percent) { ArchiverOverallProgress(percent); }, m_limits, writeMarker,
        control);
    if (result.failure == UnpackResult::Failure::Stopped) {
        // Nothing new was installed; the window closes as it was asked to.
        ProgressBar1->setValue(0);
        ButBajarZip->setEnabled(true);
        setStage(Stage::Start);
        close();
        return;
    }
    if (!result.ok) {
        // What was installed before stays, and so does the archive.
        unpackFailed(result.failure == UnpackResult::Failure::Refused ? kRefusedStatus : kUnpackFailedStatus,
                     result.message);
        return;
    }
    // The archive is removed only after a whole install.
    QFile::remove(archive);
    const QString desktopFolder = ShellFolderPath(SpecialFolder::Desktop, false);
    // A missing shortcut does not undo the install; only the message names the path where it
    // should be.
    if (!CreateDesktopLink(BaseFolder + ProgramExe, QString(), BaseFolder, desktopFolder, LinkName))
        message(kNoShortcut + QStringLiteral("\n ")
                + QDir::toNativeSeparators(QDir(desktopFolder).filePath(LauncherFileName(LinkName))));
    showEndScreen();
    ButBajarZip->setEnabled(true);
    setStage(Stage::Finished);
    // Asked to stop once nothing could be stopped any more: the install is whole, the window closes.
    if (m_stopRequested)
        close();
}

// The window says what failed and waits for another try.
void TSetupForm::unpackFailed(const QString& status, const QString& text)
{
    LabelNota->setText(status);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(false);
    lblSize->clear();
    message(text);
    ButBajarZip->setEnabled(true);
    setStage(Stage::Start);
}

void TSetupForm::showEndScreen()
{
    LabelNota2->setText(kEndText);
    LabelNota2->setVisible(true);
    QFont bold = LabelNota->font();
    bold.setBold(true);
    LabelNota->setFont(bold);
    lblSize->setVisible(false);
    ProgressBar1->setVisible(false);
    ImageFin->setVisible(true);
    Labelfin2->setVisible(true);
}

void TSetupForm::HTTPWorkBegin(qint64 size)
{
    // KB here are 1000 bytes: 2,500,000 bytes gives a range of 0 to 2500, and an unknown size
    // gives 0 to 1.
    m_downloadKB = size / 1000;
    ProgressBar1->setValue(0);
    ProgressBar1->setRange(0, m_downloadKB > 0 ? int(m_downloadKB) : 1);
    if (size > 0)
        lblSize->setText(QStringLiteral("Transfiriendo: ") + QString::number(size / 1000));
}

void TSetupForm::HTTPWork(qint64 bytes)
{
    const qint64 n = bytes / 1000;
    // With no known size, only the received KB are shown and the bar stays at 0.
    if (m_downloadKB <= 0) {
        lblSize->setText(QString::number(n) + QStringLiteral(" KB."));
    } else {
        lblSize->setText(QString::number(n) + QStringLiteral(" de ") + QString::number(m_downloadKB)
                             + QStringLiteral(" KB."));
        // The value is clamped so it never goes past the bar's range.
        ProgressBar1->setValue(int(std::min(n, m_downloadKB)));
    }
}

void TSetupForm::HTTPWorkEnd()
{
    lblSize->setText(QStringLiteral("..."));
    ProgressBar1->setValue(0);
}

void TSetupForm::ArchiverOverallProgress(double percent)
{
    // percent matches the 0 to 100 range that unpackAndFinish sets; processing events keeps the
    // window responsive and lets closeEvent run.
    ProgressBar1->setValue(int(percent));
    QCoreApplication::processEvents();
}

void TSetupForm::BitBtn1Click()
{
    close();
}

void TSetupForm::closeEvent(QCloseEvent* event)
{
    // Outside the unpacking, the window closes without asking.
    if (m_stage != Stage::Unpacking) {
        QWidget::closeEvent(event);
        return;
    }
    // The unpacking waits while the question is open; told to stop, it ends at its next step.
    event->ignore();
    if (m_stopRequested)
        return;
    QMessageBox box(QMessageBox::Question, windowTitle(), kAskStop, QMessageBox::NoButton, this);
    QPushButton* stop = box.addButton(QStringLiteral("Detener"), QMessageBox::AcceptRole);
    QPushButton* goOn = box.addButton(QStringLiteral("Seguir"), QMessageBox::RejectRole);
    // Continuing is the default and escape button, so Enter or Esc never stops the install.
    box.setDefaultButton(goOn);
    box.setEscapeButton(goOn);
    box.exec();
    if (box.clickedButton() == stop)
        m_stopRequested = true;
}

}  // namespace tavrino::setup
