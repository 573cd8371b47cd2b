/*
 * Builds the degrees window, wires its controls and lets the user browse degrees. A branch clicked
 * in Listramas fills the listgrados grid. Alternatively, a grouping picked in ComboAgru fills
 * Tree. Choosing a degree in either one sets the title and opens its universities detail. Grid
 * rows and tree nodes both reach a degree number through RowDegree, which is indexed from 1, with
 * 0 for headings. BrowserPrompt records whether the title panel is asking the user to choose, and
 * setTitle clears it. FormCreate runs last in the constructor, after every handler is connected,
 * and it loads the degree data files only when the start has not failed.
 */
#include "degrees/grados.h"
#include "degrees/gradosdelegados.h"
#include "degrees/gradosexplica.h"
#include "degrees/gradostext.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/pasarelaFP.h"
#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/imagelists.h"
#include "shared/markedlines.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

namespace tavrino {

namespace {

// Item data role that holds a tree node's index into RowDegree (k + 1). TreeClick reads it back to
// find the node's degree.
constexpr int kRoleNode = Qt::UserRole + 2;

// Tolerates a null button, so every caption can be set in one uniform list.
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
    // Runs right after setupUi and before anything below, so the section components exist before
    // the handlers and delegates that follow are attached.
    createSectionComponents();

    TimerSlide = new QTimer(this);
    TimerSlide->setObjectName(QStringLiteral("TimerSlide"));
    // A tick every 30 ms drives the sliding of the detail panel through TimerSlideTimer.
    TimerSlide->setInterval(30);

    // Both viewports send their events to eventFilter. The grid gets hover hints and release
    // clicks, and ListSel gets mouse moves.
    listgrados->viewport()->installEventFilter(this);
    Tree->viewport()->setAttribute(Qt::WA_Hover);
    ListSel->viewport()->installEventFilter(this);

    Listramas->setItemDelegate(new BranchDelegate(Listramas));
    listgrados->setItemDelegate(new DegreeGridDelegate(listgrados));
    Tree->setItemDelegate(new TreeDelegate(Tree));
    // Both lists share the same marked-line delegate and icon, but each gets its own option pair.
    GridNotas->setItemDelegate(new MarkedLineDelegate(degreeIcon(3), {true, 2}, GridNotas));
    ListSel->setItemDelegate(new MarkedLineDelegate(degreeIcon(3), {false, 0}, ListSel));

    // Handlers.
    connect(BotMenuGrados, &QPushButton::clicked, this, &TForm1::BotMenuGradosClick);
    connect(BotMenuInfo, &QPushButton::clicked, this, &TForm1::BotMenuInfoButtonClick);
    connect(BotMenuArtes, &QPushButton::clicked, this, &TForm1::BotMenuArtesButtonClick);
    connect(BotMenuRetro, &QPushButton::clicked, this, &TForm1::BotMenuRetroClick);
    connect(ButEstadisticas, &QPushButton::clicked, this, &TForm1::ButEstadisticasClick);
    // The explanation panel, opened from the information sub-menu, which closes.
    Explanation = new DegreesExplanation(this);
    connect(botinfo1, &QPushButton::clicked, this, [this] {
        Explanation->open();
        PanelMenu2->hide();
    });
    // Masters, other studies, web links, arts and their printing.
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

    FormCreate();
}

TForm1::~TForm1()
{
}

// Qt::UniqueConnection keeps a second call with the same map from connecting the signals twice,
// which would scroll or rebuild twice per click.
void TForm1::FollowRegionMap(TForm7* map)
{
    // A region clicked on the pop-up map brings this window's grid to it.
    connect(map, &TForm7::regionRowChosen, this, &TForm1::ScrollGridNotasTo, Qt::UniqueConnection);
    connect(map, &TForm7::doubleDegreesRegionChosen, this, &TForm1::ShowDoubleDegreesOfRegion,
            Qt::UniqueConnection);
}

void TForm1::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TForm1);
    // These are the panels' designed tops. BotMenuGradosClick places the panels 100 px below them,
    // so the offset never accumulates.
    PanelSelTop = PanelSel->y();
    PanelSelTitTop = PanelSelTit->y();
    PanelCarSelTop = PanelCarSel->y();

    BranchListShown = 1;
    SelectedDegree = 0;
    PrintMode = 0;
    ReturnDegree = 0;
    ReturnDegreePending = 0;
    Arts.close();

    LoadDegreesData();

    listgrados->setColumnWidth(0, 375);
    listgrados->setColumnWidth(1, 12);
    GridNotas->setColumnWidth(0, 360);
    GridNotas->setColumnWidth(1, 60);
    styleSectionComponents();

    // The column widths and styling above are still applied on a failed start, but no degree data
    // file is loaded.
    if (StartupFailed)
        return;  // the main routine ends the program
    LoadDegreeDataFiles();
    DoubleDegreesMode = 0;
    DegreesSection = 0;
}

