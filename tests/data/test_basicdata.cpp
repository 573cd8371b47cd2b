// The shipped basic-level data: "fpba", "asignaba" and "datlugbasphp" loaded through the real
// loaders and checked against each other and against the centre lists.
#include "fixture.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/report.h"

#include <QFile>
#include <QtTest>

#include <set>

using namespace tavrino;

namespace {

const char *const kLanguages[] = {"cas/", "val/", "gal/", "eus/"};

bool isHeading(int line) { return BasicTitles[std::size_t(line)].at(1) == '-'; }

}  // namespace

class TestBasicData : public QObject {
    Q_OBJECT

    QStringList messages;

private slots:
    void initTestCase()
    {
        SetMessageHandler([this](const std::string &s) { messages << QString::fromStdString(s); });
        StartupFailed = 0;
        ListWidth = 60;
        TitleListWidth = 60;
        const std::string d = test::sampleDataFolder();
        for (int list = 1; list <= 4; ++list)
            QVERIFY(LoadListFile(d + "lu" + std::to_string(list), CentreLists[list],
                                 centreCount(list), ListWidth));
        QVERIFY(LoadListFile(d + "cas/fpba", BasicTitles, BasicTitleCount, TitleListWidth));
        QVERIFY(LoadPlaceBlocks(d + "datlugbasphp", BasicPlaceTitles));
        QCOMPARE(messages, QStringList());
    }
    void cleanupTestCase() { SetMessageHandler({}); }

    // A heading and 25 lines per line of "fpba", in every folder; the heading names the line.
    void subjectBlocksFollowTheTitleList_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char *l : kLanguages)
            QTest::newRow(l) << QString(l);
    }
    void subjectBlocksFollowTheTitleList()
    {
        QFETCH(QString, lang);
        const std::string l = lang.toStdString();
        const std::vector<std::string> titles = test::sampleDataLines(l + "fpba");
        const std::vector<std::string> blocks = test::sampleDataLines(l + "asignaba");
        QCOMPARE(titles.size(), test::sampleDataLines("cas/fpba").size());
        QCOMPARE(blocks.size(), titles.size() * 26);
        const std::vector<std::string> cas = test::sampleDataLines("cas/fpba");
        std::string modulesHeading;
        for (std::size_t t = 0; t < titles.size(); ++t) {
            const std::string &head = blocks[t * 26];
            QCOMPARE(QString::fromStdString(head), QString::fromStdString("*" + cas[t]));
            const bool heading = cas[t].front() == '-';
            // A title has its occupations on line 1 and its modules from line 6 on; a heading
            // has none.
            QCOMPARE(blocks[t * 26 + 1].empty(), heading);
            QCOMPARE(blocks[t * 26 + 6].empty(), heading);
            // the modules heading, the same in every block of the language
            if (!heading && modulesHeading.empty())
                modulesHeading = blocks[t * 26 + 6];
            if (!heading) {
                QCOMPARE(QString::fromStdString(blocks[t * 26 + 6]), QString::fromStdString(modulesHeading));
                QCOMPARE(modulesHeading.front(), '-');
            }
        }
        QVERIFY(LoadSubjectsFile(test::sampleDataFolder() + l + "asignaba", BasicSubjects));
        QCOMPARE(messages, QStringList());
    }

    // Files of the window: Latin-1 (an accent is one byte) with CR LF line ends.
    void filesAreLatin1WithCrLf_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *l : kLanguages)
            QTest::newRow(l) << QString(l) + "asignaba";
        QTest::newRow("datlugbasphp") << "datlugbasphp";
    }
    void filesAreLatin1WithCrLf()
    {
        QFETCH(QString, file);
        QFile f(QString::fromStdString(test::sampleDataFolder()) + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QVERIFY(!bytes.contains("\xC3\xB3"));  // no UTF-8 "ó"
        if (file.endsWith("asignaba"))  // the bullet of a module line, one byte
            QVERIFY(bytes.contains("\n\xB7 "));
    }

    // One row per centre of lu1..lu4 in order; each row names titles of "fpba", not headings,
    // at most 25; every basic title is taught somewhere.
    void placesNameBasicTitles()
    {
        const std::vector<std::string> rows = test::sampleDataLines("datlugbasphp");
        QCOMPARE(int(rows.size()), CentreCount1 + CentreCount2 + CentreCount3 + CentreCount4);
        std::set<int> taught;
        int teaching = 0;
        for (int list = 1; list <= 4; ++list)
            for (int i = 1; i <= centreCount(list); ++i) {
                const auto &row = BasicPlaceTitles[std::size_t(list)][std::size_t(i)];
                QVERIFY(row[0] >= 0 && row[0] <= kPlaceTitleCapacity);
                teaching += row[0] > 0;
                for (int k = 1; k <= row[0]; ++k) {
                    const int t = row[std::size_t(k)];
                    QVERIFY2(t >= 1 && t <= BasicTitleCount && !isHeading(t),
                             qPrintable(QString("list %1 row %2: %3").arg(list).arg(i).arg(t)));
                    taught.insert(t);
                }
            }
        for (int t = 1; t <= BasicTitleCount; ++t)
            QVERIFY2(isHeading(t) || taught.count(t), qPrintable(QString::number(t)));
        // Enough centres teach a basic title to fill the map, not all of them.
        QVERIFY(teaching > int(rows.size()) / 4 && teaching < int(rows.size()));
    }
};

QTEST_GUILESS_MAIN(TestBasicData)
#include "test_basicdata.moc"
