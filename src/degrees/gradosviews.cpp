/*
 * Formats the degree data for the degrees window's grids, trees, lists and printouts. It builds
 * fixed-width name-and-mark lines, row lists per branch, trees by sub-area, activity and
 * itinerary, and the universities and double degrees of a degree. All of these read the shared
 * 1-based tables. UniversityLines also writes WorkList1, WorkList2, RegionStars and
 * RegionFirstRow, so those arrays hold its latest results. Widths are counted in UTF-8 characters,
 * and WrapPrintLine also keeps each piece within the byte capacity of a print line.
 * KeepGroupsInColumns then lays out groups of wrapped lines so that no group that fits a column
 * crosses a column break.
 */
#include "degrees/gradosviews.h"

#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"

#include <cstdio>
#include <set>

namespace tavrino {

namespace {

// A degree number is valid from 1 up to both DegreeCount and the table capacity. Loops over d from
// 1 stop at the first number that fails.
bool validDegree(int d) { return d >= 1 && d <= DegreeCount && d <= kDegreeCapacity; }

// The field numbers are compared below as follows: 1 with a branch, 2 with a sub-area, 3 and 4
// with an itinerary, and 5 to 8 with a profession.
int field(int d, int f) { return DegreeRecords[std::size_t(d)][std::size_t(f)]; }

}  // namespace

std::string LeftPadded(std::string_view s, std::size_t n)
{
    // The text is cut to n characters and then filled with blanks to n, so the result is always n
    // characters: "Arte" with n = 6 gives "Arte  ".
    std::string r(utf8Left(s, n));
    const std::size_t len = utf8Length(r);
    if (len < n)
        r.append(n - len, ' ');
    return r;
}

std::string MarkText(int mark)
{
    char buf[16];
    // The mark is printed with one implied decimal: "%3d", then a comma before the last digit. So
    // 75 gives " 7,5" and 650 gives "65,0", and every mark from 0 to 999 gives four characters. 10
    // gives " 1,0", which is shown as "  - " instead.
    std::snprintf(buf, sizeof buf, "%3d", mark);
    const std::string s(buf);
    const std::string r = s.substr(0, s.size() - 1) + "," + s.substr(s.size() - 1);
    return r == " 1,0" ? "  - " : r;
}

// An invalid degree number gives an empty name.
std::string DegreeName(int d) { return validDegree(d) ? DegreeNames[std::size_t(d)].str() : ""; }

// ---- Degree grid and trees ----------------------------------------------------------------

std::vector<DegreeRow> BranchRows(int branch)
{
    std::vector<DegreeRow> rows;
    auto degreeRow = [](int d) {
        return DegreeRow{DegreeName(d), DegreeNewNoteSet[std::size_t(d)][0] > 0 ? "+" : "", d,
                         false};
    };
    // Branches 1, 3, 4 and 6 are listed by sub-area, with each sub-area's degrees under a heading
    // row of degree 0. Branch 6 takes the degrees of every branch. Degrees whose sub-area is 0 or
    // beyond the sub-area list do not appear in these branches.
    const bool grouped = branch == 1 || branch == 3 || branch == 4 || branch == 6;
    if (grouped) {
        for (int s = 1; s <= DegreeSubAreaCount && s <= kListCapacity; ++s) {
            std::vector<DegreeRow> under;
            for (int d = 1; validDegree(d); ++d)
                if (field(d, 2) == s && (branch == 6 || field(d, 1) == branch))
                    under.push_back(degreeRow(d));
            if (under.empty())
                continue;
            rows.push_back({Trimmed(DegreeSubAreas[std::size_t(s)].view()), "", 0, true});
            rows.insert(rows.end(), under.begin(), under.end());
        }
    } else {
        // Other branches list their degrees flat, in index order.
        for (int d = 1; validDegree(d); ++d)
            if (field(d, 1) == branch)
                rows.push_back(degreeRow(d));
    }
    return rows;
}

std::string NoteHint(int degree)
{
    if (!validDegree(degree))
        return {};
    const auto& set = DegreeNewNoteSet[std::size_t(degree)];
    // The hint is empty when the degree has no notes. Otherwise it is a header line and one "-"
    // line per note, skipping note numbers outside the note table.
    if (set[0] <= 0)
        return {};
    std::string hint = "    " + std::string(UIText(538)) + "\n";
    for (int k = 1; k <= set[0] && k <= kNoteSetCapacity; ++k) {
        const int n = set[std::size_t(k)];
        if (n >= 1 && n <= NewDegreeNoteCount && n <= kDegreeCapacity)
            hint += "-" + NewDegreeNotes[std::size_t(n)].str() + "\n";
    }
    return hint;
}

std::vector<TreeEntry> SubAreaTree()
{
    std::vector<TreeEntry> nodes;
    std::set<int> met;
    for (int d = 1; validDegree(d); ++d) {
        const int s = field(d, 2);
        // A degree without a sub-area is a top-level leaf, in its own place.
        if (s == 0) {
            nodes.push_back({Trimmed(DegreeName(d)), d, 0});
            continue;
        }
        // The first degree met of each sub-area places the sub-area's node there. Because d is the
        // first degree of that sub-area, the scan from d collects all of its degrees, and later
        // ones are skipped here.
        if (!met.insert(s).second)
            continue;
        const std::string name = s >= 1 && s <= DegreeSubAreaCount && s <= kListCapacity
                                     ? Trimmed(DegreeSubAreas[std::size_t(s)].view())
                                     : std::string();
        const std::size_t head = nodes.size();
        nodes.push_back({name, 0, 0});
        int children = 0;
        for (int e = d; validDegree(e); ++e)
            if (field(e, 2) == s) {
                nodes.push_back({Trimmed(DegreeName(e)), e, 1});
                ++children;
            }
        // The heading shows its child count, such as " (3)" after the name for three degrees.
        nodes[head].text = name + " (" + std::to_string(children) + ")";
    }
    return nodes;
}

std::vector<TreeEntry> ActivityTree()
{
    std::vector<TreeEntry> nodes;
    for (int a = 1; a <= ActivityCount && a <= kListCapacity; ++a) {
        // Activities 23 and 24 are left out of the tree.
        if (a == 23 || a == 24)
            continue;
        // The activity's node is added even when no degree falls under it.
        nodes.push_back({Trimmed(Activities[std::size_t(a)].view()), 0, 0});
        std::vector<int> professions;
        const std::string_view code = ActivityCodes[std::size_t(a)].view();
        for (int p = 1; p <= ProfessionCount && p <= kProfessionCapacity; ++p)
            if (Professions[std::size_t(p)].code1.view() == code ||
                Professions[std::size_t(p)].code2.view() == code)
                professions.push_back(p);
        if (professions.empty())
            continue;
        // A degree goes under the activity when any of fields 5 to 8 names a profession whose
        // first or second code equals the activity's code. The degree is listed once per activity.
        for (int d = 1; validDegree(d); ++d) {
            bool match = false;
            for (int f = 5; f <= 8 && !match; ++f)
                for (int p : professions)
                    if (field(d, f) == p) {
                        match = true;
                        break;
                    }
            if (match)
                nodes.push_back({DegreeName(d), d, 1});
        }
    }
    return nodes;
}

std::vector<TreeEntry> ItineraryTree()
{
    std::vector<TreeEntry> nodes;
    for (int i = 1; i <= ItineraryCount && i <= kListCapacity; ++i) {
        // Itinerary 12 gets no heading node. Its degrees join the last heading at level 1, or
        // stand at level 0 when no node exists yet.
        if (i != 12)
            nodes.push_back({Trimmed(Itineraries[std::size_t(i)].view()), 0, 0});
        const int level = nodes.empty() ? 0 : 1;
        // Degrees that match on field 3 come before those that match on field 4. A degree with
        // both fields equal to the itinerary is listed twice.
        for (int f = 3; f <= 4; ++f)
            for (int d = 1; validDegree(d); ++d)
                if (field(d, f) == i)
                    nodes.push_back({Trimmed(DegreeName(d)), d, level});
    }
    return nodes;
}

std::vector<TreeEntry> AllDegreesTree()
{
    std::vector<TreeEntry> nodes;
    for (int d = 1; validDegree(d); ++d)
        nodes.push_back({Trimmed(DegreeName(d)), d, 0});
    return nodes;
}

// ---- Universities and marks ------------------------------------------------------------------

std::vector<std::string> UniversityLines(int degree)
{
    std::vector<std::string> lines{"-" + std::string(17, ' ') + UIText(593), "Not."};
    std::vector<std::string> entries;
    std::vector<int> regions;
    if (validDegree(degree)) {
        const auto& unis = DegreeUniversities[std::size_t(degree)];
        const auto& marks = DegreeCutoffMarks[std::size_t(degree)];
        const int n = std::min<int>(unis[0], kDegreeEntryCapacity);
        // Each entry is the university's name (empty when the university is unknown) followed by
        // its mark. WorkList1 and WorkList2 receive the entry at its 1-based slot.
        for (int k = 1; k <= n; ++k) {
            const int u = unis[std::size_t(k)];
            const bool known = u >= 1 && u <= UniversityCount && u <= kListCapacity;
            entries.push_back((known ? UniversityNames[std::size_t(u)].str() : std::string()) +
                              MarkText(marks[std::size_t(k)]));
            regions.push_back(known ? UniversityRegion[std::size_t(u)] : 0);
            WorkList2[std::size_t(k)] = entries.back();
            WorkList1[std::size_t(k)] = entries.back();
        }
    }
    std::vector<std::string> grouped;
    // Each region with entries gets a "- " heading and then its entries marked "<". RegionStars[g]
    // becomes 1 only for regions that got lines. RegionFirstRow[g] becomes head + 2, which is 2
    // for the first region listed. Both stay 0 otherwise. An entry of an unknown university has
    // region 0 and joins no region.
    for (int g = 1; g <= kRegionCount; ++g) {
        RegionStars[std::size_t(g)] = 0;
        RegionFirstRow[std::size_t(g)] = 0;
        const std::size_t head = grouped.size();
        grouped.push_back("- " + RegionName(g));
        for (std::size_t k = 0; k < entries.size(); ++k)
            if (regions[k] == g)
                grouped.push_back("<" + entries[k]);
        if (grouped.size() == head + 1) {
            grouped.pop_back();
            continue;
        }
        RegionStars[std::size_t(g)] = 1;
        RegionFirstRow[std::size_t(g)] = std::int32_t(head + 1) + 1;
    }
    lines.insert(lines.end(), grouped.begin(), grouped.end());
    // WorkList2 is then rewritten from slot 1 with the returned lines, up to kListCapacity of
    // them.
    for (std::size_t i = 0; i < lines.size() && i < std::size_t(kListCapacity); ++i)
        WorkList2[i + 1] = lines[i];
    return lines;
}

std::vector<std::array<std::string, 2>> UniversityRows(const std::vector<std::string>& lines)
{
    std::vector<std::array<std::string, 2>> rows;
    // Fewer than two lines gives no rows, since the first two lines are taken as the heading and
    // "Not.".
    if (lines.size() < 2)
        return rows;
    // The heading fills only the left cell, and "Not." fills only the right cell, over the mark
    // column.
    rows.push_back({lines[0], ""});
    rows.push_back({"", lines[1]});
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const std::size_t len = utf8Length(l);
        // The other lines are split as in UniversityGridCells: all but the last four characters,
        // then a blank and those four characters.
        const std::size_t keep = len >= 4 ? len - 4 : 0;
        rows.push_back({std::string(utf8Left(l, keep)), " " + std::string(utf8Mid(l, keep + 1, 4))});
    }
    return rows;
}

