#include "degrees/grados.h"


#include "degrees/MapaEstrellas.h"
#include "degrees/pasarelaFP.h"
#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/degreedata.h"
#include "shared/data/degreetexts.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/imagelists.h"
#include "shared/markedlines.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"


#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <filesystem>

namespace fs = std::filesystem;

namespace tavrino {

TForm1* Form1 = nullptr;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString trimmedName(int d) { return q(Trimmed(DegreeName(d))); }

fs::path languageFile(const char* name) { return fs::path(DataDir + LanguageFolder + name); }
fs::path dataFile(const char* name) { return fs::path(DataDir + name); }


// TForm1.ImageList1: 1 degree node, 4 heading node, 0 and 2 selected nodes, 3 the bullet.
QPixmap degreeIcon(int index)
{
    return DegreeIcons().pixmap(index);
}

// TForm1.ImageListRamas (40 x 40).
QPixmap branchIcon(int index)
{
    return BranchIcons().pixmap(index);
}

constexpr int kRoleDegree = Qt::UserRole;
constexpr int kRoleHeading = Qt::UserRole + 1;
constexpr int kRoleNode = Qt::UserRole + 2;

// The branches of knowledge: icon at (left + 10, top), text at (left + 65, top + 10).
class BranchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), 40};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        static constexpr int kIcon[6] = {0, 5, 1, 4, 2, 3};
        const bool selected = o.state & QStyle::State_Selected;
        p->save();
        p->fillRect(o.rect, selected ? o.palette.highlight() : o.palette.base());
        p->setFont(o.font);
        p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
        p->drawText(o.rect.adjusted(65, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    i.data().toString());
        if (i.row() >= 0 && i.row() < 6)
            p->drawPixmap(o.rect.left() + 10, o.rect.top(), branchIcon(kIcon[i.row()]));
        p->restore();
    }
};

// The degree grid: headings white and bold on ColourHeadingBack; degrees with the bullet;
// the note mark white on blue behind its text only.
class DegreeGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QString text = i.data().toString();
        const bool heading = i.data(kRoleHeading).toBool();
        const bool selected = o.state & QStyle::State_Selected;
        const QRect r = o.rect;
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        p->save();
        QFont f = o.font;
        if (i.column() == 0) {
            if (heading) {
                p->fillRect(r, toQColor(ColourHeadingBack));
                f.setBold(true);
                p->setFont(f);
                p->setPen(toQColor(kWhite));
                p->drawText(r, flags, text);
            } else {
                p->fillRect(r, selected ? o.palette.highlight() : o.palette.base());
                p->drawPixmap(r.left() + 2, r.top(), degreeIcon(3));
                p->setFont(f);
                p->setPen(selected ? o.palette.highlightedText().color()
                                   : o.palette.text().color());
                p->drawText(r.adjusted(20, 0, 0, 0), flags, text);
            }
        } else {
            p->fillRect(r, selected && !heading ? o.palette.highlight() : o.palette.base());
            if (!text.isEmpty()) {
                p->setFont(f);
                const QRect box = p->boundingRect(r, flags, text);
                p->fillRect(box, toQColor(0xFF0000));
                p->setPen(toQColor(kWhite));
                p->drawText(box, flags, text);
            }
        }
        p->restore();
    }
};

// The tree: headings (not of level 1, with children) blue, other nodes navy, red under the
// mouse; the focused node in white.
class TreeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        const bool level1 = i.parent().isValid();
        const bool heading = !level1 && i.model()->hasChildren(i);
        std::uint32_t c = 0x800000;
        if (heading)
            c = 0xFF0000;
        else if (o->state & QStyle::State_MouseOver)
            c = 0x0000FF;
        o->palette.setColor(QPalette::Text, toQColor(c));
        o->palette.setColor(QPalette::HighlightedText, toQColor(kWhite));
    }
};

