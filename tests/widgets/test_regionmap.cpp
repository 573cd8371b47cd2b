/*
 * Qt Test cases for RegionMap: hit-testing against the loaded mask, the hover caption and where
 * its label goes, clicks and their signals, the star animation drawn on the canvas, and the two
 * sub-maps. QtTest runs init before every test function, which calls test::MakeRegionMap. The
 * tests write global tables the widget reads (RegionNames, RegionStars, the SubMap arrays) and
 * check globals it writes (RegionUnderMouse, StarPhaseX, StarPhaseY). The Window helper puts a map
 * and a label under one parent, so the label's placement can be checked in the parent's
 * coordinates.
 */
#include "mapfixture.h"

#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace tavrino;

class TestRegionMap : public QObject {
    Q_OBJECT

    // A window holding a region map at (20, 30) and its name label.
    struct Window {
        QWidget window;
        // Both widgets are children of window, so Qt deletes them with it; the map sits at (20,
        // 30) and the label starts hidden at 40 x 19.
        RegionMap* map = new RegionMap(&window);
        QLabel* label = new QLabel(&window);
        // The offset is handed to setHoverLabel; the tests with (0, 220) expect the label at the
        // hover point shifted by it.
        Window(QPoint offset = {})
        {
            window.resize(600, 500);
            map->useRegionMap();
            map->move(20, 30);
            map->setHoverLabel(label, offset);
            label->resize(40, 19);
            label->hide();
        }
    };

    // Pixels of the canvas around a region's marker that differ from the clean picture.
    static int changedAround(const RegionMap& map, int r)
    {
        // Compares a 7 x 7 square centred on the region's marker (±3 pixels, 49 in all) with
        // MapBitmap; each differing pixel adds one.
        int changed = 0;
        for (int x = RegionX[r] - 3; x <= RegionX[r] + 3; ++x)
            for (int y = RegionY[r] - 3; y <= RegionY[r] + 3; ++y)
                changed += map.canvas().pixel(x, y) != MapBitmap.pixel(x, y);
        return changed;
    }

private slots:
    void init() { test::MakeRegionMap(); }

