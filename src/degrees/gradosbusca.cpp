// The title search of the degree browser: the degree grid lists the sub-areas and degrees
// whose names contain the text, or else the degrees of the notes that contain it.
#include "degrees/grados.h"

#include "degrees/gradossections.h"

#include <QLineEdit>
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
    RowDegree.assign(rows.size() + 1, 0);
    HeadingRow.assign(rows.size(), 0);
    listgrados->clearContents();
    listgrados->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        RowDegree[r + 1] = rows[r].degree;
        HeadingRow[r] = rows[r].heading ? 1 : 0;
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(c == 0 ? rows[r].text : rows[r].mark));
            item->setData(Qt::UserRole + 1, rows[r].heading);
            listgrados->setItem(int(r), c, item);
        }
    }
    listgrados->scrollToTop();
}

}  // namespace tavrino
