#pragma once
// Colours in this program are 24-bit values with blue in the high byte ($BBGGRR):
// $0000FF is red, $FF0000 blue, $800000 navy, $000080 maroon. Every window turns them
// into QColor here and nowhere else.
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <cstdint>

namespace tavrino {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

inline QColor toQColor(std::uint32_t bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

// A control's text colour (a label's font colour).
inline void SetTextColour(QWidget* control, std::uint32_t bbggrr)
{
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, toQColor(bbggrr));
    control->setPalette(p);
}

// A control's background colour; the control paints its background from now on.
inline void SetBackgroundColour(QWidget* control, std::uint32_t bbggrr)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Window, toQColor(bbggrr));
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

}  // namespace tavrino
