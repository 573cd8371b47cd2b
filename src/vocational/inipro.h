#pragma once
// The basic-level vocational training window: the family groups of "familias", the families
// and titles of "fpba", a title's requirements, modules and jobs, the regions where it is
// taught and their centres, and the places view (region, province, town, the centres of a
// province with their basic titles), with the printouts of a title and of a province. It
// reads its own copy of centre list 2, which the higher-level window does not rewrite.
#include "ui_inipro.h"
#include "shared/data/degreedata.h"
#include "vocational/browserwindow.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavrino {

class TFIniPro : public TitleBrowserWindow, private Ui::TFIniPro {
    Q_OBJECT
public:
    explicit TFIniPro(QWidget* parent = nullptr);
    ~TFIniPro() override;

    // Opened by the main menu and the assistant to browse by title: the families list and its
    // buttons show.
    void OpenForTitles();

protected:
    // The families of a group are its three family numbers that have a heading in "fpba".
    FamilyList levelFamilies(int group) const override;
    std::vector<std::int32_t> levelTitles(int family) const override;
    int levelFamilyLine(int family) const override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- Tables built at creation ----
    std::array<FamilyGroup, 10> BasicFamilyGroups{};  // 1..9
    std::array<std::int32_t, 27> BasicHeadingLines{};  // [0] count, [n] line of heading n
    // The centre lists this window reads: the shared ones with its own list 2.
    CentreListSet Lists;

    // ---- State of the window ----
    std::array<std::int32_t, 4> GroupFamilies{};  // 1..3
    std::vector<std::int32_t> FamilyOfItem;       // family of each item of ListPreFam
    std::int32_t CurrentHeadingLine = 0;          // heading of the listed family
    std::int32_t SelectedBasicTitle = 0;
    std::int32_t HoverGroupItem = 0;
    std::int32_t HoverTitleItem = 0;
    std::uint8_t RegionChosen = 0;
    std::uint8_t ListClickLock = 0;

    // ---- Creation ----
    void FormCreate();

    // ---- Title view ----
    void ListSelFpMouseUp(int item);
    void ListSelFpMouseMove(int y);
    void ListPreFamMouseUp(int item);
    void ListTitFPMouseMove(int y);
    void ListTitFPMouseUp(int item);
    void mapaClick();

    // ---- Sections ----
    void BotRequisitosClick();
    void botAsigClick();
    void BotTraClick();

    // ---- Places view ----
    void BotLugClick();
    void ListSelLugFPClick();

    // ---- Printing and back ----
    void BotImprimirClick();
    void BotRetrocederFPClick();

    // The lines of the three sections of the selected title (print form when print is set).
    std::vector<std::string> RequirementLines() const;
    std::vector<std::string> SubjectLines(bool print) const;
    std::vector<std::string> JobLines(bool print) const;

    void buildFamilyGroups();
    void listCentresOfTitleInRegion();
    void listPlacesOfProvince(int list, char letter, bool printing);
    void showSection(const QString& caption, const std::vector<std::string>& lines);
    void printTitle();
    void printPlace();
    bool validTitle(int t) const;
};

}  // namespace tavrino
