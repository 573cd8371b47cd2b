/*
 * Builds the basic-level vocational training window on the shared title browser: it loads its
 * titles, subjects, place blocks and its own centre list 2, then drives the browsing in steps. A
 * click on a family group lists that group's families, a family lists its titles, and hovering a
 * title shows its first subject lines, while a click opens the title with its section buttons. The
 * region map then lists the centres of the selected title in a region, or, when browsing by place,
 * the region's provinces. ListClickLock, CurrentHeadingLine and the hover counters carry the state
 * between these handlers, and the three section buttons either show a section or add it to a
 * printout according to PrintMode.
 */
#include "vocational/inipro.h"


#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/codes.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/programsettings.h"
#include "shared/data/references.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/data/submapkeys.h"
#include "shared/desktop.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "shared/qtext.h"
#include "vocational/browserdraw.h"
#include "vocational/superiorviews.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace tavrino {

namespace {

// Each group shows a picture of one of its families (community services, building).
constexpr int kGroupIcons[9] = {14, 2, 37, 33, 8, 19, 0, 42, 28};
// Icon of each province item that mapaClick adds to ListSelLugFP.
constexpr int kPlaceIcon = 5;
// Height to which ListPreFam is reset before it is refilled, also passed to setTitleLists.
constexpr int kFamilyListHeight = 115;
// Most headings kept; BasicHeadingLines has this many slots after its count slot.
constexpr int kHeadingCapacity = 26;
constexpr int kFirstGroupLine = 39;

// The item under y of a list (1-based), as the hover rules count it: top index + y / item
// height + 1.
int itemAt(const QListWidget* list, int y, int itemHeight)
{
    // The row at the top-left of the viewport is the first visible item; an empty list or no item
    // there counts as 0.
    const int top = list->count() > 0 ? list->indexAt(QPoint(1, 1)).row() : 0;
    // For example, with row 3 on top, y 60 and items 27 high the result is 3 + 2 + 1 = 6; a zero
    // height is taken as 1 so there is no division by zero.
    return std::max(top, 0) + y / std::max(itemHeight, 1) + 1;
}

// The info lines of a section code, from character 3, width characters.
std::vector<std::string> infoSection(std::string_view code, int width)
{
    std::vector<std::string> lines;
    // Only lines within both the loaded count and the table capacity are scanned.
    for (int i = 1; i <= std::min(InfoLineCount, kInfoLineCapacity); ++i) {
        // A line belongs to the section when its first two characters equal the code, so " 8" and
        // "10" both need two characters.
        const std::string_view line = InfoLines[std::size_t(i)].view();
        if (utf8Left(line, 2) == code)
            lines.emplace_back(utf8Mid(line, 3, std::size_t(std::max(width, 0))));
    }
    return lines;
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------------

TFIniPro::TFIniPro(QWidget* parent) : TitleBrowserWindow(parent)
{
    // setupUi must run first so that the widget members exist for the calls below.
    setupUi(this);
    setControls(formControls(static_cast<const Ui::TFIniPro&>(*this)));

    makeBrowserTimers();
    setSlidingPanel(PanelSel);
    setTitleLists(ListTitFP, Listsel, kFamilyListHeight);
    // The basic level has no second title table, so those two slots are null and the extra value
    // is 0.
    setLevel({&BasicTitles, &BasicTitleCount, nullptr, nullptr, &BasicPlaceTitles, 0,
              &SelectedBasicTitle});
    titlesInWorkList_ = true;

    SetUpCentreGrid(reja, 320);
    // The last number given to each delegate is the item height that the hover maths assumes (27
    // for groups, 22 for titles).
    ListSelFp->setItemDelegate(new IconListDelegate(MainIcons(), {2, 0}, {50, 6}, 27, ListSelFp));
    ListPreFam->setItemDelegate(new IconListDelegate(MainIcons(), {2, 0}, {40, 4}, 33, ListPreFam));
    ListTitFP->setItemDelegate(new IconListDelegate(DegreeIcons(), {2, 0}, {20, 0}, 22, ListTitFP));
    ListSelLugFP->setItemDelegate(
        new IconListDelegate(DegreeIcons(), {2, 0}, {20, 0}, 20, ListSelLugFP));
    Listsel->setItemDelegate(new DashHeadingDelegate(Listsel));
    // Only these two lists react to hovering: eventFilter routes their viewports' mouse moves to
    // the MouseMove handlers.
    for (QListWidget* l : {ListSelFp, ListTitFP}) {
        l->viewport()->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
    }

    connect(ListSelFp, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListSelFpMouseUp(i.row()); });
    connect(ListPreFam, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListPreFamMouseUp(i.row()); });
    connect(ListTitFP, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListTitFPMouseUp(i.row()); });
    connect(ListSelLugFP, &QListWidget::clicked, this, [this] { ListSelLugFPClick(); });
    connect(mapa, &RegionMap::clicked, this, &TFIniPro::mapaClick);
    // Moving over the map's gradient box hides the region hover label.
    connect(degradeMapa2, &ImageBox::mouseMoved, PanelMapa, &QWidget::hide);
    connect(BotLug, &QPushButton::clicked, this, &TFIniPro::BotLugClick);
    connect(BotRequisitos, &QPushButton::clicked, this, &TFIniPro::BotRequisitosClick);
    connect(BotAsig, &QPushButton::clicked, this, &TFIniPro::botAsigClick);
    connect(BotTra, &QPushButton::clicked, this, &TFIniPro::BotTraClick);
    connect(BotImprimir, &QPushButton::clicked, this, &TFIniPro::BotImprimirClick);
    connect(BotRetrocederFP, &QPushButton::clicked, this, &TFIniPro::BotRetrocederFPClick);

    // FormCreate runs after the connections, so its list fills and loads happen with the handlers
    // already wired.
    FormCreate();
    // The step caption shows only with a text.
    PanelSelTit->setShownWithCaptionOnly(true);
}

