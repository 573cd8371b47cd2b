#pragma once
// The requirements of a degree: the statistics of its cut-off marks and the lines the degrees
// window shows, prints and the titles catalogue lists.
#include <string>
#include <vector>

namespace tavrino {

struct CutoffFlags {
    bool a = false;  // mean of 6.0 and above
    bool b = false;  // below
    bool c = false;  // below, but some above 6.0 and more than a fifth above 5.0
    double mean = 0;
};
// Statistics over the marks of 1.2 and above of degree d.
CutoffFlags CutoffStats(int degree);

// Requirement lines of degree d (each at most 60 characters); the general advice at the end
// unless toList.
std::vector<std::string> RequirementLines(int degree, bool toList);

// The requirement lines of degree d as a list shows them (without the general advice), left
// in WorkList2 from line 1 with their number in RequirementLineCount, and returned as
// WorkList2 holds them. Degree 0 or out of range: none.
std::vector<std::string> ListDegreeRequirements(int degree);

}  // namespace tavrino
