#pragma once
// Unpacking the downloaded archive below one base folder, with libzip.
// Every entry is checked before anything is written: names that would land outside the
// base folder (absolute paths, drive letters, "..") and links are refused, and the entry
// count, the total unpacked size and the compression ratio of large entries are bounded.
// Names ending in ".dll" are skipped; existing files are replaced.
#include <QString>

#include <cstdint>
#include <functional>

namespace tavrino::setup {

struct ArchiveLimits {
    int maxEntries = 20000;
    std::uint64_t maxTotalBytes = std::uint64_t(4) << 30;  // 4 GiB unpacked
    // Ratio of unpacked to packed size, checked on entries of at least ratioFloorBytes.
    std::uint64_t maxRatio = 500;
    std::uint64_t ratioFloorBytes = std::uint64_t(1) << 20;
};

struct UnpackResult {
    bool ok = false;
    // Why the archive was refused or could not be unpacked (Spanish, for the user).
    QString message;
    int filesWritten = 0;
};

// The name an entry takes below the base folder ("a/b.txt"), or an empty text when the
// entry name is not a plain relative path: absolute, a drive letter, "..", empty parts.
// Backslashes count as separators.
QString SafeEntryPath(const QString& entryName);

// Unpacks zipPath into baseFolder. progress receives the overall percentage (0..100)
// as bytes are written.
UnpackResult UnpackArchive(const QString& zipPath, const QString& baseFolder,
                           const std::function<void(double)>& progress = {},
                           const ArchiveLimits& limits = {});

}  // namespace tavrino::setup
