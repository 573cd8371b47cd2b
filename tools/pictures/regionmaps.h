// The region map and the two regional sub-maps, each drawn together with its mask.
#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

namespace tavrino::pictures {

struct MaskedPicture {
    QImage picture;
    int width = 0;
    int height = 0;
    std::vector<int> mask;  // value of mask column x (1..width), row y (1..height)

    int at(int x, int y) const { return mask[std::size_t((x - 1) * height + (y - 1))]; }
};

MaskedPicture drawSpainMap();
MaskedPicture drawCataloniaMap();
MaskedPicture drawMadridMap();

// The marker point of each region 1..19 on the region map.
QPoint regionMarker(int region);

}  // namespace tavrino::pictures
