#include "shell/principal.h"

#include "degrees/grados.h"
#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "guidance/itinerarios.h"
#include "guidance/profeU.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/codes.h"
#include "shared/data/comunes.h"
#include "shared/data/courses.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/drawing.h"
#include "shared/imagelists.h"
#include "shared/pictures.h"
#include "shared/prepareshow.h"
#include "shared/startup.h"
#include "shared/tooltip.h"
#include "shell/windowset.h"
#include "ui_principal.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/shadowlabel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <optional>

namespace tavrino {

Tform0* form0 = nullptr;

// The stretched tile of the zoom and the open door over it, drawn above every control. The
// layer covers only what it draws, so that a frame repaints no more of the window than that.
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
        setGeometry(tile_ | QRect(door_, DoorFrames().size()));
        show();
        raise();
        update();
    }
    void clear()
    {
        tile_ = QRect();
        hide();
    }
    // In the window's client coordinates.
    QRect tile() const { return isVisible() ? tile_ : QRect(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.translate(-pos());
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

QString T(int n) { return QString::fromUtf8(UIText(n)); }

// The window each menu choice opens.
std::optional<WindowId> sectionWindow(int choice)
{
    switch (MenuEntry(choice)) {
    case MenuEntry::Degrees: return WindowId::Form1;
    case MenuEntry::Catalogue: return WindowId::FormCat;
    case MenuEntry::Itineraries: return WindowId::Form2;
    case MenuEntry::HigherLevel: return WindowId::Form8;
    case MenuEntry::IntermediateLevel: return WindowId::Form3;
    case MenuEntry::BasicLevel: return WindowId::FIniPro;
    case MenuEntry::Professions: return WindowId::profe;
    case MenuEntry::Counselling: return WindowId::FormCon;
    case MenuEntry::Questionnaires: return WindowId::Form2;
    case MenuEntry::Assistant: return WindowId::Form5;
    }
    return std::nullopt;
}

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

// ---- The courses grids ----

using DrawCell = std::function<void(QPainter&, int col, int row, const QRect&)>;

constexpr int kCourseRowHeight = 30;
constexpr int kCourseColumnWidths[2] = {250, 450};
constexpr std::uint32_t kCourseHeadingBack = 0x000080;
constexpr std::uint32_t kCourseLink = 0xFF0000;
constexpr int kBulletIcon = 3;

// Data cells: drawn by the window's DrawCell handler, the grid's row r being row r + 1.
class CourseCellDelegate : public QStyledItemDelegate {
public:
    CourseCellDelegate(DrawCell draw, QObject* parent)
        : QStyledItemDelegate(parent), draw_(std::move(draw))
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        draw_(*p, i.column(), i.row() + 1, o.rect);
    }

private:
    DrawCell draw_;
};

// The fixed heading row: row 0 of the DrawCell handler. It stays in place while the rows scroll.
class CourseHeading : public QHeaderView {
public:
    CourseHeading(DrawCell draw, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), draw_(std::move(draw))
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
        setFixedHeight(kCourseRowHeight);
    }

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override
    {
        p->save();
        draw_(*p, logicalIndex, 0, rect);
        p->restore();
    }

private:
    DrawCell draw_;
};

// The pointer's shape over the whole grid, heading included.
void setGridCursor(QTableWidget* grid, Qt::CursorShape shape)
{
    grid->viewport()->setCursor(shape);
    grid->horizontalHeader()->viewport()->setCursor(shape);
}

// Only a web page is opened from the courses file: http or https with a host.
bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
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
    PanelConfig = ui_->PanelConfig;
    PanelCofiIdioma = ui_->PanelCofiIdioma;
    Label11 = ui_->Label11;
    cas = ui_->cas;
    cat = ui_->cat;
    gal = ui_->gal;
    eus = ui_->eus;
    ButtonGrabar = ui_->ButtonGrabar;
    ButtonRetroConf = ui_->ButtonRetroConf;
    Label12 = ui_->Label12;
    PanelEspeG = ui_->PanelEspeG;
    degradeini = ui_->degradeini;
    RxLabelEspe = ui_->RxLabelEspe;
    Panelsel = ui_->Panelsel;
    reja = ui_->reja;
    reja2 = ui_->reja2;
    ButtonRetroEspe = ui_->ButtonRetroEspe;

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
    connect(ButtonGrabar, &QPushButton::clicked, this, &Tform0::ButtonGrabarClick);
    connect(ButtonRetroConf, &QPushButton::clicked, this, &Tform0::ButtonRetroConfClick);
    connect(ButtonRetroEspe, &QPushButton::clicked, this, &Tform0::ButtonRetroEspeClick);
    setUpCourseGrid(reja);
    setUpCourseGrid(reja2);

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
    QImage signPicture;
    std::string message;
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
    PanelConfig->setColour(toQColor(ColourBackground));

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
    label->setToolTip(on ? PlainToolTip(label->property("hintText").toString()) : QString());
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

