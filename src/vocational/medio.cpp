/*
 * Builds and runs the intermediate-level window on top of the shared regional browser. The
 * constructor sets up the designer widgets, timers, the level tables that the browser works on,
 * the list delegates and the event filters. Then wire connects the buttons and lists, and
 * FormCreate sets texts, fonts and colours. Each show made by the program runs FormActivate, which
 * either starts the questionnaire or shows the menu buttons. From the menu, botTit2Click opens the
 * family groups; group, family and title clicks lead to chosenTitle, whose section buttons fill
 * listSelFP. heliTimer flies botTit2 in when an opener other than the main menu starts it.
 */
#include "vocational/medio.h"


#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/codes.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/imagelists.h"
#include "shared/pictures.h"
#include "shared/timers.h"
#include "vocational/browserdraw.h"
#include "vocational/mediodraw.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace tavrino {

namespace {

// Full height of ListPreFam while it lists groups or families.
constexpr int kTallList = 301;
// Height given to setTitleLists for the title lists.
constexpr int kShortList = 169;

// Copies the widget's font, so only the point size changes and family and weight stay.
void fontSize(QWidget* w, int size)
{
    QFont f = w->font();
    f.setPointSize(size);
    w->setFont(f);
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------------

TForm3::TForm3(QWidget* parent)
    : RegionalBrowserWindow(parent), QuestionnaireLines(std::make_unique<PrintLineTable>())
{
    // setupUi creates the designer widgets; every later statement uses them.
    setupUi(this);
    setControls(regionalFormControls(static_cast<const Ui::TForm3&>(*this)));

    // heli ticks every millisecond into heliTimer. piloto and TimerVuela get no handler here.
    heli = MakeTimer(this, "heli", 1, &TForm3::heliTimer);
    piloto = MakeTimer(this, "piloto", 100);
    TimerAyu = MakeTimer(this, "TimerAyu", 100, &TForm3::TimerAyuTimer);
    TimerReduce = MakeTimer(this, "TimerReduce", 100, &TForm3::TimerReduceTimer);
    TimerVuela = MakeTimer(this, "TimerVuela", 100);
    makeBrowserTimers();
    setSlidingPanel(PanelSelec);
    setTitleLists(ListTit, listSelFP, kShortList);
    // Points the shared browser at this level's titles, headings, place titles and selected title,
    // so the base-class code works on intermediate-level data.
    setLevel({&MediumTitles, &MediumTitleCount, &MediumHeadingLines, &MediumHeadingCount,
              &MediumPlaceTitles, 390, &SelectedMediumTitle, MediumPlaceRows});

    SetUpCentreGrid(reja, 360);
    reja->setColumnWidth(1, 85);
    ListPreFam->setItemDelegate(new IconListDelegate(MainIcons(), {2, 0}, {40, 4}, 30, ListPreFam));
    ListTit->setItemDelegate(new IconListDelegate(DegreeIcons(), {2, 0}, {20, 0}, 23, ListTit));
    ListSelLugFP->setItemDelegate(
        new IconListDelegate(DegreeIcons(), {2, 0}, {20, 0}, 20, ListSelLugFP));
    ListPeque->setItemDelegate(new IconListDelegate(DegreeIcons(), {2, 0}, {20, 0}, 20, ListPeque));
    // The delegate reads SectionMarkRow on each paint, so the section handlers set it before they
    // fill listSelFP.
    listSelFP->setItemDelegate(
        new MediumSectionDelegate([this] { return SectionMarkRow; }, listSelFP));
    // The filters on ListGM2 and its viewport let eventFilter tell a mouse toggle from a key
    // toggle. Mouse moves on the grid's viewport hide PanelMapa.
    ListGM2->installEventFilter(this);
    ListGM2->viewport()->installEventFilter(this);
    reja->viewport()->setMouseTracking(true);
    reja->viewport()->installEventFilter(this);
    // These two delegates are created with ListGM as parent but are not installed here.
    areaDelegate_ = new IconListDelegate(MainIcons(), {2, 0}, {35, 2}, 30, ListGM);
    titleDelegate_ = new IconListDelegate(DegreeIcons(), {2, 0}, {20, 0}, 30, ListGM);

    // Signals are connected before FormCreate sets the initial state.
    wire();
    FormCreate();
    // The step caption shows only with a text.
    PanelSelTit->setShownWithCaptionOnly(true);
}

// Empty: QuestionnaireLines is freed by its unique_ptr.
TForm3::~TForm3()
{
}

// From the main menu the helicopter stays still. Any other opener starts heli, so heliTimer flies
// botTit2 in.
void TForm3::OpenForTitles(Opener opener)
{
    if (opener == Opener::MainMenu)
        heli->stop();
    else
        heli->start();
}

void TForm3::wire()
{
    connect(botTit2, &QPushButton::clicked, this, &TForm3::botTit2Click);
    connect(botLug2, &QPushButton::clicked, this, &TForm3::botLug2Click);
    connect(botSalir, &QPushButton::clicked, this, &TForm3::botSalirClick);
    connect(ListPreFam, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListPreFamMouseUp(i.row()); });
    connect(ListTit, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListTitMouseUp(i.row()); });
    connect(botRequisitos, &QPushButton::clicked, this, &TForm3::BotRequisitosClick);
    connect(BotPuesto, &QPushButton::clicked, this, &TForm3::BotPuestoClick);
    connect(botAsig, &QPushButton::clicked, this, &TForm3::botAsigClick);
    connect(BotRetrocederFP, &QPushButton::clicked, this, &TForm3::BotRetrocederFPClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TForm3::BotImprimirClick);
    connect(BotTodoFP, &QPushButton::clicked, this, &TForm3::BotTodoFPClick);
    connect(BotAceptar, &QPushButton::clicked, this, &TForm3::BotAceptarClick);
    connect(BotRetro, &QPushButton::clicked, this, &TForm3::BotRetroClick);
    connect(ListImp, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListImpClick(i.row()); });
    connect(mapa, &RegionMap::clicked, this, &TForm3::mapaClick);
    connect(reja, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { rejaDblClick(row); });
    connect(ListGM, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListGMMouseUp(i.row()); });
    // A check box toggled by the click under way: the click itself then changes nothing more.
    // A toggle by the keyboard is no click.
    connect(ListGM2, &QListWidget::itemChanged, this, [this] {
        // ListGM2PressSeen is set by a mouse press on the viewport and cleared by a key press, so
        // only a toggle made by a click sets CheckClickSeen.
        if (ListGM2PressSeen)
            CheckClickSeen = 1;
    });
    connect(ListGM2, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListGM2Click(i.row()); });
    connect(BitFleGMde, &QPushButton::clicked, this, &TForm3::BitFleGMdeClick);
    connect(BitFleGMiz, &QPushButton::clicked, this, &TForm3::BitFleGMizClick);
    connect(ListPeque, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListPequeClick(i.row()); });
    connect(BotImprimirCuesGM, &QPushButton::clicked, this, &TForm3::BotImprimirCuesGMClick);
    connect(BotSalirCues, &QPushButton::clicked, this, &TForm3::BotSalirCuesClick);
    // Moving the mouse over degradeMapa2 hides the map's region caption.
    connect(degradeMapa2, &ImageBox::mouseMoved, PanelMapa, &QWidget::hide);
}

