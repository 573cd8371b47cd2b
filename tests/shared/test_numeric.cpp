/*
 * Checks the loaders that read semicolon-separated numeric data files into shared global tables.
 * Each test writes a file through a DataFixture, calls one loader, then inspects the tables, the
 * messages caught by DataMessages, and StartupFailed. Loaders also read global counts:
 * LoadDegreeUniversities is sized by DegreeCount, and LoadPlaceBlocks by the four centre counts.
 * Tests set these before the call and set them back to 0 afterwards, so later tests do not inherit
 * them. Table rows are 1-based and follow the file's line numbers, which the error messages quote.
 */
#include "datatest.h"
#include "fixture.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"

#include <QtTest>

using namespace tavrino;

namespace {

// Ends every line, the last one included, with CRLF, so these files also exercise Windows line
// endings.
std::string join(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& l : lines)
        all += l + "\r\n";
    return all;
}

// Sets every entry to -1, so any row a place loader leaves unwritten stays recognisable.
void clearPlaces(PlaceTitleTables& t)
{
    for (auto& table : t)
        for (auto& row : table)
            row.fill(-1);
}

}  // namespace

class TestNumeric : public QObject {
    Q_OBJECT
private slots:
    void readTextLinesReplacesThePreviousFile()
    {
        test::DataFixture fx;
        // The last line has no line ending and still counts, giving 3 lines in the 1-based
        // SharedLines.
        fx.write("a", "1;2\r\n3;4\r\n5");
        fx.write("b", "9\n");
        std::int32_t count = 0;
        QVERIFY(ReadTextLines(fx.path("a"), count));
        QCOMPARE(count, 3);
        QCOMPARE(SharedLines[3], std::string("5"));
        // Reading the shorter file clears the lines the first file left beyond its own count.
        QVERIFY(ReadTextLines(fx.path("b"), count));
        QCOMPARE(count, 1);
        QCOMPARE(SharedLines[1], std::string("9"));
        QVERIFY(SharedLines[2].empty());
        QVERIFY(SharedLines[3].empty());
    }

    void readTextLinesOfAMissingFile()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        fx.write("a", "1\n2\n");
        std::int32_t count = 0;
        // Loading a file first shows that a failed read empties SharedLines and resets the count
        // to 0 instead of keeping the old lines.
        ReadTextLines(fx.path("a"), count);
        QVERIFY(!ReadTextLines(fx.path("nada"), count));
        QCOMPARE(count, 0);
        QVERIFY(SharedLines[1].empty());
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY(msgs.list[0].startsWith("Faltan ficheros ("));
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    void containsInt()
    {
        std::array<std::int32_t, 16> v{};
        v[1] = 4;
        v[2] = 9;
        v[15] = 3;
        // ContainsInt only looks at indices 1..n: 9 at index 2 is found with n = 2 but not with n
        // = 1, and n = 0 searches nothing even though v[0] holds 0.
        QVERIFY(ContainsInt(v, 9, 2));
        QVERIFY(!ContainsInt(v, 9, 1));
        QVERIFY(!ContainsInt(v, 0, 0));
        QVERIFY(ContainsInt(v, 3, 99));  // n is held to the table
    }

