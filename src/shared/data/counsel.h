#pragma once
// Scoring of the qualities and interests check lists against the itinerary profiles, the
// ranking lines, the studies linked to an itinerary and the lines of the counselling report.
#include "shared/data/tabletypes.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavrino {

inline constexpr int kCounselItineraries = 12;
inline constexpr int kCounselNameChars = 53;     // ShortListWidth - 2
inline constexpr int kCounselListCapacity = 1100;  // counted items of one scoring

// Scores by itinerary 1..12 (element 0 unused).
using CounselScores = std::array<double, kCounselItineraries + 1>;
// The itinerary behind each ranking line 1..12 (element 0 unused).
using CounselOrder = std::array<std::int32_t, kCounselItineraries + 1>;

// The itineraries a ranking covers: ItineraryCount within 0..12.
int CounselItineraryCount();

// Items counted for the qualities list: every checked item, followed by the lower steps of
// its scale that are not checked (6 -> 5, 4; 5 -> 4; 3 -> 2, 1; 2 -> 1), once per checked
// item that implies them. checked[i] is item i (element 0 unused). At most 1100 entries.
std::vector<int> CountedQualityItems(const std::vector<bool>& checked);
// Items counted for the interests list: the checked ones, in order.
std::vector<int> CountedInterestItems(const std::vector<bool>& checked);

// The 0..10 score of one profile row ([0] = n, [1..n] items) for the counted items.
// Qualities weigh items 3, 6, 7 by 4 and 2, 5, 8-12, 36, 80 by 3; interests all by 1.
// A row without entries scores 0.
double QualityScore(const std::array<std::uint8_t, 51>& profile, const std::vector<int>& counted);
double InterestScore(const std::array<std::uint8_t, 51>& profile, const std::vector<int>& counted);

// Scores itineraries 1..count of profiles; the others stay 0.
CounselScores ScoreQualities(const QuestionTable& profiles, int count, const std::vector<bool>& checked);
CounselScores ScoreInterests(const QuestionTable& profiles, int count, const std::vector<bool>& checked);

// The score in four characters with a decimal point (" 5.0", "10.0").
std::string CounselScoreText(double score);
// A ranking line: the name (its trailing blanks dropped) padded and cut to 53 characters,
// then the score in four characters. Should the line not fit capacity bytes, blanks of the
// padding give way first, then the end of the name; the score always stays.
std::string CounselResultLine(std::string_view name, double score, std::size_t capacity = 60);
// The two columns of a ranking line: everything before the score, and the score.
std::string CounselNameColumn(std::string_view line);
std::string CounselScoreColumn(std::string_view line);

// Sorts lines[1..count] and order[1..count] (order[k] := k first) by value, highest first,
// with a bubble sort over a copy of values: equal values keep their itinerary order.
void SortCounselResults(std::vector<std::string>& lines, const CounselScores& values, int count,
                        CounselOrder& order);

// Ranking lines by itinerary for scores and the sorted ranking: lines[1..count].
struct CounselRanking {
    std::vector<std::string> lines;  // [0] unused
    CounselOrder order{};
};
CounselRanking RankItineraries(const CounselScores& scores, int count);

// The mean of the two scores of each itinerary.
CounselScores MeanScores(const CounselScores& qualities, const CounselScores& interests);

// The icon of itinerary t (1..12) in the main window's icon list; -1 outside.
int CounselIconIndex(int t);

// Degrees (fields 3 or 4 of their record) and higher titles (fields 1..4) linked to
// itinerary t, in their table order; a title linked twice is listed twice.
std::vector<int> CounselDegrees(int t);
std::vector<int> CounselHigherTitles(int t);

// The studies of itinerary t as the window lists them, each cut to ListWidth characters.
std::vector<std::string> CounselStudyLines(int t);

// The report: part one holds the three rankings ([0] the title with the name), part two the
// studies of the best three itineraries of the mean ranking ([0] its title when printed).
struct CounselReportPart {
    std::vector<std::string> lines;
    std::vector<int> bold;  // line numbers printed bold
};
struct CounselReport {
    CounselReportPart rankings;
    CounselReportPart studies;
};
CounselReport BuildCounselReportLines(std::string_view name,
                                      const std::vector<std::string>& qualityLines,
                                      const std::vector<std::string>& interestLines,
                                      const std::vector<std::string>& meanLines,
                                      const CounselOrder& meanOrder, int count);


}  // namespace tavrino