TFIniPro::~TFIniPro()
{
}

void TFIniPro::OpenForTitles()
{
    ListSelFp->show();
    BotLug->show();
    BotRetrocederFP->show();
}

void TFIniPro::FormCreate()
{
    // PrintMode 0 means the section buttons show on screen rather than adding to a printout.
    ApplyWindowFrame(this, WindowKind::TFIniPro);
    mapa->useRegionMap();
    mapa->setHoverLabel(PanelMapa, QPoint(0, 130));
    mapa->setAreaCursor(true);
    PrintMode = 0;

    setWindowTitle(UIText(338));
    LabelAno->setText(QString(UIText(175)) + "  " + "2025/26");
    BotRequisitos->setText(UIText(277));
    BotAsig->setText(UIText(30));
    BotTra->setText(UIText(278));
    BotImprimir->setText(UIText(36));
    BotLug->setText(UIText(584));
    PanelSelTit0->setCaption(UIText(577));
    BotRetrocederFP->setText(UIText(82));
    HoverGroupItem = 0;
    if (InfoLineCount >= 54)
        LabelFPIp1->setText(
            qtext(Trimmed(utf8Mid(InfoLines[54].view(), 4, std::size_t(ListWidth)))));

    Lists = SharedCentreLists();
    // List 2 is replaced by this window's own copy, so that the centre searches here read
    // BasicCentreList2.
    Lists.lists[2] = &BasicCentreList2;
    // A start that already failed ends the program: nothing more is read (and reported).
    if (!StartupFailed) {
        // Loading order matters: buildFamilyGroups needs BasicTitles to find the family headings.
        LoadPlaceBlocks(DataDir + "datlugbasphp", BasicPlaceTitles);
        LoadListFile(DataDir + LanguageFolder + "fpba", BasicTitles, BasicTitleCount,
                     TitleListWidth);
        LoadSubjectsFile(DataDir + LanguageFolder + "asignaba", BasicSubjects);
        buildFamilyGroups();
        ListClickLock = 0;
        PanelSelTit0->show();
        LoadListFile(DataDir + "lu2", BasicCentreList2, CentreCount2, ListWidth);
        // The Madrid key column of the freshly loaded list is blanked before any search reads it.
        BlankMadridKeyColumn(BasicCentreList2, CentreCount2);
        // StartupFailed is checked again, so the references are checked only when it is still
        // clear after the loads.
        if (!StartupFailed)
            CheckBasicWindowReferences();
    }

    Labeltitulo->setFont([this] {
        QFont f = Labeltitulo->font();
        f.setBold(true);
        return f;
    }());
    SetTextColour(Labeltitulo, 0x000080);
    for (QLabel* l : {LabelFPIp1, LabelAno}) {
        QFont f = l->font();
        f.setPointSize(22);
        l->setFont(f);
    }
    SetTextColour(LabelFPIp1, 0x800000);
    SetTextColour(LabelAno, ColourMenuText);
    for (Panel* p : {PanelSelTit0, PanelSelTit, PanelCarSel})
        p->setTextColour(toQColor(ColourEmphasis));
    SetBackgroundColour(this, ColourListBack);
    SetBackgroundColour(PanelMapa, 0x00FFFF);
    SetTextColour(PanelMapa, kBlack);
    BlinkCount = 0;
    FillProvinceCodes();
}

