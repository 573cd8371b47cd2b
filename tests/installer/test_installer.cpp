// The installer window and its flow, offline: a loopback HTTP server stands for the
// publisher's server, and temporary folders for the user's documents and desktop.
#include "installer/actuaForgeU.h"
#include "installer/places.h"
#include "installer/unpack.h"
#include "homeplaces.h"
#include "testserver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's runtime (GCC installs no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace tavrino::setup;
using namespace tavrino::setup::test;

namespace {

// A failed QVERIFY or QCOMPARE in this helper marks the test failed but returns only from the
// helper, so the calling test runs on and usually fails again at its next check.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Comparing the count written with the size catches a short write as well as an error, for
    // example one cut off by a FileSizeLimit still in force.
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every file below folder, relative, sorted.
QStringList filesBelow(const QString& folder)
{
    // Only files are listed, never folders, so an empty folder leaves no trace here; tests that
    // care about folders check them with QFileInfo instead.
    QStringList out;
    // QDir::Hidden lets dot files such as .manifiesto appear. Without QDirIterator::FollowSymlinks
    // the walk does not go down into linked folders, so a link to an outside folder never adds
    // that folder's files.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // The iterator gives no fixed order, so sorting is what lets tests compare against a literal,
    // alphabetically ordered list.
    out.sort();
    return out;
}

// Bytes that do not compress, so the archive spans many KB.
QByteArray noise()
{
    // 40000 bytes: five copies make 200000 bytes, the body that stopsOversizedDownloads sends
    // against its 100000-byte limit.
    QByteArray out(40000, '\0');
    // The seed is fixed, so every call returns the same bytes; tests compare an unpacked file
    // against a fresh noise() call.
    quint32 x = 12345;
    for (char& c : out) {
        // A linear congruential step over 32 bits, wrapping on overflow of the unsigned value.
        // Only the top byte is kept, because the low bits of such a generator repeat with short
        // periods and would compress.
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return out;
}

// The folder and the program carry mode 0755, so installsEndToEnd can expect "tavrino" to be
// executable and LEEME.txt not. The lib/extra.dll entry is one the tests expect the installer to
// leave out: it appears neither in the files nor in the manifest.
QList<ZipEntry> goodArchive(const QByteArray& text = "linea de datos\n")
{
    return {
        {"tavrino25_26/", {}, ZipEntry::Folder, 0755},
        {"tavrino25_26/cas/textos", text},
        {"tavrino", "#!/bin/sh\n", ZipEntry::File, 0755},
        {"lib/extra.dll", "MZ"},
        {"LEEME.txt", "hola"},
        {"tavrino25_26/mapa", noise()},
    };
}

// Text that compresses well but not suspiciously: about ten to one.
QByteArray lines(int bytes)
{
    // The numbers vary from line to line, so the text does not collapse into a repeated block. i =
    // 0 gives "linea 0 del fichero de datos\n", 29 bytes; i = 1 gives "linea 7919 ...".
    QByteArray out;
    for (int i = 0; out.size() < bytes; ++i)
        out += "linea " + QByteArray::number(i * 7919 % 100003) + " del fichero de datos\n";
    // The loop stops at the first line that reaches or passes the size asked for, so the result is
    // cut back to exactly that length; lines(2 << 20) is 2097152 bytes.
    return out.left(bytes);
}

// The memory this process holds, in bytes: its resident set. Under AddressSanitizer, whose
// quarantine keeps a few hundred MB of freed blocks resident, the heap blocks in use.
qint64 heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the function returns here, and the statm reading below is never
    // reached.
    return qint64(__sanitizer_get_current_allocated_bytes());
#endif
    // /proc/self/statm holds page counts separated by spaces; the second field is the resident
    // set.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // Pages times the page size gives bytes, so 2048 resident pages of 4096 bytes read as 8388608.
    // -1 means no reading, which endlessDownloadKeepsMemoryBounded checks before it measures
    // anything.
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// While it lives, no file of this process may grow past bytes: a full disk, for the writes
// of one test.
class FileSizeLimit {
public:
    // Only the soft limit changes; the hard limit stays as saved, so the destructor can raise the
    // soft limit back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG ("File too large") instead
        // of ending the whole test process. That text is what the installer's messages are
        // expected to carry.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the signal handler, so no write can meet the old limit while
    // SIGXFSZ already has its old handler back.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    // Zero-initialised, so the destructor has a defined value to restore even if getrlimit failed.
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

}  // namespace

// Qt calls init before and cleanup after each test function, once for every data row. Each
// foo_data function declares columns and rows that foo reads with QFETCH.
class InstallerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowHasItsLook();
    void installsEndToEnd();
    void runningTwiceOverwrites();
    void installsWithoutContentLength();
    void replacesLinksOfTheOldFolder();
    void neverWritesThroughLinks_data();
    void neverWritesThroughLinks();
    void localFailuresSayWhatFailed_data();
    void localFailuresSayWhatFailed();
    void failedUnpackingKeepsTheOldInstall_data();
    void failedUnpackingKeepsTheOldInstall();
    void updateKeepsTheUsersFiles();
    void manifestListsWhatWasInstalled();
    void manifestKeepsOddNames();
    void updateCarriesOnlyTheUsersFiles_data();
    void updateCarriesOnlyTheUsersFiles();
    void secondInstallerIsRefused();
    void lockDiesWithItsProcess();
    void lockIsNeverALink();
    void startRemovesALeftoverDownload();
    void closingWhileUnpacking_data();
    void closingWhileUnpacking();
    void killedWhileUnpackingRecovers_data();
    void killedWhileUnpackingRecovers();
    void endlessDownloadKeepsMemoryBounded();
    void stopsOversizedDownloads_data();
    void stopsOversizedDownloads();
    void failedTransferLeavesNothing_data();
    void failedTransferLeavesNothing();
    void refusesPlainHttp();
    void emptyDownloadKeepsWindowOpen();
    void refusedArchiveThroughTheWindow();
    void certificateErrorsAreNotIgnored();
    void disabledButtonLooksDisabled();

    void progressCounts_data();
    void progressCounts();

    void safeEntryPath_data();
    void safeEntryPath();
    void refusesArchives_data();
    void refusesArchives();
    void damagedArchive();
    void damagedArchiveSaidInSpanish_data();
    void damagedArchiveSaidInSpanish();

private:
    // Builds the form the tests drive; see the definition for why m_form must be empty first.
    TSetupForm* makeForm();
    // Ends in a slash, so base() + "name" gives a path inside the folder; where a message names
    // the folder itself, the tests use chopped(1) or QDir::cleanPath to drop the slash.
    QString base() const { return m_docs.path() + "/docs/ProgramaTavrino25_26/"; }
    QString launcher() const { return m_docs.path() + "/desk/TavrinoWindows25_26.desktop"; }
    // What the documents folder holds, hidden entries included, but for the lock of the
    // installer that runs (the lock tests look at it).
    QStringList docsEntries() const
    {
        // Hidden entries are included so that a work or aside folder with a dot name would still
        // be seen by the tests that expect the documents folder to hold only ProgramaTavrino25_26.
        QStringList all = QDir(m_docs.filePath("docs")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        all.removeAll(".ProgramaTavrino25_26.lock");
        return all;
    }
    QString lockFile() const { return m_docs.path() + "/docs/.ProgramaTavrino25_26.lock"; }
    // Clicks the start button and waits until the window finished or stopped with a message.
    void install(TSetupForm* form);

    // The one temporary folder serves every test. init deletes and recreates its contents, so its
    // path stays the same for the whole run and data functions can already build expected paths
    // from it.
    QTemporaryDir m_docs;
    TempPlaces m_places;
    // The form gets a raw pointer to m_network, so the form must be destroyed first; cleanup
    // resets them in that order, and the member order gives the same order on destruction.
    std::unique_ptr<TinyHttpServer> m_server;
    std::unique_ptr<LocalNetwork> m_network;
    std::unique_ptr<TSetupForm> m_form;
    // Each text the form passes to its message sink; tests count and match these instead of
    // looking for dialogs.
    QStringList m_messages;
};

void InstallerTest::init()
{
    // Without a valid temporary folder every path below would point somewhere unknown, so the test
    // stops here.
    QVERIFY(m_docs.isValid());
    // removeRecursively also removes the temporary folder itself; the mkpath calls below recreate
    // it with empty docs and desk folders.
    QDir(m_docs.path()).removeRecursively();
    QDir().mkpath(m_docs.path() + "/docs");
    QDir().mkpath(m_docs.path() + "/desk");
    m_places.documents = m_docs.path() + "/docs";
    m_places.desktop = m_docs.path() + "/desk";
    // From here on the installer resolves Documents and Desktop through m_places, which this
    // object owns; cleanup unsets it.
    setPlaces(&m_places);
    m_server = std::make_unique<TinyHttpServer>();
    QVERIFY(m_server->isListening());
    m_network = std::make_unique<LocalNetwork>(m_server->serverPort());
    m_messages.clear();
}

void InstallerTest::cleanup()
{
    // Destroying the form before the network it points at and before the server; the form's
    // destructor also gives up its lock, which the next test's form needs.
    m_form.reset();
    m_network.reset();
    m_server.reset();
    setPlaces(nullptr);
}

TSetupForm* InstallerTest::makeForm()
{
    // The new form is built before the assignment destroys any old one. A form built while another
    // lives is refused (see secondInstallerIsRefused), so tests that make a second form reset
    // m_form first.
    m_form = std::make_unique<TSetupForm>();
    m_form->setNetwork(m_network.get());
    m_form->setArchiveUrl(QUrl("https://setup.test/tavrino.zip"));
    m_form->setSettleDelay(0);
    // Messages go to m_messages instead of reaching the user; tests look at them there.
    m_form->setMessageSink([this](const QString& text) { m_messages << text; });
    m_form->show();
    return m_form.get();
}

// The window's own look: its light gradient behind the texts.
void InstallerTest::windowHasItsLook()
{
    TSetupForm* form = makeForm();
    // The grab is taken only once the window is exposed, so it shows the painted background.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QImage shot = form->grab().toImage();
    // The top edge must be exactly this colour; the bottom row is allowed within 2 of 0xd8 in red,
    // which leaves room for the gradient's rounding.
    QCOMPARE(shot.pixelColor(4, 2).name(), QColor(0xf6, 0xf2, 0xe8).name());
    QVERIFY(qAbs(shot.pixelColor(4, shot.height() - 1).red() - 0xd8) <= 2);
}

void InstallerTest::installsEndToEnd()
{
    // The server answers every request with this body until a test changes m_server->reply.
    m_server->reply.body = MakeZip(goodArchive());
    QVERIFY(!m_server->reply.body.isEmpty());
    TSetupForm* form = makeForm();
    QCOMPARE(form->baseFolder(), base());
    // Building the form already makes the install folder, before any click.
    QVERIFY(QDir(base()).exists());
    QVERIFY(form->findChild<QProgressBar*>("ProgressBar1")->isHidden());
    QVERIFY(form->findChild<QLabel*>("LabelNota")->text().contains("Programa para Instalar el Tavrino"));

    // When unpacking starts, the download has set the bar to its size in KB and ended.
    int barMaximum = -1;
    QString counts;
    // The handler reads the bar and label at the moment the stage turns to Unpacking, which is
    // when the download's last values are still shown.
    connect(form, &TSetupForm::stageChanged, form, [&] {
        if (form->stage() == TSetupForm::Stage::Unpacking) {
            barMaximum = form->findChild<QProgressBar*>("ProgressBar1")->maximum();
            counts = form->findChild<QLabel*>("lblSize")->text();
        }
    });
    // Unpacking moves the bar in percent, up to 100.
    QList<int> unpackSteps;
    // Only values set during unpacking are kept; the download's KB values come earlier and would
    // break the ordering check below.
    connect(form->findChild<QProgressBar*>("ProgressBar1"), &QProgressBar::valueChanged, form, [&](int v) {
        if (form->stage() == TSetupForm::Stage::Unpacking)
            unpackSteps << v;
    });
    QTest::mouseClick(form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    // The stage changes as soon as the click returns, before any reply arrives; the QTRY wait
    // below then spins the event loop.
    QCOMPARE(form->stage(), TSetupForm::Stage::Downloading);
    QCOMPARE(form->findChild<QLabel*>("LabelNota")->text(), QString("....Descargando...."));
    QVERIFY(form->findChild<QProgressBar*>("ProgressBar1")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(form->stage(), TSetupForm::Stage::Finished, 10000);
    QCOMPARE(m_messages, QStringList());
    // The bar counts thousands of bytes, by integer division: a 45999-byte archive would give a
    // maximum of 45.
    QCOMPARE(barMaximum, int(m_server->reply.body.size() / 1000));
    // "..." is the text progressCounts shows HTTPWorkEnd leaving, so the download had ended when
    // unpacking began.
    QCOMPARE(counts, QString("..."));
    // At least two steps, in order, ending at 100: the bar moved during unpacking and did not jump
    // straight to the end.
    QVERIFY(unpackSteps.size() >= 2);
    QVERIFY(std::is_sorted(unpackSteps.begin(), unpackSteps.end()));
    QCOMPARE(unpackSteps.last(), 100);

    // The request asked for a fresh copy.
    QCOMPARE(m_server->requests.size(), 1);
    QVERIFY(m_server->requests[0].startsWith("GET /tavrino.zip "));
    QVERIFY(m_server->requests[0].contains("Pragma: no-cache"));
    QVERIFY(m_server->requests[0].contains("Cache-Control: no-cache"));

    // Unpacked without the .dll, archive gone, marker written.
    QCOMPARE(filesBelow(base()), QStringList({".manifiesto", "LEEME.txt", "tavrino", "tavrino25_26/actualiza",
                                             "tavrino25_26/cas/textos", "tavrino25_26/mapa"}));
    QCOMPARE(readAll(base() + "tavrino25_26/mapa"), noise());
    QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("linea de datos\n"));
    // The marker's content is a single CR LF.
    QCOMPARE(readAll(base() + "tavrino25_26/actualiza"), QByteArray("\r\n"));
    QVERIFY(QFileInfo(base() + "tavrino").isExecutable());
    QVERIFY(!QFileInfo(base() + "LEEME.txt").isExecutable());

    // The desktop launcher starts the program in its folder.
    const QByteArray link = readAll(launcher());
    QVERIFY2(link.startsWith("[Desktop Entry]\n"), link.constData());
    QVERIFY(link.contains("\nType=Application\n"));
    QVERIFY(link.contains("\nName=TavrinoWindows25_26\n"));
    // encodeName gives the path's bytes as the file system holds them, as a non-ASCII documents
    // path would appear in the file. Exec quotes the program; base() already ends in a slash, so
    // the Path line ends in one too.
    QVERIFY(link.contains("\nExec=\"" + QFile::encodeName(base()) + "tavrino\"\n"));
    QVERIFY(link.contains("\nPath=" + QFile::encodeName(base()) + "\n"));
    QVERIFY(QFileInfo(launcher()).isExecutable());

    // End screen.
    auto* nota2 = form->findChild<QLabel*>("LabelNota2");
    QVERIFY(nota2->isVisible());
    QVERIFY(nota2->text().contains("FIN de la Instalación"));
    QVERIFY(nota2->text().contains("¡¡ IMPORTANTE !!"));
    QVERIFY(nota2->text().contains("en Mis Documentos, ProgramaTavrino25_26"));
    QVERIFY(nota2->text().endsWith("- Y este acceso directo en el \"Escritorio\":    "));
    QVERIFY(form->findChild<QLabel*>("LabelNota")->font().bold());
    QVERIFY(form->findChild<QLabel*>("lblSize")->isHidden());
    QVERIFY(form->findChild<QProgressBar*>("ProgressBar1")->isHidden());
    QVERIFY(form->findChild<QLabel*>("ImageFin")->isVisible());
    QVERIFY(!form->findChild<QLabel*>("ImageFin")->pixmap().isNull());
    QCOMPARE(form->findChild<QLabel*>("Labelfin2")->text(), QString("TavriWin"));
    QVERIFY(form->findChild<QLabel*>("Labelfin2")->isVisible());

    // Set INSTALLER_SHOTS to a folder to keep screenshots of the window for inspection.
    if (qEnvironmentVariableIsSet("INSTALLER_SHOTS"))
        form->grab().save(qEnvironmentVariable("INSTALLER_SHOTS") + "/end.png");

    // BitBtn1 is the close button; after the end screen it hides the window without asking
    // anything.
    QTest::mouseClick(form->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    QVERIFY(form->isHidden());
}

void InstallerTest::runningTwiceOverwrites()
{
    m_server->reply.body = MakeZip(goodArchive("primera\n"));
    TSetupForm* form = makeForm();
    if (qEnvironmentVariableIsSet("INSTALLER_SHOTS"))
        form->grab().save(qEnvironmentVariable("INSTALLER_SHOTS") + "/start.png");
    QTest::mouseClick(form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form->stage(), TSetupForm::Stage::Finished, 10000);
    // Removing the launcher shows that the second run makes it again.
    QFile::remove(launcher());

    m_server->reply.body = MakeZip(goodArchive("segunda\n"));
    QTest::mouseClick(form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form->stage(), TSetupForm::Stage::Finished, 10000);
    // Two requests: each run downloads afresh.
    QCOMPARE(m_server->requests.size(), 2);
    QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("segunda\n"));
    QVERIFY(QFile::exists(launcher()));
    QVERIFY(!QFile::exists(base() + "tavrino.zip"));
    QCOMPARE(m_messages, QStringList());
}

void InstallerTest::installsWithoutContentLength()
{
    m_server->reply.body = MakeZip(goodArchive());
    // With no Content-Length the body's end is known only when the connection closes; the whole
    // noise file must still arrive intact.
    m_server->reply.sendLength = false;
    TSetupForm* form = makeForm();
    QTest::mouseClick(form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form->stage(), TSetupForm::Stage::Finished, 10000);
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(readAll(base() + "tavrino25_26/mapa"), noise());
}

void InstallerTest::install(TSetupForm* form)
{
    auto* button = form->findChild<QPushButton*>("ButBajarZip");
    // A hidden or disabled button would make the click do nothing and the wait below would time
    // out, so this fails early instead.
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    // Counting messages first means a message from an earlier install in the same test does not
    // end this wait.
    const int before = m_messages.size();
    QTest::mouseClick(button, Qt::LeftButton);
    // Ends on either outcome: Finished or Failed, or back at Start with a new message, which is
    // how local failures and refused archives leave the window. The caller checks which one it
    // got.
    QTRY_VERIFY_WITH_TIMEOUT(form->stage() == TSetupForm::Stage::Finished || form->stage() == TSetupForm::Stage::Failed
                                 || (form->stage() == TSetupForm::Stage::Start && m_messages.size() > before),
                             10000);
}

void InstallerTest::replacesLinksOfTheOldFolder()
{
    // A link left in the old folder is not followed: the new folder takes the old one's place.
    QTemporaryDir dir;
    // A folder under the base is replaced by a link to an outside folder, as a user or another
    // program might leave it.
    QDir().mkpath(dir.filePath("base"));
    QDir().mkpath(dir.filePath("outside"));
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("base/tavrino25_26")));
    const QString archive = dir.filePath("tavrino.zip");
    writeFile(archive, MakeZip({{"tavrino25_26/nuevo/textos", "x"}}));
    // UnpackArchive is called directly, without the window, on an archive in the temporary folder.
    const UnpackResult r = UnpackArchive(archive, dir.filePath("base"));
    QVERIFY2(r.ok, qPrintable(r.message));
    // The outside folder is still empty: nothing was unpacked through the link.
    QCOMPARE(QDir(dir.filePath("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo(dir.filePath("base/tavrino25_26")).isSymLink());
    QCOMPARE(readAll(dir.filePath("base/tavrino25_26/nuevo/textos")), QByteArray("x"));
    // Besides base, only the outside folder and the archive are left: the archive is not deleted
    // by UnpackArchive, and no work folder stays beside the base.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"base", "outside", "tavrino.zip"}));
}

void InstallerTest::neverWritesThroughLinks_data()
{
    QTest::addColumn<QString>("link");  // below the temporary home; points at a file or folder outside
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("said");
    // Links in place of the program or its data folder are replaced and the install finishes.
    // Links in place of the archive or the install folder itself stop the install with a message
    // naming the link.
    QTest::newRow("program") << "docs/ProgramaTavrino25_26/tavrino" << true << "";
    QTest::newRow("data folder") << "docs/ProgramaTavrino25_26/tavrino25_26" << true << "";
    QTest::newRow("archive") << "docs/ProgramaTavrino25_26/tavrino.zip" << false << "tavrino.zip \n (es un enlace)";
    QTest::newRow("install folder") << "docs/ProgramaTavrino25_26" << false << "ProgramaTavrino25_26 \n (es un enlace)";
    // The launcher row finishes the install but still says it could not write the launcher, naming
    // its full path; m_docs.path() is the same here as in the test itself.
    QTest::newRow("launcher") << "desk/TavrinoWindows25_26.desktop" << true
                              << "acceso directo en el Escritorio. \n " + m_docs.path() + "/desk/TavrinoWindows25_26.desktop";
}

void InstallerTest::neverWritesThroughLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, installed);
    QFETCH(QString, said);
    QTemporaryDir outside;
    // The two folder rows link to the outside folder itself; the others link to a file "ajeno"
    // inside it.
    const QString target = link.endsWith("tavrino25_26") || link.endsWith("ProgramaTavrino25_26")
                               ? outside.path()
                               : outside.filePath("ajeno");
    if (target != outside.path())
        writeFile(target, "ajeno");
    const QString at = m_docs.filePath(link);
    // Creates the parents of the link, including the install folder for rows inside it, before the
    // form exists.
    QDir().mkpath(QFileInfo(at).path());
    QVERIFY(QFile::link(target, at));
    m_server->reply.body = MakeZip(goodArchive());
    TSetupForm* form = makeForm();
    install(form);
    // Either way the window stays open.
    QCOMPARE(form->stage(), installed ? TSetupForm::Stage::Finished : TSetupForm::Stage::Start);
    QVERIFY(form->isVisible());
    if (said.isEmpty()) {
        QCOMPARE(m_messages, QStringList());
    } else {
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(said), qPrintable(m_messages[0]));
    }
    // Whatever the link points at is left alone.
    if (target == outside.path())
        QCOMPARE(filesBelow(outside.path()), QStringList());
    else
        QCOMPARE(filesBelow(outside.path()), QStringList({"ajeno"}));
    if (target != outside.path())
        QCOMPARE(readAll(target), QByteArray("ajeno"));
    // Installed rows wrote a real program in place of the link.
    if (installed)
        QCOMPARE(readAll(base() + "tavrino"), QByteArray("#!/bin/sh\n"));
}

void InstallerTest::localFailuresSayWhatFailed_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("why");
    // "file": a plain file stands where the install folder goes. "full": a file size limit stops
    // the archive's write. "taken": a folder appears where the archive is written while the
    // download runs. The empty why of the last row matches any message, so only the message's
    // opening is checked.
    QTest::newRow("install folder is a file") << "file" << "docs/ProgramaTavrino25_26" << "no se puede crear la carpeta";
    QTest::newRow("disk full while downloading") << "full" << "docs/ProgramaTavrino25_26/tavrino.zip" << "File too large";
    QTest::newRow("archive's place taken while downloading") << "taken" << "docs/ProgramaTavrino25_26/tavrino.zip" << "";
}

