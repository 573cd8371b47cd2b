/*
 * Drives the main window. The constructor makes the four timers and sends the pointer events of
 * the menu and exit labels through eventFilter. It then calls FormCreate, which loads the exit
 * sign picture (a failure sets StartupFailed), tiles the background, writes the captions and
 * starts the walk. pilotoTimer walks the figure in, turns the first two hints on and starts
 * TimerTexto, which swaps the bubble texts once. Clicks reach chooseEntry, which stores MenuChoice
 * and starts OpenMenuChoice; while transition_ is set, every entry ignores clicks. Closing goes
 * through FormCloseQuery, which stops the animations and asks ConfirmQuit.
 */
#include "shell/principal.h"

#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/drawing.h"
#include "shared/imagelists.h"
#include "shared/pictures.h"
#include "shared/startup.h"
#include "shared/tooltip.h"
#include "shared/timers.h"
#include "shell/windowset.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

namespace tavrino {

namespace {

// The key code FormKeyDown checks; keyPressEvent turns Qt::Key_Escape into it.
constexpr int kEsc = 27;
// The exit label's colour until the pointer first crosses the background.
constexpr std::uint32_t kExitLabelStart = 0xFF0000;

// Gives the interface text with number n, read as UTF-8.
QString T(int n) { return QString::fromUtf8(UIText(n)); }

// An empty part adds an empty last line: the LabelCarreras hint ends with a newline.
QString lines(std::initializer_list<QString> parts)
{
    QStringList l(parts);
    return l.join(QLatin1Char('\n'));
}

void setFontSize(QWidget* w, int size)
{
    QFont f = w->font();
    f.setPointSize(size);
    w->setFont(f);
}

// Where the exit sign carries its label, in the pixels of the sign's picture (97 x 42): its
// light middle between the two nails, clear of the tip.
constexpr QRect kSignWriting(12, 7, 68, 28);
// The sign widget's size over this picture size gives the scale for kSignWriting: a sign of 194 x
// 84 doubles it into a 136 x 56 area, 24 and 14 pixels in from the sign's corner.
constexpr QSize kSignPicture(97, 42);
constexpr int kSmallestSignFont = 7;

// The exit label over the sign's light middle, its font made smaller until its lines fit there.
void placeOnSign(QLabel* label, const QWidget* sign)
{
    const double sx = double(sign->width()) / kSignPicture.width();
    const double sy = double(sign->height()) / kSignPicture.height();
    const QRect room(sign->x() + qRound(kSignWriting.x() * sx), sign->y() + qRound(kSignWriting.y() * sy),
                     qRound(kSignWriting.width() * sx), qRound(kSignWriting.height() * sy));
    label->setGeometry(room);
    // The text is measured with the label's own alignment and wrapping, so the measured rectangle
    // matches the way the label draws it.
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    QFont f = label->font();
    const auto fits = [&] {
        const QRect area(QPoint(0, 0), label->contentsRect().size());
        return area.contains(QFontMetrics(f).boundingRect(area, flags, label->text()));
    };
    // The font shrinks one point at a time until the text fits the contents rectangle, but never
    // below 7 points, even if the text still does not fit.
    while (!fits() && f.pointSize() > kSmallestSignFont)
        f.setPointSize(f.pointSize() - 1);
    label->setFont(f);
}

}  // namespace

Tform0::Tform0(QWidget* parent) : QWidget(parent)
{
    setupUi(this);

    // The intervals are in milliseconds and match the tick comments in the header.
    piloto = MakeTimer(this, "piloto", 200, &Tform0::pilotoTimer);
    TimerTexto = MakeTimer(this, "TimerTexto", 3000, &Tform0::TimerTextoTimer);
    TimerPuerta = MakeTimer(this, "TimerPuerta", 200, &Tform0::TimerPuertaTimer);
    TimerZoom = MakeTimer(this, "TimerZoom", 100, &Tform0::TimerZoomTimer);

    // The labels act as buttons through eventFilter: a move colours them, a left release inside
    // them clicks them.
    for (QLabel* l : MenuLabels()) l->installEventFilter(this);
    LabelDejar->installEventFilter(this);
    connect(mosaico, &ImageBox::mouseMoved, this, &Tform0::mosaicoMouseMove);
    connect(ImageDejar, &ImageBox::mouseReleased, this, &Tform0::ImageDejarMouseUp);
    connect(BotRetroce, &QPushButton::clicked, this, &Tform0::BotRetroceClick);
    connect(ButtonGrabar, &QPushButton::clicked, this, &Tform0::ButtonGrabarClick);
    connect(ButtonRetroConf, &QPushButton::clicked, this, &Tform0::ButtonRetroConfClick);
    connect(ButtonRetroEspe, &QPushButton::clicked, this, &Tform0::ButtonRetroEspeClick);
    setUpCourseGrid(reja);
    setUpCourseGrid(reja2);

    // FormCreate runs last because it uses the widgets that setupUi made and the timers made
    // above.
    FormCreate();
}

Tform0::~Tform0()
{
}

std::array<QLabel*, 12> Tform0::MenuLabels() const
{
    return {LabelCarreras, LabelCat, LabelIti,   LabelFpS,   LabelFPM,    LabelFPip,
            LabelCurEsp,   LabelProfe, LabelCuesB, LabelCuesE, LabelConfig, LabelAsistente};
}

void Tform0::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::Tform0);
    SetBackgroundColour(this, kBlack);
    createZoomLayer();

    // The sign of the exit door: without it the start fails (the main routine ends the program).
    QImage signPicture;
    std::string message;
    // On failure StartupFailed is set, which makes FormShow exit with status 1 and closeEvent
    // close without asking.
    if (!LoadPictureFile(DataDir + SignPictureName, signPicture, message)) {
        ShowDataMessage(message);
        StartupFailed = 1;
        return;
    }
    ImageDejar->setPicture(QPixmap::fromImage(signPicture));

    TileHeight = MenuTileBitmap.height();
    TileWidth = MenuTileBitmap.width();

    DoorTick = 0;
    AnimFrame = 0;
    DoorStep = 10;
    anda->move(50, 235);

    // The background picture has the window's size and is filled with MenuTileBitmap, painted over
    // a black fill.
    mosaico->setGeometry(0, 0, WindowWidth, WindowHeight);
    QPixmap tiles(mosaico->size());
    tiles.fill(Qt::black);
    {
        QPainter canvas(&tiles);
        TileBitmap(canvas, tiles.size(), MenuTileBitmap);
    }
    mosaico->setPicture(tiles);
    mosaico->show();

    setCaptions();
    for (QLabel* l : MenuLabels()) {
        SetBackgroundColour(l, kWhite);
        SetTextColour(l, ColourMenuText);
    }
    // The exit label stays this red until mosaicoMouseMove gives it ColourExitLabel.
    SetTextColour(LabelDejar, kExitLabelStart);

    // Smaller than the style pass makes every label.
    setFontSize(LabelProfe, 9);
    setFontSize(LabelBocadillo1, 9);
    setFontSize(labelBocadillo2, 9);
    // This comes after setCaptions because the font is fitted to the exit label's text as set
    // there.
    placeOnSign(LabelDejar, ImageDejar);

    BotRetroce->setVisible(true);
    MedioFromAssistant = 1;
    AssistantActive = 0;
    PanelConfig->setColour(toQColor(ColourBackground));

    Bocadillo1->setPicture(BubblePicture());
    anda->move(50, 235);
    // The figure takes the size of the walking frames and starts from x 50, where pilotoTimer
    // moves it 8 pixels a tick.
    anda->resize(WalkingFrames().size());
    piloto->start();
}

