/*
 * Turns the region masks file into checked 32-bit values, then into three byte masks, and fills
 * the fixed marker point of each region. LoadRegionMasks reads the bytes, decodes them with
 * DecodeRegionMasks and rejects any value outside 0..255. SplitRegionMasks expects that whole
 * decoded vector and copies it column by column into the map mask and the two regional masks. Each
 * load failure shows a message, sets StartupFailed and returns false.
 */
#include "shared/data/masks.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"


namespace tavrino {

bool DecodeRegionMasks(const std::string& bytes, RegionMaskValues& values)
{
    // Cleared first so that every false return leaves values empty, as LoadRegionMasks relies on.
    values.clear();
    if (bytes.size() != kRegionMaskFileSize)
        return false;
    // One value for each four bytes, kept in file order.
    values.resize(kRegionMaskFileSize / 4);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < values.size(); ++i, p += 4) {
        // Little-endian: the bytes 01 02 00 00 give 513.
        const std::uint32_t u = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
        // A word with its top bit set turns negative, e.g. FF FF FF FF gives -1, which
        // LoadRegionMasks then rejects as out of range.
        values[i] = static_cast<std::int32_t>(u);
    }
    return true;
}

bool LoadRegionMasks(const std::string& path, RegionMaskValues& values)
{
    values.clear();
    std::string bytes, reason;
    const FileRead read = readFileBytes(path, bytes, reason);
    if (read != FileRead::Read) {
        ShowDataMessage(fileReadMessage(path, read, reason));
        StartupFailed = 1;
        return false;
    }
    if (!DecodeRegionMasks(bytes, values)) {
        ShowDataMessage(dataErrorMessage(path, 0,
                                         "tiene " + std::to_string(bytes.size()) +
                                             " bytes en lugar de " +
                                             std::to_string(kRegionMaskFileSize)));
        StartupFailed = 1;
        return false;
    }
    // Every value is a region or area number of one byte.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < 0 || values[i] > 255) {
            // Turns the flat index back into a 1-based column and row: i = 637 with 636 values per
            // column gives x = 2, y = 2.
            const std::size_t x = i / kMaskValuesPerColumn + 1, y = i % kMaskValuesPerColumn + 1;
            ShowDataMessage(dataErrorMessage(path, 0,
                                             "valor " + std::to_string(values[i]) +
                                                 " fuera de 0..255 en la columna " +
                                                 std::to_string(x) + ", fila " + std::to_string(y)));
            StartupFailed = 1;
            // Emptied so that no caller can go on with a partly valid file.
            values.clear();
            return false;
        }
    }
    return true;
}

bool SplitRegionMasks(const RegionMaskValues& values, decltype(MapMask)& map,
                      decltype(SubMapCMask)& subC, decltype(SubMapMMask)& subM)
{
    if (values.size() != kRegionMaskFileSize / 4)
        return false;
    // Columns are the outer loop, matching the column-by-column file order; each column feeds the
    // same column of all three masks, the regional rows offset past the map rows.
    for (int x = 1; x <= kMapWidth; ++x) {
        for (int y = 1; y <= kMapHeight; ++y)
            map[x][y] = MaskByte(RegionMaskValue(values, x, y));
        for (int y = 1; y <= kSubMapHeight; ++y) {
            subC[x][y] = MaskByte(RegionMaskValue(values, x, kMapHeight + y));
            subM[x][y] = MaskByte(RegionMaskValue(values, x, kMapHeight + kSubMapHeight + y));
        }
    }
    return true;
}

void FillRegionPositions()
{
    // Entry r-1 of each table is the point of region r, because RegionX and RegionY are indexed
    // from 1.
    static constexpr std::int32_t kX[kRegionCount] = {102, 156, 82, 221, 204, 111, 128, 100, 188, 77,
                                                      58,  131, 114, 148, 143, 160, 130, 83,  136};
    static constexpr std::int32_t kY[kRegionCount] = {141, 73, 41, 100, 162, 42, 108, 68, 64, 111,
                                                      49,  60, 89, 133, 52,  107, 47, 171, 174};
    for (int r = 1; r <= kRegionCount; ++r) {
        RegionX[r] = kX[r - 1];
        RegionY[r] = kY[r - 1];
    }
}

}  // namespace tavrino
