#pragma once
// The professions questionnaire's data: long and short statements, activities, the two
// short statements of each profession, the studies advised for each profession, and the
// scoring of the activities from the final list of short statements.
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrino {

inline constexpr int kLongStatementCapacity = 20;
inline constexpr int kShortStatementCapacity = 120;
inline constexpr int kActivityFileCapacity = 30;
inline constexpr int kCollectedCodeCapacity = 35;
inline constexpr int kProfessionStudyCapacity = 50;
inline constexpr int kResultLineCapacity = 30;
inline constexpr int kShortPageCount = 4;

// "fralargas": line l (1..LongStatementCount) is the long statement at list position l - 1.
struct LongStatement {
    FixedText<240> text;                // characters 1-115
    std::array<FixedText<4>, 4> codes;  // characters 116, 120, 124, 128; four blanks = none
};
extern std::array<LongStatement, 21> LongStatements;
extern std::int32_t LongStatementCount;

// "fracortas": a short statement is its line number 1..ShortStatementCount.
struct ShortStatement {
    FixedText<4> code1;  // characters 1-4
    FixedText<4> code2;  // characters 6-9; four blanks = none
    FixedText<120> text; // characters 11-70
};
extern std::array<ShortStatement, 121> ShortStatements;
extern std::int32_t ShortStatementCount;

// "activida" read by the questionnaire: the names (characters 6-65) beside the shared
// ActivityCodes and ActivityCount.
extern std::array<FixedText<120>, 31> ActivityNames;

// "profesio": the two short statements of each profession (0 = none).
extern std::array<std::int32_t, 251> ProfessionStatement1;
extern std::array<std::int32_t, 251> ProfessionStatement2;

// Studies by profession 1..250: a count and at most 50 entries each.
struct StudyRow {
    std::int32_t count = 0;
    std::array<std::int32_t, kProfessionStudyCapacity + 1> entries{};  // 1..count
};
using StudiesByProfession = std::array<StudyRow, kProfessionCapacity + 1>;
extern StudiesByProfession DegreesByProfession;
extern StudiesByProfession HigherTitlesByProfession;
extern StudiesByProfession MediumTitlesByProfession;
extern StudiesByProfession OtherStudiesByProfession;

// ---- Reading ----------------------------------------------------------------------------------

enum class StatementFile { Short = 1, Long = 2, Activities = 3 };

// Reads "fracortas", "fralargas" or "activida" (each line extended with 22 blanks and
// converted before its fields are taken); count := the lines read. A missing file gets the
// missing-file message, more lines than the table holds a data error; both set StartupFailed.
bool ReadStatementsFile(const std::filesystem::path& path, std::int32_t& count, StatementFile mode);

// Reads "profesio" into Professions and the two statement numbers (characters 51-53 and
// 54-56, 0 when not a number).
bool ReadProfessionsWithStatements(const std::filesystem::path& path, std::int32_t& count);

// ---- The studies advised for a profession -------------------------------------------------------

// Fills the four StudiesByProfession tables from DegreeRecords (fields 5..8),
// HigherTitleRecords (18..23), MediumTitleRecords (1..3) and the fixed other studies.
void BuildProfessionStudies();

// The lines that list the studies of profession p, at most 30: for degrees, higher titles,
// intermediate titles and other studies, those that p has, a heading 6 blanks + its name +
// ":", then one line per entry (its name, or "- " + its name when dashed).
std::vector<std::string> AdvisedStudyLines(int p, bool dashed);

// ---- Statements and pages --------------------------------------------------------------------------

// The activity codes of the chosen long statements (lines, in list order, at most 3 used):
// every code that is not four blanks, once, at most 35.
std::vector<std::string> CollectCodes(const std::vector<int>& chosenLines);

// The short statements of those codes, in four passes over the professions: first code and
// statement 1, first code and statement 2, second code and statement 1, second code and
// statement 2. Each statement once, never 0, only statements of "fracortas".
std::vector<int> CollectShortStatements(const std::vector<std::string>& codes);

// The statements dealt over the pages: 4 a page on up to 4 pages, more a page when there are
// more than 16; slot by slot, page by page. pages[g - 1] holds page g.
struct ShortPages {
    int pageCount = 0;
    int pageSize = 4;
    std::vector<std::vector<int>> pages;
};
ShortPages DealShortPages(const std::vector<int>& statements);

// ---- Scoring ------------------------------------------------------------------------------------------

struct RankedActivity {
    int activity = 0;  // 1..ActivityCount
    double points = 0;
};

// Points of every activity from the final list (statement numbers in list order) and the
// chosen item (1-based, 0 = none): 1.0 (+1.5 when chosen) for a statement whose first code is
// the activity, 0.5 (+0.75) for its second code. Only activities with points, best first;
// equal points keep activity order.
std::vector<RankedActivity> RankActivities(const std::vector<int>& finalStatements, int chosen);

// Stable descending bubble sort by points.
void SortActivities(std::vector<RankedActivity>& ranked);

// Professions 1..ProfessionCount whose first or second statement is s, each name once, at
// most 30.
std::vector<int> ProfessionsOfStatement(int s);

// Professions whose first or second code is code, at most 30.
std::vector<int> ProfessionsOfActivity(std::string_view code);

// The name of activity a, of profession p, without trailing blanks.
std::string ActivityName(int a);
std::string ProfessionName(int p);

// ---- The printout of the results ----------------------------------------------------------------

struct ProfessionResultsPrint {
    std::string title;                  // caption of LabelTitulo
    std::string professionsHeading;     // caption of LabelTit1
    std::string studiesHeading;         // caption of Labeltit2
    std::vector<std::string> professionRows;  // the profession rows of the results (row 2 on)
    std::vector<int> professions;       // the profession behind each of those rows
    std::vector<std::string> activityLines;   // every line of the activities list
    int bestActivity = 0;               // 0 when no activity has points
};
struct PrintedLines {
    std::vector<std::string> lines;  // from line 1
    std::vector<int> bold;           // line numbers
};
PrintedLines BuildProfessionPrintLines(const ProfessionResultsPrint& r);

}  // namespace tavrino
