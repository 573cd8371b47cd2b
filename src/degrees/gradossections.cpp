/*
 * Builds the text lines of the degrees window's menu sections from the shared 1-based tables,
 * where slot 0 often holds a count. The helpers in the unnamed namespace hold each degree, note,
 * entry and double-degree index to its count and capacity, so an index out of range gives an empty
 * string, zero or an empty list. UniversityDegreeLines pads each name to kNameWidth and appends a
 * four-character mark. UniversityGridCells splits that mark off for the grid, and
 * UniversityPrintLines wraps the rows again for paper. TitleSearchRows compares every text through
 * SearchKey, so matching ignores case, blanks at either end and the accents of the folding table.
 */
#include "degrees/gradossections.h"

#include "shared/printing.h"

#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"

#include <algorithm>
#include <cctype>

namespace tavrino {

namespace {

constexpr std::size_t kNameWidth = kDegreeNameWidth;  // ShortListWidth - 3

// A degree number is usable only within both the loaded count and the table capacity. The loops
// below run d from 1 while this holds, so they stop at the first number past either bound.
bool validDegree(int d) { return d >= 1 && d <= DegreeCount && d <= kDegreeCapacity; }

std::string lastChars(std::string_view s, std::size_t n)
{
    // The last n characters of s, counted in UTF-8 characters, taken from character len - n + 1: 7
    // for a length of 10 and n = 4. An s of n characters or fewer comes back whole.
    const std::size_t len = utf8Length(s);
    return len <= n ? std::string(s) : std::string(utf8Mid(s, len - n + 1, n));
}

// Slot 0 of a degree's note set is its note count, held between 0 and the set's capacity so that
// it can bound a loop over slots 1..n.
int noteCount(int d) { return std::clamp<int>(DegreeNewNoteSet[std::size_t(d)][0], 0, kNoteSetCapacity); }

std::string noteText(int note)
{
    // Notes are numbered from 1, and a number outside the loaded notes gives an empty name.
    return note >= 1 && note <= NewDegreeNoteCount && note <= kDegreeCapacity
               ? NewDegreeNotes[std::size_t(note)].str()
               : std::string();
}

int degreeEntries(int d)
{
    // Slot 0 of a degree's university row is its entry count, capped at the row capacity. A
    // negative count lets the loops that use it run no pass.
    return std::min<int>(DegreeUniversities[std::size_t(d)][0], kDegreeEntryCapacity);
}

int doubleCount(int u)
{
    // A university outside the double-degree table has no double degrees.
    if (u < 1 || u > kDoubleUniversityCapacity || u > DoubleUniversityCount)
        return 0;
    return std::clamp(DoubleDegreeCount[std::size_t(u)][0], 0, kDoubleDegreeCapacity);
}

// Degree d's name in the lines of university u: the text of its note there, if any.
std::string nameAt(int d, int u)
{
    const int note = UniversityDegreeNote(d, u);
    return note != 0 ? noteText(note) : DegreeName(d);
}

}  // namespace

// ---- Universities and centres ------------------------------------------------------------

std::vector<int> RegionUniversities(int region)
{
    std::vector<int> out;
    // A region outside 1..kRegionCount gives an empty list.
    if (region < 1 || region > kRegionCount)
        return out;
    // Universities are taken in index order. Once the region holds kRegionUniversityCapacity of
    // them, later universities of that region are left out.
    for (int u = 1; u <= UniversityCount && u <= kListCapacity; ++u)
        if (UniversityRegion[std::size_t(u)] == region &&
            int(out.size()) < kRegionUniversityCapacity)
            out.push_back(u);
    return out;
}

std::vector<int> DoubleRegionUniversities(int region)
{
    std::vector<int> out;
    if (region < 1 || region > kRegionCount)
        return out;
    // The same scan as RegionUniversities, over the double-degree universities and their own
    // region table.
    for (int u = 1; u <= DoubleUniversityCount && u <= kDoubleUniversityCapacity; ++u)
        if (DoubleUniversityRegion[std::size_t(u)] == region &&
            int(out.size()) < kRegionUniversityCapacity)
            out.push_back(u);
    return out;
}

const char* CentreFileOf(int university)
{
    // Only these three university numbers have a centres file. Every other number gives nullptr,
    // which callers must test before they use the result.
    switch (university) {
    case 118:
        return "unisanda";
    case 82:
        return "otras";
    case 76:
        return "rjcarlos-ads";
    default:
        return nullptr;
    }
}

int UniversityDegreeNote(int degree, int university)
{
    if (!validDegree(degree))
        return 0;
    // Entries are searched in order. When the university appears more than once for the degree,
    // the first entry with a note other than 0 wins.
    for (int j = 1; j <= degreeEntries(degree); ++j) {
        const int note = DegreeNewNotes[std::size_t(degree)][std::size_t(j)];
        if (DegreeUniversities[std::size_t(degree)][std::size_t(j)] == university && note != 0)
            return note;
    }
    return 0;
}

std::vector<UniversityLine> UniversityDegreeLines(int university)
{
    std::vector<UniversityLine> lines;
    std::vector<int> branches;
    // Gives one line per entry of each degree that names this university, in degree order and then
    // entry order, so a degree that lists the university twice gives two lines. Each line's branch
    // is kept at the same index of branches for the grouping below.
    for (int d = 1; validDegree(d); ++d) {
        for (int j = 1; j <= degreeEntries(d); ++j) {
            if (DegreeUniversities[std::size_t(d)][std::size_t(j)] != university)
                continue;
            // The break ends only this degree's entries. Every later match reaches the same test,
            // so the list never passes kUniversityDegreeLineCapacity lines.
            if (int(lines.size()) >= kUniversityDegreeLineCapacity)
                break;
            const int note = DegreeNewNotes[std::size_t(d)][std::size_t(j)];
            const std::string name = note != 0 ? noteText(note) : DegreeName(d);
            // The name is the entry's note text when the entry has one. PrintedLine and
            // UniversityPrintLines turn the leading "<" into a blank.
            lines.push_back({"<" + LeftPadded(name, kNameWidth) +
                                 MarkText(DegreeCutoffMarks[std::size_t(d)][std::size_t(j)]),
                             d});
            branches.push_back(DegreeBranch[std::size_t(d)]);
        }
    }
    // Above 15 lines, the lines are regrouped by branch 1 to 5. Each branch that has lines gets
    // one heading of degree 0 before them, and its lines keep their order. A line whose branch
    // lies outside 1 to 5 is not carried into the grouped list.
    if (lines.size() > 15) {
        std::vector<UniversityLine> grouped;
        for (int b = 1; b <= 5; ++b) {
            bool heading = false;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (branches[i] != b)
                    continue;
                if (!heading)
                    grouped.push_back({"-   " + std::string(UIText(514 + b)) + "     ", 0});
                heading = true;
                grouped.push_back(lines[i]);
            }
        }
        lines = std::move(grouped);
    }
    // An empty line and a heading come first. Each double degree then adds three lines: the first
    // degree with its mark padded to four characters, " + " with the second degree and four blanks
    // in the mark's place (so its mark cell comes out blank), and a short rule.
    const int n = doubleCount(university);
    if (n > 0) {
        lines.push_back({"", 0});
        lines.push_back({"-" + std::string(16, ' ') + UIText(242) + "     ", 0});
        for (int k = 1; k <= n; ++k) {
            const int first = DoubleFirstDegree[std::size_t(university)][std::size_t(k)];
            const int second = DoubleSecondDegree[std::size_t(university)][std::size_t(k)];
            lines.push_back({LeftPadded(nameAt(first, university), kNameWidth) +
                                 LeftPadded(DoubleDegreeMark[std::size_t(university)][std::size_t(k)].view(), 4),
                             0});
            lines.push_back({" + " + LeftPadded(nameAt(second, university), kNameWidth) + "    ", 0});
            lines.push_back({std::string(17, ' ') + "-----" + std::string(5, ' '), 0});
        }
    }
    return lines;
}

