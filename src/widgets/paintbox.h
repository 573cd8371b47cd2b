#pragma once
// A surface that its window draws on: paint() is emitted from every paint event with a
// painter already set to the box's font.
// In Qt Designer: promote a QWidget to tavrino::PaintBox, header "widgets/paintbox.h".
#include <QPainter>
#include <QWidget>

namespace tavrino {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr) : QWidget(parent) {}

signals:
    void paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        emit paint(p);
    }
};

}  // namespace tavrino
