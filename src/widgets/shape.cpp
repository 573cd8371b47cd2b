/*
 * Paints a rounded rectangle filled with the colour and outlined darker, then hatches it without a
 * pen; setColour stores the colour and schedules a repaint.
 */
#include "widgets/shape.h"

#include <QPainter>

namespace tavrino {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::setColour(const QColor& c)
{
    colour_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset one pixel so the 2-pixel outline, centred on the edge, stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(colour_.darker(160), 2));
    p.setBrush(colour_);
    p.drawRoundedRect(r, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(colour_.darker(115), Qt::BDiagPattern));
    p.drawRoundedRect(r, 14, 14);
}

}  // namespace tavrino
