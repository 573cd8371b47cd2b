#pragma once
// Small fixed tables shared by the vocational windows.
#include <array>
#include <string_view>

namespace tavrino {

// Province codes 1..64 in order: the centre list ("1".."4") and the province letter that
// starts that list's lines. FillProvinceCodes copies them into ProvinceCodes.
inline constexpr std::array<std::string_view, 64> kProvinceCodes = {
    "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J",
    "1K", "11", "2E", "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13",
    "17", "1A", "1D", "1E", "1F", "1G", "1H", "45", "4A", "46", "47", "48", "49",
    "2K", "2L", "15", "18", "19", "1B", "2J", "28", "2H", "29", "2A", "2B", "2C",
    "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31", "32"};

// Stores the 64 province codes in ProvinceCodes[1..64].
void FillProvinceCodes();

// Icon of the main window's icon list for a professional family 1..26; -1 (no icon)
// for any other value.
int FamilyIconIndex(int family);

// Icon of the main window's icon list for the interest area at list position 0..10 of the
// intermediate-level questionnaire (positions 6 and 7 borrow the health and chemistry icons);
// -1 for any other position.
int AreaIconIndex(int position);

}  // namespace tavrino
