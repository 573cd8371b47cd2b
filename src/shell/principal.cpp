#include "shell/principal.h"

#include "shared/aviso.h"
#include "shared/colours.h"
#include "shared/data/comunes.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/drawing.h"
#include "shared/frame.h"
#include "shared/imagelists.h"
#include "shared/pictures.h"
#include "shell/windowset.h"
#include "ui_principal.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTimer>

namespace tavrino {

Tform0* form0 = nullptr;

// The stretched tile of the zoom and the open door over it, drawn above every control.
class Tform0::ZoomLayer : public QWidget {
public:
    explicit ZoomLayer(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void showZoom(const QRect& tile, QPoint door)
    {
        tile_ = tile;
        door_ = door;
        setGeometry(parentWidget()->rect());
        show();
        raise();
        update();
    }
    void clear()
    {
        tile_ = QRect();
        hide();
    }
    QRect tile() const { return isVisible() ? tile_ : QRect(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(tile_, MenuTileBitmap);
        DoorFrames().draw(p, door_.x(), door_.y(), 4);
    }

private:
    QRect tile_;
    QPoint door_;
};

namespace {

constexpr int kEsc = 27;
constexpr int kUpperRowTop = 0;
constexpr int kLowerRowTop = 305;

QString T(int n) { return QString::fromUtf8(UIText(n)); }

QString lines(std::initializer_list<QString> parts)
{
    QStringList l(parts);
    return l.join(QLatin1Char('\n'));
}

// Tool tips guess rich text; data texts are always plain.
QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text)) return text;
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QLatin1String("<p style='white-space:pre'>") + html + QLatin1String("</p>");
}

void setFontSize(QWidget* w, int size)
{
    QFont f = w->font();
    f.setPointSize(size);
    w->setFont(f);
}

}  // namespace

