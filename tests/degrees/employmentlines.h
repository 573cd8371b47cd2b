#pragma once
// Lines of the graduate employment table "pdf/est/insercion" in its layout: the header and
// two degree lines.
#include <string>

namespace tavrino::test {

// s cut or padded with blanks to width bytes.
inline std::string padded(const std::string& s, std::size_t width)
{
    std::string r = s;
    r.resize(width, ' ');
    return r;
}

inline const std::string kHeader = padded("Grado", 41) + padded("(0)", 5) + " " + padded("(1)", 4) +
                                   " " + padded("(2)", 4) + padded("(3)", 6);
inline const std::string kLine1 = "001 " + padded("Educaci\xF3n Social", 40) + "  3706" + " " + " 94%" +
                                  " " + " 93%" + " " + "36.607";
inline const std::string kLine2 = "002 " + padded("Medicina", 40) + "   751" + " " + " 87%" + " " +
                                  " 92%" + " " + "31.797";

}  // namespace tavrino::test
