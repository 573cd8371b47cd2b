// The interest questionnaires without a window: points, options, the overall score, the
// screening verdict, the categories, the ranking with its ties and the result lines.
#include "shared/data/itineraries.h"
#include "shared/data/lists.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <QtTest>

using namespace tavrino;

namespace {

// n statements "<weight><kind>Frase i".
void setStatements(int n, int weight, int kind)
{
    // Statements are numbered from 1, matching QuestionTexts' indexing: setStatements(2, 5, 2)
    // writes "52Frase 1" and "52Frase 2".
    for (int i = 1; i <= n; ++i)
        QuestionTexts[std::size_t(i)] =
            std::to_string(weight) + std::to_string(kind) + "Frase " + std::to_string(i);
    // Only the first n statements count from here on; higher entries left by an earlier test are
    // ignored.
    QuestionCount = n;
}

// Row c of EsoQuestionCategories holds its count in element 0 and its statements from element 1:
// setCategory(14, {1, 2}) leaves 2, 1, 2, 0, ...
void setCategory(int c, std::initializer_list<int> statements)
{
    auto &row = EsoQuestionCategories[std::size_t(c)];
    // The row is cleared first, so statements from a longer earlier setting do not remain after
    // the count.
    row.fill(0);
    int k = 0;
    for (int s : statements) row[std::size_t(++k)] = std::uint8_t(s);
    row[0] = std::uint8_t(k);
}

// "itinerar": names "Itin c", advice texts "Adv n", result texts "Res n", padded to 54.
void setItinerar()
{
    for (int n = 1; n <= 59; ++n) {
        std::string s = n <= 20 ? "Itin " + std::to_string(n)
                        : n <= 27 ? "Adv " + std::to_string(n)
                                  : "Res " + std::to_string(n);
        if (n == 21) s = "TITULO";
        // Every line is padded with spaces to 54 characters.
        s.resize(54, ' ');
        Itineraries[std::size_t(n)] = s;
    }
    ItinerarLineCount = 59;
    // Called after the lines and their count are set, so the advice and result texts are built
    // from them.
    FillAdviceAndResultTexts();
}

QString line(const std::vector<std::string> &lines, int n)
{
    return n >= 1 && n <= int(lines.size()) ? QString::fromStdString(lines[std::size_t(n - 1)])
                                            : QString("<none>");
}

// Interface text n as a QString, to compare with result lines.
QString T(int n) { return QString::fromUtf8(UIText(n)); }

}  // namespace

class TestInterestEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every interface text from 100 to 400 is "U<n>", so each expected line can be written as
        // T(n) and a wrong number shows up in the failure.
        for (int n = 100; n <= 400; ++n) AssignUIText(n, "U" + std::to_string(n));
        AssignUIText(706, "edo");  // the word that joins two studies
        setItinerar();
    }

    // Categories are cleared before each test, so the settings of one test do not leak into the
    // next.
    void init()
    {
        for (auto &row : EsoQuestionCategories) row.fill(0);
    }

    // Each row gives a statement's weight and kind, the chosen option and the points expected: a
    // yes/no statement of weight 8 answered yes (option 2) earns 20, answered no earns 0.
    void scoreAnswer_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("points");
        QTest::newRow("yes/no weight 8, yes") << 8 << 2 << 2 << 20.0;
        QTest::newRow("yes/no weight 8, no") << 8 << 2 << 1 << 0.0;
        QTest::newRow("graded weight 8, option 2") << 8 << 3 << 2 << 5.0;
        QTest::newRow("graded weight 8, option 5") << 8 << 5 << 5 << 20.0;
        QTest::newRow("graded weight 4, option 5") << 4 << 5 << 5 << 0.0;
        QTest::newRow("graded weight 4, option 3") << 4 << 3 << 3 << 5.0;
        QTest::newRow("graded weight 9, option 4") << 9 << 4 << 4 << 23.0;
        QTest::newRow("graded weight 2, option 4") << 2 << 4 << 4 << 3.0;
        QTest::newRow("yes/no weight 3") << 3 << 2 << 2 << 5.0;
        QTest::newRow("weight 0 yes") << 0 << 2 << 2 << 0.0;
        QTest::newRow("weight 7 graded") << 7 << 3 << 4 << 0.0;
        QTest::newRow("option 6") << 9 << 5 << 6 << 0.0;
        QTest::newRow("option 0") << 9 << 5 << 0 << 0.0;
        QTest::newRow("yes/no option 3") << 5 << 2 << 3 << 0.0;
    }
    void scoreAnswer()
    {
        QFETCH(int, weight);
        QFETCH(int, kind);
        QFETCH(int, answer);
        QFETCH(double, points);
        // QCOMPARE on doubles compares with a fuzzy tolerance, so computed points need not match
        // exactly.
        QCOMPARE(ScoreAnswer(answer, weight, kind), points);
    }

    void maxScore()
    {
        // The expected maximum for weights 0 through 9, indexed by weight: weight 5 gives 10, the
        // points of one yes in the screening tests.
        const double expected[10] = {7, 7, 3, 5, 7, 10, 7, 7, 20, 30};
        for (int w = 0; w <= 9; ++w) QCOMPARE(MaxScore(w), expected[w]);
    }

    void advanceAnswer_data()
    {
        QTest::addColumn<int>("kind");
        // Each list is the option after each successive click, starting from option 1.
        QTest::addColumn<QList<int>>("sequence");  // options after each click from option 1
        QTest::newRow("yes/no") << 2 << QList<int>{2, 1, 2};
        QTest::newRow("four options") << 3 << QList<int>{2, 3, 4, 1};
        QTest::newRow("four options, kind 4") << 4 << QList<int>{2, 3, 4, 1};
        QTest::newRow("five options") << 5 << QList<int>{2, 3, 4, 5, 1};
        // Kinds 0 and 6 leave the answer at option 1 however often it is clicked.
        QTest::newRow("kind 0 stays") << 0 << QList<int>{1, 1};
        QTest::newRow("kind 6 stays") << 6 << QList<int>{1, 1};
    }
    void advanceAnswer()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, sequence);
        // The answer starts at option 1, the value the grid shows as blank until the first click.
        int a = 1;
        for (int expected : sequence) {
            a = AdvanceAnswer(a, kind);
            QCOMPARE(a, expected);
        }
    }

    void answerLabels()
    {
        // Kind 3 labels option 4 with T(139) and three stars, the labels the grid test shows after
        // three clicks on a graded statement.
        AnswerLabelSet set;
        set.SetAnswerLabels(3);
        QCOMPARE(QString::fromStdString(set.AnswerWords[4].str()), T(139));
        QCOMPARE(QString::fromStdString(set.AnswerStars[4].str()), QString("***"));
        // Kind 8 leaves the words of kind 3 in place, as the check of option 2 shows.
        set.SetAnswerLabels(8);  // other kinds keep the last set
        QCOMPARE(QString::fromStdString(set.AnswerWords[2].str()), T(137));
        // Kind 5 labels option 5 with T(131) and option 3 with one star.
        set.SetAnswerLabels(5);
        QCOMPARE(QString::fromStdString(set.AnswerStars[3].str()), QString("*"));
        QCOMPARE(QString::fromStdString(set.AnswerWords[5].str()), T(131));
    }

    void formatScore_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Scores are written four wide with one decimal, so values below 10 gain a leading space;
        // 5.9998 rounds up to " 6.0".
        QTest::newRow("4.7") << 4.7 << " 4.7";
        QTest::newRow("10") << 10.0 << "10.0";
        QTest::newRow("0") << 0.0 << " 0.0";
        QTest::newRow("5.9998") << 5.9998 << " 6.0";
    }
    void formatScore()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatScore(value)), text);
    }

    // 35 yes/no statements of weight 5 (10 points each): the overall is yes * 100 / 350.01.
    void screeningVerdict_data()
    {
        // With 35 weight-5 statements the overall is yes * 100 / 350.01: 15 gives 4.3, 16 gives
        // 4.6, 18 gives 5.1, 21 gives 5.9998 and 22 gives 6.3.
        QTest::addColumn<int>("yes");
        QTest::addColumn<bool>("secondChance");
        QTest::addColumn<QList<int>>("texts");  // lines 4..7 and 13
        QTest::addColumn<bool>("passed");
        QTest::newRow("untouched") << 0 << true << QList<int>{150, 151, 0, 0, 202} << false;
        QTest::newRow("4.3") << 15 << true << QList<int>{150, 151, 0, 0, 202} << false;
        QTest::newRow("4.6, first time") << 16 << true << QList<int>{146, 147, 148, 149, 0} << false;
        QTest::newRow("4.6, again") << 16 << false << QList<int>{150, 151, 0, 0, 202} << false;
        QTest::newRow("5.1") << 18 << true << QList<int>{144, 0, 0, 0, 201} << true;
        // 5.9998 gives the same verdict as 5.1, not that of 6.3, even though it is shown as 6.0.
        QTest::newRow("6.0 (5.9998)") << 21 << true << QList<int>{144, 0, 0, 0, 201} << true;
        QTest::newRow("6.3") << 22 << true << QList<int>{142, 143, 0, 0, 201} << true;
    }
    void screeningVerdict()
    {
        QFETCH(int, yes);
        QFETCH(bool, secondChance);
        QFETCH(QList<int>, texts);
        QFETCH(bool, passed);
        setStatements(35, 5, 2);
        setCategory(14, {1, 2});  // answered yes first: never weak here
        InterestQuestionnaire q;
        q.LastQuestion = 35;
        q.FillStatements(1, 35);
        // Option 2 is yes, so the first yes statements are answered yes and the rest keep option
        // 1.
        for (int i = 1; i <= yes; ++i) q.Answers[std::size_t(i)] = 2;
        q.SecondChance = secondChance;
        const auto lines = q.ScreeningVerdict();
        // Every verdict has 13 lines, whatever the score.
        QCOMPARE(int(lines.size()), 13);
        QVERIFY(line(lines, 1).startsWith("       TITULO"));
        QCOMPARE(line(lines, 3), T(124));
        const int at[5] = {4, 5, 6, 7, 13};
        for (int k = 0; k < 5; ++k)
            QCOMPARE(line(lines, at[k]), texts[k] ? T(texts[k]) : QString());
        QCOMPARE(line(lines, 12), texts[2] ? QString() : "   " + T(125));
        QCOMPARE(bool(q.ScreeningPassed), passed);
        // The almost-passed verdict is shown once.
        QCOMPARE(bool(q.SecondChance), secondChance && texts[2] == 0);
    }

    // A weak advice area among the first 35 statements adds its warning to a sufficient score.
    void screeningWeakArea()
    {
        // Category 15 holds statements 34 and 35, which stay unanswered below, so that advice area
        // is weak.
        setStatements(35, 5, 2);
        setCategory(15, {34, 35});
        InterestQuestionnaire q;
        q.LastQuestion = 35;
        q.FillStatements(1, 35);
        // Nineteen yes answers give 19 * 100 / 350.01, about 5.4.
        for (int i = 1; i <= 19; ++i) q.Answers[std::size_t(i)] = 2;  // 5.4, 34 and 35 unanswered
        const auto lines = q.ScreeningVerdict();
        QCOMPARE(line(lines, 4), T(144));
        QCOMPARE(line(lines, 5), T(145));
    }

    // Statements 1..35 weigh into the overall only; 36..48 give itineraries 1..13 one each,
    // 49..54 advice areas 14..19.
    void completeResults()
    {
        // Every statement is graded with weight 4 and kind 3.
        setStatements(54, 4, 3);  // 7 points at option 4, 5 at option 3, 2 at option 2
        // Itineraries 1..13 each hold one screening statement c and one later statement 35 + c.
        for (int c = 1; c <= 13; ++c) setCategory(c, {c, 35 + c});
        // Advice areas 14..19 each hold the later statement 35 + c, that is 49 to 54.
        for (int c = 14; c <= 19; ++c) setCategory(c, {35 + c});
        InterestQuestionnaire q;
        q.LastQuestion = 54;
        q.FillStatements(1, 54);
        // Itinerary 5 best, 3 and 8 tied (3 first), then 12.
        q.Answers[40] = 4;
        q.Answers[38] = 3;
        q.Answers[43] = 3;
        q.Answers[47] = 2;
        // All six advice-area statements at option 4, so no area is weak.
        for (int i = 49; i <= 54; ++i) q.Answers[std::size_t(i)] = 4;  // no weak area
        const auto lines = q.CompleteResults();
        // The ranking is kept in ResultOrder from index 1.
        QCOMPARE(q.ResultOrder[1], 5);
        QCOMPARE(q.ResultOrder[2], 3);
        QCOMPARE(q.ResultOrder[3], 8);
        QCOMPARE(q.ResultOrder[4], 12);
        QCOMPARE(q.ResultOrder[5], 1);  // the untouched keep their category order
        // ResultLineCount must match the lines returned.
        QCOMPARE(q.ResultLineCount, int(lines.size()));
        // No screening statement is answered, so the overall is 0.0.
        QCOMPARE(line(lines, 4), T(146));  // overall 0.0
        QCOMPARE(line(lines, 6), T(152) + "  0.0");
        QCOMPARE(line(lines, 7), QString(56, '_'));
        // 5 leads to advice line 24, its alternative 3 (best over the later statements too
        // is 5, so the second advice is empty: the same text).
        QCOMPARE(line(lines, 10).trimmed(), QString("Adv 24"));
        QCOMPARE(q.AdviceItinerary1, 5);
        QCOMPARE(line(lines, 11), QString(6, ' '));
        QCOMPARE(q.AdviceItinerary2, 0);
        QCOMPARE(line(lines, 14).trimmed(), QString("Res 30"));
        QCOMPARE(line(lines, 15), QString("Res 33") + QString(9, ' ') + "Res 32");
        QCOMPARE(line(lines, 16), "  " + T(240));
        // Scores are out of 10 over both statements of a category: itinerary 5 has 7 of 14, 5.0;
        // itineraries 3 and 8 have 5 of 14, 3.6; itinerary 12 has 2 of 14, 1.4.
        QCOMPARE(line(lines, 17), QString("Itin 5").leftJustified(45) + " 5.0");
        QCOMPARE(line(lines, 18), QString("Itin 3").leftJustified(45) + " 3.6");
        QCOMPARE(line(lines, 19), QString("Itin 8").leftJustified(45) + " 3.6");
        QCOMPARE(line(lines, 20), QString("Itin 12").leftJustified(45) + " 1.4");
        QCOMPARE(line(lines, 24), "  " + T(394));
        // Over the later statements alone itinerary 5 shows 9.9.
        QCOMPARE(line(lines, 25), QString("Itin 5").leftJustified(45) + " 9.9");
        QCOMPARE(line(lines, 29).trimmed(), QString("Res 34"));
        // No advice area below 6: lines 48 and 49, then the closing texts.
        QCOMPARE(line(lines, 31).trimmed(), QString("Res 48"));
        QCOMPARE(line(lines, 32).trimmed(), QString("Res 49"));
        QCOMPARE(line(lines, 36).trimmed(), QString("Res 51"));
        QCOMPARE(line(lines, 37).trimmed(), QString("Res 52"));
        // With no weak area the results have 37 lines.
        QCOMPARE(int(lines.size()), 37);
        // The same line is kept in WorkList3, with its numbering from 1 as the results show it.
        QCOMPARE(QString::fromStdString(WorkList3[17].str()), line(lines, 17));
    }

    // Weak areas add their lines in category order; the second advice differs from the first.
    void completeResultsAdvice()
    {
        setStatements(54, 4, 3);
        // Here itineraries hold only their later statement 35 + c, so the screening statements do
        // not count for them.
        for (int c = 1; c <= 13; ++c) setCategory(c, {35 + c});
        for (int c = 14; c <= 19; ++c) setCategory(c, {35 + c});
        InterestQuestionnaire q;
        q.LastQuestion = 54;
        q.FillStatements(1, 54);
        // Statement 37 at option 4 makes itinerary 2 best both over all statements and over the
        // later ones.
        q.Answers[37] = 4;  // itinerary 2 best over all statements and the later ones
        for (int i = 49; i <= 54; ++i) q.Answers[std::size_t(i)] = 4;
        // Option 1 gives no points, so area 15 is weak; option 2 on statement 54 leaves area 19
        // weak too.
        q.Answers[50] = 1;  // area 15 weak
        q.Answers[54] = 2;  // area 19 weak
        auto lines = q.CompleteResults();
        QCOMPARE(line(lines, 10).trimmed(), QString("Adv 22"));
        QCOMPARE(line(lines, 11), QString(6, ' '));  // the same itinerary: no second advice
        QCOMPARE(line(lines, 31).trimmed(), QString("Res 37"));
        QCOMPARE(line(lines, 33).trimmed(), QString("Res 39"));
        QCOMPARE(line(lines, 34).trimmed(), QString("Res 46"));
        QCOMPARE(line(lines, 35).trimmed(), QString("Res 47"));

        // Best over all statements 1 (two advices joined by the interface's "or"): no second
        // advice line.
        q.Answers[37] = 1;
        // Itinerary 1 becomes best, whose advice is two texts joined by the word "edo", interface
        // text 706.
        q.Answers[36] = 4;
        lines = q.CompleteResults();
        QCOMPARE(line(lines, 10).trimmed(), QString("Adv 27 edo Adv 26"));
        // The advice line starts with six spaces.
        QVERIFY(line(lines, 10).startsWith("      Adv 27"));
        QCOMPARE(line(lines, 11), QString(6, ' '));

        // Best over all 6 (screening answers) and best later 9: both advices.
        setCategory(6, {6, 41});
        q.Answers[36] = 1;
        // Statement 6 at option 4 makes itinerary 6 best over all statements through its screening
        // statement.
        q.Answers[6] = 4;
        // Statement 44 belongs to itinerary 9, which becomes best over the later statements, so a
        // second advice follows.
        q.Answers[44] = 2;
        lines = q.CompleteResults();
        QCOMPARE(q.ResultOrder[1], 6);
        QCOMPARE(line(lines, 10).trimmed(), QString("Adv 24"));
        // The second advice line is T(123) followed by the advice text of itinerary 9.
        QCOMPARE(line(lines, 11).trimmed(), T(123) + " Adv 23");
        // AdviceItinerary2 names that itinerary.
        QCOMPARE(q.AdviceItinerary2, 9);
    }

    void iconIndex()
    {
        // Only itineraries 1..13 have an icon; 0 and 14 give -1.
        QCOMPARE(ItineraryIconIndex(1), 1);
        QCOMPARE(ItineraryIconIndex(6), 29);
        QCOMPARE(ItineraryIconIndex(13), 28);
        QCOMPARE(ItineraryIconIndex(0), -1);
        QCOMPARE(ItineraryIconIndex(14), -1);
    }
};

// QTEST_APPLESS_MAIN creates no application object, since these tests call data functions only.
QTEST_APPLESS_MAIN(TestInterestEngine)
#include "test_interestengine.moc"
