// The degrees window with its pop-up map, and moving back inside the window.
#include "../degrees/degreefixture.h"
#include "controls.h"
#include "degreewindow.h"
#include "mapfixture.h"
#include "recordingdesktop.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shell/windowset.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"
#include "widgets/richmemo.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

namespace {

// Components of the sections that open from the menu panel and come back through the back
// button; the window looks them up by name.
const char* const kSectionComponents[] = {
    "ListComunidad", "PanelEstrellas", "BotRetroceder", "BotImprimir", "BotImprimirN",
    "BotIntUni", "listSel2", "LabelMaster2", "BotArtesTit", "BotArtesEsp", "BotArtesLug",
    "PanelMapa"};

}  // namespace

// The w, makeWindow, ctl and press used below come from test::DegreeWindowUser.
class TestGradosNav : public QObject, test::DegreeWindowUser {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    // The degree data is reinstalled for each test in init.
    std::unique_ptr<test::DegreeFixture> data;
    // The map window is registered as Form7 so that the degree window can show and hide it.
    std::unique_ptr<TForm7> map;
    int panelSelTop = 0;  // the detail panel's top as designed

    // Looks up a component by object name inside the degree window. The map is a window of its
    // own, so "Form7" falls back to it. Any other unknown name gives null, and callers use the
    // result directly.
    QWidget* part(const QString& name) const
    {
        QWidget* c = w->findChild<QWidget*>(name);
        if (!c && name == "Form7")
            c = map.get();
        return c;
    }
    // The program-wide state of the sections.
    std::uint8_t& flag(const QString& name) const
    {
        // Returns the program-wide flags by reference, so tests can both read and set them; qFatal
        // stops the run on an unknown name.
        if (name == "Double") return DoubleDegreesMode;
        if (name == "DegreeOrUniversity") return DegreeOrUniversitySection;
        if (name == "Degrees") return DegreesSection;
        if (name == "Print") return PrintMode;
        qFatal("no flag %s", qPrintable(name));
    }
    static QStringList allFlags() { return {"Double", "DegreeOrUniversity", "Degrees", "Print"}; }
    // The list follows the order of allFlags, so expected flag lists must use that same order.
    QStringList flagsSet() const
    {
        QStringList set;
        for (const QString& f : allFlags())
            if (flag(f))
                set << f;
        return set;
    }
    // RegionX and RegionY give a point inside each region, counted from 1.
    static QPoint regionPoint(int r) { return QPoint(RegionX[r], RegionY[r]); }
    RegionMap* mapPicture() const { return test::control<RegionMap>(map.get(), "MapaEstrellas"); }

