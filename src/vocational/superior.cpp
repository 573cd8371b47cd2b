/*
 * Builds the higher-level window and runs its family, title and section views. The constructor
 * creates the widgets, connects every button, list and grid to its handler, then calls FormCreate,
 * which loads the region tables when the start has not failed and sets fonts, colours and texts.
 * ListPreFam shows either group names or one group's families, and GroupMode says which. Choosing
 * a title in ListTitFP opens its menu. Each menu button marks itself visited, then shows a section
 * in listSelFP through ShowTitleSection or opens the statistics window. SelectHigherTitle resets
 * the buttons to the colour FormCreate saved, so FormCreate has to run before any title is chosen.
 */
#include "vocational/superior.h"


#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/codes.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/references.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/data/submapkeys.h"
#include "shared/desktop.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "vocational/browserdraw.h"
#include "vocational/estadistica.h"
#include "vocational/superiorviews.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace tavrino {

namespace {

// Height in pixels given to ListPreFam whenever it shows groups or families at full length.
// superiorplaces.cpp declares the same value, so the two must change together.
constexpr int kTallList = 301;
// Passed to setTitleLists as the third argument, after the title list and the section list.
constexpr int kShortList = 202;
// Caption colour of a title-menu button that has been visited, turned into a QColor by toQColor.
// SelectHigherTitle puts UnvisitedCaption back on every button.
constexpr std::uint32_t kVisited = 0x800080;

}  // namespace

// ---- Creation ------------------------------------------------------------------------------------

TForm8::TForm8(QWidget* parent) : RegionalBrowserWindow(parent)
{
    // Has to run first, because every widget pointer used below is created here.
    setupUi(this);
    setControls(regionalFormControls(static_cast<const Ui::TForm8&>(*this)));

    makeBrowserTimers();
    // setLevel binds the shared browser base to the higher-level tables, the selected title and
    // PlaceCentreRows. Inherited views then read this level's data.
    setSlidingPanel(PanelSel);
    setTitleLists(ListTitFP, listSelFP, kShortList);
    setLevel({&HigherTitles, &HigherTitleCount, &HigherHeadingLines, &HigherHeadingCount,
              &HigherPlaceTitles, 392, &SelectedHigherTitle, PlaceCentreRows});
    titlesInWorkList_ = true;

    SetUpCentreGrid(reja, 367);
    ListPreFam->setItemDelegate(new IconListDelegate(MainIcons(), {2, 0}, {40, 4}, 30, ListPreFam));
    ListTitFP->setItemDelegate(new IconListDelegate(DegreeIcons(), {2, 0}, {20, 0}, 23, ListTitFP));
    ListSelLugFP->setItemDelegate(
        new IconListDelegate(DegreeIcons(), {2, 0}, {20, 0}, 20, ListSelLugFP));
    // The lambda reads SectionMarkRow when the list paints. A value that ShowTitleSection sets
    // later therefore takes effect on the next repaint.
    listSelFP->setItemDelegate(new SectionLineDelegate([this] { return SectionMarkRow; }, listSelFP));

    connect(MenuFP1, &QPushButton::clicked, this, &TForm8::MenuFP1Click);
    connect(MenuFP2, &QPushButton::clicked, this, &TForm8::MenuFP2Click);
    connect(MenuFP3, &QPushButton::clicked, this, &TForm8::menuFP3Click);
    connect(ListPreFam, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListPreFamMouseUp(i.row()); });
    connect(ListTitFP, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListTitFPMouseUp(i.row()); });
    connect(MenuFpTit1, &QPushButton::clicked, this, &TForm8::MenuFpTit1Click);
    connect(MenuFpTit2, &QPushButton::clicked, this, &TForm8::MenuFpTit2Click);
    connect(MenuFpTit3, &QPushButton::clicked, this, &TForm8::MenuFpTit3Click);
    connect(MenuFpTit4, &QPushButton::clicked, this, &TForm8::MenuFpTit4Click);
    connect(MenuFpTit5, &QPushButton::clicked, this, &TForm8::MenuFpTit5Click);
    connect(MenuFpTit6, &QPushButton::clicked, this, &TForm8::MenuFpTit6Click);
    connect(MenuFPTitEst, &QPushButton::clicked, this, &TForm8::MenuFPTitEstClick);
    connect(ButtonEstad1, &QPushButton::clicked, this, &TForm8::ButtonEstad1Click);
    connect(ButtonEstad2, &QPushButton::clicked, this, &TForm8::ButtonEstad2Click);
    connect(ButtonEstad3, &QPushButton::clicked, this, &TForm8::ButtonEstad3Click);
    connect(BotRetrocederFP, &QPushButton::clicked, this, &TForm8::BotRetrocederFPClick);
    connect(mapa, &RegionMap::clicked, this, &TForm8::mapaClick);
    connect(botTodaFP, &QPushButton::clicked, this, &TForm8::botTodaFPMouseUp);
    connect(BotInternetC, &QPushButton::clicked, this, &TForm8::BotInternetCMouseUp);
    connect(reja, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { rejaDblClick(row); });
    // ListImpClick counts items from 1 and passes item - 1 to dropRegionFromPrint, so the list row
    // itself reaches that call.
    connect(ListImp, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListImpClick(i.row() + 1); });
    connect(BotAceptar, &QPushButton::clicked, this, &TForm8::BotAceptarClick);
    connect(BotRetro, &QPushButton::clicked, this, &TForm8::BotRetroClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TForm8::BotImprimirClick);
    // Moving the mouse over degradeini hides PanelMapa.
    connect(degradeini, &ImageBox::mouseMoved, PanelMapa, &QWidget::hide);

    // Runs after the connections, with every widget already in place.
    FormCreate();
    // The step caption shows only with a text.
    PanelSelTit->setShownWithCaptionOnly(true);
}

