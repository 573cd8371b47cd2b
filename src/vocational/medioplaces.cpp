// The intermediate-level window's centres: of the chosen title in a region, and of a place
// (province, town or sub-map area) with the titles each centre teaches.
#include "vocational/medio.h"

#include "shared/data/codes.h"
#include "shared/data/comunes.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "shared/desktop.h"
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

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

const char* const kLongTownKeys[] = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};

void addPlace(QListWidget* list, const QString& text)
{
    auto* item = new QListWidgetItem(text);
    item->setData(kIconRole, 5);
    list->addItem(item);
}

std::string left44(const std::string& s) { return std::string(utf8Left(s, 44)); }

}  // namespace

void TForm3::fillGrid(const std::vector<CentreRow>& rows, int topRow)
{
    GridRows = rows;
    TitleOfRow.assign(rows.size(), 0);
    reja->clearContents();
    reja->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        reja->setItem(int(r), 0, new QTableWidgetItem(q(rows[r].first)));
        reja->setItem(int(r), 1, new QTableWidgetItem(q(rows[r].second)));
        TitleOfRow[r] = rows[r].title;
    }
    reja->clearSelection();
    reja->setCurrentItem(nullptr);
    QScrollBar* bar = reja->verticalScrollBar();
    bar->setRange(0, std::max(int(rows.size()) - 1, 0));
    bar->setValue(std::clamp(topRow, 0, bar->maximum()));
}

void TForm3::emptyGrid() { fillGrid({{"", "", 0}}, 0); }

void TForm3::gatherProvinces(int region)
{
    const std::vector<std::string> lines = GatherRegionProvinces(Places, region);
    for (std::size_t k = 0; k < lines.size() && k < 1100; ++k)
        WorkList1[k + 1] = lines[k];
}

