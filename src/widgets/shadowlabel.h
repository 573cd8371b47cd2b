#pragma once
// A label whose caption is drawn twice: first in the shadow colour, moved shadowSize pixels
// right and down, then in the label's own colour on top. Plain text only.
// In Qt Designer: promote a QLabel to tavrino::ShadowLabel, header "widgets/shadowlabel.h".
#include <QColor>
#include <QLabel>

namespace tavrino {

class ShadowLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor shadowColour READ shadowColour WRITE setShadowColour)
    Q_PROPERTY(int shadowSize READ shadowSize WRITE setShadowSize)

public:
    explicit ShadowLabel(QWidget* parent = nullptr);
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    QColor shadowColour() const { return shadowColour_; }
    void setShadowColour(const QColor& c);
    int shadowSize() const { return shadowSize_; }
    void setShadowSize(int px);
    // The caption colour (the palette's window text).
    void setTextColour(const QColor& c);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor shadowColour_ = Qt::white;
    int shadowSize_ = 1;
};

}  // namespace tavrino