    // Medicina (regions 13, 1, 13, 9) with its universities showing and the map over them.
    void showMedicina()
    {
        // The window must be exposed before the degree opens, so that the map can be shown over
        // it.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Degree 1 is Medicina in the fixture data.
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(map->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(map.get()));
        // Room for three rows: the grid can bring any heading to its top.
        ctl<QTableWidget>("GridNotas")->resize(ctl<QTableWidget>("GridNotas")->width(), 3 * ctl<QTableWidget>("GridNotas")->rowHeight(0));
    }

private slots:
    // The order matters. The map is registered before the window is made, the window is then
    // registered, and ConnectWindows links the two. Section components the window doesn't build
    // get a hidden label with the same name, so that part() and the window's lookups find them.
    void init()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        // The region map is prepared before the map window is created.
        test::MakeRegionMap();
        // Hand-over state is program-wide and would otherwise carry over between tests.
        ResetHandOverState();
        data = std::make_unique<test::DegreeFixture>();
        data->install();
        map = std::make_unique<TForm7>();
        SetWindow(WindowId::Form7, map.get());
        makeWindow(false);
        SetWindow(WindowId::Form1, w.get());
        ConnectWindows();  // as the window set does once both exist
        // The detail panel's top is recorded before any view moves it; backSteps compares against
        // it.
        panelSelTop = ctl("PanelSel")->y();
        for (const char* name : kSectionComponents) {
            if (w->findChild<QWidget*>(name))
                continue;  // built by the window
            // The label is parented to the window, so it is destroyed with it in cleanup.
            auto* c = new QLabel(w.get());
            c->setObjectName(name);
            c->hide();
        }
    }
    // The window is destroyed first, and the map is unregistered before it is deleted, so no
    // registered pointer is left to a dead window.
    void cleanup()
    {
        w.reset();
        SetWindow(WindowId::Form7, nullptr);
        map.reset();
        ForgetWindows();
        desk.reset();
    }

    // ---- The map over the universities of a degree ----

    void starsOnTheRegionsOfTheDegree()
    {
        showMedicina();
        QVERIFY(test::control<QTimer>(map.get(), "TimerEstrellas")->isActive());
        // Three direct ticks stand in for waiting on the running timer.
        for (int i = 0; i < 3; ++i)
            map->TimerEstrellasTimer();
        // Only regions 1, 9 and 13 of Medicina should differ from the plain MapBitmap at their
        // points.
        const QImage& canvas = mapPicture()->canvas();
        for (int r = 1; r <= kRegionCount; ++r) {
            const QPoint p = regionPoint(r);
            const bool changed = canvas.pixel(p) != MapBitmap.pixel(p);
            QCOMPARE(changed, r == 1 || r == 9 || r == 13);
        }
    }

    void regionClickBringsItsHeadingToTheTop()
    {
        showMedicina();
        // Clicking region 9 selects it and scrolls its heading, at row 4 here, to the top;
        // rowAt(0) is the row at the top of the viewport.
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(9));
        QCOMPARE(SelectedRegion, 9);
        QCOMPARE(RegionFirstRow[9], 4);
        QCOMPARE(ctl<QTableWidget>("GridNotas")->rowAt(0), 4);
        QVERIFY(ctl<QTableWidget>("GridNotas")->item(4, 0)->text().startsWith("- Cataluña"));
        // Region 13 then moves the grid to its own first row.
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(13));
        QCOMPARE(ctl<QTableWidget>("GridNotas")->rowAt(0), RegionFirstRow[13]);
    }

    void clickOnARegionWithoutStarLeavesTheGrid()
    {
        showMedicina();
        // Region 12 has no Medicina university. The click changes the selection, but the grid
        // stays at row 4.
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(9));
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(12));
        QCOMPARE(SelectedRegion, 12);
        QCOMPARE(ctl<QTableWidget>("GridNotas")->rowAt(0), 4);
        // This point hits no region, so neither the selection nor the grid changes.
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, QPoint(60, 20));  // sea
        QCOMPARE(SelectedRegion, 12);
        QCOMPARE(ctl<QTableWidget>("GridNotas")->rowAt(0), 4);
    }

    void doubleDegreesOfAClickedRegion()
    {
        showMedicina();
        // The map stays up when the view switches to double degrees.
        QVERIFY(press("BotDoblesCar"));
        QVERIFY(map->isVisible());
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(9));
        // Three title rows, Barcelona's heading and its one double degree with Medicina.
        QCOMPARE(ctl<QTableWidget>("GridNotas")->rowCount(), 5);
        QVERIFY(ctl<QTableWidget>("GridNotas")->item(3, 0)->text().startsWith("- Universitat de Barcelona"));
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(1));
        // Region 1 has no double degree with Medicina, so only the three title rows remain.
        QCOMPARE(ctl<QTableWidget>("GridNotas")->rowCount(), 3);
    }

    void leavingTheWindowTakesTheMap()
    {
        QWidget mainWindow;
        // A main window is registered so that leaving has somewhere to go.
        SetWindow(WindowId::form0, &mainWindow);
        showMedicina();
        // Back to the branches, then to the menu, and out.
        QVERIFY(press("ButtonRetroN"));
        QVERIFY(press("ButtonRetroN"));
        QVERIFY(press("BotMenuRetro"));
        QVERIFY(w->isHidden());
        QVERIFY(ctl<Panel>("PanelMenu")->isHidden());
        QVERIFY(mainWindow.isVisible());
        QVERIFY(map->isHidden());
        // Leaving also stops the star timer, not only hiding the map.
        QVERIFY(!test::control<QTimer>(map.get(), "TimerEstrellas")->isActive());
    }

    void leavingForTheAssistant()
    {
        QWidget mainWindow, assistant;
        SetWindow(WindowId::form0, &mainWindow);
        SetWindow(WindowId::Form5, &assistant);
        // With AssistantActive set, leaving shows the assistant (Form5) instead of the main
        // window. The flag is program-wide, so it is cleared at the end.
        AssistantActive = 1;
        w->show();
        QVERIFY(press("BotMenuRetro"));
        QVERIFY(w->isHidden());
        QVERIFY(assistant.isVisible());
        QVERIFY(mainWindow.isHidden());
        AssistantActive = 0;
    }

    // ---- One back press undoes one view ----

    void backSteps_data()
    {
        QTest::addColumn<QString>("way");          // how the view was reached
        QTest::addColumn<QStringList>("flags");    // program-wide state set on the way
        QTest::addColumn<QStringList>("before");   // components showing before the back press
        // These are the flags, and the components shown and hidden, after one back press.
        QTest::addColumn<QStringList>("flagsAfter");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::addColumn<QStringList>("hiddenAfter");
        using L = QStringList;
        // Print survives the back press from the masters view.
        QTest::newRow("masters")
            << "masters" << L{"Print"}
            << L{"LabelMaster", "LabelMaster2", "PanelSel", "PanelSelTit", "RichSalidas",
                 "BotRetroceder", "BotImprimir"}
            << L{"Print"} << L{"PanelMenu"}
            << L{"LabelMaster", "LabelMaster2", "PanelSel", "PanelSelTit", "RichSalidas",
                 "BotRetroceder", "BotImprimir"};
        // From the degree detail, Print is cleared and Degrees is set.
        QTest::newRow("degree detail")
            << "degree" << L{"Print"}
            << L{"PanelSel", "PanelSelTit", "GridNotas", "BotUni", "BotCorte", "BotImprimirN",
                 "Form7"}
            << L{"Degrees"} << L{"PanelMenu"}
            << L{"PanelSel", "PanelSelTit", "PanelCarSel", "GridNotas", "BotUni", "BotCorte",
                 "BotImprimirN", "Form7"};
        // Back from a region's list returns to the map and sets DegreeOrUniversity.
        QTest::newRow("universities: a region's list")
            << "universities region" << L{} << L{"PanelSel", "ListComunidad", "BotRetroceder"}
            << L{"DegreeOrUniversity"} << L{"PanelSel", "PanelEstrellas", "BotRetroceder"}
            << L{"ListComunidad", "PanelMenu"};
        QTest::newRow("universities: the map")
            << "universities" << L{} << L{"PanelSel", "PanelEstrellas", "BotRetroceder"}
            << L{} << L{"PanelMenu"} << L{"PanelSel", "PanelEstrellas", "BotRetroceder"};
        // The map's universities with double degrees, the section set by another view.
        QTest::newRow("double degrees: a region's list")
            << "universities region" << L{"Double"} << L{"ListComunidad", "PanelSel"}
            << L{"Double"} << L{"PanelEstrellas", "PanelSel"} << L{"ListComunidad"};
        // Back from the list of double degrees leaves Degrees set and hides the map window.
        QTest::newRow("double degrees: the list of degrees")
            << "double degrees" << L{}
            << L{"ListComunidad", "PanelSel", "listSel2", "BotRetroceder"}
            << L{"Degrees"} << L{"PanelMenu"}
            << L{"ListComunidad", "PanelSel", "GridNotas", "listSel2", "BotRetroceder",
                 "Form7"};
        QTest::newRow("sports and other studies")
            << "other studies" << L{} << L{"ListComunidad", "PanelSel", "ListSel", "BotRetroceder"}
            << L{} << L{"PanelMenu"} << L{"ListComunidad", "PanelSel", "ListSel", "BotRetroceder"};
        QTest::newRow("arts list")
            << "music" << L{}
            << L{"PanelSel", "ListSel", "BotArtesTit", "BotImprimirN", "BotRetroceder"}
            << L{} << L{"PanelMenu"}
            << L{"PanelSel", "ListSel", "BotArtesTit", "BotImprimirN", "BotRetroceder"};
        // Views of no section: the universities' map and list left by another view.
        QTest::newRow("other view with the map")
            << "universities" << L{"NoSection"} << L{"PanelEstrellas", "BotRetroceder", "PanelSel"}
            << L{} << L{"PanelMenu"} << L{"PanelEstrellas", "BotRetroceder", "PanelSel"};
        // With no section, back from a region's list shows the map but not the menu.
        QTest::newRow("other view with a region's list")
            << "universities region" << L{"NoSection"} << L{"ListComunidad", "PanelSel"} << L{}
            << L{"PanelEstrellas"} << L{"ListComunidad", "PanelSel", "PanelMenu"};
    }
    // The view called way reached by the user's clicks, with the program-wide flags set
    // where the way says another view left them.
    void reach(const QString& way, const QStringList& flags)
    {
        const bool noSection = flags.contains("NoSection");
        if (way == "masters") {
            QVERIFY(test::PressInfoEntry(w.get(), "BotMaster"));
        } else if (way == "degree") {
            QVERIFY(test::OpenDegree(w.get(), 1));
        } else if (way.startsWith("universities")) {
            QVERIFY(press("BotMenuUni"));
            // The flags are overwritten after the menu press, to match what another view would
            // have left.
            if (noSection || flags.contains("Double"))
                DegreeOrUniversitySection = 0;
            DoubleDegreesMode = flags.contains("Double");
            if (way.endsWith("region"))
                QVERIFY(test::ClickRegion(w.get(), 13));
        } else if (way == "double degrees") {
            QVERIFY(press("BotMenuDobles"));
            // Row 4 of the list opens a set of double degrees.
            QVERIFY(test::PressRow(ctl<QListWidget>("ListComunidad"), 4));
        } else if (way == "other studies") {
            QVERIFY(press("BotMenuDepor"));
            QVERIFY(test::PressRow(ctl<QListWidget>("ListComunidad"), 0));
        } else if (way == "music") {
            QVERIFY(test::PressArtsEntry(w.get(), "BotMusica"));
        } else {
            QFAIL(qPrintable(way));
        }
        // PrintMode is set last, so it overrides whatever the steps before it left.
        PrintMode = flags.contains("Print");
    }
    void backSteps()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, flags);
        QFETCH(QStringList, before);
        QFETCH(QStringList, flagsAfter);
        QFETCH(QStringList, shownAfter);
        QFETCH(QStringList, hiddenAfter);
        w->show();
        reach(way, flags);
        // QVERIFY inside reach returns only from reach, so a failure there is checked here.
        if (QTest::currentTestFailed())
            return;
        for (const QString& name : before)
            QVERIFY2(name == "Form7" ? map->isVisible() : part(name)->isVisible(), qPrintable(name));
        QVERIFY(ctl("PanelMenu")->isHidden());
        // An earlier view may have moved the detail panel down.
        const bool masters = way == "masters";
        // The panel is moved 100 pixels below its design top, so the final check shows whether the
        // back press restored it.
        ctl("PanelSel")->move(ctl("PanelSel")->x(), panelSelTop + 100);

        if (way == "degree") {
            // Its back button: to the branches, then out of them.
            QVERIFY(press("ButtonRetroN"));
            QVERIFY(ctl("Listramas")->isVisible());
            QVERIFY(press("ButtonRetroN"));
        } else {
            QVERIFY(press("BotRetroceder"));
        }

        // The flags are gathered in the same order as allFlags, which the flagsAfter lists follow.
        QStringList set;
        for (const QString& f : allFlags())
            if (flag(f))
                set << f;
        QCOMPARE(set, flagsAfter);
        for (const QString& name : shownAfter)
            QVERIFY2(!part(name)->isHidden(), qPrintable(name));
        for (const QString& name : hiddenAfter)
            QVERIFY2(part(name)->isHidden(), qPrintable(name));
        // When the map should be hidden, its star timer must have stopped as well.
        if (hiddenAfter.contains("Form7"))
            QVERIFY(!test::control<QTimer>(map.get(), "TimerEstrellas")->isActive());
        // Every step but the masters one puts the detail panel back at its design top.
        QCOMPARE(ctl("PanelSel")->y() == panelSelTop, !masters);
    }

    void twoPressesFromAUniversitysDegrees()
    {
        // Universities, then region 13, then the list's first row opens its degrees grid. The
        // first back press returns to the map with the grid still up; the second returns to the
        // menu and clears the section flag.
        w->show();
        QVERIFY(press("BotMenuUni"));
        QVERIFY(test::ClickRegion(w.get(), 13));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListComunidad"), 0));
        QVERIFY(!ctl("GridNotas")->isHidden());
        QVERIFY(press("BotRetroceder"));
        QVERIFY(part("ListComunidad")->isHidden());
        QVERIFY(!part("PanelEstrellas")->isHidden());
        QVERIFY(!ctl<Panel>("PanelSel")->isHidden());
        QVERIFY(!ctl<QTableWidget>("GridNotas")->isHidden());
        QVERIFY(press("BotRetroceder"));
        QVERIFY(part("PanelEstrellas")->isHidden());
        QVERIFY(ctl<Panel>("PanelSel")->isHidden());
        QVERIFY(!ctl<Panel>("PanelMenu")->isHidden());
        QCOMPARE(DegreeOrUniversitySection, std::uint8_t(0));
    }

    // ---- The mouse over the menu and the background ----

    void hoverClosesSubMenus_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("menu2");
        QTest::addColumn<bool>("menu4");
        QTest::addColumn<bool>("namePanel");
        // Over the information sub-menu, that sub-menu and the name panel stay open and PanelMenu4
        // closes.
        QTest::newRow("information sub-menu") << "PanelMenu2" << true << false << true;
        QTest::newRow("universities entry") << "BotMenuUni" << false << false << true;
        // The background picture closes all three. Over the bare panel, only the name panel
        // closes, since degradeini is hidden for that row.
        QTest::newRow("background picture") << "degradeini" << false << false << false;
        QTest::newRow("background panel") << "Panelinicio" << true << true << false;
    }
    void hoverClosesSubMenus()
    {
        QFETCH(QString, over);
        QFETCH(bool, menu2);
        QFETCH(bool, menu4);
        QFETCH(bool, namePanel);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        ctl<Panel>("PanelMenu")->show();
        ctl<Panel>("PanelMenu2")->show();
        ctl<Panel>("PanelMenu4")->show();
        // PanelMapa is shown first so that its closing can be seen.
        part("PanelMapa")->show();
        QWidget* target = part(over);
        if (over == "Panelinicio")
            ctl<ImageBox>("degradeini")->hide();  // it covers the whole panel
        // A point on the control itself, not on a control it holds.
        QPoint at(2, 2);
        // Steps down 5 pixels at a time until the point is on no child control or the bottom is
        // reached.
        while (target->childAt(at) && at.y() < target->height())
            at += QPoint(0, 5);
        // The move event is sent straight to the control, so the hover handler runs without a real
        // cursor.
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QCOMPARE(!ctl<Panel>("PanelMenu2")->isHidden(), menu2);
        QCOMPARE(!ctl<Panel>("PanelMenu4")->isHidden(), menu4);
        QCOMPARE(!part("PanelMapa")->isHidden(), namePanel);
    }
};

// The window and map are widgets, so the test needs a full application.
QTEST_MAIN(TestGradosNav)
#include "test_gradosnav.moc"
