#pragma once
// The lines the degrees window shows, built from the shared degree tables: the degree grid of
// a branch, the trees, the universities and marks of a degree, its double degrees, its
// requirements, the subjects of the other studies and the lines of its printouts. Lines are
// built in whole characters; the windows cut them where a table has a byte capacity.
#include "shared/data/degreerequirements.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrino {

// A mark in tenths in 4 characters with a comma before the last digit ("10,5", " 9,5",
// "  ,0"); the stored 10 (no mark) gives "  - ".
std::string MarkText(int mark);

// The name of degree d as loaded, or "" outside 1..DegreeCount.
std::string DegreeName(int d);
// The field a degree's name fills in the rows of a university or of a double degree: the
// longest names of "carreran" fit it whole.
inline constexpr std::size_t kDegreeNameWidth = 52;
// The first n characters of s, padded with blanks to n.
std::string LeftPadded(std::string_view s, std::size_t n);

// ---- Degree grid and trees ----------------------------------------------------------------

struct DegreeRow {
    std::string text;  // column 1
    std::string mark;  // column 2: "+" for a degree with notes
    int degree = 0;    // 0 on a heading
    bool heading = false;
};
// Rows of the degree grid for branch 1..5, or 6 for all degrees by sub-area: grouped under
// sub-area headings for 1, 3, 4 and 6 (empty headings dropped), flat for 2 and 5.
std::vector<DegreeRow> BranchRows(int branch);
// The hint of a degree with notes: its heading line and each distinct note once; "" for a
// degree without notes.
std::string NoteHint(int degree);

struct TreeEntry {
    std::string text;
    int degree = 0;  // 0 on a heading node
    int level = 0;   // 0 top level, 1 child of the last top-level node
};
// Nodes in creation (depth-first) order.
std::vector<TreeEntry> SubAreaTree();
std::vector<TreeEntry> ActivityTree();
std::vector<TreeEntry> ItineraryTree();
std::vector<TreeEntry> AllDegreesTree();

// ---- Degree detail -----------------------------------------------------------------------

// Universities of degree d by region, with the two title lines first. Sets RegionStars and
// RegionFirstRow; leaves the ungrouped lines in WorkList1 and the result in WorkList2.
std::vector<std::string> UniversityLines(int degree);
// The grid rows of those lines: row 0 the title, row 1 "Not.", then each line split into
// the text and " " + its mark.
std::vector<std::array<std::string, 2>> UniversityRows(const std::vector<std::string>& lines);

// Double-degree lines of degree d: "- " + university, then "+ " + partner + mark, for the
// universities of region (0 = every region). regions[g] is set for every region that has one.
std::vector<std::string> DoubleDegreeLines(int degree, int region,
                                           std::array<std::uint8_t, 20>* regions = nullptr);
// A double-degree line as its two grid cells: "+ " and the partner's whole name field, and
// " " + the mark after it.
std::array<std::string, 2> DoubleDegreeCells(const std::string& line);

// ---- Other studies -----------------------------------------------------------------------------

// The subject lines of study 1..OtherStudyCount: up to 50, ending before the first two
// consecutive lines whose first 16 characters are blanks. Empty for a study out of range.
std::vector<std::string> OtherStudySubjectLines(int study);

// A line of running text as print lines of at most width characters, broken after the last
// blank that fits (inside a word only when no blank does); an empty line stays one line.
std::vector<std::string> WrapToWidth(const std::string& line, int width);

// A printout line as lines of at most width characters and at most a print line's bytes,
// broken after the last blank that fits (inside a word only when none does). The lines after
// the first are indented as the line is, plus hang blanks, so that they stand under their item.
// Lines built so never reach the printer too wide for its column, which would break them again.
std::vector<std::string> WrapPrintLine(std::string_view line, int width, int hang);

// Groups of print lines (an item and the lines it wrapped onto) in the order they print, as
// lines 1.. of a printout in fixed pitch (PrintColumns, courier): where a group would run over
// the end of a column or a page, empty lines move it whole to the top of the next one.
// keep[k] is the group each line belongs to, or -1 on an added empty line.
std::vector<std::string> KeepGroupsInColumns(const std::vector<std::vector<std::string>>& groups,
                                             std::vector<int>* keep = nullptr);

// Characters a column of a three-column printout holds on A4 and letter paper.
inline constexpr int kColumnPrintWidth = 50;
// Characters a row of a portrait printout holds on A4 and letter paper (more than a print
// line's bytes: a longer row is given as a paragraph, which the printer joins again).
inline constexpr int kPageRowWidth = 77;

// A display line as printed: trailing blanks removed, the item mark "<" shown as a blank
// (a line longer than a print line is wrapped when it is appended: PrintLinePieces).
std::string PrintedLine(const std::string& line);

}  // namespace tavrino
