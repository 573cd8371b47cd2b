// The itineraries window's results: the result lines, the hint and the studies panel of a
// ranked itinerary, printing and saving.
#include "dialogs/aviso.h"
#include "guidance/itinerarios.h"

#include "shared/data/counsel.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "shared/qtext.h"
#include "shared/savefile.h"
#include "widgets/panel.h"

#include <QScrollBar>

#include <algorithm>

namespace tavrino {

namespace {

// Line numbers, counted from 1, that the ranked itineraries take in the results list; ResultOrder
// is read from its slot 1 at kFirstRanked onwards.
constexpr int kFirstRanked = ResultsList::kFirstRankedLine;
constexpr int kLastRanked = ResultsList::kLastRankedLine;

}  // namespace

// ---- The result lines ------------------------------------------------------------------------------

void TForm2::showResultLines(const std::vector<std::string>& lines, int fontSize)
{
    // Swaps the answer grid for the results list and rebuilds the list from nothing, so no line of
    // an earlier showing stays; the size passed in is corrected by FontSizeCorrection.
    ListresCues->setFixedFontSize(fontSize + FontSizeCorrection);
    Gcuestio->hide();
    ListresCues->show();
    ListresCues->clear();
    for (const std::string& l : lines) ListresCues->addItem(qtext(l));
    ListresCues->scrollToTop();
}

void TForm2::BotResCuesClick()
{
    // A press while the results show goes back to the grid and clears ResultsShown, so the button
    // toggles between the two views and its caption changes with them.
    if (Quest.ResultsShown) {
        PanelCar->hide();
        LabelAviso->hide();
        BotContinuar->hide();  // it acts on the verdict, which goes with the results
        Gcuestio->show();
        ListresCues->hide();
        BotResCues->setText(UIText(45));
        grabar->hide();
        ImpResul->hide();
        Quest.ResultsShown = 0;
        return;
    }
    // Only the complete questionnaire gets the help bubble, saving and printing; the screening one
    // shows its verdict with the continue button instead.
    if (!Quest.ScreeningMode) ShowHelpBubble(Help::Results);
    Quest.ResultsShown = 1;
    PanelCar->hide();
    PanelMenu->hide();
    Gcuestio->hide();
    ListresCues->show();
    BotResCues->setText(UIText(328));
    ImpResul->setText(UIText(273));
    if (!Quest.ScreeningMode) {
        grabar->show();
        ImpResul->show();
        showResultLines(Quest.CompleteResults(), 11);
        return;
    }
    const auto& lines = Quest.ScreeningVerdict();
    // right() is the last pixel column, so the continue button starts 11 px past the finishing
    // button and sits 4 px above it.
    BotContinuar->move(AcabarCues->geometry().right() + 1 + 10, AcabarCues->y() - 4);
    BotContinuar->show();
    BotContinuar->raise();
    showResultLines(lines, 13);
}

// ---- The hint and the studies of a ranked itinerary ----------------------------------------------------

void TForm2::ListresCuesMouseMove(int y)
{
    // y is in viewport pixels and the scroll bar value is taken as rows scrolled: line l spans (l
    // - 1 - top) * h to (l - top) * h, so the test covers the ranked lines only, and the hint
    // shows only while no studies panel is open.
    if (Quest.ScreeningMode || !ListresCues->isVisible()) return;
    const int h = ResultsList::kItemHeight;
    const int top = ListresCues->verticalScrollBar()->value();
    if ((kFirstRanked - 1 - top) * h <= y && y <= (kLastRanked - top) * h && !PanelCar->isVisible()) {
        const QPoint row = ListresCues->viewport()->mapTo(this, QPoint(0, y));
        // Level with the row, but never above the studies panel's top: the school year is there.
        LabelAviso->move(PanelCar->x(), std::max(PanelCar->y(), row.y() - LabelAviso->height() / 2));
        LabelAviso->show();
        LabelAviso->raise();
    } else {
        LabelAviso->hide();
    }
}

void TForm2::degradeItiMouseMove() { LabelAviso->hide(); }

void TForm2::ListresCuesClick(int index)
{
    if (Quest.ScreeningMode) return;
    const int l = index + 1;
    if (l < kFirstRanked || l > kLastRanked) return;
    // index counts from 0 and l from 1, so the first ranked line reads ResultOrder[1], the next
    // ResultOrder[2]; only itinerary numbers 1 to 13 open the panel.
    const int c = Quest.ResultOrder[std::size_t(l - kFirstRanked + 1)];
    if (c < 1 || c > 13) return;
    std::vector<std::string> lines;
    lines.push_back("   " + Itineraries[std::size_t(c)].str());
    // Itineraries 11 and 12 list no higher titles and 13 lists no degrees; 11 adds four extra
    // texts after its degrees, the 0 among them giving a blank line.
    if (c != 11 && c != 12) {
        lines.push_back("");
        lines.push_back(std::string("- ") + UIText(80));
        for (int t : CounselHigherTitles(c))
            lines.push_back(std::string(utf8Left(HigherTitles[std::size_t(t)].view(), 60)));
    }
    if (c != 13) {
        lines.push_back("");
        lines.push_back(std::string("- ") + UIText(84) + " " + UIText(46));
        for (int d : CounselDegrees(c))
            lines.push_back(DegreeNames[std::size_t(d)].str());
        if (c == 11)
            for (int n : {386, 0, 387, 388, 389}) lines.push_back(n ? UIText(n) : "");
    }
    LabelAviso->hide();
    PanelCar->show();
    PanelCar->raise();
    ListCar->clear();
    // WorkList4 keeps the panel's lines from slot 1 and TitleLineCount their count, for the print
    // button; lines past kListCapacity are dropped from both.
    TitleLineCount = 0;
    for (const std::string& s : lines) {
        if (TitleLineCount >= kListCapacity) break;
        WorkList4[std::size_t(++TitleLineCount)] = s;
        ListCar->addItem(qtext(WorkList4[std::size_t(TitleLineCount)].view()));
    }
}

void TForm2::ListCarClick() { PanelCar->hide(); }

void TForm2::BotCerrarMouseUp() { PanelCar->hide(); }

// ---- Printing and saving ---------------------------------------------------------------------------

void TForm2::BotImpTitMouseUp()
{
    // The panel's first line becomes the print title and the heading text takes slot 1; the rest
    // print as shown, at most kPrintLineCapacity lines. BoldLines[0] is the count of bold lines,
    // so zero prints none in bold.
    const int n = std::min(TitleLineCount, kPrintLineCapacity);
    if (n < 1) return;
    PrintBuffer[0] = WorkList4[1].view();
    PrintBuffer[1] = std::string(13, ' ') + UIText(190);
    for (int i = 2; i <= n; ++i) PrintBuffer[std::size_t(i)] = WorkList4[std::size_t(i)].view();
    PrintLineCount = n;
    if (RunPrintDialog(this)) {
        BoldLines[0] = 0;
        PrintLines(PrintBuffer, n, true, 10);
    }
}

int TForm2::BuildResultLines()
{
    PrintBuffer[0] = StudentName.view();
    PrintBuffer[1] = "";
    PrintLineCount = 1;
    // A result line longer than a print line goes on over the next lines instead of being cut.
    const int count = std::clamp(Quest.ResultLineCount, 0, int(Quest.ResultLines.size()));
    std::vector<int> printed(std::size_t(count) + 1, 0);
    for (int i = 1; i <= count; ++i)
        printed[std::size_t(i)] = AppendWrappedPrintLine(Quest.ResultLines[std::size_t(i - 1)]);
    // The headings in bold: the title, the advice, the ranking and the tips.
    BoldLines[0] = 0;
    for (int line : {1, 10, 14, 29})
        BoldLines[std::size_t(++BoldLines[0])] =
            line <= count && printed[std::size_t(line)] > 0 ? printed[std::size_t(line)] : line + 1;
    return PrintLineCount;
}

void TForm2::ImpResulClick()
{
    // Nothing prints until a questionnaire is open and the student gives a name.
    if (!QuestionnaireOpen || !AskStudentName()) return;
    const int n = BuildResultLines();
    if (RunPrintDialog(this)) PrintLines(PrintBuffer, n, true, 12);
}

void TForm2::grabarClick()
{
    if (!QuestionnaireOpen || !AskStudentName()) return;
    const int n = BuildResultLines();
    BoldLines[0] = 0;
    QStringList lines;
    for (int i = 0; i <= n; ++i) lines << qtext(PrintBuffer[std::size_t(i)].view());
    const SaveOutcome saved = SaveReportLines(this, UIText(20), qtext(StudentName.view()),
                                              QStringLiteral("TXT"), lines, LineEnds::Platform);
    // Any outcome but cancelling shows the saved lines in ListCar; the help bubble shows only when
    // the file was written.
    if (saved == SaveOutcome::Cancelled) return;
    PanelCar->hide();
    ListCar->clear();
    ListCar->addItems(lines);
    if (saved == SaveOutcome::Saved) ShowHelpBubble(Help::Saved);
}

}  // namespace tavrino
