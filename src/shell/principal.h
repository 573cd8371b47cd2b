#pragma once
// The main window: a tiled room where a small figure walks in and greets the user, and twelve
// menu entries that open the sections of the program through a door-and-zoom transition.
// Two panels open over the menu without leaving it: the language setting and the
// specialisation courses.
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class Tform0;
}
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace tavrino {

class GradientButton;
class ImageBox;
class Panel;
class ShadowLabel;
struct CourseRow;
enum class MenuEntry : int;

class Tform0 : public QWidget {
    Q_OBJECT
public:
    explicit Tform0(QWidget* parent = nullptr);
    ~Tform0() override;

    // Components of the design.
    ImageBox* mosaico;
    ImageBox* anda;
    ImageBox* Bocadillo1;
    QLabel* LabelBocadillo1;
    QLabel* labelBocadillo2;
    QLabel* LabelCarreras;
    QLabel* LabelCat;
    QLabel* LabelIti;
    QLabel* LabelFpS;
    QLabel* LabelFPM;
    QLabel* LabelFPip;
    QLabel* LabelCurEsp;
    QLabel* LabelProfe;
    QLabel* LabelCuesB;
    QLabel* LabelCuesE;
    QLabel* LabelConfig;
    QLabel* LabelAsistente;
    ImageBox* ImageDejar;
    QLabel* LabelDejar;
    GradientButton* BotRetroce;
    QTimer* piloto;       // 200 ms: the walk
    QTimer* TimerTexto;   // 3000 ms: the second bubble text
    QTimer* TimerPuerta;  // 200 ms: the door
    QTimer* TimerZoom;    // 100 ms: the zoom, then the section opens

    // The language panel.
    Panel* PanelConfig;
    Panel* PanelCofiIdioma;
    QLabel* Label11;
    QRadioButton* cas;
    QRadioButton* cat;
    QRadioButton* gal;
    QRadioButton* eus;
    QPushButton* ButtonGrabar;
    QPushButton* ButtonRetroConf;
    QLabel* Label12;

    // The specialisation-courses panel.
    Panel* PanelEspeG;
    ImageBox* degradeini;
    ShadowLabel* RxLabelEspe;
    Panel* Panelsel;
    QTableWidget* reja;   // courses after a higher-level title
    QTableWidget* reja2;  // courses after an intermediate-level title
    GradientButton* ButtonRetroEspe;

    // Animation state.
    int AnimFrame = 0;   // frame of the figure, then of the door
    int DoorTick = 0;    // ticks of the door; the zoom goes on from it
    int DoorStep = 10;   // pixels the door rises a tick
    int DoorX = 0;
    int DoorY = 0;
    int DoorLastY = 0;   // y of the last door frame drawn
    int TileWidth = 0;
    int TileHeight = 0;

    // The twelve menu labels, upper row then lower row.
    std::array<QLabel*, 12> MenuLabels() const;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormKeyDown(int key);
    // Stops the animations and asks whether to leave; true when the window may close.
    bool FormCloseQuery();
    void pilotoTimer();
    void TimerTextoTimer();
    void TimerPuertaTimer();
    void TimerZoomTimer();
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

    // Language panel: opens with the language in use selected; Grabar stores the choice for
    // the next start.
    void ButtonGrabarClick();
    void ButtonRetroConfClick();
    // Courses panel: LabelCurEspClick opens it, reads "cursespe" and fills the grids
    // (ButDondeClick). Cells are (column, row) with row 0 the heading row; points are in
    // the grid's own coordinates.
    void ButDondeClick();
    void rejaDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    void reja2DrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    void rejaMouseMove(QPoint pos);
    void reja2MouseMove(QPoint pos);
    void rejaMouseUp(QPoint pos);
    void reja2MouseUp(QPoint pos);
    void ButtonRetroEspeClick();
    // The cell of a grid under a point, row 0 the heading row; (-1, -1) outside every cell.
    static QPoint MouseToCell(const QTableWidget* grid, QPoint pos);
    void ImageDejarMouseUp();
    void BotRetroceClick();
    // The pointer over a menu label or the exit label: that label turns ColourHover.
    void LabelMouseMove(QLabel* label);
    // The pointer over the background: the labels get their normal colours back.
    void mosaicoMouseMove();

    // Starts the door for the entry in MenuChoice, chosen with label.
    void OpenMenuChoice(QLabel* label);
    // A door or zoom is running; menu clicks are ignored until it ends.
    bool TransitionRunning() const { return transition_; }
    // The rectangle the zoom covers now; empty when no zoom is drawn.
    QRect ZoomRect() const;
    // Whether a label's hint is on (its tool tip shows).
    bool HintShown(const QLabel* label) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class ZoomLayer;
    void setCaptions();
    void setUpCourseGrid(QTableWidget* grid);
    void drawCourseCell(QTableWidget* grid, const CourseRow* rows, int rowCount, QPainter& canvas,
                        int col, int row, const QRect& rect);
    void setGridHint(QTableWidget* grid, bool on, const QString& text = {});
    void openCourseAddress(const CourseRow& row);
    void setHint(QLabel* label, bool on);
    void chooseEntry(MenuEntry entry, QLabel* label);
    void openSection();
    void endTransition();

    std::unique_ptr<Ui::Tform0> ui_;
    ZoomLayer* zoom_ = nullptr;
    QLabel* chosen_ = nullptr;
    bool transition_ = false;
};

// The main window's one instance.
extern Tform0* form0;

}  // namespace tavrino
