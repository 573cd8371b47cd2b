#pragma once
// The degree data that the degrees window builds at its creation and other windows read:
// the subject lines of the Bachillerato, branch names, family groups, activity codes, the
// professions, the branch of every degree and the three markers of the higher-level list.
#include "shared/data/tabletypes.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tavrino {

inline constexpr int kSubjectLineCapacity = 100;
inline constexpr int kProfessionCapacity = 250;
inline constexpr int kSwapMarkLineCapacity = 150;
inline constexpr int kFamilyGroupCount = 9;

// "materiasp": lines 1..SubjectLineCount, at most 70 bytes each.
extern std::array<FixedText<70>, 101> SubjectLines;
extern std::int32_t SubjectLineCount;

// Names of the branches of knowledge 1..5 (UIText(515) .. UIText(519)).
extern std::array<ListText, 6> BranchNames;

// Groups 1..9 of professional families (lines 30..38 of Families).
struct FamilyGroup {
    ListText name;
    std::array<std::int32_t, 3> families{};
};
extern std::array<FamilyGroup, 10> FamilyGroups;
extern std::int32_t FamilyGroupCount;

// Characters 1-4 of each line of "activida" (1..ActivityCount).
extern std::array<FixedText<4>, 1101> ActivityCodes;

// "profesio": two activity codes and the name of each profession 1..ProfessionCount.
struct Profession {
    FixedText<4> code1;
    FixedText<4> code2;
    FixedText<50> name;
};
extern std::array<Profession, 251> Professions;
extern std::int32_t ProfessionCount;

// Fields of a degree record (DegreeRecords[d][field]).
inline constexpr int kDegreeBranchField = 1;
inline constexpr int kDegreeSubAreaField = 2;
inline constexpr int kDegreeItineraryField = 3;   // and the next one: two itineraries
inline constexpr int kDegreeCodeField = 10;       // the key of its description

// Field 1 of each degree record (the branch 1..5, kept as read), degrees 1..350.
extern std::array<std::int32_t, 351> DegreeBranch;

// Markers 1..3 of the higher-level title list (read by the higher-level windows).
extern std::array<std::int32_t, 4> TitleMarkers;

// Reads every line, converted and cut to 70 bytes (not trimmed), into lines[1..]; at most
// 100 lines (more is a data error). count := the lines read. A missing file gets the
// missing-file message; both set StartupFailed.
bool ReadShortLines70(const std::filesystem::path& path, std::array<FixedText<70>, 101>& lines,
                      std::int32_t& count);

// Reads "profesio" into Professions: each line extended with 22 blanks and converted, then
// code 1 (characters 1-4), code 2 (6-9) and the name (11-50). At most 250 lines (more is a
// data error). count := the lines read.
bool ReadProfessions(const std::filesystem::path& path, std::int32_t& count);

// Reads every line into lines[1..] (at most 150): a first "<" becomes "-" and a first "-"
// becomes "<"; then trimmed and converted. Returns the number of lines read; a missing file
// gets the missing-file message and gives 0 (StartupFailed is left alone: read on demand).
int ReadLinesSwapMarks(const std::filesystem::path& path, std::array<std::string, 151>& lines);

// A region's name: its RegionNames line from character 3, at most ListWidth characters;
// "" outside 1..RegionCount.
std::string RegionName(int region);

// BranchNames 1..5 from the interface texts.
void FillBranchNames();
// FamilyGroups from lines 30..38 of Families; FamilyGroupCount := 9. A reference that is not
// a number is 0.
void BuildFamilyGroups();
// ActivityCodes from characters 1-4 of each activity; the activity line itself becomes its
// text from character 6.
void SplitActivityCodes();
// DegreeBranch[d] := field 1 of DegreeRecords[d] for d = 1..DegreeCount (at most 350).
void FillDegreeBranch();
// TitleMarkers from HigherHeadings and HigherTitles.
void ComputeTitleMarkers();

}  // namespace tavrino

namespace tavrino {

// ---- Program-wide state of the degrees window ------------------------------------------------

// While set, the detail routines write their lines for a printout instead of showing them.
extern std::uint8_t PrintMode;
// A degree chosen from a university's list of degrees, taken over by the detail routines.
extern std::int32_t ReturnDegree;
extern std::uint8_t ReturnDegreePending;
// 1 while the degrees section is open.
extern std::uint8_t DegreesSection;
// 1 after the degrees or the universities entry of the menu panel was chosen.
extern std::uint8_t DegreeOrUniversitySection;

// The degree and vocational lists of the language folder that the degrees window reads at its
// creation, in their order: "materiasp", "carreran", "carrenue", "carreranb", "otros",
// "itinerar" (12 lines), "fp" and its headings, "reqfp", "asignafp", "asignaot", "activida",
// "familias" (38 lines), "profesio"; then the family groups, activity codes, branch names,
// title markers and the element 0 of the degree and title lists. False when the start has
// failed (before or while reading).
bool LoadDegreeLanguageFiles();
// The files of the data folder that the degrees window reads after them: regions,
// universities and their web addresses, the four centre lists, the three question tables
// (12 itineraries, at least one category), the degree-university table, one record for every
// degree and every higher title, the higher-level place blocks and the double degrees; then,
// when the start has not failed, the references between them.
void LoadDegreeDataFiles();

}  // namespace tavrino
