#pragma once
// The small map window that stays over the degrees window while it lists the universities or
// the double degrees of a degree: a blinking star on every region of RegionStars, the name of
// the region under the mouse, and a click that brings the degrees window's grid to the region.
#include "ui_MapaEstrellas.h"

#include <QPointer>
#include <QWidget>

class QTimer;

namespace tavrino {

class TForm7 : public QWidget, private Ui::TForm7 {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    // Shows the window over the degrees window with a clean map and starts the stars.
    // The window goes away by itself when owner hides.
    void ShowMap(QWidget* owner);
    // Hides the window and stops the stars.
    void HideMap();
    // The window the map was last shown over.
    QWidget* owner() const { return owner_; }

    // One step of the blinking stars.
    void TimerEstrellasTimer();

signals:
    // A region clicked in the universities view: the grid row of its heading.
    void regionRowChosen(int row);
    // A region clicked in the double-degrees view.
    void doubleDegreesRegionChosen(int region);

protected:
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void MapaEstrellasClick();

    QTimer* TimerEstrellas;
    QPointer<QWidget> owner_;
};

}  // namespace tavrino
