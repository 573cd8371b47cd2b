/*
 * Tests HardCopy's placement and drawing against a RecordingPageSurface, which records each drawn
 * item with its rectangle instead of printing it. Each test builds a Job: the document is begun on
 * the recording page, then HcInit sets the units per inch and the number of column and row
 * divisions. The test then checks the pixel position HardCopy holds and the last recorded item.
 * The slots with a _data table run once per row and read that row through QFETCH. The expected
 * pixels come from a 4800 x 6600 page, and halves round to even.
 */
#include "recordingpagesurface.h"
#include "shared/hardcopy.h"

#include <QtTest>

using namespace tavrino;
using test::RecordingPageSurface;

namespace {

// An 8 x 11 inch page at 600 pixels per inch: 4800 x 6600 pixels.
struct Job {
    // The page is declared before hc, so it is built first and hc is bound to a surface that
    // already exists; swapping the two members would hand hc an unbuilt page.
    RecordingPageSurface page;
    HardCopy hc{page};
    Job(double unitsPerInch = 1, int xDiv = 50, int yDiv = 58)
    {
        // The document is begun before HcInit, and the tests read the page size from hc only after
        // both calls have run.
        page.beginDocument("t", QPageLayout::Portrait);
        hc.HcInit(unitsPerInch, xDiv, yDiv);
    }
    // This needs at least one page holding at least one item; the test of an empty frame checks
    // the item list directly instead.
    RecordingPageSurface::Item last() const { return page.pages.last().items.last(); }
};

}  // namespace

class TestHardCopy : public QObject {
    Q_OBJECT
private slots:
    void initialStateIsTheOrigin()
    {
        Job j;
        QCOMPARE(j.hc.current(), QPoint(0, 0));
        QCOMPARE(j.hc.pageWidth(), 4800);
        QCOMPARE(j.hc.pageHeight(), 6600);
    }

