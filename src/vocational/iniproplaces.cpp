// The basic-level window's places view (region, province, town and the centres of a province
// with their basic titles), its two printouts and its way back.
#include "vocational/inipro.h"

#include "shared/data/codes.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/printing.h"
#include "navigation/navigation.h"
#include "shared/qtext.h"
#include "vocational/browserdraw.h"
#include "vocational/superiorviews.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace tavrino {

namespace {

// Drops the trailing blanks first, so fixed-width place names show in panel captions without their
// padding.
QString trimmedQ(std::string_view s) { return qtext(TrimTrailingBlanks(s)); }

// Icon index given to AddIconItem for every province and town row of ListSelLugFP.
constexpr int kPlaceIcon = 5;

}  // namespace

// ---- Places view ---------------------------------------------------------------------------------

void TFIniPro::BotLugClick()
{
    // The two flags choose the place path over the title path in BotImprimirClick and
    // BotRetrocederFPClick.
    BrowseByPlace = 1;
    BrowseByTitle = 0;
    PanelEstrellas->show();
    PanelSel->show();
    PanelSelTit->show();
    PanelSelTit->setCaption(UIText(190));
    promptGrid(kChooseRegionText);
    reja->show();
    BotRetrocederFP->show();
    PanelCarSel->hide();  // no place chosen yet
    PanelCarSel->setCaption({});
    // Hides every widget of the title view, so only the map, the grid and the step caption remain.
    SetShown({ListPreFam, ListSelFp, Listsel, PanelSelTit0, ListTitFP, Labeltitulo, ListFPExpli,
              BotLug, BotTra, BotAsig, BotRequisitos}, false);
    mapa->resetPicture();
    TimerEstrellas->stop();
    // Province codes are filled here, before any click can ask ProvinceCode for a province's list
    // and letter.
    FillProvinceCodes();
}

void TFIniPro::ListSelLugFPClick()
{
    BotRetrocederFP->show();
    // One province, or a printout: the only province (or the province being printed); a town
    // is always the clicked one.
    int item = ListSelLugFP->currentRow() + 1;
    if (PrintMode || (Places.TownStage == 0 && Places.ProvinceCount < 2))
        item = 1;
    // With nothing selected, currentRow() is -1 and item becomes 0, so the click does nothing.
    // Print mode and single-province regions bypass this because item is forced to 1.
    if (item < 1)
        return;
    char letter = 0;
    if (Places.TownStage == 0) {
        // Provinces are counted from the region's first one. For example, FirstProvince 10 with
        // the third row gives province 12.
        int province = Places.FirstProvince + item - 1;
        if (province == 35)
            province = 34;
        int list = 0;
        // If the province has no code, nothing is listed and the place state stays as it was.
        if (!ProvinceCode(province, list, letter))
            return;
        // The list number is kept as a one-character digit string, for example list 2 becomes "2".
        Places.PlaceListCode = std::string(1, char('0' + list));
    } else {
        letter = takeTown(item);
    }
    // This window's own list 2 keeps Madrid's north under "H", whose towns are 35 wide.
    takePlaceList(letter, {"1J", "2G", "2H", "3G", "3E", "41", "45", "4A"});
    // Only list digits 1 to 4 lead to a listing; any other digit leaves the view unchanged.
    if (Places.PlaceListDigit >= '1' && Places.PlaceListDigit <= '4')
        listPlacesOfProvince(Places.PlaceListDigit - '0', letter, PrintMode != 0);
}

