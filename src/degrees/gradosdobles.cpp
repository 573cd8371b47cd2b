// The double-degrees entry of the degrees window's menu: the degrees that take part in a
// double degree, by branch, and for one of them the universities that offer it with the
// partner degree of each; printed through the print button.
#include "degrees/grados.h"

#include "degrees/gradossections.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

namespace tavrino {

void TForm1::BotMenuDoblesClick()
{
    PanelMenu2->hide();
    OtherStudiesMode = 0;
    Arts.close();
    DoubleDegreesMode = 1;
    HigherBrowsingActive = 0;

    PanelMenu->hide();
    PanelSelTit->setCaption(UIText(242));
    PanelSelTit->show();
    PanelSel->show();
    BotRetroceder->show();
    ListComunidad->clear();
    ListComunidad->show();
    ListComunidad->raise();

    const std::vector<DoubleMenuLine> lines = DoubleDegreeMenu();
    DoubleListDegree.assign(1, 0);
    for (const DoubleMenuLine& l : lines) {
        ListComunidad->addItem(QString::fromStdString(l.text));
        DoubleListDegree.push_back(l.degree);
    }
    ListComunidad->scrollToTop();
    DegreesSection = 1;
}

int TForm1::doubleListDegree(int line) const
{
    const std::size_t k = std::size_t(line) + 1;
    return line >= 0 && k < DoubleListDegree.size() ? DoubleListDegree[k] : 0;
}

void TForm1::printDoubleDegree(int line)
{
    const int d = doubleListDegree(line);
    if (d == 0)
        return;  // a branch heading
    PrintBuffer[0] = PrintTitleAfter(UIText(242), DegreeName(d));
    // A line longer than a print line goes on over the next lines instead of being cut.
    PrintLineCount = 0;
    for (const std::string& l : DoublePartnerLines(d))
        AppendWrappedPrintLine(l);
    const int n = PrintLineCount;
    if (RunPrintDialog(this)) {
        PrintLines(PrintBuffer, n, false, 10);
        PrintMode = 0;
    }
}

void TForm1::doubleDegreeClick(int line)
{
    const int d = doubleListDegree(line);
    if (d == 0)
        return;  // a branch heading
    const std::vector<std::string> lines = DoublePartnerLines(d);
    SlidePanel(PanelSel, 0);
    PanelSelTit->show();
    PanelSelTit->setCaption(UIText(242));
    ListSel->hide();
    GridNotas->hide();
    RichSalidas->hide();
    listSel2->show();
    listSel2->clear();
    QFont f = listSel2->font();
    f.setPointSize(9);
    listSel2->setFont(f);
    for (const std::string& l : lines)
        listSel2->addItem(QString::fromStdString(l));
    listSel2->scrollToTop();
    SlidePanel(PanelSel, 1);
}

void TForm1::doubleDegreeRegionClick(int region)
{
    const std::vector<int> unis = DoubleRegionUniversities(region);
    if (unis.empty()) {
        ListSel->show();
        ListSel->clear();
        ListSel->addItem(UIText(292));
        ListSel->scrollToTop();
        return;
    }
    PanelMapa->hide();
    PanelEstrellas->hide();
    RegionUniversity.fill(0);
    ListComunidad->clear();
    ListComunidad->show();
    for (std::size_t n = 0; n < unis.size(); ++n) {
        const std::string name = DoubleUniversityNames[std::size_t(unis[n])].str();
        WorkList1[n + 1] = name;
        RegionUniversity[n + 1] = unis[n];
        ListComunidad->addItem(QString::fromStdString(TrimTrailingBlanks(name)));
    }
}

}  // namespace tavrino
