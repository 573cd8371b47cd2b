#pragma once
// The user's folders, the marker file and the desktop shortcut.
//
// The installer was drawn for a shell with special-folder codes and shell-link objects.
// Here:
//  - the documents and desktop folders come from QStandardPaths (DocumentsLocation,
//    DesktopLocation); an empty text when there is none;
//  - the desktop shortcut is a freedesktop launcher: "<link name base>.desktop" in the
//    desktop folder, with Exec = the quoted target, Path = the working folder, marked
//    executable so that desktops start it; on Windows the same routine writes the same file;
//  - the folders go through Places so that tests give their own.
#include <QString>

namespace tavrino::setup {

enum class SpecialFolder { Documents, Desktop };

class Places {
public:
    virtual ~Places() = default;
    // The folder, or an empty text when the desktop has none.
    virtual QString folder(SpecialFolder which) const;
};

// The places in use: the desktop's own unless a test installed others.
const Places& places();
// Installs p (nullptr restores the desktop's own).
void setPlaces(const Places* p);

// The user's documents folder, empty when there is none.
QString GetDocumentsFolder();
// Any special folder, created when create is set and it does not exist; empty on failure.
QString ShellFolderPath(SpecialFolder which, bool create);
// Size of the file in bytes; 0 when it is not there.
qint64 FileSizeOf(const QString& path);
// Writes linkFolder/linkFileName's launcher for target; its name's ".lnk" becomes ".desktop".
// False when the launcher could not be written, or when a link stands at its path.
bool CreateDesktopLink(const QString& target, const QString& arguments, const QString& workingFolder,
                       const QString& linkFolder, const QString& linkFileName);
// The launcher file name for a link name: "X.lnk" -> "X.desktop".
QString LauncherFileName(const QString& linkFileName);
// Creates or empties path and writes text as one line ended by CR LF; false on failure.
bool WriteMarkerFile(const QString& path, const QString& text);

}  // namespace tavrino::setup