// ---- Double degrees ---------------------------------------------------------------------------

std::vector<std::string> DoubleDegreeLines(int degree, int region,
                                           std::array<std::uint8_t, 20>* regions)
{
    std::vector<std::string> lines;
    // regions is cleared first. Each region that holds a double degree of the degree is then
    // marked 1, whatever the region filter.
    if (regions)
        regions->fill(0);
    if (!validDegree(degree))
        return lines;
    for (int u = 1; u <= DoubleUniversityCount && u <= kDoubleUniversityCapacity; ++u) {
        const int uRegion = DoubleUniversityRegion[std::size_t(u)];
        const int n = std::min(DoubleDegreeCount[std::size_t(u)][0], kDoubleDegreeCapacity);
        bool any = false;
        for (int k = 1; k <= n; ++k) {
            const int first = DoubleFirstDegree[std::size_t(u)][std::size_t(k)];
            const int second = DoubleSecondDegree[std::size_t(u)][std::size_t(k)];
            int partner = -1;
            if (first == degree)
                partner = second;
            else if (second == degree)
                partner = first;
            if (partner < 0)
                continue;
            if (regions && uRegion >= 1 && uRegion <= kRegionCount)
                (*regions)[std::size_t(uRegion)] = 1;
            // region 0 lists every university. Any other value lists only the universities of that
            // region.
            if (region != 0 && uRegion != region)
                continue;
            // A university's "- " name line goes only before its first matching double degree.
            if (!any)
                lines.push_back("- " + DoubleUniversityNames[std::size_t(u)].str());
            any = true;
            // The partner is the other half of the pair. A pair of the degree with itself names
            // the degree as its own partner.
            lines.push_back("+ " + LeftPadded(DegreeName(partner), kDegreeNameWidth) +
                            DoubleDegreeMark[std::size_t(u)][std::size_t(k)].str());
        }
    }
    return lines;
}

