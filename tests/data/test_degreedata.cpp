// The shipped degree data (what the degrees window loads at creation and on demand), loaded
// through the real loaders and checked across files.
#include "fixture.h"

#include "shared/data/codes.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/report.h"

#include <QDir>
#include <QtTest>

#include <map>
#include <set>

using namespace tavrino;

namespace {

// Each entry ends in "/", so it is joined straight onto a file name. The data-driven slots also
// use it as row names, and every loop over it includes "cas/" itself.
const char *const kLanguages[] = {"cas/", "val/", "gal/", "eus/"};

// Language files of the degree data, line-aligned across the four folders.
const char *const kLanguageFiles[] = {
    "carreran", "carreranb", "carrenue", "otros", "asignaot", "itinerar", "fp", "reqfp",
    "asignafp", "activida", "familias", "profesio", "materiasp", "master.txt", "artesplas",
    "musica", "danza", "dramatico", "cualidad", "interes"};

// These files sit in the data folder itself, or in a subfolder given in the name, rather than in a
// language folder. Only filesAreLatin1WithCrLf_data reads this list.
const char *const kDataFiles[] = {
    "comunida", "lugar", "comuint", "lu1", "lu2", "lu3", "lu4", "cuestiocua", "cuestioint",
    "cuestioeso", "datcarnphp", "datgradosphp", "datfpsphp", "datluggsphp", "dobles",
    "grados.txt", "unisanda", "otras", "rjcarlos-ads", "pdf/est/insercion", "pdf/est/resins"};

// Entries of "lugar" that show a centres file instead of degrees.
const std::map<int, const char *> kCentreFiles = {
    {76, "rjcarlos-ads"}, {82, "otras"}, {118, "unisanda"}};

// Returns -1 when parseInteger fails. Every caller checks a range that starts at 0 or 1, so
// unreadable text fails that check instead of passing as a number.
int number(std::string_view s)
{
    std::int32_t v = -1;
    return parseInteger(s, v) ? v : -1;
}

// QString::fromStdString reads the bytes as UTF-8. Callers that compare Latin-1 text run
// Latin1ToUtf8 on it first.
QString text(const std::string &s) { return QString::fromStdString(s); }

}  // namespace

// The loaders fill shared globals. initTestCase fills them once, and QtTest runs the slots in
// declaration order, so later slots read whatever the earlier ones left. everyLanguageLoads
// reloads each language and ends on "cas/", so every slot after it sees the Spanish lists.
class TestDegreeData : public QObject {
    Q_OBJECT

    QStringList messages;
    // Taken from the line count of the last loaded language's "profesio". It is the upper bound
    // for the profession fields of degree and higher-title records.
    std::int32_t professionCount = 0;
    // Line count of the last loaded language's "materiasp". It is the upper bound for the subject
    // fields of degree records.
    std::int32_t subjectCount = 0;

