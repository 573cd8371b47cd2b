/*
 * Draws a push button whose rounded body is a vertical two-colour gradient, with an optional
 * blurred shadow behind its centred caption. Three gradients are kept, for normal, hover and
 * pressed. The constructor fills them with greys, and the setters replace one gradient or one end
 * of it and repaint. paintEvent picks the gradient from the pressed state and the hover flag set
 * by the enter and leave handlers. The shadow is the caption painted into an off-screen image at
 * the shadow offset, its alpha box-blurred, then drawn under the real caption.
 */
#include "widgets/gradientbutton.h"

#include <QEnterEvent>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace tavrino {

namespace {

// Box blur of the alpha channel of a premultiplied image, radius r.
void blurAlpha(QImage& img, int r)
{
    // Radius 0 or less leaves the image as it is.
    if (r <= 0)
        return;
    const int w = img.width(), h = img.height();
    std::vector<int> alpha(size_t(w) * h), tmp(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(line[x]);
    }
    // Two passes, rows then columns, give a square box of side span at 2*span additions per pixel
    // instead of span*span; samples past an edge repeat the edge pixel. Example: r = 2 gives span
    // 5, and a row 0 0 255 0 0 becomes 51 at its centre after the first pass.
    const int span = 2 * r + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int d = -r; d <= r; ++d)
                sum += alpha[size_t(y) * w + std::clamp(x + d, 0, w - 1)];
            // Integer division truncates, so each pass can lose up to one step of alpha.
            tmp[size_t(y) * w + x] = sum / span;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int d = -r; d <= r; ++d)
                sum += tmp[size_t(std::clamp(y + d, 0, h - 1)) * w + x];
            alpha[size_t(y) * w + x] = sum / span;
        }
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            const int a = alpha[size_t(y) * w + x];
            const int oldA = qAlpha(c);
            // A pixel with no coverage has no colour to scale, so it stays fully transparent
            // whatever its blurred alpha.
            if (oldA == 0) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Keep the colour, change the coverage (premultiplied).
            line[x] = qRgba(qRed(c) * a / oldA, qGreen(c) * a / oldA, qBlue(c) * a / oldA, a);
        }
    }
}

}  // namespace

GradientButton::GradientButton(QWidget* parent) : GradientButton(QString(), parent) {}

GradientButton::GradientButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // Until someone sets them, the looks are a plain light grey body.
    looks_[int(Look::Normal)] = {QColor(0xF0, 0xF0, 0xF0), QColor(0xD8, 0xD8, 0xD8)};
    looks_[int(Look::Hover)] = {QColor(0xF8, 0xF8, 0xF8), QColor(0xE0, 0xE0, 0xE0)};
    // Pressed uses the normal colours with their ends swapped.
    looks_[int(Look::Pressed)] = {QColor(0xD8, 0xD8, 0xD8), QColor(0xF0, 0xF0, 0xF0)};
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void GradientButton::setLook(Look look, const QColor& top, const QColor& bottom)
{
    looks_[int(look)] = {top, bottom};
    update();
}

GradientButton::Look GradientButton::currentLook() const
{
    // Pressed wins over hover; a disabled button never shows the hover look.
    if (isDown())
        return Look::Pressed;
    if (hovered_ && isEnabled())
        return Look::Hover;
    return Look::Normal;
}

// Each one-end setter keeps the other end by reading it back through its getter.
void GradientButton::setNormalTop(const QColor& c) { setLook(Look::Normal, c, normalBottom()); }
void GradientButton::setNormalBottom(const QColor& c) { setLook(Look::Normal, normalTop(), c); }
void GradientButton::setHoverTop(const QColor& c) { setLook(Look::Hover, c, hoverBottom()); }
void GradientButton::setHoverBottom(const QColor& c) { setLook(Look::Hover, hoverTop(), c); }
void GradientButton::setPressedTop(const QColor& c) { setLook(Look::Pressed, c, pressedBottom()); }
void GradientButton::setPressedBottom(const QColor& c)
{
    setLook(Look::Pressed, pressedTop(), c);
}

void GradientButton::setCornerRadius(int r)
{
    // Negative radii become 0, square corners.
    cornerRadius_ = std::max(0, r);
    update();
}

void GradientButton::setCaptionColour(const QColor& c)
{
    captionColour_ = c;
    update();
}

void GradientButton::setShadowColour(const QColor& c)
{
    shadowColour_ = c;
    update();
}

void GradientButton::setShadowOffset(int px)
{
    // Not clamped: a negative offset moves the shadow up and left.
    shadowOffset_ = px;
    update();
}

void GradientButton::setShadowRadius(int px)
{
    shadowRadius_ = std::max(0, px);
    update();
}

QSize GradientButton::sizeHint() const
{
    const QFontMetrics fm(font());
    // Only the caption is measured: its width plus 16 and the line height plus 10 pixels.
    return QSize(fm.horizontalAdvance(text()) + 16, fm.height() + 10);
}

void GradientButton::enterEvent(QEnterEvent* e)
{
    // hovered_ is what currentLook reads; update schedules the repaint in the new look.
    hovered_ = true;
    update();
    QPushButton::enterEvent(e);
}

void GradientButton::leaveEvent(QEvent* e)
{
    hovered_ = false;
    update();
    QPushButton::leaveEvent(e);
}

void GradientButton::paintCaption(QPainter& p, const QRect& r, const QColor& colour)
{
    p.setPen(colour);
    // TextShowMnemonic underlines the character after an ampersand instead of showing the
    // ampersand.
    p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void GradientButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Gradient& g = looks_[int(currentLook())];
    const int h = height();
    // Pixel row y is sampled at its centre: row 0 is exactly the top colour and the last
    // row exactly the bottom colour.
    QLinearGradient grad(0, 0.5, 0, std::max(0.5, h - 0.5));
    // Example: h = 20 spans 0.5..19.5; for h of 1 or less the end is held at 0.5, the same point
    // as the start.
    grad.setColorAt(0, g.top);
    grad.setColorAt(1, g.bottom);
    QPainterPath body;
    body.addRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
    // Antialiasing only for the rounded body; it is switched off again for the rest of the
    // painting.
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(body, grad);
    p.setRenderHint(QPainter::Antialiasing, false);

    // No caption means no shadow image is made either.
    if (text().isEmpty())
        return;
    p.setFont(font());
    const QRect textRect = rect();
    // An invalid shadow colour turns the shadow off.
    if (shadowColour_.isValid()) {
        const qreal dpr = devicePixelRatioF();
        // Made in device pixels with the ratio set, so the caption is painted in widget
        // coordinates while the blur works on real pixels; the radius is scaled by dpr for the
        // same reason.
        QImage shadow(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        shadow.setDevicePixelRatio(dpr);
        shadow.fill(Qt::transparent);
        {
            // The painter lives in its own block so it has finished before blurAlpha writes the
            // image directly.
            QPainter sp(&shadow);
            sp.setFont(font());
            paintCaption(sp, textRect.translated(shadowOffset_, shadowOffset_), shadowColour_);
        }
        blurAlpha(shadow, int(shadowRadius_ * dpr));
        p.drawImage(0, 0, shadow);
    }
    // The disabled palette colour overrides even a set caption colour.
    QColor colour = captionColour_.isValid() ? captionColour_ : palette().color(QPalette::ButtonText);
    if (!isEnabled())
        colour = palette().color(QPalette::Disabled, QPalette::ButtonText);
    paintCaption(p, textRect, colour);
}

}  // namespace tavrino
