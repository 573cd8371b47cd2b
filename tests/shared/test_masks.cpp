/*
 * Checks how the region mask file is decoded, checked and split into the map mask and the two
 * sub-map masks. Each test builds the file in memory with maskFile and passes it either straight
 * to DecodeRegionMasks or, through a DataFixture file, to LoadRegionMasks. SplitRegionMasks then
 * fills MapMask, SubMapCMask and SubMapMMask. Failures show through the messages a
 * RecordingDesktop captures and through StartupFailed.
 */
#include "recordingdesktop.h"
#include "fixture.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/masks.h"
#include "shared/data/report.h"

#include <QtTest>
#include <map>

using namespace tavrino;

namespace {

// A distinct value for every (x, y): a shift by one row or column shows.
std::int32_t syntheticValue(int x, int y)
{
    // The modulo keeps every value within 0..255, so an unmodified file passes LoadRegionMasks'
    // range check and is stored unchanged; for example, syntheticValue(2, 1) is 11.
    return (x * 5 + y) % 256;
}

// Writes 281 columns of 636 values, column by column, each as four little-endian bytes, so value
// (x, y) starts at byte ((x - 1) * 636 + (y - 1)) * 4. The wrong-size test treats this output as
// exactly kRegionMaskFileSize bytes.
std::string maskFile(const std::map<std::pair<int, int>, std::int32_t>& overrides = {})
{
    std::string bytes;
    bytes.reserve(kRegionMaskFileSize);
    for (int x = 1; x <= 281; ++x)
        for (int y = 1; y <= 636; ++y) {
            auto it = overrides.find({x, y});
            const auto v = static_cast<std::uint32_t>(it != overrides.end() ? it->second
                                                                             : syntheticValue(x, y));
            for (int b = 0; b < 4; ++b)
                bytes.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
        }
    return bytes;
}

}  // namespace

class TestMasks : public QObject {
    Q_OBJECT
private slots:
    // Qt runs this before every test slot: StartupFailed starts at 0, and any mask cell the code
    // under test never writes still reads 0xEE.
    void init()
    {
        StartupFailed = 0;
        for (auto& col : MapMask)
            col.fill(0xEE);
        for (auto& col : SubMapCMask)
            col.fill(0xEE);
        for (auto& col : SubMapMMask)
            col.fill(0xEE);
    }

    void littleEndianSignedValues()
    {
        std::string bytes = maskFile();
        // Bytes 01 02 00 00 read little-endian give 0x0201 = 513, and four 0xFF bytes give -1, so
        // values are decoded as signed 32-bit integers.
        bytes.replace(0, 4, std::string("\x01\x02\x00\x00", 4));
        bytes.replace(4, 4, std::string("\xFF\xFF\xFF\xFF", 4));
        RegionMaskValues values;
        QVERIFY(DecodeRegionMasks(bytes, values));
        QCOMPARE(RegionMaskValue(values, 1, 1), 513);
        QCOMPARE(RegionMaskValue(values, 1, 2), -1);
        // Column 2 starts 636 values in.
        QCOMPARE(RegionMaskValue(values, 2, 1), syntheticValue(2, 1));
    }