TForm8::~TForm8()
{
}

void TForm8::OpenForTitles(Opener opener)
{
    if (opener == Opener::MainMenu) LabelFP1->show();
    PanelFP->show();
}

void TForm8::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TForm8);

    // A start that already failed ends the program: nothing more is read (and reported).
    if (!StartupFailed) {
        LoadComarcas(DataDir + "comarcas", 20);
        fillBarcelonaList();
        LoadComarcasM(DataDir + "comarcasm", 25);
        BuildSubMapKeys();
        // Checked again, so CheckSubMapReferences runs only if StartupFailed is still clear after
        // the loads and key building above.
        if (!StartupFailed)
            CheckSubMapReferences();
    }

    // Changes only the point size and keeps the widget's other font attributes.
    auto fontSize = [](QWidget* w, int size) {
        QFont f = w->font();
        f.setPointSize(size);
        w->setFont(f);
    };
    fontSize(Labeltitulo, 10);
    fontSize(LabelSelCom1, 9);
    fontSize(LabelSelCom2, 9);
    fontSize(PanelMapa, 8);
    // LabelFP0 and LabelFP1 get the same 31-point font, copied from LabelFP0.
    QFont title = LabelFP0->font();
    title.setPointSize(31);
    LabelFP0->setFont(title);
    LabelFP1->setFont(title);
    SetTextColour(LabelFP0, ColourMenuText);
    SetTextColour(LabelFP1, kWhite);
    SetBackgroundColour(PanelMapa, 0x00FFFF);
    SetTextColour(PanelMapa, kBlack);
    SetBackgroundColour(PanelImp, kWhite);

    setUpMaps();

    LabelFP0->setText(UIText(513));
    LabelFP1->setText(UIText(513));
    MenuFP1->setText(UIText(316));
    MenuFP2->setText(UIText(317));
    MenuFP3->setText(UIText(82));
    BotRetrocederFP->setText(UIText(82));
    BotRetro->setText(UIText(82));
    setWindowTitle(UIText(338));
    BotImprimir->setText(UIText(36));
    BotCerrar->setText(UIText(13));
    botTodaFP->setText(UIText(391));
    BotInternetC->setText(UIText(173));
    BotInternetC->setToolTip(UIText(174));
    LabelSelCom1->setText(QString(UIText(558)) + " " + UIText(559));
    LabelSelCom2->setText(QString(UIText(560)) + " " + UIText(561));
    BotAceptar->setText(UIText(19));
    // Enter presses the accept button of the print region choice.
    BotAceptar->setDefault(true);
    Labeltitulo->setText(UIText(307));
    ButtonEstad1->setText(UIText(228));
    ButtonEstad2->setText(UIText(231));
    ButtonEstad3->setText(QString(UIText(233)) + " - " + UIText(234));
    SetBackgroundColour(this, ColourListBack);
    PanelSelTit->setTextColour(toQColor(ColourEmphasis));
    PanelCarSel->setTextColour(toQColor(ColourEmphasis));
    SetTextColour(Labeltitulo, ColourEmphasis);

    HigherBrowsingActive = 0;
    PrintMode = 0;
    PanelSelTit->setCaption({});
    // Records listSelFP's height as setupUi laid it out, before any view resizes it.
    SavedListHeight = listSelFP->height();
    // Taken before any button is marked visited, so SelectHigherTitle can put back the button's
    // starting colour.
    UnvisitedCaption = MenuFpTit1->captionColour();
}

std::array<GradientButton*, 7> TForm8::titleMenuButtons() const
{
    // The seven title-menu buttons, reset together by SelectHigherTitle. MenuFPTitEst sits between
    // the fourth and fifth buttons.
    return {MenuFpTit1, MenuFpTit2, MenuFpTit3, MenuFpTit4, MenuFPTitEst, MenuFpTit5, MenuFpTit6};
}