    // A failed QVERIFY here returns only from this helper; the failure is recorded, but the
    // calling slot goes on running.
    void loadLanguage(const std::string &lang)
    {
        // The loaders get full paths built from l, while test::sampleDataLines below takes paths
        // relative to the data folder, built from lang.
        const std::string l = test::sampleDataFolder() + lang;
        QVERIFY(LoadListFile(l + "carreran", DegreeNames, DegreeCount, ListWidth));
        QVERIFY(LoadNewDegreeNotes(l + "carrenue"));
        QVERIFY(LoadListFile(l + "carreranb", DegreeSubAreas, DegreeSubAreaCount, ListWidth));
        QVERIFY(LoadListFile(l + "otros", OtherStudies, OtherStudyCount, ShortListWidth));
        QVERIFY(LoadListFile(l + "itinerar", Itineraries, ItineraryCount, ListWidth));
        QVERIFY(LoadListFile(l + "fp", HigherTitles, HigherTitleCount, TitleListWidth));
        // "fp" is read twice. The second pass keeps only the heading lines and records in
        // HigherHeadingLines where each one sits in the title list. placeLinesMatchCentreLines and
        // higherTitlesPointAtLines rely on those positions.
        QVERIFY(LoadListHeadings(l + "fp", HigherHeadings, HigherHeadingCount, TitleListWidth,
                                 HigherHeadingLines));
        QVERIFY(LoadListFile(l + "reqfp", HigherTitleInfo, HigherTitleInfoCount, ShortListWidth));
        QVERIFY(LoadSubjectsFile(l + "asignafp", HigherSubjects));
        QVERIFY(LoadOtherSubjectsFile(l + "asignaot"));
        // The Raw loader takes no width, unlike the list loads above.
        QVERIFY(LoadListFileRaw(l + "activida", Activities, ActivityCount));
        QVERIFY(LoadListFileRaw(l + "familias", Families, FamilyCount));
        // These two counts come straight from the line count, not from a loader.
        professionCount = std::int32_t(test::sampleDataLines(lang + "profesio").size());
        subjectCount = std::int32_t(test::sampleDataLines(lang + "materiasp").size());
    }

private slots:
    // The message handler goes in before any load so every report is captured. The widths are set
    // first because each list load is passed one. StartupFailed is cleared here and must still be
    // 0 at the end.
    void initTestCase()
    {
        // Every later QCOMPARE(messages, QStringList()) depends on this handler collecting
        // whatever a loader reports.
        SetMessageHandler([this](const std::string &s) { messages << text(s); });
        StartupFailed = 0;
        ListWidth = 60;
        ShortListWidth = 55;
        TitleListWidth = 60;
        WideListWidth = 90;
        // Fills ProvinceCodes, which regionsProvincesAndCentres reads by entry number.
        FillProvinceCodes();
        // The Spanish files load first, so the shared lists hold Spanish text when the root files
        // below load.
        loadLanguage("cas/");
        const std::string d = test::sampleDataFolder();
        QVERIFY(LoadListFile(d + "comunida", RegionNames, RegionCount, ShortListWidth));
        QVERIFY(LoadUniversities(d + "lugar"));
        QVERIFY(LoadRegionWebAddresses(d + "comuint"));
        for (int list = 1; list <= 4; ++list)
            QVERIFY(LoadListFile(d + "lu" + std::to_string(list), CentreLists[list],
                                 centreCount(list), ListWidth));
        QVERIFY(LoadQuestionTable(d + "cuestiocua", QualityProfiles));
        QVERIFY(LoadQuestionTable(d + "cuestioint", InterestProfiles));
        QVERIFY(LoadQuestionTable(d + "cuestioeso", EsoQuestionCategories));
        QVERIFY(LoadDegreeUniversities(d + "datcarnphp"));
        QVERIFY(LoadDegreeRecords(d + "datgradosphp"));
        QVERIFY(LoadHigherTitleRecords(d + "datfpsphp"));
        QVERIFY(LoadPlaceBlocks(d + "datluggsphp", HigherPlaceTitles));
        QVERIFY(LoadDoubleDegrees(d + "dobles"));
        QVERIFY(LoadComarcas(d + "comarcas", 20));
        QVERIFY(LoadComarcasM(d + "comarcasm", 25));
        QCOMPARE(messages, QStringList());
        QCOMPARE(int(StartupFailed), 0);
    }
    // Clears the handler so nothing writes into messages once the test object is gone.
    void cleanupTestCase() { SetMessageHandler({}); }