std::array<std::string, 2> UniversityGridCells(const std::string& line)
{
    // The last four characters become the mark cell, with a blank in front. For "<Name  7,5" (10
    // characters) the cells are "<Name " and "  7,5". A line under four characters leaves the
    // first cell empty and gives all of it to the second.
    const std::size_t len = utf8Length(line);
    return {std::string(utf8Left(line, len >= 4 ? len - 4 : 0)), " " + lastChars(line, 4)};
}

UniversityPrint UniversityPrintLines(int university,
                                     const std::vector<std::array<std::string, 2>>& rows)
{
    UniversityPrint p;
    // A university number outside the list gives a title with an empty name.
    const std::string name = university >= 1 && university <= UniversityCount &&
                                     university <= kListCapacity
                                 ? TrimTrailingBlanks(UniversityNames[std::size_t(university)].view())
                                 : std::string();
    p.title = std::string(UIText(289)) + ": " + name;
    p.lines.push_back("    " + std::string(UIText(48)) + std::string(24, ' ') + UIText(296));
    p.bold.push_back(1);
    for (const auto& row : rows) {
        // The screen draws a "<" row with a bullet: on paper the marker is a blank, so that
        // the row keeps its width. A name longer than its column goes on over the next lines;
        // the mark follows under its column.
        std::string name = row[0];
        if (!name.empty() && name[0] == '<')
            name[0] = ' ';
        const std::vector<std::string> pieces = TwoColumnPrintLines(name, 50, row[1]);
        if (pieces.empty())
            continue;
        const std::string& first = pieces.front();
        // A row whose first piece starts with "-" or with three blanks is bold. Its number is the
        // count of lines so far plus one, which is the 1-based number of that first piece: 2 for
        // the first row after the heading.
        if (first.rfind('-', 0) == 0 || first.rfind("   ", 0) == 0)
            p.bold.push_back(int(p.lines.size()) + 1);
        p.lines.insert(p.lines.end(), pieces.begin(), pieces.end());
    }
    return p;
}