    void toPixelsRoundsHalfToEven_data()
    {
        QTest::addColumn<double>("unitsPerInch");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("pixels");
        // 600 / 400 = 1.5 pixels per unit: 1.5 -> 2, 4.5 -> 4, 7.5 -> 8.
        QTest::newRow("1.5 and 4.5") << 400.0 << 1.0 << 3.0 << QPoint(2, 4);
        QTest::newRow("7.5 and 0") << 400.0 << 5.0 << 0.0 << QPoint(8, 0);
        // At 600 pixels per inch: 0.5 gives 300 and 0.1 gives 60.
        QTest::newRow("inches") << 1.0 << 0.5 << 0.1 << QPoint(300, 60);
        // 7.25 * 600 = 4350 and 0.8 * 600 = 480.
        QTest::newRow("inches, fraction") << 1.0 << 7.25 << 0.8 << QPoint(4350, 480);
    }
    void toPixelsRoundsHalfToEven()
    {
        QFETCH(double, unitsPerInch);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, pixels);
        Job j(unitsPerInch);
        QCOMPARE(j.hc.HcToPixels(x, y), pixels);
        j.hc.HcMoveTo(x, y);
        QCOMPARE(j.hc.current(), pixels);
    }

    void moveToDivDividesThePage_data()
    {
        QTest::addColumn<int>("xDiv");
        QTest::addColumn<int>("yDiv");
        QTest::addColumn<double>("column");
        QTest::addColumn<double>("row");
        QTest::addColumn<QPoint>("pixels");
        // 4800 * 5 / 50 = 480 and 6600 * 6 / 58 = 682.76, which rounds to 683.
        QTest::newRow("first line at 12 pt") << 50 << 58 << 5.0 << 6.0 << QPoint(480, 683);
        // 4800 / 3200 = 1.5 and 6600 / 2640 = 2.5: halves go to even.
        QTest::newRow("halves") << 3200 << 2640 << 1.0 << 1.0 << QPoint(2, 2);
        // 4800 * 3 / 3200 = 4.5, which goes to 4; 6600 * 3 / 2640 = 7.5, which goes to 8.
        QTest::newRow("halves odd") << 3200 << 2640 << 3.0 << 3.0 << QPoint(4, 8);
        // The last column and row of the divisions reach the page's full width and height.
        QTest::newRow("far corner") << 150 << 58 << 150.0 << 58.0 << QPoint(4800, 6600);
    }
    void moveToDivDividesThePage()
    {
        QFETCH(int, xDiv);
        QFETCH(int, yDiv);
        QFETCH(double, column);
        QFETCH(double, row);
        QFETCH(QPoint, pixels);
        Job j(1, xDiv, yDiv);
        j.hc.HcMoveToDiv(column, row);
        QCOMPARE(j.hc.current(), pixels);
    }

    void textIsPlacedByItsTopAndAligned_data()
    {
        QTest::addColumn<int>("align");  // 0 left, 1 centred, 2 right
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        // At size 10 the recording page makes a character 41.67 pixels wide:
        // "abc" is 125 pixels, half of it 62 (rounded down).
        QTest::newRow("left") << 0 << "abc" << 1200;
        QTest::newRow("centred odd width") << 1 << "abc" << 1200 - 62;
        // "abcdef" is 250 pixels wide, and half of it is 125.
        QTest::newRow("centred even width") << 1 << "abcdef" << 1200 - 125;
        QTest::newRow("right") << 2 << "abc" << 1200 - 125;
        // Empty text has no width, so right alignment leaves it at the position.
        QTest::newRow("right, empty") << 2 << "" << 1200;
    }
    void textIsPlacedByItsTopAndAligned()
    {
        QFETCH(int, align);
        QFETCH(QString, text);
        QFETCH(int, left);
        Job j;
        QFont f("Arial");
        f.setPointSize(10);
        j.page.setFont(f);
        // (2, 0.5) inches is (1200, 300) pixels; each expected left edge is counted from 1200.
        j.hc.HcMoveTo(2, 0.5);
        if (align == 0)
            j.hc.HcTextOut(text);
        else if (align == 1)
            j.hc.HcTextOutCentred(text);
        else
            j.hc.HcTextOutRight(text);
        QCOMPARE(j.last().text, text);
        QCOMPARE(j.last().rect.topLeft(), QPoint(left, 300));
        QCOMPARE(j.hc.current(), QPoint(1200, 300));  // text does not move the position
    }

    void shapesMoveToTheirFirstCorner()
    {
        Job j;
        // 0.5 to 7.3 inches is 300 to 4380 pixels, and 0.1 to 0.8 inches is 60 to 480.
        j.hc.HcRectangle(0.5, 0.1, 7.3, 0.8);
        QCOMPARE(j.last().kind, RecordingPageSurface::Kind::Rectangle);
        QCOMPARE(j.last().rect.topLeft(), QPoint(300, 60));
        QCOMPARE(j.last().rect.bottomRight(), QPoint(4380, 480));
        QCOMPARE(j.hc.current(), QPoint(300, 60));
        // 7.5 * 600 = 4500 and 8.2 * 600 = 4920.
        j.hc.HcEllipse(7.5, 0.1, 8.2, 0.8);
        QCOMPARE(j.last().kind, RecordingPageSurface::Kind::Ellipse);
        QCOMPARE(j.last().rect.topLeft(), QPoint(4500, 60));
        QCOMPARE(j.last().rect.bottomRight(), QPoint(4920, 480));
        QCOMPARE(j.hc.current(), QPoint(4500, 60));
    }

    void pageFrameStretchesIntoPageFractions_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("d");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("target");
        // Left 4800 * 7 / 14, top 6600 * 1 / 8, right 4800 * 23 / 23, bottom 6600 * 4.5 / 9.
        QTest::newRow("as given") << 7.0 << 1.0 << 23.0 << 4.5 << QSize(10, 10)
                                  << QRect(QPoint(2400, 825), QPoint(4799, 3299));
        // The page header's values: left 4800 * 0.8 / 14 = 274, right 4800 * 0.99 / 23 = 207,
        // top 0, bottom 6600 * 0.66 / 9 = 484. The picture keeps that height and its
        // proportions from the leftmost edge.
        QTest::newRow("reversed, tall picture") << 0.8 << 0.0 << 0.99 << 0.66 << QSize(60, 120)
                                                << QRect(207, 0, 242, 484);
        QTest::newRow("reversed, wide picture no wider than high")
            << 0.8 << 0.0 << 0.99 << 0.66 << QSize(300, 100) << QRect(207, 0, 484, 484);
    }
    void pageFrameStretchesIntoPageFractions()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(double, d);
        QFETCH(QSize, picture);
        QFETCH(QRect, target);
        Job j;
        QImage img(picture, QImage::Format_RGB32);
        img.fill(Qt::red);
        j.hc.HcPageFrame(img, a, b, c, d);
        QCOMPARE(j.last().kind, RecordingPageSurface::Kind::Picture);
        QCOMPARE(j.last().rect, target);
    }

    void pageFrameWithoutPictureDrawsNothing()
    {
        Job j;
        // A null image records nothing, not even an empty picture item.
        j.hc.HcPageFrame(QImage(), 0.8, 0, 0.99, 0.66);
        QVERIFY(j.page.pages.last().items.isEmpty());
    }
};

QTEST_MAIN(TestHardCopy)
#include "test_hardcopy.moc"
