#pragma once
// The interest questionnaires of the itineraries window: statements rated option by option,
// points and maxima by weight, the overall score over the screening statements, the scores of
// the categories, the ranking of the itineraries and the result lines. Also the intermediate
// tables that the itineraries window derives at creation for the intermediate-level windows.
#include "shared/data/tabletypes.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrino {

// ---- Tables derived at the itineraries window's creation ----------------------------------------

// Markers 1..3 of "fp2": headings before the "|" heading, the line of the "|" heading and the
// line of the "!" heading (each left as it was when there is none).
extern std::array<std::int32_t, 4> MediumMarkerLines;
// Area codes (characters 1 and 2) of each intermediate-level statement 1..100.
extern std::array<std::int32_t, 101> MediumQuestionCode1;
extern std::array<std::int32_t, 101> MediumQuestionCode2;
// The lines of "itinerar" that the itineraries window loaded into Itineraries (categories,
// advice and result texts). The program-wide ItineraryCount stays 12.
extern std::int32_t ItinerarLineCount;
// Lines 21..27 of Itineraries (1..7), each cut to 35 bytes.
extern std::array<FixedText<35>, 8> AdviceTexts;
// Lines 30.. of Itineraries (1..30).
extern std::array<FixedText<80>, 31> ResultTexts;
extern std::int32_t ResultTextCount;

// MediumMarkerLines from MediumHeadings and MediumTitles; MediumHeadingLines[count + 1] :=
// MediumTitleCount + 1.
void ComputeMediumMarkerLines();
// Moves the first 11 lines of MediumQuestionnaire into MediumQuestionnaireIntro and the rest
// down by 11, and reads the two area codes of each statement. A code that is not a digit is a
// data error naming path and the file line (the code stays 0); more than 100 statements: the
// first 100 are kept and the rest reported. False after a data error.
bool SplitMediumQuestionnaire(const std::string& path);
// AdviceTexts and ResultTexts from Itineraries (ItinerarLineCount lines).
void FillAdviceAndResultTexts();

// ---- The interest questionnaires ------------------------------------------------------------------

inline constexpr int kScreeningLength = 35;
inline constexpr int kQuestionCapacity = 1100;

// Points of an answer (option 1..5) by the statement's weight and kind digits.
double ScoreAnswer(std::int32_t answer, std::int32_t weight, std::int32_t kind);
// The most points a statement of this weight can give.
double MaxScore(std::int32_t weight);
// The option after answer for a statement of this kind (kind 2 cycles 1..2, kinds 3 and 4
// 1..4, kind 5 1..5; every other kind stays).
std::int32_t AdvanceAnswer(std::int32_t answer, std::int32_t kind);
// A real as "%4.1f" with a decimal point (" 4.7", "10.0").
std::string FormatScore(double value);
// The digit at character i of a statement line (0 when it is not a digit).
std::int32_t StatementDigit(std::string_view line, std::size_t i);

// The words and stars shown for options 1..5 of a kind.
struct AnswerLabelSet {
    std::array<FixedText<12>, 6> AnswerWords;
    std::array<FixedText<5>, 6> AnswerStars;
    // Sets both from the kind (2..6); any other kind leaves them as they are.
    void SetAnswerLabels(std::int32_t kind);
};

// The state of the questionnaires of one window, for the whole run.
struct InterestQuestionnaire {
    std::array<std::int32_t, kQuestionCapacity + 1> Answers{};
    std::array<std::int32_t, kQuestionCapacity + 1> QuestionWeight{};
    std::array<std::int32_t, kQuestionCapacity + 1> QuestionKind{};
    std::int32_t LastQuestion = 0;
    std::int32_t ScreeningLength = kScreeningLength;
    std::uint8_t ScreeningMode = 0;
    std::uint8_t ScreeningPassed = 0;
    std::uint8_t SecondChance = 1;
    std::uint8_t GridFilled = 0;
    std::uint8_t QuestionnaireFinished = 0;
    std::uint8_t ResultsShown = 0;
    std::array<std::int32_t, 31> ResultOrder{};
    std::int32_t AdviceItinerary1 = 0;
    std::int32_t AdviceItinerary2 = 0;
    // The itinerary of the result line that ranks the later statements first.
    std::int32_t LaterBestItinerary = 0;
    std::int32_t ResultLineCount = 0;

    // Scores of the last results: the overall (statements 1..35) and, after the complete
    // questionnaire, Value1 / Value2 of categories 1..20.
    double Overall = 0;
    std::array<double, 21> Value1{};
    std::array<double, 21> Value2{};
    // The result lines of the last results (complete questionnaire or screening verdict).
    std::vector<std::string> ResultLines;

    // Reads the weight and kind of statements from..to of QuestionTexts, sets their answers to
    // option 1 and returns their texts (characters 3..51), for the grid.
    std::vector<std::string> FillStatements(int from, int to);
    // The statements counted by the overall score: 1..35, within QuestionCount.
    int overallCount() const;
    // Points of statement i (1..LastQuestion).
    double points(int i) const;
    // The overall score of statements 1..35 on a 0..10 scale.
    double OverallScore() const;
    // The result lines of the complete questionnaire (also WorkList1, WorkList2, WorkList3,
    // ResultOrder, the advice itineraries and ResultLineCount).
    const std::vector<std::string>& CompleteResults();
    // The 13 lines of the screening verdict; sets ScreeningPassed and may clear SecondChance.
    const std::vector<std::string>& ScreeningVerdict();

    // Sorts lines 1..n with their values in descending order, keeping equal values in their
    // order; fills ResultOrder unless orderBuilt.
    void SortResults(ListTable& lines, std::array<double, 21>& values, int n, bool orderBuilt);
    // The advice text of the first (which = 1) or the second advice for category c.
    std::string ItineraryAdvice(int which, int c);

private:
    std::string firstAdvice_;
    std::int32_t top1_ = 0;
};

// The icon of itinerary c (1..13) in the shared icon list; -1 for any other c.
int ItineraryIconIndex(int c);

}  // namespace tavrino