void setCaption(QPushButton* b, const QString& text)
{
    if (b)
        b->setText(text);
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------------

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    Ui::TForm1::setupUi(this);
    createSectionComponents();

    TimerSlide = new QTimer(this);
    TimerSlide->setObjectName(QStringLiteral("TimerSlide"));
    TimerSlide->setInterval(30);

    listgrados->viewport()->installEventFilter(this);
    Tree->viewport()->setAttribute(Qt::WA_Hover);
    ListSel->viewport()->installEventFilter(this);

    Listramas->setItemDelegate(new BranchDelegate(Listramas));
    listgrados->setItemDelegate(new DegreeGridDelegate(listgrados));
    Tree->setItemDelegate(new TreeDelegate(Tree));
    GridNotas->setItemDelegate(new MarkedLineDelegate(degreeIcon(3), {true, 2}, GridNotas));
    ListSel->setItemDelegate(new MarkedLineDelegate(degreeIcon(3), {false, 0}, ListSel));

    // Handlers.
    connect(BotMenuGrados, &QPushButton::clicked, this, &TForm1::BotMenuGradosClick);
    connect(BotMenuInfo, &QPushButton::clicked, this, &TForm1::BotMenuInfoButtonClick);
    connect(BotMenuArtes, &QPushButton::clicked, this, &TForm1::BotMenuArtesButtonClick);
    connect(BotMenuRetro, &QPushButton::clicked, this, &TForm1::BotMenuRetroClick);
    connect(ButEstadisticas, &QPushButton::clicked, this, &TForm1::ButEstadisticasClick);
    // Masters, other studies, web links, explanation panel, arts and their printing.
    setUpTextSections();
    connect(Listramas, &QListWidget::itemClicked, this, [this] { ListramasClick(); });
    connect(ComboAgru, &QComboBox::activated, this, [this] { ComboAgruChange(); });
    connect(Tree, &QTreeWidget::itemClicked, this, [this] { TreeClick(); });
    connect(ButtonRetroN, &QPushButton::clicked, this, &TForm1::ButtonRetroNClick);
    connect(TimerSlide, &QTimer::timeout, this, &TForm1::TimerSlideTimer);
    connect(BotUni, &QPushButton::clicked, this, &TForm1::BotUniClick);
    connect(BotReq, &QPushButton::clicked, this, &TForm1::BotReqClick);
    connect(BotSal, &QPushButton::clicked, this, &TForm1::BotSalClick);
    connect(BotDoblesCar, &QPushButton::clicked, this, &TForm1::BotDoblesCarMouseUp);
    connect(BotCorte, &QPushButton::clicked, this, &TForm1::BotCorteMouseUp);
    connect(BotPonde, &QPushButton::clicked, this, &TForm1::BotPondeMouseUp);
    connect(ListSel, &QListWidget::itemDoubleClicked, this, [this] { ListSelDblClick(); });
    connect(GridNotas, &QTableWidget::cellDoubleClicked, this, [this] { GridNotasDblClick(); });
    connectNavigation();

    // A region clicked on the pop-up map brings this window's grid to it.
    if (Form7) {
        connect(Form7, &TForm7::regionRowChosen, this, &TForm1::ScrollGridNotasTo);
        connect(Form7, &TForm7::doubleDegreesRegionChosen, this, &TForm1::ShowDoubleDegreesOfRegion);
    }

    FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TForm1);
    PanelSelTop = PanelSel->y();
    PanelSelTitTop = PanelSelTit->y();
    PanelCarSelTop = PanelCarSel->y();

    BranchListShown = 1;
    SelectedDegree = 0;
    PrintMode = 0;
    ReturnDegree = 0;
    ReturnDegreePending = 0;
    ArtsListShown = PlasticArtsMode = MusicMode = DanceMode = DramaMode = 0;

    LoadDegreesData();

    listgrados->setColumnWidth(0, 375);
    listgrados->setColumnWidth(1, 12);
    GridNotas->setColumnWidth(0, 360);
    GridNotas->setColumnWidth(1, 60);
    styleSectionComponents();

    if (StartupFailed)
        return;  // the main routine ends the program
    LoadDegreeDataFiles();
    DoubleDegreesMode = 0;
    DegreesSection = 0;
}

