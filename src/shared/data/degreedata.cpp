/*
 * Loads the degree, itinerary, family, activity, profession and study lists of the language
 * folder, and the region, university, profile and record tables of the data folder. It also
 * derives the tables that depend on them. LoadDegreeLanguageFiles sets DegreeCount and
 * HigherTitleCount, which LoadDegreeDataFiles uses to check the records, so it must run first.
 * Derived steps follow their sources: BuildFamilyGroups and SplitActivityCodes come after the
 * family and activity lists, FillDegreeBranch after the degree records, and ComputeTitleMarkers
 * after the higher titles and headings.
 */
#include "shared/data/degreedata.h"

#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/programsettings.h"
#include "shared/data/references.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <vector>

namespace fs = std::filesystem;

namespace tavrino {

std::array<FixedText<70>, 101> SubjectLines;
std::int32_t SubjectLineCount = 0;
std::array<ListText, 6> BranchNames;
std::array<FamilyGroup, 10> FamilyGroups;
std::int32_t FamilyGroupCount = 0;
std::array<FixedText<4>, 1101> ActivityCodes;
std::array<Profession, 251> Professions;
std::int32_t ProfessionCount = 0;
std::array<std::int32_t, 351> DegreeBranch{};
std::array<std::int32_t, 4> TitleMarkers{};
std::uint8_t PrintMode = 0;
std::int32_t ReturnDegree = 0;
std::uint8_t ReturnDegreePending = 0;
std::uint8_t DegreesSection = 0;
std::uint8_t DegreeOrUniversitySection = 0;

std::string RegionName(int region)
{
    // Empty for a region outside the fixed range or past the loaded count; otherwise the line
    // minus its first two characters.
    if (region < 1 || region > kRegionCount || region > RegionCount)
        return {};
    return std::string(utf8Mid(RegionNames[std::size_t(region)].view(), 3, std::size_t(ListWidth)));
}

bool ReadShortLines70(const fs::path& path, std::array<FixedText<70>, 101>& lines,
                      std::int32_t& count)
{
    std::vector<std::string> raw;
    // readRequiredTextFile applies the kSubjectLineCapacity limit; lines are stored from element 1
    // without trimming.
    if (!readRequiredTextFile(path, raw, kSubjectLineCapacity))
        return false;
    for (std::size_t i = 0; i < raw.size(); ++i)
        lines[i + 1] = Latin1ToUtf8(raw[i]);
    count = std::int32_t(raw.size());
    return true;
}

bool ReadProfessions(const fs::path& path, std::int32_t& count)
{
    std::vector<std::string> raw;
    if (!readRequiredTextFile(path, raw, kProfessionCapacity))
        return false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // The 22 added blanks give short lines every field column: code1 is characters 1-4, code2
        // 6-9 and the name 11-50, each blank-filled where the line ends early.
        const std::string line = Latin1ToUtf8(raw[i] + std::string(22, ' '));
        Profession& p = Professions[i + 1];
        p.code1 = std::string(utf8Mid(line, 1, 4));
        p.code2 = std::string(utf8Mid(line, 6, 4));
        p.name = std::string(utf8Mid(line, 11, 40));
    }
    count = std::int32_t(raw.size());
    return true;
}

int ReadLinesSwapMarks(const fs::path& path, std::array<std::string, 151>& lines)
{
    std::vector<std::string> raw;
    std::string message;
    if (readTextFile(path, raw, message) != TextFileStatus::Read) {
        ShowDataMessage(message);
        return 0;
    }
    // Past 150 lines the rest is always dropped, but the message appears only when overflows
    // reports it.
    if (int(raw.size()) > kSwapMarkLineCapacity) {
        if (overflows(raw, kSwapMarkLineCapacity))
            ShowDataMessage(dataErrorMessage(path.string(), kSwapMarkLineCapacity + 1,
                                             tooManyLines(kSwapMarkLineCapacity)));
        raw.resize(kSwapMarkLineCapacity);
    }
    for (std::size_t i = 0; i < raw.size(); ++i) {
        std::string s = raw[i];
        // Only the first character is swapped, before trimming, so a mark after leading blanks
        // stays as it is.
        if (!s.empty() && s[0] == '<')
            s[0] = '-';
        else if (!s.empty() && s[0] == '-')
            s[0] = '<';
        lines[i + 1] = Latin1ToUtf8(Trimmed(s));
    }
    return int(raw.size());
}

