#pragma once
// A push button with a picture beside its caption. A kind of its own for the style pass:
// a bit button is not a plain button.
// In Qt Designer: promote a QPushButton to tavrino::BitButton, header "widgets/bitbutton.h".
#include <QPushButton>

namespace tavrino {

class BitButton : public QPushButton {
    Q_OBJECT
public:
    explicit BitButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    explicit BitButton(const QString& caption, QWidget* parent = nullptr)
        : QPushButton(caption, parent)
    {
    }
};

}  // namespace tavrino
