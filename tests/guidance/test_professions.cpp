// The professions questionnaire's data: reading its files, collecting and dealing the short
// statements, scoring the activities, the studies advised for a profession and the printout.
#include "fixture.h"
#include "recordingdesktop.h"
#include "widgethelpers.h"

#include "guidance/profeU.h"
#include "shared/data/lists.h"
#include "shared/data/professions.h"
#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <QtTest>

using namespace tavrino;

namespace {

// Fills the 1-based tables from index 1, naming each activity "Actividad " plus its code, and sets
// ActivityCount. Index 0 is left as it was.
void setActivities(std::initializer_list<const char*> codes)
{
    int a = 0;
    for (const char* c : codes) {
        ++a;
        ActivityCodes[std::size_t(a)] = c;
        ActivityNames[std::size_t(a)] = std::string("Actividad ") + c;
    }
    ActivityCount = a;
}

// Statement s: its two codes ("" = four blanks).
void setStatements(std::initializer_list<std::pair<const char*, const char*>> codes)
{
    // Statements are numbered from 1 with text "Frase s", and ShortStatementCount is set to how
    // many were given.
    int s = 0;
    for (const auto& [c1, c2] : codes) {
        ++s;
        ShortStatements[std::size_t(s)].code1 = c1;
        // An empty second code is stored as four blanks, the form readsTheFourFiles shows for a
        // blank field in the file.
        ShortStatements[std::size_t(s)].code2 = *c2 ? c2 : "    ";
        ShortStatements[std::size_t(s)].text = "Frase " + std::to_string(s);
    }
    ShortStatementCount = s;
}

// One profession row: its two activity codes, its name, and the two short statements it names,
// where 0 names none.
struct Prof {
    const char* code1;
    const char* code2;
    const char* name;
    int st1, st2;
};
// Statement numbers go to the ProfessionStatement tables at the same index as the profession, and
// the name gets ten trailing blanks.
void setProfessions(std::initializer_list<Prof> profs)
{
    int p = 0;
    for (const Prof& f : profs) {
        ++p;
        Professions[std::size_t(p)].code1 = f.code1;
        Professions[std::size_t(p)].code2 = *f.code2 ? f.code2 : "    ";
        Professions[std::size_t(p)].name = std::string(f.name) + "          ";
        ProfessionStatement1[std::size_t(p)] = f.st1;
        ProfessionStatement2[std::size_t(p)] = f.st2;
    }
    ProfessionCount = p;
}

// Every code slot is blanked first, so codes left from an earlier call do not remain.
// LongStatementCount only grows, and init resets it to 0 before each test.
void setLongStatement(int line, std::initializer_list<const char*> codes)
{
    LongStatement& l = LongStatements[std::size_t(line)];
    l.text = "Larga " + std::to_string(line);
    std::size_t k = 0;
    for (auto& c : l.codes)
        c = "    ";
    for (const char* c : codes)
        l.codes[k++] = c;
    LongStatementCount = std::max(LongStatementCount, line);
}

// Converts to QList so a result can be compared with QCOMPARE.
QList<int> qlist(const std::vector<int>& v) { return QList<int>(v.begin(), v.end()); }

using test::qlines;

}  // namespace