// Branches 1..5 take UI texts 515..519.
void FillBranchNames()
{
    for (int b = 1; b <= 5; ++b)
        BranchNames[std::size_t(b)] = UIText(514 + b);
}

void BuildFamilyGroups()
{
    FamilyGroupCount = kFamilyGroupCount;
    for (int g = 1; g <= kFamilyGroupCount; ++g) {
        const ListText& line = Families[std::size_t(29 + g)];
        FamilyGroup& group = FamilyGroups[std::size_t(g)];
        group.name = Trimmed(utf8Mid(line.view(), 7, std::size_t(ListWidth)));
        for (int k = 0; k < 3; ++k) {
            std::int32_t v = 0;
            if (!parseInteger(columns(line.view(), std::size_t(1 + 2 * k), std::size_t(2 + 2 * k)), v))
                v = 0;
            group.families[std::size_t(k)] = v;
        }
    }
}

void SplitActivityCodes()
{
    // Rewrites Activities in place, dropping the four-character code and the character after it; a
    // second run would cut the texts again.
    for (int i = 1; i <= ActivityCount && i <= kListCapacity; ++i) {
        ListText& line = Activities[std::size_t(i)];
        ActivityCodes[std::size_t(i)] = std::string(utf8Left(line.view(), 4));
        line = std::string(utf8Mid(line.view(), 6, std::size_t(ListWidth)));
    }
}

void FillDegreeBranch()
{
    for (int d = 1; d <= DegreeCount && d <= kDegreeCapacity; ++d)
        DegreeBranch[std::size_t(d)] = DegreeRecords[std::size_t(d)][1];
}

void ComputeTitleMarkers()
{
    // Each marker is the first match, and a marker whose sign is absent keeps its previous value.
    // [1] is the index before the first heading with '|' at position 1; [2] and [3] are the first
    // titles with '|' or '!' at position 2.
    for (int h = 1; h <= HigherHeadingCount && h <= kListCapacity; ++h) {
        if (HigherHeadings[std::size_t(h)].at(1) == '|') {
            TitleMarkers[1] = h - 1;
            break;
        }
    }
    for (int i = 1; i <= HigherTitleCount && i <= kListCapacity; ++i) {
        if (HigherTitles[std::size_t(i)].at(2) == '|') {
            TitleMarkers[2] = i;
            break;
        }
    }
    for (int i = 1; i <= HigherTitleCount && i <= kListCapacity; ++i) {
        if (HigherTitles[std::size_t(i)].at(2) == '!') {
            TitleMarkers[3] = i;
            break;
        }
    }
}

namespace {

// Lines the itineraries and family lists must hold.
constexpr int kItineraryLines = 12;
constexpr int kFamilyLines = 38;
// Families proper; the lines after them are the family groups.
constexpr int kFamilies = 26;

fs::path languageFile(const char* name) { return fs::path(DataDir + LanguageFolder + name); }
fs::path dataFile(const char* name) { return fs::path(DataDir + name); }

}  // namespace

