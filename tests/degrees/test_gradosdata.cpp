/*
 * Tests the readers and builders of the degree data against small files written by test fixtures.
 * One test covers 70-character short lines, another the splitting of profession lines into fields,
 * another the swapping of '<' and '-' marks. Another checks that a missing required file fails the
 * read and leaves the count alone. That failure also sets StartupFailed and sends one desktop
 * message. The last test runs in order: each list is loaded before the builder that reads it, and
 * the degree count is set before the records are read.
 */
#include "degreefixture.h"
#include "recordingdesktop.h"

#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"

#include <QtTest>

using namespace tavrino;

class TestGradosData : public QObject {
    Q_OBJECT
private slots:
    // StartupFailed is program-wide and is only ever raised, so clearing it before each test lets
    // the missing-file case expect exactly 1.
    void init() { StartupFailed = 0; }

    void shortLinesKeepBlanksAndCutAt70()
    {
        test::DataFixture fx;
        // The second line is 80 characters, so only its first 70 should come back. The first keeps
        // its outer blanks, and its byte \xED is expected back as the í of this source text.
        fx.writeLines("m", {"  Lat\xEDn  ", std::string(80, 'x')});
        std::array<FixedText<70>, 101> lines;
        std::int32_t n = 0;
        // Lines are stored from index 1, and n receives the number read.
        QVERIFY(ReadShortLines70(fx.path("m"), lines, n));
        QCOMPARE(n, 2);
        QCOMPARE(lines[1].str(), std::string("  Latín  "));
        QCOMPARE(lines[2].size(), std::size_t(70));
    }

    void missingRequiredFilesAreReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("materiasp") << "materiasp";
        QTest::newRow("profesio") << "profesio";
    }
    void missingRequiredFilesAreReported()
    {
        QFETCH(QString, file);
        test::RecordingDesktop desk;
        test::DataFixture fx;
        std::array<FixedText<70>, 101> lines;
        // n starts at -1 so that a failing read can be shown to leave the count untouched.
        std::int32_t n = -1;
        const auto path = fx.path(file.toStdString());
        // Each data row checks one reader against its own missing file.
        const bool ok = file == "materiasp" ? ReadShortLines70(path, lines, n)
                                            : ReadProfessions(path, n);
        QVERIFY(!ok);
        QCOMPARE(n, -1);
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(desk.messages.size(), 1);
        // The one message has a fixed prefix and names the missing file.
        QVERIFY(desk.messages[0].startsWith("Faltan ficheros ("));
        QVERIFY(desk.messages[0].contains(file));
    }

    void professionFields()
    {
        test::DataFixture fx;
        // Fields go by column: "A001" is the first code, "A003" the second, and the rest is the
        // name.
        fx.writeLines("profesio", {"A001 A003 M\xE9" "dico", "B002"});
        std::int32_t n = 0;
        QVERIFY(ReadProfessions(fx.path("profesio"), n));
        QCOMPARE(n, 2);
        QCOMPARE(ProfessionCount, 0);  // the caller's count is the one given
        QCOMPARE(Professions[1].code1.str(), std::string("A001"));
        QCOMPARE(Professions[1].code2.str(), std::string("A003"));
        // A short line gets its name from the added blanks.
        QCOMPARE(Professions[1].name.str(), "Médico" + std::string(22, ' '));
        // "B002" has no second code or name, so both come back as blanks of the widths shown.
        QCOMPARE(Professions[2].code1.str(), std::string("B002"));
        QCOMPARE(Professions[2].code2.str(), std::string("    "));
        QCOMPARE(Professions[2].name.str(), std::string(16, ' '));
    }

    void swapMarks()
    {
        test::DataFixture fx;
        // Leading '<' and '-' trade places, and blanks on either side are trimmed; the reader
        // returns the number of lines, 3.
        fx.writeLines("c", {"<Campus", "-Grado  ", "  Otro"});
        std::array<std::string, 151> lines;
        QCOMPARE(ReadLinesSwapMarks(fx.path("c"), lines), 3);
        QCOMPARE(lines[1], std::string("-Campus"));
        QCOMPARE(lines[2], std::string("<Grado"));
        QCOMPARE(lines[3], std::string("Otro"));
    }

    void familyGroupsActivitiesBranchesMarkers()
    {
        // install writes the fixture's "cas/" list files that the loads below read.
        test::DegreeFixture d;
        d.install();
        QVERIFY(LoadListFileRaw(d.fx.path("cas/familias"), Families, FamilyCount));
        BuildFamilyGroups();
        // Nine groups are built, and the last holds three families, 9 to 11.
        QCOMPARE(FamilyGroupCount, 9);
        QCOMPARE(FamilyGroups[1].name.str(), std::string("Grupo 1"));
        QCOMPARE(FamilyGroups[9].families, (std::array<std::int32_t, 3>{9, 10, 11}));

        QVERIFY(LoadListFileRaw(d.fx.path("cas/activida"), Activities, ActivityCount));
        // The code is split off each activity entry: entry 2 gives "A002", and the list keeps
        // "Actividad 2".
        SplitActivityCodes();
        QCOMPARE(ActivityCodes[2].str(), std::string("A002"));
        QCOMPARE(Activities[2].str(), std::string("Actividad 2"));

        QVERIFY(LoadListFile(d.fx.path("cas/carreran"), DegreeNames, DegreeCount, ListWidth));
        // The first field of each record is its branch: 6 for the first record and 0 for the
        // second. DegreeCount is set to 2 so that just these two records are read.
        d.fx.writeLines("rec", {"6;0;0;0;0;0;0;0;0;1;0;0;0;0", "0;0;0;0;0;0;0;0;0;2;0;0;0;0"});
        DegreeCount = 2;
        QVERIFY(LoadDegreeRecords(d.fx.path("rec")));
        FillDegreeBranch();
        QCOMPARE(DegreeBranch[1], 6);  // kept as read
        QCOMPARE(DegreeBranch[2], 0);

        QVERIFY(LoadListFile(d.fx.path("cas/fp"), HigherTitles, HigherTitleCount, TitleListWidth));
        // Headings come from the same "cas/fp" file as the titles.
        QVERIFY(LoadListHeadings(d.fx.path("cas/fp"), HigherHeadings, HigherHeadingCount,
                                 TitleListWidth, HigherHeadingLines));
        // TitleMarkers is program-wide, so it is cleared before the markers are computed.
        TitleMarkers = {};
        ComputeTitleMarkers();
        QCOMPARE(TitleMarkers[1], 1);  // one heading before "-|Otros"
        QCOMPARE(TitleMarkers[2], 3);  // "-|Otros": "|" is its second character
        QCOMPARE(TitleMarkers[3], 5);  // " !Tit"
    }
};

// No widgets are built here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestGradosData)
#include "test_gradosdata.moc"
