#pragma once
// The shared data of the program: folders, language, geometry, palette, fonts, the
// fixed-capacity tables filled from the data files, the print buffer and the state that
// one window hands to another.
//
// Every table lives in static storage for the whole run, with its full capacity. Tables
// indexed from 1 keep an element 0 (which holds a path or a heading where stated, and is
// unused otherwise). Counts live beside their tables.
#include "shared/data/fixedtext.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tavrino {

// ---- Shared types ---------------------------------------------------------------------

using ListText = FixedText<60>;
using ListText75 = FixedText<75>;

// [0] = path or heading, [1..count] = lines.
using ListTable = std::array<ListText, 1101>;
using ListTable75 = std::array<ListText75, 1101>;
// [0] = title of a printout, [1..PrintLineCount] = lines.
using PrintLineTable = std::array<FixedText<65>, 1501>;
// [1..600]; characters 1-2 of a line are its section code.
using InfoLineTable = std::array<FixedText<100>, 601>;
// [0] = path, [1..250].
using CertificateDetailTable = std::array<FixedText<90>, 251>;
// [title 1..200][subject line 1..25].
using SubjectTable = std::array<std::array<ListText, 26>, 201>;
// [title 1..50][subject line 1..60] (50 used).
using OtherSubjectTable = std::array<std::array<ListText, 61>, 51>;
// [row 1..20][0] = n, [row][1..n] = item numbers.
using QuestionTable = std::array<std::array<std::uint8_t, 51>, 21>;
// [centre 1..1100][0] = n (at most 25), [centre][1..n] = title numbers.
using PlaceTitleTable = std::array<std::array<std::int32_t, 26>, 1101>;
// One PlaceTitleTable per centre list 1..4 (element 0 unused).
using PlaceTitleTables = std::array<PlaceTitleTable, 5>;
// [degree 1..350][0] = n, [degree][1..n] = values.
using DegreeUniversityTable = std::array<std::array<std::uint8_t, 126>, 351>;
// Fields 1..14.
using DegreeRecord = std::array<std::int32_t, 15>;
// Fields 1..25 (25 always 0).
using HigherTitleRecord = std::array<std::int32_t, 26>;
// Fields 1..7.
using MediumTitleRecord = std::array<std::int32_t, 8>;
// [1..1100]: the line number of each heading in its whole file.
using HeadingLines = std::array<std::int32_t, 1101>;

// Capacities of the tables (the largest valid index).
inline constexpr int kListCapacity = 1100;
inline constexpr int kPrintLineCapacity = 1500;
inline constexpr int kInfoLineCapacity = 600;
inline constexpr int kCertificateDetailCapacity = 250;
inline constexpr int kSubjectTitleCapacity = 200;
inline constexpr int kSubjectLinesPerTitle = 25;
inline constexpr int kOtherSubjectTitleCapacity = 50;
inline constexpr int kOtherSubjectLinesPerTitle = 50;
inline constexpr int kQuestionRowCapacity = 20;
inline constexpr int kQuestionItemCapacity = 50;
inline constexpr int kCentreCapacity = 1100;
inline constexpr int kPlaceTitleCapacity = 25;
inline constexpr int kDegreeCapacity = 350;
inline constexpr int kDegreeEntryCapacity = 125;
inline constexpr int kTitleCapacity = 200;
inline constexpr int kNoteSetCapacity = 15;
inline constexpr int kSharedLineCapacity = 4400;
inline constexpr int kDoubleUniversityCapacity = 200;
inline constexpr int kDoubleDegreeCapacity = 50;
inline constexpr int kRegionCount = 19;
inline constexpr int kMapWidth = 281;
inline constexpr int kMapHeight = 196;
inline constexpr int kSubMapHeight = 220;
inline constexpr int kSubMapCAreaCapacity = 60;
inline constexpr int kSubMapMAreaCapacity = 100;
inline constexpr int kSubMapMGroupCount = 28;
inline constexpr int kBoldLineCapacity = 200;

// ---- Paths and language ---------------------------------------------------------------

// The executable's folder with a trailing separator.
extern std::string ProgramDir;
// ProgramDir + "tavrino25_26/".
extern std::string DataDir;
// "cas/", "val/", "gal/" or "eus/".
extern std::string LanguageFolder;
// 0 cas, 1 val, 2 gal, 3 eus.
extern std::int32_t LanguageIndex;

// ---- Geometry and widths ----------------------------------------------------------------

extern std::int32_t WindowWidth;       // 1330
extern std::int32_t WindowHeight;      // 750
extern std::int32_t ScreenHeight;
extern std::int32_t SmallScreenLimit;  // 700
extern std::int32_t ListWidth;         // 60
extern std::int32_t ShortListWidth;    // 55
extern std::int32_t TitleListWidth;    // 60
extern std::int32_t WideListWidth;     // 90
extern std::int32_t RegionPanelWidth;  // 115
extern std::uint8_t CentreWindows;     // 1

// ---- Flags --------------------------------------------------------------------------------

// Set by a missing or unusable required file and by a confirmed quit.
extern std::uint8_t StartupFailed;

