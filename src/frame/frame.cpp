/*
 * Turns a window kind into its frame and look through two tables indexed by WindowKind: kFrames
 * holds the border, title-bar buttons, full-screen flag, small-screen rule and background image
 * name, and kStyles holds, per control kind, the font, colours and cursor that window gives it.
 * ApplyWindowFrame sets the flags through ApplyWindowBorder and stops there for kinds that are not
 * full-screen; otherwise it refreshes the screen metrics, moves the design into a fixed-size
 * client inside a scroll area, sizes and places the window, sets the shared background picture,
 * sets the tool-tip pause to zero and runs ApplyStylePass last. The injected screen, the tool-tip
 * style and the background cache are function-local statics shared by every window.
 * InitScreenMetrics writes ScreenHeight and FontSizeCorrection from whatever FrameScreen returns.
 */
#include "frame/frame.h"

#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "shared/fittext.h"
#include "shared/pictures.h"
#include "widgets/bitbutton.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/paintbox.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <map>

namespace tavrino {

namespace {

// ---- The frames table ---------------------------------------------------------------------

enum class Border { Fixed, None, Sizeable, Dialog };
// Bit flags, joined with | into FrameSpec::buttons and tested one by one in ApplyWindowBorder.
enum Buttons : unsigned { NoButtons = 0, Close = 1, Minimise = 2, Maximise = 4, OnTop = 8 };
enum class SmallScreen {
    None,              // no small-screen rule
    SizeableScrolls,   // becomes sizeable and scrolls
    Scrolls,           // scrolls, keeps its border
};

// One row of kFrames; when fullScreen is false ApplyWindowFrame applies only the border and
// buttons and ignores the remaining fields.
struct FrameSpec {
    const char* name;
    bool fullScreen;
    Border border;
    unsigned buttons;
    SmallScreen smallScreen;
    const char* background;  // the background image's object name, or nullptr
    bool stretchBackground;
};

// Indexed by WindowKind. Every full-screen window keeps its fixed design size: one that could
// be resized or maximised would only show bare strips beside its design. On a screen too
// small for it, it becomes sizeable and scrolls; the statistics windows only scroll, so that
// their back button and their charts can still be reached.
constexpr std::array<FrameSpec, 18> kFrames{{
    {"Tform0", true, Border::Fixed, Close | Minimise, SmallScreen::SizeableScrolls, nullptr, false},
    {"TForm1", true, Border::Fixed, Close | Minimise, SmallScreen::SizeableScrolls, "degradeini", true},
    {"TForm2", true, Border::Fixed, Close | Minimise, SmallScreen::SizeableScrolls, "degradeIti", true},
    {"TForm3", true, Border::Fixed, Close | Minimise, SmallScreen::SizeableScrolls, "degradeMapa2", true},
    {"TForm5", true, Border::None, NoButtons, SmallScreen::SizeableScrolls, "Fondo", true},
    {"TForm6", true, Border::Fixed, Close, SmallScreen::SizeableScrolls, nullptr, false},
    {"TForm8", true, Border::Fixed, Close | Minimise, SmallScreen::SizeableScrolls, "degradeini", true},
    {"TFIniPro", true, Border::Fixed, NoButtons, SmallScreen::SizeableScrolls, "degradeMapa2", true},
    {"TCertifica", true, Border::Fixed, Close | Minimise, SmallScreen::SizeableScrolls, "degradeMapa2", true},
    {"Tprofe", true, Border::Fixed, Close | Minimise, SmallScreen::SizeableScrolls, "degradeMapa2", true},
    {"TFormCat", true, Border::Fixed, Close | Minimise, SmallScreen::SizeableScrolls, "degradeMapa2", true},
    {"TFormCon", true, Border::Fixed, Close | Minimise, SmallScreen::SizeableScrolls, "degradecon", true},
    {"TFlomce", true, Border::Fixed, Close | Minimise, SmallScreen::Scrolls, "degradeIti", false},
    {"TEstadisticas", true, Border::Fixed, Close | Minimise, SmallScreen::Scrolls, nullptr, false},
    {"TFormEstGra", true, Border::Fixed, Close | Minimise, SmallScreen::Scrolls, nullptr, false},
    {"TForm7", false, Border::Sizeable, Close | OnTop, SmallScreen::None, nullptr, false},
    {"TForm4", false, Border::Dialog, Close, SmallScreen::None, nullptr, false},
    {"TBienvenida", false, Border::Fixed, NoButtons, SmallScreen::None, nullptr, false},
}};

// The kind's numeric value is the index, so the rows of kFrames and kStyles must stay in the
// enum's order.
const FrameSpec& frameOf(WindowKind kind) { return kFrames[size_t(kind)]; }

// What a window manager adds around a framed window's client area (title bar and edges).
// Only used to decide whether a window fits; the real size is known once it is shown.
constexpr QMargins kDecoration(4, 32, 4, 4);

// ---- The style table ----------------------------------------------------------------------

enum class Face : unsigned char { Kept, Main, Grid };
// Kept, in this and the two enums beside it, means the design's own setting is left as it is.
enum class Weight : unsigned char { Kept, Regular, Bold };
enum class Paint : unsigned char { Kept, Background, ListBack, Black };

// How one window styles one kind of control. styled == false: the pass leaves it alone.
struct KindStyle {
    // False makes applyKind return before touching the control, whatever the other fields hold.
    bool styled = false;
    Face face = Face::Kept;
    int size = 0;  // points; 0 keeps the design's size
    Weight weight = Weight::Kept;
    Paint fill = Paint::Kept;
    Paint text = Paint::Kept;
    bool handCursor = false;
};

// Styles a gradient button; a height above zero resizes it, keeping its width.
struct GradientStyle {
    bool styled = false;
    int height = 0;  // 0 keeps the design's height
    Paint caption = Paint::Kept;
};

struct WindowStyle {
    KindStyle label, button, bitButton, listBox, checkListBox, stringGrid, treeView, memo, panel,
        paintBox;
    GradientStyle gradient;
};

// Every KindStyle made here is styled; only the default-built value, unstyled, is skipped by the
// pass.
constexpr KindStyle style(Face face, int size, Weight weight, Paint fill = Paint::Kept,
                          Paint text = Paint::Kept, bool hand = false)
{
    return {true, face, size, weight, fill, text, hand};
}
constexpr KindStyle unstyled{};

// The common settings of each kind.
constexpr KindStyle kLabel = style(Face::Main, 10, Weight::Regular);
// kButton is kLabel's font plus the pointing-hand cursor.
constexpr KindStyle kButton = style(Face::Main, 10, Weight::Regular, Paint::Kept, Paint::Kept, true);
// Lists use the grid font on the list background colour, filling the Base role.
constexpr KindStyle kList = style(Face::Grid, 10, Weight::Regular, Paint::ListBack);
// Panels only get their fill; font face, size and weight stay as designed.
constexpr KindStyle kPanel = style(Face::Kept, 0, Weight::Kept, Paint::Background);
constexpr GradientStyle kGradient{true, 0, Paint::Kept};
constexpr GradientStyle kGradient30{true, 30, Paint::Kept};
constexpr GradientStyle kNoGradient{};

// Font name and hand cursor only, size and style kept.
constexpr KindStyle kMainHand = style(Face::Main, 0, Weight::Kept, Paint::Kept, Paint::Kept, true);
// Changes only the family: size 0 and Weight::Kept leave the design's size and style.
constexpr KindStyle kMainOnly = style(Face::Main, 0, Weight::Kept);

// Indexed by WindowKind; the last three kinds have no pass.
// Order: label, button, bit button, list box, check list box, string grid, tree view, memo,
// panel, paint box, gradient button.
const std::array<WindowStyle, 18> kStyles{{
    // Tform0
    {style(Face::Main, 10, Weight::Bold), kMainOnly, unstyled, unstyled, unstyled, unstyled,
     unstyled, unstyled, unstyled, unstyled, kGradient30},
    // TForm1
    {style(Face::Main, 10, Weight::Bold),
     style(Face::Main, 10, Weight::Regular, Paint::Kept, Paint::Black, true), kButton, kList,
     unstyled, kList, style(Face::Grid, 9, Weight::Regular, Paint::ListBack), unstyled, kPanel,
     unstyled, kGradient30},
    // TForm2
    {kLabel, kButton, kMainHand, style(Face::Main, 10, Weight::Regular, Paint::ListBack),
     unstyled, kList, unstyled, unstyled, style(Face::Main, 0, Weight::Kept, Paint::Background),
     unstyled, kGradient},
    // TForm3
    {kLabel, kButton, kMainHand, style(Face::Main, 10, Weight::Regular, Paint::ListBack),
     style(Face::Main, 11, Weight::Regular, Paint::ListBack), kList, unstyled, unstyled,
     style(Face::Main, 10, Weight::Kept, Paint::Background), unstyled, kGradient},
    // TForm5
    {kLabel, kButton, unstyled, style(Face::Grid, 10, Weight::Regular), unstyled, unstyled,
     unstyled, unstyled, unstyled, unstyled, kNoGradient},
    // TForm6
    {kLabel, kButton, kButton, kList, unstyled, unstyled, unstyled, unstyled, unstyled, unstyled,
     kNoGradient},
    // TForm8
    {kLabel, kButton, unstyled, kList, unstyled, kList, unstyled, unstyled,
     style(Face::Main, 10, Weight::Kept, Paint::Background), unstyled, kGradient30},
    // TFIniPro
    {style(Face::Main, 9, Weight::Regular), kButton, unstyled,
     style(Face::Grid, 9, Weight::Regular, Paint::ListBack), unstyled,
     style(Face::Grid, 9, Weight::Regular, Paint::ListBack), unstyled, unstyled,
     style(Face::Main, 9, Weight::Bold, Paint::Background), unstyled,
     GradientStyle{true, 35, Paint::Black}},
    // TCertifica
    {kLabel, kButton, unstyled, kList, unstyled, unstyled, unstyled, unstyled,
     style(Face::Grid, 10, Weight::Regular, Paint::Background), unstyled, kGradient},
    // Tprofe
    {kLabel, kButton, unstyled, style(Face::Grid, 0, Weight::Kept, Paint::ListBack), unstyled,
     unstyled, unstyled, style(Face::Grid, 10, Weight::Kept, Paint::ListBack),
     style(Face::Main, 0, Weight::Bold, Paint::Background), unstyled, kNoGradient},
    // TFormCat
    {style(Face::Main, 11, Weight::Regular), style(Face::Main, 10, Weight::Regular), unstyled,
     style(Face::Grid, 9, Weight::Regular, Paint::ListBack), unstyled, unstyled, unstyled,
     unstyled, unstyled, unstyled, kNoGradient},
    // TFormCon
    {kLabel, kButton, unstyled, style(Face::Grid, 11, Weight::Regular),
     style(Face::Grid, 11, Weight::Regular), style(Face::Grid, 11, Weight::Regular), unstyled,
     unstyled, unstyled, unstyled, kGradient30},
    // TFlomce
    {style(Face::Main, 9, Weight::Bold, Paint::Kept, Paint::Black), kButton, kButton,
     style(Face::Main, 10, Weight::Regular, Paint::ListBack), unstyled,
     style(Face::Main, 10, Weight::Regular, Paint::ListBack), unstyled, unstyled,
     style(Face::Main, 0, Weight::Kept, Paint::Background), unstyled, kNoGradient},
    // TEstadisticas
    {kLabel, kMainOnly, unstyled, unstyled, unstyled, unstyled, unstyled, unstyled, kPanel,
     style(Face::Kept, 10, Weight::Kept), kNoGradient},
    // TFormEstGra
    {kLabel, style(Face::Main, 10, Weight::Regular), unstyled, unstyled, unstyled,
     style(Face::Main, 11, Weight::Regular, Paint::ListBack), unstyled, unstyled,
     style(Face::Kept, 0, Weight::Kept, Paint::ListBack), style(Face::Kept, 10, Weight::Kept),
     kNoGradient},
    // TForm7, TForm4, TBienvenida
    {},
    {},
    {},
}};

// Kept yields an invalid QColor; setRole returns before calling here with Kept, and styleOne
// checks the gradient caption before asking for it.
QColor paintColour(Paint p)
{
    switch (p) {
    case Paint::Background:
        return toQColor(ColourBackground);
    case Paint::ListBack:
        return toQColor(ColourListBack);
    case Paint::Black:
        return toQColor(kBlack);
    case Paint::Kept:
        break;
    }
    return {};
}

QString fontName(Face f)
{
    return QString::fromStdString(f == Face::Grid ? FontGrid : FontMain);
}

// Each part changes only when the style sets it: a style with Face::Main, size 0 and Weight::Kept
// swaps the family and keeps size, bold and italic.
void applyFont(QWidget* w, const KindStyle& s)
{
    QFont f = w->font();
    // setFamilies replaces the whole family list, and the SansSerif hint gives font matching a
    // fallback when that family is not installed.
    if (s.face != Face::Kept) {
        f.setFamilies({fontName(s.face)});
        f.setStyleHint(QFont::SansSerif);
    }
    if (s.size > 0)
        f.setPointSize(s.size);
    if (s.weight != Weight::Kept) {
        // A font style is a set: regular clears every style, bold is bold alone.
        f.setBold(s.weight == Weight::Bold);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
    }
    w->setFont(f);
}

void setRole(QWidget* w, QPalette::ColorRole role, Paint p)
{
    if (p == Paint::Kept)
        return;
    const QColor colour = paintColour(p);
    QPalette pal = w->palette();
    // An equal colour already set for the Active group leaves the palette alone, sparing the
    // widget a palette change it does not need.
    if (pal.color(role) == colour && pal.isBrushSet(QPalette::Active, role))
        return;
    pal.setColor(role, colour);
    w->setPalette(pal);
}

// The kind's roles come from styleOne: labels, panels and paint boxes use Window and WindowText,
// buttons Button and ButtonText, item views and the memo Base and Text.
void applyKind(QWidget* w, const KindStyle& s, QPalette::ColorRole fillRole,
               QPalette::ColorRole textRole)
{
    if (!s.styled)
        return;
    applyFont(w, s);
    setRole(w, fillRole, s.fill);
    setRole(w, textRole, s.text);
    if (s.handCursor)
        w->setCursor(Qt::PointingHandCursor);
}

// Compares meta-objects, so a subclass never matches its base class. A subclass without Q_OBJECT
// reports its base's meta-object and would be styled as that base.
template <class T>
bool isExactly(const QWidget* w)
{
    return w->metaObject() == &T::staticMetaObject;
}

void styleOne(QWidget* w, const WindowStyle& s)
{
    using R = QPalette::ColorRole;
    if (isExactly<QLabel>(w)) {
        applyKind(w, s.label, R::Window, R::WindowText);
    } else if (isExactly<QPushButton>(w)) {
        applyKind(w, s.button, R::Button, R::ButtonText);
    } else if (isExactly<BitButton>(w)) {
        applyKind(w, s.bitButton, R::Button, R::ButtonText);
    } else if (isExactly<QListWidget>(w)) {
        applyKind(w, s.listBox, R::Base, R::Text);
    } else if (isExactly<CheckListBox>(w)) {
        applyKind(w, s.checkListBox, R::Base, R::Text);
    } else if (isExactly<QTableWidget>(w)) {
        applyKind(w, s.stringGrid, R::Base, R::Text);
    } else if (isExactly<QTreeWidget>(w)) {
        applyKind(w, s.treeView, R::Base, R::Text);
    } else if (isExactly<QPlainTextEdit>(w)) {
        applyKind(w, s.memo, R::Base, R::Text);
    } else if (isExactly<Panel>(w)) {
        applyKind(w, s.panel, R::Window, R::WindowText);
    } else if (isExactly<PaintBox>(w)) {
        applyKind(w, s.paintBox, R::Window, R::WindowText);
    } else if (isExactly<GradientButton>(w) && s.gradient.styled) {
        auto* b = static_cast<GradientButton*>(w);
        ApplyGradientButtonLook(b);
        if (s.gradient.height > 0)
            b->resize(b->width(), s.gradient.height);
        if (s.gradient.caption != Paint::Kept)
            b->setCaptionColour(paintColour(s.gradient.caption));
    }
}

// ---- Screen, hints, background ----------------------------------------------------------------

std::optional<ScreenArea>& injectedScreen()
{
    // Empty until SetFrameScreen injects a screen; while empty FrameScreen reads the primary
    // screen.
    static std::optional<ScreenArea> screen;
    return screen;
}

// Answers the tool-tip wake-up delay with pauseMs and passes every other hint to the wrapped
// style.
class HintStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pauseMs = 700;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return pauseMs;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// A QPointer turns null when the style it points to is deleted, for example when another style
// replaces it, and SetHintPause then installs a new one.
QPointer<HintStyle>& hintStyle()
{
    static QPointer<HintStyle> style;
    return style;
}

// "fondo.jpg" is read once; a missing picture is reported once.
QPixmap backgroundPicture()
{
    // Keyed by the full path, so a different DataDir reads again. A failed read shows its message
    // and sets StartupFailed to 1, and the resulting null pixmap is cached as well, so the failure
    // is reported only once per path.
    static std::map<std::string, QPixmap> cache;
    const std::string path = DataDir + "fondo.jpg";
    auto it = cache.find(path);
    if (it != cache.end())
        return it->second;
    QImage image;
    std::string message;
    if (!LoadPictureFile(path, image, message)) {
        ShowDataMessage(message);
        StartupFailed = 1;
    }
    const QPixmap pic = QPixmap::fromImage(std::move(image));
    cache.emplace(path, pic);
    return pic;
}

// FrameScrollArea and FrameClient find the area by these names later, so a window is framed only
// once.
constexpr const char* kClientName = "FrameClient";
constexpr const char* kScrollName = "FrameScroll";

// Moves the design's controls into a design-sized client inside a scroll area.
QScrollArea* wrapInScrollArea(QWidget* window)
{
    // An already framed window returns its existing area, so framing the same window again moves
    // nothing.
    if (QScrollArea* existing = FrameScrollArea(window))
        return existing;
    auto* client = new QWidget;
    client->setObjectName(kClientName);
    // A main window's central widget is moved whole into the client at its top-left corner; show()
    // is needed because setParent hides a widget.
    if (auto* mw = qobject_cast<QMainWindow*>(window); mw && mw->centralWidget()) {
        QWidget* central = mw->takeCentralWidget();
        central->setParent(client);
        central->move(0, 0);
        central->show();
    } else {
        if (window->layout())
            qWarning("ApplyWindowFrame: %s has a layout; its controls are placed by it",
                     qPrintable(window->objectName()));
        // A copy of the list is walked because each setParent removes a child from
        // window->children() during the loop.
        const QObjectList children = window->children();
        for (QObject* o : children) {
            auto* w = qobject_cast<QWidget*>(o);
            // Non-widget children such as timers and layouts stay, and so do child widgets that
            // are windows of their own.
            if (!w || w->isWindow())
                continue;
            // Visibility and geometry are read before setParent, which hides the widget, and put
            // back afterwards, so hidden controls stay hidden.
            const bool hidden = w->isHidden();
            const QRect geometry = w->geometry();
            w->setParent(client);
            w->setGeometry(geometry);
            w->setVisible(!hidden);
        }
    }
    auto* area = new QScrollArea;
    area->setObjectName(kScrollName);
    area->setFrameShape(QFrame::NoFrame);
    // The client is never stretched to the viewport: it keeps the design size, and scroll bars
    // take up any difference.
    area->setWidgetResizable(false);
    area->setAutoFillBackground(false);
    // Neither the area nor its viewport fills its background, so the window's own background shows
    // around and behind the client.
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(client);
    // A main window takes the area as its central widget, a plain window gets a zero-margin layout
    // holding it, and a window that already has a layout only becomes the area's parent.
    if (auto* mw = qobject_cast<QMainWindow*>(window)) {
        mw->setCentralWidget(area);
    } else if (!window->layout()) {
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(area);
    } else {
        area->setParent(window);
    }
    return area;
}

}  // namespace

QString WindowKindName(WindowKind kind) { return QString::fromLatin1(frameOf(kind).name); }

// The density is rounded first: 100.6 rounds to 101 and gives -2, while 100.4 and 96 give 0.
int FontSizeCorrectionFor(double pixelsPerInch)
{
    return std::lround(pixelsPerInch) >= 101 ? -2 : 0;
}

ScreenArea FrameScreen()
{
    if (injectedScreen())
        return *injectedScreen();
    ScreenArea area;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        area.geometry = s->geometry();
        area.available = s->availableGeometry();
        area.pixelsPerInch = s->logicalDotsPerInchY();
    } else {
        // Without any screen the frame assumes one exactly the design size, which makes every
        // window fit.
        area.geometry = area.available = QRect(0, 0, WindowWidth, WindowHeight);
    }
    return area;
}

