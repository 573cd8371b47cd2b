/*
 * Checks that data-layer messages and document openings reach the desktop layer, which a
 * RecordingDesktop captures while one exists, and that a modal window left open fails a test.
 * openDocumentOrWeb opens the local file when it exists. Otherwise it opens a web address ending
 * in the given path and the file's name. The last test runs this same program again as a child
 * with one test function selected, so the open message box cannot block this process.
 */
#include "recordingdesktop.h"
#include "fixture.h"
#include "modalguard.h"
#include "shared/data/report.h"

#include <QProcess>
#include <QtTest>

using namespace tavrino;

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void dataMessagesReachTheDesktop()
    {
        test::RecordingDesktop rec;
        ShowDataMessage(MissingFileMessage("/x/textos"));
        QCOMPARE(rec.messages,
                 QStringList{"Faltan ficheros (/x/textos). Vuelva a instalar el programa"});
    }
    void existingDocumentOpensLocally()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        // The fixture writes a.pdf, so the path exists and no web address is used.
        fx.write("pdf/a.pdf", "%PDF");
        openDocumentOrWeb(QString::fromStdString(fx.path("pdf/a.pdf").string()),
                          "/materiales/Ponderacion/");
        QCOMPARE(rec.documents.size(), 1);
        QVERIFY(rec.urls.isEmpty());
    }
    void missingDocumentOpensTheWebPath()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        // b.pdf is never written, so the web path plus the file name is opened instead.
        openDocumentOrWeb(QString::fromStdString(fx.path("pdf/b.pdf").string()),
                          "/materiales/Ponderacion/");
        QVERIFY(rec.documents.isEmpty());
        QCOMPARE(rec.urls.size(), 1);
        QVERIFY(rec.urls[0].toString().endsWith("/materiales/Ponderacion/b.pdf"));
    }

    // Run by the next test in a child process: once the recording desktop is gone, a data
    // message goes to a real message box, which no one answers here.
    void childLeavesAMessageBoxOpen()
    {
        if (qEnvironmentVariableIsEmpty("TAVRINO_MODAL_CHILD"))
            QSKIP("run in a child process by unansweredMessageBoxFailsTheTest");
        { test::RecordingDesktop rec; }
        ShowDataMessage(MissingFileMessage("/x/textos"));
    }
    // A test that leaves a modal window open fails within seconds, naming what the window
    // says, instead of waiting until the test program is killed.
    void unansweredMessageBoxFailsTheTest()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVRINO_MODAL_CHILD", "1");
        child.setProcessEnvironment(env);
        // Merged channels let the test log and any warnings be read together from one stream.
        child.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer waited;
        waited.start();
        // Passing a test function name makes QtTest run only that function in the child.
        child.start(QCoreApplication::applicationFilePath(), {"childLeavesAMessageBoxOpen"});
        QVERIFY(child.waitForStarted());
        // Waits past the modal limit with 20 s to spare; on timeout the child is killed so it does
        // not outlive the test.
        const bool ended = child.waitForFinished(test::kModalLimitMs + 20000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(ended, qPrintable("still waiting after " + QString::number(waited.elapsed()) +
                                   " ms:\n" + output));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // QtTest's exit code counts failed test functions, so 1 means the child's single function
        // failed.
        QVERIFY2(child.exitCode() == 1, qPrintable(output));
        QVERIFY2(output.contains("FAIL!  : TestDesktop::childLeavesAMessageBoxOpen() a modal window "
                                 "stayed open"),
                 qPrintable(output));
        // The failure text must quote what the message box said.
        QVERIFY2(output.contains("Faltan ficheros (/x/textos)"), qPrintable(output));
    }
};

// QTEST_MAIN builds a QApplication, which a real message box needs.
QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
