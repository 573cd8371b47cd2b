#pragma once
// Asking where to save a text file: the proposed name gets the default extension, a name
// typed without one gets it too, and an existing file is replaced only after a question
// (the desktop's dialog asks about the name it returns; the extension added here is asked
// about here).
#include <QString>

class QWidget;

namespace tavrino {

// The chosen path, or an empty string when the dialog or the overwrite question was
// cancelled. proposedName carries no folder; extension is given without a dot ("TXT").
QString AskSaveFileName(QWidget* parent, const QString& proposedName, const QString& extension);

// The question asked before an existing file is replaced.
QString OverwriteQuestion(const QString& path);

}  // namespace tavrino