void Tform0::setCaptions()
{
    struct Entry {
        QLabel* label;
        int left;
        QString caption;
        QString hint;
    };
    const Entry entries[] = {
        {LabelCarreras, 72, T(84), lines({T(306), T(551), QString()})},
        {LabelCat, 297, T(103), T(224)},
        {LabelIti, 522, T(21), lines({T(179), T(180)})},
        {LabelFpS, 747, T(513), lines({T(318), T(316), T(317)})},
        {LabelFPM, 972, T(512), lines({T(113), T(154), T(155), T(156), T(157), T(158), T(159)})},
        {LabelFPip, 1197, T(263), lines({T(263), T(584)})},
        {LabelCurEsp, 69, T(514) + QLatin1String(" - ") + T(572), QString()},
        {LabelProfe, 297, T(622) + QLatin1Char(' ') + T(623), T(641)},
        {LabelCuesB, 522, lines({T(8), T(9), T(10), T(11)}), lines({T(305), T(301), T(302)})},
        {LabelCuesE, 747, lines({T(8), T(9), T(10), T(12)}), lines({T(305), T(509) + QLatin1Char(' ') + T(510)})},
        {LabelConfig, 972, lines({T(121), T(396)}), QString()},
        {LabelAsistente, 1197, T(6), QString()},
    };
    // Each hint is kept in the property "hintText"; LabelCarreras and LabelCat start without a
    // tooltip until the walk ends or one of them is clicked.
    for (const Entry& e : entries) {
        e.label->setText(e.caption);
        e.label->move(e.left, e.label->y());
        e.label->setProperty("hintText", e.hint);
        setHint(e.label, e.label != LabelCarreras && e.label != LabelCat);
    }
    setWindowTitle(T(338));
    // The language panel.
    Label11->setText(T(396));
    ButtonGrabar->setText(T(397));
    Label12->setText(T(398));
    ButtonRetroConf->setText(T(82));
    LabelDejar->setText(lines({T(587), T(588)}));
    LabelDejar->setToolTip(PlainToolTip(T(580)));
    ImageDejar->setToolTip(PlainToolTip(T(580)));
    BotRetroce->setText(T(222));
    LabelBocadillo1->setText(
        lines({T(705), T(175) + QLatin1Char(' ') + QStringLiteral("2025/26") + '.'}));
    labelBocadillo2->setText(lines({T(16), T(265), T(266), T(267)}));
}

