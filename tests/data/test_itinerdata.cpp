// The shipped data of the itineraries window (interest questionnaires, intermediate titles,
// their subjects, records and centres), loaded through the real loaders and checked across files.
#include "fixture.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/itineraries.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"

#include <QtTest>

#include <set>

using namespace tavrino;

namespace {

const char *const kLanguages[] = {"cas/", "val/", "gal/", "eus/"};

// Characters of a result line that the itineraries window shows whole.
constexpr std::size_t kShownResultChars = 57;

}  // namespace

class TestItinerData : public QObject {
    Q_OBJECT

    QStringList messages;

    void loadLanguage(const std::string &lang)
    {
        const std::string l = test::sampleDataFolder() + lang;
        QVERIFY(LoadListFile(l + "cuestion", QuestionTexts, QuestionCount, 50));
        QVERIFY(LoadListFile75(l + "cuesgm", MediumQuestionnaire, MediumQuestionnaireCount, 75));
        QVERIFY(LoadListFile(l + "itinerar", Itineraries, ItinerarLineCount, 54));
        QVERIFY(LoadListFile(l + "fp2", MediumTitles, MediumTitleCount, TitleListWidth));
        QVERIFY(LoadListHeadings(l + "fp2", MediumHeadings, MediumHeadingCount, TitleListWidth,
                                 MediumHeadingLines));
        QVERIFY(LoadSubjectsFile(l + "asignagm", MediumSubjects));
        ComputeMediumMarkerLines();
        QVERIFY(SplitMediumQuestionnaire(l + "cuesgm"));
        FillAdviceAndResultTexts();
    }

private slots:
    void initTestCase()
    {
        SetMessageHandler([this](const std::string &s) { messages << QString::fromStdString(s); });
        StartupFailed = 0;
        ListWidth = 60;
        TitleListWidth = 60;
        loadLanguage("cas/");
        const std::string d = test::sampleDataFolder();
        for (int list = 1; list <= 4; ++list)
            QVERIFY(LoadListFile(d + "lu" + std::to_string(list), CentreLists[list],
                                 centreCount(list), ListWidth));
        QVERIFY(LoadQuestionTable(d + "cuestioeso", EsoQuestionCategories));
        QVERIFY(LoadPlaceBlocks(d + "datluggmphp", MediumPlaceTitles));
        QVERIFY(LoadMediumTitleRecords(d + "datfpmphp"));
        QCOMPARE(messages, QStringList());
        QCOMPARE(int(StartupFailed), 0);
    }
    void cleanupTestCase() { SetMessageHandler({}); }