// ---- Title search --------------------------------------------------------------------------

std::string FoldAccents(std::string_view text)
{
    static constexpr const char* kAccented[25] = {"À", "Á", "Ç", "È", "É", "Ì", "Í", "Ï", "Ñ",
                                                  "Ò", "Ó", "Ú", "Ü", "à", "á", "ç", "è", "é",
                                                  "í", "ï", "ñ", "ò", "ó", "ú", "ü"};
    static constexpr char kPlain[] = "AACEEIIINOOUUaaceeiinoouu";
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Each character's byte count is read from its lead byte: below 0xC0 one byte, from 0xC0
        // two, from 0xE0 three, and so on up to seven. A stray continuation byte (0x80 to 0xBF)
        // therefore counts as one byte and is copied unchanged.
        std::size_t len = 1;
        if (b >= 0xFF)
            len = 7;
        else if (b >= 0xFC)
            len = 6;
        else if (b >= 0xF8)
            len = 5;
        else if (b >= 0xF0)
            len = 4;
        else if (b >= 0xE0)
            len = 3;
        else if (b >= 0xC0)
            len = 2;
        const bool single = len == 1;
        // A character cut off by the end of the text is shortened to the bytes that remain, so the
        // scan never reads past the end. Such a piece matches no table entry and adds nothing.
        len = std::min(len, text.size() - i);
        if (single) {
            out += text[i];
        } else {
            const std::string_view ch = text.substr(i, len);
            // kPlain holds at index k the plain letter for kAccented[k]. A sequence that is not in
            // the table is passed over with no output.
            for (int k = 0; k < 25; ++k)
                if (ch == kAccented[k]) {
                    out += kPlain[k];
                    break;
                }
        }
        i += len;
    }
    return out;
}

