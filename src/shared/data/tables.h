#pragma once
// The fixed-capacity tables filled from the data files, the print buffer and their counts.
//
// Every table lives in static storage for the whole run, with its full capacity. Counts live
// beside their tables.
#include "shared/data/tabletypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tavrino {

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
