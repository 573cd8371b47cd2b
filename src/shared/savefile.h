#pragma once
// Saving a report as a text file, the one way every window does it: the save dialog opens in
// the user's documents folder with a caption and a name made of the student's name; the name
// finally used, proposed or typed, is cleaned and lands in the folder the dialog showed, with
// an extension; an existing file is replaced only after a question; the file is written whole
// or not at all, and a file that cannot be written is reported with its reason.
#include <QSaveFile>
#include <QString>
#include <QStringList>

class QWidget;

namespace tavrino {

// A file name made of a student's name or of what the user typed: characters that no file
// name may hold (path separators among them) become "_", control characters are dropped, and
// so are leading dots (no hidden files) and blanks or dots at either end. A name with nothing
// left gives the interface text for results.
QString CleanFileName(const QString& name);

// The question asked before the file at path is replaced.
QString OverwriteQuestion(const QString& path);
// The message for a file that could not be saved, with its reason.
QString SaveFailedMessage(const QString& path, const QString& reason);

// Why the file at path could not be written, in the interface language for the common cases
// (no space left, no permission, a read-only disk, a missing folder), otherwise the system's
// text systemReason. bytes is how much was to be written (0: unknown).
QString FileFailureReason(const QString& path, const QString& systemReason, qint64 bytes = 0);

// A file written whole or not at all: the bytes go to a temporary file beside it, which takes
// its place at commit() only when every byte was written. On any failure the old file is left
// as it was, nothing else stays in the folder, and reason() says why (FileFailureReason).
class WholeFile {
public:
    explicit WholeFile(const QString& path);
    // text: line ends of the platform.
    bool open(bool text = false);
    bool write(const QByteArray& bytes);
    bool commit();
    // Drops what was written; the old file stays.
    void cancel();
    QString reason() const { return reason_; }
    QString path() const { return file_.fileName(); }

private:
    bool fail(qint64 bytes);
    QSaveFile file_;
    QString reason_;
    qint64 written_ = 0;
};

// The chosen path, or an empty string when the dialog or the overwrite question was
// cancelled. The name is cleaned with CleanFileName and gets ".extension" unless it already
// ends so (in any case); extension has no dot ("TXT").
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                        const QString& extension);

enum class LineEnds { Platform, Lf };
enum class SaveOutcome { Cancelled, Saved, Failed };

// Asks where (AskSaveFileName) and writes lines there as UTF-8, each ended by ends, through a
// temporary file that replaces the old one only when everything was written. A file that
// cannot be written is reported through the desktop and gives Failed; the old file is then
// untouched and nothing else is left in the folder.
SaveOutcome SaveReportLines(QWidget* parent, const QString& caption, const QString& proposedName,
                            const QString& extension, const QStringList& lines, LineEnds ends);

}  // namespace tavrino