void InstallerTest::localFailuresSayWhatFailed()
{
    QFETCH(QString, setup);
    QFETCH(QString, path);
    QFETCH(QString, why);
    QList<ZipEntry> entries = goodArchive();
    // Three more noise copies push the archive past 120000 bytes, well over the 50000-byte limit
    // of the "full" row.
    entries << ZipEntry{"tavrino25_26/otro", noise() + noise() + noise()};
    m_server->reply.body = MakeZip(entries);
    QVERIFY(m_server->reply.body.size() > 100000);
    if (setup == "file") {
        // The form would otherwise find the install folder that init's earlier tests or makeForm
        // left.
        QDir(base()).removeRecursively();
        writeFile(m_docs.filePath("docs/ProgramaTavrino25_26"), "no soy una carpeta");
    }
    TSetupForm* form = makeForm();
    // The limit is set after the form is made, so the form's own start-up writes do not meet it,
    // and it is released as soon as the message arrives.
    std::unique_ptr<FileSizeLimit> full;
    if (setup == "full")
        full = std::make_unique<FileSizeLimit>(50000);
    auto* button = form->findChild<QPushButton*>("ButBajarZip");
    QTest::mouseClick(button, Qt::LeftButton);
    if (setup == "taken") {
        // The stage is already Downloading right after the click, so the folder made next lands
        // while the download is under way and before the archive takes that name.
        QCOMPARE(form->stage(), TSetupForm::Stage::Downloading);
        QDir().mkpath(base() + "tavrino.zip/ocupado");
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.size(), 1, 10000);
    full.reset();
    // Every row reports the path it could not write, then the reason in parentheses on the next
    // line.
    const QString expected = " No se puede escribir en " + m_docs.filePath(path) + " \n (";
    QVERIFY2(m_messages[0].startsWith(expected), qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].contains(why), qPrintable(m_messages[0]));
    // The window waits for another try; nothing half-written stays.
    QCOMPARE(form->stage(), TSetupForm::Stage::Start);
    QVERIFY(form->isVisible());
    QVERIFY(button->isEnabled());
    QVERIFY(form->findChild<QProgressBar*>("ProgressBar1")->isHidden());
    // Under the size limit no partial archive or temporary file remains.
    if (setup == "full")
        QCOMPARE(filesBelow(base()), QStringList());
    QVERIFY(!QFile::exists(launcher()));
}

