#pragma once
// The higher-level vocational training window: the family groups, families and titles of "fp",
// a title's requirements, subjects and jobs, where it is taught (region map, then the centres
// of a region), browsing by place (region, province or an area of the Catalan or Madrid map,
// town, centres with their titles at one or all levels), and the printouts of a title and of a
// place. Its creation rewrites centre lists 2 and 4 and makes their sub-map keys, which the
// intermediate- and basic-level windows read.
#include "ui_superior.h"
#include "navigation/navigation.h"
#include "vocational/browserwindow.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavrino {

class TForm8 : public RegionalBrowserWindow, private Ui::TForm8 {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;

    // Opened by the main menu (the caption and the families) or by the assistant (the families).
    void OpenForTitles(Opener opener);

protected:
    void openTitleOfRow() override;
    // A chosen title shows its menu beside the panel.
    int titlePrompt() const override { return 16; }
    std::vector<std::string> levelGroupNames() const override;
    // The first three items show their own icons, further ones the first one's; items beyond
    // the group's own families keep the list at full height.
    FamilyList levelFamilies(int group) const override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- State of the window ----
    std::uint8_t HigherByPlace = 0;
    QColor UnvisitedCaption;  // caption colour of a title-menu button not yet visited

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
    void BotRetrocederFPClick();
    void menuFP3Click();

    // ---- Places ----
    void MenuFpTit1Click();
    void MenuFP2Click();
    void mapaClick();
    void ListSelLugFPClick() override;
    void botTodaFPMouseUp();
    void BotInternetCMouseUp();

    // ---- Printing ----
    void MenuFpTit5Click();
    void ListImpClick(int item);
    void BotAceptarClick();
    void BotImprimirClick();

    std::array<GradientButton*, 7> titleMenuButtons() const;
    void showRegionCentres();
    void buildTitleSheet();
    void previewAndPrint();
    void hidePlaceMaps();
};

}  // namespace tavrino