void Tform0::setHint(QLabel* label, bool on)
{
    label->setProperty("hintOn", on);
    // Turning a hint off clears the tooltip but keeps the stored text, so it can be turned on
    // again.
    label->setToolTip(on ? PlainToolTip(label->property("hintText").toString()) : QString());
}

// ---- Showing and leaving ------------------------------------------------------------------------

void Tform0::FormShow()
{
    // A failed start ends the event loop with status 1 instead of showing the menu.
    if (StartupFailed) {
        // A failed start never runs the program.
        QCoreApplication::exit(1);
        return;
    }
    CloseSplash();
    raise();
    activateWindow();
}

void Tform0::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events from the window system, such as restoring a minimised window, leave the
    // assistant and the splash as they are.
    if (event->spontaneous()) return;
    // Whatever way led back here, the user has left the assistant: sections return to this
    // window from now on, and the assistant is not left open beside it.
    AssistantActive = 0;
    if (QWidget* assistant = WindowOf(WindowId::Form5)) assistant->hide();
    FormShow();
}

void Tform0::FormKeyDown(int key)
{
    if (key == kEsc) close();
}

void Tform0::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        FormKeyDown(kEsc);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Tform0::FormCloseQuery()
{
    TimerPuerta->stop();
    piloto->stop();
    TimerZoom->stop();
    TimerTexto->stop();
    // A stopped transition never ends by itself: the entries take clicks again.
    if (transition_) endTransition();
    return ConfirmQuit();
}

void Tform0::closeEvent(QCloseEvent* event)
{
    // Once leaving is confirmed every window closes without asking again.
    if (StartupFailed || FormCloseQuery()) {
        event->accept();
        return;
    }
    event->ignore();
}

void Tform0::BotRetroceClick() { close(); }

// ---- The walk and the bubble --------------------------------------------------------------------

void Tform0::pilotoTimer()
{
    anda->setPicture(WalkingFrames().pixmap(AnimFrame));
    anda->move(anda->x() + 8, anda->y());
    ++AnimFrame;
    // Frame 6 loops back to 0 while x is below 120. From x 50, the reset happens at x 98; the
    // second pass reaches 146, and the walk ends at frame 8 at x 162, after 14 ticks.
    if (AnimFrame == 6 && anda->x() < 120) AnimFrame = 0;
    if (AnimFrame >= 8) {
        piloto->stop();
        // 3000 ms later TimerTextoTimer shows the second bubble text and stops the timer, so the
        // texts change only once.
        TimerTexto->start();
        setHint(LabelCarreras, true);
        setHint(LabelCat, true);
        Bocadillo1->show();
        LabelBocadillo1->show();
        labelBocadillo2->hide();
    }
}

void Tform0::TimerTextoTimer()
{
    labelBocadillo2->show();
    LabelBocadillo1->hide();
    TimerTexto->stop();
}

// ---- Menu entries -------------------------------------------------------------------------------

void Tform0::chooseEntry(MenuEntry entry, QLabel* label)
{
    // An entry chosen during a door or zoom is dropped, so MenuChoice cannot change while a
    // section is opening.
    if (transition_) return;
    MenuChoice = int(entry);
    OpenMenuChoice(label);
}

void Tform0::LabelCarrerasClick()
{
    // The hint check comes before the hints are set, so a click during a transition changes
    // nothing.
    if (transition_) return;
    setHint(LabelCarreras, true);
    setHint(LabelCat, true);
    chooseEntry(MenuEntry::Degrees, LabelCarreras);
}

void Tform0::LabelCatClick()
{
    if (transition_) return;
    setHint(LabelCarreras, true);
    setHint(LabelCat, true);
    chooseEntry(MenuEntry::Catalogue, LabelCat);
}