void InstallerTest::failedUnpackingKeepsTheOldInstall_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<int>("fileLimit");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("refused");
    QList<ZipEntry> big = goodArchive("segunda\n");
    // lines(2 << 20) is 2097152 bytes; at about ten to one the archive is near 200 KB, so the
    // download fits under the 1 << 20 limit and only the unpacked file runs past it.
    big << ZipEntry{"tavrino25_26/grande", lines(2 << 20)};
    QTest::newRow("disk full") << MakeZip(big) << (1 << 20)
                               << " No se puede escribir en " + base() + "tavrino25_26/grande \n (File too large) "
                               << false;
    QList<ZipEntry> bigLongName = goodArchive("segunda\n");
    bigLongName << ZipEntry{"tavrino25_26/" + QByteArray(200, 'g'), lines(2 << 20)};
    // With a 200-character name the message is shortened; only the path's first 30 characters are
    // expected, and the test checks every line stays within 120.
    QTest::newRow("disk full, long name") << MakeZip(bigLongName) << (1 << 20)
                                          << " No se puede escribir en " + base().left(30) << false;
    QTest::newRow("a file and a folder on one path")
        << MakeZip(goodArchive("segunda\n") + QList<ZipEntry>{{"a", "fichero"}, {"a/b", "dentro"}}) << 0
        << "dos entradas en a" << true;
    QTest::newRow("marker cannot be written")
        << MakeZip(goodArchive("segunda\n") + QList<ZipEntry>{{"tavrino25_26/actualiza/", {}, ZipEntry::Folder, 0755}})
        << 0 << " No se puede escribir en " + base() + "tavrino25_26/actualiza \n" << false;
    // An archive without tavrino25_26 leaves no folder for the marker; the failure names
    // tavrino25_26/actualiza.
    QTest::newRow("no data folder") << MakeZip({{"tavrino", "#!/bin/sh\n", ZipEntry::File, 0755}}) << 0
                                    << "tavrino25_26/actualiza" << false;
    QTest::newRow("damaged") << QByteArray("no es un zip") << 0 << "no es un archivo ZIP" << true;
}

void InstallerTest::failedUnpackingKeepsTheOldInstall()
{
    QFETCH(QByteArray, zip);
    QFETCH(int, fileLimit);
    QFETCH(QString, said);
    QFETCH(bool, refused);
    QVERIFY(!zip.isEmpty());
    // First a good install, whose files the failing second install must leave as they were.
    m_server->reply.body = MakeZip(goodArchive("primera\n"));
    TSetupForm* form = makeForm();
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Finished);
    const QStringList installed = filesBelow(base());
    // The launcher is removed so that its absence below shows the failed install did not make one.
    QFile::remove(launcher());

    m_server->reply.body = zip;
    {
        std::unique_ptr<FileSizeLimit> full;
        if (fileLimit > 0)
            full = std::make_unique<FileSizeLimit>(fileLimit);
        install(form);
    }
    QCOMPARE(form->stage(), TSetupForm::Stage::Start);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(said), qPrintable(m_messages[0]));
    // Long paths are shortened, so no line of the message passes 120 characters.
    for (const QString& line : m_messages[0].split('\n'))
        QVERIFY2(line.size() <= 120, qPrintable(line));
    // The old install is whole, the archive stays, and no temporary folder is left.
    QStringList kept = installed + QStringList{"tavrino.zip"};
    kept.sort();
    QCOMPARE(filesBelow(base()), kept);
    QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("primera\n"));
    // Only the install folder remains in documents: no work folder is left behind.
    QCOMPARE(docsEntries(), QStringList({"ProgramaTavrino25_26"}));
    QVERIFY(!QFile::exists(launcher()));
    QVERIFY(form->findChild<QPushButton*>("ButBajarZip")->isEnabled());
    // The window says what failed, over no bar.
    QCOMPARE(form->findChild<QLabel*>("LabelNota")->text(),
             QString(refused ? "El archivo bajado de Internet no es válido:\nno se ha instalado.\n"
                               "Lo que ya estaba instalado sigue igual."
                             : "No se ha podido descomprimir el archivo en este equipo.\n"
                               "Lo que ya estaba instalado sigue igual."));
    QVERIFY(form->findChild<QProgressBar*>("ProgressBar1")->isHidden());
    QVERIFY(!form->findChild<QLabel*>("LabelNota")->font().bold());
    QVERIFY(form->findChild<QLabel*>("LabelNota2")->isHidden());
    QVERIFY(form->findChild<QLabel*>("ImageFin")->isHidden());
    if (qEnvironmentVariableIsSet("INSTALLER_SHOTS"))
        form->grab().save(qEnvironmentVariable("INSTALLER_SHOTS") + "/failed-" + QTest::currentDataTag() + ".png");
}