void TFIniPro::buildFamilyGroups()
{
    // Slot 0 is the heading count, so the fill also resets the count to 0.
    BasicHeadingLines.fill(0);
    // A title line with '-' in its second position is a family heading; its line number is stored
    // as heading n, so families are numbered by their order in "fpba".
    for (int i = 1; i <= std::min(BasicTitleCount, kListCapacity); ++i)
        if (BasicTitles[std::size_t(i)].at(1) == '-' && BasicHeadingLines[0] < kHeadingCapacity)
            BasicHeadingLines[std::size_t(++BasicHeadingLines[0])] = i;
    ListSelFp->clear();
    for (int k = 1; k <= kFamilyGroupCount; ++k) {
        FamilyGroup& g = BasicFamilyGroups[std::size_t(k)];
        const int line = kFirstGroupLine + k;
        // The degrees window keeps the number of families in FamilyCount; the group lines
        // stand after them in the same table (empty when the file is shorter).
        const std::string_view text = Families[std::size_t(line)].view();
        // The group name starts at column 7; columns 1 to 6 hold the three two-character family
        // numbers.
        g.name = Trimmed(utf8Mid(text, 7, std::size_t(ListWidth)));
        for (int f = 0; f < 3; ++f) {
            std::int32_t v = 0;
            // A field that is not a number stands for no family.
            g.families[std::size_t(f)] =
                parseInteger(columns(text, std::size_t(1 + 2 * f), std::size_t(2 + 2 * f)), v) ? v
                                                                                               : 0;
        }
        // Groups map to icons one to one, so group k uses kGroupIcons[k - 1].
        AddIconItem(ListSelFp, qtext(g.name.view()), kGroupIcons[k - 1]);
    }
}

bool TFIniPro::validTitle(int t) const
{
    // Titles are 1-based and limited by both the loaded count and the table capacity.
    return t >= 1 && t <= std::min(BasicTitleCount, kListCapacity);
}

FamilyList TFIniPro::levelFamilies(int group) const
{
    FamilyList list;
    if (group < 1 || group > kFamilyGroupCount)
        return list;
    // A family number of 0 (not a number) or beyond the heading count is skipped, so a group can
    // list fewer than three families.
    for (int family : BasicFamilyGroups[std::size_t(group)].families)
        if (family >= 1 && family <= BasicHeadingLines[0]) {
            const int line = BasicHeadingLines[std::size_t(family)];
            // The heading text starts after its marker character; the family number fills both the
            // heading and the value of the item.
            list.items.push_back({std::string(utf8Mid(BasicTitles[std::size_t(line)].view(), 2,
                                                      std::size_t(TitleListWidth))),
                                  family, family});
        }
    return list;
}

int TFIniPro::levelFamilyLine(int family) const
{
    // Returns 0 for an unknown family, which levelTitles treats as no titles.
    return family >= 1 && family <= BasicHeadingLines[0] ? BasicHeadingLines[std::size_t(family)]
                                                         : 0;
}