void TForm1::LoadDegreesData()
{
    // Opens each sub-menu to the right of PanelMenu, 30 px above the button that opens it.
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
    // The item order fixes the meaning of ComboAgruChange's cases. Index 0 brings back the branch
    // list, and indices 1 to 4 build the sub-area, activity, itinerary and all-degrees trees.
    for (int t : {375, 374, 377, 376, 372})
        ComboAgru->addItem(UIText(t));
    ComboAgru->setEditable(false);
    ComboAgru->setPlaceholderText(UIText(373));
    // With no current item the combo shows the placeholder text, UIText(373).
    ComboAgru->setCurrentIndex(-1);

    // A start that failed before this window was created ends the program: nothing more
    // is read (and reported again).
    if (!LoadDegreeLanguageFiles())
        return;
    DegreeOrUniversitySection = 0;
    Arts.close();
}

// ---- Menu panel and browser ----------------------------------------------------------------------

void TForm1::botinformacionClick() { PanelMenu->show(); }

void TForm1::OpenForInformation() { botinformacionClick(); }

void TForm1::BotMenuInfoButtonClick()
{
    // Each sub-menu hides the other, so at most one of PanelMenu2 and PanelMenu4 is open.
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
    // The statistics window may not exist. In that case the user is told the section is not
    // available and this window stays shown.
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
    // Pushes the selection panels 100 px below their designed tops, which FormCreate recorded.
    PanelSel->move(PanelSel->x(), PanelSelTop + 100);
    PanelSelTit->move(PanelSelTit->x(), PanelSelTitTop + 100);
    PanelCarSel->move(PanelCarSel->x(), PanelCarSelTop + 100);
    RichSalidas->move(RichSalidas->x(), LabelMaster->y());

    // Both section markers are set to 1 here. FormCreate sets DegreesSection back to 0 and
    // LoadDegreesData does the same for DegreeOrUniversitySection.
    DegreeOrUniversitySection = 1;
    DegreesSection = 1;
    PanelMenu->hide();
    PanelMenu2->hide();
    PanelMenu4->hide();
    // Nothing of an earlier degree or section stays over the branches: the title panel asks
    // for a branch until a degree is chosen.
    clearDegreeDetail();
    showBrowserPrompt(790);
    PanelTree->show();
    Listramas->show();
    listgrados->hide();
    Tree->hide();
    // The combo names no tree grouping over the branches (its first item is this list).
    if (ComboAgru->currentIndex() > 0)
        ComboAgru->setCurrentIndex(-1);

    Listramas->clear();
    BranchListShown = 1;
    // Items 0 to 4 are branches 1 to 5 of BranchNames. The sixth item, UIText(523), reaches
    // ListramasClick as branch 6.
    for (int b = 1; b <= 5; ++b)
        Listramas->addItem(qtext(BranchNames[std::size_t(b)].str()));
    Listramas->addItem(UIText(523));
}

void TForm1::ListramasClick()
{
    const int row = Listramas->currentRow();
    if (row < 0)
        return;
    // List rows count from 0 and branches from 1. Row 0 gives BranchRows(1), and the final item
    // gives BranchRows(6).
    const int b = row + 1;
    listgrados->show();
    Listramas->hide();
    Tree->hide();

    const std::vector<DegreeRow> rows = BranchRows(b);
    fillDegreeList(rows);
    // Tells ButtonRetroNClick that the user is now inside a branch, so Back returns to the branch
    // list instead of leaving.
    BranchListShown = 0;
    // A prompt already on the title changes to 791. A degree's title, which has BrowserPrompt 0,
    // stays.
    if (BrowserPrompt)
        showBrowserPrompt(791);
}

void TForm1::listgradosMouseMove(int row, const QPoint& globalPos)
{
    // Grid row r maps to RowDegree[r + 1]. A row outside the table, or a heading, gives degree 0
    // and therefore no hint.
    const int d = row >= 0 && row + 1 < int(RowDegree.size()) ? RowDegree[std::size_t(row) + 1] : 0;
    const std::string hint = d > 0 ? NoteHint(d) : std::string();
    if (hint.empty()) {
        QToolTip::hideText();
        listgrados->setToolTip({});
        return;
    }
    // Plain text: the notes are data, never markup.
    const QString text = QStringLiteral("<p style='white-space:pre'>") +
                         qtext(hint).toHtmlEscaped().replace('\n', QStringLiteral("<br>")) +
                         QStringLiteral("</p>");
    listgrados->setToolTip(text);
    // The tip is hidden once when the mouse reaches a new row, so each row's hint is shown fresh.
    // Within the same row, showText keeps following the pointer.
    if (row != LastHintRow) {
        QToolTip::hideText();
        LastHintRow = row;
    }
    QToolTip::showText(globalPos, text, listgrados);
}