void InstallerTest::updateKeepsTheUsersFiles()
{
    m_server->reply.body = MakeZip(goodArchive("primera\n"));
    TSetupForm* form = makeForm();
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Finished);

    // What the user keeps in the folder: files beside the program's, in its folders and in
    // folders of their own, and links to things outside.
    QTemporaryDir outside;
    writeFile(outside.filePath("ajeno"), "ajeno");
    QDir().mkpath(outside.filePath("carpeta"));
    writeFile(outside.filePath("carpeta/dentro"), "dentro");
    writeFile(base() + "notas.txt", "mis notas");
    QDir().mkpath(base() + "tavrino25_26/resultados");
    writeFile(base() + "tavrino25_26/resultados/ana.TXT", "resultados de Ana");
    // Mode 0600: the update must keep the user's own permissions, not apply the archive's.
    QVERIFY(QFile::setPermissions(base() + "tavrino25_26/resultados/ana.TXT", QFile::ReadOwner | QFile::WriteOwner));
    QDir().mkpath(base() + "mis/informes");
    // An empty folder of the user's; filesBelow cannot show it, so it is checked with isDir below.
    QDir().mkpath(base() + "vacia");
    writeFile(base() + "mis/informes/curso.txt", "informe");
    // A file the archive also ships: the update replaces it, even though the user edited it.
    writeFile(base() + "tavrino25_26/cas/textos", "editado");  // the archive's own file
    QVERIFY(QFile::link(outside.filePath("ajeno"), base() + "enlace"));
    QVERIFY(QFile::link(outside.filePath("carpeta"), base() + "mis/carpeta"));

    m_server->reply.body = MakeZip(goodArchive("segunda\n"));
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Finished);
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("segunda\n"));
    // The user's files come through, the archive's textos is replaced, and neither link nor
    // "vacia" appears, since filesBelow lists files only.
    QCOMPARE(filesBelow(base()),
             QStringList({".manifiesto", "LEEME.txt", "mis/informes/curso.txt", "notas.txt", "tavrino",
                          "tavrino25_26/actualiza", "tavrino25_26/cas/textos", "tavrino25_26/mapa",
                          "tavrino25_26/resultados/ana.TXT"}));
    QCOMPARE(readAll(base() + "notas.txt"), QByteArray("mis notas"));
    QCOMPARE(readAll(base() + "tavrino25_26/resultados/ana.TXT"), QByteArray("resultados de Ana"));
    const QFile::Permissions perms = QFile::permissions(base() + "tavrino25_26/resultados/ana.TXT");
    QVERIFY(perms.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    // The carried file keeps exactly owner read and write: no execute bit and no group or other
    // read was added.
    QVERIFY(!(perms & (QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther)));
    QCOMPARE(readAll(base() + "mis/informes/curso.txt"), QByteArray("informe"));
    QVERIFY(QFileInfo(base() + "vacia").isDir());
    // Links are not carried, and what they pointed at is left alone.
    QVERIFY(!QFileInfo(base() + "enlace").isSymLink());
    // The link to a folder is gone, not replaced by a copy of the folder.
    QVERIFY(!QFileInfo(base() + "mis/carpeta").exists());
    QCOMPARE(readAll(outside.filePath("ajeno")), QByteArray("ajeno"));
    // Both outside files are untouched.
    QCOMPARE(filesBelow(outside.path()), QStringList({"ajeno", "carpeta/dentro"}));
    QCOMPARE(docsEntries(), QStringList({"ProgramaTavrino25_26"}));
}

// The manifest lists what the installer put in the folder: the archive's files (no .dll), the
// marker, their folders and itself; nothing else.
void InstallerTest::manifestListsWhatWasInstalled()
{
    m_server->reply.body = MakeZip(goodArchive());
    TSetupForm* form = makeForm();
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Finished);
    // The file is split on newlines; it ends in one, which gives the empty last item expected
    // below.
    QStringList lines = QString::fromUtf8(readAll(base() + ".manifiesto")).split('\n');
    QVERIFY(lines.size() > 1);
    // The first line is a header starting with "# "; what follows it is not checked.
    QVERIFY2(lines.takeFirst().startsWith("# "), qPrintable(lines.join('|')));
    // Folders end in "/" and come in sorted order with the files. No "lib/" appears, as the .dll
    // was not installed.
    QCOMPARE(lines, QStringList({".manifiesto", "LEEME.txt", "tavrino", "tavrino25_26/", "tavrino25_26/actualiza",
                                 "tavrino25_26/cas/", "tavrino25_26/cas/textos", "tavrino25_26/mapa", ""}));

    // After an update that carried a file of the user's, the manifest is the new install's
    // alone: the user's file is not on it.
    writeFile(base() + "notas.txt", "mis notas");
    // The new archive adds a document, which the new manifest must list.
    m_server->reply.body = MakeZip(goodArchive("segunda\n") + QList<ZipEntry>{{"tavrino25_26/nuevo.pdf", "pdf"}});
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Finished);
    QCOMPARE(readAll(base() + "notas.txt"), QByteArray("mis notas"));
    lines = QString::fromUtf8(readAll(base() + ".manifiesto")).split('\n');
    lines.removeFirst();
    QCOMPARE(lines, QStringList({".manifiesto", "LEEME.txt", "tavrino", "tavrino25_26/", "tavrino25_26/actualiza",
                                 "tavrino25_26/cas/", "tavrino25_26/cas/textos", "tavrino25_26/mapa",
                                 "tavrino25_26/nuevo.pdf", ""}));
    QCOMPARE(m_messages, QStringList());
}

// Names with line breaks stay one line of the manifest each, and are read back whole.
void InstallerTest::manifestKeepsOddNames()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("tavrino.zip");
    const QString baseFolder = dir.filePath("base");
    // One name holds a line feed and one ends in a carriage return; the manifest must keep each as
    // one entry.
    writeFile(archive, MakeZip({{"a/dos\nlineas", "1"}, {"a/retorno\r", "2"}, {"a/queda", "3"}}));
    UnpackResult r = UnpackArchive(archive, baseFolder);
    QVERIFY2(r.ok, qPrintable(r.message));
    QSet<QString> listed;
    // ReadManifest fills a set, so order is not checked, and reports success with its return
    // value.
    QVERIFY(ReadManifest(baseFolder + "/.manifiesto", &listed));
    QCOMPARE(listed, QSet<QString>({".manifiesto", "a/", "a/dos\nlineas", "a/retorno\r", "a/queda"}));

    writeFile(archive, MakeZip({{"a/queda", "3"}}));
    r = UnpackArchive(archive, baseFolder);
    QVERIFY2(r.ok, qPrintable(r.message));
    // The two odd names are on the old manifest and absent from the new archive, so they count as
    // the old install's and nothing is carried; only .manifiesto and a/queda remain.
    QCOMPARE(r.filesCarried, 0);
    QCOMPARE(filesBelow(baseFolder), QStringList({".manifiesto", "a/queda"}));

    // An archive may not bring a manifest of its own.
    writeFile(archive, MakeZip({{"a/queda", "3"}, {".manifiesto", "tavrino\n"}}));
    // The entry name .manifiesto is refused like an unsafe path, so an archive cannot plant its
    // own list of files.
    r = UnpackArchive(archive, baseFolder);
    QVERIFY(!r.ok);
    QVERIFY2(r.message.contains("ruta no permitida: .manifiesto"), qPrintable(r.message));
}

void InstallerTest::updateCarriesOnlyTheUsersFiles_data()
{
    QTest::addColumn<QString>("old");  // how the old folder was installed
    QTest::addColumn<QStringList>("carried");  // besides the user's files
    // Installed with a manifest: what it lists and the new archive lacks is left behind.
    QTest::newRow("with a manifest") << "manifest" << QStringList();
    // Installed by an earlier installer: files of the program's own folder and the program
    // written before the old marker are the old install's; a file elsewhere may be the user's.
    QTest::newRow("without a manifest") << "marker" << QStringList({"VIEJO.txt"});
    // Nothing to tell them apart: everything stays.
    QTest::newRow("without a manifest or a marker")
        << "nothing" << QStringList({"VIEJO.txt", "tavrino25_26/pdf/retirado.pdf", "tavrino25_26/viejo/uno.txt"});
}