std::vector<std::int32_t> TFIniPro::levelTitles(int family) const
{
    std::vector<std::int32_t> titles;
    const int heading = levelFamilyLine(family);
    if (heading < 1)
        return titles;
    // The titles run to the line before the next heading; after the last heading only its
    // next line is taken.
    const int last = family < BasicHeadingLines[0] ? BasicHeadingLines[std::size_t(family) + 1] - 1
                                                   : heading + 1;
    // The walk also stops at the first line past the loaded titles.
    for (int line = heading + 1; line <= last && validTitle(line); ++line)
        titles.push_back(line);
    return titles;
}

// ---- Title view ------------------------------------------------------------------------------------

void TFIniPro::ListSelFpMouseUp(int item)
{
    // item is the 0-based row of the click; rows past the nine groups are ignored.
    if (item < 0 || item >= ListSelFp->count() || item >= kFamilyGroupCount)
        return;
    PanelSel->show();
    ListPreFam->show();
    PanelSelTit->show();
    PanelSelTit->setCaption(UIText(578));
    SetShown({ListTitFP, ListFPExpli, Labeltitulo}, false);
    // The lock stops hover from moving the group selection while a group is open.
    ListClickLock = 1;
    CurrentGroupItem = item + 1;
    SelectOnly(ListSelFp, item);
    const FamilyGroup& g = BasicFamilyGroups[std::size_t(CurrentGroupItem)];
    // A group whose first family number is 0 has no families to list, so it goes straight to the
    // places view.
    if (g.families[0] == 0) {
        BotLugClick();
        return;
    }
    HoverTitleItem = 0;
    ListPreFam->resize(ListPreFam->width(), kFamilyListHeight);
    ListPreFam->clear();
    FamilyOfItem.clear();
    for (int f = 0; f < 3; ++f)
        GroupFamilies[std::size_t(f + 1)] = g.families[std::size_t(f)];
    // A family without a heading in the title list is not listed.
    for (const FamilyItem& f : levelFamilies(CurrentGroupItem).items) {
        // FamilyOfItem keeps the family number of each row, since skipped families leave the rows
        // unaligned with the group's slots.
        FamilyOfItem.push_back(f.heading);
        AddIconItem(ListPreFam, qtext(f.text), FamilyIconIndex(f.heading));
    }
}

void TFIniPro::ListSelFpMouseMove(int y)
{
    if (ListClickLock != 0)
        return;
    // 27 must match the group delegate's item height for the hovered row to be right.
    const int item = itemAt(ListSelFp, y, 27);
    if (item < 1 || item > ListSelFp->count() || item == HoverGroupItem)
        return;
    SelectOnly(ListSelFp, item - 1);
    HoverGroupItem = item;
}

void TFIniPro::ListPreFamMouseUp(int item)
{
    if (item < 0 || item >= int(FamilyOfItem.size()))
        return;
    const int family = FamilyOfItem[std::size_t(item)];
    // CurrentHeadingLine is set below so that title row n (1-based) maps to title line
    // CurrentHeadingLine + n.
    const int n = fillTitleList(levelTitles(family));
    ListTitFP->show();
    ListFPExpli->clear();
    // Without titles nothing can be hovered to fill the explanation box.
    ListFPExpli->setVisible(n > 0);
    CurrentGroupItem = item + 1;
    CurrentHeadingLine = levelFamilyLine(family);
    Labeltitulo->move(ListTitFP->x(), ListTitFP->y() - 15);
    // With titles the label is a padded prompt; without titles it names the family followed by
    // text 292.
    Labeltitulo->setText(
        n > 0 ? QString(26, ' ') + UIText(307) + "..."
              : qtext(Trimmed(ListPreFam->item(item)->text().toStdString())) + " - " +
                    UIText(292));
    Labeltitulo->show();
    HoverTitleItem = 0;
}

