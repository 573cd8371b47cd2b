// The intermediate-level window's centres: of the chosen title in a region, and of a place
// (province, town or sub-map area) with the titles each centre teaches.
#include "vocational/medio.h"

#include "shared/data/codes.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "shared/desktop.h"
#include "shared/qtext.h"
#include "vocational/browserdraw.h"
#include "vocational/superiorviews.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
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

// Icon index for province rows of ListSelLugFP.
constexpr int kPlaceIcon = 5;
// Full height of ListPreFam, restored by the way back.
constexpr int kTallList = 301;

}  // namespace

void TForm3::gatherProvinces(int region)
{
    const std::vector<std::string> lines = GatherRegionProvinces(Places, region);
    // WorkList1 is 1-based and takes at most 1100 province lines.
    for (std::size_t k = 0; k < lines.size() && k < 1100; ++k)
        WorkList1[k + 1] = lines[k];
}

void TForm3::mapaClick()
{
    // The title view's panel; the places view shows its panel once a place is chosen.
    if (BrowseByTitle)
        PanelSelec->show();
    // A click outside any region leaves the view unchanged.
    const int r = RegionUnderMouse;
    if (r < 1 || r > kRegionCount)
        return;
    PanelMapa->hide();
    SelectedRegion = r;
    // While a region is being chosen for printing, the click is used for that.
    if (takeRegionForPrint(r))
        return;
    PrintMode = 0;
    gatherProvinces(r);
    if (BrowseByTitle) {
        PanelSelTit->setCaption(UIText(323));
        int list = 0;
        char letter = 0;
        // The list code comes from the region's first province; it is empty if that province has
        // no code.
        Places.PlaceListCode = ProvinceCode(Places.FirstProvince, list, letter)
                                   ? std::string(1, char('0' + list))
                                   : std::string();
        listCentresOfTitleInRegion(false);
        return;
    }
    if (!BrowseByPlace)
        return;
    Places.TownStage = 0;
    SetShown({PanelEstrellas, mapac, mapam, listBarcelona, BotCerrar}, false);
    // Regions 9 and 13 open their own sub-maps, and any previously chosen area is cleared.
    SubMapCActive = r == 9;
    SubMapMActive = r == 13;
    SelectedAreaC = SelectedAreaM = 0;
    // Regions 9 and 13 choose their places on their own maps, whatever their provinces.
    if (!SubMapCActive && !SubMapMActive && Places.ProvinceCount == 1) {
        // A single province is listed at once: its name comes from WorkList1[1], and the click
        // handler takes it as item 1.
        SingleProvinceName = TrimTrailingBlanks(WorkList1[1].view());
        ListSelLugFP->clear();
        ListSelLugFPClick();
        return;
    }
    ListSelLugFP->clear();
    // At most 100 provinces are listed.
    for (int k = 1; k <= std::min(Places.ProvinceCount, 100); ++k)
        AddIconItem(ListSelLugFP, qtext(WorkList1[std::size_t(k)].view()), kPlaceIcon);
    promptGrid(SubMapCActive || SubMapMActive ? kChooseAreaText : kChooseProvinceText);
    if (SubMapCActive)
        mapac->show();
    else if (SubMapMActive)
        mapam->show();
    else
        ListSelLugFP->show();
}

void TForm3::listCentresOfTitleInRegion(bool printing)
{
    const std::vector<CentreRow> rows =
        CentresOfTitleInRegion(Places, MediumPlaceTitles, SelectedMediumTitle, false);
    // When printing, a region with no centres adds nothing, not even its header.
    if (printing) {
        if (rows.empty())
            return;
        AppendPrintLine("***  " + RegionPrintName(SelectedRegion) + "  ***");
        AppendPrintLine("");
        for (const CentreRow& r : rows)
            AppendLinesToPrint(TwoColumnPrintLines(r.first, 44, r.second));
        return;
    }
    const std::vector<CentreRow> shown = showCentresOfTitle(rows);
    if (shown.empty())
        return;
    // In the questionnaire the shown centres are also appended to the questionnaire printout, with
    // the heading line as bold slot 4.
    if (MedioQuestionnaireMode) {
        BotImprimirCuesGM->show();
        appendQuestionnaireLine("");
        QuestionnaireBold[4] = appendQuestionnaireLine(UIText(592));
        appendQuestionnaireLine(MediumTitleName(SelectedMediumTitle));
        appendQuestionnaireLine("");
        appendQuestionnaireLine(std::string(UIText(593)) + ":");
        appendQuestionnaireLine("");
        for (const CentreRow& r : shown)
            appendQuestionnaireLine(r.first + r.second);
    }
}

void TForm3::botLug2Click()
{
    BrowseByTitle = 0;
    BrowseByPlace = 1;
    PanelSelec->show();
    mapa->resetPicture();
    PanelEstrellas->show();
    PanelCarSel->hide();  // no place chosen yet
    PanelCarSel->setCaption({});
    PanelSelTit->show();
    PanelSelTit->setCaption(QString(UIText(190)) + " - " + UIText(390));
    listSelFP->hide();
    reja->show();
    promptGrid(kChooseRegionText);
    reja->setCursor(Qt::PointingHandCursor);
    botTit2->hide();
    botLug2->hide();
    botSalir->hide();
    BotRetrocederFP->show();
    heli->stop();
    piloto->stop();
    FillProvinceCodes();
    RowTitlesValid = 1;
    ShowAllLevels = 0;
    Places.TownStage = 0;
    // No province is listed yet, so the region click sets the count afresh.
    Places.ProvinceCount = 0;
    SubMapCActive = SubMapMActive = 0;
}

