/*
 * Scores the checked items of the qualities and interests lists against each itinerary's profile
 * row, turns the scores into fixed-width ranking lines sorted highest first, and gathers the
 * degrees and higher titles tied to an itinerary for the window and the printed report.
 * ScoreQualities and ScoreInterests build the counted items themselves and score every row with
 * them. Each score array is then ranked with RankItineraries, and MeanScores averages the two
 * arrays, which are ranked as well. The three line sets and the mean order then go to
 * BuildCounselReportLines. The study lists read the shared tables Itineraries, DegreeRecords,
 * DegreeNames, HigherTitleRecords and HigherTitles, so those must be loaded first.
 */
#include "shared/data/counsel.h"

#include "shared/data/decimals.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <algorithm>

namespace tavrino {
namespace {

// Negative counts give an empty string, so callers may pass a width minus a length without
// checking it first.
std::string blanks(int n) { return std::string(std::size_t(std::max(n, 0)), ' '); }

int profileSize(const std::array<std::uint8_t, 51>& profile)
{
    // profile[0] holds the row's entry count; capping it keeps the scan inside the row's item
    // capacity.
    return std::min<int>(profile[0], kQuestionItemCapacity);
}

// Extra weight of a quality item beyond its base of 1. QualityScore adds 1 + this per match and
// also adds this to the divisor, so items 3, 6 and 7 count 4, the second group 3 and all others 1.
int qualityWeight(int item)
{
    switch (item) {
    case 3: case 6: case 7:
        return 3;
    case 2: case 5: case 8: case 9: case 10: case 11: case 12: case 36: case 80:
        return 2;
    default:
        return 0;
    }
}

bool isChecked(const std::vector<bool>& checked, int i)
{
    return i >= 1 && std::size_t(i) < checked.size() && checked[std::size_t(i)];
}

void appendItem(std::vector<int>& list, int item)
{
    // Items past kCounselListCapacity are dropped without a message.
    if (int(list.size()) < kCounselListCapacity)
        list.push_back(item);
}

}  // namespace

int CounselItineraryCount() { return std::clamp(ItineraryCount, 0, kCounselItineraries); }

std::vector<int> CountedQualityItems(const std::vector<bool>& checked)
{
    // Pairs of a checked item and a lower item it implies. The lower item is appended only when it
    // is not checked itself, because then it is counted on its own turn. Checking 6 alone gives
    // {6, 5, 4}; checking 6 and 5 gives {6, 4, 5, 4}, so 4 counts twice.
    static constexpr int kImplied[][2] = {{6, 5}, {6, 4}, {5, 4}, {3, 2}, {3, 1}, {2, 1}};
    std::vector<int> list;
    // An empty vector gives -1 here and so no items.
    const int count = std::min(int(checked.size()) - 1, kListCapacity);
    for (int i = 1; i <= count; ++i) {
        if (!checked[std::size_t(i)])
            continue;
        appendItem(list, i);
        for (const auto& [from, to] : kImplied)
            if (i == from && !isChecked(checked, to))
                appendItem(list, to);
    }
    return list;
}

std::vector<int> CountedInterestItems(const std::vector<bool>& checked)
{
    std::vector<int> list;
    const int count = std::min(int(checked.size()) - 1, kListCapacity);
    for (int i = 1; i <= count; ++i)
        if (checked[std::size_t(i)])
            appendItem(list, i);
    return list;
}

double QualityScore(const std::array<std::uint8_t, 51>& profile, const std::vector<int>& counted)
{
    const int n = profileSize(profile);
    if (n == 0)
        return 0;
    // Example: a row of n = 5 whose entries match item 3 and item 4 gives 0.01 + 4 + 1 = 5.01 over
    // 5 + 3 = 8, times 10, about 6.26. With no match the score is 0.1 / n, just above zero.
    double score = 0.01;
    int extra = 0;
    for (int item : counted)
        for (int j = 1; j <= n; ++j)
            if (profile[std::size_t(j)] == item) {
                // Each counted item is compared with every entry, so an item counted twice, or
                // present twice in the row, adds twice.
                const int w = qualityWeight(item);
                score += 1 + w;
                extra += w;
            }
    return score * 10 / (n + extra);
}

double InterestScore(const std::array<std::uint8_t, 51>& profile, const std::vector<int>& counted)
{
    const int n = profileSize(profile);
    if (n == 0)
        return 0;
    // As in QualityScore, but every match counts 1 and the divisor stays n: 3 matches in a row of
    // 6 give 3.01 * 10 / 6, about 5.02.
    double score = 0.01;
    for (int item : counted)
        for (int j = 1; j <= n; ++j)
            if (profile[std::size_t(j)] == item)
                score += 1;
    return score * 10 / n;
}

CounselScores ScoreQualities(const QuestionTable& profiles, int count, const std::vector<bool>& checked)
{
    CounselScores results{};
    const std::vector<int> counted = CountedQualityItems(checked);
    // The counted list is built once and shared by all rows; rows past min(count, 12) keep their
    // zero, and a count of 0 or less scores nothing.
    for (int r = 1; r <= std::min(count, kCounselItineraries); ++r)
        results[std::size_t(r)] = QualityScore(profiles[std::size_t(r)], counted);
    return results;
}

CounselScores ScoreInterests(const QuestionTable& profiles, int count, const std::vector<bool>& checked)
{
    CounselScores results{};
    const std::vector<int> counted = CountedInterestItems(checked);
    for (int r = 1; r <= std::min(count, kCounselItineraries); ++r)
        results[std::size_t(r)] = InterestScore(profiles[std::size_t(r)], counted);
    return results;
}

std::string CounselScoreText(double score)
{
    return FormatOneDecimal(score, 4);
}

std::string CounselResultLine(std::string_view name, double score, std::size_t capacity)
{
    const std::string value = CounselScoreText(score);
    // The name is cut to 53 characters, not bytes, and pad fills it to 53 characters; the byte
    // budget is enforced next.
    std::string text(utf8Left(TrimTrailingBlanks(name), kCounselNameChars));
    int pad = kCounselNameChars - int(utf8Length(text));
    // Bytes left for name and padding once the score is reserved: 56 for the default capacity of
    // 60.
    const std::size_t room = capacity > value.size() ? capacity - value.size() : 0;
    // Accented names take more bytes than characters, so padding goes first until name plus
    // padding fits. Example: a 40-character name with 4 two-byte letters has 44 bytes and pad 13;
    // 44 + 13 = 57 > 56, so pad drops to 12.
    while (text.size() + std::size_t(pad) > room && pad > 0)
        --pad;
    // Only when no padding is left and the name still overflows is its end cut; a name that fits
    // is unchanged.
    text = std::string(utf8CutBytes(text, room - std::size_t(pad)));
    return text + blanks(pad) + value;
}

std::string CounselNameColumn(std::string_view line)
{
    const std::size_t n = utf8Length(line);
    // Length in characters minus the four of the score; a line of four or fewer characters gives
    // an empty name.
    return std::string(utf8Left(line, n > 4 ? n - 4 : 0));
}

std::string CounselScoreColumn(std::string_view line)
{
    const std::size_t n = utf8Length(line);
    // Takes the last four characters, starting at the fourth from the end; a line of four or fewer
    // gives its first four characters.
    return std::string(utf8Mid(line, n > 4 ? n - 3 : 1, 4));
}

void SortCounselResults(std::vector<std::string>& lines, const CounselScores& values, int count,
                        CounselOrder& order)
{
    const int n = std::clamp(count, 0, kCounselItineraries);
    // Grows lines so that indexes 1..n exist; a longer vector is left as it is.
    if (int(lines.size()) <= n)
        lines.resize(std::size_t(n) + 1);
    CounselScores v = values;
    // Every entry is reset, also those past n, which keep order[k] = k.
    for (int k = 0; k <= kCounselItineraries; ++k)
        order[std::size_t(k)] = k;
    // Bubble sort, highest first, on the copy v so that values is untouched. The strict < keeps
    // equal scores in itinerary order. lines and order move with v, so afterwards order[k] is the
    // itinerary of line k.
    for (int c = 1; c <= n - 1; ++c)
        for (int k = n; k >= c + 1; --k)
            if (v[std::size_t(k - 1)] < v[std::size_t(k)]) {
                std::swap(v[std::size_t(k - 1)], v[std::size_t(k)]);
                std::swap(lines[std::size_t(k - 1)], lines[std::size_t(k)]);
                std::swap(order[std::size_t(k - 1)], order[std::size_t(k)]);
            }
}

CounselRanking RankItineraries(const CounselScores& scores, int count)
{
    CounselRanking ranking;
    const int n = std::clamp(count, 0, kCounselItineraries);
    // Element 0 stays empty to keep the 1-based layout that the sort expects.
    ranking.lines.assign(std::size_t(n) + 1, std::string());
    for (int r = 1; r <= n; ++r)
        ranking.lines[std::size_t(r)] = CounselResultLine(Itineraries[std::size_t(r)].view(), scores[std::size_t(r)]);
    SortCounselResults(ranking.lines, scores, n, ranking.order);
    return ranking;
}

CounselScores MeanScores(const CounselScores& qualities, const CounselScores& interests)
{
    CounselScores mean{};
    // All twelve itineraries are averaged whatever the count; unscored ones stay 0.
    for (std::size_t r = 1; r < mean.size(); ++r)
        mean[r] = (qualities[r] + interests[r]) * 0.5;
    return mean;
}

int CounselIconIndex(int t)
{
    // The icons of ItineraryIconIndex: itinerary 2, sports, shows the ball.
    static constexpr int kIcons[kCounselItineraries] = {1, 31, 16, 13, 25, 29, 17, 23, 24, 14, 27, 26};
    // Gives -1 for any t outside 1..12.
    return t >= 1 && t <= kCounselItineraries ? kIcons[t - 1] : -1;
}

std::vector<int> CounselDegrees(int t)
{
    std::vector<int> out;
    for (int d = 1; d <= std::clamp(DegreeCount, 0, kDegreeCapacity); ++d) {
        const DegreeRecord& r = DegreeRecords[std::size_t(d)];
        // A degree names up to two itineraries in consecutive fields; one that names t in both is
        // still listed once.
        if (r[kDegreeItineraryField] == t || r[kDegreeItineraryField + 1] == t)
            out.push_back(d);
    }
    return out;
}

std::vector<int> CounselHigherTitles(int t)
{
    std::vector<int> out;
    // The nonzero test keeps t = 0 from matching empty fields; a title naming t in two fields is
    // pushed twice.
    for (int h = 1; h <= std::clamp(HigherTitleCount, 0, kTitleCapacity); ++h)
        for (std::size_t f = 1; f <= 4; ++f)
            if (HigherTitleRecords[std::size_t(h)][f] != 0 && HigherTitleRecords[std::size_t(h)][f] == t)
                out.push_back(h);
    return out;
}

namespace {

std::string itineraryName(int t)
{
    // Empty for any t outside 1..12.
    return t >= 1 && t <= kCounselItineraries ? TrimTrailingBlanks(Itineraries[std::size_t(t)].view()) : std::string();
}

// The heading of the higher titles, or the artistic studies for itinerary 11.
std::vector<std::string> higherHeading(int t, bool screen)
{
    // On screen the heading is padded with 12 blanks and cut to ListWidth; in print it is the bare
    // text. The five lines for itinerary 11 are unpadded either way.
    const auto heading = [screen](int n) {
        return screen ? std::string(utf8Left(std::string(UIText(n)) + blanks(12), std::size_t(ListWidth)))
                      : std::string(UIText(n));
    };
    if (t != 11)
        return {heading(326)};
    return {UIText(386), "", UIText(387), UIText(388), UIText(389)};
}

}  // namespace

std::vector<std::string> CounselStudyLines(int t)
{
    const auto cut = [](std::string_view s) { return std::string(utf8Left(s, std::size_t(ListWidth))); };
    std::vector<std::string> out;
    out.push_back(cut(itineraryName(t)));
    // Separator lines are ListWidth - 1 blanks, not empty strings.
    out.push_back(blanks(ListWidth - 1));
    out.push_back(cut(std::string(UIText(327)) + blanks(12)));
    for (int d : CounselDegrees(t))
        out.push_back(cut(DegreeNames[std::size_t(d)].view()));
    out.push_back(blanks(ListWidth - 1));
    for (const std::string& h : higherHeading(t, true))
        out.push_back(cut(h));
    for (int h : CounselHigherTitles(t))
        out.push_back(cut(HigherTitles[std::size_t(h)].view()));
    return out;
}

CounselReport BuildCounselReportLines(std::string_view name,
                                      const std::vector<std::string>& qualityLines,
                                      const std::vector<std::string>& interestLines,
                                      const std::vector<std::string>& meanLines,
                                      const CounselOrder& meanOrder, int count)
{
    const int n = std::clamp(count, 0, kCounselItineraries);
    CounselReport report;
    auto& one = report.rankings.lines;
    // "Alumno/a:" and the name, one blank between them (the texts lose their trailing blanks).
    std::string title = UIText(284);
    // Adds one blank unless the text already ends in one; an empty title gets none.
    if (!title.empty() && title.back() != ' ')
        title += ' ';
    one.push_back(title + std::string(name));
    one.push_back(std::string(UIText(596)) + " " + UIText(597));
    one.push_back("");
    const auto ranking = [&](int indent, int title, const std::vector<std::string>& lines) {
        report.rankings.bold.push_back(int(one.size()));
        one.push_back(blanks(indent) + UIText(title));
        one.push_back("");
        for (int k = 1; k <= n; ++k)
            one.push_back(blanks(5) + (std::size_t(k) < lines.size() ? lines[std::size_t(k)] : std::string()));
    };
    ranking(26, 279, qualityLines);
    one.insert(one.end(), 2, "");
    ranking(26, 280, interestLines);
    one.insert(one.end(), 2, "");
    ranking(11, 285, meanLines);
    one.push_back("");
    one.push_back(blanks(44) + UIText(598));

    auto& two = report.studies.lines;
    two.push_back(UIText(340));
    two.push_back("");
    // Only the top three of the mean ranking get a section, fewer when n is smaller. meanOrder[k]
    // gives the itinerary of rank k. Each section opens with its bold name and ends with a rule of
    // 29 underscores and a blank line.
    for (int k = 1; k <= std::min(3, n); ++k) {
        const int t = meanOrder[std::size_t(k)];
        report.studies.bold.push_back(int(two.size()));
        two.push_back(itineraryName(t));
        two.push_back("");
        two.push_back(UIText(327));
        for (int d : CounselDegrees(t))
            two.push_back(" " + TrimTrailingBlanks(DegreeNames[std::size_t(d)].view()));
        two.push_back("");
        // The printed heading is left unpadded, unlike the window's.
        const std::vector<std::string> heading = higherHeading(t, false);
        two.insert(two.end(), heading.begin(), heading.end());
        for (int h : CounselHigherTitles(t))
            two.push_back(" " + TrimTrailingBlanks(HigherTitles[std::size_t(h)].view()));
        two.push_back("");
        two.push_back(std::string(29, '_'));
        two.push_back("");
    }
    return report;
}

}  // namespace tavrino