void TFIniPro::ListTitFPMouseMove(int y)
{
    // 22 must match the title delegate's item height.
    const int item = itemAt(ListTitFP, y, 22);
    if (item < 1 || item > ListTitFP->count() || item == HoverTitleItem)
        return;
    SelectOnly(ListTitFP, item - 1);
    HoverTitleItem = item;
    ListFPExpli->move(ListTitFP->x() + 15, ListTitFP->y() + ListTitFP->height() + 10);
    ListFPExpli->show();
    ListFPExpli->clear();
    // item is 1-based here, so the first row gives the line just after the heading.
    const int t = CurrentHeadingLine + item;
    // Headings, lines past the subject table and invalid lines leave the explanation box empty.
    if (!validTitle(t) || BasicTitles[std::size_t(t)].at(1) == '-' || t > kSubjectTitleCapacity)
        return;
    ListFPExpli->addItem(QString("    ") + UIText(271));
    for (int l = 1; l <= 5; ++l)
        ListFPExpli->addItem(qtext(BasicSubjects[std::size_t(t)][std::size_t(l)].view()));
}

void TFIniPro::ListTitFPMouseUp(int item)
{
    // item is 0-based here, hence the + 1, unlike the hover handler.
    const int t = CurrentHeadingLine + item + 1;
    if (item < 0 || item >= ListTitFP->count() || !validTitle(t))
        return;
    // Opening a title releases the group lock and clears any region chosen before.
    ListClickLock = 0;
    RegionChosen = 0;
    SetShown({PanelSelTit0, ListSelFp, ListFPExpli, BotLug}, false);
    openTitle(t);
    PanelSel->show();
    reja->hide();
    SetShown({BotRequisitos, BotAsig, BotTra, BotImprimir, BotRetrocederFP}, true);
    // The browse flags tell mapaClick to list centres of this title rather than provinces.
    BrowseByTitle = 1;
    BrowseByPlace = 0;
    showTitleStars();
}

void TFIniPro::mapaClick()
{
    // Region numbers outside 1..kRegionCount (no region under the mouse) are ignored.
    const int r = RegionUnderMouse;
    if (r < 1 || r > kRegionCount)
        return;
    SelectedRegion = r;
    PrintMode = 0;
    PanelMapa->hide();
    const std::vector<std::string> lines = GatherRegionProvinces(Places, r);
    // WorkList1 is 1-based and holds at most kListCapacity province lines.
    for (std::size_t n = 0; n < lines.size() && n < std::size_t(kListCapacity); ++n)
        WorkList1[n + 1] = lines[n];
    if (BrowseByTitle) {
        RegionChosen = 1;
        PanelSelTit->setCaption(UIText(323));
        int list = 0;
        char letter = 0;
        // The place list code is the list number as one digit, or empty when the first province
        // has no code.
        Places.PlaceListCode =
            ProvinceCode(Places.FirstProvince, list, letter) ? std::string(1, char('0' + list))
                                                             : std::string();
        listCentresOfTitleInRegion();
        return;
    }
    if (!BrowseByPlace)
        return;
    Places.TownStage = 0;
    PanelEstrellas->hide();
    // With a single province the province list is skipped and its name goes straight to
    // ListSelLugFPClick.
    if (Places.ProvinceCount == 1) {
        SingleProvinceName = TrimTrailingBlanks(WorkList1[1].view());
        ListSelLugFPClick();
        return;
    }
    // Slot 0 of WorkList1 holds the region name, read from its character 3 on.
    WorkList1[0] = std::string(utf8Mid(RegionNames[std::size_t(r)].view(), 3,
                                       std::size_t(ListWidth)));
    ListSelLugFP->clear();
    for (const std::string& l : lines)
        AddIconItem(ListSelLugFP, qtext(l), kPlaceIcon);
    ListSelLugFP->show();
    promptGrid(kChooseProvinceText);
}

void TFIniPro::listCentresOfTitleInRegion()
{
    const std::vector<CentreRow> rows =
        CentresOfTitleInRegion(Places, BasicPlaceTitles, SelectedBasicTitle, false, Lists);
    Listsel->hide();
    reja->show();
    // The grid is cleared first, so an empty result shows no rows left from a former search.
    fillGrid({{"", "", 0}}, 0);
    if (rows.empty()) {
        desktop().beep();
        WorkList2[1] = std::string(UIText(292));
        Listsel->setCursor(Qt::ArrowCursor);
        Listsel->clear();
        Listsel->addItem(UIText(292));
        // With no centres the grid and Listsel both show text 292, after a beep.
        fillGrid({{UIText(292), "", 0}}, 0);
        return;
    }
    // The panel slides out, is refilled with the first column cut to 44 characters, then slides
    // back in.
    slidePanel(false);
    fillGrid(FirstColumnCut(rows, 44), 0);
    slidePanel(true);
}

