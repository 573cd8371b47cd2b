#pragma once
// The lines the higher-level window shows, built from the shared higher-level tables: the
// families of a group, the titles of a family, the three sections of a title, the centres of
// a place at one or all levels, and the printed sheet of a title.
#include "vocational/titlebrowser.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrino {

// ---- Families and titles ------------------------------------------------------------------------

// Items 1.. of group g (1..9): the headings of its family references (a reference 0 or
// outside the headings lists nothing), then for group 1 the last heading and for group 6 the
// headings after marker 1 but the last, each without its first character.
std::vector<FamilyItem> GroupFamilyItems(int group);

// ---- Sections of a title -------------------------------------------------------------------------

// Requirements: the "reqfp" lines of fields 5..17 of the title's record; before marker 2 also
// an empty line, the access-rules heading and the info lines of section "18".
std::vector<std::string> RequirementSection(int title);
// Subjects: the profile heading, then the 25 subject lines (an empty line before line 6 when
// line 5 is not blank); trailing blank lines from the 15th line on are dropped.
std::vector<std::string> SubjectSection(int title);
// Jobs: UIText(711) .. UIText(715).
std::vector<std::string> JobsSection();

// ---- Places --------------------------------------------------------------------------------------

// The centre rows of a place (the lines of list, in order): a heading "-" + characters 2-45 with
// characters 46-54 beside it, its title rows, and an empty row; a centre without titles adds
// nothing. Without all levels one row per higher title (TitleListWidth characters, with its
// title number); with all levels "GS " rows, " -----", "GM " rows, " -----", basic rows.
// scrollRow := the number of rows before the first centre of scrollLine (when it is listed).
std::vector<CentreRow> PlaceCentreRows(int list, const std::vector<std::int32_t>& lines,
                                       bool allLevels, int scrollLine, int* scrollRow);

// ---- Printing ------------------------------------------------------------------------------------

// Appends the lines of a section to PrintBuffer after PrintLineCount, a line longer than a print
// line going on over the next lines, as far as the buffer holds.
void AppendLinesToPrint(const std::vector<std::string>& lines);
// Appends one line (wrapped like AppendWrappedPrintLine) and returns the number of its first
// print line, 0 when the buffer is full.
int AppendPrintLine(const std::string& line);

// The printed sheet of title over regions (in that order): title, the three sections with bold
// headings, the underline, the places heading and one block per region that has centres.
// Returns the number of regions that were listed (with or without centres).
struct TitleSheet {
    int regionsListed = 0;
};
TitleSheet BuildTitleSheet(int title, const std::vector<int>& regions, PlaceBrowseState& state);
// BoldLines of a built sheet: entries 1-4 as the sheet set them, then every "***" line.
void MarkRegionHeadingsBold();

}  // namespace tavrino