bool LoadDegreeLanguageFiles()
{
    // Nothing is loaded once startup has failed.
    if (StartupFailed)
        return false;
    ReadShortLines70(languageFile("materiasp"), SubjectLines, SubjectLineCount);
    LoadListFile(languageFile("carreran"), DegreeNames, DegreeCount, ListWidth);
    LoadNewDegreeNotes(languageFile("carrenue"));
    LoadListFile(languageFile("carreranb"), DegreeSubAreas, DegreeSubAreaCount, ListWidth);
    LoadListFile(languageFile("otros"), OtherStudies, OtherStudyCount, ShortListWidth);
    // Reset so that a failed load starts from zero; a short file is reported and its missing
    // entries are emptied.
    ItineraryCount = 0;
    if (LoadListFile(languageFile("itinerar"), Itineraries, ItineraryCount, ListWidth) &&
        ItineraryCount < kItineraryLines) {
        DataErrorReport(languageFile("itinerar").string())
            .error(0, "faltan itinerarios (se necesitan 12 líneas)");
        for (int i = ItineraryCount + 1; i <= kItineraryLines; ++i)
            Itineraries[std::size_t(i)].clear();
    }
    LoadListFile(languageFile("fp"), HigherTitles, HigherTitleCount, TitleListWidth);
    LoadListHeadings(languageFile("fp"), HigherHeadings, HigherHeadingCount, TitleListWidth,
                     HigherHeadingLines);
    LoadListFile(languageFile("reqfp"), HigherTitleInfo, HigherTitleInfoCount, ShortListWidth);
    LoadSubjectsFile(languageFile("asignafp"), HigherSubjects);
    LoadOtherSubjectsFile(languageFile("asignaot"));
    LoadListFileRaw(languageFile("activida"), Activities, ActivityCount);
    FamilyCount = 0;
    if (LoadListFileRaw(languageFile("familias"), Families, FamilyCount) &&
        FamilyCount < kFamilyLines) {
        DataErrorReport(languageFile("familias").string())
            .error(0, "faltan los grupos de familias (líneas 30 a 38)");
        for (int i = FamilyCount + 1; i <= kFamilyLines; ++i)
            Families[std::size_t(i)].clear();
    }
    // Both counts are forced after loading, even when a file failed. Family lines past 26 stay in
    // Families for BuildFamilyGroups but are not counted as families.
    ItineraryCount = kItineraryLines;
    FamilyCount = kFamilies;
    BuildFamilyGroups();
    SplitActivityCodes();
    ReadProfessions(languageFile("profesio"), ProfessionCount);
    FillBranchNames();

    // Checked again after the loads; the title markers and the [0] entries are set only while
    // StartupFailed is clear.
    if (StartupFailed)
        return false;
    ComputeTitleMarkers();
    // Element 0 of these lists holds a UI text rather than file data.
    DegreeNames[0] = UIText(48);
    HigherTitles[0] = UIText(294);
    HigherTitleInfo[0] = UIText(277);
    return true;
}

void LoadDegreeDataFiles()
{
    // Provinces are checked only when the region list loaded.
    if (LoadListFile(dataFile("comunida"), RegionNames, RegionCount, ShortListWidth))
        CheckRegionProvinces();
    LoadUniversities(dataFile("lugar"));
    // A list with fewer web addresses than regions is reported at its first missing line.
    if (LoadRegionWebAddresses(dataFile("comuint")) && RegionWebAddressCount < kRegionCount)
        DataErrorReport(dataFile("comuint").string())
            .error(RegionWebAddressCount + 1, "faltan comunidades (se necesitan " +
                                                  std::to_string(kRegionCount) + " líneas)");
    const char* centreFiles[] = {"lu1", "lu2", "lu3", "lu4"};
    for (int i = 1; i <= 4; ++i)
        LoadListFile(dataFile(centreFiles[i - 1]), CentreLists[std::size_t(i)], centreCount(i),
                     ListWidth);
    // One row for each of the twelve itineraries.
    for (auto [name, table] : {std::pair{"cuestiocua", &QualityProfiles},
                               std::pair{"cuestioint", &InterestProfiles}})
        if (LoadQuestionTable(dataFile(name), *table))
            CheckRecordCount(dataFile(name), kItineraryLines, kQuestionRowCapacity,
                             "filas de itinerarios");
    if (LoadQuestionTable(dataFile("cuestioeso"), EsoQuestionCategories))
        CheckRecordCount(dataFile("cuestioeso"), 1, kQuestionRowCapacity, "filas de categorías");
    LoadDegreeUniversities(dataFile("datcarnphp"), languageFile("carreran"));
    // Every degree and every higher title has its record, and no record is left over.
    auto needRecords = [](const char* name, bool loaded, const char* list, int count) {
        if (loaded)
            CheckRecordCount(dataFile(name), languageFile(list), count);
    };
    needRecords("datgradosphp", LoadDegreeRecords(dataFile("datgradosphp")), "carreran",
                std::min(DegreeCount, kDegreeCapacity));
    // Reads the degree records just loaded, so it must stay after LoadDegreeRecords.
    FillDegreeBranch();
    needRecords("datfpsphp", LoadHigherTitleRecords(dataFile("datfpsphp")), "fp",
                std::min(HigherTitleCount, kTitleCapacity));
    LoadPlaceBlocks(dataFile("datluggsphp"), HigherPlaceTitles);
    LoadDoubleDegrees(dataFile("dobles"));
    // The window references are checked only while StartupFailed is clear.
    if (!StartupFailed)
        CheckDegreeWindowReferences();
}

}  // namespace tavrino

