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

#include <algorithm>

namespace tavrino {

namespace {

// The lines of an arts printout after its title, each wrapped to the width of a printed column,
// in the groups that print in one column: a line with the lines it wrapped onto; a plastic-arts
// centre with its specialities and address; a drama centre down to the empty line after its
// address; a heading with the line or centre after it. A line that starts "-" is bold on every
// line it takes.
void artsPrintGroups(ArtsKind kind, const std::vector<std::string>& source,
                     std::vector<std::vector<std::string>>& groups,
                     std::vector<std::vector<bool>>& bold)
{
    groups = {{""}};
    bold = {{false}};
    bool open = false;
    bool afterHeading = false;  // a heading prints in one column with the line after it
    std::size_t openIndent = 0;
    for (const std::string& l : source) {
        const std::string line = PrintedLine(l);
        const bool blank = IsBlank(line);
        const std::size_t indent = blank ? 0 : line.find_first_not_of(' ');
        const bool heading = !line.empty() && line[0] == '-';
        const bool continues = open && !blank &&
                               (kind == ArtsKind::Drama ||
                                (kind == ArtsKind::PlasticArts && indent > openIndent));
        const bool joins = continues || (afterHeading && !blank);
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
        else if (kind == ArtsKind::PlasticArts && !continues) {
            open = !blank && !heading && indent > 0;
            openIndent = indent;
        }
        afterHeading = heading;
    }
}

}  // namespace

void TForm1::BotImprimirNClick()
{
    GridNotas->hide();
    BoldLines[0] = 0;
    const ArtsKind arts = Arts.shown();
    if (arts == ArtsKind::None) {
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
        // The universities and the requirements, each line wrapped to the width of a printed
        // column with its continuation under its item, in the groups that print in one
        // column: the title with "Not."; a region with its first university; a university
        // with its mark; a requirements line.
        std::vector<std::vector<std::string>> groups;
        std::vector<int> heading;  // the group of each bold line
        for (std::size_t i = 0; i < universities.size(); ++i) {
            const std::string line = PrintedLine(universities[i]);
            const bool region = i >= 2 && !line.empty() && line[0] == '-';
            if (i != 1 && (i < 2 || region || groups.back().empty() ||
                           groups.back().back()[0] != '-'))
                groups.emplace_back();
            if (i == 0)
                heading.push_back(0);
            std::vector<std::string> pieces = WrapPrintLine(line, kColumnPrintWidth, 2);
            // A mark never stands alone: the name is wrapped short enough to take it.
            std::string raw = universities[i];
            if (!raw.empty() && raw[0] == '<')
                raw[0] = ' ';
            const std::size_t chars = utf8Length(raw);
            if (i >= 2 && !region && pieces.size() > 1 && chars > 4 &&
                utf8Length(Trimmed(pieces.back())) <= 4) {
                const std::string mark = TrimTrailingBlanks(utf8Mid(raw, chars - 3, 4));
                pieces = WrapPrintLine(TrimTrailingBlanks(utf8Left(raw, chars - 4)),
                                       kColumnPrintWidth - 4, 2);
                pieces.back() += mark;
            }
            for (std::string& piece : pieces)
                groups.back().push_back(std::move(piece));
        }
        groups.push_back({""});
        const std::vector<std::string> requirements = RequirementLines(d, false);
        // A heading ("-") prints in one column with the blank lines after it and its first line.
        bool underHeading = false;
        for (std::size_t i = 0; i < requirements.size(); ++i) {
            if (i == 0)
                heading.push_back(int(groups.size()));
            const std::string line = PrintedLine(requirements[i]);
            std::vector<std::string> pieces = WrapPrintLine(line, kColumnPrintWidth, 2);
            if (underHeading)
                groups.back().insert(groups.back().end(), pieces.begin(), pieces.end());
            else
                groups.push_back(std::move(pieces));
            underHeading = (!line.empty() && line[0] == '-') || (underHeading && IsBlank(line));
        }
        heading.push_back(int(groups.size()));
        groups.push_back({std::string(13, ' ') + UIText(278)});
        const std::size_t described = groups.size();

        QStringList memo = RichSalidas->lines();
        if (!memo.isEmpty() && memo.last().isEmpty())
            memo.removeLast();
        // The description is running text: its paragraphs are joined and wrapped whole.
        std::vector<std::string> source;
        for (const QString& l : memo)
            source.push_back(PrintedLine(l.toStdString()));
        const std::vector<std::string> paragraphs = JoinParagraphs(source, IsDescriptionHeading);
        for (const std::string& p : paragraphs)
            for (std::string& row : WrapPrintLine(p, kColumnPrintWidth, 0))
                groups.push_back({std::move(row)});

        std::vector<int> group;
        const std::vector<std::string> lines = KeepGroupsInColumns(groups, &group);
        PrintLineCount = 0;
        BoldLines = {};
        std::size_t k = 0;
        for (; k < lines.size() && PrintLineCount < kPrintLineCapacity; ++k) {
            if (group[k] >= int(described))
                break;
            PrintBuffer[std::size_t(++PrintLineCount)] = lines[k];
            // The universities title, the requirements and the description headings.
            if (group[k] >= 0 && (k == 0 || group[k - 1] != group[k]) &&
                std::find(heading.begin(), heading.end(), group[k]) != heading.end() &&
                BoldLines[0] < 3)
                BoldLines[std::size_t(++BoldLines[0])] = PrintLineCount;
        }
        if (lines.size() < 75) {
            // On portrait pages the printer joins the lines of a paragraph again and fills
            // its rows, wider than a column.
            for (const std::string& p : paragraphs)
                AppendParagraph(p);
        } else {
            for (; k < lines.size() && PrintLineCount < kPrintLineCapacity; ++k)
                PrintBuffer[std::size_t(++PrintLineCount)] = lines[k];
        }
        PrintMode = 0;
    } else {
        PrintMode = 1;
        static constexpr int kTitle[] = {0, 529, 530, 531, 532};
        PrintBuffer[0] = UIText(kTitle[int(arts)]);
        std::vector<std::vector<std::string>> groups;
        std::vector<std::vector<bool>> bold;
        artsPrintGroups(arts, ArtsPrintLines(arts, Arts.lines()), groups, bold);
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
