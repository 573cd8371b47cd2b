/*
 * Defines the program's shared state: paths, window and list sizes, colours in $BBGGRR form, font
 * and picture names, the data tables with their line counts, and the hand-over variables that
 * windows use to pass choices to each other. ResetHandOverState puts the hand-over variables back
 * to their start values. CreateSharedTables and FreeSharedData clear the tables between starts of
 * the program within one process. A hook registered with SetFreeSharedDataHook runs after the
 * shared data is freed.
 */
#include "shared/data/handover.h"
#include "shared/data/degreedata.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"

#include <type_traits>

namespace tavrino {

std::string ProgramDir{};
std::string DataDir{};
// The trailing slash matters: paths are built by appending a file name to DataDir + LanguageFolder
// as text.
std::string LanguageFolder{"cas/"};
std::int32_t LanguageIndex{};
std::int32_t WindowWidth{1330};
std::int32_t WindowHeight{750};
std::int32_t ScreenHeight{};
std::int32_t SmallScreenLimit{700};
// Used as a count of characters, for example the length of the address cut in MusicPlaceLines and
// of the drama speciality names.
std::int32_t ListWidth{60};
std::int32_t ShortListWidth{55};
std::int32_t TitleListWidth{60};
std::int32_t WideListWidth{90};
std::int32_t RegionPanelWidth{115};
std::uint8_t CentreWindows{1};
// Set to non-zero by a data error reported while building tables, or by a confirmed quit.
std::uint8_t StartupFailed{};
std::uint32_t ColourBackground{0xF4F9D2};
std::uint32_t ColourMenuText{0x800000};
std::uint32_t ColourHover{0x0000FF};
std::uint32_t ColourListBack{0xEAFBFF};
std::uint32_t ColourShadow{0xFFFFFF};
std::uint32_t ColourEmphasis{0x000080};
std::uint32_t ColourQuestionPanel{0xF4F9D2};
std::uint32_t ColourListHighlight{0xF4F9D2};
std::uint32_t ColourExitLabel{0x000080};
std::uint32_t ColourSplashText{0x800000};
std::uint32_t ColourHeadingBack{0x5E5AE7};
std::uint32_t ColourDetailText{0xFF0000};
std::uint32_t ColourGradient{0x008000};
std::string FontMain{"Sans"};
std::string FontGrid{"Sans"};
std::string FontList{"Sans"};
std::string CoverPictureName{"portada.jpg"};
std::string SignPictureName{"rotulon.bmp"};
std::string TilePictureName{"parte"};
ListTable DegreeNames{};
ListTable DegreeSubAreas{};
ListTable HigherTitles{};
ListTable OtherStudies{};
SubjectTable HigherSubjects{};
SubjectTable MediumSubjects{};
SubjectTable BasicSubjects{};
OtherSubjectTable OtherSubjects{};
ListTable RegionNames{};
PrintLineTable PrintBuffer{};
PrintLineTable WorkLines1{};
PrintLineTable WorkLines2{};
ListTable WorkList2{};
ListTable WorkList1{};
ListTable75 WorkTexts{};
ListTable HigherTitleInfo{};
QuestionTable QualityProfiles{};
QuestionTable InterestProfiles{};
QuestionTable EsoQuestionCategories{};
ListTable Activities{};
ListTable UniversityWebs{};
ListTable RegionWebAddresses{};
ListTable UniversityNames{};
std::array<ListTable, 5> CentreLists{};
ListTable MediumTitles{};
ListTable BasicTitles{};
ListTable Certificates{};
ListTable HigherHeadings{};
ListTable MediumHeadings{};
CertificateDetailTable CertificateDetails{};
DegreeUniversityTable DegreeUniversities{};
DegreeUniversityTable DegreeCutoffMarks{};
ListTable Families{};
ListTable WorkList3{};
ListTable QuestionTexts{};
ListTable Qualities{};
ListTable Interests{};
ListTable WorkList6{};
ListTable WorkList7{};
ListTable Itineraries{};
ListTable75 MediumQuestionnaireIntro{};
ListTable75 MediumQuestionnaire{};
ListTable WorkList4{};
ListTable WorkList5{};
ListTable BasicCentreList2{};
ListTable75 UITextTable{};
std::int32_t DegreeCount{};
std::int32_t DegreeSubAreaCount{};
std::int32_t HigherTitleCount{};
std::int32_t OtherStudyCount{};
std::int32_t RegionCount{};
std::int32_t PrintLineCount{};
std::int32_t HigherTitleInfoCount{};
std::int32_t ActivityCount{};
std::int32_t RegionWebAddressCount{};
std::int32_t UniversityCount{};
std::int32_t CentreCount1{};
std::int32_t CentreCount2{};
std::int32_t CentreCount3{};
std::int32_t CentreCount4{};
std::int32_t MediumTitleCount{};
std::int32_t BasicTitleCount{};
std::int32_t CertificateCount{};
std::int32_t HigherHeadingCount{};
std::int32_t MediumHeadingCount{};
std::int32_t CertificateDetailCount{};
std::int32_t FamilyCount{};
std::int32_t QuestionCount{};
std::int32_t QualityCount{};
std::int32_t InterestCount{};
std::int32_t ItineraryCount{};
std::int32_t MediumQuestionnaireIntroCount{};
std::int32_t MediumQuestionnaireCount{};
std::int32_t UITextCount{};
std::array<DegreeRecord, 351> DegreeRecords{};
std::array<HigherTitleRecord, 201> HigherTitleRecords{};
std::array<MediumTitleRecord, 201> MediumTitleRecords{};
PlaceTitleTables HigherPlaceTitles{};
PlaceTitleTables MediumPlaceTitles{};
PlaceTitleTables BasicPlaceTitles{};
DegreeUniversityTable DegreeNewNotes{};
std::array<std::array<std::int32_t, 16>, 351> DegreeNewNoteSet{};
std::array<FixedText<120>, 351> NewDegreeNotes{};
std::int32_t NewDegreeNoteCount{};
InfoLineTable InfoLines{};
std::int32_t InfoLineCount{};
InfoLineTable SubjectInfoLines{};
std::int32_t SubjectInfoLineCount{};
std::array<std::int32_t, 1101> UniversityRegion{};
std::array<FixedText<40>, 201> DoubleUniversityNames{};
std::array<std::int32_t, 201> DoubleUniversityRegion{};
std::array<std::array<std::int32_t, 1>, 351> DoubleDegreeCount{};
std::array<std::array<std::int32_t, 51>, 351> DoubleFirstDegree{};
std::array<std::array<std::int32_t, 51>, 351> DoubleSecondDegree{};
std::array<std::array<FixedText<4>, 51>, 351> DoubleDegreeMark{};
std::int32_t DoubleUniversityCount{};
std::array<std::string, 61> SubMapCAreaNames{};
std::array<std::int32_t, 61> SubMapCLineArea{};
std::array<FixedText<2>, 61> SubMapCAreaCodes{};
std::int32_t SubMapCAreaCount{};
std::array<std::string, 101> SubMapMAreaNames{};
std::array<std::int32_t, 101> SubMapMLineGroup{};
std::array<FixedText<2>, 101> SubMapMAreaCodes{};
std::array<std::array<std::int32_t, 4>, 29> SubMapMGroupLines{};
std::int32_t SubMapMAreaCount{};
std::array<std::array<std::uint8_t, 197>, 282> MapMask{};
std::array<std::array<std::uint8_t, 221>, 282> SubMapCMask{};
std::array<std::array<std::uint8_t, 221>, 282> SubMapMMask{};
std::array<std::int32_t, 20> RegionX{};
std::array<std::int32_t, 20> RegionY{};
std::array<FixedText<2>, 65> ProvinceCodes{};
HeadingLines HigherHeadingLines{};
HeadingLines MediumHeadingLines{};
std::array<std::string, 4401> SharedLines{};
std::int32_t SharedLineCount{};
std::array<std::int32_t, 201> BoldLines{};
// Holds at most 45 bytes; AskName cuts a name to fit whole characters within that.
FixedText<45> StudentName{};
std::array<FixedText<35>, 9> HelpTexts{};
std::int32_t MenuChoice{};
std::uint8_t AssistantActive{};
std::uint8_t MedioFromAssistant{};
std::uint8_t MedioQuestionnaireMode{};
std::uint8_t BrowseByTitle{};
std::uint8_t BrowseByPlace{};
std::int32_t HelpStep{};
std::int32_t SelectedDegree{};
std::int32_t SelectedRegion{};
// Starts at 1, and ResetHandOverState restores 1, not 0.
std::int32_t RegionUnderMouse{1};
std::array<std::uint8_t, 20> RegionStars{};
std::array<std::int32_t, 20> RegionFirstRow{};
std::uint8_t DoubleDegreesMode{};
std::uint8_t HigherBrowsingActive{};
std::int32_t SelectedHigherTitle{};
std::int32_t StatsFamily{};
std::int32_t FontSizeCorrection{};
std::int32_t RequirementLineCount{};
std::int32_t StarPhaseX{};
std::int32_t StarPhaseY{};
// Each variable defined in this file is set back to its initializer, so for these variables a
// reset matches a fresh process start.
void ResetHandOverState()
{
    MenuChoice = 0;
    AssistantActive = 0;
    MedioFromAssistant = 0;
    MedioQuestionnaireMode = 0;
    BrowseByTitle = 0;
    BrowseByPlace = 0;
    HelpStep = 0;
    SelectedDegree = 0;
    SelectedRegion = 0;
    RegionUnderMouse = 1;
    RegionStars.fill(0);
    RegionFirstRow.fill(0);
    DoubleDegreesMode = 0;
    HigherBrowsingActive = 0;
    SelectedHigherTitle = 0;
    StatsFamily = 0;
    FontSizeCorrection = 0;
    RequirementLineCount = 0;
    StarPhaseX = 0;
    StarPhaseY = 0;
    PrintMode = 0;
    ReturnDegree = 0;
    ReturnDegreePending = 0;
    DegreesSection = 0;
    DegreeOrUniversitySection = 0;
}

std::int32_t& centreCount(int list)
{
    // Lists 1-3 have their own counter; any other number, 0 and 5 included, returns CentreCount4.
    switch (list) {
    case 1: return CentreCount1;
    case 2: return CentreCount2;
    case 3: return CentreCount3;
    default: return CentreCount4;
    }
}

namespace {

// Recognises std::array so that clearTable can recurse into nested arrays.
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Resets a table element by element (no large temporaries on the stack).
template <class T>
void clearTable(T& t)
{
    // Arrays are cleared element by element, down through nested arrays, so no temporary the size
    // of a whole table is built. A leaf element, such as a FixedText, is reset by assigning a
    // value-initialized one.
    if constexpr (IsStdArray<T>::value) {
        for (auto& e : t)
            clearTable(e);
    } else {
        t = T{};
    }
}

// A function-local static is built on its first call, so the hook can be set or read from any file
// without depending on the order of static initialization.
std::function<void()>& freeHook()
{
    static std::function<void()> hook;
    return hook;
}

// The fold expression clears each argument in the order given.
template <class... T>
void clearAll(T&... t)
{
    (clearTable(t), ...);
}

// UITextTable and SharedLines are not cleared here, only in FreeSharedData, so the interface texts
// stay loaded when the tables are cleared for a new start.
void clearStartupTables()
{
    clearAll(DegreeNames, DegreeSubAreas, HigherTitles, OtherStudies, HigherSubjects,
             MediumSubjects, BasicSubjects, OtherSubjects, RegionNames, PrintBuffer, WorkLines1,
             WorkLines2, WorkList2, WorkList1, WorkTexts, HigherTitleInfo, QualityProfiles,
             InterestProfiles, EsoQuestionCategories, Activities, UniversityWebs,
             RegionWebAddresses, UniversityNames, CentreLists, MediumTitles, BasicTitles,
             Certificates, HigherHeadings, MediumHeadings, CertificateDetails,
             DegreeUniversities, DegreeCutoffMarks, Families, WorkList3, QuestionTexts,
             Qualities, Interests, WorkList6, WorkList7, Itineraries, MediumQuestionnaireIntro,
             MediumQuestionnaire, WorkList4, WorkList5, BasicCentreList2);
}

}  // namespace

void CreateSharedTables()
{
    // Static storage starts zeroed: the first start-up of the process has nothing to clear,
    // and clearing would only bring every page of the tables into memory.
    static bool used = false;
    // Every later call, a restart within the same process, empties the tables left by the previous
    // run before they are loaded again.
    if (used)
        clearStartupTables();
    used = true;
}

void FreeSharedData()
{
    // Unlike a restart, this also clears the interface texts, then the per-start tables and the
    // shared lines.
    clearTable(UITextTable);
    clearStartupTables();
    clearTable(SharedLines);
    SharedLineCount = 0;
    // The hook runs only after all tables are cleared; with no hook set, nothing more happens.
    if (freeHook())
        freeHook()();
}

void SetFreeSharedDataHook(std::function<void()> hook)
{
    // Replaces any earlier hook; passing an empty function turns the hook off.
    freeHook() = std::move(hook);
}

}  // namespace tavrino