void Tform0::chooseEntry(MenuEntry entry, QLabel* label)
{
    if (transition_) return;
    MenuChoice = int(entry);
    OpenMenuChoice(label);
}

void Tform0::LabelCarrerasClick()
{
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
    if (LanguageIndex >= 0 && LanguageIndex < 4) choices[LanguageIndex]->setChecked(true);
    PanelConfig->show();
    PanelConfig->raise();
}

void Tform0::ButtonGrabarClick()
{
    int chosen = 0;
    QRadioButton* const choices[] = {cas, cat, gal, eus};
    for (int i = 0; i < 4; ++i)
        if (choices[i]->isChecked()) chosen = i;
    // The language in use stays until the next start; only the stored setting changes.
    if (SaveLanguageSetting(chosen) && chosen != LanguageIndex)
        desktop().showMessage(UIText(701));
    PanelConfig->hide();
}

void Tform0::ButtonRetroConfClick() { PanelConfig->hide(); }

// ---- Specialisation-courses panel -------------------------------------------------------------

void Tform0::setUpCourseGrid(QTableWidget* grid)
{
    const bool upper = grid == reja;
    DrawCell draw = [this, upper](QPainter& p, int col, int row, const QRect& r) {
        upper ? rejaDrawCell(p, col, row, r) : reja2DrawCell(p, col, row, r);
    };
    grid->setColumnCount(2);
    grid->setHorizontalHeader(new CourseHeading(draw, grid));
    grid->setItemDelegate(new CourseCellDelegate(draw, grid));
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QWidget* area : {grid->viewport(), grid->horizontalHeader()->viewport()}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

void Tform0::LabelCurEspClick()
{
    if (transition_) return;
    QWidget* client = PanelEspeG->parentWidget();
    PanelEspeG->setGeometry(client->rect());
    PanelEspeG->show();
    PanelEspeG->raise();
    degradeini->setGeometry(0, 0, WindowWidth, WindowHeight);
    const std::string background = DataDir + "fondo.jpg";
    QImage picture;
    std::string message;
    if (!LoadPictureFile(background, picture, message))
        ShowDataMessage(message);
    degradeini->setPicture(QPixmap::fromImage(picture));

    QFont title = RxLabelEspe->font();
    title.setPointSize(16);
    RxLabelEspe->setFont(title);
    RxLabelEspe->setTextColour(toQColor(ColourMenuText));
    RxLabelEspe->setShadowColour(toQColor(ColourShadow));
    RxLabelEspe->setText(T(572));
    ButtonRetroEspe->setText(T(82));
    Panelsel->setColour(toQColor(ColourBackground));
    for (QTableWidget* grid : {reja, reja2}) {
        grid->setFont(QFont(QString::fromStdString(FontGrid), 10));
        QPalette pal = grid->palette();
        pal.setColor(QPalette::Base, toQColor(ColourListBack));
        grid->setPalette(pal);
        // The heading row beyond the last column shows the grid's colour too.
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
            pal.setColor(role, toQColor(ColourListBack));
        grid->horizontalHeader()->setPalette(pal);
    }

    // A file that cannot be used shows nothing: the tables are left empty.
    LoadCourses(DataDir + LanguageFolder + "cursespe");
    ButDondeClick();
}

void Tform0::ButDondeClick()
{
    struct Grid {
        QTableWidget* grid;
        const CourseRowTable& rows;
        int count;
        QString heading;
    };
    const Grid grids[] = {
        {reja, UpperCourses, UpperCourseCount, T(175) + QLatin1String("   -   ") + T(47)},
        {reja2, LowerCourses, LowerCourseCount, T(175) + QLatin1String("   -   ") + T(113)},
    };
    for (const Grid& g : grids) {
        g.grid->setVisible(true);
        g.grid->clearSelection();
        g.grid->setRowCount(g.count);
        g.grid->setHorizontalHeaderLabels({T(583), g.heading});
        for (int c = 0; c < 2; ++c) g.grid->setColumnWidth(c, kCourseColumnWidths[c]);
        g.grid->verticalHeader()->setDefaultSectionSize(kCourseRowHeight);
        for (int i = 1; i <= g.count; ++i) {
            const CourseRow& row = g.rows[std::size_t(i)];
            g.grid->setItem(i - 1, 0, new QTableWidgetItem(QString::fromStdString(row.name)));
            g.grid->setItem(i - 1, 1, new QTableWidgetItem(QString::fromStdString(row.text)));
        }
        g.grid->scrollToTop();
    }
}

void Tform0::drawCourseCell(QTableWidget* grid, const CourseRow* rows, int rowCount,
                            QPainter& canvas, int col, int row, const QRect& rect)
{
    canvas.save();
    canvas.setClipRect(rect);
    QFont font = grid->font();
    font.setBold(false);
    QString text;
    if (row == 0) {
        if (auto* item = grid->horizontalHeaderItem(col)) text = item->text();
    } else if (auto* item = grid->item(row - 1, col)) {
        text = item->text();
    }
    auto write = [&](int dx, std::uint32_t colour, bool bold) {
        font.setBold(bold);
        canvas.setFont(font);
        canvas.setPen(toQColor(colour));
        const QRect box = rect.adjusted(dx, 10, -2, 0);
        canvas.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()));
    };
    if (row == 0) {
        canvas.fillRect(rect, toQColor(kCourseHeadingBack));
        write(5, kWhite, true);
    } else if (col == 0) {
        canvas.fillRect(rect, toQColor(ColourListBack));
        const int family = row <= rowCount ? rows[row].family : 0;
        if (family > 0)
            MainIcons().draw(canvas, rect.left(), rect.top() + 3, FamilyIconIndex(family));
        write(40, kBlack, false);
    } else {
        canvas.fillRect(rect, toQColor(ColourListBack));
        DegreeIcons().draw(canvas, rect.left(), rect.top() + 10, kBulletIcon);
        write(25, kCourseLink, true);
    }
    canvas.restore();
}

