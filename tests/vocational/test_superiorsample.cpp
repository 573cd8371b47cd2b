// The higher-level window over the sample data folder copied beside the built program.
// With TAVRINO_SHOTS set to a folder, each view is also saved there as a picture.
#include "controls.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "shots.h"
#include "widgethelpers.h"

#include "degrees/grados.h"
#include "frame/frame.h"
#include "shared/data/comunes.h"
#include "shared/data/degreedata.h"
#include "shared/data/uitexts.h"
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

class TestSuperiorSample : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm8> w;
    template <class T = QWidget>
    T* ctl(const char* name) const
    {
        return test::control<T>(w.get(), name);
    }

    void shot(const char* name) { test::saveShot(w.get(), name); }

private slots:
    void initTestCase()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        InitSharedData(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString());
        QCOMPARE(StartupFailed, std::uint8_t(0));
        form1 = std::make_unique<TForm1>();
        w = std::make_unique<TForm8>();
        Form8 = w.get();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        w->show();
    }
    void cleanupTestCase()
    {
        w.reset();
        form1.reset();
    }

    void keysOfTheShippedLists()
    {
        int keysC = 0, keysM = 0;
        for (int i = 1; i <= CentreCount4; ++i) {
            QVERIFY(CentreLists[4][std::size_t(i)].at(1) != 'A');
            keysC += !SubMapCKeys[std::size_t(i)].empty();
        }
        for (int i = 1; i <= CentreCount2; ++i)
            keysM += !SubMapMKeys[std::size_t(i)].empty();
        QVERIFY(keysC > 0);
        QVERIFY(keysM > 0);
    }

    void titleViewOverTheSample()
    {
        ctl<Panel>("PanelFP")->show();
        ctl<QLabel>("LabelFP1")->show();
        shot("01-start");
        w->MenuFP1Click();
        shot("02-groups");
        w->ListPreFamMouseUp(0);  // group 1
        shot("03-families");
        w->ListPreFamMouseUp(1);
        QVERIFY(ctl<QListWidget>("ListTitFP")->count() > 0);
        shot("04-titles");
        w->ListTitFPMouseUp(0);
        QVERIFY(SelectedHigherTitle > 0);
        for (int i = 0; i < 9; ++i)
            w->TimerParpadeoTimer();
        w->MenuFpTit2Click();
        shot("05-requirements");
        w->MenuFpTit3Click();
        shot("06-subjects");
        w->MenuFpTit4Click();
        shot("07-jobs");
        w->MenuFPTitEstClick();
        shot("08-statistics");
        w->MenuFpTit1Click();
        for (int i = 0; i < 6; ++i)
            w->TimerEstrellasTimer();
        int starred = 0;
        for (int r = 1; r <= kRegionCount; ++r)
            starred += RegionStars[std::size_t(r)] ? r : 0;
        QVERIFY(starred > 0);
        int region = 0;
        for (int r = 1; r <= kRegionCount && !region; ++r)
            if (RegionStars[std::size_t(r)])
                region = r;
        ctl<RegionMap>("mapa")->hoverAt(pointOf(ctl<RegionMap>("mapa"), region));
        shot("09-map");
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), region));
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 0);
        QVERIFY(ctl<QTableWidget>("reja")->item(0, 0)->text() != QString(UIText(292)));
        shot("10-centres");
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf.clear();
        w->BotRetrocederFPClick();
        w->MenuFpTit5Click();
        shot("11-print");
        SetPrintSurface(nullptr);
        QVERIFY(PrintLineCount > 10);
    }

    void placesViewOverTheSample()
    {
        w->BotRetrocederFPClick();
        w->BotRetrocederFPClick();
        w->MenuFP2Click();
        shot("20-places-map");
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), 1));
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->count() > 1);
        shot("21-provinces");
        ctl<QListWidget>("ListSelLugFP")->setCurrentRow(0);
        w->ListSelLugFPClick();
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->count() > 0);
        shot("22-towns");
        ctl<QListWidget>("ListSelLugFP")->setCurrentRow(1);
        w->ListSelLugFPClick();
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 1);
        shot("23-centres");
        w->botTodaFPMouseUp();
        ctl<QListWidget>("ListSelLugFP")->setCurrentRow(0);
        w->ListSelLugFPClick();
        shot("24-all-levels");
        w->BotRetrocederFPClick();
        w->BotRetrocederFPClick();
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), 9));
        ctl<RegionMap>("mapac")->hoverAt(pointOf(ctl<RegionMap>("mapac"), 37));
        shot("25-catalonia");
        ctl<RegionMap>("mapac")->clickAt(pointOf(ctl<RegionMap>("mapac"), 37));
        shot("26-barcelona");
        w->listBarcelonaClick(1);
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 1);
        shot("27-barcelona-centres");
        w->BotRetrocederFPClick();
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), 13));
        ctl<RegionMap>("mapam")->hoverAt(pointOf(ctl<RegionMap>("mapam"), 1));
        shot("28-madrid");
        ctl<RegionMap>("mapam")->clickAt(pointOf(ctl<RegionMap>("mapam"), 1));
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 1);
        shot("29-madrid-centres");
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
};

QTEST_MAIN(TestSuperiorSample)
#include "test_superiorsample.moc"