void TForm3::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TForm3);
    LabelFP->setText(UIText(512));
    LabelFP1->setText(UIText(512));

    fontSize(Labeltitulo, 12);
    fontSize(ListTit, 10);
    fontSize(LabelSelCom1, 9);
    fontSize(LabelSelCom2, 9);
    fontSize(LabAyuGM, 12);
    fontSize(LabelFP, 31);
    fontSize(LabelFP1, 31);
    fontSize(ListGM, 11);
    fontSize(ListGM2, 11);
    fontSize(PanelMapa, 8);
    // The list starts at full height; the way back restores the same height.
    ListPreFam->resize(ListPreFam->width(), kTallList);

    // The groups are built once; levelGroupNames and levelFamilies read them later.
    MediumFamilyGroups = BuildMediumFamilyGroups();
    fillBarcelonaList();

    BotImprimir->setText(UIText(36));
    BotImprimirCuesGM->setText(UIText(36));
    BotRetrocederFP->setText(UIText(82));
    BotRetro->setText(UIText(82));
    botLug2->setText(UIText(276));
    botTit2->setText(UIText(190));
    botSalir->setText(UIText(54));
    BotSalirCues->setText(UIText(54));
    BotPuesto->setText(UIText(191));
    botRequisitos->setText(UIText(29));
    botAsig->setText(UIText(30));
    LabelSelCom1->setText(QString(UIText(558)) + " " + UIText(559));
    LabelSelCom2->setText(QString(UIText(560)) + " " + UIText(561));
    BotAceptar->setText(UIText(19));
    BotTodoFP->setText(UIText(391));
    BotCerrar->setText(UIText(13));
    Labeltitulo->setText(UIText(307));
    LabelPeque->setText(UIText(395));
    setWindowTitle(UIText(338));
    // Right and left arrow characters label the two questionnaire arrow buttons.
    BitFleGMde->setText(QStringLiteral("\u25B6"));
    BitFleGMiz->setText(QStringLiteral("\u25C0"));

    SetTextColour(LabelFP, ColourMenuText);
    SetTextColour(LabAyuGM, ColourMenuText);
    SetTextColour(Labeltitulo, ColourMenuText);
    SetTextColour(LabelFP1, kWhite);
    SetBackgroundColour(this, ColourListBack);
    SetBackgroundColour(PanelMapa, 0x00FFFF);
    SetTextColour(PanelMapa, kBlack);
    SetBackgroundColour(LabAyuGM, 0x00FFFF);
    SetBackgroundColour(PanelImp, kWhite);
    PanelSelTit->setTextColour(toQColor(ColourEmphasis));
    PanelCarSel->setTextColour(toQColor(ColourEmphasis));
    // The design height and geometry are kept so a list that is resized later can be restored.
    SavedListHeight = listSelFP->height();
    ListGMDesign = ListGM->geometry();

    setUpMaps();
    HeliPeque->setPicture(QPixmap::fromImage(HelicopterBitmap));
    HeliPeque->setStretch(true);

    // Print mode, flight count and click flags start cleared.
    PrintMode = 0;
    FlyCount = 0;
    CheckClickSeen = KeyClickSeen = 0;
}

