// Writes the installer's archive: makearchive OUT.zip FOLDER NAME...
// Each NAME below FOLDER goes in with its path relative to FOLDER (folders with everything
// below them), in name order, with its Unix permissions, through the same library that
// unpacks it.
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Adds folder/relative and, for a folder, everything below it; prints why and returns false at the
// first entry that fails.
bool add(zip_t* z, const fs::path& folder, const fs::path& relative)
{
    const fs::path full = folder / relative;
    struct stat st {};
    // lstat does not follow links, so a link is refused rather than stored as what it points to.
    if (lstat(full.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        std::fprintf(stderr, "makearchive: %s is not a file or a folder\n", full.c_str());
        return false;
    }
    // A trailing slash marks a folder entry, e.g. "docs" becomes "docs/".
    const std::string name = relative.generic_string() + (S_ISDIR(st.st_mode) ? "/" : "");
    zip_int64_t index = -1;
    if (S_ISDIR(st.st_mode)) {
        index = zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
    } else if (zip_source_t* source = zip_source_file(z, full.c_str(), 0, -1)) {
        index = zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // A source the archive did not take is still the caller's to free.
        if (index < 0)
            zip_source_free(source);
    }
    // Type and permission bits go in the upper 16 bits, where the unpacker reads them back; e.g. a
    // 0755 file stores (S_IFREG | 0755) << 16.
    if (index < 0 || zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                      zip_uint32_t(st.st_mode & (S_IFMT | 0777)) << 16) != 0) {
        std::fprintf(stderr, "makearchive: %s: %s\n", name.c_str(), zip_strerror(z));
        return false;
    }
    if (!S_ISDIR(st.st_mode))
        return true;
    std::vector<fs::path> children;
    for (const fs::directory_entry& e : fs::directory_iterator(full))
        children.push_back(relative / e.path().filename());
    // Sorting makes the entry order the same on every run, whatever order the folder lists its
    // children in.
    std::sort(children.begin(), children.end());
    return std::all_of(children.begin(), children.end(), [&](const fs::path& c) { return add(z, folder, c); });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: makearchive OUT.zip FOLDER NAME...\n");
        return 2;
    }
    int error = 0;
    // ZIP_TRUNCATE starts from an empty archive even when OUT.zip already exists.
    zip_t* z = zip_open(argv[1], ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) {
        std::fprintf(stderr, "makearchive: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        if (!add(z, argv[2], argv[i])) {
            // Discarding writes nothing, so a failed run leaves OUT.zip untouched.
            zip_discard(z);
            return 1;
        }
    }
    // Entries are written out only here; a failed close leaves the handle open, so it is
    // discarded.
    if (zip_close(z) != 0) {
        std::fprintf(stderr, "makearchive: %s\n", zip_strerror(z));
        zip_discard(z);
        return 1;
    }
    return 0;
}