std::array<std::string, 2> DoubleDegreeCells(const std::string& line)
{
    // The text cell is "+ " with the padded name. The mark cell is a blank and the next four
    // characters.
    constexpr std::size_t kText = 2 + kDegreeNameWidth;
    return {std::string(utf8Left(line, kText)), " " + std::string(utf8Mid(line, kText + 1, 4))};
}

// ---- Other studies -----------------------------------------------------------------------------

std::vector<std::string> OtherStudySubjectLines(int study)
{
    std::vector<std::string> out;
    // A study number outside the loaded studies or the table gives no lines.
    if (study < 1 || study > OtherStudyCount || study > kOtherSubjectTitleCapacity)
        return out;
    const auto& block = OtherSubjects[std::size_t(study)];
    auto blank16 = [&](int k) { return IsBlank(utf8Left(block[std::size_t(k)].view(), 16)); };
    int n = kOtherSubjectLinesPerTitle;
    for (int k = 1; k < kOtherSubjectLinesPerTitle; ++k)
        if (blank16(k) && blank16(k + 1)) {
            n = k - 1;
            break;
        }
    for (int k = 1; k <= n; ++k)
        out.push_back(block[std::size_t(k)].str());
    return out;
}

std::vector<std::string> WrapToWidth(const std::string& line, int width)
{
    std::vector<std::string> out;
    std::string rest = TrimTrailingBlanks(line);
    const std::size_t w = std::size_t(std::max(width, 1));
    // Each pass cuts at the last blank within the first w + 1 characters, so a word ending exactly
    // at w still fits. With no blank, or a blank only at the start, the line is cut hard at w
    // characters. "abc def ghi" at width 5 gives "abc", "def", "ghi".
    while (utf8Length(rest) > w) {
        const std::string head(utf8Left(rest, w + 1));
        std::size_t cut = head.rfind(' ');
        // Only the one blank at the cut is skipped, so any further blanks start the next piece.
        std::size_t next = cut + 1;
        if (cut == std::string::npos || cut == 0) {
            cut = utf8Left(rest, w).size();
            next = cut;
        }
        out.push_back(TrimTrailingBlanks(rest.substr(0, cut)));
        rest = rest.substr(next);
    }
    out.push_back(rest);
    return out;
}

