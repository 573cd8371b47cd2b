// The degrees window's detail of a degree: its universities and marks, double degrees,
// description and requirements, the cut-off marks window, and the selection list and marks
// grid under them.
#include "degrees/grados.h"
#include "degrees/gradostext.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/pasarelaFP.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/degreedata.h"
#include "shared/data/degreetexts.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QListWidget>
#include <QTableWidget>
#include <QUrl>

#include <filesystem>

namespace tavrino {

// ---- Degree detail --------------------------------------------------------------------------------

void TForm1::fillGridNotas(const std::vector<std::array<std::string, 2>>& rows)
{
    // Rebuilds the grid with one two-cell row per entry, after clearContents drops the old items.
    // It ends with no selection and no current cell, so GridNotasDblClick sees row -1 until the
    // user clicks again.
    GridNotas->clearContents();
    GridNotas->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 2; ++c)
            GridNotas->setItem(int(r), c, new QTableWidgetItem(qtext(rows[r][std::size_t(c)])));
    GridNotas->clearSelection();
    GridNotas->setCurrentCell(-1, -1);
}

void TForm1::BotUniClick()
{
    DoubleDegreesMode = 0;
    // A degree handed over by GridNotasDblClick replaces SelectedDegree.
    if (ReturnDegreePending)
        SelectedDegree = ReturnDegree;
    if (PrintMode)
        BoldLines[1] = 1;
    // A degree outside 1..DegreeCount counts as 0. The title then comes from DegreeNames[0], and
    // the list, grid and star map are hidden.
    const int d = SelectedDegree >= 1 && SelectedDegree <= DegreeCount ? SelectedDegree : 0;
    setTitle(d ? TrimmedDegreeName(d) : qtext(Trimmed(DegreeNames[0].view())));
    RichSalidas->hide();
    ListSel->hide();
    if (d == 0) {
        ListSel->clear();
        GridNotas->hide();
        hideStarMap();
        return;
    }
    GridNotas->show();
    DetailLines = UniversityLines(d);
    showStarMap();
    if (!AssistantActive)
        GridNotas->setFocus();
    // In print mode only the line count is set, capped at kListCapacity, and the grid is left
    // untouched.
    if (PrintMode) {
        PrintLineCount = std::int32_t(std::min<std::size_t>(DetailLines.size(), kListCapacity));
        return;
    }
    GridNotas->scrollToTop();
    SlidePanel(PanelSel, 0);
    fillGridNotas(UniversityRows(DetailLines));
    SlidePanel(PanelSel, 1);
}

void TForm1::BotDoblesCarMouseUp()
{
    if (ReturnDegreePending)
        SelectedDegree = ReturnDegree;
    const int d = SelectedDegree;
    // An invalid degree returns before DoubleDegreesMode or the view change.
    if (d < 1 || d > DegreeCount)
        return;
    DoubleDegreesMode = 1;
    setTitle(UIText(242));
    RichSalidas->hide();
    ListSel->hide();
    GridNotas->show();
    GridNotas->scrollToTop();

    // The 20 region slots start at zero. Only slots 1..kRegionCount are copied to RegionStars.
    std::array<std::uint8_t, 20> regions{};
    DetailLines = DoubleDegreeLines(d, 0, &regions);
    for (int g = 1; g <= kRegionCount; ++g)
        RegionStars[std::size_t(g)] = regions[std::size_t(g)];
    std::vector<std::array<std::string, 2>> rows;
    const std::string name = DegreeName(d);
    // With no double degrees, four fixed rows are shown: a heading, the degree name, a blank and a
    // notice. Otherwise the name, a lead row and a blank come before each double-degree line.
    if (DetailLines.empty()) {
        rows = {{"     " + std::string(UIText(242)) + " de...", ""},
                {"- " + name, ""},
                {"", ""},
                {"     " + std::string(UIText(393)), ""}};
        fillGridNotas(rows);
    } else {
        SlidePanel(PanelSel, 0);
        rows = {{"- " + name, ""}, {"     " + std::string(UIText(593)) + "...", ""}, {"", ""}};
        for (const std::string& l : DetailLines)
            rows.push_back(DoubleDegreeCells(l));
        fillGridNotas(rows);
        SlidePanel(PanelSel, 1);
    }
    showStarMap();
}

// Shows the double degrees of SelectedDegree limited to one region. Three fixed rows always come
// first, and an empty result shows only those rows.
void TForm1::ShowDoubleDegreesOfRegion(int region)
{
    const int d = SelectedDegree;
    DetailLines = DoubleDegreeLines(d, region);
    GridNotas->show();
    GridNotas->scrollToTop();
    ListSel->hide();
    std::vector<std::array<std::string, 2>> rows{
        {"     " + std::string(UIText(242)) + " de...", ""},
        {"- " + DegreeName(d), ""},
        {"     " + std::string(UIText(593)) + "...", ""}};
    for (const std::string& l : DetailLines)
        rows.push_back(DoubleDegreeCells(l));
    fillGridNotas(rows);
}

