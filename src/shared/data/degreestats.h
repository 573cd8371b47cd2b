#pragma once
// The figures of the degree statistics window: the rows of its two bar charts (enrolment and
// performance by branch of knowledge) and the graduate employment table of
// "pdf/est/insercion".
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrino {

// ---- Chart rows -------------------------------------------------------------------------

// One row of a chart: a heading (position -1) or a bar with its value in percent, the text
// printed beside it and the position that picks its branch icon.
struct StatBar {
    std::string label;
    double value = 0;
    std::string text;
    int position = 0;
};
inline constexpr int kStatHeading = -1;

// The icon of ImageListRamas for a bar position: 1 -> 1, 2 -> 4, 3 -> 0, 4 -> 2, 5 -> 5,
// 6 -> 3, 7 -> 6, anything else -> 6.
int StatBranchIcon(int position);

// By value, descending; equal values keep their order.
void SortStatBars(std::vector<StatBar>& bars);

// The five branch bars in their input order (positions 1..5).
std::vector<StatBar> EnrolmentBranchBars();
std::vector<StatBar> PerformanceBranchBars();
// Every row of each chart, top to bottom: headings, the sorted branches and the rest.
std::vector<StatBar> EnrolmentChartRows();
std::vector<StatBar> PerformanceChartRows();

// ---- Employment table -------------------------------------------------------------------

inline constexpr int kEmploymentCapacity = 150;
// Number, degree and the four figures of a line of the table.
inline constexpr int kEmploymentColumns = 6;

// Every line of the file, trimmed (blanks and control characters at both ends) and still in
// Latin-1, into lines[1..count]. False, with the message to show and no lines, when the file
// cannot be read or holds more than kEmploymentCapacity lines (nothing is reported).
bool ReadEmploymentLines(const std::filesystem::path& path, std::vector<std::string>& lines,
                         int& count, std::string& message);
// The six cells of a grid row from line number i (1: the header) of "insercion", in UTF-8.
std::array<std::string, kEmploymentColumns> EmploymentCells(const std::string& latin1Line,
                                                            int lineNumber);

}  // namespace tavrino