// Has two outcomes, chosen by TownStage. At stage 0 it fills ListSelLugFP with the province's
// towns and moves to stage 1. At stage 1 it fills the grid with each centre followed by its titles
// and, when printing, appends the same rows to the print buffer.
void TFIniPro::listPlacesOfProvince(int list, char letter, bool printing)
{
    // A list number with no table gives nothing to show.
    const ListTable* centres = Lists.list(list);
    if (!centres)
        return;
    const std::vector<std::int32_t> lines =
        ProvinceCentreLines(list, letter, BasicPlaceTitles[std::size_t(list)], false, Lists);
    const std::vector<Town> towns = TownsOf(list, lines, Places.LongTownNames != 0, Lists);
    if (Places.TownStage == 0) {
        // The letter and list code are saved so the town stage and the way back can rebuild this
        // province.
        Places.SavedPlaceLetter = std::string(1, letter);
        Places.SavedPlaceList = Places.PlaceListCode;
        // With fewer than two provinces no province row was clicked, so the name comes from
        // SingleProvinceName. A row outside the list gives an empty name.
        const int p = ListSelLugFP->currentRow() + 1;
        Places.SelectedPlaceName =
            Places.ProvinceCount < 2
                ? SingleProvinceName
                : (p >= 1 && p <= ListSelLugFP->count() ? ListSelLugFP->item(p - 1)->text().toStdString()
                                                        : std::string());
        PanelCarSel->show();
        PanelCarSel->setCaption(trimmedQ(Places.SelectedPlaceName));
        reja->show();
        ListSelLugFP->clear();
        for (const Town& t : towns)
            AddIconItem(ListSelLugFP, qtext(t.name), kPlaceIcon);
        ListSelLugFP->show();
        promptGrid(kChooseTownText);
        // The next click on ListSelLugFP now chooses a town instead of a province.
        Places.TownStage = 1;
        return;
    }
    BotImprimir->show();
    // SelectedTown is 1-based into towns. Its firstLine is matched against the centre lines below
    // to find the row to scroll to. An out-of-range town gives 0.
    const int scrollLine =
        Places.SelectedTown >= 1 && Places.SelectedTown <= int(towns.size())
            ? towns[std::size_t(Places.SelectedTown) - 1].firstLine
            : 0;
    std::vector<CentreRow> rows;
    int scrollRow = 0;
    for (int i : lines) {
        const ListText& line = (*centres)[std::size_t(i)];
        const std::size_t centreRow = rows.size();
        // Each centre row carries columns 2 to 45 of its line after a leading "-", columns 46 to
        // 54 as the second column, and title 0.
        rows.push_back({"-" + CentreColumns(line, 2, 45), CentreColumns(line, 46, 54), 0});
        const auto& row = BasicPlaceTitles[std::size_t(list)][std::size_t(i)];
        // row[0] holds the count of titles, clamped to 0..kPlaceTitleCapacity. For example, row[0]
        // = 3 reads row[1], row[2] and row[3].
        for (int k = 1; k <= std::clamp(row[0], 0, kPlaceTitleCapacity); ++k) {
            const int t = row[std::size_t(k)];
            if (validTitle(t))  // a title outside the list is skipped
                rows.push_back({BasicTitles[std::size_t(t)].str(), "", t});
        }
        // If none of a centre's titles were kept, its centre row is removed again, so the grid
        // shows no centre without titles.
        if (rows.size() == centreRow + 1) {
            rows.pop_back();
            continue;
        }
        // The grid scrolls to the centre row of the chosen town's first centre; with no match it
        // stays at row 0.
        if (i == scrollLine)
            scrollRow = int(centreRow);
        // A line of 60 blanks separates one centre's block from the next.
        rows.push_back({std::string(60, ' '), "", 0});
    }
    PanelCarSel->show();
    PanelCarSel->setCaption(trimmedQ(Places.SelectedPlaceName));
    PanelSelTit->show();
    Listsel->hide();
    reja->show();
    slidePanel(false);
    // The screen gets the first column cut at 44. The printout uses the full rows, wrapped by
    // TwoColumnPrintLines at the same width.
    fillGrid(FirstColumnCut(rows, 44), scrollRow);
    slidePanel(true);
    if (printing)
        for (const CentreRow& r : rows)
            AppendLinesToPrint(TwoColumnPrintLines(r.first, 44, r.second));
}

// ---- Printing ----------------------------------------------------------------------------------

void TFIniPro::BotImprimirClick()
{
    // Print mode holds for this handler only, whichever way it ends.
    struct PrintModeGuard {
        std::uint8_t& mode;
        // The destructor runs on every return path, so PrintMode is back to 0 even when printPlace
        // or printTitle return early.
        ~PrintModeGuard() { mode = 0; }
    } guard{PrintMode};
    PrintMode = 1;
    // Starts an empty printout. PrintBuffer[0] holds the heading, and lines are appended from
    // index 1 on.
    PrintLineCount = 0;
    BoldLines[0] = 0;
    if (BrowseByPlace)
        printPlace();
    else
        printTitle();
}

void TFIniPro::printPlace()
{
    // A province is printed once its towns are listed.
    if (Places.TownStage != 1)
        return;
    // The heading names the place chosen in listPlacesOfProvince.
    PrintBuffer[0] = std::string(UIText(289)) + ": " + TrimTrailingBlanks(Places.SelectedPlaceName) +
                     " - " + std::string(UIText(263));
    // With PrintMode set, the click handler takes item 1 and calls listPlacesOfProvince with
    // printing true, so the centre rows are appended as the grid is refilled.
    ListSelLugFPClick();
    // A place printout has no bold lines.
    BoldLines[0] = 0;
    // Lines are printed only when the print dialog is accepted.
    if (RunPrintDialog(this))
        PrintLines(PrintBuffer, PrintLineCount, true, 10);
}

