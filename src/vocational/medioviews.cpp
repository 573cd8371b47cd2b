/*
 * Turns the intermediate-level tables held in shared data into the lists the window shows and
 * prints. These cover family groups with their headings, a title's name, requirement and subject
 * lines, each centre's rows with its titles, and the questionnaire's statements and the titles
 * they point to. Table indexes are 1-based, and counts read from the tables are clamped to their
 * capacities before use. Most out-of-range input gives an empty result, an empty string or -1
 * rather than a read outside a table.
 */
#include "vocational/medioviews.h"

#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <algorithm>

namespace tavrino {

namespace {

// Counts from the tables are clamped to 0..kListCapacity, so a bad count never indexes past a
// list.
int headingCount() { return std::clamp(MediumHeadingCount, 0, kListCapacity); }
int titleCount() { return std::clamp(MediumTitleCount, 0, kListCapacity); }
bool titleInRange(int t) { return t >= 1 && t <= titleCount(); }

// Keeps the first chars UTF-8 characters, and a negative count gives an empty string.
std::string left(std::string_view s, int chars)
{
    return std::string(utf8Left(s, std::size_t(std::max(chars, 0))));
}

// Drops the first UTF-8 character, then cuts the rest to ListWidth characters. Empty input stays
// empty.
std::string withoutFirstChar(std::string_view v)
{
    if (v.empty())
        return {};
    return left(v.substr(utf8CharBytes(v, 0)), ListWidth);
}

// Text that does not parse counts as 0, which callers skip as no entry.
int number(std::string_view s)
{
    std::int32_t v = 0;
    return parseInteger(s, v) ? v : 0;
}

}  // namespace

std::array<MediumFamilyGroup, 10> BuildMediumFamilyGroups()
{
    std::array<MediumFamilyGroup, 10> groups{};
    for (int g = 1; g <= 9; ++g) {
        // Lines 30..38 follow the families; the degrees window makes sure they exist.
        const int line = 29 + g;
        const std::string_view text = Families[std::size_t(line)].view();
        groups[std::size_t(g)].name =
            Trimmed(utf8Mid(text, 7, std::size_t(std::max(ListWidth, 0))));
        for (int k = 0; k < 3; ++k)
            groups[std::size_t(g)].headings[std::size_t(k)] =
                number(columns(text, std::size_t(1 + 2 * k), std::size_t(2 + 2 * k)));
    }
    return groups;
}

// Scans for three markers. headingsBefore is one less than the index of the first heading with '|'
// at position 1. barLine is the first title with '|' at position 2, and bangLine the first title
// with '!' there. A marker that is not found keeps its default.
MediumMarkers MediumTitleMarkers()
{
    MediumMarkers m;
    for (int h = 1; h <= headingCount(); ++h)
        if (MediumHeadings[std::size_t(h)].at(1) == '|') {
            m.headingsBefore = h - 1;
            break;
        }
    for (int i = 1; i <= titleCount(); ++i)
        if (MediumTitles[std::size_t(i)].at(2) == '|') {
            m.barLine = i;
            break;
        }
    for (int i = 1; i <= titleCount(); ++i)
        if (MediumTitles[std::size_t(i)].at(2) == '!') {
            m.bangLine = i;
            break;
        }
    return m;
}

std::vector<FamilyItem> MediumGroupItems(const std::array<MediumFamilyGroup, 10>& groups,
                                         int group)
{
    std::vector<FamilyItem> items;
    if (group < 1 || group > 9)
        return items;
    const int headings = headingCount();
    // Only numbers naming an existing heading are kept, so a 0 from an empty or unreadable column
    // is skipped.
    for (int h : groups[std::size_t(group)].headings)
        if (h > 0 && h <= headings)
            items.push_back({MediumHeadings[std::size_t(h)].str(), h});
    // Group 1 also gets the last heading. Group 6 gets every heading after headingsBefore up to
    // the one before the last. Both add them without their first character; with headingsBefore 20
    // and 30 headings, group 6 adds headings 21 to 29.
    if (group == 1 && headings > 0)
        items.push_back({withoutFirstChar(MediumHeadings[std::size_t(headings)].view()), headings});
    if (group == 6)
        for (int h = MediumTitleMarkers().headingsBefore + 1; h <= headings - 1; ++h)
            if (h >= 1)
                items.push_back({withoutFirstChar(MediumHeadings[std::size_t(h)].view()), h});
    return items;
}

std::string MediumTitleName(int title)
{
    return titleInRange(title) ? TrimTrailingBlanks(MediumTitles[std::size_t(title)].view())
                               : std::string();
}

std::vector<std::string> MediumRequirementLines(int title)
{
    std::vector<std::string> lines;
    const MediumMarkers m = MediumTitleMarkers();
    // The info code depends on where the title falls among the markers: "13" before both, "22"
    // from barLine on, and "23" from bangLine on. With barLine 40 and bangLine 60, titles 10, 45
    // and 70 get 13, 22 and 23.
    const char* code = "13";
    if (m.barLine > 0 && title >= m.barLine)
        code = (m.bangLine > 0 && title >= m.bangLine) ? "23" : "22";
    else if (m.bangLine > 0 && title >= m.bangLine)
        code = "23";
    for (int i = 1; i <= std::clamp(InfoLineCount, 0, kInfoLineCapacity); ++i) {
        const std::string_view line = InfoLines[std::size_t(i)].view();
        // Keeps lines whose first two columns hold the code, taking each from position 3 and
        // cutting it to ListWidth - 2 characters.
        if (columns(line, 1, 2) == code)
            lines.emplace_back(utf8Mid(line, 3, std::size_t(std::max(ListWidth - 2, 0))));
    }
    return lines;
}

std::vector<std::string> MediumSubjectLines(int title, int from, int to)
{
    std::vector<std::string> lines;
    if (title < 1 || title > kSubjectTitleCapacity)
        return lines;
    // The range is clipped to 1..kSubjectLinesPerTitle, so lines past that bound are never
    // returned.
    for (int k = std::max(from, 1); k <= std::min(to, kSubjectLinesPerTitle); ++k)
        lines.push_back(MediumSubjects[std::size_t(title)][std::size_t(k)].str());
    return lines;
}

std::vector<std::string> MediumSubjectsOnScreen(int title)
{
    std::vector<std::string> lines = MediumSubjectLines(title, 6, 25);
    // On screen, a blank line goes after the first line unless the second is already blank. The
    // printout uses the lines as they stand.
    if (lines.size() > 1 && !IsBlank(lines[1]))
        lines.insert(lines.begin() + 1, std::string());
    return lines;
}

// Builds the rows for the given centre lines of one centre list: for each centre a name row, then
// its titles, then a blank row. With allLevels the titles come in three groups (higher, medium,
// basic) with a dashed row between non-empty groups; otherwise only medium titles appear, each
// carrying its title number. When topRow is given, it gets the index of topLine's first row.
std::vector<CentreRow> MediumPlaceRows(int list, const std::vector<std::int32_t>& lines,
                                       bool allLevels, int topLine, int* topRow)
{
    std::vector<CentreRow> rows;
    if (topRow)
        *topRow = 0;
    const ListTable* centres = SharedCentreLists().list(list);
    if (!centres)
        return rows;
    auto titlesOf = [list](const PlaceTitleTables& t, int line) {
        std::vector<int> v;
        const auto& r = t[std::size_t(list)][std::size_t(line)];
        for (int k = 1; k <= std::clamp(r[0], 0, kPlaceTitleCapacity); ++k)
            v.push_back(r[std::size_t(k)]);
        return v;
    };
    auto inList = [](int t, int count) { return t >= 1 && t <= std::min(count, kListCapacity); };
    for (int c : lines) {
        if (c < 1 || c > kCentreCapacity)
            continue;
        if (topRow && c == topLine)
            *topRow = int(rows.size());
        const ListText& line = (*centres)[std::size_t(c)];
        rows.push_back({"-" + CentreColumns(line, 2, 45), CentreColumns(line, 46, 54), 0});
        // mark: the last row that needs no separator after it.
        std::size_t mark = rows.size() - 1;
        // A separator is added only when rows were added since the mark, so an empty group adds
        // none and two separators never follow each other.
        auto separator = [&] {
            if (rows.size() - 1 > mark) {
                mark = rows.size() - 1;
                rows.push_back({" -----", "", 0});
            }
        };
        if (!allLevels) {
            for (int t : titlesOf(MediumPlaceTitles, c))
                if (inList(t, MediumTitleCount))
                    rows.push_back(
                        {left(MediumTitles[std::size_t(t)].view(), TitleListWidth), "", t});
        } else {
            for (int t : titlesOf(HigherPlaceTitles, c))
                if (inList(t, HigherTitleCount))
                    rows.push_back(
                        {"GS " + left(HigherTitles[std::size_t(t)].view(), TitleListWidth), "", 0});
            separator();
            for (int t : titlesOf(MediumPlaceTitles, c))
                if (inList(t, MediumTitleCount))
                    rows.push_back(
                        {"GM " + left(MediumTitles[std::size_t(t)].view(), TitleListWidth), "", 0});
            separator();
            for (int t : titlesOf(BasicPlaceTitles, c))
                if (inList(t, BasicTitleCount))
                    rows.push_back({std::string(UIText(263)) + " " +
                                        left(BasicTitles[std::size_t(t)].view(), TitleListWidth),
                                    "", 0});
        }
        // When no row followed the mark, the row at the mark is removed and no blank row follows.
        // For a centre with no titles that row is its name, and topRow goes back to 0 if it
        // pointed there.
        if (rows.size() - 1 == mark) {
            if (topRow && c == topLine)
                *topRow = 0;
            rows.pop_back();
            continue;
        }
        rows.push_back({"", "", 0});
    }
    return rows;
}

int StatementCode(int statement, int which)
{
    if (statement < 1 || statement > std::min(MediumQuestionnaireCount, kListCapacity))
        return -1;
    // A which of 2 reads position 2, and any other value reads position 1. A non-digit gives -1.
    const char c = MediumQuestionnaire[std::size_t(statement)].at(std::size_t(which == 2 ? 2 : 1));
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// Statements whose first code is chosen come first, then those whose second code is chosen. A
// second code of 0 never counts, so area code 0 matches first codes only.
std::vector<std::int32_t> StatementsForAreas(const std::vector<int>& codes)
{
    std::vector<std::int32_t> out;
    const int n = std::clamp(MediumQuestionnaireCount, 0, kListCapacity);
    auto chosen = [&](int c) { return std::find(codes.begin(), codes.end(), c) != codes.end(); };
    // A statement whose codes are not two digits belongs to no area.
    auto valid = [](int k) { return StatementCode(k, 1) >= 0 && StatementCode(k, 2) >= 0; };
    for (int k = 1; k <= n; ++k)
        if (valid(k) && chosen(StatementCode(k, 1)))
            out.push_back(k);
    for (int k = 1; k <= n; ++k)
        if (valid(k) && StatementCode(k, 2) > 0 && chosen(StatementCode(k, 2)))
            out.push_back(k);
    return out;
}

std::string StatementText(int statement)
{
    if (statement < 1 || statement > std::min(MediumQuestionnaireCount, kListCapacity))
        return {};
    const std::string_view v = MediumQuestionnaire[std::size_t(statement)].view();
    // The text starts at position 3 and is cut to at most 70 bytes without splitting a UTF-8
    // character.
    const std::string from3(utf8Mid(v, 3, v.size()));
    std::size_t bytes = 0;
    while (bytes < from3.size() && bytes + utf8CharBytes(from3, bytes) <= 70)
        bytes += utf8CharBytes(from3, bytes);
    return from3.substr(0, bytes);
}

// Fields 5 to 7 of a title's record hold statement numbers. Titles come in the order of the first
// statement that names them, then by title number, each only once. With statements {4, 9}, a title
// naming both is added on statement 4's pass.
std::vector<std::int32_t> TitlesForStatements(const std::vector<std::int32_t>& statements)
{
    std::vector<std::int32_t> titles;
    const int n = std::min(titleCount(), kTitleCapacity);
    for (int s : statements)
        for (int t = 1; t <= n; ++t) {
            const MediumTitleRecord& r = MediumTitleRecords[std::size_t(t)];
            if ((r[5] == s || r[6] == s || r[7] == s) &&
                std::find(titles.begin(), titles.end(), t) == titles.end())
                titles.push_back(t);
        }
    return titles;
}

}  // namespace tavrino
