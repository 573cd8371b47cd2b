// The professions questionnaire's results: the activities and professions that fit the
// student, the studies advised for each profession, and their printout.
#include "guidance/profeU.h"

#include "dialogs/aviso.h"
#include "shared/data/lists.h"
#include "shared/data/professions.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "shared/qtext.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace tavrino {

// ---- Results ---------------------------------------------------------------------------------------------

void Tprofe::ScoreActivities()
{
    // chosen ends as the 1-based position of the last selected item in ListSel, or 0 when nothing
    // is selected; with items 0 and 2 selected it is 3.
    int chosen = 0;
    for (int k = 0; k < ListSel->count(); ++k)
        if (ListSel->item(k)->isSelected())
            chosen = k + 1;
    // ActivityResult is 1-based: ranked[k] goes to entry k + 1, entry 0 stays 0, and the loop
    // stops at 30 entries whatever RankActivities returns.
    const std::vector<RankedActivity> ranked = RankActivities(
        std::vector<int>(FinalStatements.begin(), FinalStatements.end()), chosen);
    ActivityResult.fill(0);
    for (std::size_t k = 0; k < ranked.size() && k + 1 < ActivityResult.size(); ++k)
        ActivityResult[k + 1] = ranked[k].activity;

    // The reset tick count and the started TimerAyu drive the slide-in of LabelTit1 and then
    // LabelActi in TimerAyuTimer.
    PanelResul->show();
    BotImp->show();
    ResultsTick = 0;
    TimerAyu->start();

    // Row 1 of ListResulAct is the indented heading, so row k + 1 shows ranked activity k; at most
    // two activities are listed, in rows 2 and 3.
    RankedCount = std::min(int(ranked.size()), 2);
    QStringList acts{QString(9, ' ') + UIText(625)};
    for (int k = 1; k <= RankedCount; ++k)
        acts << QString::number(k) + ". " + qtext(ActivityName(ranked[std::size_t(k - 1)].activity));
    setLines(ListResulAct, acts);

    ProfessionResult.fill(0);
    ProfessionResultCount = 0;
    // Professions come only from the chosen final statement and are stored 1-based, so
    // ListResulProf row r (row 1 blank) shows ProfessionResult[r - 1]; nothing is listed when no
    // statement was chosen.
    if (chosen != 0 && chosen <= int(FinalStatements.size()))
        for (int p : ProfessionsOfStatement(FinalStatements[std::size_t(chosen - 1)]))
            if (ProfessionResultCount < kResultLineCapacity)
                ProfessionResult[std::size_t(++ProfessionResultCount)] = p;

    ListResulProf->clear();
    // With ShowDetails cleared, the calls below only empty and show the detail lists; they fill
    // once the mouse moves over a result list.
    ShowDetails = 0;
    if (ProfessionResultCount > 0) {
        QStringList profs{QString()};
        for (int k = 1; k <= ProfessionResultCount; ++k)
            profs << "- " + qtext(ProfessionName(ProfessionResult[std::size_t(k)]));
        setLines(ListResulProf, profs);
        ShowAdvisedStudies(2);
        ShowActivityProfessions(2);
        // Row 2 is the first result in each list.
        selectOnly(ListResulAct, 2);
        selectOnly(ListResulProf, 2);
    }
}

void Tprofe::ShowAdvisedStudies(int row)
{
    // row is a 1-based list row whose row 1 is blank; with 3 professions rows 2..4 pass, and row 5
    // fails because 4 > 3.
    if (row < 2 || row - 1 > ProfessionResultCount)
        return;
    const int p = ProfessionResult[std::size_t(row - 1)];
    QListWidgetItem* item = ListResulProf->item(row - 1);
    LabelTit3->setText(ShowDetails && item ? item->text() : QString());
    ListTit->show();
    ListTit->clear();
    if (!ShowDetails)
        return;
    QStringList lines;
    for (const std::string& s : AdvisedStudyLines(p, false))
        lines << qtext(s);
    ListTit->setPlainText(lines.join('\n'));
}

// Row 2 maps to ActivityResult[1] and row 3 to ActivityResult[2]; any other row leaves found
// empty, yet the heading is still written when details are on.
void Tprofe::ShowActivityProfessions(int row)
{
    std::vector<int> found;
    if (row >= 2 && row - 1 <= RankedCount)
        found = ProfessionsOfActivity(ActivityCodes[std::size_t(ActivityResult[std::size_t(row - 1)])].view());
    ListResProf->show();
    ListResProf->clear();
    if (!ShowDetails)
        return;
    // The heading ends in " 1." for row 2 and " 2." for any other row.
    QStringList lines{QString(5, ' ') + UIText(624) + (row == 2 ? " 1." : " 2.")};
    for (int p : found)
        lines << "- " + qtext(ProfessionName(p));
    setLines(ListResProf, lines);
}

int Tprofe::rowUnder(QListWidget* list, int y, int itemHeight) const
{
    // The scroll bar value is taken as the first visible row; with value 0, y 45 and height 20
    // this gives 0 + 2 + 1 = 3. The max avoids dividing by zero before the height is known.
    return list->verticalScrollBar()->value() + y / std::max(itemHeight, 1) + 1;
}