// The functions under test work on global tables. init zeroes the counts and assigns each UI text
// n that they read the text "T" plus n, so expected strings show which text was used; cleanup
// clears the texts again.
class TestProfessions : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        StartupFailed = 0;
        LongStatementCount = 0;
        DegreeCount = HigherTitleCount = MediumTitleCount = OtherStudyCount = 0;
        for (int n : {47, 113, 124, 609, 610, 624, 627, 628, 642})
            AssignUIText(n, "T" + std::to_string(n));
    }
    void cleanup() { ClearUITexts(); }

    // ---- Reading ----

    void readsTheFourFiles()
    {
        test::DataFixture fx;
        // The files are written in Latin-1 (\xF1, \xF3, \xED), and the reader returns UTF-8 text,
        // as the checks on ShortStatements[3] and ActivityName(1) show.
        fx.writeLines("fracortas", {"AC01 AC27 Hacer experimentos", "AC02      Cuidar a un enfermo",
                                    "AC03 AC02 Ense\xF1" "ar a ni\xF1" "os"});
        // The codes of a long statement start at column 115 (19 characters plus 96 blanks), in
        // 4-wide slots. In "AC03    AC05" the middle slot is blank, so slot 2 holds AC05.
        fx.writeLines("fralargas", {std::string("Me gusta la ciencia") + std::string(96, ' ') + "AC01AC27",
                                    std::string(115, 'x') + "AC03    AC05"});
        fx.writeLines("activida", {"AC01 Investigaci\xF3n cient\xED" "fica", "AC02 Sanidad"});
        // The two statement numbers are the last two 3-wide fields. "1106" splits into "  1" and
        // "106", a blank field reads 0, and the field holding x reads 0 because it is not a
        // number.
        fx.writeLines("profesio", {"AC01 AC27 Investigador cient\xED" "fico                   1106",
                                   "AC02      Cirujano                                  7   ",
                                   "AC03 AC02 Maestro                                   x 12"});
        std::int32_t shortCount = 0, longCount = 0, activities = 0, professions = 0;
        QVERIFY(ReadStatementsFile(fx.path("fracortas"), shortCount, StatementFile::Short));
        QVERIFY(ReadStatementsFile(fx.path("fralargas"), longCount, StatementFile::Long));
        QVERIFY(ReadStatementsFile(fx.path("activida"), activities, StatementFile::Activities));
        // The professions reader writes its count straight into the count passed, here
        // ProfessionCount itself.
        QVERIFY(ReadProfessionsWithStatements(fx.path("profesio"), ProfessionCount));
        professions = ProfessionCount;
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QCOMPARE(shortCount, 3);
        QCOMPARE(longCount, 2);
        QCOMPARE(activities, 2);
        QCOMPARE(ActivityCount, 2);
        QCOMPARE(professions, 3);

        QCOMPARE(ShortStatements[1].code1.str(), std::string("AC01"));
        QCOMPARE(ShortStatements[1].code2.str(), std::string("AC27"));
        QCOMPARE(ShortStatements[2].code2.str(), std::string("    "));
        QCOMPARE(ShortStatements[3].text.str(), std::string("Enseñar a niños"));
        QCOMPARE(LongStatements[1].text.str(), std::string("Me gusta la ciencia"));
        QCOMPARE(LongStatements[1].codes[0].str(), std::string("AC01"));
        QCOMPARE(LongStatements[1].codes[1].str(), std::string("AC27"));
        QCOMPARE(LongStatements[1].codes[2].str(), std::string("    "));  // the blanks added
        QCOMPARE(LongStatements[2].text.str(), std::string(115, 'x'));
        QCOMPARE(LongStatements[2].codes[1].str(), std::string("    "));
        QCOMPARE(LongStatements[2].codes[2].str(), std::string("AC05"));
        QCOMPARE(ActivityCodes[1].str(), std::string("AC01"));
        QCOMPARE(ActivityName(1), std::string("Investigación científica"));
        QCOMPARE(Professions[1].code2.str(), std::string("AC27"));
        QCOMPARE(ProfessionName(1), std::string("Investigador científico"));
        QCOMPARE(ProfessionStatement1[1], 1);
        QCOMPARE(ProfessionStatement2[1], 106);
        QCOMPARE(ProfessionStatement1[2], 7);
        QCOMPARE(ProfessionStatement2[2], 0);  // blanks
        QCOMPARE(ProfessionStatement1[3], 0);  // not a number
        QCOMPARE(ProfessionStatement2[3], 12);
    }

    void missingFileIsReported_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("fracortas") << 1;
        QTest::newRow("fralargas") << 2;
        QTest::newRow("activida") << 3;
        QTest::newRow("profesio") << 0;
    }
    void missingFileIsReported()
    {
        QFETCH(int, mode);
        test::RecordingDesktop desk;
        test::DataFixture fx;
        std::int32_t count = 7;
        const auto path = fx.path("nada");
        // Mode 0 selects the professions reader; 1 to 3 are cast to StatementFile.
        const bool read = mode ? ReadStatementsFile(path, count, StatementFile(mode))
                               : ReadProfessionsWithStatements(path, count);
        QVERIFY(!read);
        // On a missing file the count keeps its value of 7, StartupFailed becomes 1, and the only
        // message is exactly MissingFileMessage for that path.
        QCOMPARE(count, 7);
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(desk.messages, QStringList{QString::fromStdString(MissingFileMessage(path.string()))});
    }

    void moreLinesThanTheTableHoldAreReported()
    {
        test::RecordingDesktop desk;
        test::DataFixture fx;
        std::string lines;
        for (int i = 1; i <= 21; ++i)
            lines += "Larga " + std::to_string(i) + "\r\n";
        fx.write("fralargas", lines);
        std::int32_t count = 0;
        // The read still succeeds, keeping 20 lines, but it reports the line count 21 and sets
        // StartupFailed.
        QVERIFY(ReadStatementsFile(fx.path("fralargas"), count, StatementFile::Long));
        QCOMPARE(count, 20);
        QCOMPARE(desk.messages.size(), 1);
        QVERIFY(desk.messages[0].contains("21"));
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    // The shipped data folder: statements of activity a are 4a-3..4a, every code names an
    // activity, every statement of a profession exists, the languages are line-aligned and
    // every long statement leads to short statements.
    void sampleData_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char* l : {"cas/", "val/", "gal/", "eus/"})
            QTest::newRow(l) << l;
    }
    void sampleData()
    {
        QFETCH(QString, lang);
        test::RecordingDesktop desk;
        const auto dir = test::sampleDataDir() / lang.toStdString();
        // Each language folder is read as the program reads it, and no message may be raised.
        QVERIFY(ReadStatementsFile(dir / "fracortas", ShortStatementCount, StatementFile::Short));
        QVERIFY(ReadStatementsFile(dir / "fralargas", LongStatementCount, StatementFile::Long));
        const int shortCount = ShortStatementCount, longCount = LongStatementCount;
        QVERIFY(ReadStatementsFile(dir / "activida", ActivityCount, StatementFile::Activities));
        QVERIFY(ReadProfessionsWithStatements(dir / "profesio", ProfessionCount));
        QVERIFY2(desk.messages.isEmpty(), qPrintable(desk.messages.join('\n')));
        QCOMPARE(ActivityCount, 30);
        QCOMPARE(shortCount, 4 * ActivityCount);
        QCOMPARE(longCount, 15);
        auto isActivity = [](std::string_view code) {
            for (int a = 1; a <= ActivityCount; ++a)
                if (ActivityCodes[std::size_t(a)].view() == code)
                    return true;
            return false;
        };
        for (int s = 1; s <= shortCount; ++s) {
            const ShortStatement& st = ShortStatements[std::size_t(s)];
            // Statements come four per activity: statement s has as first code activity (s+3)/4,
            // so 1 to 4 map to activity 1 and 5 to activity 2.
            QCOMPARE(st.code1.view(), ActivityCodes[std::size_t((s + 3) / 4)].view());
            QVERIFY2(st.code2 == "    " || isActivity(st.code2.view()), st.text.data());
            // The length is counted in UTF-8 characters, not bytes, and must be at most 60.
            QVERIFY(!st.text.empty() && utf8Length(st.text.view()) <= 60);
        }
        for (int p = 1; p <= ProfessionCount; ++p)
            for (int s : {ProfessionStatement1[std::size_t(p)], ProfessionStatement2[std::size_t(p)]})
                QVERIFY(s >= 0 && s <= shortCount);
        for (int l = 1; l <= longCount; ++l) {
            for (const auto& c : LongStatements[std::size_t(l)].codes)
                QVERIFY(c == "    " || isActivity(c.view()));
            // Chosen alone, each long statement must lead to at least one short statement.
            QVERIFY(!CollectShortStatements(CollectCodes({l})).empty());
        }
        // Every activity is named by some long statement.
        std::vector<std::string> codes;
        // Codes are gathered three long statements at a time, because CollectCodes only uses the
        // first three it is given. The 15 long statements make five groups.
        for (int l = 1; l <= longCount; l += 3) {
            const auto some = CollectCodes({l, l + 1, l + 2});
            codes.insert(codes.end(), some.begin(), some.end());
        }
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        QCOMPARE(int(codes.size()), ActivityCount);
    }

    // ---- Statements and pages ----

    void codesOfTheChosenLongStatements()
    {
        setLongStatement(1, {"AC01", "AC27"});
        setLongStatement(2, {"AC27", "    ", "AC02"});
        setLongStatement(3, {"AC03"});
        setLongStatement(4, {"AC04"});
        // Codes come in order of appearance, without repeats or blanks: AC27 from statement 2 is
        // dropped, as is its blank slot.
        QCOMPARE(CollectCodes({1, 2}), (std::vector<std::string>{"AC01", "AC27", "AC02"}));
        // only the first three chosen statements count; a line past the file is skipped
        QCOMPARE(CollectCodes({1, 3, 9, 4}), (std::vector<std::string>{"AC01", "AC27", "AC03"}));
    }

    void shortStatementsInFourPasses()
    {
        // Six statements, two per activity, with first codes only.
        setStatements({{"AC01", ""}, {"AC01", ""}, {"AC02", ""}, {"AC02", ""}, {"AC03", ""}, {"AC03", ""}});
        // The four passes walk the professions in table order. Químico's 0 adds nothing in pass 1.
        setProfessions({{"AC02", "AC01", "Enfermero", 3, 6},
                        {"AC01", "", "Biólogo", 2, 1},
                        {"AC01", "AC03", "Químico", 0, 4},
                        {"AC03", "", "Maestro", 5, 99}});
        // pass 1: first code, statement 1 (2); pass 2: first code, statement 2 (1, 4);
        // pass 3: second code, statement 1 (3); pass 4: second code, statement 2 (6)
        QCOMPARE(qlist(CollectShortStatements({"AC01"})), QList<int>({2, 1, 4, 3, 6}));
        // pass 1 gives 5, pass 4 gives 4; 99 is beyond the statements read and is left out
        QCOMPARE(qlist(CollectShortStatements({"AC03"})), QList<int>({5, 4}));
        // A code that no profession carries gives an empty list.
        QVERIFY(CollectShortStatements({"AC09"}).empty());
    }

    void pagesDealtSlotBySlot_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QList<int>>("firstPage");
        // Every row fits one rule. pageSize is 4 or, if larger, m/4 rounded up; there are
        // m/pageSize pages, rounded up; statement k goes to page ((k-1) mod pages)+1. For m=5:
        // size 4, two pages, page 1 gets 1, 3 and 5.
        QTest::newRow("none") << 0 << 4 << QList<int>{} << QList<int>{};
        QTest::newRow("one") << 1 << 4 << QList<int>{1} << QList<int>{1};
        QTest::newRow("four") << 4 << 4 << QList<int>{4} << QList<int>{1, 2, 3, 4};
        QTest::newRow("five") << 5 << 4 << QList<int>{3, 2} << QList<int>{1, 3, 5};
        QTest::newRow("ten") << 10 << 4 << QList<int>{4, 3, 3} << QList<int>{1, 4, 7, 10};
        QTest::newRow("sixteen") << 16 << 4 << QList<int>{4, 4, 4, 4} << QList<int>{1, 5, 9, 13};
        QTest::newRow("seventeen") << 17 << 5 << QList<int>{5, 4, 4, 4} << QList<int>{1, 5, 9, 13, 17};
        QTest::newRow("fifty") << 50 << 13 << QList<int>{13, 13, 12, 12}
                               << QList<int>{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49};
    }
    void pagesDealtSlotBySlot()
    {
        QFETCH(int, m);
        QFETCH(int, size);
        QFETCH(QList<int>, lengths);
        QFETCH(QList<int>, firstPage);
        std::vector<int> statements;
        for (int s = 1; s <= m; ++s)
            statements.push_back(s);
        // Statements 1 to m in order, so each page's contents show where each position was dealt.
        const ShortPages pages = DealShortPages(statements);
        QCOMPARE(pages.pageCount, int(lengths.size()));
        QCOMPARE(pages.pageSize, size);
        QList<int> got;
        for (const auto& page : pages.pages)
            got << int(page.size());
        QCOMPARE(got, lengths);
        // With no pages, pages[0] would not exist, so that case compares empty lists.
        QCOMPARE(pages.pages.empty() ? QList<int>{} : qlist(pages.pages[0]), firstPage);
    }

    // ---- Scoring ----

    void activityScores_data()
    {
        QTest::addColumn<QList<int>>("finals");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QList<int>>("activities");
        QTest::addColumn<QList<double>>("points");
        // statements: 1 AC01/AC02, 2 AC02, 3 AC03/AC01, 4 AC02/AC03, 5 AC04
        QTest::newRow("chosen first code") << QList<int>{2} << 1 << QList<int>{2} << QList<double>{2.5};
        QTest::newRow("chosen second code") << QList<int>{3} << 1 << QList<int>{3, 1}
                                            << QList<double>{2.5, 1.25};
        QTest::newRow("nothing chosen") << QList<int>{1, 3} << 0 << QList<int>{1, 3, 2}
                                        << QList<double>{1.5, 1.0, 0.5};
        QTest::newRow("ties keep activity order") << QList<int>{5, 2} << 0 << QList<int>{2, 4}
                                                  << QList<double>{1.0, 1.0};
        // 1: AC01 1.0, AC02 0.5; 2: AC02 1.0; 4 (chosen): AC02 2.5, AC03 1.25; 5: AC04 1.0
        QTest::newRow("the choice weighs most") << QList<int>{1, 2, 4, 5} << 3 << QList<int>{2, 3, 1, 4}
                                                << QList<double>{4.0, 1.25, 1.0, 1.0};
        // An empty list of finals ranks nothing.
        QTest::newRow("empty list") << QList<int>{} << 0 << QList<int>{} << QList<double>{};
    }
    void activityScores()
    {
        QFETCH(QList<int>, finals);
        QFETCH(int, chosen);
        QFETCH(QList<int>, activities);
        QFETCH(QList<double>, points);
        setActivities({"AC01", "AC02", "AC03", "AC04"});
        setStatements({{"AC01", "AC02"}, {"AC02", ""}, {"AC03", "AC01"}, {"AC02", "AC03"}, {"AC04", ""}});
        const auto ranked = RankActivities(std::vector<int>(finals.begin(), finals.end()), chosen);
        QList<int> gotActivities;
        QList<double> gotPoints;
        for (const auto& r : ranked) {
            gotActivities << r.activity;
            gotPoints << r.points;
        }
        QCOMPARE(gotActivities, activities);
        QCOMPARE(gotPoints, points);
    }

    void blankSecondCodesScoreNothing()
    {
        // Activity 2's code is four blanks, like the statement's empty second code, but the blank
        // code scores nothing, so only activity 1 is ranked.
        setActivities({"AC01", "    "});
        setStatements({{"AC01", ""}});
        const auto ranked = RankActivities({1}, 1);
        QCOMPARE(int(ranked.size()), 1);
        QCOMPARE(ranked[0].activity, 1);
        QCOMPARE(ranked[0].points, 2.5);
    }

    void professionsOfAStatement()
    {
        setStatements({{"AC01", ""}, {"AC02", ""}});
        setProfessions({{"AC01", "", "Médico", 1, 2},
                        {"AC02", "", "Enfermero", 2, 1},
                        {"AC02", "", "Médico", 2, 0},
                        {"AC01", "", "Físico", 0, 0}});
        // Statement 2 is named by professions 1 (second field), 2 (first field) and 3. Profession
        // 3 has the same name as profession 1, so only one Médico is listed.
        QCOMPARE(qlist(ProfessionsOfStatement(2)), QList<int>({1, 2}));  // the second Médico is left out
        QCOMPARE(qlist(ProfessionsOfStatement(1)), QList<int>({1, 2}));
        // Professions of an activity match their first code and keep both rows named Médico.
        QCOMPARE(qlist(ProfessionsOfActivity("AC02")), QList<int>({2, 3}));
    }

    // ---- Advised studies ----

    void advisedStudies_data()
    {
        QTest::addColumn<int>("profession");
        QTest::addColumn<QStringList>("screen");
        // Headings start with six blanks: T627 for degrees, T47 for higher titles, T113 for medium
        // titles and T628 for other studies. Medicina appears twice because its record names
        // profession 2 twice, and its 52 trailing blanks are not shown.
        QTest::newRow("degrees twice, higher and intermediate titles")
            << 2
            << QStringList{"      T627:", "Medicina", "Medicina", "Enfermería", "      T47:",
                           "Cuidados Auxiliares", "      T113:", "Farmacia"};
        QTest::newRow("profession 35: other studies 5 and 8")
            << 35 << QStringList{"      T628:", "Diseño", "Vidrio"};
        // Professions 52 and 53 show UI texts 609 and 610 in place of a study name.
        QTest::newRow("profession 52: entry by examination") << 52 << QStringList{"      T628:", "T609"};
        QTest::newRow("profession 53") << 53 << QStringList{"      T628:", "T610"};
        QTest::newRow("profession 36: a study not in the list shows empty")
            << 36 << QStringList{"      T628:", "Restauración", ""};
        // Profession 3 is in no record and gets no lines, not even a heading.
        QTest::newRow("no studies") << 3 << QStringList{};
    }
    void advisedStudies()
    {
        QFETCH(int, profession);
        QFETCH(QStringList, screen);
        DegreeCount = 3;
        DegreeNames[1] = "Medicina" + std::string(52, ' ');
        DegreeNames[2] = "Enfermería";
        DegreeNames[3] = "Física";
        DegreeRecords[1] = {0, 1, 1, 1, 0, 2, 0, 2, 7};  // profession 2 twice, 7 once
        DegreeRecords[2] = {0, 1, 1, 1, 0, 0, 0, 0, 2};
        DegreeRecords[3] = {0, 5, 0, 12, 0, 0, 0, 0, 0};
        HigherTitleCount = 2;
        HigherTitles[1] = "-Sanidad";
        HigherTitles[2] = "Cuidados Auxiliares";
        HigherTitleRecords[1] = {};
        HigherTitleRecords[2] = {};
        // Only the second higher title names profession 2. -Sanidad names none and is never
        // listed.
        HigherTitleRecords[2][23] = 2;
        MediumTitleCount = 1;
        MediumTitles[1] = "Farmacia";
        MediumTitleRecords[1] = {0, 0, 0, 2};
        OtherStudyCount = 8;
        for (int v = 1; v <= 8; ++v)
            OtherStudies[std::size_t(v)] = "Otro " + std::to_string(v);
        OtherStudies[5] = "Diseño";
        OtherStudies[6] = "Restauración";
        OtherStudies[8] = "Vidrio";
        // Must run after the tables are filled: it builds DegreesByProfession and the other
        // per-profession lists that AdvisedStudyLines reads.
        BuildProfessionStudies();
        QCOMPARE(qlines(AdvisedStudyLines(profession, false)), screen);
        // In dashed form every study line gets "- " in front, while the headings, which start with
        // six blanks, are kept as they are.
        QStringList dashed;
        for (const QString& s : screen)
            dashed << (s.startsWith("      ") ? s : "- " + s);
        QCOMPARE(qlines(AdvisedStudyLines(profession, true)), dashed);
    }

    void advisedStudiesStopAtThirtyLines()
    {
        DegreeCount = 40;
        for (int d = 1; d <= 40; ++d) {
            DegreeNames[std::size_t(d)] = "Grado " + std::to_string(d);
            // All forty degrees name profession 9.
            DegreeRecords[std::size_t(d)] = {0, 1, 1, 1, 0, 9};
        }
        BuildProfessionStudies();
        QCOMPARE(DegreesByProfession[9].count, 40);
        const auto lines = AdvisedStudyLines(9, false);
        // Lines stop at 30, the heading plus 29 names, though 40 degrees were found.
        QCOMPARE(int(lines.size()), 30);
        QCOMPARE(lines.back(), std::string("Grado 29"));
        // A profession no record names gives no lines.
        QVERIFY(AdvisedStudyLines(251, false).empty());
        // The records are cleared because init resets only the counts, and later tests would still
        // see these.
        for (int d = 1; d <= 40; ++d)
            DegreeRecords[std::size_t(d)] = {};
    }

    // ---- Printout ----

    void printLines()
    {
        setActivities({"AC01", "AC02"});
        setProfessions({{"AC02", "", "Médico", 0, 0}, {"AC01", "AC02", "Biólogo", 0, 0}});
        DegreeCount = 1;
        DegreeNames[1] = "Medicina";
        DegreeRecords[1] = {0, 1, 1, 1, 0, 1};
        BuildProfessionStudies();
        ProfessionResultsPrint r;
        r.title = "Cuestionario";
        r.professionsHeading = "Profesiones";
        r.studiesHeading = "Estudios";
        r.professionRows = {"- Médico", "- Biólogo"};
        // professions holds the profession numbers behind professionRows, row by row. Their
        // studies are printed under each row: Médico gets Medicina, Biólogo nothing.
        r.professions = {1, 2};
        r.activityLines = {"         Tus actividades:", "1. Salud"};
        // The professions of best activity 2, AC02, follow the heading "T624 1.:": Médico by its
        // first code and Biólogo by its second.
        r.bestActivity = 2;
        const PrintedLines p = BuildProfessionPrintLines(r);
        QCOMPARE(qlines(p.lines),
                 QStringList({"Cuestionario", "", "T124", "Profesiones", "      - Estudios", "- Médico",
                              "          T627:", "    - Medicina", "- Biólogo", "", "T642",
                              "         Tus actividades:", "1. Salud", "", "     T624 1.:", " - Médico",
                              " - Biólogo"}));
        // The bold entries are 1-based line numbers: 1 the title, 4 the professions heading, 6
        // Médico, 9 Biólogo and 11 T642.
        QCOMPARE(QList<int>(p.bold.begin(), p.bold.end()), QList<int>({1, 4, 6, 9, 11}));

        r.bestActivity = 0;  // no activity with points: no professions of a best one
        QCOMPARE(BuildProfessionPrintLines(r).lines.back(), std::string("     T624 1.:"));
        // Cleared because the records outlive this test.
        DegreeRecords[1] = {};
    }

    // Each long statement of the sample data shows the icon of what it is about (the pictures
    // that tools/sprites draws).
    void statementIconsShowTheirStatement_data()
    {
        // Each row pairs a 0-based line of the sample cas/fralargas with words that line must
        // contain and the icon index expected for it. The picture only names the row.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("words");  // words of the statement's line in "fralargas"
        QTest::addColumn<int>("icon");
        const struct {
            int position;
            const char* words;
            int icon;
            const char* picture;
        } rows[] = {
            {0, "oficina", 2, "sheet with lines"},
            {1, "escribiendo textos", 20, "pencil"},
            {2, "dibujar, diseñar", 9, "palette"},
            {3, "laboratorio", 21, "flask"},
            {4, "salud", 16, "red cross"},
            {5, "contacto con la gente", 14, "two people"},
            {6, "naturaleza", 1, "leaf"},
            {7, "cocinar", 18, "chef's hat"},
            {8, "justicia", 15, "scales"},
            {9, "vender", 3, "shopping cart"},
            {10, "herramientas y máquinas", 0, "gear"},
            {11, "otros países", 5, "globe"},
            {12, "números", 11, "calculator"},
            {13, "tecnología", 13, "atom"},
            {14, "ordenador", 12, "computer"},
        };
        for (const auto& r : rows)
            QTest::addRow("%d %s: %s", r.position, r.words, r.picture)
                << r.position << QString::fromUtf8(r.words) << r.icon;
    }
    void statementIconsShowTheirStatement()
    {
        QFETCH(int, position);
        QFETCH(QString, words);
        QFETCH(int, icon);
        // The file is read raw, and each line is converted from Latin-1 before the UTF-8 words are
        // searched for.
        const auto lines = test::sampleDataLines("cas/fralargas");
        QCOMPARE(int(lines.size()), 15);
        QVERIFY(QString::fromStdString(Latin1ToUtf8(lines[std::size_t(position)])).contains(words));
        QCOMPARE(StatementIcon(position), icon);
    }
};

// Runs under a core application without a GUI.
QTEST_GUILESS_MAIN(TestProfessions)
#include "test_professions.moc"
