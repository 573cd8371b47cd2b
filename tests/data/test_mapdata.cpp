// The shipped maps and masks of the sample data folder (read from the source tree).
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/masks.h"
#include "shared/data/report.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtTest>
#include <set>

using namespace tavrino;

// Every slot reads globals that initTestCase fills once (MapMask, SubMapCMask, SubMapMMask,
// RegionX and RegionY, the SubMap tables) together with the raw values kept in values. The slots
// therefore rely on that single load having succeeded.
class TestMapData : public QObject {
    Q_OBJECT

    static QString dataDir() { return qEnvironmentVariable("TAVRINO_SOURCE_DIR") + "/data/tavrino25_26/"; }
    // Paths come from the TAVRINO_SOURCE_DIR environment variable. If it is unset,
    // qEnvironmentVariable returns an empty string, so the path becomes "/data/tavrino25_26/..."
    // and every load fails.
    static std::string dataPath(const char *name) { return (dataDir() + name).toStdString(); }

    // Collects each message the loaders report, so that initTestCase can require there were none.
    QStringList messages;
    // Raw values of the mask file, kept after the split so the byte-range and picture checks can
    // read them by column and row.
    RegionMaskValues values;

    // Pixels of each value in a mask of the given height.
    template <class Mask>
    static std::vector<int> histogram(const Mask &mask, int height)
    {
        // One counter per byte value, indexed by the mask entry itself. Entries must therefore lie
        // in 0..255, which maskFileHoldsOnlyByteValues checks on the raw values.
        std::vector<int> counts(256, 0);
        // Columns and rows are 1-based, as everywhere the masks are indexed in this file.
        for (int x = 1; x <= kMapWidth; ++x)
            for (int y = 1; y <= height; ++y)
                ++counts[mask[x][y]];
        return counts;
    }

private slots:
    void initTestCase()
    {
        SetMessageHandler([this](const std::string &s) { messages << QString::fromStdString(s); });
        StartupFailed = 0;
        // The split reads what LoadRegionMasks stored in values, so these calls keep this order.
        QVERIFY(LoadRegionMasks(dataPath("puntos3"), values));
        QVERIFY(SplitRegionMasks(values, MapMask, SubMapCMask, SubMapMMask));
        FillRegionPositions();
        QVERIFY(LoadComarcas(dataPath("comarcas"), 20));
        QVERIFY(LoadComarcasM(dataPath("comarcasm"), 25));
        // Any message the loaders report fails the whole test case, even when every loader
        // returned true.
        QCOMPARE(messages, QStringList());
        QCOMPARE(StartupFailed, 0);
    }
    void cleanupTestCase() { SetMessageHandler({}); }

    void maskFileHoldsOnlyByteValues()
    {
        // 714864 is 281 × 636 × 4: the columns and rows read by the loop below, times four bytes.
        QCOMPARE(QFileInfo(dataDir() + "puntos3").size(), qint64(714864));
        for (int x = 1; x <= 281; ++x)
            for (int y = 1; y <= 636; ++y) {
                const std::int32_t v = RegionMaskValue(values, x, y);
                // Each raw value has to fit a byte, because histogram indexes its 256 counters
                // with it.
                if (v < 0 || v > 255)
                    QFAIL(qPrintable(QString("value %1 at (%2, %3)").arg(v).arg(x).arg(y)));
            }
    }

    void markerLiesInsideItsRegion_data()
    {
        QTest::addColumn<int>("region");
        // One data row per map region, 1 to 19.
        for (int r = 1; r <= 19; ++r)
            QTest::addRow("region %d", r) << r;
    }
    void markerLiesInsideItsRegion()
    {
        QFETCH(int, region);
        const int x = RegionX[region], y = RegionY[region];
        // The marker pixel itself must carry its region number. The 3×3 check below then requires
        // the same of all eight neighbours.
        QCOMPARE(int(MapMask[x][y]), region);
        // The star drawn around the marker stays on the region.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                QCOMPARE(int(MapMask[x + dx][y + dy]), region);
    }

    void mapHoldsEveryRegionAndNothingElse()
    {
        // counts[v] is the number of map pixels with value v.
        const std::vector<int> counts = histogram(MapMask, kMapHeight);
        for (int r = 1; r <= 19; ++r)
            QVERIFY2(counts[r] > 0, qPrintable(QString("region %1 has no pixel").arg(r)));
        // Values 20..255 stand for nothing on the main map, so none of them may occur.
        for (int v = 20; v < 256; ++v)
            QVERIFY2(counts[v] == 0, qPrintable(QString("value %1 on the map").arg(v)));
        // The sea and the lands around Spain belong to no region.
        QCOMPARE(int(MapMask[1][1]), 0);
        // (281, 196) is the last column and last row of the 196-row map picture checked below.
        QCOMPARE(int(MapMask[281][196]), 0);
    }

