#pragma once
// The start-up splash: the cover picture, the school year and the progress bar that the
// main routine advances while it creates the windows.
#include <QImage>
#include <QWidget>
#include <memory>

namespace Ui {
class TBienvenida;
}
class QLabel;
class QProgressBar;

namespace tavrino {

class TBienvenida : public QWidget {
    Q_OBJECT
public:
    explicit TBienvenida(QWidget* parent = nullptr);
    ~TBienvenida() override;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label11;
    QProgressBar* ProgressBar1;

    void FormCreate();

    // The cover shown when the data folder has no "portada.jpg".
    static QImage BuiltInCover();

private:
    std::unique_ptr<Ui::TBienvenida> ui_;
};

extern TBienvenida* Bienvenida;

}  // namespace tavrino