void TForm3::mapaClick()
{
    PanelSelec->show();
    const int r = RegionUnderMouse;
    if (r < 1 || r > kRegionCount)
        return;
    PanelMapa->hide();
    SelectedRegion = r;
    if (PrintRegionChoice) {
        if (PrintRegionChosen[std::size_t(r)])
            return;
        PrintRegionChosen[std::size_t(r)] = 1;
        ListImp->addItem(
            q(utf8Mid(RegionNames[std::size_t(r)].view(), 3, std::size_t(std::max(ListWidth, 0)))));
        PrintRegionOrder.push_back(r);
        return;
    }
    PrintMode = 0;
    gatherProvinces(r);
    if (BrowseByTitle) {
        setPanelSelTit(UIText(323));
        int list = 0;
        char letter = 0;
        Places.PlaceListCode = ProvinceCode(Places.FirstProvince, list, letter)
                                   ? std::string(1, char('0' + list))
                                   : std::string();
        listCentresOfTitleInRegion(false);
        return;
    }
    if (!BrowseByPlace)
        return;
    Places.TownStage = 0;
    for (QWidget* w : {static_cast<QWidget*>(PanelEstrellas), static_cast<QWidget*>(mapac),
                       static_cast<QWidget*>(mapam), static_cast<QWidget*>(listBarcelona),
                       static_cast<QWidget*>(BotCerrar)})
        w->hide();
    SubMapCActive = r == 9;
    SubMapMActive = r == 13;
    SelectedAreaC = SelectedAreaM = 0;
    // Regions 9 and 13 choose their places on their own maps, whatever their provinces.
    if (!SubMapCActive && !SubMapMActive && Places.ProvinceCount == 1) {
        SingleProvinceName = TrimTrailingBlanks(WorkList1[1].view());
        ListSelLugFP->clear();
        ListSelLugFPClick();
        return;
    }
    ListSelLugFP->clear();
    for (int k = 1; k <= std::min(Places.ProvinceCount, 100); ++k)
        addPlace(ListSelLugFP, q(WorkList1[std::size_t(k)].view()));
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
    if (printing) {
        if (rows.empty())
            return;
        AppendPrintLine("***  " + RegionPrintName(SelectedRegion) + "  ***");
        AppendPrintLine("");
        for (const CentreRow& r : rows)
            AppendLinesToPrint(TwoColumnPrintLines(r.first, 44, r.second));
        return;
    }
    listSelFP->hide();
    reja->show();
    if (rows.empty()) {
        fillGrid({{UIText(292), "", 0}}, 0);
        return;
    }
    std::vector<CentreRow> shown = rows;
    for (CentreRow& r : shown)
        r.first = left44(r.first);
    SlidePanel(TimerSlide, Slide, PanelSelec, 0);
    fillGrid(shown, 0);
    SlidePanel(TimerSlide, Slide, PanelSelec, 1);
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
    PanelCarSel->show();
    setPanelCarSel({});
    PanelSelTit->show();
    setPanelSelTit(QString(UIText(190)) + " - " + UIText(390));
    listSelFP->hide();
    reja->show();
    emptyGrid();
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
    if (Places.ProvinceCount < 2 || PrintMode)
        idx = 1;
    else
        idx = ListSelLugFP->currentRow() >= 0 && ListSelLugFP->currentItem() &&
                      ListSelLugFP->currentItem()->isSelected()
                  ? ListSelLugFP->currentRow() + 1
                  : 0;
    setPanelSelTit(ShowAllLevels ? UIText(391) : UIText(390));
    BotTodoFP->setText(ShowAllLevels ? UIText(390) : UIText(391));
    const bool subMap = SubMapCActive || SubMapMActive;
    // Nothing chosen: nothing to list, unless the level button asks for the towns again.
    const bool relistTowns = Places.TownStage == 1 && ForceTownList;
    if (idx == 0 && !subMap && !relistTowns)
        return;
    if ((SubMapCActive && SelectedAreaC == 0) || (SubMapMActive && SelectedAreaM == 0))
        return;
    char letter = 0;
    if (Places.TownStage == 0) {
        const int c = Places.FirstProvince + std::max(idx, 1) - 1;
        const FixedText<2> code = c >= 1 && c <= 64 ? ProvinceCodes[std::size_t(c)] : FixedText<2>();
        Places.PlaceListCode = std::string(1, code.at(1));
        letter = code.at(2);
    } else {
        Places.SelectedTown = ListSelLugFP->currentRow() + 1;
        letter = Places.SavedPlaceLetter.empty() ? 0 : Places.SavedPlaceLetter[0];
        Places.PlaceListCode = Places.SavedPlaceList;
    }
    Places.PlaceListDigit = Places.PlaceListCode.empty() ? 0 : Places.PlaceListCode[0];
    const std::string key = std::string(1, Places.PlaceListDigit) + letter;
    Places.LongTownNames = std::any_of(std::begin(kLongTownKeys), std::end(kLongTownKeys),
                                       [&](const char* k) { return key == k; });
    if (SubMapCActive)
        Places.PlaceListDigit = '4';
    if (SubMapMActive)
        Places.PlaceListDigit = '2';
    if (Places.PlaceListDigit >= '1' && Places.PlaceListDigit <= '4')
        listPlacesOfProvince(Places.PlaceListDigit - '0', letter, PrintMode != 0);
}