// ---- Family groups, families and titles -----------------------------------------------------------

std::vector<std::string> TForm8::levelGroupNames() const
{
    // Index 0 is an empty placeholder so that group g lands at index g. The loop stops at the
    // smaller of the loaded group count and the table capacity.
    std::vector<std::string> names(1);
    for (int g = 1; g <= std::min(FamilyGroupCount, kFamilyGroupCount); ++g)
        names.push_back(TrimTrailingBlanks(FamilyGroups[std::size_t(g)].name.view()));
    return names;
}

FamilyList TForm8::levelFamilies(int group) const
{
    FamilyList list{GroupFamilyItems(group)};
    // refs counts the group's own family headings that fall within the loaded headings. tall is
    // set when GroupFamilyItems returned more items than that, which happens through the extra
    // items of groups 1 and 6. For example, group 1 with three valid headings gives 4 items
    // against refs 3, so tall is set.
    int refs = 0;
    if (group >= 1 && group <= kFamilyGroupCount)
        for (int r : FamilyGroups[std::size_t(group)].families)
            refs += r > 0 && r <= HigherHeadingCount;
    list.tall = int(list.items.size()) > refs;
    for (std::size_t k = 0; k < list.items.size(); ++k)
        list.items[k].icon = list.items[k < 3 ? k : 0].heading;
    return list;
}

void TForm8::MenuFP1Click()
{
    // GroupMode 1 makes the next ListPreFam click list a group's families instead of a family's
    // titles.
    GroupMode = 1;
    PanelFP->hide();
    LabelFP1->hide();
    PanelSel->show();
    PanelSelTit->show();
    PanelSelTit->setCaption(UIText(595));
    PrintRegionChoice = 0;
    HigherByPlace = 0;
    RowTitlesValid = 0;
    HigherBrowsingActive = 1;
    FillProvinceCodes();
    listSelFP->hide();
    listSelFP->clear();
    listSelFP->setCursor(Qt::PointingHandCursor);
    ListPreFam->resize(ListPreFam->width(), kTallList);
    ListPreFam->show();
    fillGroupNames();
}

void TForm8::ShowFamilyGroups()
{
    backToGroups();
    PanelFP->show();
    LabelFP1->show();
}

// In group mode, row r opens group r + 1. Otherwise row 0 goes back to the groups, and any other
// row goes to listFamilyTitles as it is.
void TForm8::ListPreFamMouseUp(int index)
{
    if (index < 0 || index >= ListPreFam->count())
        return;
    PanelFP->hide();
    LabelFP1->hide();
    if (GroupMode == 1) {
        listGroupFamilies(index + 1);
        return;
    }
    if (index == 0) {
        ShowFamilyGroups();
        return;
    }
    listFamilyTitles(index);
}

void TForm8::ListTitFPMouseUp(int index)
{
    if (index < 0 || index >= ListTitFP->count())
        return;
    ListTitFP->setCurrentRow(index);
    SelectHigherTitle();
}

void TForm8::SelectHigherTitle()
{
    const int chosen = ListTitFP->currentRow();
    if (chosen < 0 && !PendingTitleFlag)
        return;
    int title = 0;
    // A pending title wins over the list selection. Clearing the flag makes the next call read
    // ListTitFP again.
    if (PendingTitleFlag) {
        title = PendingTitle;
        PendingTitleFlag = 0;
    } else {
        const int item = CurrentGroupItem;
        // An item outside GroupItemHeading gives heading 0, and titleOfRow maps that heading and
        // the row to a title number.
        const int h = item >= 1 && item < int(GroupItemHeading.size())
                          ? GroupItemHeading[std::size_t(item)]
                          : 0;
        title = titleOfRow(h, chosen);
    }
    // The title must lie within both the loaded title count and the list capacity. Otherwise the
    // menu stays as it was.
    if (title < 1 || title > std::min(HigherTitleCount, kListCapacity))
        return;
    openTitle(title);
    BotRetrocederFP->show();
    PanelFpTit->show();
    for (GradientButton* b : titleMenuButtons()) {
        b->setCaptionColour(UnvisitedCaption);
        QFont f = b->font();
        f.setItalic(false);
        b->setFont(f);
    }
    // The captions are set again on each choice, after the buttons have been reset.
    MenuFpTit1->setText(UIText(317));
    MenuFpTit2->setText(UIText(277));
    MenuFpTit3->setText(UIText(319));
    MenuFpTit4->setText(QString(UIText(298)) + " " + UIText(46));
    MenuFpTit5->setText(UIText(321));
    MenuFpTit6->setText(UIText(322));
    MenuFPTitEst->setText(UIText(227));
}

