/*
 * Supplies the rows of the statistics window's two bar charts and reads its employment table. Each
 * chart is a heading, the five branch bars with fixed figures sorted by value, then further rows;
 * a bar's position travels with it through the sort, so StatBranchIcon still picks its branch
 * icon. Employment lines are read by ReadEmploymentLines and split per grid row by
 * EmploymentCells.
 */
#include "shared/data/degreestats.h"

#include "shared/data/lists.h"
#include "shared/data/uitexts.h"

#include <algorithm>

namespace tavrino {

namespace {

std::string ui(int n) { return UIText(n); }

}  // namespace

// ---- Chart rows -------------------------------------------------------------------------

int StatBranchIcon(int position)
{
    switch (position) {
    case 1: return 1;
    case 2: return 4;
    case 3: return 0;
    case 4: return 2;
    case 5: return 5;
    case 6: return 3;
    default: return 6;
    }
}

void SortStatBars(std::vector<StatBar>& bars)
{
    std::stable_sort(bars.begin(), bars.end(),
                     [](const StatBar& a, const StatBar& b) { return a.value > b.value; });
}

std::vector<StatBar> EnrolmentBranchBars()
{
    // Positions follow this input order; sorted, the bars run 46, 20, 19, 10, 6 with positions 1,
    // 4, 2, 3, 5.
    return {{ui(517), 46, "46%", 1},
            {ui(518), 19, "19%", 2},
            {ui(515), 10, "10%", 3},
            {ui(519), 20, "20%", 4},
            {ui(516), 6, "6%", 5}};
}

std::vector<StatBar> PerformanceBranchBars()
{
    return {{ui(517), 79.6, "79,60%", 1},
            {ui(518), 66.9, "66,90%", 2},
            {ui(515), 75.9, "75,90%", 3},
            {ui(519), 83.5, "83,50%", 4},
            {ui(516), 73.6, "73,60%", 5}};
}

std::vector<StatBar> EnrolmentChartRows()
{
    std::vector<StatBar> branches = EnrolmentBranchBars();
    SortStatBars(branches);
    std::vector<StatBar> rows{{ui(375) + "...", 0, {}, kStatHeading}};
    rows.insert(rows.end(), branches.begin(), branches.end());
    rows.push_back({ui(421), 0, {}, kStatHeading});
    // Rows after the branches keep their own order and have position 0, which StatBranchIcon maps
    // to icon 6.
    rows.push_back({ui(402), 75, "75%", 0});
    rows.push_back({ui(403), 25, "25%", 0});
    return rows;
}

std::vector<StatBar> PerformanceChartRows()
{
    std::vector<StatBar> branches = PerformanceBranchBars();
    SortStatBars(branches);
    std::vector<StatBar> rows{{ui(375), 0, {}, kStatHeading}};
    rows.insert(rows.end(), branches.begin(), branches.end());
    rows.push_back({ui(426), 77.4, "77,40%", 0});
    rows.push_back({ui(402), 75.6, "75,60%", 0});
    rows.push_back({ui(403), 85.6, "85,60%", 0});
    return rows;
}

// ---- Employment table -------------------------------------------------------------------

bool ReadEmploymentLines(const std::filesystem::path& path, std::vector<std::string>& lines,
                         int& count, std::string& message)
{
    std::vector<std::string> raw;
    // Element 0 stays an empty placeholder so lines are indexed from 1 up to count.
    lines.assign(1, std::string());
    count = 0;
    if (readTextFile(path, raw, message) != TextFileStatus::Read)
        return false;
    for (const std::string& l : raw)
        lines.emplace_back(TrimControls(l));
    // count comes from linesInUse of the raw lines; the resize below drops anything past it.
    count = linesInUse(raw);
    if (count > kEmploymentCapacity) {
        message = dataErrorMessage(path.string(), kEmploymentCapacity + 1,
                                   tooManyLines(kEmploymentCapacity));
        lines.assign(1, std::string());
        count = 0;
        return false;
    }
    lines.resize(std::size_t(count) + 1);
    return true;
}

std::array<std::string, kEmploymentColumns> EmploymentCells(const std::string& line, int lineNumber)
{
    // Columns are cut from the Latin-1 line, where each character is one byte, so the fixed
    // positions stay aligned; only the cut text is converted.
    auto cut = [&](std::size_t from, std::size_t to) { return Latin1ToUtf8(columns(line, from, to)); };
    if (lineNumber == 1)
        return {std::string(), cut(1, 41), "  " + cut(42, 46), "  " + cut(48, 51), "  " + cut(53, 56),
                "  " + cut(57, 62)};
    return {std::to_string(lineNumber - 1), cut(5, 44), cut(45, 50), cut(52, 55), cut(57, 60),
            cut(62, 67)};
}

}  // namespace tavrino