// An update leaves behind what the old version shipped and the new one dropped (a withdrawn
// document), and carries what the user added, also inside the program's own folder.
void InstallerTest::updateCarriesOnlyTheUsersFiles()
{
    QFETCH(QString, old);
    QFETCH(QStringList, carried);
    // Three files the old version shipped and the new one lacks.
    const QList<ZipEntry> shipped = goodArchive("primera\n") + QList<ZipEntry>{
        {"tavrino25_26/pdf/retirado.pdf", "documento retirado"}, {"tavrino25_26/viejo/uno.txt", "uno"},
        {"VIEJO.txt", "viejo"}};
    if (old == "manifest") {
        m_server->reply.body = MakeZip(shipped);
        install(makeForm());
        QCOMPARE(m_form->stage(), TSetupForm::Stage::Finished);
        // Released so the new form made below is not refused by this one's lock.
        m_form.reset();
    } else {
        // As an earlier installer left it: every file, then the marker.
        for (const ZipEntry& e : shipped) {
            // Only files are written, and not the .dll, as the installer itself would leave them.
            if (e.kind != ZipEntry::File || e.name.endsWith(".dll"))
                continue;
            QDir().mkpath(QFileInfo(base() + e.name).path());
            writeFile(base() + e.name, e.data);
        }
        // The pause puts the marker's time after every file's, so the files count as written
        // before it.
        QTest::qWait(30);
        if (old == "marker")
            writeFile(base() + "tavrino25_26/actualiza", "\r\n");
    }
    // And the user's files, written after this pause, are newer than the marker.
    QTest::qWait(30);
    writeFile(base() + "notas.txt", "mis notas");
    QDir().mkpath(base() + "tavrino25_26/resultados");
    writeFile(base() + "tavrino25_26/resultados/ana.TXT", "resultados de Ana");
    // A file of the user's inside a folder the old version shipped; it stays even where that
    // folder's other file goes.
    writeFile(base() + "tavrino25_26/pdf/mio.pdf", "mi documento");

    m_server->reply.body = MakeZip(goodArchive("segunda\n"));
    TSetupForm* form = makeForm();
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Finished);
    QCOMPARE(m_messages, QStringList());
    // The files every row keeps; carried adds what the row cannot tell apart from the user's.
    QStringList expected = QStringList({".manifiesto", "LEEME.txt", "notas.txt", "tavrino", "tavrino25_26/actualiza",
                                        "tavrino25_26/cas/textos", "tavrino25_26/mapa", "tavrino25_26/pdf/mio.pdf",
                                        "tavrino25_26/resultados/ana.TXT"})
                           + carried;
    expected.sort();
    QCOMPARE(filesBelow(base()), expected);
    QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("segunda\n"));
    QCOMPARE(readAll(base() + "tavrino25_26/resultados/ana.TXT"), QByteArray("resultados de Ana"));
    QCOMPARE(readAll(base() + "tavrino25_26/pdf/mio.pdf"), QByteArray("mi documento"));
    // A folder only the old version had is not made again for nothing.
    QCOMPARE(QFileInfo::exists(base() + "tavrino25_26/viejo"), carried.contains("tavrino25_26/viejo/uno.txt"));
    // The manifest is the new install's: none of the carried files is on it.
    QSet<QString> listed;
    QVERIFY(ReadManifest(base() + ".manifiesto", &listed));
    // None of the user's or carried files is listed.
    QCOMPARE(listed, QSet<QString>({".manifiesto", "LEEME.txt", "tavrino", "tavrino25_26/", "tavrino25_26/actualiza",
                                    "tavrino25_26/cas/", "tavrino25_26/cas/textos", "tavrino25_26/mapa"}));
    QCOMPARE(docsEntries(), QStringList({"ProgramaTavrino25_26"}));
}

// A second installer started while the first unpacks says so and stops; the first finishes.
void InstallerTest::secondInstallerIsRefused()
{
    // A 2 MiB entry makes unpacking last long enough to act in its middle.
    m_server->reply.body = MakeZip(goodArchive("primera\n") + QList<ZipEntry>{{"tavrino25_26/grande", lines(2 << 20)}});
    TSetupForm* first = makeForm();
    // The lock file exists as soon as the first form is built.
    QVERIFY(QFileInfo(lockFile()).isFile());
    std::unique_ptr<TSetupForm> second;
    QStringList secondSaid;
    connect(first->findChild<QProgressBar*>("ProgressBar1"), &QProgressBar::valueChanged, first, [&](int value) {
        // Acts once, at the first nonzero progress value while unpacking; value 0 is skipped, so
        // unpacking has really begun.
        if (first->stage() != TSetupForm::Stage::Unpacking || second || value == 0)
            return;
        second = std::make_unique<TSetupForm>();
        second->setMessageSink([&](const QString& text) { secondSaid << text; });
        // The second form is already Failed when its constructor returns, with its button hidden;
        // checks here return only from this lambda on failure.
        QCOMPARE(second->stage(), TSetupForm::Stage::Failed);
        QVERIFY(second->findChild<QPushButton*>("ButBajarZip")->isHidden());
        second->show();
    });
    install(first);
    QVERIFY(second);
    QCOMPARE(first->stage(), TSetupForm::Stage::Finished);
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("primera\n"));
    // The message comes later through the event loop, after setMessageSink has been called, which
    // is why it is caught and why the test waits for it.
    QTRY_COMPARE(secondSaid.size(), 1);
    QCOMPARE(secondSaid[0], " Ya hay otro programa de instalación trabajando en \n " + QDir::cleanPath(base())
                                + " \n Espera a que termine y vuelve a abrir este programa. ");
    // The refused window hides itself after saying so.
    QTRY_VERIFY(second->isHidden());
    QCOMPARE(second->stage(), TSetupForm::Stage::Failed);
    QCOMPARE(docsEntries(), QStringList({"ProgramaTavrino25_26"}));

    // The first one's lock goes with it; the next installer works.
    second.reset();
    // Destroying the first form releases its lock and removes its lock file.
    m_form.reset();
    QVERIFY(!QFileInfo::exists(lockFile()));
    TSetupForm* third = makeForm();
    QCOMPARE(third->stage(), TSetupForm::Stage::Start);
    QVERIFY(QFileInfo(lockFile()).isFile());
    m_server->reply.body = MakeZip(goodArchive("segunda\n"));
    install(third);
    QCOMPARE(third->stage(), TSetupForm::Stage::Finished);
    QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("segunda\n"));
}

// The lock is the system's: another process running the installer holds it, and a killed
// one no longer does, though its lock file stays.
void InstallerTest::lockDiesWithItsProcess()
{
    // An XDG user-dirs file: with XDG_CONFIG_HOME pointing at m_docs, the other process finds
    // Documents and Desktop in the same docs and desk folders.
    writeFile(m_docs.filePath("user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(m_docs.filePath("docs"))
                                                     + "\"\nXDG_DESKTOP_DIR=\"" + QFile::encodeName(m_docs.filePath("desk"))
                                                     + "\"\n");
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_docs.path());
    env.insert("XDG_CONFIG_HOME", m_docs.path());
    // The child shows its window without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    other.setProcessEnvironment(env);
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    // TAVRINO_SETUP_PROGRAM names the installer program the build provides.
    other.start(TAVRINO_SETUP_PROGRAM, {});
    QVERIFY2(other.waitForStarted(30000), qPrintable(other.errorString()));
    // It made the install folder: it holds the lock.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(base()).isDir(), 30000);
    // Still running, so its lock is still held when this process tries.
    QCOMPARE(other.state(), QProcess::Running);

    TSetupForm* refused = makeForm();
    QCOMPARE(refused->stage(), TSetupForm::Stage::Failed);
    QTRY_COMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith(" Ya hay otro programa de instalación trabajando en"), qPrintable(m_messages[0]));
    // The refused form is released before the next makeForm.
    m_form.reset();

    // A kill gives the other process no chance to clean up.
    other.kill();
    QVERIFY(other.waitForFinished(30000));
    // The file is still there, so what frees the way is the dead process, not a missing file.
    QVERIFY(QFileInfo(lockFile()).isFile());
    m_messages.clear();
    m_server->reply.body = MakeZip(goodArchive());
    TSetupForm* form = makeForm();
    QCOMPARE(form->stage(), TSetupForm::Stage::Start);
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Finished);
    QCOMPARE(m_messages, QStringList());
}

// The lock file is never opened through a link.
void InstallerTest::lockIsNeverALink()
{
    QTemporaryDir outside;
    writeFile(outside.filePath("ajeno"), "ajeno");
    // The lock's path is a link to an outside file before the form is built.
    QVERIFY(QFile::link(outside.filePath("ajeno"), lockFile()));
    TSetupForm* form = makeForm();
    QCOMPARE(form->stage(), TSetupForm::Stage::Failed);
    QTRY_COMPARE(m_messages.size(), 1);
    // The message names the lock's path and says it is a link.
    QCOMPARE(m_messages[0], " No se puede escribir en " + lockFile() + " \n (es un enlace) ");
    QTRY_VERIFY(form->isHidden());
    QCOMPARE(readAll(outside.filePath("ajeno")), QByteArray("ajeno"));
    // The link itself is left in place, and its target is unchanged.
    QVERIFY(QFileInfo(lockFile()).isSymLink());
}

// A run killed after its download left the archive, or the file it was being written to;
// the next start removes them, and nothing else.
void InstallerTest::startRemovesALeftoverDownload()
{
    QDir().mkpath(base());
    // A whole archive, as a run killed after the download leaves it.
    writeFile(base() + "tavrino.zip", MakeZip(goodArchive()));
    // A download file with a suffix after the archive's name.
    writeFile(base() + "tavrino.zip.Ab12Cd", "a medias");
    // Only the archive and the partial download go: a file and a folder whose names begin the same
    // way stay.
    writeFile(base() + "tavrino.zip.txt", "del usuario");
    QDir().mkpath(base() + "tavrino.zip.carpet");
    TSetupForm* form = makeForm();
    QCOMPARE(form->stage(), TSetupForm::Stage::Start);
    QCOMPARE(filesBelow(base()), QStringList({"tavrino.zip.txt"}));
    QVERIFY(QFileInfo(base() + "tavrino.zip.carpet").isDir());
}