void TForm3::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as a restore from the task bar,
    // and must not restart the view.
    QWidget::showEvent(event);
    // Shown by an opener, not restored from the task bar.
    if (!event->spontaneous())
        FormActivate();
}

void TForm3::FormActivate()
{
    ListClickLock = 0;
    degradeMapa2->show();
    // In questionnaire mode the menu is skipped entirely.
    if (MedioQuestionnaireMode) {
        StartQuestionnaire();
        return;
    }
    // When opened from the assistant, the menu buttons stay hidden. The flag is cleared so the
    // next show acts like a normal one.
    const bool shown = !MedioFromAssistant;
    botTit2->setVisible(shown);
    botLug2->setVisible(shown);
    botSalir->setVisible(shown);
    MedioFromAssistant = 0;
    FlyCount = 0;
}


// ---- Menu and title view -------------------------------------------------------------------------

std::vector<std::string> TForm3::levelGroupNames() const
{
    // Entry 0 stays empty, so names[g] is group g's name for g = 1..9.
    std::vector<std::string> names(1);
    for (int g = 1; g <= 9; ++g)
        names.push_back(MediumFamilyGroups[std::size_t(g)].name);
    return names;
}

FamilyList TForm3::levelFamilies(int group) const
{
    // The flag is true for groups 1 and 6. A heading counts as the group's own when it lies within
    // 1..MediumHeadingCount.
    FamilyList list{MediumGroupItems(MediumFamilyGroups, group), group == 1 || group == 6};
    std::size_t own = 0;
    if (group >= 1 && group <= 9)
        for (int h : MediumFamilyGroups[std::size_t(group)].headings)
            own += h > 0 && h <= MediumHeadingCount;
    // The first own items keep their own heading as icon, and later items take item 0's heading.
    // For example, with own = 3, items 3 and up show item 0's icon.
    for (std::size_t k = 0; k < list.items.size(); ++k)
        list.items[k].icon = list.items[k < own ? k : 0].heading;
    return list;
}

void TForm3::botTit2Click()
{
    botTit2->hide();
    botLug2->hide();
    botSalir->hide();
    PanelSelec->show();
    PanelSelTit->show();
    heli->stop();
    piloto->stop();
    BrowseByTitle = 1;
    BrowseByPlace = 0;
    RowTitlesValid = 0;
    PrintRegionChoice = 0;
    PanelImp->hide();
    PrintMode = 0;
    BotRetrocederFP->show();
    FillProvinceCodes();
    PanelSelTit->setCaption(UIText(595));
    reja->hide();
    listSelFP->hide();
    listSelFP->clear();
    listSelFP->setCursor(Qt::PointingHandCursor);
    // GroupMode 1 makes a ListPreFam click choose a group; otherwise it chooses a family.
    GroupMode = 1;
    ListPreFam->resize(ListPreFam->width(), kTallList);
    ListPreFam->show();
    fillGroupNames();
}

void TForm3::ListPreFamMouseUp(int index)
{
    if (index < 0 || index >= ListPreFam->count())
        return;
    if (GroupMode == 1) {
        listGroupFamilies(index + 1);
        return;
    }
    // In family mode, row 0 is the way back to the groups.
    if (index == 0) {
        BotRetroFamiClick();
        return;
    }
    listFamilyTitles(index);
}

