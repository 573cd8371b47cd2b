#include "shared/savefile.h"

#include "shared/desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrino {

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

}  // namespace

QString CleanFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString s;
    for (const QChar c : name) {
        if (isControl(c))
            continue;
        s += forbidden.contains(c) ? QChar('_') : c;
    }
    auto trimmable = [](QChar c) { return c == '.' || c.isSpace(); };
    while (!s.isEmpty() && trimmable(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && trimmable(s.back()))
        s.chop(1);
    return s.isEmpty() ? QStringLiteral("resultados") : s;
}

QString OverwriteQuestion(const QString& path)
{
    return QStringLiteral("El fichero %1 ya existe. ¿Quiere reemplazarlo?").arg(QFileInfo(path).fileName());
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                        const QString& extension)
{
    const QString filter = QStringLiteral("%1 (*.%1 *.%2);;* (*)").arg(extension, extension.toLower());
    const QString proposed = SaveDialogStart(CleanFileName(proposedName) + "." + extension);
    QString path = desktop().saveFileName(parent, caption, proposed, filter);
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += "." + extension;
    // The dialog itself does not ask: the question comes here once, for the name finally used.
    if (QFileInfo::exists(path) &&
        desktop().ask(OverwriteQuestion(path), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
        return {};
    return path;
}

SaveOutcome SaveReportLines(QWidget* parent, const QString& caption, const QString& proposedName,
                            const QString& extension, const QStringList& lines, LineEnds ends)
{
    const QString path = AskSaveFileName(parent, caption, proposedName, extension);
    if (path.isEmpty())
        return SaveOutcome::Cancelled;
    QFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate;
    if (ends == LineEnds::Platform)
        mode |= QIODevice::Text;
    bool ok = file.open(mode);
    for (const QString& line : lines) {
        if (!ok)
            break;
        ok = file.write((line + '\n').toUtf8()) >= 0;
    }
    if (ok)
        ok = file.flush();
    if (ok)
        return SaveOutcome::Saved;
    desktop().showMessage(QStringLiteral("No se ha podido guardar el fichero %1: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    return SaveOutcome::Failed;
}

}  // namespace tavrino
