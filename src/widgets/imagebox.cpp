/*
 * Shows a pixmap either stretched over the widget or unscaled at the top-left, and passes mouse
 * activity on as signals in widget coordinates. setPicture, setStretch and resizeEvent each
 * recompute whether the picture paints every pixel, so Qt can skip painting what lies beneath. A
 * click is a left press followed by a left release inside the rect.
 */
#include "widgets/imagebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavrino {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent)
{
    // Tracking makes mouseMoved fire with no button held.
    setMouseTracking(true);
}

void ImageBox::setPicture(const QPixmap& p)
{
    picture_ = p;
    updateOpaque();
    update();
}

void ImageBox::setStretch(bool on)
{
    stretch_ = on;
    updateOpaque();
    update();
}

void ImageBox::updateOpaque()
{
    // Stretched, the picture covers the whole size; unscaled, only its own size, so a 100x80
    // picture in a 120x80 box leaves the box not opaque.
    const QSize covered = stretch_ ? size() : picture_.deviceIndependentSize().toSize();
    const bool opaque = !picture_.isNull() && !picture_.hasAlphaChannel() &&
                        covered.width() >= width() && covered.height() >= height();
    if (opaque != testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void ImageBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_);
    } else {
        p.drawPixmap(0, 0, picture_);
    }
}

void ImageBox::resizeEvent(QResizeEvent* e)
{
    updateOpaque();
    QWidget::resizeEvent(e);
}

void ImageBox::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMoved(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void ImageBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        leftDown_ = true;
    emit mousePressed(e->position().toPoint(), e->button());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit mouseReleased(pos, e->button());
    if (e->button() == Qt::LeftButton && leftDown_) {
        leftDown_ = false;
        if (rect().contains(pos))
            emit clicked(pos);
    }
}

}  // namespace tavrino
