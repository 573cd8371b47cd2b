/*
 * Draws a plain-text label's text twice: once in the shadow colour, moved right and down by
 * shadowSize_, then in the palette's window text on top. Both size hints grow by the shadow size
 * in each direction, so the moved copy has room.
 */
#include "widgets/shadowlabel.h"

#include <QPainter>
#include <QStyle>

namespace tavrino {

ShadowLabel::ShadowLabel(QWidget* parent) : ShadowLabel(QString(), parent) {}

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void ShadowLabel::setShadowColour(const QColor& c)
{
    shadowColour_ = c;
    update();
}

void ShadowLabel::setShadowSize(int px)
{
    shadowSize_ = px;
    updateGeometry();
    update();
}

void ShadowLabel::setTextColour(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

QSize ShadowLabel::sizeHint() const
{
    return QLabel::sizeHint() + QSize(shadowSize_, shadowSize_);
}

QSize ShadowLabel::minimumSizeHint() const
{
    return QLabel::minimumSizeHint() + QSize(shadowSize_, shadowSize_);
}

void ShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The text rect shrinks by the margin on every side and by the shadow size on the right and
    // bottom, so the moved copy stays inside the contents.
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin() - shadowSize_,
                                            -margin() - shadowSize_);
    int flags = int(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    p.setFont(font());
    if (shadowSize_ != 0 && shadowColour_.isValid()) {
        p.setPen(shadowColour_);
        p.drawText(r.translated(shadowSize_, shadowSize_), flags, text());
    }
    // A disabled label draws its text in the disabled window-text colour.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::WindowText));
    p.drawText(r, flags, text());
}

}  // namespace tavrino
