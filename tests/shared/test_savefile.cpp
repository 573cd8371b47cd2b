// Saving a report: the file name made of the student's name, where the dialog opens, the
// question before an existing file is replaced whatever the user typed, and the lines written.
#include "recordingdesktop.h"

#include "shared/savefile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavrino;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Lucía Pérez" << "Lucía Pérez";
        QTest::newRow("separators") << "a/b\\c:d" << "a_b_c_d";
        QTest::newRow("wildcards and quotes") << "x*?\"<>|y" << "x______y";
        QTest::newRow("leading dots: no hidden file") << "..Ana" << "Ana";
        QTest::newRow("leading blank and dot") << " .Ana" << "Ana";
        QTest::newRow("trailing dot and blank") << "Ana. " << "Ana";
        QTest::newRow("control characters dropped") << "An\x01" "a\tG\x7Fil\n" << "AnaGil";
        QTest::newRow("a path upwards") << "../../etc/x" << "_.._etc_x";
        QTest::newRow("dots only") << ".." << "resultados";
        QTest::newRow("empty") << "" << "resultados";
    }
    void cleanFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(CleanFileName(name), file);
    }

    // The dialog opens in the documents folder, with its caption and the cleaned name.
    void dialogOpensInTheDocumentsFolder()
    {
        test::RecordingDesktop desk;
        QCOMPARE(AskSaveFileName(nullptr, "Guardar", ".Ana/Gil", "TXT"), QString());
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty() || !QDir(documents).exists())
            documents = QDir::homePath();
        QCOMPARE(desk.saveProposals, QStringList{QDir(documents).filePath("Ana_Gil.TXT")});
        QCOMPARE(desk.saveCaptions, QStringList{"Guardar"});
    }

    // Whatever the user typed, an existing file is replaced only after a question.
    void existingFileIsAskedAbout_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        QTest::newRow("with extension, yes") << "Ana.TXT" << true << int(QMessageBox::Yes) << true << true;
        QTest::newRow("with extension, no") << "Ana.TXT" << true << int(QMessageBox::No) << true << false;
        QTest::newRow("without extension, yes") << "Ana" << true << int(QMessageBox::Yes) << true << true;
        QTest::newRow("without extension, no") << "Ana" << true << int(QMessageBox::No) << true << false;
        QTest::newRow("new file") << "Ana" << false << int(QMessageBox::No) << false << true;
    }
    void existingFileIsAskedAbout()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("Ana.TXT");
        if (exists)
            writeFile(path, "old\n");
        test::RecordingDesktop desk;
        desk.saveAnswers.enqueue(tmp.filePath(typed));
        desk.askAnswers.enqueue(QMessageBox::StandardButton(answer));
        const SaveOutcome outcome =
            SaveReportLines(nullptr, "Guardar", "Ana", "TXT", {"Ana", "", "uno ñ"}, LineEnds::Lf);
        QCOMPARE(desk.messages.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(desk.messages[0], OverwriteQuestion(path));
        QCOMPARE(outcome, written ? SaveOutcome::Saved : SaveOutcome::Cancelled);
        QCOMPARE(readAll(path), written ? QByteArray("Ana\n\nuno \xC3\xB1\n") : QByteArray("old\n"));
    }

    void cancelledDialogWritesNothing()
    {
        test::RecordingDesktop desk;
        QCOMPARE(SaveReportLines(nullptr, "Guardar", "Ana", "TXT", {"x"}, LineEnds::Lf),
                 SaveOutcome::Cancelled);
        QVERIFY(desk.messages.isEmpty());
    }

    void unwritableFileIsReported()
    {
        QTemporaryDir tmp;
        test::RecordingDesktop desk;
        desk.saveAnswers.enqueue(tmp.filePath("no/such/dir/Ana.TXT"));
        QCOMPARE(SaveReportLines(nullptr, "Guardar", "Ana", "TXT", {"x"}, LineEnds::Lf),
                 SaveOutcome::Failed);
        QCOMPARE(desk.messages.size(), 1);
        QVERIFY(desk.messages[0].contains("Ana.TXT"));
    }
};

QTEST_MAIN(TestSaveFile)
#include "test_savefile.moc"
