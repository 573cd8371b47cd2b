#pragma once
// A push button whose body is a vertical gradient with rounded corners and whose caption
// carries a soft shadow. It has three looks: normal, under the mouse, and pressed.
// In Qt Designer: promote a QPushButton to tavrino::GradientButton, header
// "widgets/gradientbutton.h"; the colours below can be set as dynamic properties.
#include <QColor>
#include <QPushButton>

namespace tavrino {

class GradientButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor normalTop READ normalTop WRITE setNormalTop)
    Q_PROPERTY(QColor normalBottom READ normalBottom WRITE setNormalBottom)
    Q_PROPERTY(QColor hoverTop READ hoverTop WRITE setHoverTop)
    Q_PROPERTY(QColor hoverBottom READ hoverBottom WRITE setHoverBottom)
    Q_PROPERTY(QColor pressedTop READ pressedTop WRITE setPressedTop)
    Q_PROPERTY(QColor pressedBottom READ pressedBottom WRITE setPressedBottom)
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(QColor captionColour READ captionColour WRITE setCaptionColour)
    Q_PROPERTY(QColor shadowColour READ shadowColour WRITE setShadowColour)
    Q_PROPERTY(int shadowOffset READ shadowOffset WRITE setShadowOffset)
    Q_PROPERTY(int shadowRadius READ shadowRadius WRITE setShadowRadius)

public:
    enum class Look { Normal, Hover, Pressed };

    explicit GradientButton(QWidget* parent = nullptr);
    explicit GradientButton(const QString& caption, QWidget* parent = nullptr);

    // The gradient of one look, from the top row to the bottom row.
    void setLook(Look look, const QColor& top, const QColor& bottom);
    QColor lookTop(Look look) const { return looks_[int(look)].top; }
    QColor lookBottom(Look look) const { return looks_[int(look)].bottom; }
    // The look the button shows now.
    Look currentLook() const;

    QColor normalTop() const { return lookTop(Look::Normal); }
    QColor normalBottom() const { return lookBottom(Look::Normal); }
    QColor hoverTop() const { return lookTop(Look::Hover); }
    QColor hoverBottom() const { return lookBottom(Look::Hover); }
    QColor pressedTop() const { return lookTop(Look::Pressed); }
    QColor pressedBottom() const { return lookBottom(Look::Pressed); }
    void setNormalTop(const QColor& c);
    void setNormalBottom(const QColor& c);
    void setHoverTop(const QColor& c);
    void setHoverBottom(const QColor& c);
    void setPressedTop(const QColor& c);
    void setPressedBottom(const QColor& c);

    int cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(int r);
    // Caption colour; an invalid colour means the palette's button text.
    QColor captionColour() const { return captionColour_; }
    void setCaptionColour(const QColor& c);
    // Caption shadow: colour, offset right and down, blur radius in pixels.
    QColor shadowColour() const { return shadowColour_; }
    void setShadowColour(const QColor& c);
    int shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(int px);
    int shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(int px);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    struct Gradient {
        QColor top, bottom;
    };
    void paintCaption(QPainter& p, const QRect& r, const QColor& colour);

    Gradient looks_[3];
    int cornerRadius_ = 4;
    QColor captionColour_;
    QColor shadowColour_;
    int shadowOffset_ = 1;
    int shadowRadius_ = 1;
    bool hovered_ = false;
};

}  // namespace tavrino