    void cataloniaAreasAgreeWithComarcas()
    {
        QCOMPARE(SubMapCAreaCount, 45);
        std::set<int> areas;
        for (int line = 1; line <= 41; ++line)
            areas.insert(SubMapCLineArea[line]);
        // 41 lines giving 41 distinct values between 1 and 41 means each drawn area has exactly
        // one line.
        QCOMPARE(int(areas.size()), 41);
        QCOMPARE(*areas.begin(), 1);
        QCOMPARE(*areas.rbegin(), 41);
        // Each of the areas 1..41 must own at least one pixel and have a non-blank name.
        const std::vector<int> counts = histogram(SubMapCMask, kSubMapHeight);
        for (int a = 1; a <= 41; ++a) {
            QVERIFY2(counts[a] > 0, qPrintable(QString("area %1 has no pixel").arg(a)));
            QVERIFY(!IsBlank(SubMapCAreaNames[a]));
        }
        // Areas 42..45 are the further places of area 37, reached from a list only.
        for (int v = 42; v < 256; ++v)
            QVERIFY2(counts[v] == 0, qPrintable(QString("value %1 on the sub-map").arg(v)));
        std::set<std::string> codes;
        for (int a = 1; a <= SubMapCAreaCount; ++a)
            codes.insert(std::string(SubMapCAreaCodes[a].view()));
        // All 45 codes differ, the four list-only areas included.
        QCOMPARE(int(codes.size()), 45);
    }

    void madridAreasAgreeWithComarcasM()
    {
        const std::vector<int> counts = histogram(SubMapMMask, kSubMapHeight);
        std::set<std::string> codes;
        bool someAreaHasOneLine = false;
        // Each Madrid area a in 1..28 has up to three lines. Slot 1 is required. Slots 2 and 3 may
        // be 0, meaning no line, and otherwise must share slot 1's code.
        for (int a = 1; a <= 28; ++a) {
            QVERIFY2(counts[a] > 0, qPrintable(QString("area %1 has no pixel").arg(a)));
            const int first = SubMapMGroupLines[a][1];
            QVERIFY2(first > 0, qPrintable(QString("area %1 has no line").arg(a)));
            for (int k = 2; k <= 3; ++k)
                if (const int line = SubMapMGroupLines[a][k])
                    QCOMPARE(SubMapMAreaCodes[line].view(), SubMapMAreaCodes[first].view());
            // Requires at least one area whose second slot is empty.
            someAreaHasOneLine = someAreaHasOneLine || SubMapMGroupLines[a][2] == 0;
            codes.insert(std::string(SubMapMAreaCodes[first].view()));
        }
        QVERIFY(someAreaHasOneLine);
        // 28 distinct first-line codes means no two areas share a code.
        QCOMPARE(int(codes.size()), 28);
        for (int v = 29; v < 256; ++v)
            QVERIFY2(counts[v] == 0, qPrintable(QString("value %1 on the sub-map").arg(v)));
    }

    // Pixel (x, y) of a map picture is hit as mask column x, row y: a colour drawn on an area
    // never also appears, in the same row, where the mask has no area.
    void picturesAgreeWithTheirMasks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("rows");
        // The three pictures cover mask rows 1-196, 197-416 and 417-636 in turn. The value of
        // first is the mask row matching picture row 1.
        QTest::newRow("mapa") << "mapa" << 1 << 196;
        QTest::newRow("mapac") << "mapac" << 197 << 220;
        QTest::newRow("mapam") << "mapam" << 417 << 220;
    }
    void picturesAgreeWithTheirMasks()
    {
        QFETCH(QString, name);
        QFETCH(int, first);
        QFETCH(int, rows);
        QImageReader reader(dataDir() + name);
        // These files have no extension, so the format must be detected from their content.
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        QCOMPARE(image.height(), rows);
        int areaPixels = 0;
        // Row 0 and column 0 are not read. Picture pixel (x, y) is compared with mask column x,
        // row first + y - 1. For example, y = 1 in mapac reads mask row 197.
        for (int y = 1; y < image.height(); ++y) {
            // Colours are gathered per row, so a colour can be on an area in one row and off areas
            // in another without failing.
            std::set<QRgb> onArea, offArea;
            for (int x = 1; x < image.width(); ++x) {
                const bool area = RegionMaskValue(values, x, first + y - 1) > 0;
                (area ? onArea : offArea).insert(image.pixel(x, y));
                areaPixels += area;
            }
            for (QRgb c : onArea)
                QVERIFY2(!offArea.count(c), qPrintable(QString("row %1: colour %2 on and off an area")
                                                           .arg(y)
                                                           .arg(c & 0xFFFFFF, 6, 16, QChar('0'))));
        }
        // Over 1000 compared pixels must fall on areas, so the check cannot pass on an almost
        // empty overlap.
        QVERIFY(areaPixels > 1000);
    }

    void picturesLoadByContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("mapa") << "mapa" << QByteArray("bmp") << QSize(281, 196);
        QTest::newRow("mapac") << "mapac" << QByteArray("bmp") << QSize(281, 220);
        QTest::newRow("mapam") << "mapam" << QByteArray("bmp") << QSize(281, 220);
        QTest::newRow("chica.bmp") << "chica.bmp" << QByteArray("bmp") << QSize(90, 120);
        QTest::newRow("parte") << "parte" << QByteArray("bmp") << QSize(225, 375);
        QTest::newRow("heli.bmp") << "heli.bmp" << QByteArray("bmp") << QSize(83, 28);
        QTest::newRow("rotulon.bmp") << "rotulon.bmp" << QByteArray("bmp") << QSize(97, 42);
        QTest::newRow("fondo.jpg") << "fondo.jpg" << QByteArray("jpeg") << QSize(1330, 750);
        QTest::newRow("portada.jpg") << "portada.jpg" << QByteArray("jpeg") << QSize(500, 500);
    }
    void picturesLoadByContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QImageReader reader(dataDir() + name);
        reader.setDecideFormatFromContent(true);
        // format() is read before read(), so it reports only what was detected from the content.
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
    }
};

// Runs the slots under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestMapData)
#include "test_mapdata.moc"
