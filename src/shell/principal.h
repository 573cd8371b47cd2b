#pragma once
// The main window: a tiled room where a small figure walks in and greets the user, and twelve
// menu entries that open the sections of the program through a door-and-zoom transition.
// Two panels open over the menu without leaving it: the language setting and the
// specialisation courses.
#include "ui_principal.h"

#include <QWidget>
#include <array>
#include <optional>

class QPainter;
class QTableWidget;
class QTimer;

namespace tavrino {

struct CourseRow;
enum class MenuEntry : int;

class Tform0 : public QWidget, private Ui::Tform0 {
    Q_OBJECT
public:
    explicit Tform0(QWidget* parent = nullptr);
    ~Tform0() override;

    // ---- Timer ticks ----
    void pilotoTimer();      // 200 ms: the walk
    void TimerTextoTimer();  // 3000 ms: the second bubble text
    void TimerPuertaTimer(); // 200 ms: the door
    void TimerZoomTimer();   // 100 ms: the zoom, then the section opens

    // A door or zoom is running; menu clicks are ignored until it ends.
    bool TransitionRunning() const { return transition_; }
    // The rectangle the zoom covers now, in the window's client coordinates; empty when no
    // zoom is drawn.
    QRect ZoomRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class ZoomLayer;

    // ---- Handlers ----
    void FormCreate();
    void FormShow();
    void FormKeyDown(int key);
    // Stops the animations and asks whether to leave; true when the window may close.
    bool FormCloseQuery();
    void LabelCarrerasClick();
    void LabelCatClick();
    void LabelItiClick();
    void LabelFpSClick();
    void LabelFPMClick();
    void LabelFPipClick();
    void LabelProfeClick();
    void LabelCuesBClick();
    void LabelCuesEClick();
    void LabelAsistenteClick();
    void LabelConfigClick();
    void LabelCurEspClick();
    void LabelDejarClick();
    void ImageDejarMouseUp();
    void BotRetroceClick();
    // The pointer over a menu label or the exit label: that label turns ColourHover.
    void LabelMouseMove(QLabel* label);
    // The pointer over the background: the labels get their normal colours back.
    void mosaicoMouseMove();

    // Language panel: opens with the language in use selected; Grabar stores the choice for
    // the next start.
    void ButtonGrabarClick();
    void ButtonRetroConfClick();

    // ---- The courses panel (principalcourses.cpp) ----
    // LabelCurEspClick opens it, reads "cursespe" and fills the grids (ButDondeClick). Cells
    // are (column, row) with row 0 the heading row; points are in the grid's own coordinates.
    void setUpCourseGrid(QTableWidget* grid);
    void ButDondeClick();
    void rejaDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    void reja2DrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    void drawCourseCell(QTableWidget* grid, const CourseRow* rows, int rowCount, QPainter& canvas,
                        int col, int row, const QRect& rect);
    void rejaMouseMove(QPoint pos);
    void reja2MouseMove(QPoint pos);
    void rejaMouseUp(QPoint pos);
    void reja2MouseUp(QPoint pos);
    void ButtonRetroEspeClick();
    void setGridHint(QTableWidget* grid, bool on, const QString& text = {});
    void openCourseAddress(const CourseRow& row);
    // The pointer and hint events of a grid's rows and heading; nothing when watched is not
    // a part of either grid.
    std::optional<bool> courseGridEvent(QObject* watched, QEvent* event);

    // ---- The door and the zoom (principaldoor.cpp) ----
    void createZoomLayer();
    // Starts the door for the entry in MenuChoice, chosen with label.
    void OpenMenuChoice(QLabel* label);
    void openSection();
    void endTransition();

    // The twelve menu labels, upper row then lower row.
    std::array<QLabel*, 12> MenuLabels() const;
    void setCaptions();
    void setHint(QLabel* label, bool on);
    void chooseEntry(MenuEntry entry, QLabel* label);

    QTimer* piloto;
    QTimer* TimerTexto;
    QTimer* TimerPuerta;
    QTimer* TimerZoom;

    // Animation state.
    int AnimFrame = 0;   // frame of the figure, then of the door
    int DoorTick = 0;    // ticks of the door; the zoom goes on from it
    int DoorStep = 10;   // pixels the door rises a tick
    int DoorX = 0;
    int DoorY = 0;
    int DoorLastY = 0;   // y of the last door frame drawn
    int TileWidth = 0;
    int TileHeight = 0;

    ZoomLayer* zoom_ = nullptr;
    QLabel* chosen_ = nullptr;
    bool transition_ = false;
};

}  // namespace tavrino
