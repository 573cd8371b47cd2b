// What every fuzz target shares: the invariant check and, for the data readers, the scratch
// file the input is written to and the whole-character check of what they keep.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "shared/data/fixedtext.h"

namespace fuzzcheck {

inline void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// One file per process, in a folder named after the target.
inline std::filesystem::path scratchFile(const std::string& target)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tavrino-fuzz-" + target + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir / "datos";
}

inline bool wellFormedUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = tavrino::utf8CharBytes(s, i);
        if (len == 1 && static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
        i += len;
    }
    return true;
}

}  // namespace fuzzcheck
