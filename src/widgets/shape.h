#pragma once
// A shape: a rounded rectangle filled with a colour and a hatch, outlined in a darker tone.
// In Qt Designer: promote a QWidget to tavrino::Shape, header "widgets/shape.h".
#include <QColor>
#include <QWidget>

namespace tavrino {

class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_{255, 236, 110};
};

}  // namespace tavrino
