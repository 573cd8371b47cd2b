#include "widgets/imagebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavrino {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ImageBox::setPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

void ImageBox::setStretch(bool on)
{
    stretch_ = on;
    update();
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
