/*
 * Drives the star map window TForm7 through its widgets and the shared region globals, and checks
 * how it answers hovering, clicks and its timer. Each test starts from reset hand-over state and a
 * freshly built region map. It then creates the form and a degrees window whose grid scrolls to
 * whatever row the form's regionRowChosen signal names. It shows the map over that window before
 * moving or clicking. Results are read back from globals such as SelectedRegion and
 * RegionUnderMouse, from the map canvas and from the grid's top row.
 */
#include "controls.h"
#include "mapfixture.h"

#include "degrees/MapaEstrellas.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

namespace {

// The grid of the degrees window that a click on the map moves.
struct DegreesWindow {
    QWidget window;
    // Sixty rows in a 200 pixel high grid leave room to scroll, so a heading row such as 30 can
    // really be brought to the top and read back.
    QTableWidget* grid = new QTableWidget(60, 2, &window);
    DegreesWindow()
    {
        window.resize(500, 300);
        grid->setObjectName("GridNotas");
        grid->setGeometry(0, 0, 440, 200);
        for (int r = 0; r < grid->rowCount(); ++r)
            grid->setItem(r, 0, new QTableWidgetItem(QString("row %1").arg(r)));
    }
    // rowAt(0) is the row at the top edge of the viewport, so after a scrollTo with PositionAtTop
    // it returns the row scrolled to.
    int topRow() const { return grid->rowAt(0); }
};

}  // namespace

class TestMapaEstrellas : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm7> form;
    std::unique_ptr<DegreesWindow> degrees;

    // The owner window is shown first and the form is shown over it; waiting for exposure lets the
    // mouse events that follow reach the map.
    void showMap()
    {
        degrees->window.show();
        form->ShowMap(&degrees->window);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void clickMap(QPoint mapPoint) { QTest::mouseClick(map(), Qt::LeftButton, {}, mapPoint); }
    RegionMap* map() const { return test::control<RegionMap>(form.get(), "MapaEstrellas"); }
    QLabel* panel() const { return test::control<QLabel>(form.get(), "PanelMapa"); }
    QTimer* timer() const { return test::control<QTimer>(form.get(), "TimerEstrellas"); }
    // The on-screen point of region r, taken from the RegionX and RegionY tables, for hovering and
    // clicking that region.
    static QPoint regionPoint(int r) { return QPoint(RegionX[r], RegionY[r]); }

private slots:
    void init()
    {
        // Tests share global state, so the hand-over state and the mode globals are reset before
        // the form is built from them.
        ResetHandOverState();
        test::MakeRegionMap();
        DoubleDegreesMode = 0;
        SelectedDegree = 0;
        form = std::make_unique<TForm7>();
        degrees = std::make_unique<DegreesWindow>();
        QTableWidget* grid = degrees->grid;
        // The scroll puts the chosen row at the top of the grid, which is what topRow reads back
        // in the click tests.
        connect(form.get(), &TForm7::regionRowChosen, grid, [grid](int row) {
            grid->scrollTo(grid->model()->index(row, 0), QAbstractItemView::PositionAtTop);
        });
    }
    void cleanup()
    {
        // The form is released while the window it was shown over still exists.
        form.reset();
        degrees.reset();
    }

    void createdAsASmallWindowOverTheMap()
    {
        // The window is 10 pixels narrower and 20 lower than the 281 by 196 map, and the map sits
        // at (-15, -8): its first 15 columns and 8 rows lie outside the window.
        QCOMPARE(form->size(), QSize(281 - 10, 196 - 20));
        QCOMPARE(map()->pos(), QPoint(-15, -8));
        QCOMPARE(map()->size(), QSize(281, 196));
        QCOMPARE(timer()->interval(), 200);
        QVERIFY(!timer()->isActive());
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(panel()->isHidden());
    }

    void hoverShowsTheNameAtThePointer()
    {
        showMap();
        QTest::mouseMove(map(), regionPoint(13));
        // QTRY_COMPARE polls until the hovered region is set or the wait times out.
        QTRY_COMPARE(RegionUnderMouse, 13);
        QVERIFY(panel()->isVisible());
        QCOMPARE(panel()->text(), QString("Región 13"));
        QCOMPARE(panel()->pos(), regionPoint(13));
        QCOMPARE(panel()->width(), 115);
        // The map shown again for another degree keeps no name of the last one.
        form->ShowMap(&degrees->window);
        QVERIFY(panel()->isHidden());
        QCOMPARE(panel()->text(), QString());
    }

    void showMapStartsCleanStars()
    {
        // Stars on regions 1, 9 and 13 give the timer something to draw, so three ticks leave the
        // canvas different from the plain map.
        RegionStars[1] = RegionStars[9] = RegionStars[13] = 1;
        showMap();
        QVERIFY(form->isVisible());
        QVERIFY(timer()->isActive());
        for (int i = 0; i < 3; ++i)
            form->TimerEstrellasTimer();
        QVERIFY(map()->canvas() != MapBitmap);
        form->HideMap();
        QVERIFY(!timer()->isActive());
        showMap();
        // A fresh show starts from the plain map again, compared in RGB32, the format the canvas
        // is checked against.
        QCOMPARE(map()->canvas(), MapBitmap.convertToFormat(QImage::Format_RGB32));
    }

    void leavesWithItsOwner()
    {
        showMap();
        // Hiding the owner alone is expected to hide the map and stop its timer.
        degrees->window.hide();
        QVERIFY(form->isHidden());
        QVERIFY(!timer()->isActive());
    }

    void clickOnARegionPutsItsHeadingAtTheTop()
    {
        RegionStars[9] = 1;
        RegionFirstRow[9] = 30;
        showMap();
        clickMap(regionPoint(9));
        QCOMPARE(SelectedRegion, 9);
        QCOMPARE(degrees->topRow(), 30);
    }

    void clickThatMovesNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("selected");
        // Region 4 is still selected even though it has no heading row to scroll to.
        QTest::newRow("region without a heading row") << regionPoint(4) << 4;
        QTest::newRow("sea (mask 0)") << QPoint(60, 20) << 0;
    }
    void clickThatMovesNothing()
    {
        QFETCH(QPoint, point);
        QFETCH(int, selected);
        RegionFirstRow[9] = 30;
        showMap();
        // The grid starts at row 5, so any scroll caused by the click would show up in topRow.
        degrees->grid->scrollTo(degrees->grid->model()->index(5, 0),
                                QAbstractItemView::PositionAtTop);
        clickMap(point);
        QCOMPARE(SelectedRegion, selected);
        QCOMPARE(degrees->topRow(), 5);
    }

    void doubleDegreesModeRebuildsForTheRegion()
    {
        QList<int> regions;
        connect(form.get(), &TForm7::doubleDegreesRegionChosen, this,
                [&](int region) { regions << region; });
        DoubleDegreesMode = 1;
        RegionFirstRow[9] = 30;
        showMap();
        clickMap(regionPoint(9));
        clickMap(regionPoint(1));
        clickMap(QPoint(60, 20));  // sea
        QCOMPARE(regions, (QList<int>{9, 1}));
        QCOMPARE(SelectedRegion, 1);
        // In this mode the grid is not scrolled even though region 9 has heading row 30, and the
        // sea click leaves SelectedRegion at the last region clicked.
        QCOMPARE(degrees->topRow(), 0);
    }
};

QTEST_MAIN(TestMapaEstrellas)
#include "test_mapaestrellas.moc"
