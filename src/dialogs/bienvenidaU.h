#pragma once
// The start-up splash: the cover picture, the school year and the progress bar that the
// main routine advances while it creates the windows.
#include "ui_bienvenidaU.h"

#include <QImage>
#include <QWidget>

namespace tavrino {

class TBienvenida : public QWidget, private Ui::TBienvenida {
    Q_OBJECT
public:
    explicit TBienvenida(QWidget* parent = nullptr);
    ~TBienvenida() override;

    // Moves the bar to position; the rest of the splash is on screen already, so only the
    // bar is drawn again, at once.
    void ShowProgress(int position);

    // The cover shown when the data folder has no "portada.jpg".
    static QImage BuiltInCover();

private:
    void FormCreate();
};

}  // namespace tavrino