    // Every language loads without a message, and line-aligned files agree line for line.
    void languagesAreLineAligned_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f : kLanguageFiles)
            QTest::newRow(f) << QString(f);
    }
    void languagesAreLineAligned()
    {
        QFETCH(QString, file);
        // The Spanish line count is the reference for this file. It must be non-zero, or every
        // other language could match by being empty.
        const std::size_t cas = test::sampleDataLines("cas/" + file.toStdString()).size();
        QVERIFY(cas > 0);
        for (const char *lang : kLanguages)
            QCOMPARE(test::sampleDataLines(lang + file.toStdString()).size(), cas);
    }
    // Loading a language must not change the number of degree lines. For example, a "val/carreran"
    // one line short would leave DegreeCount one lower and fail the comparison.
    void everyLanguageLoads()
    {
        // "cas/" comes last on purpose: the globals and both counts stay Spanish for the slots
        // after this one.
        for (const char *lang : {"val/", "gal/", "eus/", "cas/"}) {
            const std::int32_t degrees = DegreeCount;
            loadLanguage(lang);
            QCOMPARE(DegreeCount, degrees);
        }
        QCOMPARE(messages, QStringList());
    }

    // Stored as the program reads them: Latin-1 (no UTF-8 sequences), every line CR LF.
    void filesAreLatin1WithCrLf_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f : kDataFiles)
            QTest::newRow(f) << QString(f);
        // Row names such as "gal/fp" combine the folder and the file, so each language's copy
        // becomes its own row.
        for (const char *lang : kLanguages)
            for (const char *f : kLanguageFiles)
                QTest::newRow((std::string(lang) + f).c_str()) << QString(lang) + f;
    }
    void filesAreLatin1WithCrLf()
    {
        QFETCH(QString, file);
        QFile f(text(test::sampleDataFolder()) + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        QVERIFY(all.endsWith("\r\n"));
        // Every LF must be preceded by CR: a file with one bare LF has one more '\n' than "\r\n"
        // and fails.
        QCOMPARE(all.count('\n'), all.count("\r\n"));
        // The loop looks for a byte pair that forms a UTF-8 two-byte sequence starting 0xC2 or
        // 0xC3. For example, "ó" in UTF-8 is C3 B3. The bound i + 1 < size keeps the second byte
        // inside the data.
        for (qsizetype i = 0; i + 1 < all.size(); ++i) {
            const auto a = quint8(all[i]), b = quint8(all[i + 1]);
            if ((a == 0xC2 || a == 0xC3) && b >= 0x80 && b <= 0xBF)
                QFAIL(qPrintable(QString("UTF-8 sequence at byte %1").arg(i)));
        }
    }

    void degreeCountsAgree()
    {
        QVERIFY(DegreeCount >= 150);
        // "datgradosphp" holds one line per degree and "datcarnphp" three.
        QCOMPARE(test::sampleDataLines("datgradosphp").size(), std::size_t(DegreeCount));
        QCOMPARE(test::sampleDataLines("datcarnphp").size(), std::size_t(3 * DegreeCount));
        for (int d = 1; d <= DegreeCount; ++d) {
            // Index 0 of each per-degree row holds the count; the entries follow at 1..n. The
            // three tables loaded from "datcarnphp" must agree on n for every degree.
            const int n = DegreeUniversities[d][0];
            QCOMPARE(int(DegreeCutoffMarks[d][0]), n);
            QCOMPARE(int(DegreeNewNotes[d][0]), n);
            QVERIFY2(n > 0, qPrintable(QString("degree %1 is taught nowhere").arg(d)));
        }
    }

    void degreeEntriesPointAtLines()
    {
        for (int d = 1; d <= DegreeCount; ++d)
            for (int j = 1; j <= DegreeUniversities[d][0]; ++j) {
                const int u = DegreeUniversities[d][j];
                const int mark = DegreeCutoffMarks[d][j];
                const int note = DegreeNewNotes[d][j];
                QVERIFY(u >= 1 && u <= UniversityCount);
                // A degree may not point at an entry of "lugar" that shows a centres file instead
                // of degrees.
                QVERIFY2(!kCentreFiles.count(u), qPrintable(QString("degree %1 at %2").arg(d).arg(u)));
                // Only exactly 10 or a value from 50 through 140 passes. For example, 45 or 141
                // fails.
                QVERIFY2(mark == 10 || (mark >= 50 && mark <= 140),
                         qPrintable(QString("degree %1 mark %2").arg(d).arg(mark)));
                // 0 passes, as does any line number up to NewDegreeNoteCount.
                QVERIFY(note >= 0 && note <= NewDegreeNoteCount);
            }
    }

    void degreeRecordsPointAtLines()
    {
        std::set<int> codes;
        for (int d = 1; d <= DegreeCount; ++d) {
            const DegreeRecord &r = DegreeRecords[d];
            // Field 1 is the branch number, which the branch tests below look up. Field 2 indexes
            // "carreranb".
            QVERIFY(r[1] >= 1 && r[1] <= 5);
            QVERIFY(r[2] >= 1 && r[2] <= DegreeSubAreaCount);
            QVERIFY(r[3] >= 0 && r[3] <= 12);
            QVERIFY(r[4] >= 0 && r[4] <= 12);
            for (int f = 5; f <= 8; ++f)
                QVERIFY(r[f] >= 0 && r[f] <= professionCount);
            // Fields 5 to 8 index "profesio" and may be 0, except field 5, which must name a
            // profession.
            QVERIFY(r[5] > 0);
            QVERIFY(r[9] >= 0 && r[9] <= 26);
            // insert(...).second is false when the code is already in the set, so a repeated
            // description code fails here.
            QVERIFY2(codes.insert(r[10]).second, qPrintable(QString("code %1 twice").arg(r[10])));
            QVERIFY(r[10] >= 1 && r[10] <= 999);
            // Field 11 may be 50 even when that is more than subjectCount. Fields 12 to 14 must
            // stay within the subject lines.
            QVERIFY(r[11] == 50 || (r[11] >= 0 && r[11] <= subjectCount));
            for (int f = 12; f <= 14; ++f)
                QVERIFY(r[f] >= 0 && r[f] <= subjectCount);
        }
        QVERIFY(subjectCount <= 30);
        // Every branch has degrees.
        for (int b = 1; b <= 5; ++b) {
            int n = 0;
            for (int d = 1; d <= DegreeCount; ++d)
                n += DegreeRecords[d][1] == b;
            QVERIFY(n >= 10);
        }
    }

    // Each description code has its block in "grados.txt", ended by a later "<<" line.
    // The interface texts name branch b on line 514 + b of "textos".
    void branchNamesFollowBranchNumbers_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("branch");
        QTest::newRow("1") << "Historia" << "Artes y Humanidades";
        QTest::newRow("2") << "Física" << "Ciencias";
        QTest::newRow("3") << "Derecho" << "Ciencias Sociales y Jurídicas";
        QTest::newRow("4") << "Ingeniería Informática" << "Ingeniería y Arquitectura";
        QTest::newRow("5") << "Medicina" << "Ciencias de la Salud";
    }
    // The degree is found by its trimmed name in the loaded list. Its record's branch number then
    // picks the line of "cas/textos" whose text must equal the expected branch name.
    void branchNamesFollowBranchNumbers()
    {
        QFETCH(QString, degree);
        QFETCH(QString, branch);
        const std::vector<std::string> texts = test::sampleDataLines("cas/textos");
        int found = 0;
        for (int d = 1; d <= DegreeCount; ++d)
            if (text(TrimTrailingBlanks(DegreeNames[d].view())) == degree)
                found = d;
        QVERIFY(found);
        const int b = DegreeRecords[found][1];
        QCOMPARE(text(Latin1ToUtf8(texts.at(513 + b))), branch);  // line 514 + b
    }

    void everyDegreeHasADescription()
    {
        const std::vector<std::string> lines = test::sampleDataLines("grados.txt");
        for (int d = 1; d <= DegreeCount; ++d) {
            char key[8];
            // The code is right-aligned in three places: code 7 gives "<<  7" and code 123 gives
            // "<<123". Six bytes, including the terminator, fit in key. Codes were already limited
            // to 999.
            std::snprintf(key, sizeof key, "<<%3d", DegreeRecords[d][10]);
            std::size_t i = 0;
            while (i < lines.size() && lines[i].find(key) == std::string::npos)
                ++i;
            QVERIFY2(i < lines.size(), key);
            // The search for the closing "<<" starts three lines past the key line. The check e >
            // i + 3 then requires line i + 3 itself to be text, so a block closed too early fails.
            std::size_t e = i + 3;
            while (e < lines.size() && lines[e].find("<<") == std::string::npos)
                ++e;
            QVERIFY2(e < lines.size(), key);
            QVERIFY(e > i + 3);
        }
    }

    void universitiesAndRegions()
    {
        // At least 118 entries, so every key of kCentreFiles names an existing entry.
        QVERIFY(UniversityCount >= 118);
        std::set<int> regions;
        for (int u = 1; u <= UniversityCount; ++u) {
            QVERIFY(UniversityRegion[u] >= 1 && UniversityRegion[u] <= 19);
            QVERIFY(!IsBlank(UniversityWebs[u].view()));
            regions.insert(UniversityRegion[u]);
        }
        // All 19 regions must have at least one university, and "comuint" must give exactly 19 web
        // addresses.
        QCOMPARE(int(regions.size()), 19);
        QCOMPARE(RegionWebAddressCount, 19);
        for (const auto &[u, file] : kCentreFiles)
            QVERIFY2(QFile::exists(text(test::sampleDataFolder()) + file), file);
    }

    // Regions 1..19 name their first entry of ProvinceCodes; the province lines of each
    // region are as many as its entries, and each entry's letter starts lines of its list
    // (areas left empty on purpose excepted).
    void regionsProvincesAndCentres()
    {
        QCOMPARE(RegionCount, 19 + 64);
        std::map<int, int> provinces;
        for (int p = 20; p <= RegionCount; ++p)
            ++provinces[number(columns(RegionNames[p].view(), 1, 2))];
        int centresInRegions = 0;
        for (int r = 1; r <= 19; ++r) {
            // Columns 1 and 2 of a region line give its first ProvinceCodes entry, and the next
            // region's value ends the range. Region 19 gets exactly one entry. For example, starts
            // 07 and 10 give entries 7, 8 and 9, so three province lines must name that region.
            const int a = number(columns(RegionNames[r].view(), 1, 2));
            const int b = r == 19 ? a + 1 : number(columns(RegionNames[r + 1].view(), 1, 2));
            QVERIFY(a >= 1 && b > a && b <= 65);
            QCOMPARE(provinces[r], b - a);
            int centres = 0;
            for (int p = a; p < b; ++p) {
                const std::string_view code = ProvinceCodes[p].view();
                // An entry's first character is a list digit from 1 to 4. Its second character
                // must match the first character of at least one centre line in that list.
                const int list = code[0] - '0';
                QVERIFY(list >= 1 && list <= 4);
                int here = 0;
                for (int i = 1; i <= centreCount(list); ++i)
                    here += CentreLists[list][i].view()[0] == code[1];
                QVERIFY2(here > 0, qPrintable(QString("entry %1 has no centre").arg(p)));
                centres += here;
            }
            QVERIFY2(centres > 0, qPrintable(QString("region %1 has no centre").arg(r)));
            centresInRegions += centres;
        }
        // The centres counted across all regions must add up to the total of the four centre
        // lists.
        QCOMPARE(centresInRegions, CentreCount1 + CentreCount2 + CentreCount3 + CentreCount4);
    }

    void placeLinesMatchCentreLines()
    {
        QCOMPARE(test::sampleDataLines("datluggsphp").size(),
                 std::size_t(CentreCount1 + CentreCount2 + CentreCount3 + CentreCount4));
        // The set holds the title-list positions of the headings. It skips index 0 and takes
        // HigherHeadingCount entries.
        std::set<int> headings(HigherHeadingLines.begin() + 1,
                               HigherHeadingLines.begin() + 1 + HigherHeadingCount);
        std::set<int> taught;
        for (int list = 1; list <= 4; ++list)
            for (int i = 1; i <= centreCount(list); ++i) {
                const auto &row = HigherPlaceTitles[list][i];
                for (int j = 1; j <= row[0]; ++j) {
                    QVERIFY(row[j] >= 1 && row[j] <= HigherTitleCount);
                    QVERIFY(!headings.count(row[j]));
                    taught.insert(row[j]);
                }
                // A centre line: letter, 44 characters of town and name, second column.
                QVERIFY(!IsBlank(columns(test::sampleDataLines("lu" + std::to_string(list))[i - 1], 46, 54)));
            }
        // taught holds only non-heading titles within 1..HigherTitleCount. Its size therefore
        // equals the non-heading count only if each non-heading title is taught at some centre.
        QCOMPARE(int(taught.size()), HigherTitleCount - HigherHeadingCount);
    }

    // The higher-level windows rewrite lists 2 and 4 and key their lines for the sub-maps:
    // every key must name an area of "comarcasm" or "comarcas".
    void subMapKeysNameAreas()
    {
        std::set<std::string> madrid, catalunya;
        for (int a = 1; a <= SubMapMAreaCount; ++a)
            madrid.insert(std::string(SubMapMAreaCodes[a].view()));
        for (int a = 1; a <= SubMapCAreaCount; ++a)
            catalunya.insert(std::string(SubMapCAreaCodes[a].view()));
        // Working copies have their leading 'H' lines in lu2 rewritten as '8' and their leading
        // 'A' lines in lu4 rewritten as '5'. The scans below then key on those digits.
        std::vector<std::string> lu2 = test::sampleDataLines("lu2"), lu4 = test::sampleDataLines("lu4");
        for (auto &l : lu2)
            if (l[0] == 'H') l[0] = '8';
        for (auto &l : lu4)
            if (l[0] == 'A') l[0] = '5';
        std::set<std::string> keyed;
        std::size_t i = 0;
        while (i < lu2.size() && lu2[i][0] != '8') ++i;
        QVERIFY(i < lu2.size());
        // In lu2, the keyed lines run from the first '8' line up to the first 'D' line, and a 'D'
        // line must follow. In lu4 they run from the first '5' line to the end.
        for (; i < lu2.size() && lu2[i][0] != 'D'; ++i) {
            // A key is the line's first character plus its character at index 44. It must be one
            // of the area codes loaded from the matching areas file.
            QVERIFY2(madrid.count(lu2[i].substr(0, 1) + lu2[i][44]), lu2[i].c_str());
            keyed.insert(lu2[i].substr(0, 1) + lu2[i][44]);
        }
        QVERIFY(i < lu2.size());
        i = 0;
        while (i < lu4.size() && lu4[i][0] != '5') ++i;
        QVERIFY(i < lu4.size());
        for (; i < lu4.size(); ++i) {
            QVERIFY2(catalunya.count(lu4[i].substr(0, 1) + lu4[i][44]), lu4[i].c_str());
            keyed.insert(lu4[i].substr(0, 1) + lu4[i][44]);
        }
        // Every area that lists centres when clicked has some (37 opens a list of areas).
        for (const std::string &code : madrid)
            QVERIFY2(keyed.count(code), code.c_str());
        for (int a = 1; a <= SubMapCAreaCount; ++a)
            QVERIFY2(a == 37 || keyed.count(std::string(SubMapCAreaCodes[a].view())),
                     qPrintable(QString("area %1").arg(a)));
    }

    void doubleDegreesPointAtDegrees()
    {
        // The double-degree table must cover the same universities, in the same regions, as
        // "lugar".
        QCOMPARE(DoubleUniversityCount, UniversityCount);
        int pairs = 0;
        for (int u = 1; u <= DoubleUniversityCount; ++u) {
            QCOMPARE(DoubleUniversityRegion[u], UniversityRegion[u]);
            for (int k = 1; k <= DoubleDegreeCount[u][0]; ++k) {
                const int a = DoubleFirstDegree[u][k], b = DoubleSecondDegree[u][k];
                // Both halves of each pair must be degree lines. There must be at least 20 pairs
                // across all universities.
                QVERIFY(a >= 1 && a <= DegreeCount && b >= 1 && b <= DegreeCount);
                ++pairs;
            }
        }
        QVERIFY(pairs >= 20);
    }

    void higherTitlesPointAtLines()
    {
        // "datfpsphp" holds one record line per line of "fp", headings included.
        QCOMPARE(test::sampleDataLines("datfpsphp").size(), std::size_t(HigherTitleCount));
        // 26 family headings first, the "|" division after them, the "!" heading last.
        int marker1 = 0;
        // marker1 counts the headings before the first one starting with '|'. A result of 26 means
        // headings 1..26 are families and heading 27 is the '|' division.
        while (marker1 < HigherHeadingCount && HigherHeadings[marker1 + 1].view()[0] != '|')
            ++marker1;
        QCOMPARE(marker1, 26);
        QCOMPARE(HigherHeadings[HigherHeadingCount].view()[0], '!');
        for (int t = 1; t <= HigherTitleCount; ++t) {
            const HigherTitleRecord &r = HigherTitleRecords[t];
            for (int f = 1; f <= 4; ++f)  // 13 is ranked by the questionnaires only
                QVERIFY(r[f] >= 0 && r[f] <= 13);
            for (int f = 5; f <= 17; ++f)
                QVERIFY(r[f] >= 0 && r[f] <= HigherTitleInfoCount);
            for (int f = 18; f <= 23; ++f)
                QVERIFY(r[f] >= 0 && r[f] <= professionCount);
            const bool heading = HigherTitles[t].view()[0] == '-';
            // Field 24 is the family: 0 on a heading line, 1..26 on a title line.
            QVERIFY(heading ? r[24] == 0 : r[24] >= 1 && r[24] <= 26);
        }
        // Each family heading's titles carry that family.
        for (int h = 1; h <= 26; ++h)
            for (int t = HigherHeadingLines[h] + 1; t < HigherHeadingLines[h + 1]; ++t)
                QCOMPARE(HigherTitleRecords[t][24], h);
    }

    void familiesAndGroups()
    {
        const std::vector<std::string> lines = test::sampleDataLines("cas/familias");
        QVERIFY(lines.size() >= 48);
        const std::string codes = "123456789ABCDEFGHIJKLMNOPQ";
        for (int f = 1; f <= 26; ++f)
            QCOMPARE(lines[f - 1][0], codes[f - 1]);
        for (int first : {30, 40}) {
            std::multiset<int> seen;
            for (int g = 0; g < 9; ++g) {
                const std::string &l = lines[first - 1 + g];
                for (int c = 1; c <= 5; c += 2) {
                    const int f = number(columns(l, c, c + 1));
                    QVERIFY(f >= 0 && f <= 26);
                    if (f) seen.insert(f);
                }
                QVERIFY(number(columns(l, 1, 2)) > 0);
            }
            for (int f = 1; f <= 26; ++f)
                QCOMPARE(int(seen.count(f)), 1);
        }
    }

    void professionsAndActivities()
    {
        std::set<std::string> activityCodes;
        // An activity code is the first four columns of its line, and exactly 30 must be loaded.
        for (int a = 1; a <= ActivityCount; ++a)
            activityCodes.insert(std::string(columns(Activities[a].view(), 1, 4)));
        QCOMPARE(ActivityCount, 30);
        for (const std::string &l : test::sampleDataLines("cas/profesio")) {
            // The padding of 22 blanks gives short lines blank trailing fields instead of indexes
            // past their end. The first four characters must be an activity code; characters 6 to
            // 9 must be blank or a code; columns 51 to 53 must hold a number from 1 to 120.
            const std::string p = l + std::string(22, ' ');
            QVERIFY2(activityCodes.count(p.substr(0, 4)), l.c_str());
            QVERIFY(p.substr(5, 4) == "    " || activityCodes.count(p.substr(5, 4)));
            const int s1 = number(columns(p, 51, 53));
            QVERIFY(s1 >= 1 && s1 <= 120);
        }
    }

    // Lists are padded and cut to the width they are loaded with, and the universities view
    // keeps 52 characters of a degree name or note: no line may be longer.
    void listLinesFitTheirWidth_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        // Each width is the one the lists are loaded with, or the 52 kept for degree names and
        // notes. Every language gets its own row, and the root lists get rows after the loop.
        const std::pair<const char *, int> files[] = {
            {"carreran", 52}, {"carreranb", 60}, {"carrenue", 52}, {"otros", 55}, {"fp", 60},
            {"reqfp", 55}, {"asignafp", 60}, {"asignaot", 60}, {"activida", 60},
            {"familias", 60}, {"materiasp", 70}, {"artesplas", 90}, {"musica", 90},
            {"danza", 90}, {"dramatico", 90}, {"cualidad", 60}, {"interes", 60}};
        for (const char *lang : kLanguages)
            for (const auto &[file, width] : files)
                QTest::newRow((std::string(lang) + file).c_str()) << QString(lang) + file << width;
        QTest::newRow("comunida") << "comunida" << 55;
        for (int list = 1; list <= 4; ++list)
            QTest::newRow(("lu" + std::to_string(list)).c_str()) << "lu" + QString::number(list) << 60;
    }
    void listLinesFitTheirWidth()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        // Lines are converted from Latin-1 before measuring, so the width is counted with
        // utf8Length on the converted text rather than as raw bytes.
        for (const std::string &line : test::sampleDataLines(file.toStdString()))
            QVERIFY2(utf8Length(Latin1ToUtf8(line)) <= std::size_t(width), line.c_str());
    }

    // The itineraries window loads "itinerar" 54 characters wide and keeps the advice texts
    // (lines 21-27) to 35 bytes: nothing may be lost to either cut.
    void itinerariesFitTheirWidths()
    {
        for (const char *lang : kLanguages) {
            const std::vector<std::string> lines = test::sampleDataLines(std::string(lang) + "itinerar");
            // Each language must have exactly 59 lines.
            QCOMPARE(lines.size(), std::size_t(59));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::string utf8 = Latin1ToUtf8(lines[i]);
                QVERIFY2(utf8Length(utf8) <= 54, lines[i].c_str());
                if (i >= 20 && i < 27)
                    QVERIFY2(utf8.size() <= 35, lines[i].c_str());
            }
        }
    }

    void questionTablesAreSized()
    {
        // The counselling check lists have the 40 items the profiles point at.
        for (const char *lang : kLanguages) {
            QCOMPARE(test::sampleDataLines(std::string(lang) + "cualidad").size(), std::size_t(40));
            QCOMPARE(test::sampleDataLines(std::string(lang) + "interes").size(), std::size_t(40));
        }
        // Profiles 1..12 must each list at least one item, and every item must be within the 40
        // lines.
        for (int r = 1; r <= 12; ++r) {
            QVERIFY(QualityProfiles[r][0] > 0 && InterestProfiles[r][0] > 0);
            for (int j = 1; j <= QualityProfiles[r][0]; ++j)
                QVERIFY(QualityProfiles[r][j] <= 40 && InterestProfiles[r][j] <= 40);
        }
        for (int c = 1; c <= 20; ++c) {
            QVERIFY(EsoQuestionCategories[c][0] > 0);
            for (int j = 1; j <= EsoQuestionCategories[c][0]; ++j)
                QVERIFY(EsoQuestionCategories[c][j] <= 110);
        }
        // The screening questionnaire (statements 1..35) reaches every advice area.
        for (int c = 14; c <= 19; ++c) {
            bool screening = false;
            for (int j = 1; j <= EsoQuestionCategories[c][0]; ++j)
                screening |= EsoQuestionCategories[c][j] <= 35;
            QVERIFY(screening);
        }
    }

    void otherStudiesHaveSubjectBlocks()
    {
        QVERIFY(OtherStudyCount <= 50);
        // "asignaot" has 51 lines per other study and "asignafp" 26 per higher title, headings
        // included.
        QCOMPARE(test::sampleDataLines("cas/asignaot").size(), std::size_t(51 * OtherStudyCount));
        QCOMPARE(test::sampleDataLines("cas/asignafp").size(), std::size_t(26 * HigherTitleCount));
        QVERIFY(OtherStudies[3].view().substr(0, 3) != "   ");  // sports education
    }

    // The arts lists have their markers; plastic-arts centres name regions and specialities.
    void artsListsHaveTheirSections()
    {
        for (const char *name : {"artesplas", "musica", "danza", "dramatico"}) {
            const std::vector<std::string> l = test::sampleDataLines(std::string("cas/") + name);
            std::size_t f1 = 0, f2 = 0;
            for (std::size_t i = 0; i < l.size(); ++i) {
                // rfind(x, 0) == 0 tests whether the line starts with x. Positions are stored as i
                // + 1, so 0 means not found, and "f2" must come after "f1".
                if (!f1 && l[i].rfind("f1", 0) == 0) f1 = i + 1;
                if (!f2 && l[i].rfind("f2", 0) == 0) f2 = i + 1;
            }
            QVERIFY2(f1 && f2 > f1, name);
        }
        const std::vector<std::string> plas = test::sampleDataLines("cas/artesplas");
        std::size_t f1 = 0;
        while (plas[f1] != "f1") ++f1;
        QCOMPARE(plas[f1 + 18], std::string("f2"));
        int centres = 0;
        // The lines after "f2" are read as pairs, and only the first line of each pair is checked.
        // A trailing line with no partner is skipped. Columns 1-2 must give a region from 1 to 19,
        // and the five two-column fields from column 35 to 44 must each be blank or a number from
        // 0 to 16.
        for (std::size_t i = f1 + 19; i + 1 < plas.size(); i += 2) {
            const int region = number(columns(plas[i], 1, 2));
            QVERIFY2(region >= 1 && region <= 19, plas[i].c_str());
            for (int c = 35; c <= 43; c += 2) {
                const std::string_view s = columns(plas[i], c, c + 1);
                if (!IsBlank(s))
                    QVERIFY(number(s) >= 0 && number(s) <= 16);
            }
            ++centres;
        }
        QVERIFY(centres >= 19);
    }

    void documentsArePresent()
    {
        const QDir pdf(text(test::sampleDataFolder()) + "pdf");
        const QStringList weights = pdf.entryList({"*.pdf"}, QDir::Files);
        QVERIFY(weights.size() >= 19);
        QStringList est = {"Matricula.pdf", "PreciosMatricula.pdf", "NotaMedia.pdf", "Movilidad.pdf",
                           "Tasa_Rendimiento.pdf", "Becas.pdf", "CompletoInsercion.pdf"};
        // Each PDF in "pdf" is also opened through "pdf/est/../". Every listed file, including the
        // seven in est, must start with the "%PDF-" signature.
        for (const QString &w : weights)
            est << "../" + w;
        for (const QString &name : est) {
            QFile f(text(test::sampleDataFolder()) + "pdf/est/" + name);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY(f.read(5) == "%PDF-");
        }
        QVERIFY(QFile::exists(text(test::sampleDataFolder()) + "pdf/est/Grados.xlsx"));
        const std::vector<std::string> ins = test::sampleDataLines("pdf/est/insercion");
        // "insercion" must have more than 100 and at most 150 lines.
        QVERIFY(ins.size() > 100 && ins.size() <= 150);
    }
};

// QTEST_GUILESS_MAIN supplies main and runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDegreeData)
#include "test_degreedata.moc"