    void everyLanguageLoadsLineAligned_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f : {"cuestion", "cuesgm", "fp2", "asignagm", "itinerar"})
            QTest::newRow(f) << QString(f);
    }
    void everyLanguageLoadsLineAligned()
    {
        QFETCH(QString, file);
        const auto cas = test::sampleDataLines("cas/" + file.toStdString());
        QVERIFY(!cas.empty());
        for (const char *lang : kLanguages) {
            const auto lines = test::sampleDataLines(lang + file.toStdString());
            QCOMPARE(lines.size(), cas.size());
            if (std::string(lang) != "cas/" && file != "asignagm") QVERIFY(lines != cas);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // The codes at the start of each line are the same in every language.
                if (file == "cuestion" || (file == "cuesgm" && i >= 11))
                    QCOMPARE(lines[i].substr(0, 2), cas[i].substr(0, 2));
                if (file == "fp2") QCOMPARE(lines[i].substr(0, 2) == "-|", cas[i].substr(0, 2) == "-|");
                if (file == "fp2") QCOMPARE(lines[i].substr(0, 2) == "-!", cas[i].substr(0, 2) == "-!");
                if (file == "fp2") QCOMPARE(lines[i][0] == '-', cas[i][0] == '-');
            }
        }
        for (const char *lang : kLanguages) {
            messages.clear();
            loadLanguage(lang);
            QCOMPARE(messages, QStringList());
        }
        loadLanguage("cas/");
    }

    // Every statement fits the grid text (characters 3..50) and has the digits of a scored
    // kind; kind 5 only with the weights whose fifth option scores.
    void statementsHaveWeightsAndKinds()
    {
        QCOMPARE(QuestionCount, 110);
        for (const char *lang : kLanguages) {
            for (const std::string &line : test::sampleDataLines(std::string(lang) + "cuestion")) {
                const std::string utf8 = Latin1ToUtf8(line);
                QVERIFY2(utf8Length(utf8) <= 50, utf8.c_str());
                const int weight = StatementDigit(line, 1), kind = StatementDigit(line, 2);
                QVERIFY2(MaxScore(weight) > 0 && weight != 0, line.c_str());
                QVERIFY2(kind >= 2 && kind <= 5, line.c_str());
                if (kind == 5) QVERIFY2(weight >= 8, line.c_str());
                QVERIFY(ScoreAnswer(kind == 2 ? 2 : 4, weight, kind) > 0);
            }
        }
    }

    // Categories name statements of "cuestion"; each advice area has statements among the
    // first 35 (the screening verdict reads them); each itinerary has statements after 35.
    void categoriesPointAtStatements()
    {
        for (int c = 1; c <= 20; ++c) {
            const auto &row = EsoQuestionCategories[std::size_t(c)];
            QVERIFY(row[0] > 0);
            int early = 0, late = 0;
            for (int k = 1; k <= row[0]; ++k) {
                QVERIFY(row[std::size_t(k)] >= 1 && row[std::size_t(k)] <= QuestionCount);
                (row[std::size_t(k)] <= 35 ? early : late)++;
            }
            if (c >= 14 && c <= 19) QVERIFY2(early > 0, qPrintable(QString::number(c)));
            if (c <= 13) QVERIFY2(late > 0 && early > 0, qPrintable(QString::number(c)));
        }
    }

    void mediumQuestionnaireHasAreasAndCodes()
    {
        QCOMPARE(MediumQuestionnaireIntroCount, 11);
        QVERIFY(MediumQuestionnaireCount >= 10 && MediumQuestionnaireCount <= 100);
        std::set<int> areas;
        for (int k = 1; k <= MediumQuestionnaireCount; ++k) {
            areas.insert(MediumQuestionCode1[std::size_t(k)]);
            QVERIFY(utf8Length(TrimTrailingBlanks(MediumQuestionnaire[std::size_t(k)].view())) <= 72);
        }
        QCOMPARE(int(areas.size()), 10);  // every area 1..10 (code 0) has statements
    }

    // "fp2": 26 family headings (heading n = family n), then the "|" and "!" divisions.
    void mediumTitlesAndMarkers()
    {
        QCOMPARE(MediumHeadingCount, 28);
        QCOMPARE(MediumMarkerLines[1], 26);
        QVERIFY(MediumMarkerLines[2] > 0 && MediumMarkerLines[3] > MediumMarkerLines[2]);
        QCOMPARE(int(MediumTitles[std::size_t(MediumMarkerLines[2])].at(2)), int('|'));
        QCOMPARE(MediumHeadingLines[29], MediumTitleCount + 1);
        QVERIFY(MediumMarkerLines[3] < MediumTitleCount);
        QCOMPARE(int(test::sampleDataLines("cas/asignagm").size()), 26 * MediumTitleCount);
    }

    // A title's record names its family (the heading above it), professions and statements
    // that exist; a heading's record is empty; its subject block starts with its summary.
    void mediumRecordsPointAtLines()
    {
        const int professions = int(test::sampleDataLines("cas/profesio").size());
        QCOMPARE(int(test::sampleDataLines("datfpmphp").size()), MediumTitleCount);
        int heading = 0;
        for (int t = 1; t <= MediumTitleCount; ++t) {
            const auto &rec = MediumTitleRecords[std::size_t(t)];
            if (MediumTitles[std::size_t(t)].at(1) == '-') {
                ++heading;
                for (int f = 1; f <= 7; ++f) QCOMPARE(rec[std::size_t(f)], 0);
                continue;
            }
            QVERIFY(rec[1] >= 1 && rec[1] <= professions);
            QVERIFY(rec[2] >= 0 && rec[2] <= professions && rec[3] >= 0 && rec[3] <= professions);
            if (heading <= 26) QCOMPARE(rec[4], heading);
            QVERIFY(rec[5] >= 1 && rec[5] <= MediumQuestionnaireCount);
            for (int f = 6; f <= 7; ++f)
                QVERIFY(rec[std::size_t(f)] >= 0 && rec[std::size_t(f)] <= MediumQuestionnaireCount);
            QVERIFY(!IsBlank(MediumSubjects[std::size_t(t)][1].view()));
        }
        // Every statement leads to a title.
        std::set<int> pointed;
        for (int t = 1; t <= MediumTitleCount; ++t)
            for (int f = 5; f <= 7; ++f) pointed.insert(MediumTitleRecords[std::size_t(t)][std::size_t(f)]);
        for (int k = 1; k <= MediumQuestionnaireCount; ++k) QVERIFY2(pointed.count(k), qPrintable(QString::number(k)));
    }

    // One block per centre of "lu1".."lu4"; each names titles of "fp2" (not headings), and
    // every title is taught somewhere.
    void placesNameTitles()
    {
        int centres = 0;
        for (int list = 1; list <= 4; ++list) centres += centreCount(list);
        QCOMPARE(int(test::sampleDataLines("datluggmphp").size()), centres);
        std::set<int> taught;
        for (int list = 1; list <= 4; ++list) {
            for (int c = 1; c <= centreCount(list); ++c) {
                const auto &row = MediumPlaceTitles[std::size_t(list)][std::size_t(c)];
                for (int k = 1; k <= row[0]; ++k) {
                    const int t = row[std::size_t(k)];
                    QVERIFY(t >= 1 && t <= MediumTitleCount);
                    QVERIFY(MediumTitles[std::size_t(t)].at(1) != '-');
                    taught.insert(t);
                }
            }
        }
        for (int t = 1; t <= MediumTitleCount; ++t)
            if (MediumTitles[std::size_t(t)].at(1) != '-') QVERIFY(taught.count(t));
    }

    // The advice line of the best itinerary and its alternative fit a 60-character result line.
    void adviceTextsFitTheResultLines()
    {
        for (const char *lang : kLanguages) {
            loadLanguage(lang);
            InterestQuestionnaire q;
            for (int c = 1; c <= 13; ++c) {
                const std::string s = TrimTrailingBlanks(q.ItineraryAdvice(1, c));
                QVERIFY2(6 + utf8Length(s) <= 60, s.c_str());
                QVERIFY(!s.empty());
            }
        }
        loadLanguage("cas/");
    }

    // The lines the result list indents keep their end within what the list shows: the ranking
    // heading (eight blanks in) and the alternative advice ("o bien" and its text, six in).
    // The list shows 57 characters of its fixed-pitch font right of the itinerary icons
    // (test_textaudit measures the rows the window shows).
    void indentedResultLinesFit_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char *lang : kLanguages) QTest::newRow(lang) << QString::fromLatin1(lang);
    }
    void indentedResultLinesFit()
    {
        QFETCH(QString, lang);
        loadLanguage(lang.toStdString());
        for (auto &line : UITextTable) line.clear();
        UITextCount = 0;
        QVERIFY(LoadUITexts(test::sampleDataFolder() + lang.toStdString() + "textos", UITextTable));
        AssignUITexts();
        const std::string heading = TrimTrailingBlanks(Itineraries[30].view());
        QVERIFY2(8 + utf8Length(heading) <= kShownResultChars, heading.c_str());
        for (int first = 1; first <= 13; ++first)
            for (int c = 1; c <= 13; ++c) {
                InterestQuestionnaire q;
                q.ItineraryAdvice(1, first);
                const std::string s = TrimTrailingBlanks(q.ItineraryAdvice(2, c));
                QVERIFY2(6 + utf8Length(s) <= kShownResultChars, s.c_str());
            }
        loadLanguage("cas/");
    }
};

QTEST_APPLESS_MAIN(TestItinerData)
#include "test_itinerdata.moc"
