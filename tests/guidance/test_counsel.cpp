// Scoring of the counselling check lists, the rankings, the studies of an itinerary and the
// report lines, without a window.
#include "fixture.h"
#include "testhelpers.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/counsel.h"
#include "shared/data/itineraries.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <sstream>

using namespace tavrino;

namespace {

std::vector<bool> checks(int count, std::initializer_list<int> items)
{
    // Slot 0 stays false so item numbers 1 to count index the vector directly; an item above count
    // would fall outside it.
    std::vector<bool> c(std::size_t(count) + 1, false);
    for (int i : items)
        c[std::size_t(i)] = true;
    return c;
}

// Turns the vectors that the counselling functions return into QList so QCOMPARE can match them
// against the data columns.
QList<int> toList(const std::vector<int>& v) { return QList<int>(v.begin(), v.end()); }

// Sets only the count to n but always names all twelve slots, each padded with 30 spaces, so
// ranking lines carry a padded name that tests compare by prefix, as the check on "Itinerario 4"
// does with left(12).
void setItineraries(int n)
{
    ItineraryCount = n;
    for (int r = 1; r <= 12; ++r)
        Itineraries[std::size_t(r)] = "Itinerario " + std::to_string(r) + std::string(30, ' ');
}

}  // namespace

class TestCounsel : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test: each text n reads "T" followed by n, so headings show up as "T327"
    // and the like in the expected lines. ListWidth 60 is the line capacity that the accented-name
    // test measures against. The study counts are reset so the study lists stay empty unless a
    // test fills them.
    void init()
    {
        for (int n : {274, 279, 280, 284, 285, 326, 327, 340, 386, 387, 388, 389, 596, 597, 598})
            AssignUIText(n, "T" + std::to_string(n));
        ListWidth = 60;
        setItineraries(12);
        DegreeCount = 0;
        HigherTitleCount = 0;
    }
    // Clears the texts so no test sees texts assigned for an earlier one.
    void cleanup() { ClearUITexts(); }

    // A checked item in the group 1 to 3 or 4 to 6 brings the lower items of its group, in
    // descending order after it. An implied item is added once for each item that brings it,
    // unless that item is itself checked: {2, 3} gives 2, 1, 3, 1, while {1, 2, 3} adds nothing.
    void countedQualityItems_data()
    {
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QList<int>>("counted");
        QTest::newRow("none") << QList<int>{} << QList<int>{};
        QTest::newRow("plain items") << QList<int>{7, 20} << QList<int>{7, 20};
        QTest::newRow("3 brings 2 and 1") << QList<int>{3} << QList<int>{3, 2, 1};
        QTest::newRow("2 brings 1") << QList<int>{2, 9} << QList<int>{2, 1, 9};
        QTest::newRow("a whole scale brings nothing") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
        QTest::newRow("5 and 6 without 4: 4 twice") << QList<int>{5, 6} << QList<int>{5, 4, 6, 4};
        QTest::newRow("6 alone") << QList<int>{6} << QList<int>{6, 5, 4};
        QTest::newRow("2 and 3 without 1: 1 twice") << QList<int>{2, 3} << QList<int>{2, 1, 3, 1};
    }
    // The vector has 41 slots, so items 1 to 40 index it directly.
    void countedQualityItems()
    {
        QFETCH(QList<int>, checked);
        QFETCH(QList<int>, counted);
        std::vector<bool> c(41, false);
        for (int i : checked)
            c[std::size_t(i)] = true;
        QCOMPARE(toList(CountedQualityItems(c)), counted);
        // Interests imply nothing.
        QCOMPARE(toList(CountedInterestItems(c)), checked);
    }

    void scores_data()
    {
        QTest::addColumn<bool>("qualities");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("shown");
        // (0.01 + 4) x 10 / (5 + 3)
        QTest::newRow("one heavy match") << true << QList<int>{3, 20, 21, 22, 23} << QList<int>{3} << 5.0125 << " 5.0";
        // 36 weighs 3 with an extra of 2: (0.01 + 3) x 10 / (2 + 2)
        QTest::newRow("item 36") << true << QList<int>{1, 36} << QList<int>{36} << 7.525 << " 7.5";
        // 4 counted twice: (0.01 + 2) x 10 / 3
        QTest::newRow("implied 4 twice") << true << QList<int>{4, 30, 31} << QList<int>{5, 6} << 6.7 << " 6.7";
        // Even with nothing checked the 0.01 term stays: (0.01 + 0) x 10 / 8 = 0.0125, shown as "
        // 0.0".
        QTest::newRow("nothing checked") << true << QList<int>{13, 14, 15, 16, 17, 18, 19, 20}
                                         << QList<int>{} << 0.0125 << " 0.0";
        // An empty profile scores 0 rather than dividing by zero.
        QTest::newRow("no profile entries") << true << QList<int>{} << QList<int>{1, 2} << 0.0 << " 0.0";
        // (0.01 + 2) x 10 / 8
        QTest::newRow("interests: two of eight") << false << QList<int>{1, 3, 5, 7, 9, 11, 13, 15}
                                                 << QList<int>{3, 4, 15} << 2.5125 << " 2.5";
        // interests give 3, 6 and 7 no weight: (0.01 + 3) x 10 / 3
        QTest::newRow("interests: all of three") << false << QList<int>{3, 6, 7} << QList<int>{3, 6, 7} << 10.0333
                                                 << "10.0";
        // Interests treat an empty profile the same way as qualities do.
        QTest::newRow("interests: no entries") << false << QList<int>{} << QList<int>{1} << 0.0 << " 0.0";
    }
    // Builds a profile with its entry count in byte 0 and the item numbers from byte 1 on, for up
    // to 50 items. The score is compared within 1e-3 because expected values such as 10.0333 are
    // rounded. The shown text is four characters with one decimal, right-aligned.
    void scores()
    {
        QFETCH(bool, qualities);
        QFETCH(QList<int>, items);
        QFETCH(QList<int>, checked);
        QFETCH(double, score);
        QFETCH(QString, shown);
        std::array<std::uint8_t, 51> p{};
        p[0] = std::uint8_t(items.size());
        for (int j = 0; j < items.size(); ++j)
            p[std::size_t(j + 1)] = std::uint8_t(items[j]);
        std::vector<bool> c(41, false);
        for (int i : checked)
            c[std::size_t(i)] = true;
        // Each scorer gets the item list expanded by its own rule, so quality rows see implied
        // items and interest rows don't.
        const double s = qualities ? QualityScore(p, CountedQualityItems(c)) : InterestScore(p, CountedInterestItems(c));
        QVERIFY2(std::abs(s - score) < 1e-3, qPrintable(QString::number(s)));
        QCOMPARE(QString::fromStdString(CounselScoreText(s)), shown);
    }

    // With nothing checked only the 0.01 term counts, so a score is 0.1 over the profile's size.
    // The two four-entry profiles beat the eight-entry ones, and the tie between them keeps
    // itinerary order, so 4 comes before 7.
    void shortestProfileLeadsWhenNothingIsChecked()
    {
        QuestionTable profiles{};
        for (int r = 1; r <= 12; ++r)
            profiles[std::size_t(r)] = test::countedRow({1, 2, 3, 4, 5, 6, 7, 8});
        profiles[7] = test::countedRow({10, 11, 12, 13});
        profiles[4] = test::countedRow({10, 11, 12, 13});
        // Forty check items, none of them set.
        const CounselScores s = ScoreQualities(profiles, 12, checks(40, {}));
        const CounselRanking r = RankItineraries(s, 12);
        QCOMPARE(r.order[1], 4);
        QCOMPARE(r.order[2], 7);
        QCOMPARE(r.order[3], 1);  // equal sizes keep itinerary order
        QCOMPARE(r.order[12], 12);
        // Ranking lines are 1-based and start with the itinerary's name, followed by its padding.
        QCOMPARE(QString::fromStdString(r.lines[1]).left(12), QString("Itinerario 4"));
    }

    // Ranking is by descending score, with equal scores in ascending itinerary number. In "ties",
    // 12 scores 9, then 2 and 3 score 5, then 1 and 4, then the zeros 5 to 11.
    void sortKeepsTiesInItineraryOrder_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("ties") << QList<double>{2, 5, 5, 1, 0, 0, 0, 0, 0, 0, 0, 9}
                              << QList<int>{12, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("all equal") << QList<double>(12, 3.0) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("rising") << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                                << QList<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    }
    // Each ranked line must equal CounselResultLine for that itinerary's name and score. The input
    // scores must come back unchanged, still indexed by itinerary.
    void sortKeepsTiesInItineraryOrder()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, order);
        CounselScores v{};
        for (int r = 1; r <= 12; ++r)
            v[std::size_t(r)] = values[r - 1];
        const CounselScores before = v;
        const CounselRanking ranking = RankItineraries(v, 12);
        QList<int> got;
        for (int k = 1; k <= 12; ++k) {
            got << ranking.order[std::size_t(k)];
            const int t = ranking.order[std::size_t(k)];
            QCOMPARE(ranking.lines[std::size_t(k)], CounselResultLine(Itineraries[std::size_t(t)].view(), v[std::size_t(t)]));
        }
        QCOMPARE(got, order);
        QCOMPARE(v, before);  // the scores stay in itinerary order
    }

    // Only itineraries 1 to 3 are ranked: lines holds slot 0 plus three lines. Itinerary 2 (score
    // 1) leads, then 1 and 3 with 0 in itinerary order, and the 9 in slot 5 plays no part.
    void fewerItinerariesRankOnlyThose()
    {
        CounselScores v{};
        v[5] = 9;  // beyond the count: ignored
        v[2] = 1;
        const CounselRanking r = RankItineraries(v, 3);
        QCOMPARE(int(r.lines.size()), 4);
        QCOMPARE(r.order[1], 2);
        QCOMPARE(r.order[2], 1);
        QCOMPARE(r.order[3], 3);
    }

    // A result line is 57 characters: a 53-character name column, with trailing spaces dropped and
    // the rest padded, then a 4-character score column. Sizes are compared as QString, so an
    // accented letter counts as one character, and a longer name is cut to 53.
    void resultLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("nameColumn");
        QTest::addColumn<QString>("scoreColumn");
        QTest::newRow("short name") << "Ciencias de la salud   " << 5.0125 << QString("Ciencias de la salud").leftJustified(53)
                                    << " 5.0";
        QTest::newRow("ten") << "Música y artes escénicas" << 10.0 << QString("Música y artes escénicas").leftJustified(53)
                             << "10.0";
        QTest::newRow("long name is cut to 53")
            << QString(60, QChar('x')) << 0.25 << QString(53, QChar('x')) << " 0.2";
    }
    void resultLine()
    {
        QFETCH(QString, name);
        QFETCH(double, score);
        QFETCH(QString, nameColumn);
        QFETCH(QString, scoreColumn);
        // The name reaches CounselResultLine as UTF-8 bytes.
        const std::string line = CounselResultLine(name.toStdString(), score);
        QCOMPARE(QString::fromStdString(line).size(), 57);
        QCOMPARE(QString::fromStdString(CounselNameColumn(line)), nameColumn);
        QCOMPARE(QString::fromStdString(CounselScoreColumn(line)), scoreColumn);
    }

    // 53 copies of é make 106 UTF-8 bytes. The line must still fit the 60-byte ListWidth with its
    // score column whole, so the name is shortened, yet its first 20 letters survive.
    void accentedLongNameKeepsItsScoreInsideTheCapacity()
    {
        const std::string name = QString(53, QChar(0xE9)).toStdString();  // 106 bytes
        const std::string line = CounselResultLine(name, 7.5);
        QVERIFY(line.size() <= 60);
        QCOMPARE(QString::fromStdString(CounselScoreColumn(line)), QString(" 7.5"));
        QVERIFY(QString::fromStdString(CounselNameColumn(line)).startsWith(QString(20, QChar(0xE9))));
    }

    // A study is listed under itinerary 3 when its record holds a 3 among the fields set here.
    // Enfermería holds none, so it is left out. Degrees follow heading T327, higher titles follow
    // T326, and blank lines separate the parts.
    void studiesOfAnItinerary()
    {
        DegreeCount = 3;
        DegreeNames[1] = "Medicina";
        DegreeNames[2] = "Historia";
        DegreeNames[3] = "Enfermería";
        DegreeRecords[1] = {0, 5, 0, 3, 0};
        DegreeRecords[2] = {0, 1, 0, 8, 3};
        DegreeRecords[3] = {0, 5, 0, 7, 0};
        HigherTitleCount = 2;
        HigherTitles[1] = "Laboratorio Clínico";
        HigherTitles[2] = "Dietética";
        HigherTitleRecords[1] = {0, 3, 0, 3, 0};  // linked twice: listed twice
        HigherTitleRecords[2] = {0, 0, 0, 0, 3};
        const std::vector<std::string> lines = CounselStudyLines(3);
        QStringList got;
        for (const auto& l : lines)
            got << QString::fromStdString(l).trimmed();
        QCOMPARE(got, QStringList({"Itinerario 3", "", "T327", "Medicina", "Historia", "", "T326",
                                   "Laboratorio Clínico", "Laboratorio Clínico", "Dietética"}));
        // The heading line is 16 characters: "T327" and 12 spaces.
        QCOMPARE(QString::fromStdString(lines[2]), QString("T327") + QString(12, ' '));

        // For itinerary 11 no study matches. T327 stands alone, followed by the T386 part and the
        // lines T387 to T389 in place of the T326 part.
        const std::vector<std::string> arts = CounselStudyLines(11);
        QStringList a;
        for (const auto& l : arts)
            a << QString::fromStdString(l).trimmed();
        QCOMPARE(a, QStringList({"Itinerario 11", "", "T327", "", "T386", "", "T387", "T388", "T389"}));
    }

    void reportLines()
    {
        DegreeCount = 1;
        DegreeNames[1] = "Medicina                    ";
        // This record holds both 3 and 11, so Medicina is listed under both itineraries.
        DegreeRecords[1] = {0, 5, 0, 3, 11};
        HigherTitleCount = 1;
        HigherTitles[1] = "Laboratorio";
        HigherTitleRecords[1] = {0, 3, 0, 0, 0};
        std::vector<std::string> q(13), i(13), m(13);
        for (int k = 1; k <= 12; ++k) {
            q[std::size_t(k)] = "q" + std::to_string(k);
            i[std::size_t(k)] = "i" + std::to_string(k);
            m[std::size_t(k)] = "m" + std::to_string(k);
        }
        CounselOrder order{};
        const int best[] = {3, 11, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12};
        for (int k = 1; k <= 12; ++k)
            order[std::size_t(k)] = best[k - 1];
        const CounselReport r = BuildCounselReportLines("Ana", q, i, m, order, 12);

        const auto& one = r.rankings.lines;
        QCOMPARE(int(one.size()), 51);  // lines 0..50
        QCOMPARE(one[0], std::string("T284 Ana"));
        QCOMPARE(one[1], std::string("T596 T597"));
        QCOMPARE(one[3], std::string(26, ' ') + "T279");
        QCOMPARE(one[5], std::string("     q1"));
        QCOMPARE(one[16], std::string("     q12"));
        QCOMPARE(one[19], std::string(26, ' ') + "T280");
        QCOMPARE(one[21], std::string("     i1"));
        QCOMPARE(one[35], std::string(11, ' ') + "T285");
        QCOMPARE(one[48], std::string("     m12"));
        QCOMPARE(one[49], std::string());
        QCOMPARE(one[50], std::string(44, ' ') + "T598");
        QCOMPARE(QList<int>(r.rankings.bold.begin(), r.rankings.bold.end()), QList<int>({3, 19, 35}));

        QStringList two;
        for (const auto& l : r.studies.lines)
            two << QString::fromStdString(l);
        const QString rule(29, '_');
        QCOMPARE(two, QStringList({"T340", "",
                                   "Itinerario 3", "", "T327", " Medicina", "", "T326", " Laboratorio", "", rule, "",
                                   "Itinerario 11", "", "T327", " Medicina", "", "T386", "", "T387", "T388", "T389",
                                   "", rule, "",
                                   "Itinerario 1", "", "T327", "", "T326", "", rule, ""}));
        QCOMPARE(QList<int>(r.studies.bold.begin(), r.studies.bold.end()), QList<int>({2, 12, 25}));
    }

    // With two itineraries each of the three ranking sections shrinks by ten lines: 51 - 30 = 21.
    // The studies page holds two blocks, each with one bold name line.
    void reportWithFewerThanThreeItineraries()
    {
        // Slot 0 plus one line for each of the two itineraries.
        std::vector<std::string> lines(3, "x");
        // Slot 0 of the order is unused.
        CounselOrder order{0, 2, 1};
        const CounselReport r = BuildCounselReportLines("Ana", lines, lines, lines, order, 2);
        QCOMPARE(int(r.studies.bold.size()), 2);
        QCOMPARE(int(r.rankings.lines.size()), 51 - 3 * 10);
    }

    // Each itinerary of the sample data shows the icon of what it is about (the pictures that
    // tools/sprites draws), in the itineraries' results and in the counselling rankings.
    void itineraryIconsShowTheirItinerary_data()
    {
        QTest::addColumn<int>("itinerary");
        QTest::addColumn<QString>("name");  // how its line of "itinerar" starts
        QTest::addColumn<int>("icon");
        // The picture text only labels the data row.
        const struct {
            int itinerary;
            const char* name;
            int icon;
            const char* picture;
        } rows[] = {
            {1, "Científico", 1, "leaf under a magnifier"},
            {2, "Deportivo", 31, "ball"},
            {3, "Ciencias de la salud", 16, "red cross"},
            {4, "Tecnológico", 13, "atom"},
            {5, "Económico", 25, "briefcase and coin"},
            {6, "Jurídico", 29, "building with columns"},
            {7, "Educativo", 17, "blackboard and a pupil"},
            {8, "Humanístico", 23, "open book and quill"},
            {9, "Lenguas", 24, "speech bubbles"},
            {10, "Ciencias sociales", 14, "two people"},
            {11, "Artes plásticas", 27, "brush and pencil on a canvas"},
            {12, "Música", 26, "musical note and mask"},
            {13, "Imagen", 28, "plan and pencil"},
        };
        for (const auto& r : rows)
            QTest::addRow("%d %s: %s", r.itinerary, r.name, r.picture)
                << r.itinerary << QString::fromUtf8(r.name) << r.icon;
    }
    // The name is checked against line itinerary - 1 of the sample file. The counselling icon is
    // checked only for itineraries within kCounselItineraries.
    void itineraryIconsShowTheirItinerary()
    {
        QFETCH(int, itinerary);
        QFETCH(QString, name);
        QFETCH(int, icon);
        const auto lines = test::sampleDataLines("cas/itinerar");
        QVERIFY(int(lines.size()) >= itinerary);
        // The sample file is Latin-1 while the expected names are UTF-8 literals, so the line is
        // converted first.
        QVERIFY(QString::fromStdString(Latin1ToUtf8(lines[std::size_t(itinerary - 1)])).startsWith(name));
        QCOMPARE(ItineraryIconIndex(itinerary), icon);
        if (itinerary <= kCounselItineraries)
            QCOMPARE(CounselIconIndex(itinerary), icon);
    }
};

// Runs the tests under QCoreApplication, with no GUI, since no window is created; the moc include
// is needed for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestCounsel)
#include "test_counsel.moc"
