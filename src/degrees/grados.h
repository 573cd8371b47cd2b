#pragma once
// The degrees window: the menu panel, the branches of knowledge and their degrees (grid and
// trees), and the detail of a degree (universities and cut-off marks by region, double
// degrees, description, requirements). Its creation loads most of the common degree and
// vocational tables that later windows read.
#include "ui_grados.h"

#include "degrees/gradosviews.h"
#include "degrees/gradosartes.h"
#include "shared/slidepanel.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QTimer;

namespace tavrino {

class DegreesExplanation;
class TForm7;

// The controls of the window (grados.ui).
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Opened by the main menu and the assistant: the information menu shows.
    void OpenForInformation();

    // Follows the pop-up map: a region clicked there scrolls the marks grid to it or lists
    // its double degrees. The window set connects the two once both exist.
    void FollowRegionMap(TForm7* map);

    // Timer tick: the detail panel sliding open.
    void TimerSlideTimer();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- Components made in code ----
    QTimer* TimerSlide;
    // Explanation panel of university studies (built from its own form).
    DegreesExplanation* Explanation;

    // ---- State of the window ----
    // Degree of each grid row (row + 1) or tree node (1..), 0 for headings.
    std::vector<std::int32_t> RowDegree;
    // Grid row r is a sub-area heading.
    std::vector<std::uint8_t> HeadingRow;
    std::uint8_t BranchListShown = 1;
    // The interface text the title panel asks with while no degree or university is shown;
    // 0 otherwise.
    int BrowserPrompt = 0;
    static constexpr int kChooseRegionPrompt = 792;
    static constexpr int kChooseUniversityPrompt = 793;
    static constexpr int kChooseSpecialityPrompt = 794;
    std::uint8_t TreeBySubArea = 0;
    std::int32_t LastHintRow = -1;
    SlideState Slide;
    std::int32_t PanelSelTop = 0, PanelSelTitTop = 0, PanelCarSelTop = 0;
    // The masters view and the sports and other studies list are showing.
    std::uint8_t MastersShown = 0, OtherStudiesMode = 0;
    // The arts list on show, read by the last arts entry.
    ArtsSection Arts;
    // The university whose degrees GridNotas lists, and the degree of each of its rows
    // (row + 1); filled by the universities section.
    std::int32_t ChosenUniversity = 0;
    std::vector<std::int32_t> UniversityRowDegree;
    // University number of each line of ListComunidad after a region click (1..40).
    std::array<std::int32_t, 41> RegionUniversity{};
    // Degree of each line of ListComunidad in the double-degrees view (line + 1), 0 on headings.
    std::vector<std::int32_t> DoubleListDegree;
    // The lines GridNotas or ListSel shows, in whole characters.
    std::vector<std::string> DetailLines;

    // ---- Creation ----
    void FormCreate();
    void LoadDegreesData();

    // ---- Menu panel and browser ----
    void botinformacionClick();
    void BotMenuInfoButtonClick();
    void BotMenuArtesButtonClick();
    void BotMenuGradosClick();
    // Hides this window and shows the degree statistics window.
    void ButEstadisticasClick();
    void ListramasClick();
    void listgradosMouseUp(int row);
    void listgradosMouseMove(int row, const QPoint& globalPos);
    void ComboAgruChange();
    void BuildSubAreaTree();
    void BuildActivityTree();
    void BuildItineraryTree();
    void BuildAllDegreesTree();
    void TreeClick();
    void ButtonRetroNClick();
    void SlidePanel(QWidget* panel, int mode);
    void ResetSelection();
    // Back one view inside the window; leaving the window.
    void BotRetrocederClick();
    void BotMenuRetroClick();
    // Mouse over the menu and the background: the sub-menus and the map's name panel close.
    void PanelMenu2MouseMove();
    void BotMenuUniMouseMove();
    void degradeIniMouseMove();
    void PanelinicioMouseMove();

    // ---- Degree detail ----
    void BotUniClick();
    void BotDoblesCarMouseUp();
    void BotSalClick();
    void BotReqClick();
    void BotCorteMouseUp();
    void BotPondeMouseUp();

    // ---- Masters, other studies and web links ----
    void BotMasterClick();
    void LabelMaster2MouseUp();
    void BotMenuDeporClick();
    void botinfo2Click();
    void botinfo3Click();
    // The other-studies branch of ListComunidadClick: line index (from 0) of ListComunidad.
    void OtherStudiesListClick(int index);
    void ShowOtherStudySubjects(bool print);
    // The print button in the masters view and in the other-studies view.
    void PrintMasters();
    void PrintOtherStudy();

    // ---- Artistic education ----
    void BotArtesPlasClick();
    void BotMusicaClick();
    void BotDanzaClick();
    void BotDramaticoClick();
    void BotArtesTitClick();
    void BotArtesEspClick();
    void BotArtesLugClick();
    // The plastic-arts branches of mapaClick (a region 1..19) and of ListComunidadClick (a
    // speciality, counted from 0).
    void PlasticArtsRegionClick(int region);
    void PlasticArtsSpecialityClick(int speciality);

    // ---- Printing a degree or an arts list ----
    void BotImprimirNClick();

    // ---- Selection list and marks grid ----
    void ListSelMouseMove();
    void ListSelDblClick();
    void GridNotasDblClick();

    // ---- Universities and centres, title search, double degrees by degree ----
    void BotMenuUniClick();
    void mapaClick();
    void ListComunidadClick();
    void BotIntUniMouseUp();
    void BotImprimirClick();
    void EditBusTitKeyDown(int key);
    void BitBusTitClick();
    void BotMenuDoblesClick();

    // ---- Called by the pop-up map ----
    // Scrolls GridNotas so that row is its top row.
    void ScrollGridNotasTo(int row);
    // Rebuilds GridNotas with the double degrees of SelectedDegree at the universities of region.
    void ShowDoubleDegreesOfRegion(int region);

    void showDetailButtons();
    void setTitle(const QString& text);
    // No degree shown: the detail panel and its buttons hidden, the title panel asking for
    // what to choose (interface text n).
    void clearDegreeDetail();
    void showBrowserPrompt(int n);
    void fillGridNotas(const std::vector<std::array<std::string, 2>>& rows);
    void fillDegreeList(const std::vector<DegreeRow>& rows);
    void fillTree(const std::vector<TreeEntry>& nodes);
    void showStarMap();
    void hideStarMap();
    void sectionNotAvailable();
    // The cut-off marks window with its cut-off or its weighting panel.
    void openCutoffWindow(bool weighting);
    // Mouse tracking and filters for the hover handlers; true when an event was theirs.
    void connectNavigation();
    bool navigationEvent(QObject* watched, QEvent* event);

    // The components of the universities, search and double-degree sections: their drawing,
    // captions and handlers.
    void createSectionComponents();
    // Their fonts after the window's style pass.
    void styleSectionComponents();
    void universityClick(int line);
    // The degree of a line of the double-degrees list, 0 on a heading; its partners shown or
    // printed.
    int doubleListDegree(int line) const;
    void doubleDegreeClick(int line);
    void printDoubleDegree(int line);
    void doubleDegreeRegionClick(int region);
    // Handlers and components of the masters, arts and printing sections.
    void setUpTextSections();
    void openArtsList(ArtsKind kind);
    void fillListSel(const std::vector<std::string>& lines);
};

}  // namespace tavrino
