#pragma once
// The centre tables the vocational statistics count titles over, in a small known state.
#include "shared/data/tables.h"

namespace tavrino::test {

// Centres: list 1 row 1 teaches 2 and 3, row 2 teaches 2 twice; list 4 row 1 teaches 5 and
// 999 (out of range).
inline void SetStatisticsCentres()
{
    for (int list = 1; list <= 4; ++list)
        centreCount(list) = 0;
    CentreCount1 = 2;
    CentreCount4 = 1;
    HigherPlaceTitles[1][1] = {2, 2, 3};
    HigherPlaceTitles[1][2] = {2, 2, 2};
    HigherPlaceTitles[4][1] = {2, 5, 999};
}

}  // namespace tavrino::test
