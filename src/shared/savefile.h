#pragma once
// Saving a report as a text file, the one way every window does it: the save dialog opens in
// the user's documents folder with a caption and a name made of the student's name; a name
// typed without an extension gets one; an existing file is replaced only after a question,
// whatever the user typed; a file that cannot be written is reported.
#include <QString>
#include <QStringList>

class QWidget;

namespace tavrino {

// The file-name part made of a student's name: characters that no file name may hold become
// "_", control characters are dropped, and so are leading dots (no hidden files) and blanks
// or dots at either end. A name with nothing left gives "resultados".
QString CleanFileName(const QString& name);

// The question asked before an existing file is replaced.
QString OverwriteQuestion(const QString& path);

// The chosen path, or an empty string when the dialog or the overwrite question was
// cancelled. proposedName is cleaned with CleanFileName; extension has no dot ("TXT").
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                        const QString& extension);

enum class LineEnds { Platform, Lf };
enum class SaveOutcome { Cancelled, Saved, Failed };

// Asks where (AskSaveFileName) and writes lines there as UTF-8, each ended by ends. A file that
// cannot be written is reported through the desktop and gives Failed.
SaveOutcome SaveReportLines(QWidget* parent, const QString& caption, const QString& proposedName,
                            const QString& extension, const QStringList& lines, LineEnds ends);

}  // namespace tavrino
