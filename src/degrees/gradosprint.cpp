// The degrees window's print button of a degree's detail and of the arts lists.
#include "degrees/grados.h"
#include "degrees/gradostext.h"
#include "degrees/gradosviews.h"
#include "shared/data/degreetexts.h"

#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QListWidget>
#include <QTableWidget>

namespace tavrino {

namespace {

// Appends lines to PrintBuffer after PrintLineCount, as printed.
void appendPrinted(const std::vector<std::string>& lines)
{
    for (const std::string& l : lines)
        AppendWrappedPrintLine(PrintedLine(l));
}

// The lines of an arts printout after its title, each wrapped to the width of a printed column,
// in the groups that print in one column: a line with the lines it wrapped onto; a plastic-arts
// centre with its specialities and address; a drama centre down to the empty line after its
// address. A line that starts "-" is bold on every line it takes.
void artsPrintGroups(ArtsKind kind, const std::vector<std::string>& source,
                     std::vector<std::vector<std::string>>& groups,
                     std::vector<std::vector<bool>>& bold)
{
    groups = {{""}};
    bold = {{false}};
    bool open = false;
    std::size_t openIndent = 0;
    for (const std::string& l : source) {
        const std::string line = PrintedLine(l);
        const bool blank = IsBlank(line);
        const std::size_t indent = blank ? 0 : line.find_first_not_of(' ');
        const bool heading = !line.empty() && line[0] == '-';
        const bool joins = open && !blank &&
                           (kind == ArtsKind::Drama ||
                            (kind == ArtsKind::PlasticArts && indent > openIndent));
        if (!joins) {
            groups.emplace_back();
            bold.emplace_back();
        }
        for (std::string& piece : WrapPrintLine(line, kColumnPrintWidth, 2)) {
            groups.back().push_back(std::move(piece));
            bold.back().push_back(heading);
        }
        if (kind == ArtsKind::Drama)
            open = !blank && (joins || heading);
        else if (kind == ArtsKind::PlasticArts && !joins) {
            open = !blank && !heading && indent > 0;
            openIndent = indent;
        }
    }
}

}  // namespace

void TForm1::BotImprimirNClick()
{
    GridNotas->hide();
    BoldLines[0] = 0;
    const ArtsKind arts = artsKindShown();
    if (!ArtsListShown) {
        const int d = SelectedDegree;
        if (d < 1 || d > DegreeCount)
            return;
        PrintLineCount = 0;
        PrintMode = 1;
        const std::string name = Trimmed(DegreeName(d));
        const std::string title =
            name.size() < 50 ? std::string(UIText(522)) + ": " + name : name;
        WorkList2[0] = title;

        BotUniClick();
        const std::vector<std::string> universities = DetailLines;
        BotReqClick();
        BotSalClick();

        PrintBuffer[0] = title;
        PrintLineCount = 0;
        appendPrinted(universities);
        appendPrinted({""});
        const int requirementsHeading = PrintLineCount + 1;
        appendPrinted(RequirementLines(d, false));
        appendPrinted({std::string(13, ' ') + UIText(278)});
        const int descriptionHeading = PrintLineCount;
        QStringList memo = RichSalidas->lines();
        if (!memo.isEmpty() && memo.last().isEmpty())
            memo.removeLast();
        // The description is running text: its paragraphs are joined and wrapped whole, so
        // that the printer fills each line of its column.
        std::vector<std::string> source;
        for (const QString& l : memo)
            source.push_back(PrintedLine(l.toStdString()));
        for (const std::string& p : JoinParagraphs(source, IsDescriptionHeading))
            AppendParagraph(p);
        // The universities title, the requirements and the description headings.
        BoldLines = {};
        BoldLines[0] = 3;
        BoldLines[1] = 1;
        BoldLines[2] = requirementsHeading;
        BoldLines[3] = descriptionHeading;
        PrintMode = 0;
    } else {
        if (arts == ArtsKind::None)
            return;
        PrintMode = 1;
        static constexpr int kTitle[] = {0, 529, 530, 531, 532};
        PrintBuffer[0] = UIText(kTitle[int(arts)]);
        std::vector<std::vector<std::string>> groups;
        std::vector<std::vector<bool>> bold;
        artsPrintGroups(arts, ArtsPrintLines(arts, ArtsList), groups, bold);
        std::vector<int> group;
        const std::vector<std::string> lines = KeepGroupsInColumns(groups, &group);
        std::vector<std::size_t> taken(groups.size(), 0);
        PrintLineCount = 0;
        BoldLines[0] = 0;
        for (std::size_t k = 0; k < lines.size() && PrintLineCount < kPrintLineCapacity; ++k) {
            PrintBuffer[std::size_t(++PrintLineCount)] = lines[k];
            const int g = group[k];
            if (g < 0)
                continue;
            const bool b = bold[std::size_t(g)][taken[std::size_t(g)]++];
            if (b && BoldLines[0] < kBoldLineCapacity)
                BoldLines[std::size_t(++BoldLines[0])] = PrintLineCount;
        }
        PrintMode = 0;

        // The list shows what is printed, under the print button's caption.
        PanelSelTit->setCaption(UIText(36));
        ListSel->clear();
        for (int i = 0; i <= PrintLineCount; ++i) {
            auto* item = new QListWidgetItem(qtext(PrintBuffer[std::size_t(i)].str()), ListSel);
            item->setSizeHint(QSize(0, 17));
        }
        ListSel->scrollToTop();
    }
    if (RunPrintDialog(this))
        PrintColumns(PrintBuffer, PrintLineCount, true);  // marks padded: fixed pitch
    BoldLines[0] = 0;
}

}  // namespace tavrino
