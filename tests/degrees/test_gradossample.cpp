// The universities, search and double-degree sections of the degrees window over the sample
// data folder copied beside the built program. With TAVRINO_SHOTS set to a folder, each view
// is also saved there as a picture.
#include "controls.h"
#include "degreewindow.h"
#include "recordingdesktop.h"
#include "shots.h"

#include "degrees/grados.h"
#include "degrees/gradossections.h"
#include "frame/frame.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/degreedata.h"
#include "shared/startup.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

// Drives the degrees window built by the DegreeWindowUser base over the shared data that
// InitSharedData loads from the folder named by TAVRINO_BIN_DIR. It presses controls by object
// name and checks the lists, grids and labels they fill. initTestCase builds the recording desktop
// first and the window last, so a message raised while loading or building lands in desk->messages
// and fails the run. The slots run in declaration order on that one window and share its state,
// which is why most of them end with back presses.
class TestGradosSample : public QObject, test::DegreeWindowUser {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;

    void shot(const char* name) { test::saveShot(w.get(), name); }
    // Scans ListComunidad and compares each item's whole text for equality. A duplicate name gives
    // its first row. No match gives -1, which callers check before clicking.
    int lineOf(const QString& text) const
    {
        for (int i = 0; i < ctl<QListWidget>("ListComunidad")->count(); ++i)
            if (ctl<QListWidget>("ListComunidad")->item(i)->text() == text)
                return i;
        return -1;
    }
    // A failing QVERIFY inside a void helper returns from the helper only, so the calling test
    // records the failure but runs on to its next check.
    void clickLine(int i) { QVERIFY(test::PressRow(ctl<QListWidget>("ListComunidad"), i)); }

private slots:
    void initTestCase()
    {
        // Created before InitSharedData and makeWindow so that messages from both are kept for the
        // check at the end.
        desk = std::make_unique<test::RecordingDesktop>();
        InitSharedData(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString());
        // A nonzero StartupFailed fails the whole case before any window is built.
        QCOMPARE(StartupFailed, std::uint8_t(0));
        makeWindow();
        // On failure QVERIFY2 prints every captured message, one per line.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
    void cleanupTestCase() { w.reset(); }

    // The three entries with a list of centres find their files.
    void centresFilesOfTheSpecialEntries()
    {
        // Each of these entries must name a file, and reading that file into 151 slots must return
        // more than zero.
        for (int u : {76, 82, 118}) {
            const char* file = CentreFileOf(u);
            QVERIFY(file);
            std::array<std::string, 151> lines;
            QVERIFY2(ReadLinesSwapMarks(DataDir + file, lines) > 0, file);
        }
        QVERIFY(desk->messages.isEmpty());
    }

    // A point of the map whose mask holds value.
    static QPoint pointOf(const RegionMap* map, int value)
    {
        // The scan runs column by column from 1, so the first match in x and then y order wins.
        // The point is shifted by 2 on each axis. A value absent from the mask gives a null
        // QPoint.
        for (int x = 1; x <= map->width(); ++x)
            for (int y = 1; y <= map->height(); ++y)
                if (map->maskAt({x, y}) == value)
                    return {x + 2, y + 2};
        return {};
    }

    void theMouseOnTheMap()
    {
        QVERIFY(press("BotMenuUni"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QPoint madrid = pointOf(ctl<RegionMap>("mapa"), 13);
        // The shifted point must still lie inside region 13, because both the hover and the click
        // below use it.
        QVERIFY(ctl<RegionMap>("mapa")->maskAt(madrid) == 13);
        QTest::mouseMove(ctl<RegionMap>("mapa"), madrid);
        QVERIFY(ctl<QLabel>("PanelMapa")->isVisible());
        QCOMPARE(ctl<QLabel>("PanelMapa")->text(), QString("Comunidad de Madrid"));
        // The name label sits below the stars panel's top plus the pointer's y, so it appears
        // under the pointer.
        QVERIFY(ctl<QLabel>("PanelMapa")->y() > ctl<Panel>("PanelEstrellas")->y() + madrid.y());
        shot("uni-map");
        QTest::mouseClick(ctl<RegionMap>("mapa"), Qt::LeftButton, {}, madrid);
        QCOMPARE(SelectedRegion, 13);
        QVERIFY(ctl<QListWidget>("ListComunidad")->isVisible());
        QVERIFY(ctl<QLabel>("PanelMapa")->isHidden());
        QVERIFY(ctl<QListWidget>("ListComunidad")->count() > 5);
        // Two presses: the first goes from the list to the map, the second from the map to the
        // menu.
        QVERIFY(press("BotRetroceder"));
        QVERIFY(press("BotRetroceder"));
    }

    // Back from the map while a region's name shows (the mouse left on the map, the back
    // button pressed from the keyboard or reached by scrolling): the name goes with the map.
    void backFromTheMapTakesTheName()
    {
        QVERIFY(press("BotMenuUni"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QPoint madrid = pointOf(ctl<RegionMap>("mapa"), 13);
        // The first move puts the pointer one pixel off, so the second move is a real movement
        // onto region 13.
        QTest::mouseMove(ctl<RegionMap>("mapa"), madrid + QPoint(1, 1));
        QTest::mouseMove(ctl<RegionMap>("mapa"), madrid);
        QVERIFY(ctl<QLabel>("PanelMapa")->isVisible());
        // No region was clicked, so one back press goes from the map straight to the menu.
        QVERIFY(press("BotRetroceder"));
        QVERIFY(!ctl<Panel>("PanelMenu")->isHidden());
        QVERIFY(ctl<Panel>("PanelEstrellas")->isHidden());
        QVERIFY(ctl<QLabel>("PanelMapa")->isHidden());
    }

    void universitiesOfARegion()
    {
        QVERIFY(press("BotMenuUni"));
        QVERIFY(test::ClickRegion(w.get(), 1));
        QVERIFY(ctl<QListWidget>("ListComunidad")->count() > 5);
        shot("uni-region");
        const int granada = lineOf("Universidad de Granada");
        QVERIFY(granada >= 0);
        clickLine(granada);
        QVERIFY(ctl<QTableWidget>("GridNotas")->rowCount() > 16);
        // A grid of more than 16 rows is grouped by branch, so its first cell is a heading that
        // starts with '-'.
        QCOMPARE(ctl<QTableWidget>("GridNotas")->item(0, 0)->text().left(1), QString("-"));  // grouped by branch
        shot("uni-granada");
        const int unia = lineOf("U. Internacional de Andalucía");
        QVERIFY(unia >= 0);
        clickLine(unia);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("U. Internacional de Andalucía"));
        QVERIFY(ctl<QTableWidget>("GridNotas")->rowCount() > 3);
        shot("uni-centres");
        QVERIFY(press("BotRetroceder"));
        QVERIFY(press("BotRetroceder"));
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
        shot("menu-after-back");
    }

    void doubleDegrees()
    {
        QVERIFY(press("BotMenuDobles"));
        auto* list = ctl<QListWidget>("ListComunidad");
        QVERIFY(list->count() > 10);
        shot("dobles-menu");
        // The first degree, after the first branch heading.
        int line = 0;
        // Skips the heading rows, which start with '-'. If every line were a heading, line would
        // end up one past the last row.
        while (line < list->count() && list->item(line)->text().startsWith('-'))
            ++line;
        clickLine(line);
        QVERIFY(ctl<QListWidget>("listSel2")->count() > 2);
        shot("dobles-degree");
        QVERIFY(press("BotRetroceder"));
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
    }

    void search()
    {
        QVERIFY(press("BotMenuGrados"));
        auto* edit = ctl<QLineEdit>("EditBusTit");
        // keyClicks appends to whatever the field already holds.
        QTest::keyClicks(edit, "ingenieria");
        QVERIFY(press("BitBusTit"));
        QVERIFY(ctl<QTableWidget>("listgrados")->rowCount() > 5);
        shot("busca-ingenieria");
        // With everything selected, the next typed text replaces the previous query instead of
        // appending to it.
        edit->selectAll();
        QTest::keyClicks(edit, "xyzzy");
        QVERIFY(press("BitBusTit"));
        // A query without matches still leaves one row: the placeholder.
        QCOMPARE(ctl<QTableWidget>("listgrados")->rowCount(), 1);
        shot("busca-nada");
        QVERIFY(press("ButtonRetroN"));
    }
};

QTEST_MAIN(TestGradosSample)
#include "test_gradossample.moc"
