#pragma once
// The higher-level vocational training window: the family groups, families and titles of "fp",
// a title's requirements, subjects and jobs, where it is taught (region map, then the centres
// of a region), browsing by place (region, province or an area of the Catalan or Madrid map,
// town, centres with their titles at one or all levels), and the printouts of a title and of a
// place. Its creation rewrites centre lists 2 and 4 and makes their sub-map keys, which the
// intermediate- and basic-level windows read.
#include "shared/slidepanel.h"
#include "vocational/titlebrowser.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TForm8;
}
class QLabel;
class QListWidget;
class QTableWidget;
class QTimer;

namespace tavrino {

class GradientButton;
class ImageBox;
class Panel;
class RegionMap;

class TForm8 : public QWidget {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;

    // ---- Components ----
    ImageBox* degradeini;
    QLabel *LabelFP0, *LabelFP1, *Labeltitulo, *PanelMapa, *LabelSelCom1, *LabelSelCom2;
    Panel *PanelFP, *PanelFpTit, *PanelEstadistica, *PanelEstrellas, *PanelCarSel, *PanelSelTit,
        *PanelSel, *PanelImp;
    GradientButton *MenuFP1, *MenuFP2, *MenuFP3;
    GradientButton *MenuFpTit1, *MenuFpTit2, *MenuFpTit3, *MenuFpTit4, *MenuFPTitEst,
        *MenuFpTit5, *MenuFpTit6;
    GradientButton *ButtonEstad1, *ButtonEstad2, *ButtonEstad3;
    GradientButton *BotRetrocederFP, *BotImprimir, *botTodaFP, *BotInternetC, *BotCerrar,
        *BotAceptar, *BotRetro;
    RegionMap *mapa, *mapac, *mapam;
    QListWidget *ListPreFam, *ListTitFP, *listSelFP, *ListSelLugFP, *listBarcelona, *ListImp;
    QTableWidget* reja;
    QTimer *TimerParpadeo, *TimerEstrellas, *TimerSlide;

    // ---- State of the window ----
    std::uint8_t GroupMode = 1;
    std::int32_t CurrentGroupItem = 0;
    std::vector<std::int32_t> GroupItemHeading;  // [item 1..] heading of each family item
    std::string FamilyCaption;
    std::uint8_t TitleBlinking = 0;
    std::int32_t BlinkCount = 0;
    std::int32_t SectionMarkRow = 1001;
    std::int32_t SavedListHeight = 0;
    std::uint8_t HigherByPlace = 0;
    std::uint8_t PendingTitleFlag = 0;
    std::int32_t PendingTitle = 0;
    // While set, the section and region routines append to PrintBuffer.
    std::uint8_t PrintMode = 0;
    SlideState Slide;
    // Places.
    PlaceBrowseState Places;
    std::uint8_t SubMapCActive = 0, SubMapMActive = 0;
    std::int32_t SelectedAreaC = 0, SelectedAreaM = 0;
    std::uint8_t ShowAllLevels = 0, ForceTownList = 0;
    std::vector<std::int32_t> TitleOfRow;  // [grid row] title shown, 0 for none
    std::uint8_t RowTitlesValid = 0;
    // Region choice of the title printout.
    std::uint8_t PrintRegionChoice = 0;
    std::vector<std::int32_t> PrintRegionOrder;
    std::array<std::uint8_t, 20> PrintRegionChosen{};
    std::int32_t PrintRegionCount = 0;
    QColor UnvisitedCaption;  // caption colour of a title-menu button not yet visited
    // The text of the centre grid (both columns), as shown.
    std::vector<CentreRow> GridRows;

    // ---- Creation ----
    void FormCreate();

    // ---- Families, titles and sections ----
    void MenuFP1Click();
    void ShowFamilyGroups();
    void ListPreFamMouseUp(int index);
    void ListTitFPMouseUp(int index);
    void SelectHigherTitle();
    void MarkSectionButton(GradientButton* button);
    void ShowTitleSection(int section, bool print);
    void MenuFpTit2Click();
    void MenuFpTit3Click();
    void MenuFpTit4Click();
    void MenuFpTit6Click();
    void MenuFPTitEstClick();
    void ButtonEstad1Click();
    void ButtonEstad2Click();
    void ButtonEstad3Click();
    void TimerParpadeoTimer();
    void TimerSlideTimer();
    void BotRetrocederFPClick();
    void menuFP3Click();

    // ---- Places ----
    void MenuFpTit1Click();
    void MenuFP2Click();
    void mapaClick();
    void TimerEstrellasTimer();
    void ListSelLugFPClick();
    void mapacClick();
    void mapamClick();
    void listBarcelonaClick(int item);
    void BotCerrarClick();
    void botTodaFPMouseUp();
    void BotInternetCMouseUp();
    void rejaDblClick(int row);

    // ---- Printing ----
    void MenuFpTit5Click();
    void ListImpClick(int item);
    void BotAceptarClick();
    void BotRetroClick();
    void BotImprimirClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillGroupNames();
    void listGroupFamilies(int group);
    void listFamilyTitles(int item);
    void showFamilyOfTitle(int title);
    std::array<GradientButton*, 7> titleMenuButtons() const;
    void showRegionCentres();
    void listPlacesOfProvince(int list, char letter, bool printing);
    void fillGrid(const std::vector<CentreRow>& rows, int topRow);
    void showSectionLines(const std::vector<std::string>& lines);
    void buildTitleSheet();
    void previewAndPrint();
    void hidePlaceMaps();
    void setPanelSelTit(const QString& text);
    void setPanelCarSel(const QString& text);

    std::unique_ptr<Ui::TForm8> ui_;
};

// The window's one instance.
extern TForm8* Form8;

}  // namespace tavrino