void Tform0::rejaDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    drawCourseCell(reja, UpperCourses.data(), UpperCourseCount, canvas, col, row, rect);
}

void Tform0::reja2DrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    drawCourseCell(reja2, LowerCourses.data(), LowerCourseCount, canvas, col, row, rect);
}

QPoint Tform0::MouseToCell(const QTableWidget* grid, QPoint pos)
{
    const QHeaderView* heading = grid->horizontalHeader();
    const QWidget* rows = grid->viewport();
    const QRect headingArea(heading->mapTo(grid, QPoint(0, 0)), heading->size());
    const QRect rowArea(rows->mapTo(grid, QPoint(0, 0)), rows->size());
    if (heading->isVisible() && headingArea.contains(pos)) {
        const int col = heading->logicalIndexAt(pos.x() - headingArea.left());
        return col < 0 ? QPoint(-1, -1) : QPoint(col, 0);
    }
    if (rowArea.contains(pos)) {
        const QPoint p = pos - rowArea.topLeft();
        const int col = grid->columnAt(p.x());
        const int row = grid->rowAt(p.y());
        if (col >= 0 && row >= 0) return QPoint(col, row + 1);
    }
    return QPoint(-1, -1);
}

void Tform0::setGridHint(QTableWidget* grid, bool on, const QString& text)
{
    grid->setToolTip(on ? PlainToolTip(text) : QString());
    if (!on) QToolTip::hideText();
}

void Tform0::rejaMouseMove(QPoint pos)
{
    const QPoint cell = MouseToCell(reja, pos);
    if (cell.x() < 0) return;
    setGridHint(reja, false);
    setGridCursor(reja, Qt::ArrowCursor);
    if (cell.x() == 1) {
        setGridHint(reja, true, QStringLiteral("Internet... Clic/Clic! y luego espera..."));
        setGridCursor(reja, Qt::PointingHandCursor);
    }
}

void Tform0::reja2MouseMove(QPoint pos)
{
    const QPoint cell = MouseToCell(reja2, pos);
    if (cell.x() < 1 || cell.y() < 1 || cell.y() > LowerCourseCount) {
        // Nothing to open here: no hint of the last address, no hand.
        setGridHint(reja2, false);
        setGridCursor(reja2, Qt::ArrowCursor);
        return;
    }
    setGridHint(reja2, false);
    setGridCursor(reja2, Qt::ArrowCursor);
    if (cell.x() == 1) {
        const QString web = QString::fromStdString(LowerCourses[std::size_t(cell.y())].web);
        setGridHint(reja2, true, QStringLiteral("Internet... ") + web);
        setGridCursor(reja2, Qt::PointingHandCursor);
    }
}

