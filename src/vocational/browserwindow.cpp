#include "vocational/browserwindow.h"

#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/data/submapkeys.h"
#include "shared/desktop.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "shared/qtext.h"
#include "shared/timers.h"
#include "vocational/browserdraw.h"
#include "vocational/superiorviews.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace tavrino {

namespace {

// Offset at which each of the three maps shows PanelMapa as its hover label.
constexpr QPoint kHoverOffset(0, 220);
// The Catalan sub-map's areas run from 1 to 41. Area 37 opens the Barcelona list, whose items are
// the areas from 42 up.
constexpr int kCatalanMapLastArea = 41;
constexpr int kMadridMapLastArea = 28;
constexpr int kBarcelonaFirstArea = 42;
constexpr int kBarcelonaArea = 37;
constexpr int kPlaceIcon = 5;

}  // namespace

// ---- Every title window ----------------------------------------------------------------------------

void TitleBrowserWindow::makeBrowserTimers()
{
    // The stars and the blink each tick every 200 ms, and the slide every 30 ms.
    TimerEstrellas = MakeTimer(this, "TimerEstrellas", 200, &TitleBrowserWindow::TimerEstrellasTimer);
    TimerParpadeo = MakeTimer(this, "TimerParpadeo", 200, &TitleBrowserWindow::TimerParpadeoTimer);
    TimerSlide = MakeTimer(this, "TimerSlide", 30, &TitleBrowserWindow::TimerSlideTimer);
}

void TitleBrowserWindow::TimerEstrellasTimer() { ctl_.mapa->starTick(); }

// The slide's progress is kept in Slide and slidingPanel_, which SlidePanel and SlideTimerTick
// both use.
void TitleBrowserWindow::TimerSlideTimer() { SlideTimerTick(TimerSlide, Slide, slidingPanel_); }

void TitleBrowserWindow::slidePanel(bool show)
{
    SlidePanel(TimerSlide, Slide, slidingPanel_, show ? 1 : 0);
}

void TitleBrowserWindow::fillGrid(const std::vector<CentreRow>& rows, int topRow)
{
    GridRows = rows;
    // TitleOfRow[r] is the title of grid row r, or 0 for a row without one, which rejaDblClick
    // ignores.
    TitleOfRow.assign(rows.size(), 0);
    ctl_.reja->clearContents();
    // Spans are cleared so that a prompt row's span from promptGrid does not carry over to the new
    // rows.
    ctl_.reja->clearSpans();
    ctl_.reja->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ctl_.reja->setItem(int(r), 0, new QTableWidgetItem(qtext(rows[r].first)));
        ctl_.reja->setItem(int(r), 1, new QTableWidgetItem(qtext(rows[r].second)));
        TitleOfRow[r] = rows[r].title;
    }
    ctl_.reja->clearSelection();
    ctl_.reja->setCurrentItem(nullptr);
    // The grid lays itself out later (its panel is sliding in): give the scroll bar its
    // range now, so that the top row holds; the layout then keeps it within the rows.
    QScrollBar* bar = ctl_.reja->verticalScrollBar();
    // For example, 30 rows with topRow 45 give the range 0..29 and the value 29. With no rows the
    // range is 0..0 and the value is 0.
    bar->setRange(0, std::max(int(rows.size()) - 1, 0));
    bar->setValue(std::clamp(topRow, 0, bar->maximum()));
}

// One blank row rather than none.
void TitleBrowserWindow::emptyGrid() { fillGrid({{"", "", 0}}, 0); }

void TitleBrowserWindow::promptGrid(int text)
{
    fillGrid({{UIText(text), "", 0}}, 0);
    QTableWidgetItem* item = ctl_.reja->item(0, 0);
    // kPromptRole makes the delegate draw the row plain, and the enabled-only flags keep both
    // cells from being selected.
    item->setData(kPromptRole, true);
    item->setFlags(Qt::ItemIsEnabled);
    ctl_.reja->item(0, 1)->setFlags(Qt::ItemIsEnabled);
    ctl_.reja->setSpan(0, 0, 1, 2);  // the whole width of the grid
}

char TitleBrowserWindow::takeTown(int town)
{
    // Restores the place list code saved when the towns were listed. Returns the saved letter, or
    // 0 when none was saved.
    Places.SelectedTown = town;
    Places.PlaceListCode = Places.SavedPlaceList;
    return Places.SavedPlaceLetter.empty() ? 0 : Places.SavedPlaceLetter[0];
}