void TForm1::LoadDegreesData()
{
    PanelMenu2->move(PanelMenu->x() + PanelMenu->width(),
                     PanelMenu->y() + BotMenuInfo->y() - 30);
    PanelMenu4->move(PanelMenu->x() + PanelMenu->width(),
                     PanelMenu->y() + BotMenuArtes->y() - 30);
    Panelinicio->setGeometry(0, 0, WindowWidth, WindowHeight);
    Panelinicio->show();
    degradeini->setGeometry(Panelinicio->rect());

    // Captions and colours.
    setWindowTitle(UIText(338));
    setCaption(BotMenuRetro, UIText(82));
    setCaption(ButtonRetroN, UIText(82));
    setCaption(BotMenuDepor, UIText(300));
    setCaption(BotMenuUni, UIText(503));
    setCaption(BotMenuDobles, UIText(242));
    setCaption(BotDoblesCar, UIText(242));
    setCaption(BotUni, UIText(276));
    setCaption(BotReq, UIText(277));
    setCaption(BotSal, UIText(311));
    setCaption(ButEstadisticas, UIText(227));
    setCaption(BotMenuArtes, UIText(524));
    setCaption(BotArtesPlas, UIText(525));
    setCaption(BotMusica, UIText(526));
    setCaption(BotDanza, UIText(527));
    setCaption(BotDramatico, UIText(528));
    setCaption(botinfo1, UIText(553));
    setCaption(botinfo2, QString(UIText(111)) + "  " + UIText(178));
    setCaption(botinfo3, QString(UIText(346)) + "  " + UIText(347));
    setCaption(BotMenuGrados, UIText(523));
    setCaption(BotPonde, UIText(719));
    setCaption(BotCorte, UIText(296));
    setCaption(BotMaster, UIText(551));
    setCaption(BotMenuInfo, UIText(79));
    LabelMaster->setTextFormat(Qt::PlainText);
    LabelMaster->setText(QString(UIText(535)) + " ?");
    PanelSelTit->setCaption({});
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(ColourListBack));
    setPalette(pal);
    for (Panel* p : {PanelSelTit, PanelCarSel, PanelSel})
        p->setTextColour(toQColor(ColourEmphasis));

    ComboAgru->clear();
    for (int t : {375, 374, 377, 376, 372})
        ComboAgru->addItem(UIText(t));
    ComboAgru->setEditable(false);
    ComboAgru->setPlaceholderText(UIText(373));
    ComboAgru->setCurrentIndex(-1);

    // A start that failed before this window was created ends the program: nothing more
    // is read (and reported again).
    if (!LoadDegreeLanguageFiles())
        return;
    DegreeOrUniversitySection = 0;
    ArtsListShown = MusicMode = DanceMode = DramaMode = PlasticArtsMode = 0;
}

// ---- Menu panel and browser ----------------------------------------------------------------------

void TForm1::botinformacionClick() { PanelMenu->show(); }

void TForm1::OpenForInformation() { botinformacionClick(); }

void TForm1::BotMenuInfoButtonClick()
{
    PanelMenu2->show();
    PanelMenu2->raise();
    PanelMenu4->hide();
}

void TForm1::BotMenuArtesButtonClick()
{
    PanelMenu4->show();
    PanelMenu4->raise();
    PanelMenu2->hide();
}

void TForm1::ButEstadisticasClick()
{
    QWidget* statistics = WindowOf(WindowId::FormEstGra);
    if (!statistics) {
        sectionNotAvailable();
        return;
    }
    ShowInstead(this, statistics);
}

void TForm1::sectionNotAvailable()
{
    ShowSectionNotAvailable();
}

void TForm1::BotMenuGradosClick()
{
    PanelSel->move(PanelSel->x(), PanelSelTop + 100);
    PanelSelTit->move(PanelSelTit->x(), PanelSelTitTop + 100);
    PanelCarSel->move(PanelCarSel->x(), PanelCarSelTop + 100);
    RichSalidas->move(RichSalidas->x(), LabelMaster->y());

    DegreeOrUniversitySection = 1;
    DegreesSection = 1;
    PanelMenu->hide();
    PanelMenu2->hide();
    PanelMenu4->hide();
    PanelSel->show();
    PanelSelTit->show();
    PanelTree->show();
    Listramas->show();
    listgrados->hide();
    Tree->hide();

    Listramas->clear();
    BranchListShown = 1;
    for (int b = 1; b <= 5; ++b)
        Listramas->addItem(q(BranchNames[std::size_t(b)].str()));
    Listramas->addItem(UIText(523));
}

void TForm1::ListramasClick()
{
    const int row = Listramas->currentRow();
    if (row < 0)
        return;
    const int b = row + 1;
    listgrados->show();
    Listramas->hide();
    Tree->hide();

    const std::vector<DegreeRow> rows = BranchRows(b);
    fillDegreeList(rows);
    BranchListShown = 0;
}