void TForm1::showDetailButtons()
{
    // These are the same seven buttons that clearDegreeDetail hides. BotIntUni is hidden there but
    // is not shown here.
    for (QWidget* b : {static_cast<QWidget*>(BotUni), static_cast<QWidget*>(BotReq),
                       static_cast<QWidget*>(BotSal), static_cast<QWidget*>(BotDoblesCar),
                       static_cast<QWidget*>(BotPonde), static_cast<QWidget*>(BotCorte),
                       static_cast<QWidget*>(BotImprimirN)})
        b->show();
}

void TForm1::setTitle(const QString& text)
{
    // Leaving the prompt state means the title keeps this text when later branch or grouping
    // clicks would otherwise replace it with prompt 791.
    BrowserPrompt = 0;
    PanelSelTit->setCaption(text);
}

void TForm1::clearDegreeDetail()
{
    for (QWidget* c : {static_cast<QWidget*>(BotUni), static_cast<QWidget*>(BotReq),
                       static_cast<QWidget*>(BotSal), static_cast<QWidget*>(BotDoblesCar),
                       static_cast<QWidget*>(BotPonde), static_cast<QWidget*>(BotCorte),
                       static_cast<QWidget*>(BotImprimirN), static_cast<QWidget*>(BotIntUni),
                       static_cast<QWidget*>(GridNotas), static_cast<QWidget*>(ListSel),
                       static_cast<QWidget*>(listSel2), static_cast<QWidget*>(RichSalidas),
                       static_cast<QWidget*>(LabelMaster), static_cast<QWidget*>(LabelMaster2),
                       static_cast<QWidget*>(PanelSel), static_cast<QWidget*>(PanelCarSel)})
        c->hide();
    ListSel->clear();
    RichSalidas->clear();
    GridNotas->clearContents();
    // Besides clearing the contents, the row count drops to 0, so no empty rows remain from the
    // previous degree.
    GridNotas->setRowCount(0);
    hideStarMap();
    DoubleDegreesMode = 0;
}

void TForm1::showBrowserPrompt(int n)
{
    PanelSelTit->setCaption(UIText(n));
    PanelSelTit->show();
    // Remembering n marks the title as a prompt. setTitle resets it to 0.
    BrowserPrompt = n;
}

void TForm1::listgradosMouseUp(int row)
{
    if (row < 0 || row >= listgrados->rowCount())
        return;
    // The same row-to-degree mapping as the hover hint. For example, with RowDegree {0, 0, 31},
    // row 1 chooses degree 31 and row 0, a heading, chooses none.
    SelectedDegree = row + 1 < int(RowDegree.size()) ? RowDegree[std::size_t(row) + 1] : 0;
    DoubleDegreesMode = 0;
    ReturnDegreePending = 0;
    if (SelectedDegree == 0) {
        // A heading chooses no degree: nothing to show but what to choose.
        clearDegreeDetail();
        showBrowserPrompt(791);
        return;
    }
    showDetailButtons();
    setTitle(TrimmedDegreeName(SelectedDegree));
    // The detail of a newly chosen degree always opens on its universities view.
    BotUniClick();
}

void TForm1::ComboAgruChange()
{
    listgrados->hide();
    Listramas->hide();
    Tree->show();
    if (BrowserPrompt)
        showBrowserPrompt(791);
    // The combo index is shifted by one. Index 0 is case 1, which rebuilds the branch list and
    // hides Tree again even though it was just shown. An index of -1 reaches the default case and
    // builds nothing.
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
    // Slot 0 is unused, so node k (from 0) stores its degree at k + 1 and keeps k + 1 in
    // kRoleNode.
    RowDegree.assign(nodes.size() + 1, 0);
    QTreeWidgetItem* parent = nullptr;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const TreeEntry& n = nodes[k];
        RowDegree[k + 1] = n.degree;
        // A level-1 node nests under the latest level-0 node, and before any level-0 node it goes
        // to the top. For example, nodes {0, "Health", 0} and {1, "Nursing", 12} give RowDegree
        // {0, 0, 12}, with Nursing under Health.
        QTreeWidgetItem* item = n.level == 1 && parent ? new QTreeWidgetItem(parent)
                                                       : new QTreeWidgetItem(Tree);
        if (n.level == 0)
            parent = item;
        item->setText(0, qtext(n.text));
        item->setData(0, kRoleNode, int(k + 1));
        // Icon 1 marks a node with a degree, and icon 4 marks a heading.
        item->setIcon(0, QIcon(degreeIcon(n.degree ? 1 : 4)));
    }
}