void Tform0::openCourseAddress(const CourseRow& row)
{
    if (row.web.empty()) return;
    const QString address = QString::fromStdString(row.web);
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        desktop().showMessage(QStringLiteral("La dirección del curso no es una página web: ") +
                              address);
        return;
    }
    desktop().openUrl(url);
}

void Tform0::rejaMouseUp(QPoint pos)
{
    const QPoint cell = MouseToCell(reja, pos);
    if (cell.x() == 1 && cell.y() >= 1 && cell.y() <= UpperCourseCount)
        openCourseAddress(UpperCourses[std::size_t(cell.y())]);
}

void Tform0::reja2MouseUp(QPoint pos)
{
    const QPoint cell = MouseToCell(reja2, pos);
    if (cell.x() == 1 && cell.y() >= 1 && cell.y() <= LowerCourseCount)
        openCourseAddress(LowerCourses[std::size_t(cell.y())]);
}

void Tform0::ButtonRetroEspeClick() { PanelEspeG->hide(); }

void Tform0::LabelDejarClick()
{
    if (transition_) return;
    QWidget* certificates = SectionOrNotAvailable(WindowId::Certifica);
    if (!certificates) return;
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
    (void)DoorFrames();  // read now rather than in the door's first frame
    TimerPuerta->start();
}

void Tform0::TimerPuertaTimer()
{
    // While the door opens, the section's window is readied for its first paint.
    if (AnimFrame == 0)
        if (const auto section = sectionWindow(MenuChoice)) PrepareFirstShow(WindowOf(*section));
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
        // The lower row stands on the second copy of the tile, one tile height down.
        const int top = upper ? kUpperRowTop : TileHeight;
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
    anda->hide();  // a door stopped half-open leaves the entry's card as it was
    transition_ = false;
}

void Tform0::openSection()
{
    const auto section = sectionWindow(MenuChoice);
    QWidget* w = section ? SectionOrNotAvailable(*section) : nullptr;
    if (!w) return;
    switch (MenuEntry(MenuChoice)) {
    case MenuEntry::Degrees:
        OpenAs(w, &TForm1::OpenForInformation);
        break;
    case MenuEntry::Itineraries:
        OpenAs(w, &TForm2::OpenForItineraries);
        break;
    case MenuEntry::HigherLevel:
        OpenAs(w, &TForm8::OpenForTitles, Opener::MainMenu);
        break;
    case MenuEntry::IntermediateLevel:
        MedioFromAssistant = 0;
        OpenAs(w, &TForm3::OpenForTitles, Opener::MainMenu);
        break;
    case MenuEntry::BasicLevel:
        BrowseByTitle = 1;
        BrowseByPlace = 0;
        HelpStep = 0;
        OpenAs(w, &TFIniPro::OpenForTitles);
        break;
    case MenuEntry::Professions:
        OpenAs(w, &Tprofe::OpenForQuestionnaire);
        break;
    case MenuEntry::Questionnaires:
        OpenAs(w, &TForm2::OpenForQuestionnaires, Opener::MainMenu);
        break;
    case MenuEntry::Assistant:
        AssistantActive = 1;
        break;
    case MenuEntry::Catalogue:
    case MenuEntry::Counselling:
        break;
    }
    ShowInstead(this, w);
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
    for (QTableWidget* grid : {reja, reja2}) {
        if (watched != grid->viewport() && watched != grid->horizontalHeader()->viewport()) continue;
        auto* area = static_cast<QWidget*>(watched);
        const bool upper = grid == reja;
        auto pointer = [&] {
            return area->mapTo(grid, static_cast<QMouseEvent*>(event)->position().toPoint());
        };
        switch (event->type()) {
        case QEvent::MouseMove:
            upper ? rejaMouseMove(pointer()) : reja2MouseMove(pointer());
            break;
        case QEvent::MouseButtonRelease:
            upper ? rejaMouseUp(pointer()) : reja2MouseUp(pointer());
            break;
        case QEvent::ToolTip: {
            // The grid's hint, as the pointer handlers set it.
            const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
            if (grid->toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(at, grid->toolTip(), area);
            return true;
        }
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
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