void TForm1::listgradosMouseMove(int row, const QPoint& globalPos)
{
    const int d = row >= 0 && row + 1 < int(RowDegree.size()) ? RowDegree[std::size_t(row) + 1] : 0;
    const std::string hint = d > 0 ? NoteHint(d) : std::string();
    if (hint.empty()) {
        QToolTip::hideText();
        listgrados->setToolTip({});
        return;
    }
    // Plain text: the notes are data, never markup.
    const QString text = QStringLiteral("<p style='white-space:pre'>") +
                         q(hint).toHtmlEscaped().replace('\n', QStringLiteral("<br>")) +
                         QStringLiteral("</p>");
    listgrados->setToolTip(text);
    if (row != LastHintRow) {
        QToolTip::hideText();
        LastHintRow = row;
    }
    QToolTip::showText(globalPos, text, listgrados);
}

void TForm1::showDetailButtons()
{
    for (QWidget* b : {static_cast<QWidget*>(BotUni), static_cast<QWidget*>(BotReq),
                       static_cast<QWidget*>(BotSal), static_cast<QWidget*>(BotDoblesCar),
                       static_cast<QWidget*>(BotPonde), static_cast<QWidget*>(BotCorte),
                       static_cast<QWidget*>(BotImprimirN)})
        b->show();
}

void TForm1::setTitle(const QString& text) { PanelSelTit->setCaption(text); }

void TForm1::listgradosMouseUp(int row)
{
    if (row < 0 || row >= listgrados->rowCount())
        return;
    SelectedDegree = row + 1 < int(RowDegree.size()) ? RowDegree[std::size_t(row) + 1] : 0;
    DoubleDegreesMode = 0;
    ReturnDegreePending = 0;
    showDetailButtons();
    setTitle(trimmedName(SelectedDegree));
    BotUniClick();
}

void TForm1::ComboAgruChange()
{
    listgrados->hide();
    Listramas->hide();
    Tree->show();
    switch (ComboAgru->currentIndex() + 1) {
    case 1:
        BotMenuGradosClick();
        break;
    case 2:
        BuildSubAreaTree();
        break;
    case 3:
        BuildActivityTree();
        break;
    case 4:
        BuildItineraryTree();
        break;
    case 5:
        BuildAllDegreesTree();
        break;
    default:
        break;
    }
}

void TForm1::fillTree(const std::vector<TreeEntry>& nodes)
{
    Tree->clear();
    RowDegree.assign(nodes.size() + 1, 0);
    QTreeWidgetItem* parent = nullptr;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const TreeEntry& n = nodes[k];
        RowDegree[k + 1] = n.degree;
        QTreeWidgetItem* item = n.level == 1 && parent ? new QTreeWidgetItem(parent)
                                                       : new QTreeWidgetItem(Tree);
        if (n.level == 0)
            parent = item;
        item->setText(0, q(n.text));
        item->setData(0, kRoleNode, int(k + 1));
        item->setIcon(0, QIcon(degreeIcon(n.degree ? 1 : 4)));
    }
}

void TForm1::BuildSubAreaTree()
{
    TreeBySubArea = 1;
    fillTree(SubAreaTree());
}

void TForm1::BuildActivityTree()
{
    TreeBySubArea = 0;
    fillTree(ActivityTree());
}

void TForm1::BuildItineraryTree()
{
    TreeBySubArea = 0;
    fillTree(ItineraryTree());
}

void TForm1::BuildAllDegreesTree()
{
    TreeBySubArea = 0;
    fillTree(AllDegreesTree());
}

void TForm1::TreeClick()
{
    QTreeWidgetItem* node = Tree->currentItem();
    if (!node)
        return;
    const int level = node->parent() ? 1 : 0;
    int selectedImage = -1;
    if (level == 1)
        selectedImage = 2;
    else if (!TreeBySubArea)
        selectedImage = 0;
    else if (node->childCount() == 0)
        selectedImage = 2;
    if (selectedImage >= 0) {
        QIcon icon = node->icon(0);
        icon.addPixmap(degreeIcon(selectedImage), QIcon::Selected);
        node->setIcon(0, icon);
    }
    const int k = node->data(0, kRoleNode).toInt();
    ReturnDegreePending = 0;
    listgrados->hide();
    Listramas->hide();
    Tree->show();
    const int d = k >= 1 && k < int(RowDegree.size()) ? RowDegree[std::size_t(k)] : 0;
    if (d == 0) {
        ListSel->clear();
        RichSalidas->clear();
        GridNotas->clearContents();
        GridNotas->setRowCount(1);
        hideStarMap();
        setTitle({});
        return;
    }
    SelectedDegree = d;
    DoubleDegreesMode = 0;
    showDetailButtons();
    setTitle(trimmedName(d));
    BotUniClick();
}