    void rowsLandInTheirMask_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("fileRow");
        QTest::addColumn<int>("mask");  // 0 map, 1 first sub-map, 2 second
        QTest::addColumn<int>("maskRow");
        // File rows 1..196 go to MapMask unchanged, rows 197..416 to SubMapCMask as rows 1..220,
        // and rows 417..636 to SubMapMMask as rows 1..220. Each case sits on a boundary; for
        // example, file row 416 becomes 416 - 196 = 220.
        QTest::newRow("first map row") << 1 << 1 << 0 << 1;
        QTest::newRow("last map row") << 7 << 196 << 0 << 196;
        QTest::newRow("197th value") << 40 << 197 << 1 << 1;
        QTest::newRow("416th value") << 40 << 416 << 1 << 220;
        QTest::newRow("417th value") << 140 << 417 << 2 << 1;
        QTest::newRow("last value") << 281 << 636 << 2 << 220;
    }
    void rowsLandInTheirMask()
    {
        QFETCH(int, x);
        QFETCH(int, fileRow);
        QFETCH(int, mask);
        QFETCH(int, maskRow);
        test::DataFixture fx;
        // Only (x, fileRow) becomes 77, so an offset error in the split shows as a missing 77 or a
        // wrong neighbour.
        fx.write("puntos3", maskFile({{{x, fileRow}, 77}}));
        RegionMaskValues values;
        QVERIFY(LoadRegionMasks(fx.path("puntos3").string(), values));
        QVERIFY(SplitRegionMasks(values, MapMask, SubMapCMask, SubMapMMask));
        const auto stored = mask == 0   ? MapMask[x][maskRow]
                            : mask == 1 ? SubMapCMask[x][maskRow]
                                        : SubMapMMask[x][maskRow];
        QCOMPARE(int(stored), 77);
        // The neighbours keep the file's own values.
        if (maskRow > 1) {
            const auto above = mask == 0   ? MapMask[x][maskRow - 1]
                               : mask == 1 ? SubMapCMask[x][maskRow - 1]
                                           : SubMapMMask[x][maskRow - 1];
            QCOMPARE(int(above), syntheticValue(x, fileRow - 1));
        }
    }

    void valuesOutsideAByteMeanNoRegion_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("19") << 19 << 19;
        QTest::newRow("255") << 255 << 255;
        // SplitRegionMasks stores 0 for values outside 0..255. DecodeRegionMasks lets them
        // through, whereas LoadRegionMasks rejects them.
        QTest::newRow("256") << 256 << 0;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("large") << 70000 << 0;
    }
    void valuesOutsideAByteMeanNoRegion()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        RegionMaskValues values;
        QVERIFY(DecodeRegionMasks(maskFile({{{10, 20}, value}}), values));
        QVERIFY(SplitRegionMasks(values, MapMask, SubMapCMask, SubMapMMask));
        QCOMPARE(int(MapMask[10][20]), stored);
    }

    void wrongSizeIsADataError_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("one byte short") << int(kRegionMaskFileSize) - 1;
        QTest::newRow("one byte more") << int(kRegionMaskFileSize) + 1;
        QTest::newRow("empty") << 0;
    }
    void wrongSizeIsADataError()
    {
        QFETCH(int, size);
        test::RecordingDesktop rec;
        test::DataFixture fx;
        std::string bytes = maskFile();
        bytes.resize(static_cast<std::size_t>(size), '\0');
        fx.write("puntos3", bytes);
        RegionMaskValues values;
        QVERIFY(!LoadRegionMasks(fx.path("puntos3").string(), values));
        // After a failed load the values are empty, and splitting them fails and leaves the masks
        // at init's 0xEE.
        QVERIFY(values.empty());
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY(rec.messages[0].contains(QString::fromStdString(fx.path("puntos3").string())));
        QCOMPARE(int(StartupFailed), 1);
        QVERIFY(!SplitRegionMasks(values, MapMask, SubMapCMask, SubMapMMask));
        QCOMPARE(int(MapMask[1][1]), 0xEE);
    }

    // A file of the right size whose values are no region numbers is no mask.
    void valueOutsideAByteIsADataError()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        // One value of 256 at column 200, row 500 makes LoadRegionMasks reject the whole file.
        fx.write("puntos3", maskFile({{{200, 500}, 256}}));
        RegionMaskValues values;
        QVERIFY(!LoadRegionMasks(fx.path("puntos3").string(), values));
        QVERIFY(values.empty());
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.messages[0].contains("puntos3") && rec.messages[0].contains("columna 200, fila 500"),
                 qPrintable(rec.messages[0]));
        QCOMPARE(int(StartupFailed), 1);
    }

    void missingFile()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        RegionMaskValues values;
        const std::string path = fx.path("puntos3").string();
        QVERIFY(!LoadRegionMasks(path, values));
        QCOMPARE(rec.messages, QStringList{QString::fromStdString(MissingFileMessage(path))});
        QCOMPARE(int(StartupFailed), 1);
    }

    void regionPositions()
    {
        // Both arrays are zeroed first, so only what FillRegionPositions writes differs from zero;
        // index 0 must stay 0.
        RegionX.fill(0);
        RegionY.fill(0);
        FillRegionPositions();
        QCOMPARE(RegionX[1], 102);
        QCOMPARE(RegionY[1], 141);
        QCOMPARE(RegionX[11], 58);
        QCOMPARE(RegionY[11], 49);
        QCOMPARE(RegionX[19], 136);
        QCOMPARE(RegionY[19], 174);
        QCOMPARE(RegionX[0], 0);
    }
};

QTEST_MAIN(TestMasks)
#include "test_masks.moc"
