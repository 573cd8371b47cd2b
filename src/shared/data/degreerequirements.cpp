/*
 * Derives a degree's cut-off statistics from DegreeCutoffMarks and turns them, with its branch,
 * its required subjects and UIText texts, into display lines of at most 60 characters. CutoffStats
 * feeds RequirementLines, and ListDegreeRequirements stores the list form in WorkList2 and
 * RequirementLineCount. Marks are kept in tenths, so 60 stands for 6.0.
 */
#include "shared/data/degreerequirements.h"

#include "shared/data/decimals.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <algorithm>
#include <string_view>

namespace tavrino {

namespace {

// Both bounds are checked so that a count above the capacity still cannot index past the record
// arrays.
bool validDegree(int d) { return d >= 1 && d <= DegreeCount && d <= kDegreeCapacity; }

int field(int d, int f) { return DegreeRecords[std::size_t(d)][std::size_t(f)]; }

std::string cutChars(std::string_view s, std::size_t n) { return std::string(utf8Left(s, n)); }

}  // namespace

CutoffFlags CutoffStats(int degree)
{
    CutoffFlags f;
    if (!validDegree(degree))
        return f;
    const auto& marks = DegreeCutoffMarks[std::size_t(degree)];
    // Element 0 holds the number of marks; clamping it keeps k inside the row.
    const int entries = std::min<int>(marks[0], kDegreeEntryCapacity);
    int n = 0, c50 = 0, c60 = 0;
    double sum = 0;
    // At most 100 marks of 1.2 or above are counted; skipped marks do not use up that limit.
    for (int k = 1; k <= entries && n < 100; ++k) {
        const int m = marks[std::size_t(k)];
        if (m < 12)
            continue;
        ++n;
        sum += m;
        if (m > 50)
            ++c50;
        if (m > 60)
            ++c60;
    }
    if (n == 0)
        return f;
    f.mean = sum / n;
    if (f.mean >= 60.0) {
        f.a = true;
    } else {
        f.b = true;
        // Example: marks 55, 62, 40, 45, 48 give n 5 and mean 50, so b; one is above 60 and 2 of 5
        // (0.4) are above 50, so c is set too.
        f.c = c60 >= 1 && double(c50) / n > 0.2;
    }
    return f;
}

std::vector<std::string> RequirementLines(int degree, bool toList)
{
    std::vector<std::string> lines;
    if (!validDegree(degree))
        return lines;
    auto add = [&lines](const std::string& s) { lines.push_back(cutChars(s, 60)); };
    add("-     " + std::string(UIText(277)));
    add("");
    add(UIText(674));
    const CutoffFlags f = CutoffStats(degree);
    if (f.b)
        add(UIText(720));
    if (f.a) {
        // Dividing by 10 turns the mean in tenths back to the 0-10 scale.
        add(std::string(UIText(721)) + " " + FormatOneDecimal(f.mean / 10, 3));
    }
    if (f.c)
        add(UIText(722));
    add("");
    add(UIText(723));
    add(UIText(724));
    const int branch = DegreeBranch[std::size_t(degree)];
    add(branch >= 1 && branch <= 5 ? BranchNames[std::size_t(branch)].str() : std::string());
    add("");
    add("-  " + std::string(UIText(725)));
    add(UIText(726));
    std::array<bool, 31> named{};
    auto subject = [](int s) {
        return s >= 1 && s <= 30 && s <= SubjectLineCount ? SubjectLines[std::size_t(s)].str()
                                                          : std::string();
    };
    for (int fld = 11; fld <= 14; ++fld) {
        const int v = field(degree, fld);
        // A value of 50 replaces the subject list with one text and ends it, so later fields are
        // ignored.
        if (v == 50) {
            add("    " + std::string(UIText(55)));
            break;
        }
        // Values outside 1..30 or past the loaded subject lines are skipped; listed subjects are
        // marked so the advice below does not repeat them.
        if (v >= 1 && v <= 30 && v <= SubjectLineCount) {
            add("<  " + subject(v));
            named[std::size_t(v)] = true;
        }
    }
    add("");
    // Subject line numbers advised for branches 2..5; entries 0 and 1 stay empty because branch 1
    // gets a fixed text.
    static const std::array<std::vector<int>, 6> advised{{
        {}, {}, {3, 21, 11, 19}, {9, 20, 12, 18}, {19, 21, 11, 7, 9}, {3, 21, 19, 11}}};
    if (branch == 1) {
        add(UIText(727));
        add("<  " + std::string(UIText(728)));
    } else if (branch >= 2 && branch <= 5) {
        add(UIText(727));
        for (int s : advised[std::size_t(branch)])
            if (!named[std::size_t(s)] && s <= SubjectLineCount)
                add("<  " + subject(s));
    }
    add("");
    add(UIText(730));
    if (!toList) {
        add(UIText(731));
        add(UIText(732));
        add("");
        add("- " + std::string(UIText(717)));
        for (int t = 711; t <= 715; ++t)
            add(UIText(t));
    }
    return lines;
}

std::vector<std::string> ListDegreeRequirements(int degree)
{
    const std::vector<std::string> lines = RequirementLines(degree, true);
    // Lines beyond kListCapacity are dropped, and the result is read back from WorkList2 so it
    // matches what that list holds.
    int n = 0;
    for (const std::string& l : lines)
        if (n < kListCapacity)
            WorkList2[std::size_t(++n)] = l;
    RequirementLineCount = n;
    std::vector<std::string> listed;
    for (int i = 1; i <= n; ++i)
        listed.emplace_back(WorkList2[std::size_t(i)].view());
    return listed;
}

}  // namespace tavrino