void TForm1::ButtonRetroNClick()
{
    if (!BranchListShown || Tree->isVisible()) {
        BotMenuGradosClick();
        return;
    }
    ReturnDegreePending = 0;
    PanelTree->hide();
    hideStarMap();
    BotRetrocederClick();
}

void TForm1::SlidePanel(QWidget* panel, int mode) { tavrino::SlidePanel(TimerSlide, Slide, panel, mode); }

void TForm1::TimerSlideTimer() { SlideTimerTick(TimerSlide, Slide, PanelSel); }

void TForm1::ResetSelection()
{
    ListSel->setCursor(Qt::ForbiddenCursor);
    PanelCarSel->hide();
    setTitle({});
    ListSel->clear();
    PanelSel->hide();
    PanelSelTit->hide();
    ListSel->hide();
    PanelMenu->show();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The explanation panel's timers stop first, and stay stopped when the answer is No.
    Timergrado->stop();
    Timerfrase->stop();
    if (ConfirmQuit())
        event->accept();
    else
        event->ignore();
}

void TForm1::showEvent(QShowEvent* event) { QWidget::showEvent(event); }

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (navigationEvent(watched, event))
        return true;
    if (watched == listgrados->viewport()) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::ToolTip) {
            const QPoint pos = event->type() == QEvent::MouseMove
                                   ? static_cast<QMouseEvent*>(event)->position().toPoint()
                                   : static_cast<QHelpEvent*>(event)->pos();
            const QModelIndex i = listgrados->indexAt(pos);
            listgradosMouseMove(i.isValid() ? i.row() : -1,
                                listgrados->viewport()->mapToGlobal(pos));
            return event->type() == QEvent::ToolTip;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const QModelIndex i =
                listgrados->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (i.isValid())
                listgradosMouseUp(i.row());
        }
    } else if (watched == ListSel->viewport() && event->type() == QEvent::MouseMove) {
        ListSelMouseMove();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::showStarMap()
{
    if (Form7)
        Form7->ShowMap(this);
}

void TForm1::hideStarMap()
{
    if (Form7)
        Form7->HideMap();
}

// ---- Degree detail --------------------------------------------------------------------------------

// Rows of the degree list; RowDegree and HeadingRow follow them.
void TForm1::fillDegreeList(const std::vector<DegreeRow>& rows)
{
    RowDegree.assign(rows.size() + 1, 0);
    HeadingRow.assign(rows.size(), 0);
    listgrados->clearContents();
    listgrados->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        RowDegree[r + 1] = rows[r].degree;
        HeadingRow[r] = rows[r].heading ? 1 : 0;
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(q(c == 0 ? rows[r].text : rows[r].mark));
            item->setData(kRoleHeading, rows[r].heading);
            listgrados->setItem(int(r), c, item);
        }
    }
    listgrados->scrollToTop();
}

void TForm1::fillGridNotas(const std::vector<std::array<std::string, 2>>& rows)
{
    GridNotas->clearContents();
    GridNotas->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 2; ++c)
            GridNotas->setItem(int(r), c, new QTableWidgetItem(q(rows[r][std::size_t(c)])));
    GridNotas->clearSelection();
    GridNotas->setCurrentCell(-1, -1);
}

void TForm1::BotUniClick()
{
    DoubleDegreesMode = 0;
    if (ReturnDegreePending)
        SelectedDegree = ReturnDegree;
    if (PrintMode)
        BoldLines[1] = 1;
    const int d = SelectedDegree >= 1 && SelectedDegree <= DegreeCount ? SelectedDegree : 0;
    setTitle(d ? trimmedName(d) : q(Trimmed(DegreeNames[0].view())));
    RichSalidas->hide();
    ListSel->hide();
    if (d == 0) {
        ListSel->clear();
        GridNotas->hide();
        hideStarMap();
        return;
    }
    GridNotas->show();
    DetailLines = UniversityLines(d);
    showStarMap();
    if (!AssistantActive)
        GridNotas->setFocus();
    if (PrintMode) {
        PrintLineCount = std::int32_t(std::min<std::size_t>(DetailLines.size(), kListCapacity));
        return;
    }
    GridNotas->scrollToTop();
    SlidePanel(PanelSel, 0);
    fillGridNotas(UniversityRows(DetailLines));
    SlidePanel(PanelSel, 1);
}

