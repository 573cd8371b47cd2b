#pragma once
// The lines the intermediate-level window shows, built from the intermediate tables ("fp2",
// its headings, "asignagm", the place and title records, "cuesgm"): the family groups and
// their families, the titles of a family, the three sections of a title, the centres of a
// place at one or all levels, and the questionnaire's statements and proposed titles.
// Every number read from data that indexes a table is checked; out of range, it is skipped.
#include "vocational/titlebrowser.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrino {

// ---- Families and titles ------------------------------------------------------------------------

// A group of families: its name and three heading numbers of MediumHeadings (0 = none).
struct MediumFamilyGroup {
    std::string name;
    std::array<std::int32_t, 3> headings{};
};
// The nine groups from lines 30..38 of Families: the name from character 7 (ListWidth
// characters, trimmed), the heading numbers in characters 1-2, 3-4, 5-6.
std::array<MediumFamilyGroup, 10> BuildMediumFamilyGroups();

// Three numbers of "fp2": the headings before the "|" heading, the line of the "|" heading and
// the line of the "!" heading (0 when there is none).
struct MediumMarkers {
    std::int32_t headingsBefore = 0;
    std::int32_t barLine = 0;
    std::int32_t bangLine = 0;
};
MediumMarkers MediumTitleMarkers();

// Items 1.. of group g (1..9): its headings in range, then for group 1 the last heading and for
// group 6 every heading after the "|" block up to the last but one, both from their second
// character.
std::vector<FamilyItem> MediumGroupItems(const std::array<MediumFamilyGroup, 10>& groups,
                                         int group);
// The title's line without trailing blanks; empty out of range.
std::string MediumTitleName(int title);

// ---- Sections -------------------------------------------------------------------------------------

// Requirements: the info lines of code "13" (before the "|" heading's line), "22" (from it to
// the "!" heading's line) or "23" (from there on), each from character 3, ListWidth - 2 wide.
std::vector<std::string> MediumRequirementLines(int title);
// Lines from..to of the title's subject entry.
std::vector<std::string> MediumSubjectLines(int title, int from, int to);
// The subjects on screen: lines 6..25, an empty line before line 7 when line 7 is not blank.
std::vector<std::string> MediumSubjectsOnScreen(int title);

// ---- Places ---------------------------------------------------------------------------------------

// The rows of a place's centres (lines of list, in order): "-" + characters 2-45 beside
// characters 46-54, then the centre's intermediate titles (with their numbers), or with all
// levels "GS " higher titles, " -----", "GM " intermediate titles, " -----", basic titles
// (a separator only after a block that added rows), then an empty row. A centre that adds no
// title row is left out. topRow := the row of the first centre of line topLine.
std::vector<CentreRow> MediumPlaceRows(int list, const std::vector<std::int32_t>& lines,
                                       bool allLevels, int topLine, int* topRow);

// ---- Questionnaire ---------------------------------------------------------------------------------

// The two digit codes of statement k (characters 1 and 2 of its line); -1 for a character
// that is not a digit.
int StatementCode(int statement, int which);
// Statements for the chosen area codes: first every statement whose first code is chosen, then
// every statement whose second code is a chosen code other than 0, each in file order. A
// statement whose codes are not two digits is never listed.
std::vector<std::int32_t> StatementsForAreas(const std::vector<int>& codes);
// The statement's text from character 3, cut to 70 bytes at whole characters.
std::string StatementText(int statement);
// The titles pointed to by the statements (fields 5, 6, 7 of MediumTitleRecords), each once, in
// the order the statements first point to them.
std::vector<std::int32_t> TitlesForStatements(const std::vector<std::int32_t>& statements);

}  // namespace tavrino