// ---- Sections ----------------------------------------------------------------------------------

std::vector<std::string> TFIniPro::RequirementLines() const { return infoSection(" 8", ListWidth); }

std::vector<std::string> TFIniPro::SubjectLines(bool) const
{
    // The modules section takes info section " 9" at width 98, a blank line, then the title's
    // subject lines from 6 on; the print flag makes no difference.
    std::vector<std::string> lines = infoSection(" 9", 98);
    lines.emplace_back();
    const int t = SelectedBasicTitle;
    // A title outside the subject table adds no subject lines, only the info lines.
    if (t >= 1 && t <= kSubjectTitleCapacity)
        for (int l = 6; l <= kSubjectLinesPerTitle; ++l)
            lines.emplace_back(BasicSubjects[std::size_t(t)][std::size_t(l)].view());
    return lines;
}

std::vector<std::string> TFIniPro::JobLines(bool print) const
{
    std::vector<std::string> lines;
    // The screen form starts with a blank line and the jobs heading; a printout omits them, as its
    // section carries its own caption.
    if (!print) {
        lines.emplace_back();
        lines.emplace_back(std::string("  ") + std::string(UIText(199)));
    }
    const int t = SelectedBasicTitle;
    if (t >= 1 && t <= kSubjectTitleCapacity)
        for (int l = 1; l <= 5; ++l)
            lines.emplace_back(BasicSubjects[std::size_t(t)][std::size_t(l)].view());
    lines.emplace_back();
    // The general jobs text of info section "10" follows the title's own five lines and a blank
    // line.
    for (std::string& l : infoSection("10", 98))
        lines.push_back(std::move(l));
    return lines;
}

void TFIniPro::showSection(const QString& caption, const std::vector<std::string>& lines)
{
    PanelSelTit->setCaption(caption);
    showSectionLines(lines, false);
}

void TFIniPro::BotRequisitosClick()
{
    // In print mode each button adds its section, numbered 1 to 3, to the printout instead of
    // showing it.
    if (PrintMode)
        appendPrintSection(1, UIText(29), RequirementLines());
    else
        showSection(UIText(29), RequirementLines());
}

void TFIniPro::botAsigClick()
{
    if (PrintMode)
        appendPrintSection(2, UIText(312), SubjectLines(true));
    else
        showSection(UIText(312), SubjectLines(false));
}

void TFIniPro::BotTraClick()
{
    if (PrintMode)
        appendPrintSection(3, UIText(199), JobLines(true));
    else
        showSection(UIText(199), JobLines(false));
}

void TFIniPro::closeEvent(QCloseEvent* event)
{
    // The close is always ignored: the window is only left through its back steps or
    // ReturnFromSection.
    event->ignore();
    // The blink timer is stopped before the back steps, so it does not keep running once the
    // window is left.
    TimerParpadeo->stop();
    // The back steps run until they leave the window, so that a later opening finds the groups
    // list alone and not over the view the window was closed on.
    constexpr int kMostBackSteps = 8;
    // At most eight back steps, so that a step which never hides the window cannot loop forever.
    for (int step = 0; step < kMostBackSteps && !isHidden(); ++step)
        BotRetrocederFPClick();
    // If the back steps did not leave the window, it is returned from directly.
    if (!isHidden())
        ReturnFromSection(this);
}

void TFIniPro::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The groups list comes back with its caption.
    if (ListSelFp->isVisibleTo(this))
        PanelSelTit0->show();
}

bool TFIniPro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        // Only the y position matters, as the hover handlers turn it into a row.
        const int y = static_cast<QMouseEvent*>(event)->position().toPoint().y();
        if (watched == ListSelFp->viewport())
            ListSelFpMouseMove(y);
        else if (watched == ListTitFP->viewport())
            ListTitFPMouseMove(y);
    }
    // The event is passed on in every case, so the lists still get their mouse moves.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