void InstallerTest::closingWhileUnpacking_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("stop") << "Detener";
    QTest::newRow("go on") << "Seguir";
}

void InstallerTest::closingWhileUnpacking()
{
    QFETCH(QString, answer);
    m_server->reply.body = MakeZip(goodArchive("primera\n"));
    TSetupForm* form = makeForm();
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Finished);
    const QStringList installed = filesBelow(base());
    QFile::remove(launcher());

    // "Cerrar" is clicked while the unpacking runs; the question that comes up is answered.
    QList<ZipEntry> big = goodArchive("segunda\n");
    // 4 MiB of text for an unpacking long enough to close the window during it.
    big << ZipEntry{"tavrino25_26/grande", lines(4 << 20)};
    m_server->reply.body = MakeZip(big);
    auto* cerrar = form->findChild<QPushButton*>("BitBtn1");
    bool clicked = false;
    QString asked;
    connect(form->findChild<QProgressBar*>("ProgressBar1"), &QProgressBar::valueChanged, form, [&](int value) {
        // Acts once, on the first nonzero progress value while unpacking.
        if (form->stage() != TSetupForm::Stage::Unpacking || clicked || value == 0)
            return;
        clicked = true;
        QVERIFY(cerrar->isVisible() && cerrar->isEnabled());
        // The zero timer lets the click happen after this progress handler returns, not inside it.
        QTimer::singleShot(0, form, [&] {
            // This timer is queued before the click, so it still fires if the click opens the
            // question modally and does not return until it is answered. It finds the active
            // message box, keeps its text and clicks the button whose text matches the row's
            // answer.
            QTimer::singleShot(100, form, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                asked = box->text();
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == answer && b->isVisible() && b->isEnabled())
                        QTest::mouseClick(b, Qt::LeftButton);
                }
            });
            QTest::mouseClick(cerrar, Qt::LeftButton);
        });
    });
    QTest::mouseClick(form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    // Either outcome ends the wait: the install finished, or the window went away.
    QTRY_VERIFY_WITH_TIMEOUT(form->stage() == TSetupForm::Stage::Finished || form->isHidden(), 20000);
    QVERIFY(clicked);
    // The question promises that stopping leaves the old install as it was; the Detener branch
    // checks that promise.
    QCOMPARE(asked, QString(" Se está instalando el programa. \n ¿Quieres detener la instalación? \n"
                            " Si la detienes, lo que ya estaba instalado sigue igual. "));
    QCOMPARE(m_messages, QStringList());
    // Whichever answer, no work folder remains in documents.
    QCOMPARE(docsEntries(), QStringList({"ProgramaTavrino25_26"}));
    if (answer == "Detener") {
        // Stopped cleanly: the old install is whole, nothing new is half there, the window is gone.
        QVERIFY(form->isHidden());
        QVERIFY(form->stage() != TSetupForm::Stage::Finished);
        // The downloaded archive stays next to the untouched old install.
        QStringList kept = installed + QStringList{"tavrino.zip"};
        kept.sort();
        QCOMPARE(filesBelow(base()), kept);
        QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("primera\n"));
        QVERIFY(!QFile::exists(launcher()));
    } else {
        QCOMPARE(form->stage(), TSetupForm::Stage::Finished);
        QVERIFY(form->isVisible());
        QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("segunda\n"));
        QVERIFY(QFile::exists(base() + "tavrino25_26/grande"));
        QVERIFY(QFile::exists(launcher()));
    }
}

void InstallerTest::killedWhileUnpackingRecovers_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("twoRenames");
    QTest::addColumn<QByteArray>("installed");  // what the data file holds once the installer starts again
    // Steps before the exchange leave the old content primera; after the new folder takes its
    // place, tercera. With two renames, the old folder set aside is put back.
    QTest::newRow("work folder made") << "FolderMade" << false << QByteArray("primera\n");
    QTest::newRow("while writing") << "EntryWritten" << false << QByteArray("primera\n");
    QTest::newRow("all written") << "Completed" << false << QByteArray("primera\n");
    QTest::newRow("user's files carried") << "Carried" << false << QByteArray("primera\n");
    QTest::newRow("exchanged") << "Swapped" << false << QByteArray("tercera\n");
    QTest::newRow("two renames: old set aside") << "OldSetAside" << true << QByteArray("primera\n");
    QTest::newRow("two renames: new in place") << "Swapped" << true << QByteArray("tercera\n");
}

void InstallerTest::killedWhileUnpackingRecovers()
{
    QFETCH(QString, step);
    QFETCH(bool, twoRenames);
    QFETCH(QByteArray, installed);
    m_server->reply.body = MakeZip(goodArchive("primera\n"));
    // The first install gives a known file list to compare with after recovery.
    install(makeForm());
    QCOMPARE(m_form->stage(), TSetupForm::Stage::Finished);
    const QStringList files = filesBelow(base());
    m_form.reset();

    // A process unpacking a newer archive is killed at the step.
    writeFile(base() + "tavrino.zip", MakeZip(goodArchive("tercera\n")));
    QProcess unpack;
    QStringList args = {base() + "tavrino.zip", base(), step};
    if (twoRenames)
        args << "two-renames";
    // UNPACK_UNTIL names a helper program the build provides; it unpacks the archive into the base
    // and dies at the named step.
    unpack.start(UNPACK_UNTIL, args);
    QVERIFY(unpack.waitForFinished(30000));
    // CrashExit shows it died at the step rather than finishing or failing normally.
    QCOMPARE(unpack.exitStatus(), QProcess::CrashExit);
    // Checked before any form runs, so the cleanup seen below is the form's doing.
    QCOMPARE(docsEntries().size(), step == "OldSetAside" ? 1 : 2);  // the work folder stays behind

    // The next start puts the install folder right and clears the work folder.
    TSetupForm* form = makeForm();
    QCOMPARE(docsEntries(), QStringList({"ProgramaTavrino25_26"}));
    QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), installed);
    // The archive the killed run left is gone. The killed run was no installer: its unpacking
    // writes no marker, and the old install's marker is not carried.
    QStringList expected = files;
    // When the new content is in place, the old install's marker was not carried, and the killed
    // run wrote none.
    if (installed != "primera\n")
        expected.removeAll("tavrino25_26/actualiza");
    QCOMPARE(filesBelow(base()), expected);

    // And it installs again.
    m_server->reply.body = MakeZip(goodArchive("segunda\n"));
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Finished);
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(readAll(base() + "tavrino25_26/cas/textos"), QByteArray("segunda\n"));
    // A normal install brings back the whole list, marker and manifest included.
    QCOMPARE(filesBelow(base()), files);
    QCOMPARE(docsEntries(), QStringList({"ProgramaTavrino25_26"}));
}

void InstallerTest::endlessDownloadKeepsMemoryBounded()
{
    // A server on another thread sends as fast as it can, for ever; the download is stopped
    // at its limit. The installer's memory may not grow with what it received.
    QVERIFY2(heldBytes() >= 0, "no /proc/self/statm");
    // The endless server sends from its own thread, so the installer's event loop is not what
    // produces the bytes.
    EndlessServer endless;
    QVERIFY(endless.port() != 0);
    LocalNetwork network(endless.port());
    TSetupForm* form = makeForm();
    // Replaces the network makeForm set, so the form downloads from the endless server.
    form->setNetwork(&network);
    // A limit of 100000000 bytes.
    const qint64 limit = 100 * 1000 * 1000;
    form->setDownloadLimit(limit);
    // Measured before the sampler starts, so the peak starts from this value.
    const qint64 before = heldBytes();
    // Atomic, as this thread and the sampler both use them; only the sampler writes peak.
    std::atomic<qint64> peak{before};
    std::atomic<bool> sampling{true};
    std::thread sampler([&] {
        // A sample every 2 ms, to catch short peaks between reads.
        while (sampling) {
            const qint64 now = heldBytes();
            if (now > peak)
                peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    QTest::mouseClick(form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    // Up to two minutes for the transfer to pass the limit.
    QTRY_VERIFY_WITH_TIMEOUT(!m_messages.isEmpty(), 120000);
    sampling = false;
    sampler.join();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith(" El archivo que se descarga es demasiado grande"), qPrintable(m_messages[0]));
    // The server really sent more than the limit, so memory was measured over a download past it.
    QVERIFY(endless.sent() > limit);
    const qint64 growth = peak - before;
    qInfo("received more than %lld MB; memory held grew by %.1f MB at most", limit / 1000000,
          double(growth) / 1e6);
    // Memory held may grow less than 16 MB while more than 100 MB came in.
    QVERIFY2(growth < 16 * 1000 * 1000, qPrintable(QString::number(growth)));
    // Nothing of the stopped download stays.
    QCOMPARE(filesBelow(base()), QStringList());
}

void InstallerTest::stopsOversizedDownloads_data()
{
    QTest::addColumn<bool>("sendLength");
    QTest::addColumn<qint64>("declared");
    QTest::addColumn<QString>("said");
    // declared is a flag for the row: -1 means no false length is sent, 1 sends a huge one.
    QTest::newRow("declared over the limit") << true << qint64(-1) << " El archivo que se descarga es demasiado grande";
    QTest::newRow("no length, over the limit") << false << qint64(-1) << " El archivo que se descarga es demasiado grande";
    // base().chopped(1) is the install folder without its trailing slash, as the message names it.
    QTest::newRow("more than the free space") << true << qint64(1) << " No hay espacio libre suficiente en " + base().chopped(1);
}

void InstallerTest::stopsOversizedDownloads()
{
    QFETCH(bool, sendLength);
    QFETCH(qint64, declared);
    QFETCH(QString, said);
    // 200000 bytes of noise, five copies of 40000.
    m_server->reply.body = noise() + noise() + noise() + noise() + noise();
    m_server->reply.sendLength = sendLength;
    TSetupForm* form = makeForm();
    if (declared > 0) {
        // A length no disk holds, under a limit that lets it through.
        m_server->reply.declaredLength = qint64(1) << 60;
        form->setDownloadLimit(std::numeric_limits<qint64>::max());
    } else {
        // 100000 is half the 200000-byte body, so the limit is passed whether the length is
        // declared or counted as it arrives.
        form->setDownloadLimit(100000);
    }
    install(form);
    QCOMPARE(form->stage(), TSetupForm::Stage::Start);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith(said), qPrintable(m_messages[0]));
    // No partial archive is left.
    QCOMPARE(filesBelow(base()), QStringList());
    QVERIFY(form->isVisible());
}

void InstallerTest::failedTransferLeavesNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("cutAfter");
    // The full archive's size, to cut the truncated row at its middle.
    const int whole = MakeZip(goodArchive()).size();
    QTest::newRow("not found") << 404 << -1;
    QTest::newRow("server error") << 500 << -1;
    QTest::newRow("redirect without a place") << 302 << -1;
    // cutAfter is the number of body bytes sent before the connection closes; -1 sends all of it.
    QTest::newRow("truncated") << 200 << whole / 2;
    QTest::newRow("closed before the body") << 200 << 0;
}

void InstallerTest::failedTransferLeavesNothing()
{
    QFETCH(int, status);
    QFETCH(int, cutAfter);
    m_server->reply.status = status;
    m_server->reply.body = MakeZip(goodArchive());
    m_server->reply.cutAfter = cutAfter;
    TSetupForm* form = makeForm();
    QSignalSpy stages(form, &TSetupForm::stageChanged);
    QTest::mouseClick(form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    // Network failures end in Failed, not back at Start.
    QTRY_COMPARE_WITH_TIMEOUT(form->stage(), TSetupForm::Stage::Failed, 10000);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0], QString(" Está fallando la conexión a Internet \n Repítela en otro momento. \n"
                                    " Pero si continúa el problema... habrá que buscar otra Red."));
    // No archive, no temporary file, nothing unpacked, no launcher; the program ends.
    QCOMPARE(filesBelow(base()), QStringList());
    QVERIFY(!QFile::exists(launcher()));
    // After a network failure the window hides, unlike the local failures that keep it open.
    QVERIFY(form->isHidden());
}

