/*
 * Formats a real with exactly one decimal and a point whatever the locale, padding on the left to
 * width but never cutting.
 */
#include "shared/data/decimals.h"

#include <charconv>

namespace tavrino {

std::string FormatOneDecimal(double value, int width)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
    std::string s(buf, r.ptr);
    if (int(s.size()) < width)
        s.insert(0, std::size_t(width) - s.size(), ' ');
    return s;
}

}  // namespace tavrino
