/*
 * Checks the vertical gradient painter row by row, bitmap tiling onto a painter and onto a label,
 * the family-to-icon table and the province code table. Colours are passed as 0xBBGGRR integers
 * and compared as QColor after drawing into an image.
 */
#include "shared/data/codes.h"
#include "shared/data/tables.h"
#include "shared/drawing.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <set>

using namespace tavrino;

class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    void gradientRows_data()
    {
        QTest::addColumn<uint>("from");
        QTest::addColumn<uint>("to");
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("colour");
        // White to $008000 (green 128) over 100 rows.
        QTest::newRow("row 0 is the start") << 0xFFFFFFu << 0x008000u << 0 << QColor(255, 255, 255);
        // Falling channels round up as well: red going from 255 to 0 at row 1 is 255 - 2.55 =
        // 252.45, giving 253, and green going from 255 to 128 is 255 - 1.27 = 253.73, giving 254.
        QTest::newRow("row 1") << 0xFFFFFFu << 0x008000u << 1 << QColor(253, 254, 253);
        QTest::newRow("row 50") << 0xFFFFFFu << 0x008000u << 50 << QColor(128, 192, 128);
        // Row r takes from + (to - from) * r / 100, so at row 99 red is still 2.55 above its
        // target and the end colour is never reached.
        QTest::newRow("row 99 one step short") << 0xFFFFFFu << 0x008000u << 99 << QColor(3, 130, 3);
        // Rising channels round up: red 0 -> 255 at row 1 is ceil(2.55) = 3.
        QTest::newRow("rising") << 0x000000u << 0x0000FFu << 1 << QColor(3, 0, 0);
        // Blue is the high byte.
        QTest::newRow("blue high byte") << 0x000000u << 0xFF0000u << 99 << QColor(0, 0, 253);
    }
    void gradientRows()
    {
        QFETCH(uint, from);
        QFETCH(uint, to);
        QFETCH(int, row);
        QFETCH(QColor, colour);
        // The image is larger than the rectangle and filled black, so any pixel painted outside
        // the rectangle shows.
        QImage img(60, 110, QImage::Format_RGB32);
        img.fill(Qt::black);
        {
            QPainter p(&img);
            DrawVerticalGradient(p, QRect(5, 3, 50, 100), from, to);
        }
        QCOMPARE(QColor(img.pixel(5, 3 + row)), colour);
        QCOMPARE(QColor(img.pixel(54, 3 + row)), colour);
        // Nothing outside the rectangle.
        QCOMPARE(QColor(img.pixel(4, 3 + row)), QColor(Qt::black));
        QCOMPARE(QColor(img.pixel(55, 3 + row)), QColor(Qt::black));
        // The rectangle covers x 5 to 54 and y 3 to 102, so x 4 and 55 and y 2 and 103 lie one
        // pixel outside it.
        QCOMPARE(QColor(img.pixel(20, 2)), QColor(Qt::black));
        QCOMPARE(QColor(img.pixel(20, 103)), QColor(Qt::black));
    }

    void tileCoversTheControl()
    {
        QImage tile(3, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                tile.setPixel(x, y, qRgb(x * 80, y * 80, 10));
        QImage area(7, 5, QImage::Format_RGB32);
        area.fill(Qt::white);
        {
            QPainter p(&area);
            TileBitmap(p, area.size(), tile);
        }
        // Every pixel matches the tile at (x mod 3, y mod 2): tiling starts at the top left, and
        // the right and bottom tiles are cut off.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                QCOMPARE(area.pixel(x, y), tile.pixel(x % 3, y % 2));
    }

    void tileOnAPictureControl()
    {
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(qRgb(10, 20, 30));
        QLabel control;
        control.resize(10, 9);
        TileBitmap(control, tile);
        // The label gets a pixmap of its own size, and its bottom-right pixel comes from a cut
        // tile, since 10 and 9 are not multiples of 4.
        const QImage shown = control.pixmap().toImage();
        QCOMPARE(shown.size(), QSize(10, 9));
        QCOMPARE(QColor(shown.pixel(9, 8)), QColor(10, 20, 30));
    }

    void emptyTileDrawsNothing()
    {
        QImage area(5, 5, QImage::Format_RGB32);
        area.fill(Qt::white);
        QPainter p(&area);
        TileBitmap(p, area.size(), QImage());
        // The painter is ended before the image is read, so all drawing is finished.
        p.end();
        QCOMPARE(QColor(area.pixel(2, 2)), QColor(Qt::white));
    }

    void familyIcons_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("icon");
        QTest::newRow("1") << 1 << 31;
        // Family 10 maps to icon 0, so -1, not 0, is the value for no icon.
        QTest::newRow("10") << 10 << 0;
        QTest::newRow("13") << 13 << 36;
        QTest::newRow("14") << 14 << 19;
        QTest::newRow("25") << 25 << 8;
        QTest::newRow("26") << 26 << 42;
        QTest::newRow("0 has none") << 0 << -1;
        QTest::newRow("27 has none") << 27 << -1;
    }
    void familyIcons()
    {
        QFETCH(int, family);
        QFETCH(int, icon);
        QCOMPARE(FamilyIconIndex(family), icon);
    }

    void provinceCodes()
    {
        // Codes are cleared first so the checks show that FillProvinceCodes wrote them.
        for (auto& c : ProvinceCodes)
            c.clear();
        FillProvinceCodes();
        QCOMPARE(std::string(ProvinceCodes[1].view()), std::string("37"));
        QCOMPARE(std::string(ProvinceCodes[11].view()), std::string("16"));
        QCOMPARE(std::string(ProvinceCodes[34].view()), std::string("45"));
        QCOMPARE(std::string(ProvinceCodes[64].view()), std::string("32"));
        QVERIFY(ProvinceCodes[0].empty());
        std::set<std::string> seen;
        // Entries 1 to 64 must each be two digits starting with 1 to 4, and the set shows that no
        // two are the same.
        for (int i = 1; i <= 64; ++i) {
            const std::string code(ProvinceCodes[i].view());
            QCOMPARE(code.size(), std::size_t{2});
            QVERIFY(code[0] >= '1' && code[0] <= '4');
            seen.insert(code);
        }
        QCOMPARE(seen.size(), std::size_t{64});
    }
};

QTEST_MAIN(TestDrawing)
#include "test_drawing.moc"
