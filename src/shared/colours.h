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
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kNavy = 0x800000;
constexpr std::uint32_t kMaroon = 0x000080;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kPurple = 0x800080;
constexpr std::uint32_t kLightYellow = 0x80FFFF;  // hint and help grounds
constexpr std::uint32_t kPaleGreen = 0xB8E6B8;    // title panels of study lists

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