std::vector<std::string> WrapPrintLine(std::string_view line, int width, int hang)
{
    // kBytes is the byte capacity of one print line. Pieces are held to it as well as to the width
    // in characters.
    constexpr std::size_t kBytes = PrintLineTable::value_type::kCapacity;
    const std::size_t w = std::size_t(std::max(width, 1));
    std::string rest = TrimTrailingBlanks(line);
    std::size_t indent = std::min(rest.find_first_not_of(' '), rest.size());
    // Continuation lines start with the first line's indent plus hang blanks: an indent of 2 with
    // hang 2 at width 40 gives 4.
    std::size_t next = indent + std::size_t(std::max(hang, 0));
    // An indent that would leave a continuation line too little room is not kept.
    if (next * 2 >= w)
        next = indent * 2 < w ? indent : 0;
    std::vector<std::string> out;
    for (;;) {
        // The most characters that fit both the width and the bytes of a print line.
        std::size_t fit = std::min(utf8Length(rest), w);
        while (fit > 0 && utf8Left(rest, fit).size() > kBytes)
            --fit;
        // A blank or empty line returns one empty piece, so every input line yields at least one
        // line.
        if (fit >= utf8Length(rest)) {
            out.push_back(rest);
            return out;
        }
        const std::string head(utf8Left(rest, fit + 1));
        const std::size_t lead = std::min(head.find_first_not_of(' '), head.size());
        std::size_t cut = head.rfind(' ');
        // The cut is made at the last blank after the line's own leading blanks, so a continuation
        // is never cut inside its indent. Without such a blank, the line is cut hard at fit
        // characters, and at least one.
        if (cut == std::string::npos || cut <= lead)
            cut = utf8Left(rest, std::max<std::size_t>(fit, 1)).size();
        out.push_back(TrimTrailingBlanks(std::string_view(rest).substr(0, cut)));
        // The blanks at the cut are dropped, and the rest is indented by next blanks. A rest made
        // only of blanks ends the wrap.
        const std::size_t from = rest.find_first_not_of(' ', cut);
        if (from == std::string::npos)
            return out;
        rest = std::string(next, ' ') + rest.substr(from);
    }
}

