// The higher-level window over the sample data folder copied beside the built program.
// With TAVRINO_SHOTS set to a folder, each view is also saved there as a picture.
#include "controls.h"
#include "recordingdesktop.h"
#include "sampledata.h"
#include "recordingpagesurface.h"
#include "shots.h"
#include "widgethelpers.h"

#include "degrees/grados.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/uitexts.h"
#include "shared/data/submapkeys.h"
#include "frame/frame.h"
#include "shared/printing.h"
#include "shared/startup.h"
#include "vocational/superior.h"
#include "vocational/titlebrowser.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;
using tavrino::test::pointOf;

// The slots run in the order declared and share one window, so placesViewOverTheSample starts from
// wherever titleViewOverTheSample left it.
class TestSuperiorSample : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    // Kept alive beside w for the whole run and destroyed after it in cleanupTestCase.
    std::unique_ptr<TForm1> form1;
    // Registered as WindowId::Form8 in initTestCase, so code that looks the window up by id finds
    // this instance.
    std::unique_ptr<TForm8> w;
    template <class T = QWidget>
    T* ctl(const char* name) const
    {
        return test::control<T>(w.get(), name);
    }

    // The numbered names keep the pictures in the order of the walk; saveShot is also called when
    // no picture folder is set.
    void shot(const char* name) { test::saveShot(w.get(), name); }

private slots:
    void initTestCase()
    {
        // The windows are built inside the callback passed to the start; a non-empty returned text
        // is the failure, shown by QVERIFY2.
        const QString failed = test::StartOnSampleData(desk, [this] {
            form1 = std::make_unique<TForm1>();
            w = std::make_unique<TForm8>();
            SetWindow(WindowId::Form8, w.get());
        });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        w->show();
    }
    void cleanupTestCase()
    {
        // Destroyed in the reverse order of creation: the window first, then form1.
        w.reset();
        form1.reset();
    }

    // Entries are read from index 1 up to the count, so index 0 is never checked.
    void keysOfTheShippedLists()
    {
        int keysC = 0, keysM = 0;
        for (int i = 1; i <= CentreCount4; ++i) {
            // The second character of each centre list entry must not be 'A'.
            QVERIFY(CentreLists[4][std::size_t(i)].at(1) != 'A');
            // Adds one for each non-empty key; the test only needs at least one per table.
            keysC += !SubMapCKeys[std::size_t(i)].empty();
        }
        for (int i = 1; i <= CentreCount2; ++i)
            keysM += !SubMapMKeys[std::size_t(i)].empty();
        QVERIFY(keysC > 0);
        QVERIFY(keysM > 0);
    }

    void titleViewOverTheSample()
    {
        w->OpenForTitles(Opener::MainMenu);
        shot("01-start");
        QVERIFY(test::Press(ctl("MenuFP1")));
        shot("02-groups");
        // Row 0 picks a group, and the same list is then refilled with that group's families, from
        // which row 1 is picked.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));  // group 1
        shot("03-families");
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QVERIFY(ctl<QListWidget>("ListTitFP")->count() > 0);
        shot("04-titles");
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTitFP"), 0));
        QVERIFY(SelectedHigherTitle > 0);
        // Calling the timer slot directly runs the blink to its end without waiting on a real
        // timer.
        for (int i = 0; i < 9; ++i)
            w->TimerParpadeoTimer();
        QVERIFY(test::Press(ctl("MenuFpTit2")));
        shot("05-requirements");
        QVERIFY(test::Press(ctl("MenuFpTit3")));
        shot("06-subjects");
        QVERIFY(test::Press(ctl("MenuFpTit4")));
        shot("07-jobs");
        QVERIFY(test::Press(ctl("MenuFPTitEst")));
        shot("08-statistics");
        QVERIFY(test::Press(ctl("MenuFpTit1")));
        for (int i = 0; i < 6; ++i)
            w->TimerEstrellasTimer();
        int starred = 0;
        // Adds up region numbers, so the sum is above zero exactly when some region has a star;
        // stars on 3 and 7 give 10.
        for (int r = 1; r <= kRegionCount; ++r)
            starred += RegionStars[std::size_t(r)] ? r : 0;
        QVERIFY(starred > 0);
        int region = 0;
        // The loop condition stops at the first starred region.
        for (int r = 1; r <= kRegionCount && !region; ++r)
            if (RegionStars[std::size_t(r)])
                region = r;
        // Hovering before the click lets the picture show the map's hover state.
        ctl<RegionMap>("mapa")->hoverAt(pointOf(ctl<RegionMap>("mapa"), region));
        shot("09-map");
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), region));
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 0);
        QVERIFY(ctl<QTableWidget>("reja")->item(0, 0)->text() != QString(UIText(292)));
        shot("10-centres");
        // The recording surface is a local, so it is unset before the function returns and nothing
        // draws into it once it is gone.
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf.clear();
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(test::Press(ctl("MenuFpTit5")));
        shot("11-print");
        SetPrintSurface(nullptr);
        // The print view must have produced more than 10 lines through the recording surface.
        QVERIFY(PrintLineCount > 10);
    }

    void placesViewOverTheSample()
    {
        // Two back presses lead from the view the previous slot left to the start menu, where
        // MenuFP2 is reachable.
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(test::Press(ctl("MenuFP2")));
        shot("20-places-map");
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), 1));
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->count() > 1);
        shot("21-provinces");
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelLugFP"), 0));
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->count() > 0);
        shot("22-towns");
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelLugFP"), 1));
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 1);
        shot("23-centres");
        QVERIFY(test::Press(ctl("botTodaFP")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelLugFP"), 0));
        shot("24-all-levels");
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        // Region 9 of mapa brings up mapac, and its area 37 fills listBarcelona.
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), 9));
        ctl<RegionMap>("mapac")->hoverAt(pointOf(ctl<RegionMap>("mapac"), 37));
        shot("25-catalonia");
        ctl<RegionMap>("mapac")->clickAt(pointOf(ctl<RegionMap>("mapac"), 37));
        shot("26-barcelona");
        QVERIFY(test::PressRow(ctl<QListWidget>("listBarcelona"), 0));
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 1);
        shot("27-barcelona-centres");
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        // Region 13 of mapa brings up mapam.
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), 13));
        ctl<RegionMap>("mapam")->hoverAt(pointOf(ctl<RegionMap>("mapam"), 1));
        shot("28-madrid");
        ctl<RegionMap>("mapam")->clickAt(pointOf(ctl<RegionMap>("mapam"), 1));
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 1);
        shot("29-madrid-centres");
        // The whole walk of both slots must raise no message on the recording desktop; on failure,
        // the messages are listed.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
};

// QTEST_MAIN builds the application and runs the slots; the .moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestSuperiorSample)
#include "test_superiorsample.moc"
