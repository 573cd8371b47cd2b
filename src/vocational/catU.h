#pragma once
// The titles catalogue: for one of the 26 professional families, its university degrees,
// higher, intermediate and basic vocational titles and professional certificates in five
// lists; a click on an item shows its requirements and details; the family's whole
// catalogue can be printed. It reads the tables that the degrees, itineraries, basic-level
// and certificates windows load at their creation, and loads the basic titles itself.
#include "ui_catU.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrino {

class TFormCat : public QWidget, private Ui::TFormCat {
    Q_OBJECT
public:
    explicit TFormCat(QWidget* parent = nullptr);
    ~TFormCat() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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
    // Back to the opener, the details panel closed.
    void leaveWindow();

    // Builds CatalogueHeadingLines from BasicTitles.
    void BuildCatalogueHeadingLines();
    // Items of list kind 3 (basic titles) or 4 (certificates) of the chosen family.
    void ListCatalogueBlock(int kind);
    // Catalogue list k (1..5) and its caption.
    QListWidget* catalogueList(int k) const;
    QLabel* catalogueCaption(int k) const;
    // The item indexes of list k (1..5).
    std::vector<std::int32_t>& itemsOf(int k);
    const std::vector<std::int32_t>& itemsOf(int k) const;
    void clearItems();
    void addItem(int list, const std::string& text, std::int32_t number);
    // The clicked item's number in its list's index; 0 when none.
    std::int32_t clickedNumber(int list) const;
    void showDetails(int list, const std::vector<std::string>& lines);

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
};

}  // namespace tavrino
