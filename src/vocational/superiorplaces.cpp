// The higher-level window's way back, its places views (where a title is taught, browsing by
// region, province or sub-map area, town and centre) and its two printouts.
#include "vocational/superior.h"

#include "frame/frame.h"
#include "shared/data/codes.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/printing.h"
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
#include <QUrl>

#include <algorithm>

namespace tavrino {

namespace {

constexpr int kTallList = 301;

}  // namespace

// ---- Back ---------------------------------------------------------------------------------------------

void TForm8::hidePlaceMaps()
{
    // Hides both sub-maps, the Barcelona list and the close button together.
    SetShown({mapac, mapam, listBarcelona, BotCerrar}, false);
}

void TForm8::BotRetrocederFPClick()
{
    PrintMode = 0;
    PanelSelTit->setCaption({});
    BotImprimir->hide();
    // Checked before HigherByPlace: while towns are listed, back always goes one step up to the
    // provinces.
    if (Places.TownStage == 1) {
        relistProvinces();
        return;
    }
    if (HigherByPlace == 0) {
        reja->hide();
        PanelEstadistica->hide();
        emptyGrid();
        // Without the map panel, the title view gives way to the start panel. With it, only the
        // map of where the title is taught closes and the title menu returns.
        if (!PanelEstrellas->isVisibleTo(this)) {
            ListPreFam->resize(ListPreFam->width(), kTallList);
            SetShown({listSelFP, ListTitFP, Labeltitulo, PanelFpTit, BotRetrocederFP}, false);
            PanelCarSel->setCaption({});
            PanelSelTit->setCaption({});
            // The title view's panel and caption bars leave with it.
            PanelSel->hide();
            PanelSelTit->hide();
            PanelCarSel->hide();
            PanelFP->show();
            LabelFP1->show();
        } else {
            PanelEstrellas->hide();
            mapa->resetPicture();
            TimerEstrellas->stop();
            mapam->hide();
            mapac->hide();
            listBarcelona->hide();
            BotCerrar->hide();
            PanelImp->hide();
            // Drops any pending choice of print regions.
            PrintRegionChoice = 0;
            PanelFpTit->show();
            ShowPrompt(listSelFP, UIText(titlePrompt()));
            listSelFP->show();
        }
        return;
    }
    // While browsing by place with the map hidden, back returns to the map view that MenuFP2Click
    // builds.
    if (!PanelEstrellas->isVisibleTo(this)) {
        // Back to the map, shown as the places button shows it.
        PanelEstrellas->show();
        hidePlaceMaps();
        ListSelLugFP->hide();
        promptGrid(kChooseRegionText);
        reja->show();
        PanelCarSel->hide();
        PanelCarSel->setCaption({});
        PanelSelTit->setCaption({});
        BotInternetC->hide();
        botTodaFP->hide();
        // ShowAllLevels is reset together with botTodaFP's text, so the two stay in step.
        ShowAllLevels = 0;
        botTodaFP->setText(UIText(391));
        SubMapCActive = SubMapMActive = 0;
        return;
    }
    // The map is showing, so back leaves place browsing for the start panel. Clearing
    // HigherByPlace sends the next back through the title-view branch.
    RowTitlesValid = 0;
    reja->setCursor(Qt::ArrowCursor);
    hidePlaceMaps();
    PanelEstrellas->hide();
    mapa->resetPicture();
    TimerEstrellas->stop();
    PanelSel->hide();
    PanelSelTit->hide();
    PanelCarSel->hide();
    PanelCarSel->setCaption({});
    PanelSelTit->setCaption({});
    reja->hide();
    PanelFP->show();
    LabelFP1->show();
    BotRetrocederFP->hide();
    HigherByPlace = 0;
}

// ---- Places -----------------------------------------------------------------------------------------

void TForm8::MenuFpTit1Click()
{
    MarkSectionButton(MenuFpTit1);
    PrintMode = 0;
    // No section is shown any more: the list says to choose a region for the centres.
    ShowPrompt(listSelFP, UIText(kChooseRegionText));
    PanelSelTit->setCaption(UIText(323));
    PanelEstrellas->show();
    showTitleStars();
    // Section 1 hides the title menu and start panels and keeps the back button, leaving the map
    // and the star view visible.
    ShowTitleSection(1, false);
}

void TForm8::mapaClick()
{
    const int r = RegionUnderMouse;
    // Clicks outside a numbered region are ignored.
    if (r < 1 || r > kRegionCount)
        return;
    SelectedRegion = r;
    PanelMapa->hide();
    // While regions are being picked for printing, the click only toggles that region.
    if (takeRegionForPrint(r))
        return;
    // The province lines are used only when browsing by place. When browsing by title, the
    // region's centres are shown instead.
    const std::vector<std::string> lines = GatherRegionProvinces(Places, r);
    if (HigherByPlace == 0) {
        showRegionCentres();
        return;
    }
    Places.TownStage = 0;
    PanelEstrellas->hide();
    mapac->hide();
    mapam->hide();
    BotInternetC->show();
    botTodaFP->show();
    // Regions 9 and 13 show the sub-maps mapac and mapam instead of the province list. The
    // selected areas are cleared, so ListSelLugFPClick waits until an area is picked.
    SubMapCActive = r == 9;
    SubMapMActive = r == 13;
    SelectedAreaC = SelectedAreaM = 0;
    ListSelLugFP->clear();
    for (const std::string& l : lines)
        AddIconItem(ListSelLugFP, qtext(l), 5);
    if (!SubMapCActive && !SubMapMActive)
        ListSelLugFP->show();
    promptGrid(SubMapCActive || SubMapMActive ? kChooseAreaText : kChooseProvinceText);
    if (SubMapCActive)
        mapac->show();
    if (SubMapMActive)
        mapam->show();
}

void TForm8::showRegionCentres()
{
    const std::vector<CentreRow> rows =
        CentresOfTitleInRegion(Places, HigherPlaceTitles, SelectedHigherTitle, true);
    PanelSelTit->setCaption(UIText(323));
    showCentresOfTitle(rows);
}

void TForm8::MenuFP2Click()
{
    HigherBrowsingActive = 1;
    // HigherByPlace 1 sends back clicks and region clicks down the place branches. RowTitlesValid
    // 1 lets grid rows open titles.
    HigherByPlace = 1;
    ListPreFam->hide();
    listSelFP->hide();
    ListTitFP->hide();
    Labeltitulo->hide();
    // The map, and the grid saying to choose a region on it; no place chosen yet.
    promptGrid(kChooseRegionText);
    reja->show();
    PanelSelTit->show();
    PanelCarSel->hide();
    PanelSelTit->setCaption({});
    PanelCarSel->setCaption({});
    PanelSel->show();
    FillProvinceCodes();
    PanelFpTit->hide();
    PanelFP->hide();
    LabelFP1->hide();
    TimerEstrellas->stop();
    mapa->resetPicture();
    PanelEstrellas->show();
    BotRetrocederFP->show();
    reja->setCursor(Qt::PointingHandCursor);
    RowTitlesValid = 1;
    Places.TownStage = 0;
}

void TForm8::ListSelLugFPClick()
{
    // Rows count from 1 here, so no selection (row -1) gives 0.
    const int p = ListSelLugFP->currentRow() + 1;
    // Nothing chosen: nothing to list, unless the level button asks for the towns again.
    const bool relistTowns = Places.TownStage == 1 && ForceTownList;
    if (p == 0 && !SubMapCActive && !SubMapMActive && !relistTowns)
        return;
    // With a sub-map open, nothing is listed until an area of that map is chosen.
    if ((SubMapMActive && SelectedAreaM == 0) || (SubMapCActive && SelectedAreaC == 0))
        return;
    BotImprimir->show();
    // The caption and the button always take opposite ones of the same two texts, chosen by
    // ShowAllLevels.
    PanelSelTit->setCaption(ShowAllLevels ? UIText(391) : UIText(392));
    botTodaFP->setText(ShowAllLevels ? UIText(392) : UIText(391));
    choosePlace(p, false);
}

void TForm8::botTodaFPMouseUp() { toggleAllLevels(); }

void TForm8::BotInternetCMouseUp()
{
    const int r = SelectedRegion;
    // The region must lie within both the loaded address count and the list capacity. An address
    // that is empty after trimming opens nothing.
    if (r < 1 || r > std::min(RegionWebAddressCount, kListCapacity))
        return;
    const std::string address = TrimTrailingBlanks(RegionWebAddresses[std::size_t(r)].view());
    if (!address.empty())
        desktop().openUrl(QUrl(QStringLiteral("http://") + qtext(address)));
}

void TForm8::openTitleOfRow()
{
    PanelSelTit->setCaption({});
    // Leaves place browsing for the title view before selecting the title of the grid row.
    SetShown({BotInternetC, botTodaFP, reja, PanelFP, LabelFP1}, false);
    mapa->resetPicture();
    SetShown({PanelSel, PanelSelTit, listSelFP}, true);
    HigherBrowsingActive = 1;
    PrintRegionChoice = 0;
    HigherByPlace = 0;
    SelectHigherTitle();
}

// ---- Printing -------------------------------------------------------------------------------------

void TForm8::buildTitleSheet()
{
    const TitleSheet sheet = BuildTitleSheet(SelectedHigherTitle, regionsToPrint(), Places);
    // The sheet goes straight to preview when it has at most 150 lines or covers fewer than all
    // regions. For example, all regions with 200 lines opens the region choice instead, and
    // BotAceptarClick later rebuilds the sheet.
    if (PrintLineCount <= 150 || sheet.regionsListed != kRegionCount) {
        previewAndPrint();
        return;
    }
    openRegionChoice();
    PanelFpTit->hide();
    PanelFP->hide();
    LabelFP1->hide();
}

void TForm8::MenuFpTit5Click()
{
    MarkSectionButton(MenuFpTit5);
    HigherBrowsingActive = 1;
    PrintMode = 1;
    buildTitleSheet();
}

void TForm8::previewAndPrint()
{
    // Bold lines are marked after the preview and before the dialog. The columns print only if the
    // dialog is accepted.
    showPrintPreview(10 + FontSizeCorrection);
    MarkRegionHeadingsBold();
    if (RunPrintDialog(this))
        PrintColumns(PrintBuffer, PrintLineCount, true);
}

void TForm8::ListImpClick(int item)
{
    dropRegionFromPrint(item - 1);
}

void TForm8::BotAceptarClick()
{
    PanelFpTit->show();
    hidePlaceMaps();
    PanelEstrellas->hide();
    mapa->resetPicture();
    // Takes the chosen regions, then MenuFpTit5Click rebuilds the sheet from regionsToPrint.
    takeRegionChoice();
    MenuFpTit5Click();
}

void TForm8::BotImprimirClick() { printListedPlace("", true); }

}  // namespace tavrino