std::vector<std::string> KeepGroupsInColumns(const std::vector<std::vector<std::string>>& groups,
                                             std::vector<int>* keep)
{
    // The layout of PrintColumns with fixed pitch: below 75 lines portrait pages of 71 lines;
    // below 151 three columns of a third of the lines each; otherwise columns of 50 lines.
    const auto rowsFor = [](std::size_t n) -> std::size_t {
        // For example, 80 lines give columns of (80 + 2) / 3 = 27 rows.
        if (n < 75)
            return 71;
        if (n < 151)
            return (n + 2) / 3;
        return 50;
    };
    std::size_t total = 0;
    for (const auto& g : groups)
        total += g.size();
    std::vector<std::string> out;
    std::vector<int> owner;
    // The added lines change the count and with it the height of the columns: laid out again
    // until the count the layout was made for is the count it gives. The count only grows
    // (a layout that needs fewer lines is filled up with empty ones at the end), so this ends.
    std::size_t n = total;
    for (int round = 0; round < 64; ++round) {
        const std::size_t rows = rowsFor(n);
        out.clear();
        owner.clear();
        for (std::size_t k = 0; k < groups.size(); ++k) {
            const std::size_t size = groups[k].size();
            const std::size_t at = out.size() % rows;
            // A group that would run past the end of the current column, and that fits in one
            // column, is pushed to the next column by empty lines owned by -1. A group taller than
            // a column stays where it falls. With 27-row columns and 25 lines placed, a group of 5
            // gets 2 empty lines before it.
            if (at != 0 && size <= rows && at + size > rows) {
                out.resize(out.size() + rows - at);
                owner.resize(out.size(), -1);
            }
            for (const std::string& l : groups[k]) {
                out.push_back(l);
                owner.push_back(int(k));
            }
        }
        // A layout shorter than the count it was made for is padded to that count.
        if (out.size() < n) {
            out.resize(n);
            owner.resize(n, -1);
        }
        // A longer layout raises n and is laid out again with the column height of the new count,
        // for at most 64 rounds. For example, 80 lines that become 82 change the columns from 27
        // to 28 rows.
        if (out.size() == n)
            break;
        n = out.size();
    }
    // keep receives, for each output line, the index of its group, or -1 for padding.
    if (keep)
        *keep = std::move(owner);
    return out;
}

std::string PrintedLine(const std::string& line)
{
    // Trailing blanks are cut, and the "<" row marker becomes a blank so that the row keeps its
    // width on paper.
    std::string s = TrimTrailingBlanks(line);
    if (!s.empty() && s[0] == '<')
        s[0] = ' ';
    return s;
}

}  // namespace tavrino