void SetFrameScreen(std::optional<ScreenArea> screen)
{
    injectedScreen() = screen;
    InitScreenMetrics();
}

void InitScreenMetrics()
{
    const ScreenArea s = FrameScreen();
    ScreenHeight = s.geometry.height();
    FontSizeCorrection = FontSizeCorrectionFor(s.pixelsPerInch);
}

// The first call installs a new style built from the current style's name, wrapped in HintStyle;
// installing it repolishes every widget. Later calls only change pauseMs.
void SetHintPause(int ms)
{
    if (!hintStyle()) {
        auto* style = new HintStyle(QStyleFactory::create(QApplication::style()->name()));
        hintStyle() = style;
        style->pauseMs = ms;
        QApplication::setStyle(style);
        return;
    }
    hintStyle()->pauseMs = ms;
}

int HintPause()
{
    // Read through the installed application style, so once HintStyle is in place this returns its
    // pauseMs.
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

QWidget* FrameClient(QWidget* window)
{
    if (QScrollArea* area = FrameScrollArea(window))
        return area->widget();
    return window;
}

QScrollArea* FrameScrollArea(QWidget* window)
{
    return window->findChild<QScrollArea*>(kScrollName, Qt::FindChildrenRecursively);
}

// Framed windows are measured with kDecoration around them, and std::max keeps a window that is
// too big at the area's left or top edge. A framed 1024 x 768 window in an available 1280 x 800
// area at 0,0 counts as 1032 x 804 and lands at (124, 0).
void CentreOnScreen(QWidget* window)
{
    const QRect avail = FrameScreen().available;
    const bool decorated = !(window->windowFlags() & Qt::FramelessWindowHint);
    const QMargins m = decorated ? kDecoration : QMargins();
    const int w = window->width() + m.left() + m.right();
    const int h = window->height() + m.top() + m.bottom();
    window->move(avail.x() + std::max(0, (avail.width() - w) / 2),
                 avail.y() + std::max(0, (avail.height() - h) / 2));
}

void ApplyWindowBorder(QWidget* window, WindowKind kind)
{
    const FrameSpec& f = frameOf(kind);
    // With CustomizeWindowHint only the buttons named in the row appear. A frameless border
    // ignores every button flag, and only OnTop is still honoured for it.
    Qt::WindowFlags flags = f.border == Border::Dialog ? Qt::Dialog : Qt::Window;
    if (f.border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (f.buttons & Close)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (f.buttons & Minimise)
            flags |= Qt::WindowMinimizeButtonHint;
        if (f.buttons & Maximise)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (f.buttons & OnTop)
        flags |= Qt::WindowStaysOnTopHint;
    // setWindowFlags hides a window that is already shown, which is why the flags must be set
    // before it first appears.
    window->setWindowFlags(flags);
}

// Pressed, hover and normal each get their own pair of gradient colours; the corners, shadow,
// 8-point FontMain caption and hand cursor are the same on every gradient button.
void ApplyGradientButtonLook(GradientButton* b)
{
    using L = GradientButton::Look;
    b->setLook(L::Pressed, toQColor(0xEFE6D2), toQColor(0xF1B061));
    b->setLook(L::Hover, toQColor(0xC87511), toQColor(0xEFE6D2));
    b->setLook(L::Normal, toQColor(0xF1B061), toQColor(0xEFE6D2));
    b->setCornerRadius(4);
    b->setShadowColour(toQColor(0xC8C8C8));
    b->setShadowOffset(1);
    b->setShadowRadius(1);
    QFont f = b->font();
    f.setFamilies({QString::fromStdString(FontMain)});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    b->setFont(f);
    b->setCursor(Qt::PointingHandCursor);
}

void ApplyStylePass(QWidget* window, WindowKind kind)
{
    const WindowStyle& s = kStyles[size_t(kind)];
    // findChildren searches at every depth, so controls inside panels and inside the scroll client
    // are reached as well.
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // Unnamed widgets and widgets named with the qt_ prefix are skipped, which leaves alone
        // the parts Qt builds inside a control.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (w->window() != window)
            continue;  // a window of its own, with its own frame
        styleOne(w, s);
        // A row too wide for its list is elided and shows its whole text as a tool tip.
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            InstallElidedRowTips(view);
    }
}

void ApplyWindowFrame(QWidget* window, WindowKind kind)
{
    const FrameSpec& f = frameOf(kind);
    ApplyWindowBorder(window, kind);
    if (!f.fullScreen)
        return;
    // The main window always refreshes the screen metrics; any other window does so only when they
    // were never set.
    if (kind == WindowKind::Tform0 || ScreenHeight <= 0)
        InitScreenMetrics();

    // Size, scrolling and border on small screens.
    const ScreenArea screen = FrameScreen();
    const QSize design(WindowWidth, WindowHeight);
    // A frameless window has no title bar or edges, so its room is the whole available area.
    const QMargins m = f.border == Border::None ? QMargins() : kDecoration;
    const QSize room(screen.available.width() - m.left() - m.right(),
                     screen.available.height() - m.top() - m.bottom());
    const bool smallScreen = ScreenHeight < SmallScreenLimit;
    // The rule applies only to kinds with a small-screen rule, on a screen shorter than
    // SmallScreenLimit or one whose room the design exceeds. A 1024 x 768 design in an available
    // 1366 x 728 area has 1358 x 692 of room, so it scrolls at 1024 x 692.
    const bool scrolls = f.smallScreen != SmallScreen::None &&
                         (smallScreen || design.width() > room.width() ||
                          design.height() > room.height());
    // A SizeableScrolls kind becomes sizeable only on a small screen; a Scrolls kind keeps a fixed
    // size even when it scrolls.
    const bool sizeable = f.border == Border::Sizeable ||
                          (smallScreen && f.smallScreen == SmallScreen::SizeableScrolls);

    QScrollArea* area = wrapInScrollArea(window);
    QWidget* client = area->widget();
    // The client is fixed at the design size, so the scroll area always knows the full extent to
    // scroll over.
    client->setFixedSize(design);
    const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    area->setHorizontalScrollBarPolicy(policy);
    area->setVerticalScrollBarPolicy(policy);

    QSize size = design;
    if (scrolls)
        size = design.boundedTo(room).expandedTo(QSize(200, 150));
    if (sizeable) {
        // Any fixed size left by an earlier framing is lifted before resizing, otherwise the
        // window could not be resized.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->resize(size);
    } else {
        window->setFixedSize(size);
    }

    // Place.
    window->move(screen.geometry.topLeft());
    if (CentreWindows || kind == WindowKind::Tform0)
        CentreOnScreen(window);

    // Background picture.
    if (f.background) {
        // The image is found by its object name at any depth, made to cover the whole design, and
        // lowered beneath its sibling controls.
        auto* image = window->findChild<ImageBox*>(QString::fromLatin1(f.background));
        if (image) {
            image->setGeometry(0, 0, WindowWidth, WindowHeight);
            image->setStretch(f.stretchBackground);
            image->setPicture(backgroundPicture());
            image->lower();
        } else {
            qWarning("ApplyWindowFrame: %s has no background image %s", f.name, f.background);
        }
    }

    // Tool tips show at once for the whole run. Set before the pass: installing the
    // style that carries the pause repolishes the widgets.
    SetHintPause(0);
    // Runs last, after the border, size and tool-tip pause, so the window's own rules override the
    // design's fonts and colours.
    ApplyStylePass(window, kind);
}

}  // namespace tavrino