std::string SearchKey(std::string_view text)
{
    // Trimming comes before folding. After folding, every character left is one byte, so lowering
    // each byte covers the plain letters.
    std::string key = FoldAccents(Trimmed(text));
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::vector<DegreeRow> TitleSearchRows(std::string_view text)
{
    std::vector<DegreeRow> rows;
    const std::string q = SearchKey(text);
    // A text that is empty or blank after SearchKey matches nothing and returns no rows.
    if (q.empty())
        return rows;
    auto matches = [&q](std::string_view s) { return SearchKey(s).find(q) != std::string::npos; };
    // Every pass stops adding once the rows, headings included, reach kListCapacity.
    auto full = [&rows] { return int(rows.size()) >= kListCapacity; };
    auto degreeRow = [](int d) {
        // A degree row gets "+" when the degree carries at least one note.
        return DegreeRow{DegreeName(d), noteCount(d) >= 1 ? "+" : "", d, false};
    };
    std::vector<bool> listed(std::size_t(kDegreeCapacity) + 1, false);

    // First pass: each sub-area whose name contains the key becomes a heading row, followed by its
    // degrees. These degrees are marked in listed so that the second pass does not repeat them. A
    // heading left with no degree under it is removed.
    for (int s = 1; s <= DegreeSubAreaCount && s <= kListCapacity && !full(); ++s) {
        if (!matches(DegreeSubAreas[std::size_t(s)].view()))
            continue;
        const std::size_t head = rows.size();
        rows.push_back({Trimmed(DegreeSubAreas[std::size_t(s)].view()), "", 0, true});
        for (int d = 1; validDegree(d) && !full(); ++d)
            if (DegreeRecords[std::size_t(d)][kDegreeSubAreaField] == s) {
                rows.push_back(degreeRow(d));
                listed[std::size_t(d)] = true;
            }
        if (rows.size() == head + 1)
            rows.pop_back();
    }

    // Second pass: the degrees not yet listed whose own name contains the key go under one
    // UIText(571) heading. The heading is added only while room is left.
    std::vector<int> found;
    for (int d = 1; validDegree(d); ++d)
        if (!listed[std::size_t(d)] && matches(DegreeName(d)))
            found.push_back(d);
    if (!found.empty() && !full()) {
        rows.push_back({UIText(571), "", 0, true});
        for (int d : found)
            if (!full())
                rows.push_back(degreeRow(d));
    }
    // The notes are searched only when both passes found nothing.
    if (!rows.empty())
        return rows;

    rows.push_back({UIText(571), "", 0, true});
    // Third pass: for each note whose text contains the key, every degree whose note set holds
    // that note is listed. A degree that holds two matching notes is listed once per note.
    for (int k = 1; k <= NewDegreeNoteCount && k <= kDegreeCapacity; ++k) {
        if (!matches(NewDegreeNotes[std::size_t(k)].view()))
            continue;
        for (int d = 1; validDegree(d) && !full(); ++d) {
            const auto& set = DegreeNewNoteSet[std::size_t(d)];
            for (int i = 1; i <= noteCount(d); ++i)
                if (set[std::size_t(i)] == k) {
                    rows.push_back(degreeRow(d));
                    break;
                }
        }
    }
    if (rows.size() == 1)
        rows.clear();  // a heading with nothing under it
    return rows;
}

// ---- Double degrees by degree --------------------------------------------------------------

std::vector<DoubleMenuLine> DoubleDegreeMenu()
{
    // Every valid degree that is either half of any double degree, at any university, is marked
    // first.
    std::vector<bool> marked(std::size_t(kDegreeCapacity) + 1, false);
    for (int u = 1; u <= DoubleUniversityCount && u <= kDoubleUniversityCapacity; ++u)
        for (int k = 1; k <= doubleCount(u); ++k)
            for (int d : {DoubleFirstDegree[std::size_t(u)][std::size_t(k)],
                          DoubleSecondDegree[std::size_t(u)][std::size_t(k)]})
                if (validDegree(d))
                    marked[std::size_t(d)] = true;
    std::vector<DoubleMenuLine> lines;
    // Each of the five branch headings is always added, even when no marked degree falls under it.
    // Only degree lines are held to kListCapacity, and that count includes the headings already in
    // the list.
    for (int b = 1; b <= 5; ++b) {
        lines.push_back({"- " + Trimmed(BranchNames[std::size_t(b)].view()), 0});
        for (int d = 1; validDegree(d); ++d)
            if (marked[std::size_t(d)] && DegreeRecords[std::size_t(d)][kDegreeBranchField] == b &&
                int(lines.size()) < kListCapacity)
                lines.push_back({Trimmed(DegreeName(d)), d});
    }
    return lines;
}

std::vector<std::string> DoublePartnerLines(int degree)
{
    std::vector<std::string> lines;
    if (!validDegree(degree))
        return lines;
    // The degree's own name is cut to 20 characters for the partner lines.
    const std::string own = Trimmed(utf8Left(DegreeName(degree), 20));
    // Whole lines: the list scrolls sideways and the printout wraps them.
    auto add = [&lines](const std::string& s) {
        // Lines past kListCapacity are dropped, but the scan still runs to the end.
        if (int(lines.size()) < kListCapacity)
            lines.push_back(s);
    };
    for (int u = 1; u <= DoubleUniversityCount && u <= kDoubleUniversityCapacity; ++u) {
        bool first = true;
        for (int k = 1; k <= doubleCount(u); ++k) {
            const int a = DoubleFirstDegree[std::size_t(u)][std::size_t(k)];
            const int b = DoubleSecondDegree[std::size_t(u)][std::size_t(k)];
            // A double degree gives a line for whichever half is not degree. When both halves are
            // degree, both arms give a line.
            for (int other : {a == degree ? b : -1, b == degree ? a : -1}) {
                if (other < 0)
                    continue;
                // A university's empty line and indented name are added only before its first
                // matching double degree.
                if (first) {
                    add("");
                    add(std::string(8, ' ') + TrimTrailingBlanks(DoubleUniversityNames[std::size_t(u)].view()));
                    first = false;
                }
                // Own name "A" with partner "B" gives " A. + B".
                add(" " + own + ". + " + Trimmed(DegreeName(other)));
            }
        }
    }
    return lines;
}

}  // namespace tavrino
