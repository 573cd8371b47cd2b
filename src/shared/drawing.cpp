/*
 * Painting helpers for backgrounds: tiling an image over an area or over a label, and a vertical
 * gradient drawn row by row with each channel computed in integer arithmetic.
 */
#include "shared/drawing.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace tavrino {
namespace {

// from + ceil((to - from) * i / height), in integers
int gradientChannel(int from, int to, int i, int height)
{
    const int n = (to - from) * i;
    // Integer division truncates toward zero, so each sign needs its own branch to round up. Going
    // from 0 to 255 over 100 rows, row 1 gives n = 255 and (255+99)/100 = 3. Going from 255 to 0,
    // row 1 gives n = -255, and -(255/100) = -2, so the channel is 253.
    const int step = n >= 0 ? (n + height - 1) / height : -((-n) / height);
    return from + step;
}

}  // namespace

void TileBitmap(QPainter& canvas, const QSize& area, const QImage& bitmap)
{
    // A zero-sized bitmap would make the loops step by zero forever.
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return;
    for (int y = 0; y < area.height(); y += bitmap.height())
        for (int x = 0; x < area.width(); x += bitmap.width())
            canvas.drawImage(x, y, bitmap);
}

void TileBitmap(QLabel& control, const QImage& bitmap)
{
    QPixmap picture(control.size());
    // The white fill shows wherever the bitmap is transparent.
    picture.fill(Qt::white);
    {
        // The painter lives in its own scope so that painting has ended before the pixmap is
        // handed to the label.
        QPainter canvas(&picture);
        TileBitmap(canvas, picture.size(), bitmap);
    }
    control.setPixmap(picture);
}

void DrawVerticalGradient(QPainter& canvas, const QRect& rect, std::uint32_t fromColour,
                          std::uint32_t toColour)
{
    const int height = rect.height();
    if (height <= 0 || rect.width() <= 0)
        return;
    const auto channel = [](std::uint32_t colour, int shift) {
        // Shift 0 takes red, 8 takes green and 16 takes blue.
        return static_cast<int>((colour >> shift) & 0xFF);
    };
    canvas.save();
    // Row i runs only to height-1, so the last row is one step short of toColour unless the steps
    // round onto it.
    for (int i = 0; i < height; ++i) {
        const QColor c(gradientChannel(channel(fromColour, 0), channel(toColour, 0), i, height),
                       gradientChannel(channel(fromColour, 8), channel(toColour, 8), i, height),
                       gradientChannel(channel(fromColour, 16), channel(toColour, 16), i, height));
        // The row's line from left to right: a one-pixel-high fill covers the same pixels
        // and is far cheaper than a pen line.
        canvas.fillRect(QRect(rect.left(), rect.top() + i, rect.width(), 1), c);
    }
    // Puts the painter back as the caller left it.
    canvas.restore();
}

}  // namespace tavrino