void Tprofe::selectOnly(QListWidget* list, int row)
{
    list->clearSelection();
    // row is 1-based; a row outside the list leaves nothing selected, since item() then returns
    // null.
    if (QListWidgetItem* item = list->item(row - 1))
        item->setSelected(true);
}

void Tprofe::ListResulProfMouseMove(int y)
{
    // Details switch on at the first hover, even while frozen; frozen details stay as they are.
    ShowDetails = 1;
    ListTit->show();
    if (DetailsFrozen)
        return;
    const int row = rowUnder(ListResulProf, y, ItemHeightProf);
    // Row 1 and the row already shown are skipped, so the studies list is rebuilt only when the
    // hovered row changes.
    if (row > 1 && row <= ListResulProf->count() && row != LastProfessionRow) {
        selectOnly(ListResulProf, row);
        LastProfessionRow = row;
        ShowAdvisedStudies(row);
    }
}

void Tprofe::ListResulActMouseMove(int y)
{
    ShowDetails = 1;
    ListResProf->show();
    if (DetailsFrozen)
        return;
    const int row = rowUnder(ListResulAct, y, ItemHeightAct);
    if (row > 1 && row <= ListResulAct->count() && row != LastActivityRow) {
        selectOnly(ListResulAct, row);
        LastActivityRow = row;
        ShowActivityProfessions(row);
    }
}

void Tprofe::ListResulProfMouseUp(int y)
{
    // Each click toggles the freeze, so a second click releases it; unlike hovering, a click may
    // select row 1.
    DetailsFrozen = !DetailsFrozen;
    const int row = rowUnder(ListResulProf, y, ItemHeightProf);
    if (row >= 1 && row <= ListResulProf->count())
        selectOnly(ListResulProf, row);
}

void Tprofe::ListResulActMouseUp(int y)
{
    DetailsFrozen = !DetailsFrozen;
    const int row = rowUnder(ListResulAct, y, ItemHeightAct);
    if (row >= 1 && row <= ListResulAct->count())
        selectOnly(ListResulAct, row);
}

// Moving over the panel outside the lists always releases a freeze.
void Tprofe::PanelResulMouseMove() { DetailsFrozen = 0; }

void Tprofe::degradeMapa2MouseMove()
{
    ListTit->hide();
    ListResProf->hide();
}

void Tprofe::ListTitMouseDown()
{
    // The flag tells BotAcabarClick that the student came from the studies list; its result is not
    // used here.
    FromStudiesList = 1;
    BotAcabarClick();
}

void Tprofe::TimerAyuTimer()
{
    ++ResultsTick;
    // LabelTit1 slides left 4 pixels a tick until it reaches x 20; after 70 ticks LabelActi slides
    // too, and the timer stops once LabelActi is left of 21: from 33 it goes 29, 25, 21, 17, then
    // stops.
    if (LabelTit1->x() > 20)
        LabelTit1->move(LabelTit1->x() - 4, LabelTit1->y());
    if (ResultsTick > 70) {
        if (LabelActi->x() >= 21)
            LabelActi->move(LabelActi->x() - 4, LabelActi->y());
        if (LabelActi->x() < 21)
            TimerAyu->stop();
    }
}

void Tprofe::BotImpClick()
{
    // Cancelling the name request prints nothing.
    if (!AskStudentName())
        return;
    ProfessionResultsPrint r;
    r.title = LabelTitulo->text().toStdString();
    r.professionsHeading = LabelTit1->text().toStdString();
    r.studiesHeading = Labeltit2->text().toStdString();
    // professions runs parallel to professionRows, with 0 for a row past the stored results;
    // activityLines includes the heading row.
    for (int row = 2; row <= ListResulProf->count(); ++row) {
        r.professionRows.push_back(ListResulProf->item(row - 1)->text().toStdString());
        r.professions.push_back(row - 1 <= ProfessionResultCount ? ProfessionResult[std::size_t(row - 1)] : 0);
    }
    for (int k = 0; k < ListResulAct->count(); ++k)
        r.activityLines.push_back(ListResulAct->item(k)->text().toStdString());
    r.bestActivity = RankedCount > 0 ? ActivityResult[1] : 0;
    const PrintedLines printed = BuildProfessionPrintLines(r);

    // PrintBuffer[0] holds the student's name, and the count restarts so the wrapped lines are
    // appended after it.
    PrintBuffer[0] = StudentName.view();
    // A line longer than a print line goes on over the next lines instead of being cut; a bold
    // line stays bold where it starts.
    PrintLineCount = 0;
    std::vector<int> starts;
    for (const std::string& l : printed.lines)
        starts.push_back(AppendWrappedPrintLine(l));
    // n is taken after every line was appended, so it counts the wrapped continuation lines too.
    const int n = PrintLineCount;
    BoldLines[0] = 0;
    // printed.bold holds 1-based indices into printed.lines; each becomes the print line where
    // that text starts. BoldLines[0] is the count, out-of-range indices are skipped, and no more
    // than kBoldLineCapacity entries are kept.
    for (int b : printed.bold)
        if (b >= 1 && b <= int(starts.size()) && starts[std::size_t(b - 1)] > 0 &&
            BoldLines[0] < kBoldLineCapacity)
            BoldLines[std::size_t(++BoldLines[0])] = starts[std::size_t(b - 1)];
    if (RunPrintDialog(this))
        PrintLines(PrintBuffer, n, false, 12);
}

}  // namespace tavrino