void TForm1::ScrollGridNotasTo(int row)
{
    // A row outside the grid is ignored.
    if (row < 0 || row >= GridNotas->rowCount())
        return;
    GridNotas->scrollTo(GridNotas->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

void TForm1::BotSalClick()
{
    GridNotas->hide();
    ListSel->hide();
    hideStarMap();
    DoubleDegreesMode = 0;
    const int d = SelectedDegree;
    // The grid, list and star map are already hidden, so an invalid degree leaves the panel empty.
    if (d < 1 || d > DegreeCount)
        return;
    RichSalidas->show();
    setTitle(TrimmedDegreeName(d));

    // The description is looked up by the degree record's code field, not by its index.
    const int code = DegreeRecords[std::size_t(d)][kDegreeCodeField];
    std::vector<std::string> lines;
    std::string message;
    if (!ReadDegreeDescription(LanguageDataFile("grados.txt"),
                               std::filesystem::path(DataDir + "grados.txt"), code, lines, message)) {
        // On a failed read the rich text is emptied and the message shown, and the old view stays
        // hidden.
        RichSalidas->clear();
        desktop().showMessage(qtext(message));
        return;
    }

    SlidePanel(PanelSel, 0);
    RichSalidas->clear();
    QFont f = RichSalidas->font();
    f.setPointSize(10);
    RichSalidas->setFont(f);
    RichSalidas->setTextColour(toQColor(kBlack));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        RichSalidas->addLine(qtext(lines[i]));
        // The first line, the degree's heading, is made red and bold over its full length.
        if (i == 0) {
            TextAttributes a = RichSalidas->textAttributes(0);
            a.colour = toQColor(kRed);
            a.bold = true;
            RichSalidas->setTextAttributes(0, int(qtext(lines[0]).size()), a);
        }
    }
    for (const char* heading : DescriptionHeadings()) {
        RichSalidas->setCaretPos(0);
        RichSalidas->emphasiseEvery(QString::fromUtf8(heading), toQColor(kGreen));
    }
    SlidePanel(PanelSel, 1);
    RichSalidas->setCaretPos(0);
}

void TForm1::BotReqClick()
{
    GridNotas->hide();
    DoubleDegreesMode = 0;
    if (ReturnDegreePending)
        SelectedDegree = ReturnDegree;
    hideStarMap();
    RichSalidas->hide();
    setTitle(TrimmedDegreeName(SelectedDegree));
    int n = 0;
    // In print mode the requirements are appended after the existing print lines. For example,
    // with PrintLineCount 12, slot 13 is cleared and BoldLines[3] becomes 14. The requirements
    // then fill slots 14 onward, and PrintLineCount ends at the last one.
    if (PrintMode) {
        if (PrintLineCount < kListCapacity)
            ++PrintLineCount;
        WorkList2[std::size_t(PrintLineCount)].clear();
        n = PrintLineCount;
        BoldLines[3] = PrintLineCount + 1;
    }
    const int d = SelectedDegree;
    const std::vector<std::string> lines =
        d >= 1 && d <= DegreeCount ? RequirementLines(d, false) : std::vector<std::string>{};
    // With no requirements the method returns early. In print mode the blank slot and the count
    // increase have already happened.
    if (lines.empty())
        return;
    for (const std::string& l : lines)
        if (n < kListCapacity)
            WorkList2[std::size_t(++n)] = l;
    if (PrintMode) {
        PrintLineCount = n;
    } else {
        SlidePanel(PanelSel, 0);
        ListSel->clear();
        ListSel->show();
        DetailLines = lines;
        for (const std::string& l : lines) {
            auto* item = new QListWidgetItem(qtext(l), ListSel);
            // Each requirement row is 17 pixels high.
            item->setSizeHint(QSize(0, 17));
        }
    }
    ListSel->scrollToTop();
    SlidePanel(PanelSel, 1);
}

void TForm1::BotCorteMouseUp() { openCutoffWindow(false); }

void TForm1::BotPondeMouseUp() { openCutoffWindow(true); }

void TForm1::openCutoffWindow(bool weighting)
{
    TForm6* cutoff = Window<WindowId::Form6>();
    // Without the cutoff window, the section is reported as unavailable and the current view is
    // kept.
    if (!cutoff) {
        sectionNotAvailable();
        return;
    }
    GridNotas->hide();
    DoubleDegreesMode = 0;
    hideStarMap();
    cutoff->show();
    cutoff->raise();
    if (weighting)
        cutoff->ShowWeightingPanel();
    else
        cutoff->ShowCutoffPanel();
}

// ---- Selection list and marks grid -------------------------------------------------------------

void TForm1::ListSelMouseMove()
{
    if (!Arts.isOpen())
        return;
    // The tooltip appears only while an arts list is open and the list has the pointing hand. It
    // clears whenever the forbidden cursor is set.
    const bool hand = ListSel->cursor().shape() == Qt::PointingHandCursor;
    ListSel->setToolTip(hand ? QStringLiteral("Clic~Clic - ") + UIText(173) : QString());
}

void TForm1::ListSelDblClick()
{
    if (!Arts.isOpen())
        return;
    QListWidgetItem* item = ListSel->currentItem();
    if (!item)
        return;
    const QString line = item->text().trimmed();
    // Only lines that start with "http" after trimming are opened, exactly as written.
    if (line.left(4) == QLatin1String("http"))
        desktop().openUrl(QUrl(line));
}

void TForm1::GridNotasDblClick()
{
    // Acts only in the university section outside the degrees section, and never while
    // ChosenUniversity is 82.
    if (!DegreeOrUniversitySection || DegreesSection || ChosenUniversity == 82)
        return;
    const int row = GridNotas->currentRow();
    const std::size_t k = std::size_t(row + 1);
    // Row r maps to UniversityRowDegree[r + 1]. Centre rows, the placeholder slot and rows out of
    // range all give 0.
    const int d = row >= 0 && k < UniversityRowDegree.size() ? UniversityRowDegree[k] : 0;
    if (d == 0)
        return;
    // The degree travels through ReturnDegree and ReturnDegreePending, set before the menu switch.
    // BotUniClick at the end then copies it into SelectedDegree.
    ReturnDegree = d;
    ReturnDegreePending = 1;
    DegreesSection = 1;
    BotRetrocederClick();
    BotMenuGradosClick();
    showDetailButtons();
    setTitle(TrimmedDegreeName(d));
    BotUniClick();
}

}  // namespace tavrino