Tform0::Tform0(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::Tform0>())
{
    ui_->setupUi(this);
    mosaico = ui_->mosaico;
    anda = ui_->anda;
    Bocadillo1 = ui_->Bocadillo1;
    LabelBocadillo1 = ui_->LabelBocadillo1;
    labelBocadillo2 = ui_->labelBocadillo2;
    LabelCarreras = ui_->LabelCarreras;
    LabelCat = ui_->LabelCat;
    LabelIti = ui_->LabelIti;
    LabelFpS = ui_->LabelFpS;
    LabelFPM = ui_->LabelFPM;
    LabelFPip = ui_->LabelFPip;
    LabelCurEsp = ui_->LabelCurEsp;
    LabelProfe = ui_->LabelProfe;
    LabelCuesB = ui_->LabelCuesB;
    LabelCuesE = ui_->LabelCuesE;
    LabelConfig = ui_->LabelConfig;
    LabelAsistente = ui_->LabelAsistente;
    ImageDejar = ui_->ImageDejar;
    LabelDejar = ui_->LabelDejar;
    BotRetroce = ui_->BotRetroce;

    auto timer = [this](const char* name, int ms, void (Tform0::*handler)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    piloto = timer("piloto", 200, &Tform0::pilotoTimer);
    TimerTexto = timer("TimerTexto", 3000, &Tform0::TimerTextoTimer);
    TimerPuerta = timer("TimerPuerta", 200, &Tform0::TimerPuertaTimer);
    TimerZoom = timer("TimerZoom", 100, &Tform0::TimerZoomTimer);

    for (QLabel* l : MenuLabels()) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    LabelDejar->setMouseTracking(true);
    LabelDejar->installEventFilter(this);
    connect(mosaico, &ImageBox::mouseMoved, this, &Tform0::mosaicoMouseMove);
    connect(ImageDejar, &ImageBox::mouseReleased, this, &Tform0::ImageDejarMouseUp);
    connect(BotRetroce, &QPushButton::clicked, this, &Tform0::BotRetroceClick);

    FormCreate();
}

Tform0::~Tform0()
{
    if (form0 == this) form0 = nullptr;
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
    zoom_ = new ZoomLayer(FrameClient(this));

    // The sign of the exit door: without it the start fails (the main routine ends the program).
    const std::string sign = DataDir + SignPictureName;
    if (!QFileInfo::exists(QString::fromStdString(sign))) {
        ShowDataMessage(MissingFileMessage(sign));
        StartupFailed = 1;
        return;
    }
    const QPixmap signPicture(QString::fromStdString(sign));
    if (signPicture.isNull()) {
        ShowDataMessage("El fichero " + sign + " no es una imagen v\xC3\xA1lida. Vuelva a instalar el programa");
        StartupFailed = 1;
        return;
    }
    ImageDejar->setPicture(signPicture);

    TileHeight = MenuTileBitmap.height();
    TileWidth = MenuTileBitmap.width();

    DoorTick = 0;
    AnimFrame = 0;
    DoorStep = 10;
    anda->move(50, 235);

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
    SetTextColour(LabelDejar, 0xFF0000);

    setFontSize(LabelProfe, 9);
    QFont bold = BotRetroce->font();
    bold.setBold(true);
    BotRetroce->setFont(bold);
    setFontSize(LabelBocadillo1, 9);
    setFontSize(labelBocadillo2, 9);

    BotRetroce->setVisible(true);
    MedioFromAssistant = 1;
    AssistantActive = 0;

    Bocadillo1->setPicture(BubblePicture());
    anda->move(50, 235);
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
    for (const Entry& e : entries) {
        e.label->setText(e.caption);
        e.label->move(e.left, e.label->y());
        e.label->setProperty("hintText", e.hint);
        setHint(e.label, e.label != LabelCarreras && e.label != LabelCat);
    }
    LabelDejar->setText(lines({T(587), T(588)}));
    LabelDejar->setToolTip(plainToolTip(T(580)));
    ImageDejar->setToolTip(plainToolTip(T(580)));
    BotRetroce->setText(T(222));
    LabelBocadillo1->setText(
        lines({T(264), QStringLiteral("Tavrino."), T(175) + QLatin1Char(' ') + QStringLiteral("2025/26") + '.'}));
    labelBocadillo2->setText(lines({T(16), T(265), T(266), T(267)}));
}

void Tform0::setHint(QLabel* label, bool on)
{
    label->setProperty("hintOn", on);
    label->setToolTip(on ? plainToolTip(label->property("hintText").toString()) : QString());
}

bool Tform0::HintShown(const QLabel* label) const { return label->property("hintOn").toBool(); }

QRect Tform0::ZoomRect() const { return zoom_ ? zoom_->tile() : QRect(); }

// ---- Showing and leaving ------------------------------------------------------------------------

void Tform0::FormShow()
{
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
    if (!event->spontaneous()) FormShow();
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
    if (AnimFrame == 6 && anda->x() < 120) AnimFrame = 0;
    if (AnimFrame >= 8) {
        piloto->stop();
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

void Tform0::chooseEntry(int choice, QLabel* label)
{
    if (transition_) return;
    MenuChoice = choice;
    OpenMenuChoice(label);
}

void Tform0::LabelCarrerasClick()
{
    if (transition_) return;
    setHint(LabelCarreras, true);
    setHint(LabelCat, true);
    chooseEntry(1, LabelCarreras);
}

void Tform0::LabelCatClick()
{
    if (transition_) return;
    setHint(LabelCarreras, true);
    setHint(LabelCat, true);
    chooseEntry(2, LabelCat);
}

void Tform0::LabelItiClick() { chooseEntry(3, LabelIti); }
void Tform0::LabelFpSClick() { chooseEntry(4, LabelFpS); }
void Tform0::LabelFPMClick() { chooseEntry(5, LabelFPM); }
void Tform0::LabelFPipClick() { chooseEntry(6, LabelFPip); }
void Tform0::LabelProfeClick() { chooseEntry(7, LabelProfe); }
void Tform0::LabelCuesBClick() { chooseEntry(8, LabelCuesB); }
void Tform0::LabelCuesEClick() { chooseEntry(9, LabelCuesE); }
void Tform0::LabelAsistenteClick() { chooseEntry(11, LabelAsistente); }

void Tform0::LabelConfigClick()
{
    if (!transition_) ShowSectionNotAvailable();
}

void Tform0::LabelCurEspClick()
{
    if (!transition_) ShowSectionNotAvailable();
}

void Tform0::LabelDejarClick()
{
    if (transition_) return;
    QWidget* certificates = WindowOf(WindowId::Certifica);
    if (!certificates) {
        ShowSectionNotAvailable();
        return;
    }
    HelpStep = 0;
    ShowInstead(this, certificates);
}

void Tform0::ImageDejarMouseUp() { LabelDejarClick(); }

void Tform0::OpenMenuChoice(QLabel* label)
{
    piloto->stop();
    TimerTexto->stop();
    Bocadillo1->hide();
    LabelBocadillo1->hide();
    labelBocadillo2->hide();
    SetBackgroundColour(label, ColourBackground);
    setHint(label, false);
    DoorX = label->x() + 14;
    DoorY = MenuChoice < 7 ? 170 : 510;
    DoorTick = 0;
    AnimFrame = 0;
    chosen_ = label;
    transition_ = true;
    TimerPuerta->start();
}

void Tform0::TimerPuertaTimer()
{
    LabelBocadillo1->hide();
    labelBocadillo2->hide();
    const int y = DoorY - DoorStep * DoorTick;
    anda->move(DoorX, y);
    anda->setPicture(DoorFrames().pixmap(AnimFrame));
    anda->show();
    DoorLastY = y;
    ++DoorTick;
    ++AnimFrame;
    if (AnimFrame >= 5) {
        TimerPuerta->stop();
        TimerZoom->start();
        anda->hide();
    }
}

void Tform0::TimerZoomTimer()
{
    if (DoorTick < 100) {
        DoorTick += 10;
        const bool upper = MenuChoice < 7;
        const int column = upper ? MenuChoice : MenuChoice - 5;
        const int top = upper ? kUpperRowTop : kLowerRowTop;
        const int left = (column - 1) * TileWidth - DoorTick / 2;
        const int right = column * TileWidth + DoorTick / 2;
        const int bottom = TileHeight + top + DoorTick;
        zoom_->showZoom(QRect(left, top, right - left, bottom - top), QPoint(DoorX, DoorLastY));
        return;
    }
    TimerZoom->stop();
    if (chosen_) setHint(chosen_, true);
    openSection();
    endTransition();
}

void Tform0::endTransition()
{
    zoom_->clear();
    transition_ = false;
}

void Tform0::openSection()
{
    auto target = [](WindowId id) {
        QWidget* w = WindowOf(id);
        if (!w) ShowSectionNotAvailable();
        return w;
    };
    QWidget* w = nullptr;
    switch (MenuChoice) {
    case 1:
        if ((w = target(WindowId::Form1))) CallHandler(w, "botinformacionClick");
        break;
    case 2:
        w = target(WindowId::FormCat);
        break;
    case 3:
        if ((w = target(WindowId::Form2))) {
            SetComponentVisible(w, "BotLOMCE", true);
            SetComponentVisible(w, "botCuestio", false);
        }
        break;
    case 4:
        if ((w = target(WindowId::Form8))) {
            SetComponentVisible(w, "LabelFP1", true);
            SetComponentVisible(w, "PanelFP", true);
        }
        break;
    case 5:
        if ((w = target(WindowId::Form3))) {
            MedioFromAssistant = 0;
            StopComponentTimer(w, "heli");
        }
        break;
    case 6:
        if ((w = target(WindowId::FIniPro))) {
            BrowseByTitle = 1;
            BrowseByPlace = 0;
            HelpStep = 0;
            SetComponentVisible(w, "ListSelFp", true);
            SetComponentVisible(w, "BotLug", true);
            SetComponentVisible(w, "BotRetrocederFP", true);
        }
        break;
    case 7:
        if ((w = target(WindowId::profe))) CallHandler(w, "BotCuestioClick");
        break;
    case 8:
        w = target(WindowId::FormCon);
        break;
    case 9:
        if ((w = target(WindowId::Form2))) {
            SetComponentVisible(w, "BotLOMCE", false);
            SetComponentVisible(w, "botCuestio", true);
            AlignComponentToClient(w, "degradeIti");
        }
        break;
    case 11:
        if ((w = target(WindowId::Form5))) AssistantActive = 1;
        break;
    default:
        break;
    }
    if (w) ShowInstead(this, w);
}

// ---- Pointer ------------------------------------------------------------------------------------

void Tform0::LabelMouseMove(QLabel* label) { SetTextColour(label, ColourHover); }

void Tform0::mosaicoMouseMove()
{
    for (QLabel* l : MenuLabels()) SetTextColour(l, ColourMenuText);
    SetTextColour(LabelDejar, ColourExitLabel);
}

bool Tform0::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        LabelMouseMove(label);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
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
            for (const auto& [l, click] : clicks)
                if (l == label) (this->*click)();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