void TForm1::BotDoblesCarMouseUp()
{
    if (ReturnDegreePending)
        SelectedDegree = ReturnDegree;
    const int d = SelectedDegree;
    if (d < 1 || d > DegreeCount)
        return;
    DoubleDegreesMode = 1;
    setTitle(UIText(242));
    RichSalidas->hide();
    ListSel->hide();
    GridNotas->show();
    GridNotas->scrollToTop();

    std::array<std::uint8_t, 20> regions{};
    DetailLines = DoubleDegreeLines(d, 0, &regions);
    for (int g = 1; g <= kRegionCount; ++g)
        RegionStars[std::size_t(g)] = regions[std::size_t(g)];
    std::vector<std::array<std::string, 2>> rows;
    const std::string name = DegreeName(d);
    if (DetailLines.empty()) {
        rows = {{"     " + std::string(UIText(242)) + " de...", ""},
                {"- " + name, ""},
                {"", ""},
                {"     " + std::string(UIText(393)), ""}};
        fillGridNotas(rows);
    } else {
        SlidePanel(PanelSel, 0);
        rows = {{"- " + name, ""}, {"     " + std::string(UIText(593)) + "...", ""}, {"", ""}};
        for (const std::string& l : DetailLines)
            rows.push_back(DoubleDegreeCells(l));
        fillGridNotas(rows);
        SlidePanel(PanelSel, 1);
    }
    showStarMap();
}

void TForm1::ShowDoubleDegreesOfRegion(int region)
{
    const int d = SelectedDegree;
    DetailLines = DoubleDegreeLines(d, region);
    GridNotas->show();
    GridNotas->scrollToTop();
    ListSel->hide();
    std::vector<std::array<std::string, 2>> rows{
        {"     " + std::string(UIText(242)) + " de...", ""},
        {"- " + DegreeName(d), ""},
        {"     " + std::string(UIText(593)) + "...", ""}};
    for (const std::string& l : DetailLines)
        rows.push_back(DoubleDegreeCells(l));
    fillGridNotas(rows);
}