void TForm3::BotRetroFamiClick() { backToGroups(); }

void TForm3::ListTitMouseUp(int index)
{
    // A title coming from the questionnaire or pending is already set. Otherwise the row is
    // resolved through the heading of the current group item, and a row with no title (0) is
    // ignored.
    if (!FromQuestionnaire && !PendingTitleFlag) {
        const int item = CurrentGroupItem;
        const int h = item >= 1 && item < int(GroupItemHeading.size())
                          ? GroupItemHeading[std::size_t(item)]
                          : 0;
        const int t = titleOfRow(h, index);
        if (t == 0)
            return;
        SelectedMediumTitle = t;
    }
    chosenTitle();
}

void TForm3::chosenTitle()
{
    ListClickLock = 0;
    SetShown({LabAyuGM, HeliPeque}, false);
    if (!FromQuestionnaire) {
        // A pending title replaces the selected one, and the pending flag is used only once.
        if (PendingTitleFlag)
            SelectedMediumTitle = PendingTitle;
        PendingTitleFlag = 0;
        SetShown({BotPuesto, botRequisitos, botAsig, BotImprimir, BotRetrocederFP}, true);
    }
    // FromQuestionnaire lasts for one title only.
    FromQuestionnaire = 0;
    openTitle(SelectedMediumTitle);
    showTitleStars();
}

int TForm3::titlePrompt() const
{
    return MedioQuestionnaireMode ? kChooseRegionText : kChooseSectionText;
}

void TForm3::BotRequisitosClick()
{
    PanelSelTit->setCaption({});
    // Marker 1001 draws every section line plainly. The subjects section uses 100, which makes "-"
    // lines headings.
    SectionMarkRow = 1001;
    showSectionLines(MediumRequirementLines(SelectedMediumTitle));
}

void TForm3::BotPuestoClick()
{
    PanelSelTit->setCaption(UIText(199));
    SectionMarkRow = 1001;
    showSectionLines(MediumSubjectLines(SelectedMediumTitle, 1, 5));
}

void TForm3::botAsigClick()
{
    PanelSelTit->setCaption(UIText(312));
    SectionMarkRow = 100;
    showSectionLines(MediumSubjectsOnScreen(SelectedMediumTitle));
}

// ---- Leaving ------------------------------------------------------------------------------------

void TForm3::botSalirClick()
{
    botTit2->hide();
    botLug2->hide();
    botSalir->hide();
    heli->stop();
    piloto->stop();
    // Everything the title and place views could have shown is hidden before the window returns.
    SetShown({listBarcelona, BotCerrar, mapac, mapam, PanelEstrellas, PanelMapa, PanelSelec,
              listSelFP, reja, ListTit, Labeltitulo, PanelSelTit, PanelCarSel, BotRetrocederFP,
              BotImprimir, BotTodoFP, ListPeque, LabelPeque}, false);
    ReturnFromSection(this);
}

void TForm3::closeEvent(QCloseEvent* event)
{
    // All seven timers are stopped before the quit is confirmed.
    for (QTimer* t : {TimerEstrellas, TimerReduce, TimerParpadeo, heli, TimerVuela, TimerAyu, piloto})
        t->stop();
    if (ConfirmQuit())
        event->accept();
    else
        event->ignore();
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    // A key press marks the next toggle as coming from the keyboard and clears the press flag, so
    // itemChanged does not set CheckClickSeen.
    if (watched == ListGM2 && event->type() == QEvent::KeyPress) {
        KeyClickSeen = 1;
        ListGM2PressSeen = 0;
    }
    if (watched == ListGM2->viewport() && event->type() == QEvent::MouseButtonPress) {
        ListGM2PressSeen = 1;
        KeyClickSeen = 0;
    }
    if (watched == reja->viewport() && event->type() == QEvent::MouseMove)
        PanelMapa->hide();
    // Events are only observed here and always passed on.
    return QWidget::eventFilter(watched, event);
}

// ---- Maps and animations ----------------------------------------------------------------------------

void TForm3::mouseMoveEvent(QMouseEvent* event)
{
    PanelMapa->hide();
    QWidget::mouseMoveEvent(event);
}

void TForm3::heliTimer()
{
    // x = 15 × FlyCount − 300: tick 1 puts the button at −285, tick 20 at 0, and tick 36 at 240.
    // There it rises to y 130 and the timer stops.
    ++FlyCount;
    botTit2->move(15 * FlyCount - 300, 150);
    botTit2->show();
    if (FlyCount >= 36) {
        botTit2->move(botTit2->x(), 130);
        heli->stop();
    }
}

}  // namespace tavrino
