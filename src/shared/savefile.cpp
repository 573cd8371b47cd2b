#include "shared/savefile.h"

#include "shared/data/uitexts.h"
#include "shared/desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <initializer_list>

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

// Whether a system's error text is that of one of the error codes.
bool saysOneOf(const QString& text, std::initializer_list<int> codes)
{
    for (const int code : codes) {
        const QString known = qt_error_string(code);
        if (!known.isEmpty() && text.contains(known, Qt::CaseInsensitive))
            return true;
    }
    return false;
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

QString FileFailureReason(const QString& path, const QString& systemReason, qint64 bytes)
{
    // A data folder without the text keeps the system's.
    const auto named = [&systemReason](int text) {
        const QString s = QString(UIText(text));
        return s.isEmpty() ? systemReason : s;
    };
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || saysOneOf(systemReason, {ENOENT, ENOTDIR}))
        return named(758);
    const QStorageInfo disk(folder);
    if ((disk.isValid() && disk.isReadOnly()) || saysOneOf(systemReason, {EROFS}))
        return named(757);
    if (saysOneOf(systemReason, {ENOSPC, EDQUOT}) ||
        (bytes > 0 && disk.isValid() && disk.bytesAvailable() < bytes))
        return named(755);
    if (saysOneOf(systemReason, {EACCES, EPERM}) || !folderInfo.isWritable() ||
        (file.exists() && !file.isWritable()))
        return named(756);
    return systemReason;
}

WholeFile::WholeFile(const QString& path) : file_(path) {}

bool WholeFile::open(bool text)
{
    // Unbuffered, so a short write (a full disk) is seen here: a buffered flush passes it over
    // in silence.
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (text)
        mode |= QIODevice::Text;
    return file_.open(mode) || fail(0);
}

bool WholeFile::write(const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        // After a short write the next one fails and tells why.
        const qint64 n = file_.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(bytes.size() - done);
        done += n;
        written_ += n;
    }
    return true;
}

bool WholeFile::commit()
{
    return file_.commit() || fail(0);
}

void WholeFile::cancel()
{
    if (!file_.isOpen())
        return;
    // A cancelled commit removes the temporary file.
    file_.cancelWriting();
    file_.commit();
}

bool WholeFile::fail(qint64 bytes)
{
    reason_ = FileFailureReason(file_.fileName(), file_.errorString(), bytes);
    cancel();
    return false;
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
    if (!name.endsWith("." + extension, Qt::CaseInsensitive))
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
    WholeFile file(path);
    if (file.open(ends == LineEnds::Platform) && file.write(bytes) && file.commit())
        return SaveOutcome::Saved;
    desktop().showMessage(SaveFailedMessage(path, file.reason()));
    return SaveOutcome::Failed;
}

}  // namespace tavrino