void TForm3::ListSelLugFPClick()
{
    PanelSelec->show();
    BotRetrocederFP->show();
    BotImprimir->show();
    BotTodoFP->show();
    int idx = 0;
    // With several provinces, the current row counts only while it is still selected. For example,
    // row 1 selected gives idx 2, and a deselected current row gives 0.
    if (Places.ProvinceCount < 2 || PrintMode)
        idx = 1;
    else
        idx = ListSelLugFP->currentRow() >= 0 && ListSelLugFP->currentItem() &&
                      ListSelLugFP->currentItem()->isSelected()
                  ? ListSelLugFP->currentRow() + 1
                  : 0;
    // The caption names the levels in force and the button names the other choice.
    PanelSelTit->setCaption(ShowAllLevels ? UIText(391) : UIText(390));
    BotTodoFP->setText(ShowAllLevels ? UIText(390) : UIText(391));
    const bool subMap = SubMapCActive || SubMapMActive;
    // Nothing chosen: nothing to list, unless the level button asks for the towns again.
    const bool relistTowns = Places.TownStage == 1 && ForceTownList;
    if (idx == 0 && !subMap && !relistTowns)
        return;
    // On a sub-map nothing is listed until an area is chosen.
    if ((SubMapCActive && SelectedAreaC == 0) || (SubMapMActive && SelectedAreaM == 0))
        return;
    choosePlace(idx, PrintMode != 0);
}

void TForm3::BotTodoFPClick() { toggleAllLevels(); }

void TForm3::openTitleOfRow()
{
    // Opening a title from a place grid row switches the window to title browsing before
    // chosenTitle runs.
    BotTodoFP->hide();
    emptyGrid();
    reja->hide();
    SetShown({PanelSelec, listSelFP, PanelSelTit, PanelCarSel}, true);
    BrowseByPlace = 0;
    BrowseByTitle = 1;
    chosenTitle();
}

// ---- Back ---------------------------------------------------------------------------------------------

void TForm3::BotRetrocederFPClick()
{
    degradeMapa2->show();
    PrintMode = 0;
    if (BrowseByPlace) {
        // With several provinces, the way back from the towns returns to the province list.
        if (Places.TownStage == 1 && Places.ProvinceCount >= 2) {
            relistProvinces();
            ListSelLugFPClick();
            // The provinces as the region click listed them: nothing to print or switch yet.
            SetShown({BotImprimir, BotTodoFP}, false);
            PanelSelTit->setCaption(QString(UIText(190)) + " - " + UIText(390));
            return;
        }
        // A single-province region has no province list, so only the stage resets.
        if (Places.ProvinceCount == 1)
            Places.TownStage = 0;
        // If PanelEstrellas is hidden, a place was shown and the map comes back. If it is visible,
        // the map was showing and the menu returns.
        if (!PanelEstrellas->isVisibleTo(this)) {
            // Back to the map as the places view opened on it.
            SetShown({ListSelLugFP, BotImprimir, BotTodoFP, mapac, mapam, listBarcelona, BotCerrar,
                      listSelFP, PanelCarSel}, false);
            PanelCarSel->setCaption({});
            SetShown({PanelSelec, PanelSelTit, reja, PanelEstrellas}, true);
            PanelSelTit->setCaption(QString(UIText(190)) + " - " + UIText(390));
            promptGrid(kChooseRegionText);
            ShowAllLevels = 0;
            SubMapCActive = SubMapMActive = 0;
            Places.ProvinceCount = 0;
            return;
        }
        botTit2->show();
        botLug2->show();
        botSalir->show();
        mapa->resetPicture();
        TimerEstrellas->stop();
        SetShown({BotImprimir, BotTodoFP, PanelEstrellas, mapac, mapam, listBarcelona, BotCerrar,
                  PanelMapa, ListSelLugFP, reja, PanelSelTit, PanelCarSel, BotRetrocederFP,
                  PanelSelec, listSelFP}, false);
        emptyGrid();
        reja->setCursor(Qt::ArrowCursor);
        RowTitlesValid = 0;
        BrowseByPlace = 0;
        return;
    }
    // In title browsing, hidden stars mean the group or title lists were showing, so the menu
    // returns.
    if (!PanelEstrellas->isVisibleTo(this)) {
        ListPreFam->hide();
        ListPreFam->resize(ListPreFam->width(), kTallList);
        SetShown({ListTit, BotPuesto, botRequisitos, botAsig, BotImprimir, BotTodoFP, mapac, mapam,
                  listBarcelona, BotCerrar, PanelEstrellas, PanelMapa, PanelSelec, listSelFP, reja,
                  Labeltitulo, BotRetrocederFP, PanelSelTit, PanelCarSel, PanelImp}, false);
        PrintRegionChoice = 0;
        botTit2->show();
        botLug2->show();
        botSalir->show();
        return;
    }
    // Otherwise a title's regions were showing: the title is left and the family list returns,
    // with GroupMode 0 so clicks choose families.
    SetShown({reja, LabAyuGM, HeliPeque, botRequisitos, BotPuesto, botAsig, BotImprimir, BotTodoFP,
              mapac, mapam, listBarcelona, BotCerrar, PanelImp}, false);
    PrintRegionChoice = 0;
    mapa->resetPicture();
    TimerEstrellas->stop();
    PanelEstrellas->hide();
    PanelMapa->hide();
    listSelFP->hide();
    leaveTitle();
    ListPreFam->show();
    ListTit->show();
    Labeltitulo->show();
    GroupMode = 0;
}

}  // namespace tavrino
