/*
 * Paints a raised frame filled with the palette's window colour and draws the caption over it in
 * the window-text colour. In caption-only mode wanted_ holds the requested visibility, and
 * applyVisibility shows the frame only while that request holds and the caption is non-empty;
 * setCaption, setVisible and setShownWithCaptionOnly all go through it.
 */
#include "widgets/panel.h"

#include <QPainter>

namespace tavrino {

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void Panel::setCaption(const QString& text)
{
    caption_ = text;
    update();
    if (captionOnly_)
        applyVisibility();
}

void Panel::setShownWithCaptionOnly(bool on)
{
    // Takes the request from the current state, so turning the mode on keeps a shown panel wanted.
    wanted_ = !isHidden();
    captionOnly_ = on;
    applyVisibility();
}

void Panel::setVisible(bool visible)
{
    wanted_ = visible;
    if (captionOnly_)
        applyVisibility();
    else
        QFrame::setVisible(visible);
}

void Panel::applyVisibility()
{
    const bool shown = wanted_ && !caption_.isEmpty();
    // The base is called only when the state actually differs, so show and hide events are not
    // repeated.
    if (shown == isHidden())
        QFrame::setVisible(shown);
}

QColor Panel::colour() const { return palette().color(QPalette::Window); }

void Panel::setColour(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void Panel::setTextColour(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

void Panel::setCaptionAlignment(Qt::Alignment a)
{
    alignment_ = a;
    update();
}

void Panel::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (caption_.isEmpty())
        return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), int(alignment_) | Qt::TextSingleLine,
               caption_);
}

}  // namespace tavrino