void TitleBrowserWindow::takePlaceList(char letter, std::initializer_list<std::string_view> longKeys)
{
    // For example, digit '2' and letter 'H' make the key "2H", which marks long town names. An
    // empty list code gives digit 0, whose key matches no entry.
    Places.PlaceListDigit = Places.PlaceListCode.empty() ? 0 : Places.PlaceListCode[0];
    const std::string key = std::string(1, Places.PlaceListDigit) + letter;
    Places.LongTownNames = std::find(longKeys.begin(), longKeys.end(), key) != longKeys.end();
}

void TitleBrowserWindow::relistProvinces()
{
    // Back to the first stage: the next choice picks a province, not a town.
    Places.TownStage = 0;
    promptGrid(kChooseProvinceText);
    // No province is chosen any more.
    ctl_.PanelCarSel->setCaption({});
    ctl_.PanelCarSel->hide();
    ctl_.ListSelLugFP->clear();
    // At most 100 provinces are listed; ProvinceNames counts from 1.
    for (int p = 1; p <= std::min(Places.ProvinceCount, 100); ++p)
        AddIconItem(ctl_.ListSelLugFP, qtext(Places.ProvinceNames[std::size_t(p)].view()), kPlaceIcon);
}

// ---- The two windows with regional sub-maps ----------------------------------------------------------

void RegionalBrowserWindow::setUpMaps()
{
    ctl_.mapa->useRegionMap();
    ctl_.mapac->useSubMapC();
    ctl_.mapam->useSubMapM();
    for (RegionMap* m : {ctl_.mapa, ctl_.mapac, ctl_.mapam}) {
        m->setHoverLabel(ctl_.PanelMapa, kHoverOffset);
        m->setAreaCursor(true);
    }
    connect(ctl_.mapac, &RegionMap::clicked, this, &RegionalBrowserWindow::mapacClick);
    connect(ctl_.mapam, &RegionMap::clicked, this, &RegionalBrowserWindow::mapamClick);
    connect(ctl_.listBarcelona, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { listBarcelonaClick(i.row() + 1); });
    connect(ctl_.BotCerrar, &QPushButton::clicked, this, &RegionalBrowserWindow::BotCerrarClick);
    connect(ctl_.ListSelLugFP, &QListWidget::clicked, this, [this] { ListSelLugFPClick(); });
}

void RegionalBrowserWindow::fillBarcelonaList()
{
    ctl_.listBarcelona->clear();
    // Item i of the list, counted from 1, is area i + 41, as listBarcelonaClick reads it.
    for (int i = kBarcelonaFirstArea; i <= std::min(SubMapCAreaCount, kSubMapCAreaCapacity); ++i)
        ctl_.listBarcelona->addItem(qtext(SubMapCAreaNames[std::size_t(i)]));
}

void RegionalBrowserWindow::mapacClick()
{
    // Only areas 1 to 41 act. Area 37 shows the Barcelona list with its close button instead of
    // listing places.
    const int area = RegionUnderMouse;
    if (area < 1 || area > kCatalanMapLastArea)
        return;
    SelectedAreaC = area;
    ctl_.PanelMapa->hide();
    if (area == kBarcelonaArea) {
        ctl_.listBarcelona->show();
        ctl_.listBarcelona->raise();
        ctl_.BotCerrar->show();
        ctl_.BotCerrar->raise();
        return;
    }
    ListSelLugFPClick();
}

void RegionalBrowserWindow::listBarcelonaClick(int item)
{
    // Item 3 gives area 44. Item 5 and items past the last area are ignored.
    if (item < 1 || item == 5 || item + 41 > std::min(SubMapCAreaCount, kSubMapCAreaCapacity))
        return;
    RegionUnderMouse = SelectedAreaC = item + 41;
    ListSelLugFPClick();
}

void RegionalBrowserWindow::BotCerrarClick()
{
    ctl_.listBarcelona->hide();
    ctl_.BotCerrar->hide();
}

void RegionalBrowserWindow::mapamClick()
{
    // Only areas 1 to 28 of the Madrid sub-map act.
    const int area = RegionUnderMouse;
    if (area < 1 || area > kMadridMapLastArea)
        return;
    ctl_.PanelMapa->hide();
    SelectedAreaM = area;
    ListSelLugFPClick();
}