    // The map is 281 x 196, and only x in 1..281 with y in 1..196 hit the mask: (281, 196) gives
    // 5, while 0 or one past either edge gives -1; the sea reads 0.
    void hitTestAtTheEdges_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("value");
        QTest::newRow("far corner is on the map") << QPoint(281, 196) << 5;
        QTest::newRow("first column and row") << QPoint(1, 1) << 7;
        QTest::newRow("x = 282 is off") << QPoint(282, 196) << -1;
        QTest::newRow("y = 197 is off") << QPoint(281, 197) << -1;
        QTest::newRow("x = 0 is off") << QPoint(0, 10) << -1;
        QTest::newRow("y = 0 is off") << QPoint(10, 0) << -1;
        QTest::newRow("sea") << QPoint(10, 10) << 0;
        QTest::newRow("region 9") << QPoint(188, 64) << 9;
    }
    void hitTestAtTheEdges()
    {
        QFETCH(QPoint, point);
        QFETCH(int, value);
        RegionMap map;
        map.useRegionMap();
        // The size is checked first so the edge rows above match the map's real bounds.
        QCOMPARE(map.size(), QSize(281, 196));
        QCOMPARE(map.maskAt(point), value);
    }

    // hoverAt is called directly without mouse events. The label grows from 40 to 115 wide and
    // lands at the point plus the offset: (188, 64 + 220).
    void hoverNamesTheRegionAtThePointer()
    {
        Window w(QPoint(0, 220));
        w.map->hoverAt(QPoint(188, 64));
        QCOMPARE(RegionUnderMouse, 9);
        QVERIFY(!w.label->isHidden());
        QCOMPARE(w.label->text(), QString("Región 9"));
        QCOMPARE(w.label->width(), 115);
        QCOMPARE(w.label->pos(), QPoint(188, 64 + 220));
    }

    // In a 300 x 300 parent the point plus offset, (281, 416), would push the label out, so it is
    // pulled back until its right and bottom edges meet the parent: x = 300 - 115, y = 300 - 19.
    void hoverLabelStaysInsideItsParent()
    {
        Window w(QPoint(0, 220));
        w.window.resize(300, 300);
        w.map->hoverAt(QPoint(281, 196));
        QCOMPARE(RegionUnderMouse, 5);
        QCOMPARE(w.label->geometry(), QRect(300 - 115, 300 - 19, 115, 19));
    }

    void longNameWidensTheLabel()
    {
        // The first two characters of an entry are dropped from the caption; the long name makes
        // the label wider than 115, exactly its sizeHint, and hovering the sea brings it back to
        // 115.
        RegionNames[9] = "09Comunidad Autónoma de las Illes Balears y alrededores";
        Window w;
        w.map->hoverAt(QPoint(188, 64));
        QVERIFY(w.label->width() > 115);
        QCOMPARE(w.label->width(), w.label->sizeHint().width());
        w.map->hoverAt(QPoint(10, 10));
        QCOMPARE(w.label->width(), 115);
    }

    // A mask value of 0 still shows the label, with empty text, at the point itself since the
    // offset is zero here.
    void hoverOnTheSeaEmptiesTheCaption()
    {
        Window w;
        w.map->hoverAt(QPoint(188, 64));
        w.map->hoverAt(QPoint(10, 10));
        QCOMPARE(RegionUnderMouse, 0);
        QVERIFY(!w.label->isHidden());
        QCOMPARE(w.label->text(), QString());
        QCOMPARE(w.label->pos(), QPoint(10, 10));
    }

    // An off-map point (-1) neither updates RegionUnderMouse nor shows the label; after region 9,
    // the off-map y = 197 keeps 9 and its caption.
    void hoverOffTheMapChangesNothing()
    {
        Window w;
        w.map->hoverAt(QPoint(282, 64));
        QCOMPARE(RegionUnderMouse, 1);
        QVERIFY(w.label->isHidden());
        w.map->hoverAt(QPoint(188, 64));
        w.map->hoverAt(QPoint(188, 197));
        QCOMPARE(RegionUnderMouse, 9);
        QCOMPARE(w.label->text(), QString("Región 9"));
    }

    // A real mouse move needs a shown, exposed window; QTRY_COMPARE waits for the event to be
    // handled.
    void mouseMoveRunsTheHoverRule()
    {
        Window w;
        w.window.resize(400, 300);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::mouseMove(w.map, QPoint(RegionX[13], RegionY[13]));
        QTRY_COMPARE(RegionUnderMouse, 13);
        QCOMPARE(w.label->text(), QString("Región 13"));
    }

    void regionNameIsCutAndTrimmed()
    {
        // The "07" prefix is cut and the 40 trailing spaces are trimmed; indices 0 and 20 give an
        // empty string.
        RegionNames[3] = "07Castilla y León" + std::string(40, ' ');
        QCOMPARE(RegionMap::RegionName(3), QString("Castilla y León"));
        QCOMPARE(RegionMap::RegionName(0), QString());
        QCOMPARE(RegionMap::RegionName(20), QString());
    }

    // Every click emits clicked; areaClicked comes only where the mask is nonzero, with the mask
    // value as its first argument.
    void clickReportsOnlyAreas_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("area");  // 0: no areaClicked
        QTest::newRow("region 9") << QPoint(188, 64) << 9;
        QTest::newRow("sea (mask 0)") << QPoint(10, 10) << 0;
    }
    void clickReportsOnlyAreas()
    {
        QFETCH(QPoint, point);
        QFETCH(int, area);
        Window w;
        w.window.resize(400, 300);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy clicks(w.map, &RegionMap::clicked);
        QSignalSpy areas(w.map, &RegionMap::areaClicked);
        QTest::mouseClick(w.map, Qt::LeftButton, {}, point);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(areas.count(), area ? 1 : 0);
        if (area)
            QCOMPARE(areas.at(0).at(0).toInt(), area);
    }

    // Three ticks are one full phase cycle; only the starred regions' squares may differ from
    // MapBitmap, and QVERIFY2 names the region that fails.
    void starsOnlyOnStarredRegions()
    {
        RegionMap map;
        map.useRegionMap();
        RegionStars[1] = RegionStars[9] = RegionStars[13] = 1;
        for (int i = 0; i < 3; ++i)
            map.starTick();
        for (int r = 1; r <= kRegionCount; ++r) {
            if (r == 1 || r == 9 || r == 13)
                QVERIFY2(changedAround(map, r) > 0, qPrintable(QString::number(r)));
            else
                QVERIFY2(changedAround(map, r) == 0, qPrintable(QString::number(r)));
        }
    }

    // RegionStars is read again on every tick, so a star set after a tick shows on the next one.
    void starsFollowTheTableAtEveryTick()
    {
        RegionMap map;
        map.useRegionMap();
        RegionStars[4] = 1;
        map.starTick();
        QVERIFY(changedAround(map, 4) > 0);
        QCOMPARE(changedAround(map, 5), 0);
        RegionStars[5] = 1;
        map.starTick();
        QVERIFY(changedAround(map, 5) > 0);
    }

    // The phase runs through three radii; after ticks 1 to 6 the centre shows the same navy as
    // after tick 3, and resetPicture restores the clean picture around the marker.
    void starRingsCycleTheirColours()
    {
        RegionMap map;
        map.useRegionMap();
        RegionStars[9] = 1;
        const QPoint centre(RegionX[9], RegionY[9]);
        map.starTick();  // radius 1 in the canvas's first brush, then yellow
        QCOMPARE(StarPhaseX, 1);
        map.starTick();  // radius 2 in yellow
        QCOMPARE(QColor(map.canvas().pixel(centre)), QColor(Qt::yellow));
        map.starTick();  // radius 3 in navy; the phase returns to 0
        QCOMPARE(QColor(map.canvas().pixel(centre)), QColor(0, 0, 0x80));
        QCOMPARE(StarPhaseX, 0);
        QCOMPARE(StarPhaseY, 0);
        // The outline of every ring is white.
        QCOMPARE(QColor(map.canvas().pixel(centre + QPoint(3, 0))), QColor(Qt::white));
        map.starTick();  // radius 1 in maroon
        map.starTick();
        map.starTick();
        QCOMPARE(QColor(map.canvas().pixel(centre)), QColor(0, 0, 0x80));
        // A clean picture wipes the stars.
        map.resetPicture();
        QCOMPARE(changedAround(map, 9), 0);
    }

    // The phase is global, so one tick on each of two maps leaves it at 2, not 1.
    void phaseIsSharedBetweenMaps()
    {
        RegionMap a, b;
        a.useRegionMap();
        b.useRegionMap();
        a.starTick();
        b.starTick();
        QCOMPARE(StarPhaseX, 2);
        QCOMPARE(StarPhaseY, 2);
    }

    void subMapMCaptionJoinsItsLines_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("caption");
        QTest::newRow("one line") << 0 << 0 << "Centro - ";
        QTest::newRow("two lines") << 2 << 0 << "Centro - Chamberí";
        QTest::newRow("three lines") << 2 << 3 << "Centro - Chamberí - Retiro";
    }
    void subMapMCaptionJoinsItsLines()
    {
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(QString, caption);
        // The mask is indexed [x][y]: entry [50][210] is the point (50, 210), which lies below the
        // main map's 196 rows.
        SubMapMBitmap = QImage(kMapWidth, kSubMapHeight, QImage::Format_RGB32);
        for (auto& column : SubMapMMask)
            column.fill(0);
        SubMapMMask[50][210] = 4;
        SubMapMAreaNames[0] = "";
        SubMapMAreaNames[1] = "Centro";
        SubMapMAreaNames[2] = "Chamberí";
        SubMapMAreaNames[3] = "Retiro";
        SubMapMGroupLines[4] = {0, 1, second, third};
        Window w(QPoint(0, 220));
        w.map->useSubMapM();
        w.map->setAreaCursor(true);
        w.map->hoverAt(QPoint(50, 210));
        QCOMPARE(RegionUnderMouse, 4);
        QCOMPARE(w.label->text(), caption);
        // Sub-map M's label is 250 wide, and setAreaCursor(true) gives a pointing hand over an
        // area.
        QCOMPARE(w.label->width(), 250);
        QCOMPARE(w.map->cursor().shape(), Qt::PointingHandCursor);
        // Off an area: empty caption, width kept, default cursor.
        w.map->hoverAt(QPoint(51, 210));
        QCOMPARE(w.label->text(), QString());
        QCOMPARE(w.label->width(), 250);
        QCOMPARE(w.map->cursor().shape(), Qt::ArrowCursor);
        // Rows 197..220 belong to this map.
        QCOMPARE(w.map->maskAt(QPoint(50, 220)), 0);
        QCOMPARE(w.map->maskAt(QPoint(50, 221)), -1);
    }

    // Area 41 has a name and is reported; area 42 is still stored in RegionUnderMouse but gets no
    // caption and no areaClicked, so the spy counts only the first click.
    void subMapCAreasUpTo41()
    {
        SubMapCBitmap = QImage(kMapWidth, kSubMapHeight, QImage::Format_RGB32);
        for (auto& column : SubMapCMask)
            column.fill(0);
        SubMapCMask[10][10] = 41;
        SubMapCMask[11][10] = 42;
        SubMapCAreaNames[41] = "Vallès Oriental";
        Window w;
        w.map->useSubMapC();
        QSignalSpy areas(w.map, &RegionMap::areaClicked);
        w.map->clickAt(QPoint(10, 10));
        QCOMPARE(w.label->text(), QString("Vallès Oriental"));
        QCOMPARE(w.label->width(), 115);
        w.map->clickAt(QPoint(11, 10));
        QCOMPARE(RegionUnderMouse, 42);
        QCOMPARE(w.label->text(), QString());
        QCOMPARE(areas.count(), 1);
    }
};

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is defined
// in this .cpp.
QTEST_MAIN(TestRegionMap)
#include "test_regionmap.moc"
