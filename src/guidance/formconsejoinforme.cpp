// The counselling window's report: the rankings and the studies of the itineraries, printed
// or saved under the student's name.
#include "guidance/formconsejo.h"

#include "dialogs/aviso.h"
#include "shared/data/tables.h"
#include "shared/data/counsel.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/printing.h"
#include "shared/qtext.h"
#include "shared/savefile.h"
#include "widgets/gradientbutton.h"

#include <QMessageBox>

#include <algorithm>

namespace tavrino {

namespace {

// The ranking lines of a work list, 1..count.
std::vector<std::string> workLines(const ListTable& list, int count)
{
    std::vector<std::string> lines(std::size_t(count) + 1);
    for (int k = 1; k <= count; ++k)
        lines[std::size_t(k)] = std::string(list[std::size_t(k)].view());
    return lines;
}

// Copies a part of the report into PrintBuffer from line first on; returns the last line.
int putLines(const CounselReportPart& part, int first)
{
    int n = first - 1;
    for (const std::string& line : part.lines) {
        if (n >= kPrintLineCapacity)
            break;
        PrintBuffer[std::size_t(++n)] = line;
    }
    return n;
}

void setBold(const CounselReportPart& part, int offset)
{
    BoldLines[0] = 0;
    for (int b : part.bold)
        if (BoldLines[0] < kBoldLineCapacity && b + offset <= kPrintLineCapacity)
            BoldLines[std::size_t(++BoldLines[0])] = b + offset;
}

}  // namespace

// ---- The report ----------------------------------------------------------------------------------------

bool TFormCon::BuildCounselReport()
{
    CounselStudentName.clear();
    std::string name;
    if (!AskName(name, LastCounselName))
        return false;
    CounselStudentName = name;
    LastCounselName = CounselStudentName;

    const int n = CounselItineraryCount();
    const CounselReport report =
        BuildCounselReportLines(CounselStudentName, workLines(WorkList6, n), workLines(WorkList7, n),
                                workLines(WorkList1, n), CounselResultOrder, n);
    // Part one: the three rankings, line 0 the title.
    PrintLineCount = putLines(report.rankings, 0);
    setBold(report.rankings, 0);
    if (CounselSaveMode) {
        // Part two follows on the next line.
        PrintLineCount = putLines(report.studies, PrintLineCount + 1);
        BoldLines[0] = 0;
        return true;
    }
    if (!RunPrintDialog(this))
        return false;
    // The two parts make one document: printed to a file, the studies follow the rankings
    // instead of replacing them.
    PrintSession session;
    const bool ranked = PrintLines(PrintBuffer, PrintLineCount, true, 12);
    // Part two starts again at line 0.
    PrintLineCount = putLines(report.studies, 0);
    setBold(report.studies, 0);
    if (ranked && desktop().ask(QString(UIText(274)) + " ??", QMessageBox::Question,
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        PrintColumns(PrintBuffer, PrintLineCount, false);
    BoldLines[0] = 0;
    // Only a report that reached the printer (or its file) whole counts as printed.
    return session.end();
}

void TFormCon::ImpResulClick()
{
    CounselSaveMode = 0;
    if (BuildCounselReport())
        ShowCounselHelp(Help::Printed);
}

void TFormCon::grabarClick()
{
    CounselSaveMode = 1;
    if (!BuildCounselReport())
        return;
    QStringList lines;
    for (int i = 1; i <= std::clamp(PrintLineCount, 0, kPrintLineCapacity); ++i)
        lines << qtext(PrintBuffer[std::size_t(i)].str());
    // Saved or not, the view stays as it was: the ranking or the studies shown. Only a save
    // that succeeded is praised; a cancel or a failure (reported by the save) leaves the bubble.
    if (SaveReportLines(this, grabar->text(), qtext(LastCounselName), QStringLiteral("TXT"), lines,
                        LineEnds::Lf) == SaveOutcome::Saved)
        ShowCounselHelp(Help::Saved);
}

}  // namespace tavrino
