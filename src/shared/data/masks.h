#pragma once
// The region masks file "puntos3": 281 columns of 636 little-endian signed 32-bit values,
// column by column. Rows 1..196 of a column belong to the map, 197..416 to the first
// regional map, 417..636 to the second.
#include "shared/data/tables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrino {

inline constexpr int kMaskValuesPerColumn = kMapHeight + 2 * kSubMapHeight;  // 636
inline constexpr std::size_t kRegionMaskFileSize =
    std::size_t{kMapWidth} * kMaskValuesPerColumn * 4;  // 714,864 bytes
static_assert(kRegionMaskFileSize == 714864);

// The values of "puntos3" in file order.
using RegionMaskValues = std::vector<std::int32_t>;

// Decodes the whole file; false (values emptied) when bytes is not exactly
// kRegionMaskFileSize long.
bool DecodeRegionMasks(const std::string& bytes, RegionMaskValues& values);

// Reads "puntos3" at path. A missing file gets the missing-file message, a file of the
// wrong size or with a value outside 0..255 a message naming it; each sets StartupFailed,
// returns false and leaves values empty.
bool LoadRegionMasks(const std::string& path, RegionMaskValues& values);

// Value (x, y), x 1..281, y 1..636, of a decoded file.
inline std::int32_t RegionMaskValue(const RegionMaskValues& values, int x, int y)
{
    return values[static_cast<std::size_t>(x - 1) * kMaskValuesPerColumn + (y - 1)];
}

// A mask keeps one byte per pixel; a value outside 0..255 means no region (0).
inline std::uint8_t MaskByte(std::int32_t value)
{
    return value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value) : 0;
}

// Splits decoded values into the three masks, indexed [x][y] from 1:
// map[x][1..196], subC[x][1..220] from rows 197..416, subM[x][1..220] from rows 417..636.
// False (masks untouched) when values is not a whole decoded file.
bool SplitRegionMasks(const RegionMaskValues& values, decltype(MapMask)& map,
                      decltype(SubMapCMask)& subC, decltype(SubMapMMask)& subM);

// Stores the marker point of each region 1..19 on the map in RegionX and RegionY.
void FillRegionPositions();

}  // namespace tavrino