void InstallerTest::refusesPlainHttp()
{
    m_server->reply.body = MakeZip(goodArchive());
    TSetupForm* form = makeForm();
    // A plain http address replaces the one makeForm set.
    form->setArchiveUrl(QUrl("http://setup.test/tavrino.zip"));
    QTest::mouseClick(form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    // Failed right after the click, without waiting for the network.
    QCOMPARE(form->stage(), TSetupForm::Stage::Failed);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains("Está fallando la conexión a Internet"));
    // Gives the event loop time, so a request, if one had been sent, would reach the server before
    // it is counted.
    QTest::qWait(50);
    QCOMPARE(m_server->requests.size(), 0);
    QCOMPARE(filesBelow(base()), QStringList());
}

void InstallerTest::emptyDownloadKeepsWindowOpen()
{
    // An empty body, with status 200.
    m_server->reply.body.clear();
    TSetupForm* form = makeForm();
    auto* button = form->findChild<QPushButton*>("ButBajarZip");
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.size(), 1, 10000);
    QCOMPARE(m_messages[0], QString(" ¡ Problemas con el archivo bajado de Internet ! \n Habrá que repetir la bajada... "));
    QCOMPARE(form->stage(), TSetupForm::Stage::Start);
    QCOMPARE(form->findChild<QLabel*>("LabelNota")->text(),
             QString("El archivo bajado de Internet está vacío.\nHabrá que repetir la bajada."));
    QVERIFY(form->findChild<QProgressBar*>("ProgressBar1")->isHidden());
    QVERIFY(form->isVisible());
    QVERIFY(button->isEnabled());
    QVERIFY(!QFile::exists(launcher()));

    // The button may be pressed again.
    m_server->reply.body = MakeZip(goodArchive());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form->stage(), TSetupForm::Stage::Finished, 10000);
    QVERIFY(QFile::exists(launcher()));
}

void InstallerTest::refusedArchiveThroughTheWindow()
{
    // One good entry and one that climbs out of the base folder.
    m_server->reply.body = MakeZip({{"tavrino25_26/textos", "a"}, {"../fuera", "b"}});
    TSetupForm* form = makeForm();
    QTest::mouseClick(form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.size(), 1, 10000);
    QVERIFY(m_messages[0].startsWith(" ¡ Problemas con el archivo bajado de Internet ! "));
    QVERIFY(m_messages[0].contains("ruta no permitida: ../fuera"));
    QCOMPARE(form->stage(), TSetupForm::Stage::Start);
    QVERIFY(form->isVisible());
    // The archive stays; nothing was unpacked from it.
    QCOMPARE(filesBelow(base()), QStringList({"tavrino.zip"}));
    // The entry's target outside the folder was not written.
    QVERIFY(!QFile::exists(m_docs.path() + "/docs/fuera"));
    QVERIFY(!QFile::exists(launcher()));
}

void InstallerTest::certificateErrorsAreNotIgnored()
{
    // A real TLS server with a self-signed certificate: the download must fail.
    QVERIFY2(QSslSocket::supportsSsl(), "no TLS backend");
    QTemporaryDir keys;
    const QString key = keys.filePath("k.pem"), cert = keys.filePath("c.pem");
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1", "-batch"});
    QVERIFY2(openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit &&
                 openssl.exitCode() == 0,
             qPrintable("openssl cannot make a test certificate: " + openssl.readAll()));
    QFile keyFile(key), certFile(cert);
    QVERIFY(keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    config.setLocalCertificate(QSslCertificate(certFile.readAll()));
    QSslServer tls;
    tls.setSslConfiguration(config);
    int served = 0;
    // Answers the first data read on each connection with a whole archive; served counts those
    // answers.
    connect(&tls, &QSslServer::pendingConnectionAvailable, &tls, [&] {
        while (QTcpSocket* s = tls.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, s, [&, s] {
                ++served;
                const QByteArray body = MakeZip(goodArchive());
                s->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size())
                         + "\r\n\r\n" + body);
                s->disconnectFromHost();
            });
        }
    });
    // Only loopback.
    QVERIFY(tls.listen(QHostAddress::LocalHost));

    QNetworkAccessManager network;
    QSignalSpy sslErrors(&network, &QNetworkAccessManager::sslErrors);
    // Built by hand rather than through makeForm, which would set the loopback network and the
    // setup.test address.
    m_form = std::make_unique<TSetupForm>();
    m_form->setNetwork(&network);
    m_form->setArchiveUrl(QUrl(QString("https://127.0.0.1:%1/tavrino.zip").arg(tls.serverPort())));
    m_form->setSettleDelay(0);
    m_form->setMessageSink([this](const QString& text) { m_messages << text; });
    m_form->show();
    QTest::mouseClick(m_form->findChild<QPushButton*>("ButBajarZip"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->stage(), TSetupForm::Stage::Failed, 20000);
    // The server never read a request, as the handshake failed before the client sent one.
    QCOMPARE(served, 0);
    // The error was reported and not ignored: the transfer failed.
    QVERIFY(sslErrors.count() >= 1);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(filesBelow(base()), QStringList());
    // Released here, while the local network it points at still exists; cleanup would be too late.
    m_form.reset();
}

// Pixels of the caption in the button's maroon.
static int maroonPixels(QWidget* w)
{
    // Counts pixels whose red is above 96 with green and blue under 48; the enabled button's
    // caption has more than 20 such pixels.
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A bool adds as 0 or 1.
            n += c.red() > 96 && c.green() < 48 && c.blue() < 48;
        }
    return n;
}

void InstallerTest::disabledButtonLooksDisabled()
{
    m_server->reply.body = MakeZip(goodArchive());
    TSetupForm* form = makeForm();
    auto* button = form->findChild<QPushButton*>("ButBajarZip");
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QVERIFY(maroonPixels(button) > 20);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(form->stage(), TSetupForm::Stage::Downloading);
    QVERIFY(!button->isEnabled());
    // While disabled, none of the caption keeps that colour.
    QCOMPARE(maroonPixels(button), 0);
    QTRY_COMPARE_WITH_TIMEOUT(form->stage(), TSetupForm::Stage::Finished, 10000);
    QVERIFY(button->isEnabled());
    QVERIFY(maroonPixels(button) > 20);
}

void InstallerTest::progressCounts_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("bar");
    // Integer division by 1000 gives the KB: 123456 bytes read as 123 and 45999 as 45. The bar
    // shows 45 of a maximum of 123.
    QTest::newRow("known size") << qint64(123456) << qint64(45999) << "Transfiriendo: 123" << "45 de 123 KB." << 45;
    // With size 0 the label has no total, and the bar stays at 0.
    QTest::newRow("no content length") << qint64(0) << qint64(45999) << "" << "45 KB." << 0;
    // 999 bytes is 0 KB, so both counts read 0.
    QTest::newRow("under one KB") << qint64(999) << qint64(999) << "Transfiriendo: 0" << "0 KB." << 0;
}

void InstallerTest::progressCounts()
{
    QFETCH(qint64, size);
    QFETCH(qint64, bytes);
    QFETCH(QString, begin);
    QFETCH(QString, work);
    QFETCH(int, bar);
    TSetupForm* form = makeForm();
    auto* label = form->findChild<QLabel*>("lblSize");
    auto* progress = form->findChild<QProgressBar*>("ProgressBar1");
    // Calls the progress methods directly, without a download.
    form->HTTPWorkBegin(size);
    QCOMPARE(label->text(), begin);
    QCOMPARE(progress->value(), 0);
    form->HTTPWork(bytes);
    QCOMPARE(label->text(), work);
    QCOMPARE(progress->value(), bar);
    // HTTPWorkEnd puts the label back to "..." and the bar to 0.
    form->HTTPWorkEnd();
    QCOMPARE(label->text(), QString("..."));
    QCOMPARE(progress->value(), 0);
}

