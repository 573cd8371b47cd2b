// The whole installation over HTTPS: the archive this build made is served by a local TLS
// server whose certificate comes from a test certificate authority, the installer's window
// installs it into a temporary home, and the installed program is started from the
// launcher's Exec line.
#include "installer/actuaForgeU.h"
#include "installer/places.h"
#include "homeplaces.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrino::setup;
using namespace tavrino::setup::test;

namespace {

// Runs openssl with args in folder; the error output when it fails, empty when it worked.
QString openssl(const QString& folder, const QStringList& args)
{
    // Output and error streams are merged, so the returned text carries openssl's own diagnostics
    // after QProcess's error string.
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    // A start failure, a crash, a wait longer than 60 seconds or a nonzero exit code each count as
    // failure; only a normal exit with code 0 gives the empty string.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("openssl ") + args.join(' ') + QStringLiteral(": ") + p.errorString() + ' '
               + QString::fromLocal8Bit(p.readAll());
    return {};
}

// The launcher's value for key ("Exec", "Path"), empty when it has none.
QString launcherValue(const QByteArray& launcher, const QByteArray& key)
{
    // The first line starting with key and '=' wins, and everything after the '=' is returned as
    // is, quotes included: "Exec=\"/h/tavrino\"" with key "Exec" gives "\"/h/tavrino\"".
    for (const QByteArray& line : launcher.split('\n')) {
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return {};
}

}  // namespace

class InstallerEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void installsAndStartsTheProgram();
};

