// The title search of the degree browser: the degree grid lists the sub-areas and degrees
// whose names contain the text, or else the degrees of the notes that contain it.
#include "degrees/grados.h"

#include "degrees/gradossections.h"

#include <QLineEdit>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace tavrino {

void TForm1::EditBusTitKeyDown(int key)
{
    if (key == 13)
        BitBusTitClick();
}

void TForm1::BitBusTitClick()
{
    listgrados->show();
    Listramas->hide();
    Tree->hide();
    std::vector<DegreeRow> rows = TitleSearchRows(EditBusTit->text().toStdString());
    // Nothing found: one heading row, and no degree behind it.
    if (rows.empty())
        rows.push_back({"No hay grados", "", 0, true});
    fillDegreeList(rows);
    // The results are no grouping of the combo's.
    ComboAgru->setCurrentIndex(-1);
    if (BrowserPrompt)
        showBrowserPrompt(791);
}

}  // namespace tavrino