void InstallerTest::safeEntryPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "tavrino25_26/cas/textos" << "tavrino25_26/cas/textos";
    // A trailing slash marks a folder and is dropped from the path.
    QTest::newRow("folder") << "tavrino25_26/cas/" << "tavrino25_26/cas";
    // Backslashes are read as separators.
    QTest::newRow("backslashes") << "tavrino25_26\\cas\\textos" << "tavrino25_26/cas/textos";
    // An empty result means refused; an empty name also gives an empty result.
    QTest::newRow("parent") << "../x" << "";
    QTest::newRow("inner parent") << "a/../../x" << "";
    QTest::newRow("backslash parent") << "a\\..\\..\\x" << "";
    QTest::newRow("absolute") << "/abs" << "";
    QTest::newRow("absolute backslash") << "\\abs" << "";
    QTest::newRow("drive letter") << "C:\\x" << "";
    QTest::newRow("drive relative") << "C:x" << "";
    // An empty part between slashes is refused, and so is a "." part.
    QTest::newRow("empty part") << "a//b" << "";
    QTest::newRow("dot") << "./a" << "";
    QTest::newRow("empty") << "" << "";
}

void InstallerTest::safeEntryPath()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(SafeEntryPath(name), path);
}

void InstallerTest::refusesArchives_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<qint64>("maxTotal");
    QTest::addColumn<QString>("why");
    // Default limits for the rows that test something else.
    const ArchiveLimits d;
    const QList<ZipEntry> ok = {{"a/uno", "1"}, {"a/dos", "2"}};
    QTest::newRow("parent") << MakeZip(ok + QList<ZipEntry>{{"../x", "evil"}}) << d.maxEntries << qint64(d.maxTotalBytes)
                            << "ruta no permitida: ../x";
    QTest::newRow("inner parent") << MakeZip(ok + QList<ZipEntry>{{"a/../../x", "evil"}}) << d.maxEntries
                                  << qint64(d.maxTotalBytes) << "ruta no permitida: a/../../x";
    QTest::newRow("absolute") << MakeZip(ok + QList<ZipEntry>{{"/tmp/abs", "evil"}}) << d.maxEntries
                              << qint64(d.maxTotalBytes) << "ruta no permitida: /tmp/abs";
    QTest::newRow("drive letter") << MakeZip(ok + QList<ZipEntry>{{"C:\\x", "evil"}}) << d.maxEntries
                                  << qint64(d.maxTotalBytes) << "ruta no permitida: C:\\x";
    // A link entry, whatever it points at, refuses the whole archive.
    QTest::newRow("link") << MakeZip(ok + QList<ZipEntry>{{"a/enlace", "/etc", ZipEntry::Link, 0777}}) << d.maxEntries
                          << qint64(d.maxTotalBytes) << "contiene un enlace: a/enlace";
    QList<ZipEntry> many;
    for (int i = 0; i < 6; ++i)
        many << ZipEntry{"f" + QByteArray::number(i), "x"};
    // Six entries against a limit of five; the message gives the count found.
    QTest::newRow("too many entries") << MakeZip(many) << 5 << qint64(d.maxTotalBytes) << "demasiadas entradas (6)";
    // Two 80-byte files, 160 bytes, against a total limit of 100.
    QTest::newRow("too big") << MakeZip({{"a", QByteArray(80, 'a')}, {"b", QByteArray(80, 'b')}}) << d.maxEntries
                             << qint64(100) << "demasiado grande";
    QList<ZipEntry> smallBombs;
    for (int i = 0; i < 40; ++i)
        smallBombs << ZipEntry{"ceros" + QByteArray::number(i), QByteArray(512 << 10, '\0')};
    QTest::newRow("many small bombs") << MakeZip(smallBombs) << d.maxEntries << qint64(d.maxTotalBytes)
                                      << "compresión sospechosa: ceros";
    // Both orders of a file and a folder on one path are refused.
    QTest::newRow("a file, then a folder on its path")
        << MakeZip({{"a/uno", "1"}, {"a/uno/dos", "2"}}) << d.maxEntries << qint64(d.maxTotalBytes)
        << "dos entradas en a/uno";
    QTest::newRow("a folder, then a file on its path")
        << MakeZip({{"a/uno/", {}, ZipEntry::Folder, 0755}, {"a/uno", "2"}}) << d.maxEntries << qint64(d.maxTotalBytes)
        << "dos entradas en a/uno";
    QTest::newRow("name longer than the file system takes")
        << MakeZip(ok + QList<ZipEntry>{{"a/" + QByteArray(300, 'n') + "/x", "x"}}) << d.maxEntries
        << qint64(d.maxTotalBytes) << "nombre demasiado largo: a/nnnnn";
    QByteArray deep;
    for (int i = 0; i < 20; ++i)
        deep += QByteArray(230, char('a' + i)) + '/';
    QTest::newRow("path longer than the file system takes")
        << MakeZip(ok + QList<ZipEntry>{{deep + "x", "x"}}) << d.maxEntries << qint64(d.maxTotalBytes)
        << "nombre demasiado largo: aaaaa";
    // One entry of 20 MiB of zeros.
    QTest::newRow("zip bomb") << MakeZip(ok + QList<ZipEntry>{{"a/ceros", QByteArray(20 << 20, '\0')}})
                              << d.maxEntries << qint64(d.maxTotalBytes) << "compresión sospechosa: a/ceros";
}

void InstallerTest::refusesArchives()
{
    QFETCH(QByteArray, zip);
    QFETCH(int, maxEntries);
    QFETCH(qint64, maxTotal);
    QFETCH(QString, why);
    QVERIFY(!zip.isEmpty());
    QTemporaryDir dir;
    const QString archive = dir.filePath("tavrino.zip");
    writeFile(archive, zip);
    // The base folder does not exist yet; a refusal must not create it.
    const QString baseFolder = dir.filePath("base/inner");
    ArchiveLimits limits;
    limits.maxEntries = maxEntries;
    limits.maxTotalBytes = quint64(maxTotal);
    // {} leaves the third argument at its default; the limits come from the row.
    const UnpackResult r = UnpackArchive(archive, baseFolder, {}, limits);
    QVERIFY(!r.ok);
    QVERIFY2(r.message.contains(why), qPrintable(r.message));
    // Every refusal starts with the same line about the downloaded file.
    QVERIFY2(r.message.startsWith(" ¡ Problemas con el archivo bajado de Internet ! \n "), qPrintable(r.message));
    // Long names are cut so that the message box stays readable.
    for (const QString& line : r.message.split('\n'))
        QVERIFY2(line.size() <= 120, qPrintable(line));
    // Nothing at all is written, inside or outside the base folder.
    QCOMPARE(r.filesWritten, 0);
    // Only the archive remains in the whole temporary folder.
    QCOMPARE(filesBelow(dir.path()), QStringList({"tavrino.zip"}));
}

void InstallerTest::damagedArchive()
{
    QByteArray zip = MakeZip({{"a/uno", QByteArray(5000, 'u')}});
    QTemporaryDir dir;
    const QString archive = dir.filePath("tavrino.zip");
    // Half the archive: ZIP keeps its central directory at the end, so the archive cannot be read.
    writeFile(archive, zip.left(zip.size() / 2));
    const UnpackResult r = UnpackArchive(archive, dir.filePath("base"));
    QVERIFY(!r.ok);
    QVERIFY2(r.message.contains("dañado"), qPrintable(r.message));
}

void InstallerTest::damagedArchiveSaidInSpanish_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("library");  // libzip's own text, on the detail line only
    // 3300 bytes of text, which is not a ZIP archive.
    QTest::newRow("not an archive") << QByteArray("esto no es un archivo comprimido\n").repeated(100)
                                    << "El archivo está dañado: no es un archivo ZIP." << "Not a zip archive";
    // A stored entry with one byte changed fails its check sum as it is read.
    QByteArray crc = MakeZip({{"a/uno", "primero"}, {"a/mapa", noise(), ZipEntry::File, 0644, true}});
    // Finds where the stored noise starts in the archive.
    const qsizetype at = crc.indexOf(noise().left(64));
    QVERIFY(at > 0);
    // Byte 1000 of the 40000-byte entry is changed; XOR with 0x55 always changes it.
    crc[at + 1000] = char(crc[at + 1000] ^ 0x55);
    QTest::newRow("check sum") << crc << "El archivo está dañado en a/mapa: sus datos no coinciden con su suma de control."
                               << "CRC error";
    // Two entries with one name: "a/uno" and "a/unX" become "a/uno" in every header.
    QByteArray twice = MakeZip({{"a/uno", "1"}, {"a/unX", "2"}});
    // replace changes every occurrence, in each header.
    twice.replace("a/unX", "a/uno");
    QTest::newRow("one name twice") << twice << "El archivo está dañado: tiene dos entradas con el mismo nombre."
                                    << "File already exists";
}

void InstallerTest::damagedArchiveSaidInSpanish()
{
    QFETCH(QByteArray, zip);
    QFETCH(QString, said);
    QFETCH(QString, library);
    QVERIFY(!zip.isEmpty());
    m_server->reply.body = zip;
    TSetupForm* form = makeForm();
    install(form);
    QCOMPARE(m_messages.size(), 1);
    QStringList lines = m_messages[0].split('\n');
    // Three lines: the common first line, the Spanish reason, and the library's text as detail.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QString(" ¡ Problemas con el archivo bajado de Internet ! "));
    QCOMPARE(lines[1], " " + said + " ");
    QCOMPARE(lines[2], " Detalle: " + library);
    QCOMPARE(form->stage(), TSetupForm::Stage::Start);
}

// QTEST_MAIN makes the application object and runs the test class.
QTEST_MAIN(InstallerTest)
#include "test_installer.moc"
