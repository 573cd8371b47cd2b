#pragma once
// What the three vocational title windows share (TitleBrowserWindow): the title browser (family
// groups, families, the titles of a family, a chosen title with its blink and stars, its
// sections on screen and in print), the region map with its hover label, the places list, the
// centre grid in its sliding panel, the caption bars, the timers and the place-browsing state;
// and, for the intermediate and higher windows (RegionalBrowserWindow), the two regional
// sub-maps, the places grid at one or all levels, opening a title from it, the place printout
// and the region choice of a long title printout with its preview. Each window hands over its
// components and its level as data (TitleLevel) and keeps only what is its own: its captions,
// its family lists' rules, its views and buttons.
#include "shared/data/tabletypes.h"
#include "shared/slidepanel.h"
#include "vocational/titlebrowser.h"

#include <QWidget>
#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QListWidget;
class QTableWidget;
class QTimer;

namespace tavrino {

class GradientButton;
class Panel;
class RegionMap;

// A level as its title browser reads it: its title list, the lines of its family headings in it
// (none where the window numbers its families itself), its table of the titles of each centre,
// the UIText of "this level only", and where its selected title is kept.
struct TitleLevel {
    const ListTable* titles = nullptr;
    const std::int32_t* titleCount = nullptr;
    const HeadingLines* headingLines = nullptr;
    const std::int32_t* headingCount = nullptr;
    const PlaceTitleTables* places = nullptr;
    int onlyText = 0;
    std::int32_t* selected = nullptr;
    // The rows of a place's centres (lines of a centre list) at this level or all levels;
    // topRow := the row of the first centre of topLine.
    std::vector<CentreRow> (*placeRows)(int list, const std::vector<std::int32_t>& lines,
                                        bool allLevels, int topLine, int* topRow) = nullptr;
};

// The controls of a window's form that the browser works in, handed over by the window once its
// form is set up. The regional ones stay null in the basic-level window.
struct BrowserControls {
    QLabel *PanelMapa = nullptr, *Labeltitulo = nullptr;
    Panel *PanelCarSel = nullptr, *PanelSelTit = nullptr, *PanelEstrellas = nullptr;
    RegionMap* mapa = nullptr;
    QListWidget *ListPreFam = nullptr, *ListSelLugFP = nullptr;
    QTableWidget* reja = nullptr;
    GradientButton *BotRetrocederFP = nullptr, *BotImprimir = nullptr;
    // Regional sub-maps, the places grid's list and the printout's region choice.
    RegionMap *mapac = nullptr, *mapam = nullptr;
    QListWidget *listBarcelona = nullptr, *listSelFP = nullptr, *ListImp = nullptr;
    GradientButton* BotCerrar = nullptr;
    Panel* PanelImp = nullptr;
};

class TitleBrowserWindow : public QWidget {
public:
    void TimerEstrellasTimer();
    void TimerSlideTimer();
    // A tick of the title blink: the caption bar shows the selected title on odd ticks and
    // nothing on even ones, and after the eighth tick the blink stops.
    void TimerParpadeoTimer();

protected:
    explicit TitleBrowserWindow(QWidget* parent) : QWidget(parent) {}

    // ---- Title browsing ----
    std::uint8_t GroupMode = 1;              // 1 while the families list shows the groups
    std::int32_t CurrentGroupItem = 0;
    std::vector<std::int32_t> GroupItemHeading;  // [item 1..] family of each families-list item
    // While set, the section and region routines write the printout.
    std::uint8_t PrintMode = 0;

    // ---- Place browsing ----
    PlaceBrowseState Places;
    std::string SingleProvinceName;
    std::int32_t BlinkCount = 0;
    std::vector<std::int32_t> TitleOfRow;  // [grid row] title shown, 0 for none

    QTimer *TimerEstrellas = nullptr, *TimerParpadeo = nullptr, *TimerSlide = nullptr;

    // The form's controls, set once by the window's constructor.
    void setControls(const BrowserControls& controls) { ctl_ = controls; }
    BrowserControls ctl_;
    // The browser's controls of a generated form, by their names in it; with regional, the
    // sub-maps, the places grid's list and the printout's region choice too.
    template <class Form>
    static BrowserControls formControls(const Form& f)
    {
        return {.PanelMapa = f.PanelMapa, .Labeltitulo = f.Labeltitulo, .PanelCarSel = f.PanelCarSel,
                .PanelSelTit = f.PanelSelTit, .PanelEstrellas = f.PanelEstrellas, .mapa = f.mapa,
                .ListPreFam = f.ListPreFam, .ListSelLugFP = f.ListSelLugFP, .reja = f.reja,
                .BotRetrocederFP = f.BotRetrocederFP, .BotImprimir = f.BotImprimir};
    }
    template <class Form>
    static BrowserControls regionalFormControls(const Form& f)
    {
        BrowserControls c = formControls(f);
        c.mapac = f.mapac;
        c.mapam = f.mapam;
        c.listBarcelona = f.listBarcelona;
        c.listSelFP = f.listSelFP;
        c.ListImp = f.ListImp;
        c.BotCerrar = f.BotCerrar;
        c.PanelImp = f.PanelImp;
        return c;
    }

    // ---- The window's level ----
    void setLevel(const TitleLevel& level) { level_ = level; }
    const TitleLevel& level() const { return level_; }
    // The line of title in the level's title list, as stored; empty out of range.
    std::string_view titleLine(int title) const;
    // The selected title, and its name without trailing blanks.
    std::int32_t& selectedTitle() { return *level_.selected; }
    QString titleName() const;
    // The family a title stands under (0 for none).
    int familyOfTitle(int title) const;
    // The level's family groups (1-based names; [0] unused) and the families of group.
    virtual std::vector<std::string> levelGroupNames() const { return {}; }
    virtual FamilyList levelFamilies(int group) const = 0;
    // The line of family's heading in the title list (0 for none), and its titles.
    virtual int levelFamilyLine(int family) const;
    virtual std::vector<std::int32_t> levelTitles(int family) const;