// ---- Palette ($BBGGRR: blue in the high byte) and fonts --------------------------------------

extern std::uint32_t ColourBackground;     // $F4F9D2
extern std::uint32_t ColourMenuText;       // $800000
extern std::uint32_t ColourHover;          // $0000FF
extern std::uint32_t ColourListBack;       // $EAFBFF
extern std::uint32_t ColourShadow;         // $FFFFFF
extern std::uint32_t ColourEmphasis;       // $000080
extern std::uint32_t ColourQuestionPanel;  // $F4F9D2
extern std::uint32_t ColourListHighlight;  // $F4F9D2
extern std::uint32_t ColourExitLabel;      // $000080
extern std::uint32_t ColourSplashText;     // $800000
extern std::uint32_t ColourHeadingBack;    // $5E5AE7
extern std::uint32_t ColourDetailText;     // $FF0000
extern std::uint32_t ColourGradient;       // $008000

extern std::string FontMain;  // "Sans"
extern std::string FontGrid;  // "Sans"
extern std::string FontList;  // "Sans"

// ---- Picture names (the pictures themselves live in the window layer) --------------------------

extern std::string CoverPictureName;  // "portada.jpg"
extern std::string SignPictureName;   // "rotulon.bmp"
extern std::string TilePictureName;   // "parte"

// ---- Tables created at start-up (in their order of creation) -----------------------------------

extern ListTable DegreeNames;
extern ListTable DegreeSubAreas;
extern ListTable HigherTitles;
extern ListTable OtherStudies;
extern SubjectTable HigherSubjects;
extern SubjectTable MediumSubjects;
extern SubjectTable BasicSubjects;
extern OtherSubjectTable OtherSubjects;
extern ListTable RegionNames;
extern PrintLineTable PrintBuffer;
extern PrintLineTable WorkLines1;
extern PrintLineTable WorkLines2;
extern ListTable WorkList2;
extern ListTable WorkList1;
extern ListTable75 WorkTexts;
extern ListTable HigherTitleInfo;
extern QuestionTable QualityProfiles;
extern QuestionTable InterestProfiles;
extern QuestionTable EsoQuestionCategories;
extern ListTable Activities;
extern ListTable UniversityWebs;
extern ListTable RegionWebAddresses;
extern ListTable UniversityNames;
extern std::array<ListTable, 5> CentreLists;  // 1..4, from "lu1" .. "lu4"
extern ListTable MediumTitles;
extern ListTable BasicTitles;
extern ListTable Certificates;
extern ListTable HigherHeadings;
extern ListTable MediumHeadings;
extern CertificateDetailTable CertificateDetails;
extern DegreeUniversityTable DegreeUniversities;
extern DegreeUniversityTable DegreeCutoffMarks;
extern ListTable Families;
extern ListTable WorkList3;
extern ListTable QuestionTexts;
extern ListTable Qualities;
extern ListTable Interests;
extern ListTable WorkList6;
extern ListTable WorkList7;
extern ListTable Itineraries;
extern ListTable75 MediumQuestionnaireIntro;
extern ListTable75 MediumQuestionnaire;
extern ListTable WorkList4;
extern ListTable WorkList5;
extern ListTable BasicCentreList2;
extern ListTable75 UITextTable;

// Counts of the lists above.
extern std::int32_t DegreeCount;
extern std::int32_t DegreeSubAreaCount;
extern std::int32_t HigherTitleCount;
extern std::int32_t OtherStudyCount;
extern std::int32_t RegionCount;
extern std::int32_t PrintLineCount;
extern std::int32_t HigherTitleInfoCount;
extern std::int32_t ActivityCount;
extern std::int32_t RegionWebAddressCount;
extern std::int32_t UniversityCount;
extern std::int32_t CentreCount1;
extern std::int32_t CentreCount2;
extern std::int32_t CentreCount3;
extern std::int32_t CentreCount4;
extern std::int32_t MediumTitleCount;
extern std::int32_t BasicTitleCount;
extern std::int32_t CertificateCount;
extern std::int32_t HigherHeadingCount;
extern std::int32_t MediumHeadingCount;
extern std::int32_t CertificateDetailCount;
extern std::int32_t FamilyCount;
extern std::int32_t QuestionCount;
extern std::int32_t QualityCount;
extern std::int32_t InterestCount;
extern std::int32_t ItineraryCount;
extern std::int32_t MediumQuestionnaireIntroCount;
extern std::int32_t MediumQuestionnaireCount;
extern std::int32_t UITextCount;

// The count of centre list i (1..4): CentreCount1 .. CentreCount4.
std::int32_t& centreCount(int list);

// ---- Tables of fixed storage ----------------------------------------------------------------------

