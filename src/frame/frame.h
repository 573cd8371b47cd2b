#pragma once
// The frame and the look shared by every full-screen window.
//
// A window declares itself by its WindowKind and calls one function at the start of its
// creation, right after its design is set up (ui.setupUi(this)):
//
//     ApplyWindowFrame(this, WindowKind::TForm1);
//
// This sets the border and title-bar buttons, the design size WindowWidth x WindowHeight,
// the place on the screen, the background picture ("fondo.jpg" from DataDir, shown by the
// window's background image, found by its name), scrolling on small screens, the tool-tip
// pause, and runs the style pass with the window's own rules. The window then sets its
// captions, hints and anything it styles differently.
//
// Scrolling: the controls of the design are moved into a client widget of the design size
// (FrameClient) inside a scroll area that fills the window. A design must therefore place
// its controls absolutely, with no layout on the window itself. Controls created later at
// run time belong on FrameClient(window).
//
// Control kinds of the designs and the classes that stand for them. The style pass tells
// kinds apart by exact class, so a kind that is a subclass of another is still its own kind:
//
//   label             QLabel
//   shadow label      tavrino::ShadowLabel    (widgets/shadowlabel.h; not a label)
//   button            QPushButton
//   bit button        tavrino::BitButton      (widgets/bitbutton.h; not a button)
//   gradient button   tavrino::GradientButton (widgets/gradientbutton.h; not a button)
//   panel             tavrino::Panel          (widgets/panel.h)
//   list box          QListWidget
//   check list box    tavrino::CheckListBox   (widgets/checklistbox.h; not a list box)
//   string grid       QTableWidget
//   tree view         QTreeWidget
//   memo              QPlainTextEdit (read-only where the design says so)
//   rich memo         tavrino::RichMemo       (widgets/richmemo.h; not a memo)
//   image             tavrino::ImageBox       (widgets/imagebox.h)
//   paint box         tavrino::PaintBox       (widgets/paintbox.h)
//   combo box         QComboBox
//   edit              QLineEdit
//   scroll bar        QScrollBar
//   progress bar      QProgressBar
//   timer             QTimer
//
// Only components with an object name are styled; Qt's own children of a control (scroll
// bars, headers, viewports) have none and are left alone.
#include <QRect>
#include <QString>

#include <optional>

class QScrollArea;
class QWidget;

namespace tavrino {

class GradientButton;

enum class WindowKind {
    // Full-screen windows.
    Tform0,
    TForm1,
    TForm2,
    TForm3,
    TForm5,
    TForm6,
    TForm8,
    TFIniPro,
    TCertifica,
    Tprofe,
    TFormCat,
    TFormCon,
    TFlomce,
    TEstadisticas,
    TFormEstGra,
    // Windows that size themselves: only their border comes from here (ApplyWindowBorder).
    TForm7,
    TForm4,
    TBienvenida,
};

// The window class name of a kind ("TForm1").
QString WindowKindName(WindowKind kind);

// Steps of the frame, in order: border, size, place, background, style pass, hint pause.
// For TForm7, TForm4 and TBienvenida only the border is applied.
void ApplyWindowFrame(QWidget* window, WindowKind kind);

// Only the border and title-bar buttons of the kind (flags; call before the window is shown).
// A window that sizes itself and has a fixed border also fixes its size (setFixedSize).
void ApplyWindowBorder(QWidget* window, WindowKind kind);

// Only the style pass: every named component of the window, at any depth, gets the
// settings of its kind as this window styles it.
void ApplyStylePass(QWidget* window, WindowKind kind);

// The common look of every gradient button: the three gradients, corners, caption shadow,
// caption font FontMain size 8 and the hand cursor.
void ApplyGradientButtonLook(GradientButton* button);

// The design-sized widget that holds the window's controls, or the window itself when it
// has not been framed.
QWidget* FrameClient(QWidget* window);
// The scroll area around FrameClient, or nullptr.
QScrollArea* FrameScrollArea(QWidget* window);

// Centres the window's frame in the screen's available area.
void CentreOnScreen(QWidget* window);

// The screen the frame fits windows to.
struct ScreenArea {
    QRect geometry;          // the whole screen
    QRect available;         // without panels and docks
    double pixelsPerInch = 96;
};
// The injected screen, or the primary screen.
ScreenArea FrameScreen();
// Injects a screen (tests); nullopt returns to the real one. Also refreshes ScreenHeight and
// FontSizeCorrection.
void SetFrameScreen(std::optional<ScreenArea> screen);

// ScreenHeight := the screen's height; FontSizeCorrection := FontSizeCorrectionFor(its ppi).
// Run when the main window is framed; start-up may run it earlier.
void InitScreenMetrics();
// -2 at 101 pixels per inch and more, otherwise 0.
int FontSizeCorrectionFor(double pixelsPerInch);

// How long the pointer rests before a tool tip shows, for the whole application.
void SetHintPause(int ms);
int HintPause();

}  // namespace tavrino
