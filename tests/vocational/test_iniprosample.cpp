// The basic-level window over the sample data folder copied beside the built program, created
// after the higher-level window as at start-up. With TAVRINO_SHOTS set to a folder, each view is
// also saved there as a picture.
#include "controls.h"
#include "recordingdesktop.h"
#include "sampledata.h"
#include "recordingpagesurface.h"
#include "shots.h"
#include "widgethelpers.h"

#include "degrees/grados.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tabletypes.h"
#include "shared/data/uitexts.h"
#include "frame/frame.h"
#include "shared/printing.h"
#include "shared/startup.h"
#include "vocational/inipro.h"
#include "vocational/superior.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;
using test::pointOf;

class TestIniProSample : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm8> form8;
    std::unique_ptr<TFIniPro> w;
    template <class T = QWidget>
    T* ctl(const char* name) const
    {
        return test::control<T>(w.get(), name);
    }

    void shot(const char* name)
    {
        if (qEnvironmentVariable("TAVRINO_SHOTS").isEmpty())
            return;
        // Only reached when TAVRINO_SHOTS is set. At most 100 slide ticks are run, then three star
        // ticks, so the picture shows the panels in place and the stars drawn.
        for (int i = 0; i < 100 && ctl<QTimer>("TimerSlide")->isActive(); ++i)
            w->TimerSlideTimer();
        for (int i = 0; i < 3; ++i)
            w->TimerEstrellasTimer();
        test::saveClientShot(w.get(), name);
    }
    void toGroups()
    {
        // Presses back until the groups list shows, or until back hides the window. The second
        // condition ends the loop from any view.
        while (!ctl<QListWidget>("ListSelFp")->isVisibleTo(w.get()) && w->isVisible())
            QVERIFY(test::Press(ctl("BotRetrocederFP")));
        // Browsing by title is reset and the window is reopened on the titles, whatever view back
        // left it in.
        BrowseByTitle = 1;
        BrowseByPlace = 0;
        w->OpenForTitles();
        w->show();
    }

private slots:
    void initTestCase()
    {
        // TFIniPro is created last, after TForm1 and TForm8, as at start-up.
        const QString failed = test::StartOnSampleData(desk, [this] {
            form1 = std::make_unique<TForm1>();
            form8 = std::make_unique<TForm8>();
            w = std::make_unique<TFIniPro>();
        });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        toGroups();
        shot("inipro-groups");
    }
    void cleanupTestCase()
    {
        w.reset();
        // Destroyed in reverse creation order.
        form8.reset();
        form1.reset();
    }

    // Every group lists families or opens the places view; every title of a family is taught
    // in some region, whose click lists centres.
    void everyGroupAndTitle()
    {
        int titles = 0;
        // Goes through the nine groups, index 0 to 8, each from a fresh groups view.
        for (int g = 0; g < 9; ++g) {
            toGroups();
            QVERIFY(test::PressRow(ctl<QListWidget>("ListSelFp"), g));
            // A group without families switches to the places view and sets BrowseByPlace, so it
            // has no titles to walk.
            if (BrowseByPlace)
                continue;
            QVERIFY2(ctl<QListWidget>("ListPreFam")->count() > 0, qPrintable(QString::number(g)));
            // The count is read again on each pass, since each title's visit refills the lists.
            for (int f = 0; f < ctl<QListWidget>("ListPreFam")->count(); ++f) {
                QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), f));
                if (g == 0 && f == 0)
                    shot("inipro-titles");
                for (int t = 0; t < ctl<QListWidget>("ListTitFP")->count(); ++t) {
                    QVERIFY(test::PressRow(ctl<QListWidget>("ListTitFP"), t));
                    ++titles;
                    int region = 0;
                    // Picks the lowest numbered region from 1 to kRegionCount with a star for this
                    // title. The loop stops at the first one found.
                    for (int r = 1; r <= kRegionCount && !region; ++r)
                        region = RegionStars[std::size_t(r)] ? r : 0;
                    QVERIFY2(region > 0, qPrintable(ctl<Panel>("PanelCarSel")->caption()));
                    ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), region));
                    // More than one row means centres were listed, not the single no-results row.
                    QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 1);
                    QVERIFY(test::Press(ctl("BotRetrocederFP")));
                    // Pressing the family again lists its titles before the next one is chosen.
                    QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), f));
                }
            }
        }
        QVERIFY(titles >= 25);
        // No beep means no region click came up empty.
        QCOMPARE(desk->beeps, 0);
    }

    void viewsOfATitle()
    {
        toGroups();
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelFp"), 1));  // administration, commerce and tourism
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        // Hovering the first title fills its explanation box before the picture is taken.
        QTest::mouseMove(ctl<QListWidget>("ListTitFP")->viewport(), QPoint(20, 2));
        shot("inipro-hover");
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTitFP"), 0));
        QVERIFY(test::Press(ctl("BotAsig")));
        shot("inipro-modules");
        QVERIFY(test::Press(ctl("BotTra")));
        shot("inipro-jobs");
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), 1));
        shot("inipro-centres");
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        QVERIFY(test::Press(ctl("BotImprimir")));  // cancelled: the preview stays
        // The print surface is unset again, so later prints do not use this local recorder.
        SetPrintSurface(nullptr);
        // The preview left in Listsel holds more than 20 lines.
        QVERIFY(ctl<QListWidget>("Listsel")->count() > 20);
        shot("inipro-print");
    }

    // Madrid's second area (the north, "H" in this window's list 2) has its own towns, named
    // whole: its centre lines give their towns 35 characters.
    void placesOfMadrid()
    {
        toGroups();
        QVERIFY(test::Press(ctl("BotLug")));
        shot("inipro-map");
        // Region 13 is Madrid, which has at least two provinces listed.
        ctl<RegionMap>("mapa")->clickAt(pointOf(ctl<RegionMap>("mapa"), 13));
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->count() >= 2);
        shot("inipro-provinces");
        // Row 1 is the second province, the north area.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelLugFP"), 1));
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->count() > 0);
        QStringList towns;
        for (const QString& t : test::items(ctl<QListWidget>("ListSelLugFP")))
            towns << t.trimmed();
        QVERIFY2(towns.contains("San Sebastián de los Reyes"), qPrintable(towns.join('|')));
        QVERIFY2(towns.contains("Paracuellos de Jarama"), qPrintable(towns.join('|')));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelLugFP"), 0));
        // Choosing the first town lists more than two grid rows.
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 2);
        shot("inipro-centres-of-town");
    }
};

QTEST_MAIN(TestIniProSample)
#include "test_iniprosample.moc"