void TForm1::BuildSubAreaTree()
{
    // Only the sub-area tree sets this flag. TreeClick reads it to choose the selected icon of
    // top-level nodes.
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
    // Selected icon: image 2 for a child node, image 0 for a top node in the other trees, and
    // image 2 for a childless top node in the sub-area tree. A sub-area top node with children
    // keeps its icon.
    int selectedImage = -1;
    if (level == 1)
        selectedImage = 2;
    else if (!TreeBySubArea)
        selectedImage = 0;
    else if (node->childCount() == 0)
        selectedImage = 2;
    if (selectedImage >= 0) {
        QIcon icon = node->icon(0);
        // The pixmap is added to the node's existing icon for the Selected mode only, so its
        // normal image stays.
        icon.addPixmap(degreeIcon(selectedImage), QIcon::Selected);
        node->setIcon(0, icon);
    }
    const int k = node->data(0, kRoleNode).toInt();
    ReturnDegreePending = 0;
    listgrados->hide();
    Listramas->hide();
    Tree->show();
    // A node without the role reads 0, and so does an index outside RowDegree. Either way it is
    // treated as a heading.
    const int d = k >= 1 && k < int(RowDegree.size()) ? RowDegree[std::size_t(k)] : 0;
    if (d == 0) {
        // A heading shows no degree: the title panel asks for one.
        clearDegreeDetail();
        showBrowserPrompt(791);
        return;
    }
    SelectedDegree = d;
    DoubleDegreesMode = 0;
    showDetailButtons();
    setTitle(TrimmedDegreeName(d));
    BotUniClick();
}

void TForm1::ButtonRetroNClick()
{
    // Inside a branch's degree list, or in any tree, Back returns to the branch list. Only from
    // the branch list itself does it leave this view.
    if (!BranchListShown || Tree->isVisible()) {
        BotMenuGradosClick();
        return;
    }
    ReturnDegreePending = 0;
    PanelTree->hide();
    hideStarMap();
    BotRetrocederClick();
}

// The qualifier calls the namespace function. An unqualified call inside this member would resolve
// to the member itself and recurse.
void TForm1::SlidePanel(QWidget* panel, int mode) { tavrino::SlidePanel(TimerSlide, Slide, panel, mode); }

void TForm1::TimerSlideTimer() { SlideTimerTick(TimerSlide, Slide, PanelSel); }

void TForm1::ResetSelection()
{
    ListSel->setCursor(Qt::ForbiddenCursor);
    PanelCarSel->hide();
    // Clearing the title through setTitle also resets BrowserPrompt to 0.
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
    Explanation->stopTimers();
    if (ConfirmQuit())
        event->accept();
    else
        event->ignore();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (navigationEvent(watched, event))
        return true;
    // navigationEvent has first claim on every event. Only the events it does not take reach the
    // handling below.
    if (watched == listgrados->viewport()) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::ToolTip) {
            const QPoint pos = event->type() == QEvent::MouseMove
                                   ? static_cast<QMouseEvent*>(event)->position().toPoint()
                                   : static_cast<QHelpEvent*>(event)->pos();
            const QModelIndex i = listgrados->indexAt(pos);
            listgradosMouseMove(i.isValid() ? i.row() : -1,
                                listgrados->viewport()->mapToGlobal(pos));
            // Only ToolTip events are consumed, so Qt's own tooltip does not replace the hint.
            // Mouse moves still reach the grid.
            return event->type() == QEvent::ToolTip;
        }
        // A release outside any row does nothing. The release is not consumed, so the grid still
        // handles it.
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
    // The map window may not exist, in which case showing and hiding it do nothing.
    if (TForm7* map = Window<WindowId::Form7>())
        map->ShowMap(this);
}

void TForm1::hideStarMap()
{
    if (TForm7* map = Window<WindowId::Form7>())
        map->HideMap();
}

// ---- Degree list ----------------------------------------------------------------------------------

// Rows of the degree list; RowDegree and HeadingRow follow them.
void TForm1::fillDegreeList(const std::vector<DegreeRow>& rows)
{
    // RowDegree is indexed by row + 1, with slot 0 unused, while HeadingRow is indexed by row. For
    // example, rows {heading "Sciences"} and {"Physics", 31} give RowDegree {0, 0, 31} and
    // HeadingRow {1, 0}.
    RowDegree.assign(rows.size() + 1, 0);
    HeadingRow.assign(rows.size(), 0);
    listgrados->clearContents();
    listgrados->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        RowDegree[r + 1] = rows[r].degree;
        HeadingRow[r] = rows[r].heading ? 1 : 0;
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(qtext(c == 0 ? rows[r].text : rows[r].mark));
            // Both cells of a row carry the heading flag, the text cell as well as the mark cell.
            item->setData(kRoleHeading, rows[r].heading);
            listgrados->setItem(int(r), c, item);
        }
    }
    listgrados->scrollToTop();
}

}  // namespace tavrino
