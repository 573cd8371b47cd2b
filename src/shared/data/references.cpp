/*
 * Checks, after loading, that each list has enough lines for every line number the record files
 * and tables name, so the windows never look up a line past the end of a list. The helpers find
 * the highest number named, either from chosen fields of 1-based record tables or from the entries
 * of counted tables, and CheckListCovers compares it with the list's line count. Subject files are
 * checked by their block count and information files by their numbered lines and section codes.
 * The sub-map masks are checked against the area lines. Every check reads counts and tables that
 * the loaders have already filled.
 */
#include "shared/data/references.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/data/professions.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace tavrino {

namespace fs = std::filesystem;

namespace {

// A file inside the current language's folder; dataList below takes the file straight from
// DataDir, which all languages share.
fs::path languageList(const char* file) { return DataDir + LanguageFolder + file; }
fs::path dataList(const char* file) { return DataDir + file; }

// Keeps every loop inside its array: a negative count gives 0, and a count above capacity gives
// the capacity.
int clampCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

// The highest value of fields first..last of records 1..count.
template <class Records>
int highestField(const Records& records, int count, std::size_t first, std::size_t last,
                 int ignored = -1)
{
    // Records are 1-based and slot 0 is unused, so n is bounded by size() - 1. With no records, or
    // only ignored values, the result is 0, and any list then covers it.
    int highest = 0;
    const int n = clampCount(count, int(records.size()) - 1);
    for (int r = 1; r <= n; ++r)
        for (std::size_t f = first; f <= last; ++f)
            if (records[std::size_t(r)][f] != ignored)
                highest = std::max<int>(highest, records[std::size_t(r)][f]);
    return highest;
}

// The highest entry of rows 1..count of a counted table ([row][0] = n).
template <class Table>
int highestEntry(const Table& table, int count)
{
    int highest = 0;
    // Each row keeps its entry count in [row][0], clamped to the row's size so that a corrupt
    // count cannot read past the row.
    const int n = clampCount(count, int(table.size()) - 1);
    for (int r = 1; r <= n; ++r) {
        const auto& row = table[std::size_t(r)];
        const int entries = clampCount(int(row[0]), int(row.size()) - 1);
        for (int j = 1; j <= entries; ++j)
            highest = std::max<int>(highest, int(row[std::size_t(j)]));
    }
    return highest;
}

int highestPlaceTitle(const PlaceTitleTables& tables)
{
    int highest = 0;
    // Looks at the four place tables, each up to the row count that centreCount gives for its
    // list, and keeps the highest title number any of them names.
    for (int list = 1; list <= 4; ++list)
        highest = std::max(highest, highestEntry(tables[std::size_t(list)],
                                                 clampCount(centreCount(list), kCentreCapacity)));
    return highest;
}

// A subjects file holds a block of a heading and 25 subject lines for every line of its title
// list: a file cut short leaves the later titles without subjects.
bool checkSubjectBlocks(const fs::path& subjects, const fs::path& titles, int titleCount,
                        int linesPerTitle = kSubjectLinesPerTitle,
                        int capacity = kSubjectTitleCapacity)
{
    std::vector<std::string> lines;
    if (!readDataLines(subjects, lines))
        return true;  // already reported by its loader
    const int used = linesInUse(lines);
    // Rounds up to whole blocks of linesPerTitle + 1 lines, so a partial last block still counts.
    // With 25 subject lines, used = 52 gives 77 / 26 = 2, and used = 27 also gives 2.
    const int blocks = (used + linesPerTitle) / (linesPerTitle + 1);
    // The title count is clamped to the capacity the subject loader can hold, so a title list
    // longer than that capacity is not blamed on the subjects file.
    if (blocks == std::clamp(titleCount, 0, capacity))
        return true;
    // The fault is reported at the line after the last one in use, where the missing blocks would
    // start.
    reportListAndRecords(titles.string(), titleCount, subjects.string(), blocks, "bloques",
                         "un bloque de " + std::to_string(linesPerTitle + 1) +
                             " líneas por línea de la lista",
                         used + 1);
    return false;
}

// The information lines the windows read: lines 1..54 by their number, then sections by their
// code (characters 1-2).
constexpr int kInfoNumberedLines = 54;
constexpr int kInfoSections[] = {5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                 18, 19, 20, 21, 22, 23, 34, 41, 42, 43, 44, 45,
                                 46, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
constexpr int kSubjectSections[] = {1, 2, 3, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 30};

// A file cut short would leave a heading of the windows with nothing under it.
template <std::size_t N>
bool checkInfoSections(const fs::path& path, const InfoLineTable& lines, int count, int numbered,
                       const int (&sections)[N])
{
    DataErrorReport report(path.string());
    // Lines up to `numbered` are read by position, so a shorter file is reported before any
    // section is looked for.
    if (count < numbered) {
        report.error(count + 1, "faltan líneas (hay " + std::to_string(count) +
                                    ", las líneas 1 a " + std::to_string(numbered) +
                                    " se leen por su número)");
        return false;
    }
    for (const int code : sections) {
        bool found = false;
        for (int i = numbered + 1; i <= std::min(count, kInfoLineCapacity) && !found; ++i) {
            std::int32_t c = 0;
            // A line whose characters 1-2 are not a number never matches any section.
            found = parseInteger(columns(lines[std::size_t(i)].view(), 1, 2), c) && c == code;
        }
        if (!found) {
            // Stops at the first missing section, so only one section is named per file.
            report.error(count + 1, "faltan líneas (no hay ninguna de la sección " +
                                        std::to_string(code) + ")");
            return false;
        }
    }
    return true;
}

}  // namespace

bool CheckListCovers(const fs::path& list, int lines, int highest, const fs::path& by)
{
    // When nothing names a line, highest is 0 and the check passes whatever the list holds.
    if (lines >= highest)
        return true;
    DataErrorReport(list.string(), {by.string()})
        .error(std::max(lines, 0) + 1, "faltan líneas (hay " + std::to_string(lines) + ", y " +
                                           by.string() + " nombra la línea " +
                                           std::to_string(highest) + ")");
    return false;
}

void ReportListDisagreement(const fs::path& list, int lines, const fs::path& records,
                            int expected, const std::string& what)
{
    // Adds "líneas" as the unit of the list's count; reportListAndRecords decides which file is
    // named first.
    reportListAndRecords(list.string(), lines, records.string(), expected, "líneas", what);
}

bool CheckRegionProvinces()
{
    const int lines = clampCount(RegionCount, kListCapacity);
    DataErrorReport report(dataList("comunida").string());
    // Without all the region lines, the provinces' starting line cannot be found, so this is
    // reported first.
    if (lines < kRegionCount) {
        report.error(lines + 1, "faltan comunidades (hay " + std::to_string(lines) +
                                    " líneas, se necesitan " + std::to_string(kRegionCount) + ")");
        return false;
    }
    int highest = 0;
    int region = 0;
    for (int r = 1; r <= kRegionCount; ++r) {
        std::int32_t first = 0;
        // A region whose characters 1-2 are not a number is skipped. Because the test is strict,
        // on equal first provinces the earlier region is the one named.
        if (parseInteger(columns(RegionNames[std::size_t(r)].view(), 1, 2), first) &&
            first > highest) {
            highest = first;
            region = r;
        }
    }
    // Province n sits on line kRegionCount + n, so the region with the highest first province sets
    // the need. A first province of 52 needs kRegionCount + 52 lines.
    if (lines >= kRegionCount + highest)
        return true;
    report.error(lines + 1, "faltan líneas (hay " + std::to_string(lines) + ", y la comunidad " +
                                std::to_string(region) + " empieza en la provincia " +
                                std::to_string(highest) + ", línea " +
                                std::to_string(kRegionCount + highest) + ")");
    return false;
}

bool CheckDegreeWindowReferences()
{
    // The checks are combined with &= rather than returning early, so every list with a fault gets
    // its report in the same start.
    bool ok = true;
    const int degrees = clampCount(DegreeCount, kDegreeCapacity);
    const int titles = clampCount(HigherTitleCount, kTitleCapacity);
    const fs::path degreeRecords = dataList("datgradosphp");
    const fs::path titleRecords = dataList("datfpsphp");
    // Field 2: the sub-area; 5..8: professions; 11..14: required subjects (50: none, and
    // the advice of branches 2 to 5 names subjects up to 21).
    ok &= CheckListCovers(languageList("carreranb"), DegreeSubAreaCount,
                          highestField(DegreeRecords, degrees, 2, 2), degreeRecords);
    ok &= CheckListCovers(languageList("materiasp"), SubjectLineCount,
                          std::max(21, highestField(DegreeRecords, degrees, 11, 14, 50)),
                          degreeRecords);
    const int professionByDegree = highestField(DegreeRecords, degrees, 5, 8);
    const int professionByTitle = highestField(HigherTitleRecords, titles, 18, 23);
    // The file blamed for the profession numbers is the one that names the highest; on a tie it is
    // the degree records.
    ok &= CheckListCovers(languageList("profesio"), ProfessionCount,
                          std::max(professionByDegree, professionByTitle),
                          professionByDegree >= professionByTitle ? degreeRecords : titleRecords);
    // Fields 5..17 of a higher title: lines of "reqfp".
    ok &= CheckListCovers(languageList("reqfp"), HigherTitleInfoCount,
                          highestField(HigherTitleRecords, titles, 5, 17), titleRecords);
    // Both the new-degree notes and the universities come from the "datcarnphp" records, so that
    // file is named for both checks.
    ok &= CheckListCovers(languageList("carrenue"), NewDegreeNoteCount,
                          highestEntry(DegreeNewNotes, degrees), dataList("datcarnphp"));
    ok &= CheckListCovers(dataList("lugar"), UniversityCount,
                          highestEntry(DegreeUniversities, degrees), dataList("datcarnphp"));
    ok &= CheckListCovers(languageList("fp"), HigherTitleCount,
                          highestPlaceTitle(HigherPlaceTitles), dataList("datluggsphp"));
    ok &= checkSubjectBlocks(languageList("asignafp"), languageList("fp"), HigherTitleCount);
    // "asignaot" holds one block per line of "otros".
    ok &= checkSubjectBlocks(languageList("asignaot"), languageList("otros"), OtherStudyCount,
                             kOtherSubjectLinesPerTitle, kOtherSubjectTitleCapacity);
    // Every activity a profession names is a line of "activida".
    std::set<std::string, std::less<>> codes;
    for (int a = 1; a <= clampCount(ActivityCount, kListCapacity); ++a)
        codes.insert(std::string(ActivityCodes[std::size_t(a)].view()));
    // Bounded by the Professions array as well as the count, since ProfessionCount may exceed what
    // was stored.
    for (int p = 1; p <= clampCount(ProfessionCount, int(Professions.size()) - 1); ++p) {
        for (const auto* code : {&Professions[std::size_t(p)].code1, &Professions[std::size_t(p)].code2}) {
            const std::string c = TrimTrailingBlanks(code->view());
            // A blank code stands for no activity and needs no line.
            if (c.empty() || codes.count(c))
                continue;
            // The first missing activity ends the check, so later professions are not examined.
            DataErrorReport(languageList("activida").string(),
                            {languageList("profesio").string()})
                .error(ActivityCount + 1, "falta la actividad " + c + ", que nombra " +
                                              languageList("profesio").string() + " en la línea " +
                                              std::to_string(p));
            return false;
        }
    }
    return ok;
}

bool CheckItineraryWindowReferences()
{
    bool ok = true;
    const int titles = clampCount(MediumTitleCount, kTitleCapacity);
    const fs::path records = dataList("datfpmphp");
    ok &= CheckListCovers(languageList("fp2"), MediumTitleCount,
                          highestPlaceTitle(MediumPlaceTitles), dataList("datluggmphp"));
    ok &= checkSubjectBlocks(languageList("asignagm"), languageList("fp2"), MediumTitleCount);
    // Fields 5..7: statements of the intermediate questionnaire; 1..3: professions.
    ok &= CheckListCovers(languageList("cuesgm"), MediumQuestionnaireCount,
                          highestField(MediumTitleRecords, titles, 5, 7), records);
    ok &= CheckListCovers(languageList("profesio"), ProfessionCount,
                          highestField(MediumTitleRecords, titles, 1, 3), records);
    // Scans every row up to kQuestionRowCapacity instead of a loaded count; rows with a zero count
    // add nothing.
    ok &= CheckListCovers(languageList("cuestion"), QuestionCount,
                          highestEntry(EsoQuestionCategories, kQuestionRowCapacity),
                          dataList("cuestioeso"));
    return ok;
}

bool CheckBasicWindowReferences()
{
    bool ok = CheckListCovers(languageList("fpba"), BasicTitleCount,
                              highestPlaceTitle(BasicPlaceTitles), dataList("datlugbasphp"));
    ok &= checkSubjectBlocks(languageList("asignaba"), languageList("fpba"), BasicTitleCount);
    return ok;
}

bool CheckCounselWindowReferences()
{
    // The highest quality and interest numbers are taken over all profile rows up to the row
    // capacity.
    bool ok = CheckListCovers(languageList("cualidad"), QualityCount,
                              highestEntry(QualityProfiles, kQuestionRowCapacity),
                              dataList("cuestiocua"));
    ok &= CheckListCovers(languageList("interes"), InterestCount,
                          highestEntry(InterestProfiles, kQuestionRowCapacity),
                          dataList("cuestioint"));
    return ok;
}

bool CheckProfessionWindowReferences()
{
    int highest = 0;
    // A statement number of 0 means none and never raises the highest, so a profession without
    // statements places no demand on "fracortas".
    for (int p = 1; p <= clampCount(ProfessionCount, int(ProfessionStatement1.size()) - 1); ++p)
        highest = std::max({highest, ProfessionStatement1[std::size_t(p)],
                            ProfessionStatement2[std::size_t(p)]});
    return CheckListCovers(languageList("fracortas"), ShortStatementCount, highest,
                           languageList("profesio"));
}

bool CheckInfoLineSections()
{
    bool ok = checkInfoSections(languageList("informa_l"), InfoLines, InfoLineCount,
                                kInfoNumberedLines, kInfoSections);
    // "materias_l" has no lines read by position, so only its sections are required.
    ok &= checkInfoSections(languageList("materias_l"), SubjectInfoLines, SubjectInfoLineCount, 0,
                            kSubjectSections);
    return ok;
}

bool CheckSubMapReferences()
{
    const fs::path masks = dataList("puntos3");
    // The area numbers of the Catalan sub-map, each named by a line of "comarcas" (lines 1-41
    // in characters 3-4, a later line by its number).
    const int areaLines = std::clamp(SubMapCAreaCount, 0, kSubMapCAreaCapacity);
    auto named = [&](int area) {
        for (int l = 1; l <= std::min(areaLines, 41); ++l)
            if (SubMapCLineArea[std::size_t(l)] == area)
                return true;
        return area > 41 && area <= areaLines;
    };
    for (int x = 1; x <= kMapWidth; ++x)
        for (int y = 1; y <= kSubMapHeight; ++y) {
            const int area = SubMapCMask[std::size_t(x)][std::size_t(y)];
            // Mask values outside 1..kSubMapCAreaCapacity are not area numbers here and are
            // skipped.
            if (area >= 1 && area <= kSubMapCAreaCapacity && !named(area)) {
                // The first unnamed area found in the scan is reported, and the scan stops.
                DataErrorReport(dataList("comarcas").string(), {masks.string()})
                    .error(SubMapCAreaCount + 1,
                           "faltan líneas (hay " + std::to_string(SubMapCAreaCount) +
                               ", y " + masks.string() + " nombra la comarca " +
                               std::to_string(area) + ")");
                return false;
            }
        }
    // The groups of the Madrid sub-map, each one line of "comarcasm" at least.
    for (int x = 1; x <= kMapWidth; ++x)
        for (int y = 1; y <= kSubMapHeight; ++y) {
            const int group = SubMapMMask[std::size_t(x)][std::size_t(y)];
            // A group whose first line slot holds 0 has no line in "comarcasm", so the mask names
            // a zone the list cannot show.
            if (group >= 1 && group <= kSubMapMGroupCount &&
                SubMapMGroupLines[std::size_t(group)][1] == 0) {
                DataErrorReport(dataList("comarcasm").string(), {masks.string()})
                    .error(SubMapMAreaCount + 1,
                           "faltan líneas (hay " + std::to_string(SubMapMAreaCount) +
                               ", y " + masks.string() + " nombra la zona " +
                               std::to_string(group) + ")");
                return false;
            }
        }
    return true;
}

}  // namespace tavrino