void Tform0::LabelItiClick() { chooseEntry(MenuEntry::Itineraries, LabelIti); }
void Tform0::LabelFpSClick() { chooseEntry(MenuEntry::HigherLevel, LabelFpS); }
void Tform0::LabelFPMClick() { chooseEntry(MenuEntry::IntermediateLevel, LabelFPM); }
void Tform0::LabelFPipClick() { chooseEntry(MenuEntry::BasicLevel, LabelFPip); }
void Tform0::LabelProfeClick() { chooseEntry(MenuEntry::Professions, LabelProfe); }
void Tform0::LabelCuesBClick() { chooseEntry(MenuEntry::Counselling, LabelCuesB); }
void Tform0::LabelCuesEClick() { chooseEntry(MenuEntry::Questionnaires, LabelCuesE); }
void Tform0::LabelAsistenteClick() { chooseEntry(MenuEntry::Assistant, LabelAsistente); }

// ---- Language panel -----------------------------------------------------------------------------

void Tform0::LabelConfigClick()
{
    if (transition_) return;
    QRadioButton* const choices[] = {cas, cat, gal, eus};
    // Only an index from 0 to 3 selects a button; otherwise the radio buttons stay as they were.
    if (LanguageIndex >= 0 && LanguageIndex < 4) choices[LanguageIndex]->setChecked(true);
    PanelConfig->show();
    PanelConfig->raise();
}

void Tform0::ButtonGrabarClick()
{
    int chosen = 0;
    QRadioButton* const choices[] = {cas, cat, gal, eus};
    // The last checked button wins, and if none is checked the choice is 0.
    for (int i = 0; i < 4; ++i)
        if (choices[i]->isChecked()) chosen = i;
    // The language in use stays until the next start; only the stored setting changes.
    if (SaveLanguageSetting(chosen) && chosen != LanguageIndex)
        desktop().showMessage(UIText(701));
    PanelConfig->hide();
}

void Tform0::ButtonRetroConfClick() { PanelConfig->hide(); }

void Tform0::LabelDejarClick()
{
    if (transition_) return;
    // When the certificates window is not available, nothing happens here.
    QWidget* certificates = SectionOrNotAvailable(WindowId::Certifica);
    if (!certificates) return;
    HelpStep = 0;
    ShowInstead(this, certificates);
}

void Tform0::ImageDejarMouseUp() { LabelDejarClick(); }

// ---- Pointer ------------------------------------------------------------------------------------

void Tform0::LabelMouseMove(QLabel* label) { SetTextColour(label, ColourHover); }

void Tform0::mosaicoMouseMove()
{
    // Leaving a label for the background resets every label's colour, because no leave event is
    // handled.
    for (QLabel* l : MenuLabels()) SetTextColour(l, ColourMenuText);
    SetTextColour(LabelDejar, ColourExitLabel);
}

bool Tform0::eventFilter(QObject* watched, QEvent* event)
{
    // When the grid code recognises the object it returns a value, and true consumes the event;
    // nullopt means the object belongs to neither grid.
    if (const std::optional<bool> handled = courseGridEvent(watched, event))
        return *handled || QWidget::eventFilter(watched, event);
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        LabelMouseMove(label);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        // A release counts as a click only for the left button with the pointer still inside the
        // label, so dragging off the label cancels the click.
        if (e->button() == Qt::LeftButton && label->rect().contains(e->position().toPoint())) {
            using Click = void (Tform0::*)();
            const std::pair<QLabel*, Click> clicks[] = {
                {LabelCarreras, &Tform0::LabelCarrerasClick}, {LabelCat, &Tform0::LabelCatClick},
                {LabelIti, &Tform0::LabelItiClick},           {LabelFpS, &Tform0::LabelFpSClick},
                {LabelFPM, &Tform0::LabelFPMClick},           {LabelFPip, &Tform0::LabelFPipClick},
                {LabelCurEsp, &Tform0::LabelCurEspClick},     {LabelProfe, &Tform0::LabelProfeClick},
                {LabelCuesB, &Tform0::LabelCuesBClick},       {LabelCuesE, &Tform0::LabelCuesEClick},
                {LabelConfig, &Tform0::LabelConfigClick},     {LabelAsistente, &Tform0::LabelAsistenteClick},
                {LabelDejar, &Tform0::LabelDejarClick},
            };
            // The handler of the matching label runs and the release is consumed; each label
            // appears once in the table.
            for (const auto& [l, click] : clicks)
                if (l == label) (this->*click)();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