extern std::array<DegreeRecord, 351> DegreeRecords;              // 1..350
extern std::array<HigherTitleRecord, 201> HigherTitleRecords;    // 1..200
extern std::array<MediumTitleRecord, 201> MediumTitleRecords;    // 1..200
extern PlaceTitleTables HigherPlaceTitles;
extern PlaceTitleTables MediumPlaceTitles;
extern PlaceTitleTables BasicPlaceTitles;
extern DegreeUniversityTable DegreeNewNotes;
// [d][0] = number of distinct notes, [d][1..] = the note numbers.
extern std::array<std::array<std::int32_t, 16>, 351> DegreeNewNoteSet;
extern std::array<FixedText<120>, 351> NewDegreeNotes;  // 1..350
extern std::int32_t NewDegreeNoteCount;
extern InfoLineTable InfoLines;
extern std::int32_t InfoLineCount;
extern InfoLineTable SubjectInfoLines;
extern std::int32_t SubjectInfoLineCount;
extern std::array<std::int32_t, 1101> UniversityRegion;  // 1..1100

// Double degrees: per university u of "dobles".
extern std::array<FixedText<40>, 201> DoubleUniversityNames;  // [0] = path, 1..200
extern std::array<std::int32_t, 201> DoubleUniversityRegion;  // 1..200
// [u][0] = number of double degrees of university u (at most 50).
extern std::array<std::array<std::int32_t, 1>, 351> DoubleDegreeCount;
extern std::array<std::array<std::int32_t, 51>, 351> DoubleFirstDegree;   // [u][1..50]
extern std::array<std::array<std::int32_t, 51>, 351> DoubleSecondDegree;  // [u][1..50]
extern std::array<std::array<FixedText<4>, 51>, 351> DoubleDegreeMark;    // [u][1..50]
extern std::int32_t DoubleUniversityCount;

// Sub-areas of the map pictures "mapac" and "mapam".
extern std::array<std::string, 61> SubMapCAreaNames;  // 1..60
extern std::array<std::int32_t, 61> SubMapCLineArea;  // 1..60
extern std::array<FixedText<2>, 61> SubMapCAreaCodes;  // 1..60
extern std::int32_t SubMapCAreaCount;
extern std::array<std::string, 101> SubMapMAreaNames;  // 0..100, [0] empty
extern std::array<std::int32_t, 101> SubMapMLineGroup;  // 1..100
extern std::array<FixedText<2>, 101> SubMapMAreaCodes;  // 1..100
extern std::array<std::array<std::int32_t, 4>, 29> SubMapMGroupLines;  // [area 1..28][1..3]
extern std::int32_t SubMapMAreaCount;

// Region masks: [x 1..281][y 1..196] region 1..19 under each pixel of the map
// (any other value: no region); [x 1..281][y 1..220] area of the two sub-maps.
extern std::array<std::array<std::uint8_t, 197>, 282> MapMask;
extern std::array<std::array<std::uint8_t, 221>, 282> SubMapCMask;
extern std::array<std::array<std::uint8_t, 221>, 282> SubMapMMask;
extern std::array<std::int32_t, 20> RegionX;  // 1..19
extern std::array<std::int32_t, 20> RegionY;  // 1..19

extern std::array<FixedText<2>, 65> ProvinceCodes;  // 1..64
extern HeadingLines HigherHeadingLines;
extern HeadingLines MediumHeadingLines;

// Raw lines of the last file read by ReadTextLines, 1..4400.
extern std::array<std::string, 4401> SharedLines;
extern std::int32_t SharedLineCount;

// [0] = count, [1..count] = numbers of the lines printed bold.
extern std::array<std::int32_t, 201> BoldLines;
extern FixedText<45> StudentName;
extern std::array<FixedText<35>, 9> HelpTexts;  // 1..8

// ---- Program-wide state handed between windows ------------------------------------------------------

extern std::int32_t MenuChoice;
extern std::uint8_t AssistantActive;
extern std::uint8_t MedioFromAssistant;
extern std::uint8_t MedioQuestionnaireMode;
extern std::uint8_t BrowseByTitle;
extern std::uint8_t BrowseByPlace;
extern std::int32_t HelpStep;
extern std::int32_t SelectedDegree;
extern std::int32_t SelectedRegion;
extern std::int32_t RegionUnderMouse;  // 1 at start
extern std::array<std::uint8_t, 20> RegionStars;      // 1..19
extern std::array<std::int32_t, 20> RegionFirstRow;   // 1..19
extern std::uint8_t DoubleDegreesMode;
// 1 while the user works in the higher-level window's views.
extern std::uint8_t HigherBrowsingActive;
extern std::int32_t SelectedHigherTitle;
extern std::int32_t StatsFamily;
extern std::int32_t FontSizeCorrection;
extern std::uint8_t RequirementsToList;
extern std::int32_t RequirementLineCount;
extern std::int32_t StarPhaseX;
extern std::int32_t StarPhaseY;

// ---- Lifetime ---------------------------------------------------------------------------------------

// Empties the 48 tables created at start-up (all of the list above but UITextTable).
// Their storage is static; this gives them a defined empty state.
void CreateSharedTables();

// Releases the shared data when the user confirmed leaving: empties UITextTable, then the
// other start-up tables in their order of creation, then runs the hook set with
// SetFreeSharedDataHook (the window layer frees the shared pictures there).
void FreeSharedData();
void SetFreeSharedDataHook(std::function<void()> hook);

}  // namespace tavrino
