#pragma once
// An image: shows a picture either stretched over the whole box or at its own size from
// the top-left corner, and reports the mouse in box coordinates.
// In Qt Designer: promote a QWidget (or QLabel) to tavrino::ImageBox,
// header "widgets/imagebox.h".
#include <QPixmap>
#include <QWidget>

namespace tavrino {

class ImageBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

public:
    explicit ImageBox(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& p);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

signals:
    void mouseMoved(QPoint pos);
    void mousePressed(QPoint pos, Qt::MouseButton button);
    void mouseReleased(QPoint pos, Qt::MouseButton button);
    // A press and release of the left button inside the box.
    void clicked(QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // A picture without transparency that covers the whole box paints every pixel: what lies
    // beneath is not painted first.
    void updateOpaque();

    QPixmap picture_;
    bool stretch_ = false;
    bool leftDown_ = false;
};

}  // namespace tavrino
