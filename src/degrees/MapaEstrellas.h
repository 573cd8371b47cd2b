#pragma once
// The small map window that stays over the degrees window while it lists the universities or
// the double degrees of a degree: a blinking star on every region of RegionStars, the name of
// the region under the mouse, and a click that brings the degrees window's grid to the region.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TForm7;
}
class QLabel;
class QTimer;

namespace tavrino {

class RegionMap;

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    RegionMap* MapaEstrellas;
    QLabel* PanelMapa;
    QTimer* TimerEstrellas;

    void FormCreate();
    void TimerEstrellasTimer();
    void MapaEstrellasClick();

    // Shows the window over the degrees window with a clean map and starts the stars.
    // The window goes away by itself when owner hides.
    void ShowMap(QWidget* owner);
    // Hides the window and stops the stars.
    void HideMap();
    // The window the map was last shown over.
    QWidget* owner() const { return owner_; }

    // What a region click does to the degrees window: bring a row of its grid to the top
    // (universities view), or rebuild its grid with the double degrees of a region.
    std::function<void(int row)> scrollGridTo;
    std::function<void(int region)> showDoubleDegreesOfRegion;

protected:
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TForm7> ui_;
    QPointer<QWidget> owner_;
};

// The window's one instance (created by the main routine).
extern TForm7* Form7;

}  // namespace tavrino
