#pragma once
// Unpacking the downloaded archive as the new content of one base folder, with libzip.
// Every entry is checked before anything is written: names that would land outside the
// base folder (absolute paths, drive letters, ".."), twice on one path (a file "a" and a
// folder "a/"), or with a part or a whole path too long for the file system, and links are
// refused, and the entry count, the total unpacked size and
// the compression ratio (of each large entry, and of the declared total against the
// archive's size) are bounded. Names ending in ".dll" are skipped.
//
// The entries are written into a new temporary sibling of the base folder
// ("<base>.tmp-XXXXXX/nuevo"), with the manifest: the list of every file and folder the
// install put there. When everything was written, the regular files of the old base folder
// that the new one does not hold and that the old install did not put there (the user's own)
// are copied into it, in their sub-folders (links are never followed nor copied), and the two
// folders are exchanged in one step. On any failure the temporary folder is removed and
// the base folder is left as it was; a process killed on the way leaves the temporary folder
// behind, which RecoverInstallFolder clears at the next start.
#include <QIODevice>
#include <QString>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace tavrino::setup {

struct ArchiveLimits {
    int maxEntries = 20000;
    std::uint64_t maxTotalBytes = std::uint64_t(4) << 30;  // 4 GiB unpacked
    // Ratio of unpacked to packed size, checked on entries of at least ratioFloorBytes.
    std::uint64_t maxRatio = 500;
    std::uint64_t ratioFloorBytes = std::uint64_t(1) << 20;
    // The declared total may reach this many times the archive's size, or ratioFloorBytes.
    std::uint64_t maxTotalRatio = 100;
};

// The manifest's name, at the top of the base folder: one line of text, then one path a line
// ("a/b.txt", a folder as "a/"), relative to the base folder, line breaks in names escaped.
inline const QString kManifestName = QStringLiteral(".manifiesto");

// What the installer's own part of an install looks like, for an old folder without a
// manifest (installed before manifests were written). There, a file the new folder lacks is
// taken for the old install's own, and left behind, when it lies at or below one of
// programPaths and its last change (status change time) came before the old marker file was
// written, as every file that install unpacked did; anything else, and everything when there
// is no marker, is the user's and is carried.
struct KnownLayout {
    QStringList programPaths;  // relative to the base folder: "tavrino", "tavrino25_26"
    QString marker;            // relative to the base folder
};

// The points an unpacking passes, in order.
enum class UnpackStep {
    FolderMade,    // the temporary folder exists
    EntryWritten,  // after each file of the archive
    Completed,     // every entry and what complete adds are in the new folder
    Carried,       // the user's files are in the new folder
    OldSetAside,   // (two-rename swap only) the old folder is in the temporary folder
    Swapped,       // the new folder is the base folder; the old one is still in the temporary one
};

struct UnpackControl {
    // Asked as bytes are written and before the swap; true stops the unpacking and leaves the
    // base folder as it was.
    std::function<bool()> stopRequested;
    // Called at each step (a test stops the process there, as a crash would).
    std::function<void(UnpackStep)> reached;
    // Swap by two renames even where the file system exchanges folders (for tests).
    bool twoRenames = false;
    // How to tell the user's files in an old folder that has no manifest.
    KnownLayout layout;
};

struct UnpackResult {
    enum class Failure { None, Refused, Local, Stopped };
    bool ok = false;
    Failure failure = Failure::None;
    // Why the archive was refused or could not be unpacked (Spanish, for the user).
    QString message;
    int filesWritten = 0;
    int filesCarried = 0;
};

// Puts the base folder right after a process was killed while unpacking: when there is no
// base folder (or only an empty one) and a temporary folder holds the old one set aside, that
// one goes back; every "<base>.tmp-*" folder is then removed. Links are left alone.
void RecoverInstallFolder(const QString& baseFolder);

// path cut in its middle to at most max characters, so that a message box stays readable.
QString ElidePath(const QString& path, int max = 90);

// The message for something that could not be written on this machine: the path (elided)
// and why.
QString LocalTrouble(const QString& path, const QString& why);

// Writes all size bytes, going on after a short write so that a failure leaves its reason
// in out's errorString(); false when not everything was written.
bool WriteAll(QIODevice& out, const char* data, qint64 size);

// The name an entry takes below the base folder ("a/b.txt"), or an empty text when the
// entry name is not a plain relative path: absolute, a drive letter, "..", empty parts.
// Backslashes count as separators.
QString SafeEntryPath(const QString& entryName);

// The paths a manifest lists (folders end in "/"); false when there is none at
// manifestPath, it is a link or not a file, or it is not a manifest.
bool ReadManifest(const QString& manifestPath, QSet<QString>* paths);

// Unpacks zipPath as the new content of baseFolder. progress receives the overall
// percentage (0..100) as bytes are written. complete, when given, runs on the new folder
// once every entry is in it and before the manifest is written (what it adds is listed); a
// message it returns fails the whole unpacking. The archive itself is not carried over when
// it lies in baseFolder, nor is the old manifest. An archive entry at the manifest's path is
// refused.
UnpackResult UnpackArchive(const QString& zipPath, const QString& baseFolder,
                           const std::function<void(double)>& progress = {},
                           const ArchiveLimits& limits = {},
                           const std::function<QString(const QString& newFolder)>& complete = {},
                           const UnpackControl& control = {});

}  // namespace tavrino::setup