void RegionalBrowserWindow::choosePlace(int item, bool printing)
{
    char letter = 0;
    // At the first stage, item is the province's row, counted from 1 and offset from
    // FirstProvince: FirstProvince 10 and item 3 give province 12, and an item below 1 counts as
    // 1. The first character of its code becomes the list code and the second the letter. At the
    // second stage the town comes from the list's current row.
    if (Places.TownStage == 0) {
        const int c = Places.FirstProvince + std::max(item, 1) - 1;
        const FixedText<2> code = c >= 1 && c <= 64 ? ProvinceCodes[std::size_t(c)] : FixedText<2>();
        Places.PlaceListCode = std::string(1, code.at(1));
        letter = code.at(2);
    } else {
        letter = takeTown(ctl_.ListSelLugFP->currentRow() + 1);
    }
    takePlaceList(letter, {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"});
    // An active sub-map sets the digit whatever the province gave: '4' for the Catalan one, '2'
    // for Madrid, Madrid winning if both are set. Only digits '1' to '4' lead to a listing; any
    // other digit leaves the screen as it is.
    if (SubMapCActive)
        Places.PlaceListDigit = '4';
    if (SubMapMActive)
        Places.PlaceListDigit = '2';
    if (Places.PlaceListDigit >= '1' && Places.PlaceListDigit <= '4')
        listPlacesOfProvince(Places.PlaceListDigit - '0', letter, printing);
}

void RegionalBrowserWindow::listPlacesOfProvince(int list, char letter, bool printing)
{
    std::vector<std::int32_t> lines;
    int topLine = 0;
    const bool subMap = SubMapCActive || SubMapMActive;
    // On a sub-map, the listed lines are the entries whose key equals the chosen area's code. A
    // Madrid area takes the code of the first line of its group, and an empty key lists no line.
    if (subMap) {
        std::string key;
        if (SubMapMActive && SelectedAreaM >= 1 && SelectedAreaM <= kSubMapMGroupCount) {
            const int first = SubMapMGroupLines[std::size_t(SelectedAreaM)][1];
            if (first >= 1 && first <= kSubMapMAreaCapacity)
                key = SubMapMAreaCodes[std::size_t(first)].str();
            Places.SelectedPlaceName = "Madrid";
        }
        if (SubMapCActive && SelectedAreaC >= 1 && SelectedAreaC <= kSubMapCAreaCapacity)
            key = SubMapCAreaCodes[std::size_t(SelectedAreaC)].str();
        const auto& keys = SubMapMActive ? SubMapMKeys : SubMapCKeys;
        for (int i = 1; i <= SharedCentreLists().count(list); ++i)
            if (!key.empty() && keys[std::size_t(i)].view() == key)
                lines.push_back(i);
    } else {
        lines = ProvinceCentreLines(list, letter, (*level().places)[std::size_t(list)],
                                    ShowAllLevels != 0);
        const std::vector<Town> towns = TownsOf(list, lines, Places.LongTownNames != 0);
        // The town list is shown when the province has just been chosen or ForceTownList is set;
        // printing always goes straight to the centres. This pass saves the letter and the list
        // code for takeTown and then stops at stage 1.
        if (!printing && (Places.TownStage == 0 || ForceTownList)) {
            Places.SavedPlaceLetter = std::string(1, letter);
            Places.SavedPlaceList = Places.PlaceListCode;
            if (Places.TownStage == 0) {
                // With fewer than two provinces the first one is named whatever row is current.
                const int p =
                    Places.ProvinceCount < 2 ? 1 : std::max(ctl_.ListSelLugFP->currentRow() + 1, 1);
                Places.SelectedPlaceName = p <= std::min(Places.ProvinceCount, 100)
                                               ? Places.ProvinceNames[std::size_t(p)].str()
                                               : std::string();
            }
            ctl_.PanelCarSel->show();
            ctl_.reja->show();
            ctl_.PanelCarSel->setCaption(qtext(TrimTrailingBlanks(Places.SelectedPlaceName)));
            ctl_.ListSelLugFP->show();
            ctl_.ListSelLugFP->clear();
            for (const Town& t : towns)
                AddIconItem(ctl_.ListSelLugFP, qtext(t.name), kPlaceIcon);
            promptGrid(kChooseTownText);
            Places.TownStage = 1;
            ForceTownList = 0;
            return;
        }
        // A SelectedTown of 0 counts as the first town; a town past the list leaves topLine at 0,
        // the top.
        const int town = std::max(Places.SelectedTown, 1);
        if (town <= int(towns.size()))
            topLine = towns[std::size_t(town) - 1].firstLine;
    }
    int topRow = 0;
    const std::vector<CentreRow> rows =
        level().placeRows(list, lines, ShowAllLevels != 0, topLine, &topRow);
    ctl_.PanelSelTit->setCaption(QString(UIText(190)) + " - " +
                            UIText(ShowAllLevels ? 391 : level().onlyText));
    // From now on a double click on a grid row may open its title.
    RowTitlesValid = 1;
    ctl_.PanelCarSel->show();
    if (SubMapCActive)
        ctl_.PanelCarSel->setCaption(qtext(SubMapCAreaNames[std::size_t(std::clamp(SelectedAreaC, 0, 60))]));
    else
        ctl_.PanelCarSel->setCaption(qtext(TrimTrailingBlanks(Places.SelectedPlaceName)));
    ctl_.PanelSelTit->show();
    ctl_.listSelFP->hide();
    ctl_.reja->show();
    if (!AssistantActive)
        ctl_.reja->setFocus();
    slidePanel(false);
    // A sub-map list always opens at its first row; a province list opens at the row of the chosen
    // town.
    fillGrid(rows, subMap ? 0 : topRow);
    slidePanel(true);
    if (printing) {
        // The print lines start again from 1; each row becomes two-column lines with a first
        // column 44 wide.
        PrintLineCount = 0;
        for (const CentreRow& r : rows)
            AppendLinesToPrint(TwoColumnPrintLines(r.first, 44, r.second));
    }
}

std::vector<CentreRow> RegionalBrowserWindow::showCentresOfTitle(const std::vector<CentreRow>& rows)
{
    ctl_.listSelFP->hide();
    ctl_.reja->show();
    // With no rows, the grid shows the text 292 in a single row and the caller gets no rows back.
    if (rows.empty()) {
        fillGrid({{UIText(292), "", 0}}, 0);
        return {};
    }
    // The rows returned are the rows as shown, with the first column cut at 44.
    const std::vector<CentreRow> shown = FirstColumnCut(rows, 44);
    slidePanel(false);
    fillGrid(shown, 0);
    slidePanel(true);
    return shown;
}

void RegionalBrowserWindow::toggleAllLevels()
{
    // ForceTownList makes the next ListSelLugFPClick list the towns again even at stage 1, so the
    // town list is rebuilt for the new ShowAllLevels.
    ForceTownList = 1;
    ShowAllLevels = !ShowAllLevels;
    emptyGrid();
    ListSelLugFPClick();
}

void RegionalBrowserWindow::rejaDblClick(int row)
{
    // Ignored unless the grid was filled by a place listing and the row carries a title.
    if (!RowTitlesValid || row < 0 || row >= int(TitleOfRow.size()) ||
        TitleOfRow[std::size_t(row)] == 0)
        return;
    PendingTitle = TitleOfRow[std::size_t(row)];
    PendingTitleFlag = 1;
    Places.TownStage = 0;
    SubMapCActive = SubMapMActive = 0;
    SetShown({ctl_.ListSelLugFP, ctl_.BotImprimir, ctl_.mapac, ctl_.mapam, ctl_.listBarcelona, ctl_.BotCerrar, ctl_.PanelEstrellas,
              ctl_.PanelMapa, ctl_.BotRetrocederFP},
             false);
    ctl_.reja->setCursor(Qt::ArrowCursor);
    // Cleared so that later double clicks on the same grid do nothing until places are listed
    // again.
    RowTitlesValid = 0;
    // The family's lists are made ready first, for the way back; opening the title then sets
    // what is shown as opening it from its family does.
    showFamilyOfTitle(PendingTitle);
    // PendingTitleFlag stays set only while openTitleOfRow runs.
    openTitleOfRow();
    PendingTitleFlag = 0;
}

bool RegionalBrowserWindow::placeListed() const
{
    // On a sub-map a place is listed once an area is chosen; otherwise once the towns stage is
    // reached.
    if (SubMapCActive)
        return SelectedAreaC > 0;
    if (SubMapMActive)
        return SelectedAreaM > 0;
    return Places.TownStage == 1;
}

void RegionalBrowserWindow::printListedPlace(const std::string& suffix, bool boldCentres)
{
    if (!placeListed()) {
        // Only the provinces (or an area map) are listed: nothing to print yet.
        desktop().showMessage(QString::fromStdString(ChoosePlaceMessage()));
        return;
    }
    if (SubMapCActive)
        Places.SelectedPlaceName = SubMapCAreaNames[std::size_t(std::clamp(SelectedAreaC, 0, 60))];
    if (SubMapMActive)
        Places.SelectedPlaceName = "Madrid";
    PrintBuffer[0] = std::string(UIText(289)) + ": " +
                     TrimTrailingBlanks(Places.SelectedPlaceName) + suffix;
    PrintLineCount = 0;
    choosePlace(1, true);
    BoldLines[0] = 0;
    // BoldLines[0] holds the count and the entries after it hold line numbers: a line whose second
    // character is '-' is printed bold, up to kBoldLineCapacity lines.
    for (int i = 1; boldCentres && i <= PrintLineCount; ++i)
        if (PrintBuffer[std::size_t(i)].at(1) == '-' && BoldLines[0] < kBoldLineCapacity)
            BoldLines[std::size_t(++BoldLines[0])] = i;
    if (RunPrintDialog(this))
        PrintColumns(PrintBuffer, PrintLineCount, true);
}

bool RegionalBrowserWindow::takeRegionForPrint(int region)
{
    // False while no region choice is open, leaving the click to the caller. Otherwise the click
    // is taken, though a region out of range or already chosen adds nothing.
    if (!PrintRegionChoice)
        return false;
    if (region < 1 || region > kRegionCount || PrintRegionChosen[std::size_t(region)])
        return true;
    PrintRegionChosen[std::size_t(region)] = 1;
    // The name is cut from position 3, to at most ListWidth characters.
    ctl_.ListImp->addItem(qtext(utf8Mid(RegionNames[std::size_t(region)].view(), 3,
                                std::size_t(std::max(ListWidth, 0)))));
    PrintRegionOrder.push_back(region);
    return true;
}

void RegionalBrowserWindow::dropRegionFromPrint(int index)
{
    // The list's rows and PrintRegionOrder stay parallel; removing a row removes its region and
    // frees it to be chosen again.
    if (index < 0 || index >= ctl_.ListImp->count() || index >= int(PrintRegionOrder.size()))
        return;
    delete ctl_.ListImp->takeItem(index);
    const int r = PrintRegionOrder[std::size_t(index)];
    if (r >= 1 && r <= kRegionCount)
        PrintRegionChosen[std::size_t(r)] = 0;
    PrintRegionOrder.erase(PrintRegionOrder.begin() + index);
}

std::vector<int> RegionalBrowserWindow::regionsToPrint() const
{
    std::vector<int> regions;
    // With a region choice, the first PrintRegionCount regions in the order they were chosen, the
    // count clamped to the chosen regions; otherwise every region from 1 to kRegionCount.
    if (PrintRegionChoice)
        regions.assign(PrintRegionOrder.begin(),
                       PrintRegionOrder.begin() +
                           std::clamp<std::ptrdiff_t>(PrintRegionCount, 0,
                                                      std::ptrdiff_t(PrintRegionOrder.size())));
    else
        for (int r = 1; r <= kRegionCount; ++r)
            regions.push_back(r);
    return regions;
}

void RegionalBrowserWindow::openRegionChoice()
{
    ctl_.PanelImp->show();
    ctl_.PanelImp->raise();
    ctl_.PanelEstrellas->show();
    // Each opening starts a new choice with no region chosen.
    PrintRegionOrder.clear();
    PrintRegionChosen.fill(0);
    ctl_.ListImp->clear();
    PrintRegionChoice = 1;
}

void RegionalBrowserWindow::takeRegionChoice()
{
    ctl_.PanelImp->hide();
    // The count is read before the list is cleared. PrintRegionOrder and PrintRegionChoice are
    // kept, so regionsToPrint then gives the chosen regions.
    PrintRegionCount = ctl_.ListImp->count();
    ctl_.ListImp->clear();
}

void RegionalBrowserWindow::BotRetroClick()
{
    ctl_.PanelImp->hide();
    // Cancels the choice: regionsToPrint then gives every region.
    PrintRegionChoice = 0;
}

void RegionalBrowserWindow::showPrintPreview(int pointSize)
{
    ctl_.reja->hide();
    ctl_.listSelFP->clear();
    // A monospaced font keeps the print buffer's columns lined up.
    QFont courier(QStringLiteral("Courier New"), pointSize);
    courier.setStyleHint(QFont::TypeWriter);
    ctl_.listSelFP->setFont(courier);
    ctl_.listSelFP->setCursor(Qt::ArrowCursor);
    ctl_.listSelFP->show();
    // 1001 makes the list's SectionLineDelegate draw every line plain.
    SectionMarkRow = 1001;
    for (int i = 1; i <= PrintLineCount && i <= kPrintLineCapacity; ++i)
        ctl_.listSelFP->addItem(qtext(PrintBuffer[std::size_t(i)].view()));
    ctl_.listSelFP->resize(ctl_.listSelFP->width(), SavedListHeight);
    PrintRegionChoice = 0;
}

}  // namespace tavrino