    void questionTable()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        QuestionTable table{};
        for (auto& row : table)
            row.fill(99);
        // Line r fills row r: the first field is the count, stored in column 0, and the items go
        // to columns 1..count. "3;4;0;7" writes 3, 4 and 7 into columns 0, 1 and 3, and "2;1;2;88"
        // reads only two items, so 88 is never stored.
        fx.write("cuestiocua", join({"0", "3;4;0;7", "2;1;2;88"}));
        QVERIFY(LoadQuestionTable(fx.path("cuestiocua"), table));
        QVERIFY(msgs.list.isEmpty());
        QCOMPARE(table[1][0], std::uint8_t(99));  // count 0 writes nothing
        QCOMPARE(table[1][1], std::uint8_t(99));
        QCOMPARE(table[2][0], std::uint8_t(3));
        QCOMPARE(table[2][1], std::uint8_t(4));
        QCOMPARE(table[2][2], std::uint8_t(99));  // item 0 leaves the entry as it was
        QCOMPARE(table[2][3], std::uint8_t(7));
        QCOMPARE(table[3][2], std::uint8_t(2));
        QCOMPARE(table[3][3], std::uint8_t(99));  // beyond the count
    }

    // A bad line is reported with its number and leaves its row as it was.
    void questionTableErrors_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not a number") << QByteArray("2;4;x");
        QTest::newRow("empty field") << QByteArray("2;;4");
        QTest::newRow("empty line") << QByteArray("");
        QTest::newRow("fewer items than the count") << QByteArray("3;4;5");
        // Counts are limited to 50 and items to one byte; a count of 51 fails even though 51 items
        // follow it.
        QTest::newRow("count beyond 50") << QByteArray("51;" + QByteArray("1;").repeated(50) + "1");
        QTest::newRow("negative count") << QByteArray("-1;4");
        QTest::newRow("beyond a byte") << QByteArray("1;256");
    }
    void questionTableErrors()
    {
        QFETCH(QByteArray, line);
        test::DataMessages msgs;
        test::DataFixture fx;
        QuestionTable table{};
        fx.write("cuestioint", join({"1;5", line.toStdString(), "1;6"}));
        QVERIFY(!LoadQuestionTable(fx.path("cuestioint"), table));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY2(msgs.list[0].contains(QString::fromStdString(fx.path("cuestioint").string()) +
                                       ", línea 2"),
                 qPrintable(msgs.list[0]));
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(table[1][1], std::uint8_t(5));
        QCOMPARE(table[2][0], std::uint8_t(0));
        QCOMPARE(table[2][1], std::uint8_t(0));
        QCOMPARE(table[3][1], std::uint8_t(6));
    }

    void questionTableWithMoreThanTwentyRows()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        QuestionTable table{};
        std::vector<std::string> lines(21, "1;1");
        fx.write("cuestioeso", join(lines));
        QVERIFY(!LoadQuestionTable(fx.path("cuestioeso"), table));
        QCOMPARE(table[20][1], std::uint8_t(1));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY(msgs.list[0].contains("línea 21"));
    }

    void degreeRecords()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        fx.write("datgradosphp",
                 join({"1;2;3;4;5;6;7;8;9;10;11;12;13;14;99", "5;0;0;0;0;0;0;0;0;77;0;0;0;-1"}));
        QVERIFY(LoadDegreeRecords(fx.path("datgradosphp")));
        QVERIFY(msgs.list.isEmpty());
        QCOMPARE(DegreeRecords[1][1], 1);
        QCOMPARE(DegreeRecords[1][14], 14);
        QCOMPARE(DegreeRecords[2][10], 77);
        QCOMPARE(DegreeRecords[2][14], -1);
    }

    void recordErrors_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QByteArray>("line");
        // Degree records need 14 integer fields, higher title records at least 24 and medium title
        // records 7; letters and decimals are errors.
        QTest::newRow("degree: 13 fields") << 0 << QByteArray("1;2;3;4;5;6;7;8;9;10;11;12;13");
        QTest::newRow("degree: a letter") << 0 << QByteArray("1;2;3;4;5;6;7;8;9;x;11;12;13;14");
        QTest::newRow("higher: 23 fields") << 1 << QByteArray("1;").repeated(22) + "1";
        QTest::newRow("medium: 6 fields") << 2 << QByteArray("1;2;3;4;5;6");
        QTest::newRow("medium: 1.5") << 2 << QByteArray("1;2;3;4;5;6;1.5");
    }
    void recordErrors()
    {
        QFETCH(int, loader);
        QFETCH(QByteArray, line);
        test::DataMessages msgs;
        test::DataFixture fx;
        fx.write("datos", line.toStdString() + "\n");
        // Rows are preset to -5 so that a row the loader leaves untouched differs from one it
        // writes.
        DegreeRecords[1].fill(-5);
        HigherTitleRecords[1].fill(-5);
        MediumTitleRecords[1].fill(-5);
        bool ok = true;
        int first = 0;
        switch (loader) {
        case 0: ok = LoadDegreeRecords(fx.path("datos")); first = DegreeRecords[1][1]; break;
        case 1:
            ok = LoadHigherTitleRecords(fx.path("datos"));
            // The higher loader leaves the row at 0 rather than -5, so its result is translated to
            // keep the shared check on -5.
            first = HigherTitleRecords[1][1] == 0 ? -5 : 1;  // cleared first, then skipped
            break;
        case 2: ok = LoadMediumTitleRecords(fx.path("datos")); first = MediumTitleRecords[1][1]; break;
        }
        QVERIFY(!ok);
        QCOMPARE(first, -5);
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY(msgs.list[0].contains("línea 1"));
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    void higherTitleRecordsKeepFieldTwentyFiveZero()
    {
        test::DataFixture fx;
        std::string line;
        for (int f = 1; f <= 26; ++f)
            line += std::to_string(f) + (f < 26 ? ";" : "");
        fx.write("datfpsphp", line + "\n");
        // The file holds 25 in field 25 and the table held 7 there, yet the loader leaves 0, while
        // field 24 takes the file's value.
        HigherTitleRecords[1][25] = 7;
        QVERIFY(LoadHigherTitleRecords(fx.path("datfpsphp")));
        QCOMPARE(HigherTitleRecords[1][24], 24);
        QCOMPARE(HigherTitleRecords[1][25], 0);
    }

    void mediumTitleRecords()
    {
        test::DataFixture fx;
        // The second record has no final line ending and is still read.
        fx.write("datfpmphp", "1;2;3;4;5;6;7\n7;6;5;4;3;2;1");
        QVERIFY(LoadMediumTitleRecords(fx.path("datfpmphp")));
        QCOMPARE(MediumTitleRecords[1][7], 7);
        QCOMPARE(MediumTitleRecords[2][1], 7);
    }

    // Three degrees; each row is universities, then marks, then notes.
    void degreeUniversities_data()
    {
        QTest::addColumn<QByteArray>("notes");
        QTest::addColumn<QList<int>>("noteSet");
        // A note set holds its size in column 0, then the distinct non-zero notes in order of
        // first appearance: "2;0;5" gives {1, 5}, "2;0;0" gives {0}, and "2;9;3" stays unsorted as
        // {2, 9, 3}.
        QTest::newRow("notes 0 and 5") << QByteArray("2;0;5") << QList<int>{1, 5};
        QTest::newRow("all notes 0") << QByteArray("2;0;0") << QList<int>{0};
        QTest::newRow("same note twice") << QByteArray("2;4;4") << QList<int>{1, 4};
        QTest::newRow("first appearance order") << QByteArray("2;9;3") << QList<int>{2, 9, 3};
    }
    void degreeUniversities()
    {
        QFETCH(QByteArray, notes);
        QFETCH(QList<int>, noteSet);
        test::DataMessages msgs;
        test::DataFixture fx;
        DegreeCount = 3;
        // Filling with 77 lets the check on column 3 show that the note set row is cleared before
        // it is rebuilt.
        DegreeNewNoteSet[1].fill(77);
        fx.write("datcarnphp", join({"2;10;12", "0", "1;3",              //
                                     "2;55;100", "0", "1;10",            //
                                     notes.toStdString(), "0", "1;0"}));
        QVERIFY(LoadDegreeUniversities(fx.path("datcarnphp")));
        QVERIFY(msgs.list.isEmpty());
        QCOMPARE(DegreeUniversities[1][0], std::uint8_t(2));
        QCOMPARE(DegreeUniversities[1][2], std::uint8_t(12));
        QCOMPARE(DegreeCutoffMarks[1][1], std::uint8_t(55));
        QCOMPARE(DegreeCutoffMarks[3][1], std::uint8_t(10));
        QCOMPARE(DegreeUniversities[2][0], std::uint8_t(0));
        QList<int> got;
        for (int j = 0; j <= DegreeNewNoteSet[1][0]; ++j)
            got << DegreeNewNoteSet[1][j];
        QCOMPARE(got, noteSet);
        QCOMPARE(DegreeNewNoteSet[1][3], 0);  // cleared
        // Degree 3's only note is 0, so its set is empty.
        QCOMPARE(DegreeNewNoteSet[3][0], 0);
        DegreeCount = 0;
    }

    void degreeUniversitiesShortFileReadsNoOtherLines()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        DegreeCount = 2;
        // Seven "1;1" lines are left in SharedLines, so a loader reading past the end of the
        // shorter file would pick them up.
        fx.write("otro", join({"1;1", "1;1", "1;1", "1;1", "1;1", "1;1", "1;1"}));
        std::int32_t count = 0;
        ReadTextLines(fx.path("otro"), count);
        DegreeNewNotes[1].fill(0);
        DegreeNewNotes[2].fill(0);
        fx.write("datcarnphp", join({"1;3", "1;4", "1;50", "1;60"}));  // notes block missing
        QVERIFY(!LoadDegreeUniversities(fx.path("datcarnphp")));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY2(msgs.list[0].contains("línea 5"), qPrintable(msgs.list[0]));
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(DegreeCutoffMarks[2][1], std::uint8_t(60));
        // The notes stay 0, showing that nothing was taken from the stale lines.
        QCOMPARE(DegreeNewNotes[1][1], std::uint8_t(0));
        QCOMPARE(DegreeNewNotes[2][0], std::uint8_t(0));
        DegreeCount = 0;
    }

    void degreeUniversitiesErrors_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("where");
        // Marks and universities must fit in a byte and not be negative, and a degree holds at
        // most 125 universities. A DegreeCount of 351 exceeds the table and is reported with that
        // count.
        QTest::newRow("mark beyond a byte") << 1 << QByteArray("1;1\n1;256\n1;0\n") << "línea 2";
        QTest::newRow("negative university") << 1 << QByteArray("1;-1\n1;5\n1;0\n") << "línea 1";
        QTest::newRow("more than 125") << 1
            << QByteArray("126;" + QByteArray("1;").repeated(125) + "1\n0\n0\n") << "línea 1";
        QTest::newRow("more degrees than the table") << 351 << QByteArray("0\n") << "351 grados";
    }
    void degreeUniversitiesErrors()
    {
        QFETCH(int, degrees);
        QFETCH(QByteArray, file);
        QFETCH(QString, where);
        test::DataMessages msgs;
        test::DataFixture fx;
        DegreeCount = degrees;
        fx.write("datcarnphp", file.toStdString());
        QVERIFY(!LoadDegreeUniversities(fx.path("datcarnphp")));
        QVERIFY(!msgs.list.isEmpty());
        QVERIFY2(msgs.list[0].contains(where), qPrintable(msgs.list[0]));
        QCOMPARE(StartupFailed, std::uint8_t(1));
        DegreeCount = 0;
    }

    void moreThanFifteenDistinctNotes()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        DegreeCount = 1;
        std::string univ = "16", marks = "16", notes = "16";
        for (int j = 1; j <= 16; ++j) {
            univ += ";" + std::to_string(j);
            marks += ";50";
            notes += ";" + std::to_string(j);
        }
        fx.write("datcarnphp", join({univ, marks, notes}));
        QVERIFY(!LoadDegreeUniversities(fx.path("datcarnphp")));
        // The set stops at 15 distinct notes, keeping notes 1..15, and the load fails.
        QCOMPARE(DegreeNewNoteSet[1][0], 15);
        QCOMPARE(DegreeNewNoteSet[1][15], 15);
        DegreeCount = 0;
    }

    // The four blocks follow the four centre lists, whatever their sizes.
    void placeBlocks_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("1 1 1 1") << QList<int>{1, 1, 1, 1};
        QTest::newRow("2 0 1 3") << QList<int>{2, 0, 1, 3};
        QTest::newRow("0 0 0 2") << QList<int>{0, 0, 0, 2};
        QTest::newRow("3 2 0 0") << QList<int>{3, 2, 0, 0};
    }
    void placeBlocks()
    {
        QFETCH(QList<int>, counts);
        test::DataMessages msgs;
        test::DataFixture fx;
        std::vector<std::string> lines;
        for (int list = 1; list <= 4; ++list) {
            // centreCount(list) is assignable, so each list's count is set here. The file then
            // holds one line per centre in list order: counts 2 0 1 3 give six lines, two for list
            // 1, one for list 3 and three for list 4.
            centreCount(list) = counts[list - 1];
            // centre i of list b teaches the titles b*100+i and 7, or nothing for i = 2
            for (int i = 1; i <= counts[list - 1]; ++i)
                lines.push_back(i == 2 ? "0" : "2;" + std::to_string(list * 100 + i) + ";7");
        }
        fx.write("datluggsphp", join(lines));
        clearPlaces(HigherPlaceTitles);
        QVERIFY(LoadPlaceBlocks(fx.path("datluggsphp"), HigherPlaceTitles));
        QVERIFY(msgs.list.isEmpty());
        for (int list = 1; list <= 4; ++list) {
            for (int i = 1; i <= counts[list - 1]; ++i) {
                const auto& row = HigherPlaceTitles[list][i];
                if (i == 2) {
                    QCOMPARE(row[0], 0);
                } else {
                    QCOMPARE(row[0], 2);
                    QCOMPARE(row[1], list * 100 + i);
                    QCOMPARE(row[2], 7);
                }
            }
            // The row just past each list's count stays -1, so no block spills into the following
            // row.
            QCOMPARE(HigherPlaceTitles[list][counts[list - 1] + 1][0], -1);
        }
        for (int list = 1; list <= 4; ++list)
            centreCount(list) = 0;
    }

    void placeBlocksErrors_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("where");
        // Fewer lines than the four centre lists: the file is short, and named first.
        QTest::newRow("short file")
            << QByteArray("1;5\n1;6\n")
            << "datlugbasphp, línea 3: faltan líneas (hay 2 líneas, y ";
        QTest::newRow("empty file") << QByteArray("") << "datlugbasphp: el fichero está vacío (";
        // More: the lists are short, and named first.
        QTest::newRow("long file") << QByteArray("1;5\n1;6\n0\n0\n")
                                   << "lu4: tienen 3 líneas entre los cuatro";
        QTest::newRow("26 titles") << QByteArray("26;" + QByteArray("1;").repeated(25) + "1\n0\n0\n")
                                   << "línea 1";
        QTest::newRow("fewer titles than the count") << QByteArray("0\n3;1;2\n0\n") << "línea 2";
    }
    void placeBlocksErrors()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, where);
        test::DataMessages msgs;
        test::DataFixture fx;
        // These counts ask for three lines, one each for lists 1, 2 and 4. List 3 has no centres,
        // so row [3][1] must remain -1 whatever happens.
        CentreCount1 = 1;
        CentreCount2 = 1;
        CentreCount3 = 0;
        CentreCount4 = 1;
        clearPlaces(BasicPlaceTitles);
        fx.write("datlugbasphp", file.toStdString());
        QVERIFY(!LoadPlaceBlocks(fx.path("datlugbasphp"), BasicPlaceTitles));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY2(msgs.list[0].contains(where), qPrintable(msgs.list[0]));
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(BasicPlaceTitles[3][1][0], -1);
        CentreCount1 = CentreCount2 = CentreCount4 = 0;
    }

    // An editor's empty lines at the end, or lines after the blocks the counts ask for, are
    // not read: every loader gives what the lines before them hold, with no message.
    void linesAfterTheNeededOnesAreIgnored_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QByteArray>("after");
        const QList<QPair<const char*, QByteArray>> tails = {
            {"an empty line", "\n"},
            {"empty CRLF lines", "\r\n\r\n"},
            {"blanks and a tab", "  \n\t\n"}};
        const char* loaders[] = {"questions", "degrees", "higher", "medium", "universities",
                                 "places"};
        // Each of the six loaders is paired with each of the three tails, giving 18 rows.
        for (int l = 0; l < 6; ++l)
            for (const auto& [name, tail] : tails)
                QTest::newRow(qPrintable(QString("%1: %2").arg(loaders[l], name))) << l << tail;
    }
    void linesAfterTheNeededOnesAreIgnored()
    {
        QFETCH(int, loader);
        QFETCH(QByteArray, after);
        test::DataMessages msgs;
        test::DataFixture fx;
        const auto path = fx.path("datos");
        const std::string tail = after.toStdString();
        QuestionTable q{};
        bool ok = false;
        switch (loader) {
        case 0:
            fx.write("datos", "1;4\n2;5;6\n" + tail);
            ok = LoadQuestionTable(path, q);
            QCOMPARE(q[2][2], std::uint8_t(6));
            // Row 3 stays 0, so the tail was not read as a third question row.
            QCOMPARE(q[3][0], std::uint8_t(0));
            break;
        case 1:
            fx.write("datos", "1;2;3;4;5;6;7;8;9;10;11;12;13;14\n" + tail);
            ok = LoadDegreeRecords(path);
            QCOMPARE(DegreeRecords[1][14], 14);
            // SharedLineCount stays 1, so the blank tail is not counted as a line.
            QCOMPARE(SharedLineCount, 1);
            break;
        case 2: {
            std::string record = "9";
            // The record has 24 fields, the smallest count the higher loader accepts in these
            // tests.
            for (int f = 2; f <= 24; ++f)
                record += ";0";
            fx.write("datos", record + "\n" + tail);
            ok = LoadHigherTitleRecords(path);
            QCOMPARE(HigherTitleRecords[1][1], 9);
            break;
        }
        case 3:
            fx.write("datos", "1;2;3;4;5;6;7\n" + tail);
            ok = LoadMediumTitleRecords(path);
            QCOMPARE(MediumTitleRecords[1][7], 7);
            break;
        case 4:
            DegreeCount = 1;
            // One degree takes exactly three lines; its single note 2 gives a set of size 1.
            fx.write("datos", "1;3\n1;55\n1;2\n" + tail);
            ok = LoadDegreeUniversities(path);
            QCOMPARE(DegreeNewNotes[1][1], std::uint8_t(2));
            QCOMPARE(DegreeNewNoteSet[1][0], 1);
            DegreeCount = 0;
            break;
        case 5:
            CentreCount1 = 1;
            CentreCount4 = 1;
            clearPlaces(MediumPlaceTitles);
            // Lists 1 and 4 hold one centre each, so the two lines go to list 1 and list 4, and
            // the tail must not become a second centre of list 4.
            fx.write("datos", "1;8\n2;3;4\n" + tail);
            ok = LoadPlaceBlocks(path, MediumPlaceTitles);
            QCOMPARE(MediumPlaceTitles[4][1][2], 4);
            QCOMPARE(MediumPlaceTitles[4][2][0], -1);
            CentreCount1 = CentreCount4 = 0;
            break;
        }
        QVERIFY2(msgs.list.isEmpty(), qPrintable(msgs.list.join('\n')));
        QVERIFY(ok);
        QCOMPARE(StartupFailed, std::uint8_t(0));
    }

    // Blocks beyond the ones the lists count mean that a list and its records disagree (a
    // list cut short): the message names the list first.
    void recordsBeyondTheListsDisagree_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QString>("message");
        QTest::newRow("universities: a fourth block")
            << 4 << "Error en el fichero lista: tiene 1 líneas, pero %1 espera 2 (tres líneas por grado)";
        QTest::newRow("places: a fifth block")
            << 5 << "Error en los ficheros lu1, lu2, lu3 y lu4: tienen 2 líneas entre los cuatro, "
                    "pero %1 espera 4 (una línea por centro)";
    }
    void recordsBeyondTheListsDisagree()
    {
        QFETCH(int, loader);
        QFETCH(QString, message);
        test::DataMessages msgs;
        test::DataFixture fx;
        const auto path = fx.path("datos");
        // DataDir is emptied before loading; the expected messages name the list files with no
        // directory.
        DataDir.clear();
        if (loader == 4) {
            DegreeCount = 1;
            // One degree needs three lines, but six are given. The extra non-blank block makes the
            // message blame the list, which has 1 line while the data implies 2.
            fx.write("datos", "1;3\n1;4\n1;55\n1;56\n1;2\n1;0\n");
            QVERIFY(!LoadDegreeUniversities(path, "lista"));
            DegreeCount = 0;
        } else {
            CentreCount1 = 1;
            CentreCount4 = 1;
            // Two centres need two lines; four are given, so the four list files are blamed.
            fx.write("datos", "1;8\n2;3;4\n0\n0\n");
            QVERIFY(!LoadPlaceBlocks(path, MediumPlaceTitles));
            CentreCount1 = CentreCount4 = 0;
        }
        QCOMPARE(msgs.list, QStringList{message.arg(QString::fromStdString(path.string()))});
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    // Records that do not fit their table stay an error, also with empty lines after them.
    void recordsBeyondTheTableWithATrailingEmptyLine()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        std::vector<std::string> lines(201, "1;2;3;4;5;6;7");
        lines.push_back("");
        fx.write("datfpmphp", join(lines));
        QVERIFY(!LoadMediumTitleRecords(fx.path("datfpmphp")));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY2(msgs.list[0].contains("línea 201"), qPrintable(msgs.list[0]));
    }

    // A blank line among the records is still a bad record.
    void blankLineBeforeTheLastRecord()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        // An empty line before the last record is read as a bad record, unlike trailing blank
        // lines.
        fx.write("datfpmphp", "1;2;3;4;5;6;7\n\n1;2;3;4;5;6;7\n");
        QVERIFY(!LoadMediumTitleRecords(fx.path("datfpmphp")));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY2(msgs.list[0].contains("línea 2"), qPrintable(msgs.list[0]));
    }

    void missingNumericFiles_data()
    {
        QTest::addColumn<int>("loader");
        for (int i = 0; i < 6; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void missingNumericFiles()
    {
        QFETCH(int, loader);
        test::DataMessages msgs;
        test::DataFixture fx;
        const auto path = fx.path("nada");
        QuestionTable q{};
        bool ok = true;
        switch (loader) {
        case 0: ok = LoadQuestionTable(path, q); break;
        case 1: ok = LoadDegreeRecords(path); break;
        case 2: ok = LoadHigherTitleRecords(path); break;
        case 3: ok = LoadMediumTitleRecords(path); break;
        case 4: ok = LoadDegreeUniversities(path); break;
        case 5: ok = LoadPlaceBlocks(path, MediumPlaceTitles); break;
        }
        QVERIFY(!ok);
        // Every loader fails on a missing file with exactly the MissingFileMessage text for its
        // path.
        QCOMPARE(msgs.list, QStringList{QString::fromStdString(MissingFileMessage(path.string()))});
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(TestNumeric)
#include "test_numeric.moc"
