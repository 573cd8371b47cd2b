#pragma once
// The program-wide state that one window hands to another.
#include <array>
#include <cstdint>

namespace tavrino {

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
extern std::int32_t RequirementLineCount;
extern std::int32_t StarPhaseX;
extern std::int32_t StarPhaseY;

// Every variable above back to its start value (RegionUnderMouse 1, the others 0), and the
// degrees window's program-wide state of degreedata.h with them. Start-up runs it before any
// window exists; every window test begins with it.
void ResetHandOverState();

}  // namespace tavrino
