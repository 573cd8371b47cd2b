// The readers and the arithmetic of the vocational statistics: the title list with its family
// groups, plain statistics lines, the centres of each higher title, family values and where
// the bars of the charts stand.
#include "fixture.h"
#include "statscentres.h"

#include "shared/data/tables.h"
#include "shared/data/vocationalstats.h"

#include <QtTest>

using namespace tavrino;

class TestVocationalStats : public QObject {
    Q_OBJECT

private slots:
    // Kept lines are trimmed. Reading ends at a line starting "-!" or at a blank line. Each line's
    // group is the number of "-" headings seen so far, so lines before any heading get 0.
    void readStatTitles_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QList<int>>("groups");
        QTest::newRow("stops at -!") << QStringList{"-A", "x", "-!C", "y"} << QStringList{"-A", "x"}
                                     << QList<int>{1, 1};
        QTest::newRow("stops at an empty line")
            << QStringList{"-A", "x", "   ", "-B", "y"} << QStringList{"-A", "x"} << QList<int>{1, 1};
        QTest::newRow("-| loses its bar, groups count headings")
            << QStringList{"-A", "x", "-|B", "y", "z"} << QStringList{"-A", "x", "-B", "y", "z"}
            << QList<int>{1, 1, 2, 2, 2};
        QTest::newRow("trimmed, converted") << QStringList{QString::fromLatin1("  T\xe9" "cnico  "), "\tx"}
                                            << QStringList{"Técnico", "x"} << QList<int>{0, 0};
    }
    void readStatTitles()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, kept);
        QFETCH(QList<int>, groups);
        test::DataFixture f;
        std::string bytes;
        for (const QString& l : file)
            bytes += l.toLatin1().toStdString() + "\n";
        f.write("fp", bytes);
        StatLineTable table;
        StatValueTable g{};
        // Starting from -1 proves the reader sets the count itself.
        std::int32_t count = -1;
        QVERIFY(ReadStatTitles(f.path("fp"), table, g, count).opened);
        QCOMPARE(count, kept.size());
        for (int i = 1; i <= count; ++i) {
            QCOMPARE(QString::fromStdString(table[std::size_t(i)]), kept[i - 1]);
            QCOMPARE(g[std::size_t(i)], groups[i - 1]);
        }
    }

    // A missing file reports not opened and leaves the count at 0.
    void readStatLinesStopsAtBlankAndBounds()
    {
        test::DataFixture f;
        f.writeLines("a", {"uno", " dos ", "  ", "tres"});
        StatLineTable table;
        std::int32_t count = 0;
        QVERIFY(ReadStatLines(f.path("a"), table, count).opened);
        QCOMPARE(count, 2);
        QCOMPARE(table[2], std::string("dos"));
        // More lines than the table holds: the first 200 are kept, line 201 is named.
        std::string many;
        for (int i = 1; i <= 205; ++i)
            many += "l" + std::to_string(i) + "\n";
        f.write("b", many);
        const StatReadResult r = ReadStatLines(f.path("b"), table, count);
        QCOMPARE(count, kStatCapacity);
        QCOMPARE(r.overflowLine, 201);
        QVERIFY(!ReadStatLines(f.path("none"), table, count).opened);
        QCOMPARE(count, 0);
    }

    // Only a decimal point is accepted, and the value is stored in tenths with halves rounded to
    // even: "12.5" gives 125, " 7 " gives 70, and "0.25" gives 2. A comma, text, a lone point or
    // anything after the number fails.
    void parseFamilyValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal point") << "12.5" << true << 125;
        QTest::newRow("decimal comma") << "12,5" << false << 0;
        QTest::newRow("whole number, blanks") << " 7 " << true << 70;
        QTest::newRow("half rounds to even") << "0.25" << true << 2;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("text") << "n.d." << false << 0;
        QTest::newRow("point alone") << "." << false << 0;
        QTest::newRow("cut name after the number") << "5.2 S" << false << 0;
    }
    void parseFamilyValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        std::int32_t v = 0;
        QCOMPARE(ParseFamilyValue(text.toStdString(), v), ok);
        if (ok)
            QCOMPARE(v, value);
    }

    // Lengths are from the start of the bar. A title taught nowhere still gets a 12-unit bar, and
    // 45 centres reach 25.
    void barGeometry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("length");
        QTest::newRow("title taught nowhere") << 0 << 0 << 12;
        QTest::newRow("title, 10 centres") << 0 << 10 << 15;
        QTest::newRow("title, 45 centres") << 0 << 45 << 25;
        QTest::newRow("family 12.5") << 1 << 125 << 136;
    }
    void barGeometry()
    {
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(int, length);
        const auto k = ChartKind(kind);
        QCOMPARE(BarLength(k, value), length);
        const int origin = k == ChartKind::Titles ? kTitlesOrigin : kFamiliesOrigin;
        // For bar position 3, both kinds give top 90 and bottom 110 whatever the value. Only the
        // end depends on the value.
        const BarPlace p = PlaceBar(k, origin, 3, value);
        QCOMPARE(p.top, 90);
        QCOMPARE(p.bottom, 110);
        QCOMPARE(p.end, origin + length);
    }

    // The maximum is the count minus 14, and at least 1: 20 gives 6, 26 gives 12, and 9 gives 1.
    // Positions stay within 1..maximum, so the last title with 20 titles sits at 6.
    void scrollPosition_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::newRow("title 5: from the first") << 5 << 20 << 6 << 1;
        QTest::newRow("middle") << 12 << 20 << 6 << 4;
        QTest::newRow("last title: the last 15") << 20 << 20 << 6 << 6;
        QTest::newRow("last family") << 26 << 26 << 12 << 12;
        QTest::newRow("fewer than 15 items") << 9 << 9 << 1 << 1;
    }
    void scrollPosition()
    {
        QFETCH(int, selected);
        QFETCH(int, count);
        QFETCH(int, maximum);
        QFETCH(int, position);
        QCOMPARE(ChartScrollMaximum(count), maximum);
        QCOMPARE(ChartScrollPosition(selected, maximum), position);
    }

    void centreCounts()
    {
        // The fixture supplies the higher titles of each centre that CountTitleCentres reads.
        test::SetStatisticsCentres();
        StatValueTable v{};
        v[7] = 9;  // a previous chart's value is not kept
        CountTitleCentres(v);
        QCOMPARE(v[2], 3);  // twice in one row counts twice
        QCOMPARE(v[3], 1);
        QCOMPARE(v[5], 1);
        QCOMPARE(v[7], 0);
        // The count is set far past the table, and the title cell is set to 99. The call must
        // still finish and must still find title 2 at least three times.
        CentreCount1 = 5000;  // a count past the table is bounded
        HigherPlaceTitles[1][2][0] = 99;
        CountTitleCentres(v);
        QVERIFY(v[2] >= 3);
    }
};

QTEST_GUILESS_MAIN(TestVocationalStats)
#include "test_vocationalstats.moc"
