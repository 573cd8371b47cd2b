#pragma once
// Reals shown with one decimal. The application sets the C library's locale from the desktop,
// where the decimal separator may be a comma; these texts always have a point.
#include <string>

namespace tavrino {

// value with one decimal, right-aligned in width characters, as "%*.1f" in the C locale:
// " 6.4" and "10.0" for width 4, "6.4" for width 3. Halves round as the C library does.
std::string FormatOneDecimal(double value, int width);

}  // namespace tavrino
