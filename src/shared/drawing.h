#pragma once
// Drawing helpers shared by several windows.
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>

class QLabel;
class QPainter;

namespace tavrino {

// Draws bitmap at its natural size again and again from (0, 0), rows from top to bottom and
// left to right in each row, until area is covered (the last row and column may extend
// past the edge). An empty bitmap draws nothing.
void TileBitmap(QPainter& canvas, const QSize& area, const QImage& bitmap);
// The same over the whole of a picture control: the label shows the tiled picture.
void TileBitmap(QLabel& control, const QImage& bitmap);

// Fills rect row by row from fromColour at the top towards toColour: row y (i = y - top,
// height = rect height) has each channel from + ceil((to - from) * i / height).
// Colours are $BBGGRR values (red in the low byte).
void DrawVerticalGradient(QPainter& canvas, const QRect& rect, std::uint32_t fromColour,
                          std::uint32_t toColour);

}  // namespace tavrino
