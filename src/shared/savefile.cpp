#include "shared/savefile.h"

#include "shared/data/uitexts.h"
#include "shared/desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tavrino {

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

QString cleaned(const QString& name)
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
    return s;
}

// "Ana.TXT" has one; "Ana" and "Ana M. Gil" have none.
bool hasExtension(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix();
    return !suffix.isEmpty() && !suffix.contains(QChar(' '));
}

// A text, then the file on a line of its own, then what follows it.
QString aboutFile(int text, const QString& path, const QString& after)
{
    return QString(UIText(text)) + '\n' + QDir::toNativeSeparators(path) + (after.isEmpty() ? "" : "\n" + after);
}

}  // namespace

QString CleanFileName(const QString& name)
{
    QString s = cleaned(name);
    if (s.isEmpty())
        s = cleaned(UIText(703));
    return s.isEmpty() ? QStringLiteral("_") : s;
}

QString OverwriteQuestion(const QString& path)
{
    return aboutFile(699, path, {});
}

QString SaveFailedMessage(const QString& path, const QString& reason)
{
    return aboutFile(700, path, reason);
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                        const QString& extension)
{
    const QString filter = QStringLiteral("%1 (*.%1 *.%2);;* (*)").arg(extension, extension.toLower());
    const QString proposed = SaveDialogStart(CleanFileName(proposedName) + "." + extension);
    const SaveChoice choice = desktop().saveFileName(parent, caption, proposed, filter);
    if (choice.name.isEmpty())
        return {};
    // What was typed is cleaned like the proposal: it stays in the folder shown, visible.
    QString name = CleanFileName(choice.name);
    if (!hasExtension(name))
        name += "." + extension;
    const QString path = QDir(choice.folder).filePath(name);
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
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += (line + '\n').toUtf8();
    // Written beside the old file and put in its place only when complete. Unbuffered, so a
    // short write (a full disk) is seen here: a buffered flush passes it over in silence.
    QSaveFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (ends == LineEnds::Platform)
        mode |= QIODevice::Text;
    bool ok = file.open(mode);
    for (qint64 done = 0; ok && done < bytes.size();) {
        // After a short write the next one fails and tells why.
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        ok = n > 0;
        done += n;
    }
    if (ok)
        ok = file.commit();
    if (ok)
        return SaveOutcome::Saved;
    const QString reason = file.errorString();
    file.cancelWriting();
    desktop().showMessage(SaveFailedMessage(path, reason));
    return SaveOutcome::Failed;
}

}  // namespace tavrino
