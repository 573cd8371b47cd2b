#pragma once
// Lines of the menu sections of the degrees window, built from the shared tables: the
// universities of a region and the degrees of a university, the title search of the degree
// browser, and the double degrees by degree. Lines are built in whole characters.
#include "degrees/gradosviews.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavrino {

// ---- Universities and centres ------------------------------------------------------------

inline constexpr int kRegionUniversityCapacity = 40;
inline constexpr int kUniversityDegreeLineCapacity = 300;

// Universities of region in "lugar" order (at most 40).
std::vector<int> RegionUniversities(int region);
// Double-degree universities of region in "dobles" order (at most 40).
std::vector<int> DoubleRegionUniversities(int region);

// The centres file of the three university entries that list centres instead of degrees
// ("unisanda", "otras", "rjcarlos-ads"), or nullptr.
const char* CentreFileOf(int university);

// The note of the first entry of degree for university that carries one, 0 when none.
int UniversityDegreeNote(int degree, int university);

struct UniversityLine {
    std::string text;
    int degree = 0;  // 0 on headings and double-degree lines
};
// The degrees university u teaches ("<" + name in 52 characters + mark), grouped under branch
// headings when there are more than 15, then its double-degree block.
std::vector<UniversityLine> UniversityDegreeLines(int university);
// A line as its two grid cells: the line without its last four characters (the mark), so that
// a name of the whole 52 characters keeps its last letter, and " " + the last four.
std::array<std::string, 2> UniversityGridCells(const std::string& line);

// The printout of a university view: line 1 the column heading, then the grid rows, a name
// longer than its column over more lines; bold lists the bold line numbers (1-based).
struct UniversityPrint {
    std::string title;
    std::vector<std::string> lines;
    std::vector<int> bold;
};
UniversityPrint UniversityPrintLines(int university,
                                     const std::vector<std::array<std::string, 2>>& rows);

// ---- Title search --------------------------------------------------------------------------

// Accented letters of the folding table become their plain letters; other characters of
// more than one byte are dropped.
std::string FoldAccents(std::string_view text);
// Trimmed, folded and lower-cased.
std::string SearchKey(std::string_view text);
// The rows the degree grid shows for a search text: matching sub-areas with their degrees,
// then other matching degrees under UIText(571); when neither, the degrees of matching notes.
// Empty when nothing matches (an empty key matches nothing).
std::vector<DegreeRow> TitleSearchRows(std::string_view text);

// ---- Double degrees by degree --------------------------------------------------------------

struct DoubleMenuLine {
    std::string text;
    int degree = 0;  // 0 on a branch heading
};
// Every degree that takes part in a double degree, by branch, each branch under its heading.
std::vector<DoubleMenuLine> DoubleDegreeMenu();
// For every university offering a double degree with degree: an empty line, its name, then
// one line per double degree there.
std::vector<std::string> DoublePartnerLines(int degree);

}  // namespace tavrino
