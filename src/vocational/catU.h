#pragma once
// The titles catalogue: for one of the 26 professional families, its university degrees,
// higher, intermediate and basic vocational titles and professional certificates in five
// lists; a click on an item shows its requirements and details; the family's whole
// catalogue can be printed. It reads the tables that the degrees, itineraries, basic-level
// and certificates windows load at their creation, and loads the basic titles itself.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TFormCat;
}
class QLabel;
class QListWidget;
class QPushButton;

namespace tavrino {

class GradientButton;
class ImageBox;
class Panel;

// The family number of a family code: "1".."9" are 1..9, "A".."Q" 10..26; 0 for any other.
int FamilyCodeNumber(char code);

// The certificate detail as the catalogue shows it: the requirement texts of the detail's
// codes, each followed by 3 blanks, on one line.
std::string CatalogueRequirementLine(const std::string& detail);
// A description longer than 30 characters with a blank after position 30 is split after the
// first such blank; otherwise it is one line.
std::vector<std::string> SplitCatalogueDescription(const std::string& description);

class TFormCat : public QWidget {
    Q_OBJECT
public:
    explicit TFormCat(QWidget* parent = nullptr);
    ~TFormCat() override;

    // ---- Components ----
    ImageBox* degradeMapa2;
    QListWidget* ListFam;
    QLabel* LabelFami;
    std::array<QListWidget*, 6> ListCat{};  // 1..5
    std::array<QLabel*, 6> Label{};         // 1..5
    Panel* PanListSel;
    QListWidget* ListSel;
    QPushButton* botcerrar;
    QLabel* LabelAyu0;
    QPushButton* BotImprimir;
    GradientButton* BotRetroceder;

    // ---- State of the window ----
    char CatalogueFamilyCode = ' ';
    std::int32_t CatalogueFamily = 0;
    int CatalogueFamilyRow = -1;  // the row of ListFam whose lists are shown
    // For item i (index i, 1-based) of each list: the degree number, the title numbers, the
    // line of BasicTitles, the line of Certificates. Index 0 unused.
    std::vector<std::int32_t> CatalogueDegreeItems, CatalogueHigherItems, CatalogueMediumItems,
        CatalogueBasicItems, CatalogueCertificateItems;
    // [0] = number of headings of BasicTitles, [n] = line of heading n.
    std::array<std::int32_t, 27> CatalogueHeadingLines{};

    // ---- Handlers ----
    void FormCreate();
    void ListFamClick();
    void ListCat1MouseUp();
    void ListCat2MouseUp();
    void ListCat3MouseUp();
    void ListCat4MouseUp();
    void ListCat5MouseUp();
    void botcerrarClick();
    void degradeMapa2Click();
    void BotImprimirMouseUp();
    void BotRetrocederMouseUp();

    // Builds CatalogueHeadingLines from BasicTitles.
    void BuildCatalogueHeadingLines();
    // The lines ListSel shows.
    std::vector<std::string> DetailLines;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Items of list kind 3 (basic titles) or 4 (certificates) of the chosen family.
    void ListCatalogueBlock(int kind);
    void addItem(int list, const std::string& text, std::int32_t number);
    // The clicked item's number in its list's index; 0 when none.
    std::int32_t clickedNumber(int list) const;
    void showDetails(int list, const std::vector<std::string>& lines);

    std::unique_ptr<Ui::TFormCat> ui_;
};

// The window's one instance.
extern TFormCat* FormCat;

}  // namespace tavrino
