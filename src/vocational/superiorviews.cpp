/*
 * Builds the text of the higher-level views from the shared tables: a group's family items, a
 * title's requirement, subject and job lines, the rows of a place's centres, and the title
 * printout. The view functions return lines or rows that the window shows or passes on to be
 * printed. Numbers read from records are checked against the loaded count and the capacity, and
 * skipped when out of range. The printing functions share PrintBuffer, PrintLineCount and
 * BoldLines: BuildTitleSheet resets the count and fills the buffer with bold slots 1 to 4, and
 * MarkRegionHeadingsBold runs after it to add the region headings.
 */
#include "vocational/superiorviews.h"

#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"

#include <QString>

#include <algorithm>

namespace tavrino {

namespace {


// Keeps the loaded heading count within 0..kListCapacity, so it can index HigherHeadings.
int headingCount() { return std::clamp(HigherHeadingCount, 0, kListCapacity); }

std::string withoutFirstChar(const ListText& s)
{
    const std::string_view v = s.view();
    if (v.empty())
        return {};
    // Drops the first UTF-8 character, however many bytes it has, and keeps at most ListWidth
    // characters. For example, "*Health" becomes "Health".
    return std::string(utf8Left(v.substr(utf8CharBytes(v, 0)), std::size_t(ListWidth)));
}

std::string left(std::string_view s, int chars) { return std::string(utf8Left(s, std::size_t(chars))); }

std::string upper(const char* s) { return QString::fromUtf8(s).toUpper().toStdString(); }

}  // namespace

// ---- Families and titles ------------------------------------------------------------------------

std::vector<FamilyItem> GroupFamilyItems(int group)
{
    std::vector<FamilyItem> items;
    if (group < 1 || group > kFamilyGroupCount)
        return items;
    const int headings = headingCount();
    // The group's three family headings come first. A heading number of 0 or one beyond the loaded
    // headings is skipped.
    for (int k = 0; k < 3; ++k) {
        const int r = FamilyGroups[std::size_t(group)].families[std::size_t(k)];
        if (r > 0 && r <= headings)
            items.push_back({HigherHeadings[std::size_t(r)].str(), r});
    }
    // Group 1 also gets the last heading.
    if (group == 1 && headings > 0)
        items.push_back({withoutFirstChar(HigherHeadings[std::size_t(headings)]), headings});
    // Group 6 gets the headings after TitleMarkers[1] up to the last but one. For example, with 30
    // headings and a marker of 25 it adds 26 to 29. std::max keeps the start at 1 or above.
    if (group == 6)
        for (int h = std::max(TitleMarkers[1] + 1, 1); h <= headings - 1; ++h)
            items.push_back({withoutFirstChar(HigherHeadings[std::size_t(h)]), h});
    return items;
}

// ---- Sections -------------------------------------------------------------------------------------

std::vector<std::string> RequirementSection(int title)
{
    std::vector<std::string> lines;
    if (title < 1 || title > kTitleCapacity)
        return lines;
    const HigherTitleRecord& record = HigherTitleRecords[std::size_t(title)];
    // Record fields 5 to 17 hold line numbers of HigherTitleInfo. A 0 or out-of-range value adds
    // no line.
    for (int k = 5; k <= 17; ++k) {
        const int line = record[std::size_t(k)];
        if (line >= 1 && line <= std::min(HigherTitleInfoCount, kListCapacity))
            lines.push_back(HigherTitleInfo[std::size_t(line)].str());
    }
    // Titles numbered below TitleMarkers[2] get an extra block: an empty line, a banner, then each
    // info line coded "18", from character 3.
    if (title < TitleMarkers[2]) {
        lines.emplace_back();
        lines.push_back(std::string("      **  ") + UIText(438) + " LOMCE **");
        for (int i = 1; i <= std::min(InfoLineCount, kInfoLineCapacity); ++i) {
            const std::string_view l = InfoLines[std::size_t(i)].view();
            if (columns(l, 1, 2) == "18")
                lines.push_back(" " + std::string(utf8Mid(l, 3, std::size_t(ListWidth))));
        }
    }
    return lines;
}

std::vector<std::string> SubjectSection(int title)
{
    std::vector<std::string> lines;
    lines.push_back(std::string("     ") + UIText(271));
    // An out-of-range title yields only the heading line.
    if (title < 1 || title > kSubjectTitleCapacity)
        return lines;
    const auto& block = HigherSubjects[std::size_t(title)];
    for (int k = 1; k <= kSubjectLinesPerTitle; ++k) {
        if (k == 6 && !IsBlank(block[5].view()))
            lines.emplace_back();
        lines.push_back(block[std::size_t(k)].str());
    }
    // Removes trailing blank lines, but never shrinks the list below 14 lines, so some blanks can
    // remain.
    while (lines.size() > 14 && IsBlank(lines.back()))
        lines.pop_back();
    return lines;
}

std::vector<std::string> JobsSection()
{
    std::vector<std::string> lines;
    // The same five interface texts for every title.
    for (int n = 711; n <= 715; ++n)
        lines.emplace_back(UIText(n));
    return lines;
}

// ---- Places ---------------------------------------------------------------------------------------

std::vector<CentreRow> PlaceCentreRows(int list, const std::vector<std::int32_t>& lines,
                                       bool allLevels, int scrollLine, int* scrollRow)
{
    std::vector<CentreRow> rows;
    const ListTable* centres = SharedCentreLists().list(list);
    // The scroll row is 0 unless the requested centre line is met below.
    if (scrollRow)
        *scrollRow = 0;
    if (!centres)
        return rows;
    const auto& higher = HigherPlaceTitles[std::size_t(list)];
    const auto& medium = MediumPlaceTitles[std::size_t(list)];
    const auto& basic = BasicPlaceTitles[std::size_t(list)];
    auto titlesOf = [](const PlaceTitleTable& t, int line) {
        std::vector<int> v;
        const auto& r = t[std::size_t(line)];
        // Slot 0 holds the count, clamped to the capacity, and the titles are in slots 1..count.
        for (int k = 1; k <= std::clamp(r[0], 0, kPlaceTitleCapacity); ++k)
            v.push_back(r[std::size_t(k)]);
        return v;
    };
    auto inList = [](int t, int count) { return t >= 1 && t <= std::min(count, kListCapacity); };
    const std::string separator = " -----";
    for (int c : lines) {
        if (c < 1 || c > kCentreCapacity)
            continue;
        if (scrollRow && c == scrollLine)
            *scrollRow = int(rows.size());
        const std::size_t before = rows.size();
        const ListText& line = (*centres)[std::size_t(c)];
        rows.push_back({"-" + CentreColumns(line, 2, 45), CentreColumns(line, 46, 54), 0});
        bool added = false;
        if (!allLevels) {
            for (int t : titlesOf(higher, c))
                if (inList(t, HigherTitleCount)) {
                    // Only one-level rows carry the title number. Header, separator and all-level
                    // rows carry 0.
                    rows.push_back({left(HigherTitles[std::size_t(t)].view(), TitleListWidth), "", t});
                    added = true;
                }
        } else {
            bool block = false;
            for (int t : titlesOf(higher, c))
                if (inList(t, HigherTitleCount)) {
                    rows.push_back({"GS " + HigherTitles[std::size_t(t)].str(), "", 0});
                    block = true;
                }
            if (block)
                rows.push_back({separator, "", 0});
            bool mediumBlock = false;
            for (int t : titlesOf(medium, c))
                if (inList(t, MediumTitleCount)) {
                    rows.push_back(
                        {"GM " + left(MediumTitles[std::size_t(t)].view(), TitleListWidth), "", 0});
                    mediumBlock = true;
                }
            // A second separator follows whenever either the higher or the intermediate block
            // added rows.
            if (block || mediumBlock)
                rows.push_back({separator, "", 0});
            bool basicBlock = false;
            for (int t : titlesOf(basic, c))
                if (inList(t, BasicTitleCount)) {
                    rows.push_back({std::string(UIText(263)) + " " + BasicTitles[std::size_t(t)].str(),
                                    "", 0});
                    basicBlock = true;
                }
            added = block || mediumBlock || basicBlock;
        }
        // A centre that added no title row is removed together with its header row. Otherwise an
        // empty row closes it.
        if (!added)
            rows.resize(before);
        else
            rows.push_back({"", "", 0});
    }
    return rows;
}

// ---- Printing -------------------------------------------------------------------------------------

int AppendPrintLine(const std::string& line)
{
    // Returns 0 when the buffer is full or the count is negative. Callers that store the result as
    // a bold line then record 0.
    if (PrintLineCount < 0 || PrintLineCount >= kPrintLineCapacity)
        return 0;
    // A line longer than a print line goes on over the next lines instead of being cut.
    return AppendWrappedPrintLine(line);
}

void AppendLinesToPrint(const std::vector<std::string>& lines)
{
    for (const std::string& l : lines)
        AppendPrintLine(l);
}

TitleSheet BuildTitleSheet(int title, const std::vector<int>& regions, PlaceBrowseState& state)
{
    TitleSheet sheet;
    PrintLineCount = 0;
    BoldLines[0] = 0;
    const std::string name = title >= 1 && title <= std::min(HigherTitleCount, kListCapacity)
                                 ? TrimTrailingBlanks(HigherTitles[std::size_t(title)].view())
                                 : std::string();
    PrintBuffer[0] = PrintTitleWith(name, UIText(47));
    auto section = [](int bold, const char* heading, const std::vector<std::string>& lines) {
        // Bold slots 1 to 3 hold the line numbers of the three section headings, and slot 4 holds
        // the centres heading below.
        BoldLines[std::size_t(bold)] = AppendPrintLine(std::string("- ") + heading);
        AppendLinesToPrint(lines);
        AppendPrintLine("");
    };
    section(1, UIText(277), RequirementSection(title));
    section(2, UIText(312), SubjectSection(title));
    section(3, UIText(717), JobsSection());
    AppendPrintLine("      " + RepeatChar(25, "_"));
    AppendPrintLine("");
    BoldLines[4] = AppendPrintLine("-" + upper(UIText(317)));
    AppendPrintLine("");
    for (int region : regions) {
        if (region < 1 || region > kRegionCount)
            continue;
        // Counts every region in range, including regions with no centres. buildTitleSheet
        // compares this count with kRegionCount. SelectedRegion is left at the last region.
        ++sheet.regionsListed;
        SelectedRegion = region;
        // Only its effect on state is used. CentresOfTitleInRegion gets the same state right
        // after.
        GatherRegionProvinces(state, region);
        const std::vector<CentreRow> rows =
            CentresOfTitleInRegion(state, HigherPlaceTitles, title, true);
        if (rows.empty())
            continue;
        AppendPrintLine("***  " + RegionPrintName(region) + "***");
        AppendPrintLine("");
        for (const CentreRow& r : rows)
            AppendLinesToPrint(TwoColumnPrintLines(r.first, 44, r.second));
    }
    return sheet;
}

void MarkRegionHeadingsBold()
{
    int n = 4;
    for (int i = 1; i <= PrintLineCount && i <= kPrintLineCapacity; ++i)
        if (PrintBuffer[std::size_t(i)].view().substr(0, 3) == "***" && n < kBoldLineCapacity)
            BoldLines[std::size_t(++n)] = i;
    BoldLines[0] = n;
}

}  // namespace tavrino
