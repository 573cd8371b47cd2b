#pragma once
// The types and capacities of the shared tables. Tables indexed from 1 keep an element 0
// (which holds a path or a heading where stated, and is unused otherwise).
#include "shared/data/fixedtext.h"

#include <array>
#include <cstdint>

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

}  // namespace tavrino
