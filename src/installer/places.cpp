/*
 * Finds the user's folders through a replaceable Places object and writes the two files the
 * installer leaves outside its own folder: the desktop launcher and the marker. Every lookup goes
 * through places(), which answers with the object setPlaces installed or else with the built-in
 * one backed by QStandardPaths. CreateDesktopLink turns the target, arguments and working folder
 * into launcher text, escaped key by key, and writes it in one commit.
 */
#include "installer/places.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavrino::setup {

namespace {

const Places kDesktopPlaces;
// Null until a test installs its own; places() then falls back to kDesktopPlaces.
const Places* gPlaces = nullptr;

// A value of a launcher key: backslashes and line breaks escaped.
QString desktopValue(const QString& s)
{
    QString out;
    for (QChar c : s) {
        // A real line break would end the key, so it becomes the two characters \n; backslashes
        // are doubled so escapes stay unambiguous.
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

// One argument of an Exec line, in double quotes with the reserved characters escaped.
QString execArgument(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        // Inside double quotes these four would still be interpreted, so each gets a backslash:
        // a$b becomes "a\$b".
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        // Percent starts a field code in Exec, so it is doubled: 50% becomes 50%%.
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    return out + QLatin1Char('"');
}

}  // namespace

QString Places::folder(SpecialFolder which) const
{
    return QStandardPaths::writableLocation(which == SpecialFolder::Documents
                                                ? QStandardPaths::DocumentsLocation
                                                : QStandardPaths::DesktopLocation);
}

const Places& places()
{
    return gPlaces ? *gPlaces : kDesktopPlaces;
}

void setPlaces(const Places* p)
{
    gPlaces = p;
}

QString GetDocumentsFolder()
{
    return places().folder(SpecialFolder::Documents);
}

QString ShellFolderPath(SpecialFolder which, bool create)
{
    const QString path = places().folder(which);
    if (path.isEmpty())
        return {};
    // mkpath also succeeds when the folder already exists, so only a failed creation empties the
    // result.
    if (create && !QDir().mkpath(path))
        return {};
    return path;
}

qint64 FileSizeOf(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() ? info.size() : 0;
}

QString LauncherFileName(const QString& linkFileName)
{
    QString base = linkFileName;
    // The check ignores case, so "X.LNK" also gives "X.desktop"; any other name just gains the
    // suffix.
    if (base.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QLatin1String(".desktop");
}

bool CreateDesktopLink(const QString& target, const QString& arguments, const QString& workingFolder,
                       const QString& linkFolder, const QString& linkFileName)
{
    if (linkFolder.isEmpty())
        return false;
    const QString fileName = LauncherFileName(linkFileName);
    QString exec = execArgument(target);
    if (!arguments.isEmpty())
        exec += QLatin1Char(' ') + arguments;
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Path=%3\n"
                                        "Terminal=false\n")
                             .arg(desktopValue(QFileInfo(fileName).completeBaseName()), desktopValue(exec),
                                  desktopValue(workingFolder));
    const QString path = QDir(linkFolder).filePath(fileName);
    // A link there would carry the launcher to its target.
    if (QFileInfo(path).isSymLink())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    // QSaveFile replaces the path only on commit, so a failed write leaves any earlier launcher
    // whole.
    if (!file.commit())
        return false;
    // Executable by its owner so desktops start it; whether this succeeds does not change the
    // result.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ReadOther);
    return true;
}

bool WriteMarkerFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray line = text.toUtf8() + "\r\n";
    // True only when one write call took every byte of the line.
    return file.write(line) == line.size();
}

}  // namespace tavrino::setup