void TForm8::MarkSectionButton(GradientButton* button)
{
    PanelEstadistica->hide();
    // The statistics panel is hidden even when no button is given.
    if (!button)
        return;
    button->setCaptionColour(toQColor(kVisited));
    QFont f = button->font();
    f.setItalic(true);
    button->setFont(f);
}

// Section 1 only closes the menu panels and keeps the back button. Sections 2 to 4 set the list
// mark, the caption and the lines. With print, the lines go to the print buffer instead of the
// list. Any other section number does nothing.
void TForm8::ShowTitleSection(int section, bool print)
{
    std::vector<std::string> lines;
    switch (section) {
    case 1:
        PanelFpTit->hide();
        PanelFP->hide();
        LabelFP1->hide();
        BotRetrocederFP->show();
        return;
    case 2:
        SectionMarkRow = 1001;
        PanelSelTit->setCaption(UIText(277));
        lines = RequirementSection(SelectedHigherTitle);
        break;
    case 3:
        SectionMarkRow = 100;
        PanelSelTit->setCaption(UIText(312));
        lines = SubjectSection(SelectedHigherTitle);
        break;
    case 4:
        SectionMarkRow = 1001;
        PanelSelTit->setCaption(UIText(717));
        lines = JobsSection();
        break;
    default:
        return;
    }
    if (print)
        AppendLinesToPrint(lines);
    else
        showSectionLines(lines);
}

void TForm8::MenuFpTit2Click()
{
    MarkSectionButton(MenuFpTit2);
    PrintMode = 0;
    ShowTitleSection(2, false);
}

void TForm8::MenuFpTit3Click()
{
    MarkSectionButton(MenuFpTit3);
    PrintMode = 0;
    ShowTitleSection(3, false);
}

void TForm8::MenuFpTit4Click()
{
    MarkSectionButton(MenuFpTit4);
    PrintMode = 0;
    ShowTitleSection(4, false);
}

void TForm8::MenuFpTit6Click()
{
    MarkSectionButton(MenuFpTit6);
    ListTitFP->show();
    Labeltitulo->show();
    ListPreFam->show();
    listSelFP->hide();
    reja->hide();
    // GroupMode 0 makes the next ListPreFam click open a family's titles instead of a group.
    leaveTitle();
    GroupMode = 0;
    PanelFpTit->hide();
    PanelFP->hide();
    LabelFP1->hide();
    BotRetrocederFP->show();
}

void TForm8::MenuFPTitEstClick()
{
    MarkSectionButton(MenuFPTitEst);
    PanelEstadistica->show();
    PanelEstadistica->raise();
}

namespace {

// The statistics window on one of its views, shown over this window; the message of the
// main menu while the statistics window is not part of the program.
void openStatistics(void (TEstadisticas::*view)())
{
    // When the statistics window does not exist, only the notice is shown. Otherwise the chosen
    // view is set up before the window is shown and raised.
    TEstadisticas* statistics = Window<WindowId::Estadisticas>();
    if (!statistics) {
        ShowSectionNotAvailable();
        return;
    }
    (statistics->*view)();
    statistics->show();
    statistics->raise();
    statistics->activateWindow();
}

void setStatsFamily()
{
    const int t = SelectedHigherTitle;
    // Reads field 24 of the selected title's record. An out-of-range title or a field of 0 gives
    // 5, so a field of 3 gives StatsFamily 3 and a field of 0 gives 5.
    const int family = t >= 1 && t <= kTitleCapacity ? HigherTitleRecords[std::size_t(t)][24] : 0;
    StatsFamily = family == 0 ? 5 : family;
}

}  // namespace

// The centres view does not use StatsFamily, so it is not set here.
void TForm8::ButtonEstad1Click() { openStatistics(&TEstadisticas::OpenForTitleCentres); }

void TForm8::ButtonEstad2Click()
{
    setStatsFamily();
    openStatistics(&TEstadisticas::OpenForFamilyEmployment);
}

void TForm8::ButtonEstad3Click()
{
    setStatsFamily();
    openStatistics(&TEstadisticas::OpenForTitlesAndEmployment);
}

void TForm8::menuFP3Click()
{
    LabelFP1->hide();
    PanelFP->hide();
    // Browsing is switched off before control goes back through ReturnFromSection.
    HigherBrowsingActive = 0;
    ReturnFromSection(this);
}

void TForm8::closeEvent(QCloseEvent* event)
{
    // Both timers stop before the question is asked. They are not restarted when the close is
    // refused.
    TimerParpadeo->stop();
    TimerEstrellas->stop();
    if (ConfirmQuit())
        event->accept();
    else
        event->ignore();
}

}  // namespace tavrino
