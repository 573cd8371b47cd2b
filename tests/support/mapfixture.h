#pragma once
// A small region map for the map tests: a plain picture, each region a 9 x 9 square of the
// mask around its marker point, the sea (0) elsewhere, and named regions.
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/masks.h"
#include "shared/pictures.h"

#include <QImage>
#include <string>

namespace tavrino::test {

inline QRgb kSeaColour = qRgb(40, 90, 200);

inline void MakeRegionMap()
{
    FillRegionPositions();
    MapBitmap = QImage(kMapWidth, kMapHeight, QImage::Format_RGB32);
    MapBitmap.fill(kSeaColour);
    for (auto& column : MapMask)
        column.fill(0);
    for (int r = 1; r <= kRegionCount; ++r)
        for (int x = RegionX[r] - 4; x <= RegionX[r] + 4; ++x)
            for (int y = RegionY[r] - 4; y <= RegionY[r] + 4; ++y)
                MapMask[x][y] = std::uint8_t(r);
    MapMask[kMapWidth][kMapHeight] = 5;  // the far corner belongs to a region
    MapMask[1][1] = 7;
    for (int r = 1; r <= kRegionCount; ++r)
        RegionNames[r] = (r < 10 ? "0" : "") + std::to_string(r) + "Región " +
                         std::to_string(r) + "      ";
    RegionCount = kRegionCount;
    RegionStars.fill(0);
    RegionFirstRow.fill(0);
    StarPhaseX = StarPhaseY = 0;
    RegionUnderMouse = 1;
    SelectedRegion = 0;
}

}  // namespace tavrino::test