// Builds a throwaway certificate authority and a server certificate with openssl, serves the
// archive over HTTPS, points the installer's places at a temporary home and clicks its download
// button. It then checks the installed files, launcher and manifest, and finally runs the
// installed program through the launcher's Exec and Path values.
void InstallerEndToEndTest::installsAndStartsTheProgram()
{
    // Started first, so both times reported at the end include certificate creation.
    QElapsedTimer clock;
    clock.start();
    // Without a TLS backend neither the HTTPS server nor the installer's download can work, so the
    // test stops here.
    QVERIFY(QSslSocket::supportsSsl());
    const QByteArray archive = readAll(QStringLiteral(TAVRINO_TEST_ARCHIVE));
    // The size floor rejects an empty or truncated archive, and the failure message is the
    // archive's path.
    QVERIFY2(archive.size() > 100000, TAVRINO_TEST_ARCHIVE);

    // A certificate authority of this test, and the server's certificate signed by it.
    QTemporaryDir keys;
    QVERIFY(keys.isValid());
    {
        QFile ext(keys.filePath("server.ext"));
        QVERIFY(ext.open(QIODevice::WriteOnly));
        ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n"
                  "subjectAltName=IP:127.0.0.1\n");
    }
    // Each request gets a new P-256 key written unencrypted, so QSslKey can load it without a
    // passphrase.
    const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    QString error = openssl(keys.path(), QStringList{"req", "-x509"} + ec
                                             + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                                                           "-subj", "/CN=Tavrino test CA", "-batch"});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    error = openssl(keys.path(), QStringList{"req"} + ec
                                     + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj",
                                                   "/CN=127.0.0.1", "-batch"});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The CA signs the request with the extensions from server.ext; -CAcreateserial writes the
    // serial file into the keys folder.
    error = openssl(keys.path(), {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                                  "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<QSslCertificate> ca = QSslCertificate::fromData(readAll(keys.filePath("ca.pem")));
    // Exactly one certificate must come out of ca.pem; this list is the only extra authority the
    // installer is given.
    QCOMPARE(ca.size(), 1);

    // The publisher's server: HTTPS on the loopback address.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The key is read as EC to match the keys openssl made above.
    tls.setPrivateKey(QSslKey(readAll(keys.filePath("server.key")), QSsl::Ec));
    tls.setLocalCertificate(QSslCertificate(readAll(keys.filePath("server.pem"))));
    QVERIFY(!tls.privateKey().isNull());
    QVERIFY(!tls.localCertificate().isNull());
    QSslServer server;
    server.setSslConfiguration(tls);
    QList<QByteArray> requests;
    connect(&server, &QSslServer::pendingConnectionAvailable, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The first chunk read is taken as the whole request head and recorded, so the test
            // can count requests; any path but /tavrino.zip gets an empty 404.
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                const QByteArray head = socket->readAll();
                requests << head;
                if (!head.startsWith("GET /tavrino.zip ")) {
                    socket->write("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                } else {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nConnection: close\r\n"
                                  "Content-Length: " + QByteArray::number(archive.size()) + "\r\n\r\n");
                    socket->write(archive);
                }
                // Together with the Connection: close header, this ends each connection after one
                // response; Qt sends the pending bytes before closing.
                socket->disconnectFromHost();
            });
        }
    });
    // No port is given, so a free one is chosen; the URL below reads it back through serverPort().
    QVERIFY(server.listen(QHostAddress::LocalHost));

    // A home of this test.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    TempPlaces places;
    places.documents = home.filePath("Documentos");
    places.desktop = home.filePath("Escritorio");
    QVERIFY(QDir().mkpath(places.documents) && QDir().mkpath(places.desktop));
    // Documents and desktop now point into the temporary home; the scope guard clears the override
    // whenever the function returns, including after a failed check.
    setPlaces(&places);
    const auto restorePlaces = qScopeGuard([] { setPlaces(nullptr); });

    // The installer's window, as the user sees it, trusting the test's authority.
    QStringList messages;
    TSetupForm form;
    form.setArchiveUrl(QUrl(QStringLiteral("https://127.0.0.1:%1/tavrino.zip").arg(server.serverPort())));
    form.setExtraCaCertificates(ca);
    form.setSettleDelay(0);
    // Each text passed to the sink is collected; any message ends the wait below and fails the
    // test with that text.
    form.setMessageSink([&](const QString& text) { messages << text; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The button is found by its object name, and a mouse click on it starts the install as a user
    // would.
    auto* button = form.findChild<QPushButton*>("ButBajarZip");
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Waits up to 120 seconds for the first of three outcomes: finished, failed, or a message.
    QTRY_VERIFY_WITH_TIMEOUT(form.stage() == TSetupForm::Stage::Finished || form.stage() == TSetupForm::Stage::Failed
                                 || !messages.isEmpty(),
                             120000);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QCOMPARE(form.stage(), TSetupForm::Stage::Finished);
    // A single request shows the archive was downloaded once and nothing else was asked for.
    QCOMPARE(requests.size(), 1);
    const qint64 installMs = clock.elapsed();

    // What the user has now.
    const QString base = places.documents + "/ProgramaTavrino25_26/";
    QVERIFY(!QFile::exists(base + "tavrino.zip"));
    // The file must hold exactly a carriage return and line feed.
    QCOMPARE(readAll(base + "tavrino25_26/actualiza"), QByteArray("\r\n"));
    QVERIFY(QFileInfo(base + "tavrino").isExecutable());
    QVERIFY(QFileInfo(base + "tavrino25_26/cas/textos").isFile());
    const QByteArray launcher = readAll(places.desktop + "/TavrinoWindows25_26.desktop");
    QVERIFY2(launcher.startsWith("[Desktop Entry]\n"), launcher.constData());
    QCOMPARE(launcherValue(launcher, "Exec"), '"' + base + "tavrino\"");
    // Path is the install folder including its trailing slash.
    QCOMPARE(launcherValue(launcher, "Path"), base);
    // Beside the install folder only the lock of the installer, which still runs.
    QCOMPARE(QDir(places.documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({".ProgramaTavrino25_26.lock", "ProgramaTavrino25_26"}));
    // The manifest lists what was installed.
    QSet<QString> listed;
    QVERIFY(ReadManifest(base + ".manifiesto", &listed));
    // The paths in the manifest are relative to the install folder.
    QVERIFY(listed.contains("tavrino"));
    QVERIFY(listed.contains("tavrino25_26/actualiza"));
    QVERIFY(listed.contains("tavrino25_26/cas/textos"));

    // The launcher starts the installed program with its installed data: it reaches its main
    // window and leaves with status 0 when asked to end.
    QString program = launcherValue(launcher, "Exec");
    // Removes the double quotes that surround the Exec value.
    program = program.mid(1, program.size() - 2);
    QProcess tavrino;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen needs no display, and HOME and XDG_CONFIG_HOME keep the program's settings inside
    // the temporary home; the logging rule turns on the info category in which "main window shown"
    // is awaited.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("QT_LOGGING_RULES", "tavrino.start.info=true");
    tavrino.setProcessEnvironment(env);
    tavrino.setWorkingDirectory(launcherValue(launcher, "Path"));
    tavrino.setProcessChannelMode(QProcess::MergedChannels);
    tavrino.start(program, {});
    QVERIFY2(tavrino.waitForStarted(30000), qPrintable(tavrino.errorString()));
    QByteArray output;
    QElapsedTimer started;
    started.start();
    // Polls every 200 ms and accumulates output, so a marker split across reads is still found; it
    // stops on the marker, when the process exits, or after 120 seconds.
    while (!output.contains("main window shown") && tavrino.state() == QProcess::Running && started.elapsed() < 120000) {
        tavrino.waitForReadyRead(200);
        output += tavrino.readAll();
    }
    QVERIFY2(output.contains("main window shown"), output.constData());
    // On Unix this sends SIGTERM, so exit code 0 shows the program handles that request to end
    // normally.
    tavrino.terminate();
    QVERIFY(tavrino.waitForFinished(60000));
    output += tavrino.readAll();
    QCOMPARE(tavrino.exitStatus(), QProcess::NormalExit);
    QVERIFY2(tavrino.exitCode() == 0, output.constData());
    qInfo("installed in %lld ms; whole test %lld ms", installMs, clock.elapsed());
}

// The moc include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(InstallerEndToEndTest)
#include "test_installer_e2e.moc"