void TForm3::listPlacesOfProvince(int list, char letter, bool printing)
{
    std::vector<std::int32_t> lines;
    int topLine = 0;
    const bool subMap = SubMapCActive || SubMapMActive;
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
        lines = ProvinceCentreLines(list, letter, MediumPlaceTitles[std::size_t(list)],
                                    ShowAllLevels != 0);
        const std::vector<Town> towns = TownsOf(list, lines, Places.LongTownNames != 0);
        if (Places.TownStage == 0 || ForceTownList) {
            Places.SavedPlaceLetter = std::string(1, letter);
            Places.SavedPlaceList = Places.PlaceListCode;
            if (Places.TownStage == 0) {
                if (Places.ProvinceCount < 2) {
                    Places.SelectedPlaceName = SingleProvinceName;
                } else {
                    const int p = std::max(ListSelLugFP->currentRow() + 1, 1);
                    Places.SelectedPlaceName = p <= std::min(Places.ProvinceCount, 100)
                                                   ? Places.ProvinceNames[std::size_t(p)].str()
                                                   : std::string();
                }
            }
            PanelCarSel->show();
            reja->show();
            setPanelCarSel(q(TrimTrailingBlanks(Places.SelectedPlaceName)));
            ListSelLugFP->show();
            ListSelLugFP->clear();
            for (const Town& t : towns)
                addPlace(ListSelLugFP, q(t.name));
            Places.TownStage = 1;
            ForceTownList = 0;
            return;
        }
        if (printing && Places.SelectedTown == 0)
            Places.SelectedTown = 1;
        const int town = Places.SelectedTown;
        if (town >= 1 && town <= int(towns.size()))
            topLine = towns[std::size_t(town) - 1].firstLine;
    }
    int topRow = 0;
    const std::vector<CentreRow> rows =
        MediumPlaceRows(list, lines, ShowAllLevels != 0, topLine, &topRow);
    setPanelSelTit(QString(UIText(190)) + " - " + (ShowAllLevels ? UIText(391) : UIText(390)));
    RowTitlesValid = 1;
    PanelCarSel->show();
    if (SubMapCActive)
        setPanelCarSel(q(SubMapCAreaNames[std::size_t(std::clamp(SelectedAreaC, 0, 60))]));
    else
        setPanelCarSel(q(TrimTrailingBlanks(Places.SelectedPlaceName)));
    PanelSelTit->show();
    listSelFP->hide();
    reja->show();
    if (!AssistantActive)
        reja->setFocus();
    SlidePanel(TimerSlide, Slide, PanelSelec, 0);
    fillGrid(rows, subMap ? 0 : topRow);
    SlidePanel(TimerSlide, Slide, PanelSelec, 1);
    if (printing)
        for (const CentreRow& r : rows)
            AppendLinesToPrint(TwoColumnPrintLines(r.first, 44, r.second));
}

void TForm3::BotTodoFPClick()
{
    ForceTownList = 1;
    ShowAllLevels = !ShowAllLevels;
    emptyGrid();
    ListSelLugFPClick();
}

void TForm3::rejaDblClick(int row)
{
    if (!RowTitlesValid || row < 0 || row >= int(TitleOfRow.size()))
        return;
    const int t = TitleOfRow[std::size_t(row)];
    if (t == 0)
        return;
    PendingTitleFlag = 1;
    PendingTitle = t;
    Places.TownStage = 0;
    ListSelLugFP->hide();
    BotImprimir->hide();
    BotTodoFP->hide();
    emptyGrid();
    reja->show();
    PanelSelec->show();
    listSelFP->show();
    PanelSelTit->show();
    PanelCarSel->show();
    BrowseByPlace = 0;
    BrowseByTitle = 1;
    for (QWidget* w : {static_cast<QWidget*>(mapac), static_cast<QWidget*>(mapam),
                       static_cast<QWidget*>(listBarcelona), static_cast<QWidget*>(BotCerrar),
                       static_cast<QWidget*>(PanelEstrellas), static_cast<QWidget*>(PanelMapa),
                       static_cast<QWidget*>(BotRetrocederFP)})
        w->hide();
    SubMapCActive = SubMapMActive = 0;
    reja->setCursor(Qt::ArrowCursor);
    RowTitlesValid = 0;
    chosenTitle();
    PendingTitleFlag = 0;
    // The way back leads to the open title's family, with the title selected.
    showFamilyOfTitle(SelectedMediumTitle);
    ListPreFam->hide();
    ListTit->hide();
    Labeltitulo->hide();
}

}  // namespace tavrino
