// Saving a report: the file name made of the student's name or typed, where the dialog opens,
// the question before an existing file is replaced whatever the user typed, the lines written
// whole or not at all, and the messages in the language in use.
#include "filesizelimit.h"
#include "languages.h"
#include "recordingdesktop.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/savefile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using namespace tavrino;

namespace {

// The "<missing>" marker makes a missing file fail any comparison with expected contents, an
// expected empty file included.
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

// Everything in folder, hidden files included, sorted.
QStringList entries(const QString& folder)
{
    // Hidden and system entries are listed too, so a leftover temporary or dot file breaks the
    // comparisons.
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Line n of the interface texts of the language in use, as the data folder holds it.
QString textLine(int n)
{
    // Reads the raw file rather than UIText, as Latin-1 lines split at "\r\n"; value() gives an
    // empty string for a line past the end.
    QFile f(QString::fromStdString(DataDir + LanguageFolder + "textos"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no textos>");
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")).value(n - 1);
}

}  // namespace

class TestSaveFile : public QObject {
    Q_OBJECT
    QTemporaryDir settings_;

private slots:
    void initTestCase()
    {
        // Test mode sends the standard locations, the documents folder among them, to test
        // folders; settings go to settings_, removed with the test object.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    void init()
    {
        // Each text the saving code uses becomes "T" and its number, so a message shows which
        // lines it used: 699 the replace question, 700 the failure, 703 the name when nothing is
        // left, 755 to 758 the named reasons.
        for (int n : {699, 700, 703, 755, 756, 757, 758})
            AssignUIText(n, "T" + std::to_string(n));
    }
    // Drops the assigned texts so they do not carry into the next test.
    void cleanup() { ClearUITexts(); }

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
        // Separators become underscores first, giving ".._.._etc_x", and only then are the leading
        // dots dropped, leaving "_.._etc_x": no part of the name can lead out of the folder.
        QTest::newRow("a path upwards") << "../../etc/x" << "_.._etc_x";
        // With both dots dropped nothing is left, so text 703 becomes the name.
        QTest::newRow("dots only: the text for results") << ".." << "T703";
        QTest::newRow("empty") << "" << "T703";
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
        // The recording desktop is given no answer here, so the dialog returns an empty name; only
        // the proposal and caption it received are checked.
        QCOMPARE(AskSaveFileName(nullptr, "Guardar", ".Ana/Gil", "TXT"), QString());
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The expected folder is worked out as the dialog should: documents, or the home folder
        // when that location is empty or does not exist.
        if (documents.isEmpty() || !QDir(documents).exists())
            documents = QDir::homePath();
        // ".Ana/Gil" loses its leading dot, its slash becomes "_", and the extension is added:
        // "Ana_Gil.TXT".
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
        // Typed as "Ana" or "Ana.TXT", the file lands on this one path, and the question names it
        // in full.
        const QString path = tmp.filePath("Ana.TXT");
        if (exists)
            writeFile(path, "old\n");
        test::RecordingDesktop desk;
        desk.saveAs(tmp.filePath(typed));
        // The queued answer is used only if a question is asked; in the "new file" row it stays
        // unused and the file is written.
        desk.askAnswers.enqueue(QMessageBox::StandardButton(answer));
        const SaveOutcome outcome =
            SaveReportLines(nullptr, "Guardar", "Ana", "TXT", {"Ana", "", "uno ñ"}, LineEnds::Lf);
        QCOMPARE(desk.messages.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(desk.messages[0], "T699\n" + path);
        QCOMPARE(outcome, written ? SaveOutcome::Saved : SaveOutcome::Cancelled);
        // The three lines go out as UTF-8 with "\n" after each, the empty middle line included;
        // the ñ becomes two bytes.
        QCOMPARE(readAll(path), written ? QByteArray("Ana\n\nuno \xC3\xB1\n") : QByteArray("old\n"));
    }

    void cancelledDialogWritesNothing()
    {
        test::RecordingDesktop desk;
        // No saveAs was set, so the dialog gives no name: nothing is asked or reported.
        QCOMPARE(SaveReportLines(nullptr, "Guardar", "Ana", "TXT", {"x"}, LineEnds::Lf),
                 SaveOutcome::Cancelled);
        QVERIFY(desk.messages.isEmpty());
    }

    // A file that cannot be written is reported with its path and why, in the interface
    // language where the reason is a common one; nothing is left behind.
    void unwritableFileIsReported_data()
    {
        QTest::addColumn<QString>("where");  // relative to a temporary folder
        QTest::addColumn<QString>("reason"); // empty: the system's own text
        QTest::newRow("folder missing") << "no/such/dir/Ana.TXT" << "T758";
        QTest::newRow("a file where the folder should be") << "file.txt/Ana.TXT" << "T758";
        // A name of 300 letters is longer than common file systems allow, so the reason is the
        // system's own text and none of the named ones.
        QTest::newRow("name too long for the disk") << QString(300, 'a') + ".TXT" << QString();
    }
    void unwritableFileIsReported()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        writeFile(tmp.filePath("file.txt"), "keep\n");
        test::RecordingDesktop desk;
        desk.saveAs(tmp.filePath(where));
        QCOMPARE(SaveReportLines(nullptr, "Guardar", "Ana", "TXT", {"x"}, LineEnds::Lf),
                 SaveOutcome::Failed);
        QCOMPARE(desk.messages.size(), 1);
        // Three lines: text 700, the path as the dialog gave it, and the reason.
        const QStringList message = desk.messages[0].split('\n');
        QCOMPARE(message.size(), 3);
        QCOMPARE(message[0], QString("T700"));
        QCOMPARE(message[1], tmp.filePath(where));
        if (reason.isEmpty())
            QVERIFY2(!message[2].isEmpty() && !message[2].startsWith("T7"), qPrintable(message[2]));
        else
            QCOMPARE(message[2], reason);
        // Only the file written before remains, with its content: the failed save leaves no
        // partial or temporary file.
        QCOMPARE(entries(tmp.path()), QStringList{"file.txt"});
        QCOMPARE(readAll(tmp.filePath("file.txt")), QByteArray("keep\n"));
    }

    // The common reasons a system gives are named in the interface language; others keep the
    // system's text.
    void reasonsAreNamedInTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no space") << ENOSPC << "T755";
        QTest::newRow("quota") << EDQUOT << "T755";
        QTest::newRow("no permission") << EACCES << "T756";
        QTest::newRow("not permitted") << EPERM << "T756";
        QTest::newRow("read-only disk") << EROFS << "T757";
        QTest::newRow("folder missing") << ENOENT << "T758";
        QTest::newRow("other: the system's text") << EIO << qt_error_string(EIO);
    }
    void reasonsAreNamedInTheInterfaceLanguage()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        // The bare system text for each errno must map to its named text; EIO has none and comes
        // back unchanged.
        QCOMPARE(FileFailureReason(tmp.filePath("Ana.TXT"), qt_error_string(error)), reason);
        // As the file's error text words it.
        QCOMPARE(FileFailureReason(tmp.filePath("Ana.TXT"),
                                   "Cannot open " + tmp.filePath("Ana.TXT") + ": " + qt_error_string(error)),
                 error == EIO ? "Cannot open " + tmp.filePath("Ana.TXT") + ": " + reason : reason);
    }

    // A disk with less room than the file needs is named as full, whatever the system said.
    void aFullDiskIsNamed()
    {
        QTemporaryDir tmp;
        // The free room is read from the disk the temporary folder lives on.
        const qint64 room = QStorageInfo(tmp.path()).bytesAvailable();
        QVERIFY(room > 0);
        // Well beyond the room: tests running beside this one free files meanwhile.
        const qint64 tooMuch = room * 2 + (qint64(1) << 30);
        // With 10 GiB free, tooMuch is 2 * 10 + 1 = 21 GiB, so the size alone names the disk as
        // full whatever the text "x" says.
        QCOMPARE(FileFailureReason(tmp.filePath("Ana.TXT"), "x", tooMuch), QString("T755"));
        // One byte fits, so the given text comes back as it is.
        QCOMPARE(FileFailureReason(tmp.filePath("Ana.TXT"), "x", 1), QString("x"));
    }

    // A typed name is cleaned like the proposed one: it lands visible, with its extension, in
    // the folder the dialog showed, and nowhere else.
    void typedNameIsCleaned_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::newRow("hidden") << ".oculto" << "oculto.TXT";
        // "../x": the slash becomes "_", giving ".._x", the leading dots go, leaving "_x", and
        // ".TXT" is added since no extension is left.
        QTest::newRow("one folder up") << "../x" << "_x.TXT";
        QTest::newRow("two folders up, with extension") << "../../x.txt" << "_.._x.txt";
        QTest::newRow("absolute") << "/tmp/x" << "_tmp_x.TXT";
        QTest::newRow("into a folder") << "sub/x" << "sub_x.TXT";
        QTest::newRow("control characters") << "A\tn\x01" "a\n" << "Ana.TXT";
        // Whatever follows the last dot stays in the name, and unless it is TXT in some case,
        // ".TXT" is added after it, as for "J.Garcia" and "Ana.pdf" below.
        QTest::newRow("dot and blank inside: no extension") << "Ana M. Gil" << "Ana M. Gil.TXT";
        QTest::newRow("trailing dot") << "Ana." << "Ana.TXT";
        // An extension matching TXT in any case is kept as typed.
        QTest::newRow("own extension kept") << "Ana.txt" << "Ana.txt";
        QTest::newRow("own extension, mixed case") << "Ana.TxT" << "Ana.TxT";
        QTest::newRow("a dot after an initial") << "J.Garcia" << "J.Garcia.TXT";
        QTest::newRow("two folders up, no extension") << "../../y" << "_.._y.TXT";
        QTest::newRow("another extension") << "Ana.pdf" << "Ana.pdf.TXT";
        // " .. " loses all its blanks and dots, so text 703 stands as the name.
        QTest::newRow("nothing left") << " .. " << "T703.TXT";
    }
    void typedNameIsCleaned()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QTemporaryDir tmp;
        const QString shown = tmp.filePath("shown");
        QVERIFY(QDir().mkpath(shown + "/sub"));
        test::RecordingDesktop desk;
        // The dialog hands back the folder it showed and the raw typed text; cleaning it is up to
        // the save.
        desk.saveTyped(shown, typed);
        QCOMPARE(SaveReportLines(nullptr, "Guardar", "Ana", "TXT", {"x"}, LineEnds::Lf), SaveOutcome::Saved);
        QVERIFY(desk.messages.isEmpty());
        // The folder holds only the new file and "sub". "sub" stays empty and the temporary folder
        // holds nothing beside "shown", so no name escaped upward or into a subfolder.
        QCOMPARE(entries(shown), sorted({file, "sub"}));
        QCOMPARE(entries(shown + "/sub"), QStringList());
        QCOMPARE(entries(tmp.path()), QStringList{"shown"});
        QCOMPARE(readAll(QDir(shown).filePath(file)), QByteArray("x\n"));
    }

    // A write that fails half way (a full disk) leaves the old file as it was and no other.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("ends");
        QTest::newRow("replacing") << true << int(LineEnds::Lf);
        QTest::newRow("replacing, platform line ends") << true << int(LineEnds::Platform);
        QTest::newRow("new name") << false << int(LineEnds::Lf);
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(bool, exists);
        QFETCH(int, ends);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("Ana.TXT");
        if (exists)
            writeFile(path, "old\n");
        test::RecordingDesktop desk;
        desk.saveAs(path);
        // 40 lines of 60 letters make at least 2,440 bytes with their line ends, far more than the
        // 100 given to FileSizeLimit.
        const QStringList lines(40, QString(60, 'x'));
        SaveOutcome outcome;
        {
            // The limit lasts only for this block, so the checks below list and read files without
            // it.
            test::FileSizeLimit disk(100);
            QVERIFY(disk.active());
            outcome = SaveReportLines(nullptr, "Guardar", "Ana", "TXT", lines, LineEnds(ends));
        }
        QCOMPARE(outcome, SaveOutcome::Failed);
        // Neither a new file nor a leftover temporary one may remain; when replacing, only the
        // untouched old file.
        QCOMPARE(entries(tmp.path()), exists ? QStringList{"Ana.TXT"} : QStringList());
        if (exists)
            QCOMPARE(readAll(path), QByteArray("old\n"));
        // The failure is the last message recorded.
        const QStringList message = desk.messages.constLast().split('\n');
        QCOMPARE(message.size(), 3);
        QCOMPARE(message[0], QString("T700"));
        QCOMPARE(message[1], path);
        // The reason must be a real one, not a text containing "nknown", which catches both
        // "Unknown" and "unknown".
        QVERIFY2(!message[2].isEmpty() && !message[2].contains("nknown"), qPrintable(message[2]));
    }

    // The question and the failure speak the language in use, from its interface texts.
    void messagesSpeakTheLanguageInUse_data() { test::addLanguageRows(); }
    void messagesSpeakTheLanguageInUse()
    {
        // Each row names a language; StartInLanguage must succeed before its texts are read.
        QFETCH(int, language);
        QVERIFY(test::StartInLanguage(language));
        const QString question = textLine(699);
        const QString failed = textLine(700);
        QVERIFY(question.endsWith('?') && failed.endsWith(':'));
        QTemporaryDir tmp;
        const QString path = tmp.filePath("Ana.TXT");
        writeFile(path, "old\n");
        test::RecordingDesktop desk;
        desk.saveAs(path);
        desk.askAnswers.enqueue(QMessageBox::No);
        // Answering No keeps the old file and cancels; the same desktop then points at a folder
        // that does not exist.
        QCOMPARE(SaveReportLines(nullptr, "Guardar", "Ana", "TXT", {"x"}, LineEnds::Lf), SaveOutcome::Cancelled);
        desk.saveAs(tmp.filePath("no/such/dir/Ana.TXT"));
        QCOMPARE(SaveReportLines(nullptr, "Guardar", "Ana", "TXT", {"x"}, LineEnds::Lf), SaveOutcome::Failed);
        QCOMPARE(desk.messages.size(), 2);
        QCOMPARE(desk.messages[0], question + '\n' + path);
        QCOMPARE(desk.messages[1],
                 failed + '\n' + tmp.filePath("no/such/dir/Ana.TXT") + '\n' + textLine(758));
        QVERIFY(!textLine(758).isEmpty());
        // Releases the shared data loaded for this row.
        FreeSharedData();
    }
};

QTEST_MAIN(TestSaveFile)
#include "test_savefile.moc"
