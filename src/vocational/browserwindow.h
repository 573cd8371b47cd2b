#pragma once
// What the three vocational title windows share on screen: the region map with its hover
// label, the places list, the centre grid in its sliding panel, the caption bars, the star,
// blink and slide timers and the place-browsing state (TitleBrowserWindow); and, for the
// intermediate and higher windows, the two regional sub-maps, the places grid at one or all
// levels, the region choice of a long title printout and its preview (RegionalBrowserWindow).
// Each window hands over its own components and says what is its own: its level's place table,
// its rows, its captions.
#include "shared/slidepanel.h"
#include "vocational/titlebrowser.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QTableWidget;
class QTimer;

namespace tavrino {

class GradientButton;
class Panel;
class RegionMap;

class TitleBrowserWindow : public QWidget {
public:
    // ---- Components every title window has ----
    QLabel* PanelMapa = nullptr;
    Panel *PanelCarSel = nullptr, *PanelSelTit = nullptr, *PanelEstrellas = nullptr;
    RegionMap* mapa = nullptr;
    QListWidget* ListSelLugFP = nullptr;
    QTableWidget* reja = nullptr;
    QTimer *TimerEstrellas = nullptr, *TimerParpadeo = nullptr, *TimerSlide = nullptr;

    // ---- Place browsing ----
    PlaceBrowseState Places;
    std::string SingleProvinceName;
    SlideState Slide;
    std::int32_t BlinkCount = 0;
    std::vector<CentreRow> GridRows;       // the grid's text, as shown
    std::vector<std::int32_t> TitleOfRow;  // [grid row] title shown, 0 for none

    void TimerEstrellasTimer();
    void TimerSlideTimer();

protected:
    // A tick of the title blink: the caption bar shows title on odd ticks and nothing on even
    // ones (when showCaption), and after the eighth tick the blink stops.
    void blinkTick(const QString& title, bool showCaption = true);
    explicit TitleBrowserWindow(QWidget* parent) : QWidget(parent) {}

    // The three timers (stars 200 ms, blink 200 ms, slide 30 ms), named as the windows name
    // them; the star and slide ticks are connected here, the blink by the window.
    void makeBrowserTimers();
    void setSlidingPanel(QWidget* panel) { slidingPanel_ = panel; }
    void slidePanel(bool show);

    // The grid's rows, scrolled so that topRow is the first one shown.
    void fillGrid(const std::vector<CentreRow>& rows, int topRow);
    void emptyGrid();

private:
    QWidget* slidingPanel_ = nullptr;
};

class RegionalBrowserWindow : public TitleBrowserWindow {
public:
    // ---- Components of the two windows with regional sub-maps ----
    RegionMap *mapac = nullptr, *mapam = nullptr;
    QListWidget *listBarcelona = nullptr, *listSelFP = nullptr, *ListImp = nullptr;
    GradientButton* BotCerrar = nullptr;
    Panel* PanelImp = nullptr;

    // ---- State ----
    std::uint8_t SubMapCActive = 0, SubMapMActive = 0;
    std::int32_t SelectedAreaC = 0, SelectedAreaM = 0;
    std::uint8_t ShowAllLevels = 0, ForceTownList = 0;
    std::uint8_t RowTitlesValid = 0;
    std::uint8_t PendingTitleFlag = 0;
    std::int32_t PendingTitle = 0;
    std::int32_t SectionMarkRow = 1001;
    std::int32_t SavedListHeight = 0;
    // Region choice of the title printout.
    std::uint8_t PrintRegionChoice = 0;
    std::int32_t PrintRegionCount = 0;
    std::vector<std::int32_t> PrintRegionOrder;
    std::array<std::uint8_t, 20> PrintRegionChosen{};

    // ---- Sub-maps ----
    void mapacClick();
    void mapamClick();
    void listBarcelonaClick(int item);
    void BotCerrarClick();
    // A place chosen in the places list or on a sub-map.
    virtual void ListSelLugFPClick() = 0;

protected:
    using TitleBrowserWindow::TitleBrowserWindow;

    // The window's level: its place table, its rows of a place's centres, and the UIText of
    // "this level only".
    virtual const PlaceTitleTables& levelPlaceTitles() const = 0;
    virtual std::vector<CentreRow> levelPlaceRows(int list, const std::vector<std::int32_t>& lines,
                                                  bool allLevels, int topLine,
                                                  int* topRow) const = 0;
    virtual int levelText() const = 0;

    // The maps' pictures, hover label and cursors; the further areas of area 37; the sub-map
    // handlers.
    void setUpMaps();
    void fillBarcelonaList();

    // The place of item (1-based; 1 stands for none) of the places list, or the saved town:
    // sets the list code and digit and the long-town-name rule, then lists its towns or its
    // centres.
    void choosePlace(int item, bool printing);
    // The towns of the province (stage 0, or when the level button asks again), or every
    // centre of the province or sub-map area with its titles; in print mode also into
    // PrintBuffer from line 1.
    void listPlacesOfProvince(int list, char letter, bool printing);
    // The centres of the chosen title in the region, on the grid (UIText(292) when none);
    // returns the rows shown.
    std::vector<CentreRow> showCentresOfTitle(const std::vector<CentreRow>& rows);

    // Region choice: a map click on region r while choosing (true: the choice took the click),
    // removing the entry at index (0-based), the regions to print, opening the choice.
    bool takeRegionForPrint(int region);
    void dropRegionFromPrint(int index);
    std::vector<int> regionsToPrint() const;
    void openRegionChoice();
    // PrintBuffer's lines 1..PrintLineCount in listSelFP, in a fixed-pitch font of pointSize.
    void showPrintPreview(int pointSize);
};

}  // namespace tavrino