    // ---- The title browser ----
    // The lists it works in: the titles of a family, a title's sections; the height of the
    // families list beside the titles.
    void setTitleLists(QListWidget* titles, QListWidget* sections, int shortFamilies)
    {
        titleList_ = titles;
        sectionList_ = sections;
        shortFamilies_ = shortFamilies;
    }
    // The group names in the families list.
    void fillGroupNames();
    // The families of group g (1-based) under a back item.
    void listGroupFamilies(int g);
    // The titles of the family of families-list item index, with the caption above them.
    void listFamilyTitles(int index);
    // The families list back on the groups.
    void backToGroups();
    // The titles of family in the title list (into WorkList2 too when the window keeps them
    // there); returns how many.
    int fillTitleList(const std::vector<std::int32_t>& titles);
    // The title of row (0-based) of the title list of family; 0 when there is none.
    int titleOfRow(int family, int row) const;
    // The families and titles of title's family, with the title selected.
    void showFamilyOfTitle(int title);
    // The chosen title: the lists leave, the caption bars name it and it blinks.
    void openTitle(int title);
    // Back from the chosen title to its family's lists: the caption bars say what they show
    // and no longer name the title.
    void leaveTitle();
    // The regions that teach the selected title get their stars.
    void showTitleStars();
    // A section's lines in the section list, in its sliding panel when slide.
    void showSectionLines(const std::vector<std::string>& lines, bool slide = true);
    // Appends a section to the printout under "** name **", its heading bold entry entry.
    void appendPrintSection(int entry, const std::string& name,
                            const std::vector<std::string>& lines);
    bool titlesInWorkList_ = false;

    // ---- Timers, sliding panel, grid ----
    // The three timers (stars 200 ms, blink 200 ms, slide 30 ms), named as the windows name
    // them.
    void makeBrowserTimers();
    void setSlidingPanel(QWidget* panel) { slidingPanel_ = panel; }
    void slidePanel(bool show);

    // The grid's rows, scrolled so that topRow is the first one shown.
    void fillGrid(const std::vector<CentreRow>& rows, int topRow);
    void emptyGrid();
    // The grid's one row says what to choose (UIText(text)).
    void promptGrid(int text);
    // What a chosen title's section list says until a section or a region is chosen.
    virtual int titlePrompt() const { return kChooseSectionText; }
    static constexpr int kChooseRegionText = 167;
    static constexpr int kChooseProvinceText = 811;
    static constexpr int kChooseTownText = 812;
    static constexpr int kChooseAreaText = 813;
    static constexpr int kChooseSectionText = 814;
    // The provinces of the region back in the places list, the grid empty.
    void relistProvinces();
    // Town (1-based) of the saved province as the place to list; returns the province's letter.
    char takeTown(int town);
    // The list digit of the place code, and the long-town-name rule of digit + letter: long
    // when it is one of longKeys.
    void takePlaceList(char letter, std::initializer_list<std::string_view> longKeys);

    QListWidget *titleList_ = nullptr, *sectionList_ = nullptr;

private:
    std::string FamilyCaption;
    SlideState Slide;
    std::vector<CentreRow> GridRows;  // the grid's text, as shown

    TitleLevel level_;
    QWidget* slidingPanel_ = nullptr;
    int shortFamilies_ = 0;
};

// Shows or hides every widget of widgets.
void SetShown(std::initializer_list<QWidget*> widgets, bool shown);
// Selects row (0-based) of list alone and makes it current; out of range, nothing is selected.
void SelectOnly(QListWidget* list, int row);

class RegionalBrowserWindow : public TitleBrowserWindow {
protected:
    using TitleBrowserWindow::TitleBrowserWindow;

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

    // ---- Sub-maps ----
    void mapacClick();
    void mapamClick();
    void listBarcelonaClick(int item);
    void BotCerrarClick();
    // A place chosen in the places list or on a sub-map.
    virtual void ListSelLugFPClick() = 0;
    // A double click on a grid row that shows a title opens the title; the way back then leads
    // to its family, with the title selected.
    void rejaDblClick(int row);
    // The region choice of a title printout closes without printing.
    void BotRetroClick();

    // The window's own part of opening the title of a grid row (PendingTitle).
    virtual void openTitleOfRow() = 0;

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
    // The other level view (one level or all) of the place listed.
    void toggleAllLevels();
    // True while the grid lists a town's or a sub-map area's centres.
    bool placeListed() const;
    // Prints the centres listed under UIText(289) + ": " + the place + suffix (the centre lines
    // bold when boldCentres); with no town or area listed, says to choose one.
    void printListedPlace(const std::string& suffix, bool boldCentres);
    // The centres of the chosen title in the region, on the grid (UIText(292) when none);
    // returns the rows shown.
    std::vector<CentreRow> showCentresOfTitle(const std::vector<CentreRow>& rows);

    // Region choice: a map click on region r while choosing (true: the choice took the click),
    // removing the entry at index (0-based), the regions to print, opening the choice.
    bool takeRegionForPrint(int region);
    void dropRegionFromPrint(int index);
    std::vector<int> regionsToPrint() const;
    void openRegionChoice();
    // The regions picked are taken and the choice closes.
    void takeRegionChoice();
    // PrintBuffer's lines 1..PrintLineCount in listSelFP, in a fixed-pitch font of pointSize.
    void showPrintPreview(int pointSize);

private:
    std::array<std::uint8_t, 20> PrintRegionChosen{};  // [region] in the printout's choice
};

}  // namespace tavrino
