// Printing in the intermediate-level window: a place's centres with their titles, or a title's
// sections followed by its centres in every region (or in the regions picked on the map when
// the printout would be long).
#include "vocational/medio.h"

#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/printing.h"
#include "vocational/superiorviews.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include <algorithm>

namespace tavrino {

namespace {

// A title printout longer than this many lines that covers every region opens the region choice
// instead of printing.
constexpr int kLongPrintout = 150;
// At most this many blank lines are trimmed from the end of the sections.
constexpr int kTrailingLookBack = 11;

}  // namespace

void TForm3::printSections()
{
    const int t = SelectedMediumTitle;
    BoldLines[1] = AppendPrintLine(std::string("** ") + UIText(29) + " **");
    AppendLinesToPrint(MediumRequirementLines(t));
    AppendPrintLine("");
    BoldLines[2] = AppendPrintLine(std::string("** ") + UIText(199) + " **");
    AppendLinesToPrint(MediumSubjectLines(t, 1, 5));
    AppendPrintLine("");
    BoldLines[3] = AppendPrintLine(std::string("** ") + UIText(312) + " **");
    AppendLinesToPrint(MediumSubjectLines(t, 6, 25));
    // Trailing blank lines are dropped by lowering PrintLineCount. The loop stops at the first
    // non-blank line or after eleven lines.
    for (int k = 0; k < kTrailingLookBack && PrintLineCount > 0 &&
                    IsBlank(PrintBuffer[std::size_t(PrintLineCount)].view());
         ++k)
        --PrintLineCount;
}

void TForm3::buildTitlePrintout()
{
    PrintBuffer[0] = PrintTitleWith(MediumTitleName(SelectedMediumTitle), UIText(113));
    BoldLines.fill(0);
    printSections();
    AppendPrintLine(std::string(35, '_'));
    AppendPrintLine("");
    AppendPrintLine("-" + UpperCase(UIText(317)));
    AppendPrintLine("");
    // SelectedRegion is overwritten for each region, so after the loop it holds the last one
    // printed.
    for (int r : regionsToPrint()) {
        SelectedRegion = r;
        gatherProvinces(r);
        listCentresOfTitleInRegion(true);
    }
}

void TForm3::BotImprimirClick()
{
    if (BrowseByPlace) {
        printListedPlace(" - " + std::string(UIText(113)), false);
        return;
    }
    PrintMode = 1;
    PrintLineCount = 0;
    if (BrowseByTitle) {
        buildTitlePrintout();
        // Counts as every region when no choice was made or when the choice, clamped to the
        // order's size, holds kRegionCount regions. A rerun from BotAceptarClick with a smaller
        // choice therefore prints instead of asking again.
        const bool allRegions =
            !PrintRegionChoice ||
            std::clamp<int>(PrintRegionCount, 0, int(PrintRegionOrder.size())) == kRegionCount;
        if (PrintLineCount > kLongPrintout && allRegions) {
            // BoldLines is cleared too, so the unprinted buffer leaves no bold marks behind. The
            // user's pick comes back through BotAceptarClick.
            openRegionChoice();
            PrintMode = 0;
            BoldLines.fill(0);
            return;
        }
        showPrintPreview(listSelFP->font().pointSize());
        // The three section headings, then every region heading.
        int k = 0;
        // Lines starting with "***" fill BoldLines from index 4, after the section headings, and
        // BoldLines[0] ends as the highest index used. For example, two such lines give
        // BoldLines[4] and [5], and BoldLines[0] = 5.
        for (int i = 1; i <= PrintLineCount && i <= kPrintLineCapacity; ++i)
            if (PrintBuffer[std::size_t(i)].view().substr(0, 3) == "***" && k + 4 <= kBoldLineCapacity)
                BoldLines[std::size_t(++k + 3)] = i;
        BoldLines[0] = k + 3;
    } else {
        PrintMode = 0;
        return;
    }
    PrintMode = 0;
    if (RunPrintDialog(this))
        PrintColumns(PrintBuffer, PrintLineCount, true);
}

void TForm3::ListImpClick(int index) { dropRegionFromPrint(index); }

// Takes the regions picked on the map and reruns the print, which now covers only those regions.
void TForm3::BotAceptarClick()
{
    takeRegionChoice();
    BotImprimirClick();
}

}  // namespace tavrino