void TFIniPro::printTitle()
{
    // Without a chosen region, only a message is shown; the guard still resets print mode.
    if (!RegionChosen) {
        desktop().showMessage(UIText(585));
        return;
    }
    const int t = SelectedBasicTitle;
    PrintBuffer[0] = PrintTitleWith(
        validTitle(t) ? TrimTrailingBlanks(BasicTitles[std::size_t(t)].view()) : std::string(),
        UIText(263));
    // The three section handlers run in turn while print mode is set, with a blank print line
    // after each.
    BotRequisitosClick();
    AppendPrintLine("");
    botAsigClick();
    AppendPrintLine("");
    BotTraClick();
    AppendPrintLine("");
    // AppendPrintLine returns the number of the line it added; a positive number becomes bold slot
    // 4.
    const int places = AppendPrintLine(std::string(UIText(323)));
    if (places > 0)
        BoldLines[4] = places;
    AppendPrintLine("***  " + RegionPrintName(SelectedRegion) + "  ***");
    // Each grid row is printed as its first two cells; a cell with no item prints as empty.
    for (int r = 0; r < reja->rowCount(); ++r) {
        auto cell = [&](int c) {
            return reja->item(r, c) ? reja->item(r, c)->text().toStdString() : std::string();
        };
        AppendPrintLine(cell(0) + "  " + cell(1));
    }
    int bold = 4;
    for (int i = 1; i <= PrintLineCount && bold < kBoldLineCapacity; ++i)
        if (PrintBuffer[std::size_t(i)].view().substr(0, 3) == "***")
            BoldLines[std::size_t(++bold)] = i;
    BoldLines[0] = bold;

    // A typewriter font keeps the printout's columns aligned in the Listsel preview, which
    // replaces the grid.
    QFont courier(QStringLiteral("Courier New"), Listsel->font().pointSize());
    courier.setStyleHint(QFont::TypeWriter);
    Listsel->setFont(courier);
    Listsel->clear();
    for (int i = 1; i <= PrintLineCount; ++i)
        Listsel->addItem(qtext(PrintBuffer[std::size_t(i)].view()));
    Listsel->show();
    reja->hide();
    if (RunPrintDialog(this))
        PrintLines(PrintBuffer, PrintLineCount, true, 10);
}

// ---- Back ----------------------------------------------------------------------------------------

void TFIniPro::BotRetrocederFPClick()
{
    // In the town stage of a region with several provinces, the way back relists the provinces and
    // reruns the click handler instead of leaving.
    if (BrowseByPlace && Places.TownStage == 1 && Places.ProvinceCount > 1) {
        relistProvinces();
        ListSelLugFPClick();
        return;
    }
    if (BrowseByPlace) {
        // Any other way back in place browsing resets to the province stage and clears the grid.
        Places.TownStage = 0;
        fillGrid({}, 0);
        SetShown({reja, PanelSelTit, PanelCarSel, BotImprimir, ListSelFp, PanelSelTit0, ListFPExpli,
                  ListSelLugFP, Listsel}, false);
        mapa->resetPicture();
        TimerEstrellas->stop();
        // If PanelEstrellas is hidden, a place was being shown, so the map comes back. If it is
        // visible, the map itself was showing, so the section is left.
        if (!PanelEstrellas->isVisibleTo(this)) {
            // Back to the map as the places view opened on it.
            SetShown({PanelSel, PanelSelTit, reja, PanelEstrellas}, true);
            PanelSelTit->setCaption(UIText(190));
            promptGrid(kChooseRegionText);
            return;
        }
        PanelEstrellas->hide();
        PanelMapa->hide();
        BotRetrocederFP->hide();
        PanelSel->hide();
        ReturnFromSection(this);
        return;
    }
    // In title browsing a hidden ListSelFp means a title is open: the way back returns to the
    // title lists and leaves the title. Otherwise the whole section is left.
    if (!ListSelFp->isVisibleTo(this)) {
        Listsel->hide();
        reja->hide();
        fillGrid({}, 0);
        SetShown({ListSelFp, PanelSelTit0, PanelSel, ListPreFam, ListFPExpli, ListTitFP,
                  Labeltitulo, BotLug}, true);
        // The sections belong to the title left behind.
        SetShown({BotRequisitos, BotAsig, BotTra, BotImprimir}, false);
        leaveTitle();
        mapa->resetPicture();
        TimerEstrellas->stop();
        PanelEstrellas->hide();
        return;
    }
    fillGrid({}, 0);
    SetShown({ListSelFp, PanelSelTit0, PanelSelTit, PanelCarSel, PanelSel, PanelEstrellas,
              ListSelLugFP, BotLug, BotRequisitos, BotAsig, BotTra, BotImprimir, BotRetrocederFP,
              PanelMapa}, false);
    TimerEstrellas->stop();
    ReturnFromSection(this);
}

}  // namespace tavrino
