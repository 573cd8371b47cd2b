/*
 * Scores the interest questionnaires of the itineraries window and builds their result lines. At
 * creation it also derives the tables that the intermediate-level windows read from the loaded
 * lists. FillStatements reads each statement's weight and kind digits and resets its answer.
 * ScoreAnswer and MaxScore turn answers into points against a maximum per weight, and
 * OverallScore, CompleteResults and ScreeningVerdict sum these into 0..10 scores. CompleteResults
 * ranks itineraries 1..13 twice with SortResults, picks two advice texts through ItineraryAdvice
 * and writes the lines into ResultLines and WorkList3. The texts come through itinerarLine, whose
 * lines from 21 on are AdviceTexts and ResultTexts as filled by FillAdviceAndResultTexts.
 */
#include "shared/data/itineraries.h"

#include "shared/data/decimals.h"
#include "shared/data/lists.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <algorithm>
#include <utility>

namespace tavrino {

std::array<std::int32_t, 4> MediumMarkerLines{};
std::array<std::int32_t, 101> MediumQuestionCode1{};
std::array<std::int32_t, 101> MediumQuestionCode2{};
std::array<FixedText<35>, 8> AdviceTexts{};
std::array<FixedText<80>, 31> ResultTexts{};
std::int32_t ResultTextCount = 0;
std::int32_t ItinerarLineCount = 0;

namespace {

// Categories 1..20 are scored, but only the first 13 are itineraries that get ranked. Result lines
// are cut to 60. The first 11 lines of the intermediate questionnaire are its introduction, and at
// most 100 statements follow them.
constexpr int kCategoryCount = 20;
constexpr int kRankedCount = 13;
constexpr int kResultLineWidth = 60;
constexpr int kMediumIntroLines = 11;
constexpr int kMediumStatementCapacity = 100;

// Every result line passes through here before it is stored, so a longer text line loses its end.
std::string cutLine(std::string_view s) { return std::string(utf8Left(s, kResultLineWidth)); }

std::string underscores() { return std::string(56, '_'); }

// Line n of "itinerar" as this window keeps it: 1..20 from Itineraries, 21..27 the advice
// texts, 30.. the result texts.
std::string itinerarLine(int n)
{
    if (n >= 1 && n <= 20)
        return n <= ItinerarLineCount ? Itineraries[std::size_t(n)].str() : std::string();
    if (n >= 21 && n <= 27) return AdviceTexts[std::size_t(n - 20)].str();
    if (n >= 30 && n - 29 <= ResultTextCount && n - 29 <= 30)
        return ResultTexts[std::size_t(n - 29)].str();
    return {};
}

// The word that joins two studies of the advice, in the interface language.
std::string either() { return " " + std::string(UIText(706)) + " "; }

// text(c) of the advice: the studies that lead to itinerary c.
std::string adviceText(int c)
{
    switch (c) {
    case 1: return TrimTrailingBlanks(itinerarLine(27)) + either() + itinerarLine(26);
    case 2: return itinerarLine(22);
    case 3: return itinerarLine(26);
    case 4: return itinerarLine(27);
    case 5: case 6: case 7: return itinerarLine(24);
    case 8: case 9: return itinerarLine(23);
    case 10: return TrimTrailingBlanks(itinerarLine(24)) + either() + itinerarLine(23);
    case 11: case 12: case 13: return itinerarLine(25);
    default: return {};
    }
}

}  // namespace

// ---- Tables derived at creation -------------------------------------------------------------------

void ComputeMediumMarkerLines()
{
    // The "|" heading is looked for at character 1 of each heading, and the stored marker is h -
    // 1, the number of headings before it; "|" at heading 4 stores 3. The two title markers look
    // at character 2 and store the title's own line.
    const int headings = std::clamp(MediumHeadingCount, 0, kListCapacity);
    for (int h = 1; h <= headings; ++h) {
        if (MediumHeadings[std::size_t(h)].at(1) == '|') {
            MediumMarkerLines[1] = h - 1;
            break;
        }
    }
    const int titles = std::clamp(MediumTitleCount, 0, kListCapacity);
    for (int i = 1; i <= titles; ++i) {
        if (MediumTitles[std::size_t(i)].at(2) == '|') {
            MediumMarkerLines[2] = i;
            break;
        }
    }
    for (int i = 1; i <= titles; ++i) {
        if (MediumTitles[std::size_t(i)].at(2) == '!') {
            MediumMarkerLines[3] = i;
            break;
        }
    }
    // Gives the entry after the last heading the value one past the last title, so the last
    // heading has a following entry like the others. This is skipped when that entry would lie
    // past the list capacity.
    if (headings + 1 <= kListCapacity) MediumHeadingLines[std::size_t(headings + 1)] = titles + 1;
}

bool SplitMediumQuestionnaire(const std::string& path)
{
    // MediumQuestionnaireCount comes in as the number of file lines and leaves as the number of
    // statements.
    const int count = std::clamp(MediumQuestionnaireCount, 0, kListCapacity);
    for (int k = 1; k <= kMediumIntroLines; ++k)
        MediumQuestionnaireIntro[std::size_t(k)] =
            k <= count ? MediumQuestionnaire[std::size_t(k)] : ListText75();
    MediumQuestionnaireIntroCount = std::min(count, kMediumIntroLines);
    for (int k = 1; k + kMediumIntroLines <= count; ++k)
        MediumQuestionnaire[std::size_t(k)] = MediumQuestionnaire[std::size_t(k + kMediumIntroLines)];
    for (int k = std::max(1, count - kMediumIntroLines + 1); k <= count; ++k)
        MediumQuestionnaire[std::size_t(k)].clear();
    int statements = std::max(0, count - kMediumIntroLines);
    // Blank lines at the end of the file are no statements.
    while (statements > 0 && IsBlank(MediumQuestionnaire[std::size_t(statements)].view()))
        MediumQuestionnaire[std::size_t(statements--)].clear();
    DataErrorReport report(path);
    if (statements > kMediumStatementCapacity) {
        report.error(kMediumIntroLines + kMediumStatementCapacity + 1,
                     tooManyLines(kMediumStatementCapacity));
        statements = kMediumStatementCapacity;
    }
    MediumQuestionnaireCount = statements;
    // The codes are zeroed first, so a statement with a non-digit code keeps 0 and no code from an
    // earlier split survives.
    MediumQuestionCode1.fill(0);
    MediumQuestionCode2.fill(0);
    for (int k = 1; k <= statements; ++k) {
        const ListText75& line = MediumQuestionnaire[std::size_t(k)];
        const char c1 = line.at(1), c2 = line.at(2);
        if (c1 < '0' || c1 > '9' || c2 < '0' || c2 > '9') {
            report.error(k + kMediumIntroLines, "el código del área no es una cifra");
            continue;
        }
        MediumQuestionCode1[std::size_t(k)] = c1 - '0';
        MediumQuestionCode2[std::size_t(k)] = c2 - '0';
    }
    return !report.any();
}

void FillAdviceAndResultTexts()
{
    const int count = std::clamp(ItinerarLineCount, 0, kListCapacity);
    for (int k = 1; k <= 7; ++k)
        AdviceTexts[std::size_t(k)] =
            20 + k <= count ? Itineraries[std::size_t(20 + k)].view() : std::string_view();
    ResultTextCount = 0;
    for (int n = 30; n <= count && ResultTextCount < 30; ++n)
        ResultTexts[std::size_t(++ResultTextCount)] = Itineraries[std::size_t(n)].view();
    for (int k = ResultTextCount + 1; k <= 30; ++k) ResultTexts[std::size_t(k)].clear();
}

// ---- Answers and points -------------------------------------------------------------------------------

double ScoreAnswer(std::int32_t answer, std::int32_t weight, std::int32_t kind)
{
    // Answers outside 1..5 and weights outside 0..9 score nothing. Rows are weights and columns
    // are options 1..5. Weights 0, 1, 6 and 7 have rows of zeros, and only weights 8 and 9 score
    // option 5. For example, weight 4 with option 3 gives graded[4][2] = 5.
    if (answer < 1 || answer > 5) return 0;
    static constexpr double graded[10][5] = {
        {0, 0, 0, 0, 0},   {0, 0, 0, 0, 0},   {0, 1, 2, 3, 0},    {0, 1, 3, 5, 0},
        {0, 2, 5, 7, 0},   {0, 4, 7, 10, 0},  {0, 0, 0, 0, 0},    {0, 0, 0, 0, 0},
        {0, 5, 10, 15, 20}, {0, 8, 16, 23, 30}};
    if (weight < 0 || weight > 9) return 0;
    // Kind 2 is two-option: option 2 gives the full MaxScore of its weight and option 1 gives
    // nothing. For example, weight 5 with option 2 gives 10.
    if (kind == 2) {
        const bool scored = graded[weight][3] > 0;  // weights 2, 3, 4, 5, 8 and 9
        return answer == 2 && scored ? MaxScore(weight) : 0;
    }
    return graded[weight][answer - 1];
}

double MaxScore(std::int32_t weight)
{
    // Each listed maximum equals the highest entry of that weight's row in ScoreAnswer; any weight
    // not listed counts 7 toward the maximum.
    switch (weight) {
    case 2: return 3;
    case 3: return 5;
    case 4: return 7;
    case 5: return 10;
    case 8: return 20;
    case 9: return 30;
    default: return 7;
    }
}

std::int32_t AdvanceAnswer(std::int32_t answer, std::int32_t kind)
{
    // Kinds outside 2..5 keep the answer unchanged. The last option and any out-of-range answer
    // wrap to 1; with kind 3, answer 2 moves to 3 and answer 4 moves to 1.
    int options = 0;
    switch (kind) {
    case 2: options = 2; break;
    case 3: case 4: options = 4; break;
    case 5: options = 5; break;
    default: return answer;
    }
    return answer >= options || answer < 1 ? 1 : answer + 1;
}

std::string FormatScore(double value) { return FormatOneDecimal(value, 4); }

std::int32_t StatementDigit(std::string_view line, std::size_t i)
{
    // i counts from 1; 0, a position past the end or a non-digit all give 0.
    if (i < 1 || i > line.size()) return 0;
    const char c = line[i - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void AnswerLabelSet::SetAnswerLabels(std::int32_t kind)
{
    // Each kind reads a run of consecutive interface texts starting at first; kind 3 uses texts
    // 136..139 for options 1..4. Options past count get empty words and stars. Kinds 5 and 6 share
    // one set.
    int first = 0, count = 0;
    std::array<const char*, 5> stars{};
    switch (kind) {
    case 2: first = 140; count = 2; stars = {"", "***"}; break;
    case 3: first = 136; count = 4; stars = {"", "*", "**", "***"}; break;
    case 4: first = 132; count = 4; stars = {"", "*", "**", "***"}; break;
    case 5: case 6: first = 127; count = 5; stars = {"", "*", "*", "**", "***"}; break;
    default: return;
    }
    for (int k = 1; k <= 5; ++k) {
        AnswerWords[std::size_t(k)] = k <= count ? UIText(first + k - 1) : "";
        AnswerStars[std::size_t(k)] = k <= count ? stars[std::size_t(k - 1)] : "";
    }
}

// ---- The questionnaire -----------------------------------------------------------------------------------

std::vector<std::string> InterestQuestionnaire::FillStatements(int from, int to)
{
    std::vector<std::string> texts;
    // to is capped by both capacities and from is raised to 1; an empty range returns no texts.
    // Each call resets its range to option 1, so refilling discards earlier answers. The text is
    // characters 3..51, after the weight and kind digits.
    to = std::min({to, kQuestionCapacity, kListCapacity});
    for (int i = std::max(from, 1); i <= to; ++i) {
        const std::string_view line = QuestionTexts[std::size_t(i)].view();
        QuestionWeight[std::size_t(i)] = StatementDigit(line, 1);
        QuestionKind[std::size_t(i)] = StatementDigit(line, 2);
        WorkList5[std::size_t(i)] = utf8Mid(line, 3, 49);
        Answers[std::size_t(i)] = 1;
        texts.push_back(WorkList5[std::size_t(i)].str());
    }
    return texts;
}

int InterestQuestionnaire::overallCount() const
{
    // Counts min(35, LastQuestion) and never goes below 0, so with nothing loaded the overall
    // score has nothing to sum.
    return std::clamp(std::min(kScreeningLength, LastQuestion), 0, kQuestionCapacity);
}

double InterestQuestionnaire::points(int i) const
{
    if (i < 1 || i > LastQuestion || i > kQuestionCapacity) return 0;
    return ScoreAnswer(Answers[std::size_t(i)], QuestionWeight[std::size_t(i)],
                       QuestionKind[std::size_t(i)]);
}

double InterestQuestionnaire::OverallScore() const
{
    // maximum starts at 0.01 so that no statements give 0 rather than a division by zero. It also
    // puts an exact half just below 5: 175 points of 350 give 1750 / 350.01 = 4.9999.
    double total = 0, maximum = 0.01;
    for (int i = 1; i <= overallCount(); ++i) {
        total += points(i);
        maximum += MaxScore(QuestionWeight[std::size_t(i)]);
    }
    return total * 10 / maximum;
}

void InterestQuestionnaire::SortResults(ListTable& lines, std::array<double, 21>& values, int n,
                                        bool orderBuilt)
{
    // This is a bubble sort from the end. The strict < swaps only when the later value is larger,
    // so equal values keep their order. Lines and values count from 1. ResultOrder moves only
    // while it is being built, so a second call with orderBuilt keeps the first sort's order.
    n = std::clamp(n, 0, 20);
    if (!orderBuilt)
        for (int k = 1; k <= n; ++k) ResultOrder[std::size_t(k)] = k;
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = n; j >= i + 1; --j) {
            if (values[std::size_t(j - 1)] < values[std::size_t(j)]) {
                std::swap(values[std::size_t(j - 1)], values[std::size_t(j)]);
                std::swap(lines[std::size_t(j - 1)], lines[std::size_t(j)]);
                if (!orderBuilt)
                    std::swap(ResultOrder[std::size_t(j - 1)], ResultOrder[std::size_t(j)]);
            }
        }
    }
}

std::string InterestQuestionnaire::ItineraryAdvice(int which, int c)
{
    // The first call stores its text for the second call's comparison, so calls must come as 1
    // then 2, with top1_ already set.
    const std::string text = adviceText(c);
    if (which == 1) {
        AdviceItinerary1 = c;
        firstAdvice_ = text;
        return text;
    }
    AdviceItinerary2 = 0;
    // Compared without their trailing blanks: the texts are padded to different widths.
    const std::string first = TrimTrailingBlanks(firstAdvice_);
    const std::string second = TrimTrailingBlanks(text);
    // There is no second advice when the first itinerary is 1 or 10, whose text already joins two
    // studies. The same holds when the second text is empty or when either text contains the
    // other; AdviceItinerary2 then stays 0.
    if (top1_ == 1 || top1_ == 10 || second.empty() || first.find(second) != std::string::npos ||
        second.find(first) != std::string::npos)
        return {};
    AdviceItinerary2 = c;
    return std::string(UIText(123)) + " " + text;
}

const std::vector<std::string>& InterestQuestionnaire::CompleteResults()
{
    Overall = OverallScore();
    Value1.fill(0);
    Value2.fill(0);
    // Value1 sums every statement of a category and Value2 only those after the 35 screening
    // statements. Both maxima start at 0.05, so a category without statements scores 0.
    for (int c = 1; c <= kCategoryCount; ++c) {
        const auto& row = EsoQuestionCategories[std::size_t(c)];
        double s1 = 0, m1 = 0.05, s2 = 0, m2 = 0.05;
        // row[0] holds how many statement numbers follow, capped at kQuestionItemCapacity. Numbers
        // outside 1..LastQuestion are skipped.
        const int n = std::min<int>(row[0], kQuestionItemCapacity);
        for (int k = 1; k <= n; ++k) {
            const int q = row[std::size_t(k)];
            if (q < 1 || q > LastQuestion) continue;
            const double p = points(q), m = MaxScore(QuestionWeight[std::size_t(q)]);
            s1 += p;
            m1 += m;
            if (q > kScreeningLength) {
                s2 += p;
                m2 += m;
            }
        }
        Value1[std::size_t(c)] = s1 * 10 / m1;
        Value2[std::size_t(c)] = s2 * 10 / m2;
    }
    // The sorts run on copies, so Value1 stays in category order for the advice checks below. The
    // second sort passes true, so ResultOrder and top1_ rank by Value1.
    std::array<double, 21> v1 = Value1, v2 = Value2;
    for (int c = 1; c <= kRankedCount; ++c) {
        const std::string name(utf8Left(itinerarLine(c), 45));
        WorkList1[std::size_t(c)] = name + FormatScore(v1[std::size_t(c)]);
        WorkList2[std::size_t(c)] = name + FormatScore(v2[std::size_t(c)]);
    }
    SortResults(WorkList1, v1, kRankedCount, false);
    SortResults(WorkList2, v2, kRankedCount, true);
    top1_ = ResultOrder[1];
    int top2 = 0;
    // The itinerary ranked first by the later statements is found by its first 20 characters. If
    // several names share them the last one wins, and no match leaves 0.
    const std::string best2(utf8Left(WorkList2[1].view(), 20));
    for (int c = 1; c <= kRankedCount; ++c)
        if (utf8Left(itinerarLine(c), 20) == best2) top2 = c;
    LaterBestItinerary = top2;

    std::vector<std::string> r;
    r.push_back(std::string(7, ' ') + itinerarLine(21));
    r.push_back("");
    r.push_back(UIText(124));
    const bool low = Overall < 5.0;
    r.push_back(UIText(low ? 146 : 142));
    r.push_back(UIText(low ? 147 : 143));
    r.push_back(std::string(UIText(152)) + " " + FormatScore(Overall));
    r.push_back(underscores());
    r.push_back("");
    r.push_back(UIText(153));
    r.push_back(std::string(6, ' ') + ItineraryAdvice(1, top1_));
    r.push_back(std::string(6, ' ') + ItineraryAdvice(2, top2));
    r.push_back(underscores());
    r.push_back("");
    r.push_back(std::string(8, ' ') + itinerarLine(30));
    r.push_back(TrimTrailingBlanks(itinerarLine(33)) + std::string(9, ' ') + TrimTrailingBlanks(itinerarLine(32)));
    r.push_back(std::string("  ") + UIText(240));
    // The results show the top 6 itineraries by all statements and the top 2 by the later ones.
    for (int k = 1; k <= 6; ++k) r.push_back(WorkList1[std::size_t(k)].str());
    r.push_back("");
    r.push_back(std::string("  ") + UIText(394));
    for (int k = 1; k <= 2; ++k) r.push_back(WorkList2[std::size_t(k)].str());
    r.push_back(underscores());
    r.push_back("");
    r.push_back(itinerarLine(34));
    r.push_back("");
    static constexpr int adviceLines[6][4] = {{35, 36, 0, 0}, {37, 38, 39, 0}, {40, 41, 0, 0},
                                              {42, 43, 0, 0}, {44, 45, 0, 0}, {46, 47, 0, 0}};
    bool anyAdvice = false;
    for (int c = 14; c <= 19; ++c) {
        if (Value1[std::size_t(c)] >= 6.0) continue;
        anyAdvice = true;
        for (int line : adviceLines[c - 14])
            if (line) r.push_back(itinerarLine(line));
    }
    if (!anyAdvice) {
        r.push_back(itinerarLine(48));
        r.push_back(itinerarLine(49));
    }
    r.push_back("");
    r.push_back(itinerarLine(50));
    r.push_back("");
    r.push_back(itinerarLine(51));
    r.push_back(itinerarLine(52));

    // At most kListCapacity lines are kept, each cut to 60, and WorkList3 holds them from index 1.
    ResultLines.clear();
    for (std::size_t i = 0; i < r.size() && i < std::size_t(kListCapacity); ++i) {
        ResultLines.push_back(cutLine(r[i]));
        WorkList3[i + 1] = ResultLines.back();
    }
    ResultLineCount = std::int32_t(ResultLines.size());
    return ResultLines;
}

const std::vector<std::string>& InterestQuestionnaire::ScreeningVerdict()
{
    Overall = OverallScore();
    bool weak = false;
    // The search stops at the first weak category among 14..19.
    for (int c = 14; c <= 19 && !weak; ++c) {
        const auto& row = EsoQuestionCategories[std::size_t(c)];
        double s = 0, m = 0;
        const int n = std::min<int>(row[0], kQuestionItemCapacity);
        for (int k = 1; k <= n; ++k) {
            const int q = row[std::size_t(k)];
            if (q < 1 || q > LastQuestion) continue;
            s += points(q);
            m += MaxScore(QuestionWeight[std::size_t(q)]);
        }
        // A category without any screening statement has nothing to be weak in.
        if (m > 0 && s * 10 / m < 6.0) weak = true;
    }
    std::string a, b, c, d, e = std::string(3, ' ') + UIText(125), f;
    // Scores above 6.0 pass. From 5.0 to 6.0 the screening passes, adding text 145 only when a
    // category is weak. Under 4.4, or once the second chance is used, it fails. From 4.4 up to 5.0
    // the first time gives a second chance and clears SecondChance, so a score of 4.6 twice fails
    // the second time.
    if (Overall > 6.0) {
        a = UIText(142);
        b = UIText(143);
        f = UIText(201);
    } else if (Overall >= 5.0) {
        a = UIText(144);
        if (weak) b = UIText(145);
        f = UIText(201);
    } else if (Overall < 4.4 || !SecondChance) {
        a = UIText(150);
        b = UIText(151);
        f = UIText(202);
    } else {
        a = UIText(146);
        b = UIText(147);
        c = UIText(148);
        d = UIText(149);
        e.clear();
        SecondChance = 0;
    }
    ScreeningPassed = Overall >= 5.0;
    // There are always 13 lines; empty strings fill the slots a band does not use.
    const std::string lines[13] = {std::string(7, ' ') + itinerarLine(21), "", UIText(124), a, b,
                                   c, d, "", "", "", "", e, f};
    ResultLines.clear();
    for (int i = 0; i < 13; ++i) {
        ResultLines.push_back(cutLine(lines[i]));
        WorkList3[std::size_t(i + 1)] = ResultLines.back();
    }
    return ResultLines;
}

int ItineraryIconIndex(int c)
{
    // The sports itinerary (2) shows the ball, not the arts and crafts palette.
    static constexpr int icons[14] = {-1, 1, 31, 16, 13, 25, 29, 17, 23, 24, 14, 27, 26, 28};
    // Index 0 and any c outside 1..13 give -1.
    return c >= 1 && c <= 13 ? icons[c] : -1;
}

}  // namespace tavrino
