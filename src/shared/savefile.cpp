#include "shared/savefile.h"

#include "shared/desktop.h"

#include <QFileInfo>

namespace tavrino {

QString OverwriteQuestion(const QString& path)
{
    return QStringLiteral("El fichero %1 ya existe. ¿Quiere reemplazarlo?").arg(QFileInfo(path).fileName());
}

QString AskSaveFileName(QWidget* parent, const QString& proposedName, const QString& extension)
{
    const QString filter = QStringLiteral("%1 (*.%1 *.%2);;* (*)").arg(extension, extension.toLower());
    QString path = desktop().saveFileName(parent, QString(), proposedName + "." + extension, filter);
    if (path.isEmpty())
        return {};
    // The dialog asked about the name it returned; a name given the extension here is asked
    // about here.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    path += "." + extension;
    if (QFileInfo::exists(path) &&
        desktop().ask(OverwriteQuestion(path), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
        return {};
    return path;
}

}  // namespace tavrino