void TForm1::ScrollGridNotasTo(int row)
{
    if (row < 0 || row >= GridNotas->rowCount())
        return;
    GridNotas->scrollTo(GridNotas->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

void TForm1::BotSalClick()
{
    GridNotas->hide();
    ListSel->hide();
    hideStarMap();
    DoubleDegreesMode = 0;
    const int d = SelectedDegree;
    if (d < 1 || d > DegreeCount)
        return;
    RichSalidas->show();
    setTitle(trimmedName(d));

    const int code = DegreeRecords[std::size_t(d)][kDegreeCodeField];
    std::vector<std::string> lines;
    std::string message;
    if (!ReadDegreeDescription(languageFile("grados.txt"), dataFile("grados.txt"), code, lines,
                               message)) {
        RichSalidas->clear();
        desktop().showMessage(q(message));
        return;
    }

    SlidePanel(PanelSel, 0);
    RichSalidas->clear();
    QFont f = RichSalidas->font();
    f.setPointSize(10);
    RichSalidas->setFont(f);
    RichSalidas->setTextColour(toQColor(kBlack));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        RichSalidas->addLine(q(lines[i]));
        if (i == 0) {
            TextAttributes a = RichSalidas->textAttributes(0);
            a.colour = toQColor(0x0000FF);
            a.bold = true;
            RichSalidas->setTextAttributes(0, int(q(lines[0]).size()), a);
        }
    }
    for (const char* heading : DescriptionHeadings()) {
        RichSalidas->setCaretPos(0);
        HighlightHeading(RichSalidas, QString::fromUtf8(heading));
    }
    SlidePanel(PanelSel, 1);
    RichSalidas->setCaretPos(0);
}

void TForm1::HighlightHeading(RichMemo* memo, const QString& text)
{
    if (text.isEmpty())
        return;
    TextAttributes a = memo->textAttributes(memo->caretPos());
    a.colour = toQColor(0x008000);
    a.bold = true;
    int pos = memo->search(text, memo->caretPos());
    while (pos >= 0) {
        memo->setSelection(pos, int(text.size()));
        memo->setTextAttributes(pos, int(text.size()), a);
        memo->setCaretPos(pos + int(text.size()));
        pos = memo->search(text, memo->caretPos());
    }
}

std::vector<std::string> TForm1::ChosenDegreeRequirementLines()
{
    RequirementsToList = 1;
    BotReqClick();
    std::vector<std::string> lines;
    for (int i = 1; i <= std::min(RequirementLineCount, kListCapacity); ++i)
        lines.emplace_back(WorkList2[std::size_t(i)].view());
    return lines;
}

void TForm1::BotReqClick()
{
    const bool toList = RequirementsToList != 0;
    if (!toList) {
        // The catalogue chooses SelectedDegree itself and sees nothing of this window.
        GridNotas->hide();
        DoubleDegreesMode = 0;
        if (ReturnDegreePending)
            SelectedDegree = ReturnDegree;
        hideStarMap();
        RichSalidas->hide();
        setTitle(trimmedName(SelectedDegree));
    }
    int n = 0;
    if (PrintMode && !toList) {
        if (PrintLineCount < kListCapacity)
            ++PrintLineCount;
        WorkList2[std::size_t(PrintLineCount)].clear();
        n = PrintLineCount;
        BoldLines[3] = PrintLineCount + 1;
    }
    const int d = SelectedDegree;
    const std::vector<std::string> lines =
        d >= 1 && d <= DegreeCount ? RequirementLines(d, toList) : std::vector<std::string>{};
    if (toList) {
        for (const std::string& l : lines)
            if (n < kListCapacity)
                WorkList2[std::size_t(++n)] = l;
        RequirementLineCount = n;
        RequirementsToList = 0;
        return;
    }
    if (lines.empty())
        return;
    for (const std::string& l : lines)
        if (n < kListCapacity)
            WorkList2[std::size_t(++n)] = l;
    if (PrintMode) {
        PrintLineCount = n;
    } else {
        SlidePanel(PanelSel, 0);
        ListSel->clear();
        ListSel->show();
        DetailLines = lines;
        for (const std::string& l : lines) {
            auto* item = new QListWidgetItem(q(l), ListSel);
            item->setSizeHint(QSize(0, 17));
        }
    }
    ListSel->scrollToTop();
    SlidePanel(PanelSel, 1);
}

void TForm1::BotCorteMouseUp() { openCutoffWindow(false); }

void TForm1::BotPondeMouseUp() { openCutoffWindow(true); }

void TForm1::openCutoffWindow(bool weighting)
{
    if (!Form6) {
        sectionNotAvailable();
        return;
    }
    GridNotas->hide();
    DoubleDegreesMode = 0;
    hideStarMap();
    Form6->show();
    Form6->raise();
    if (weighting)
        Form6->ShowWeightingPanel();
    else
        Form6->ShowCutoffPanel();
}

// ---- Selection list and marks grid -------------------------------------------------------------

void TForm1::ListSelMouseMove()
{
    if (!ArtsListShown)
        return;
    const bool hand = ListSel->cursor().shape() == Qt::PointingHandCursor;
    ListSel->setToolTip(hand ? QStringLiteral("Clic~Clic - ") + UIText(173) : QString());
}

void TForm1::ListSelDblClick()
{
    if (!ArtsListShown)
        return;
    QListWidgetItem* item = ListSel->currentItem();
    if (!item)
        return;
    const QString line = item->text().trimmed();
    if (line.left(4) == QLatin1String("http"))
        desktop().openUrl(QUrl(line));
}

void TForm1::GridNotasDblClick()
{
    if (!DegreeOrUniversitySection || DegreesSection || ChosenUniversity == 82)
        return;
    const int row = GridNotas->currentRow();
    const std::size_t k = std::size_t(row + 1);
    const int d = row >= 0 && k < UniversityRowDegree.size() ? UniversityRowDegree[k] : 0;
    if (d == 0)
        return;
    ReturnDegree = d;
    ReturnDegreePending = 1;
    DegreesSection = 1;
    BotRetrocederClick();
    BotMenuGradosClick();
    showDetailButtons();
    setTitle(trimmedName(d));
    BotUniClick();
}

}  // namespace tavrino
