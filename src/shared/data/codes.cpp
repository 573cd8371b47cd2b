/*
 * Fills the province-code table and maps professional families and interest-area positions to
 * indices in the main window's icon list.
 */
#include "shared/data/codes.h"

#include "shared/data/tables.h"

namespace tavrino {

void FillProvinceCodes()
{
    for (std::size_t i = 0; i < kProvinceCodes.size(); ++i)
        ProvinceCodes[i + 1] = kProvinceCodes[i];
}

int FamilyIconIndex(int family)
{
    static constexpr int kIcons[26] = {31, 2,  1,  32, 9,  3,  28, 33, 34, 0,  18, 37, 36,
                                       19, 7,  12, 35, 38, 39, 21, 16, 40, 14, 41, 8,  42};
    if (family < 1 || family > 26)
        return -1;
    return kIcons[family - 1];
}

int AreaIconIndex(int position)
{
    if (position < 0 || position > 10)
        return -1;
    if (position == 6)
        return 16;
    if (position == 7)
        return 21;
    // Positions 0-5 and 8-10 are their own icon index.
    return position;
}

}  // namespace tavrino
