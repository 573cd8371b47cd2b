// The degrees window with its pop-up map, and moving back inside the window.
#include "../degrees/degreefixture.h"
#include "controls.h"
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

class TestGradosNav : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<test::DegreeFixture> data;
    std::unique_ptr<TForm7> map;
    std::unique_ptr<TForm1> w;

    QWidget* part(const QString& name) const
    {
        QWidget* c = w->findChild<QWidget*>(name);
        if (!c && name == "Form7")
            c = map.get();
        return c;
    }
    std::uint8_t& flag(const QString& name) const
    {
        if (name == "Masters") return w->MastersShown;
        if (name == "Arts") return w->ArtsListShown;
        if (name == "Music") return w->MusicMode;
        if (name == "Other") return w->OtherStudiesMode;
        if (name == "Double") return DoubleDegreesMode;
        if (name == "DegreeOrUniversity") return DegreeOrUniversitySection;
        if (name == "Degrees") return DegreesSection;
        if (name == "Print") return PrintMode;
        qFatal("no flag %s", qPrintable(name));
    }
    static QStringList allFlags()
    {
        return {"Masters", "Arts", "Music", "Other", "Double", "DegreeOrUniversity", "Degrees",
                "Print"};
    }
    QStringList flagsSet() const
    {
        QStringList set;
        for (const QString& f : allFlags())
            if (flag(f))
                set << f;
        return set;
    }
    static QPoint regionPoint(int r) { return QPoint(RegionX[r], RegionY[r]); }
    RegionMap* mapPicture() const { return test::control<RegionMap>(map.get(), "MapaEstrellas"); }

    // Medicina (regions 13, 1, 13, 9) with its universities showing and the map over them.
    void showMedicina()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        SelectedDegree = 1;
        w->BotUniClick();
        QVERIFY(map->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(map.get()));
        // Room for three rows: the grid can bring any heading to its top.
        test::control<QTableWidget>(w.get(), "GridNotas")->resize(test::control<QTableWidget>(w.get(), "GridNotas")->width(), 3 * test::control<QTableWidget>(w.get(), "GridNotas")->rowHeight(0));
    }

private slots:
    void init()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        test::MakeRegionMap();
        AssistantActive = 0;
        PrintMode = 0;
        DoubleDegreesMode = 0;
        ReturnDegreePending = 0;
        data = std::make_unique<test::DegreeFixture>();
        data->install();
        map = std::make_unique<TForm7>();
        Form7 = map.get();
        w = std::make_unique<TForm1>();
        for (const char* name : kSectionComponents) {
            if (w->findChild<QWidget*>(name))
                continue;  // built by the window
            auto* c = new QLabel(w.get());
            c->setObjectName(name);
            c->hide();
        }
    }
    void cleanup()
    {
        w.reset();
        Form7 = nullptr;
        map.reset();
        ForgetWindows();
        desk.reset();
    }

    // ---- The map over the universities of a degree ----

    void starsOnTheRegionsOfTheDegree()
    {
        showMedicina();
        QVERIFY(test::control<QTimer>(map.get(), "TimerEstrellas")->isActive());
        for (int i = 0; i < 3; ++i)
            map->TimerEstrellasTimer();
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
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(9));
        QCOMPARE(SelectedRegion, 9);
        QCOMPARE(RegionFirstRow[9], 4);
        QCOMPARE(test::control<QTableWidget>(w.get(), "GridNotas")->rowAt(0), 4);
        QVERIFY(test::control<QTableWidget>(w.get(), "GridNotas")->item(4, 0)->text().startsWith("- Cataluña"));
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(13));
        QCOMPARE(test::control<QTableWidget>(w.get(), "GridNotas")->rowAt(0), RegionFirstRow[13]);
    }

    void clickOnARegionWithoutStarLeavesTheGrid()
    {
        showMedicina();
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(9));
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(12));
        QCOMPARE(SelectedRegion, 12);
        QCOMPARE(test::control<QTableWidget>(w.get(), "GridNotas")->rowAt(0), 4);
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, QPoint(60, 20));  // sea
        QCOMPARE(SelectedRegion, 12);
        QCOMPARE(test::control<QTableWidget>(w.get(), "GridNotas")->rowAt(0), 4);
    }

    void doubleDegreesOfAClickedRegion()
    {
        showMedicina();
        w->BotDoblesCarMouseUp();
        QVERIFY(map->isVisible());
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(9));
        // Three title rows, Barcelona's heading and its one double degree with Medicina.
        QCOMPARE(test::control<QTableWidget>(w.get(), "GridNotas")->rowCount(), 5);
        QVERIFY(test::control<QTableWidget>(w.get(), "GridNotas")->item(3, 0)->text().startsWith("- Universitat de Barcelona"));
        QTest::mouseClick(mapPicture(), Qt::LeftButton, {}, regionPoint(1));
        QCOMPARE(test::control<QTableWidget>(w.get(), "GridNotas")->rowCount(), 3);
    }

    void leavingTheWindowTakesTheMap()
    {
        QWidget mainWindow;
        SetWindow(WindowId::form0, &mainWindow);
        showMedicina();
        w->BotMenuRetroClick();
        QVERIFY(!w->isVisible());
        QVERIFY(test::control<Panel>(w.get(), "PanelMenu")->isHidden());
        QVERIFY(mainWindow.isVisible());
        QVERIFY(!map->isVisible());
        QVERIFY(!test::control<QTimer>(map.get(), "TimerEstrellas")->isActive());
    }

    void leavingForTheAssistant()
    {
        QWidget mainWindow, assistant;
        SetWindow(WindowId::form0, &mainWindow);
        SetWindow(WindowId::Form5, &assistant);
        AssistantActive = 1;
        w->show();
        w->BotMenuRetroClick();
        QVERIFY(!w->isVisible());
        QVERIFY(assistant.isVisible());
        QVERIFY(!mainWindow.isVisible());
        AssistantActive = 0;
    }

    // ---- One back press undoes one view ----

    void backSteps_data()
    {
        QTest::addColumn<QStringList>("flags");    // set before
        QTest::addColumn<QStringList>("showing");  // components shown before
        QTest::addColumn<QStringList>("flagsAfter");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::addColumn<QStringList>("hiddenAfter");
        using L = QStringList;
        QTest::newRow("masters")
            << L{"Masters", "Print"} << L{"LabelMaster", "LabelMaster2", "PanelSel", "PanelSelTit",
                                           "RichSalidas", "BotRetroceder", "BotImprimir"}
            << L{"Print"} << L{"PanelMenu"}
            << L{"LabelMaster", "LabelMaster2", "PanelSel", "PanelSelTit", "RichSalidas",
                 "BotRetroceder", "BotImprimir"};
        QTest::newRow("degree detail")
            << L{"DegreeOrUniversity", "Degrees", "Print"}
            << L{"PanelSel", "PanelSelTit", "PanelCarSel", "GridNotas", "BotUni", "BotCorte",
                 "BotImprimirN", "Form7"}
            << L{"Degrees"} << L{"PanelMenu"}
            << L{"PanelSel", "PanelSelTit", "PanelCarSel", "GridNotas", "BotUni", "BotCorte",
                 "BotImprimirN", "Form7"};
        QTest::newRow("universities: a region's list")
            << L{"DegreeOrUniversity"} << L{"PanelSel", "ListComunidad", "BotRetroceder"}
            << L{"DegreeOrUniversity"} << L{"PanelSel", "PanelEstrellas", "BotRetroceder"}
            << L{"ListComunidad", "PanelMenu"};
        QTest::newRow("universities: the map")
            << L{"DegreeOrUniversity"} << L{"PanelSel", "PanelEstrellas", "BotRetroceder"}
            << L{} << L{"PanelMenu"} << L{"PanelSel", "PanelEstrellas", "BotRetroceder"};
        QTest::newRow("double degrees: a region's list")
            << L{"Double"} << L{"ListComunidad", "PanelSel"} << L{"Double"}
            << L{"PanelEstrellas", "PanelSel"} << L{"ListComunidad"};
        QTest::newRow("double degrees: the list of degrees")
            << L{"Double", "Degrees"} << L{"ListComunidad", "PanelSel", "GridNotas", "listSel2",
                                            "BotRetroceder", "Form7"}
            << L{"Degrees"} << L{"PanelMenu"}
            << L{"ListComunidad", "PanelSel", "GridNotas", "listSel2", "BotRetroceder",
                 "Form7"};
        QTest::newRow("sports and other studies")
            << L{"Other"} << L{"ListComunidad", "PanelSel", "ListSel", "BotRetroceder"} << L{}
            << L{"PanelMenu"} << L{"ListComunidad", "PanelSel", "ListSel", "BotRetroceder"};
        QTest::newRow("arts list")
            << L{"Arts", "Music"} << L{"PanelSel", "ListSel", "BotArtesTit", "BotImprimirN",
                                       "BotRetroceder"}
            << L{} << L{"PanelMenu"}
            << L{"PanelSel", "ListSel", "BotArtesTit", "BotImprimirN", "BotRetroceder"};
        QTest::newRow("other view with the map")
            << L{} << L{"PanelEstrellas", "BotRetroceder", "PanelSel"} << L{} << L{"PanelMenu"}
            << L{"PanelEstrellas", "BotRetroceder", "PanelSel"};
        QTest::newRow("other view with a region's list")
            << L{} << L{"ListComunidad", "PanelSel"} << L{} << L{"PanelEstrellas"}
            << L{"ListComunidad", "PanelSel", "PanelMenu"};
    }
    void backSteps()
    {
        QFETCH(QStringList, flags);
        QFETCH(QStringList, showing);
        QFETCH(QStringList, flagsAfter);
        QFETCH(QStringList, shownAfter);
        QFETCH(QStringList, hiddenAfter);
        w->show();
        for (const QString& f : allFlags())
            flag(f) = 0;
        for (const QString& f : flags)
            flag(f) = 1;
        test::control<Panel>(w.get(), "PanelMenu")->hide();
        for (const QString& name : showing) {
            if (name == "Form7")
                map->ShowMap(w.get());
            else
                part(name)->show();
        }
        const bool masters = flags.contains("Masters");
        test::control<Panel>(w.get(), "PanelSel")->move(test::control<Panel>(w.get(), "PanelSel")->x(), w->PanelSelTop + 100);

        w->BotRetrocederClick();

        QCOMPARE(flagsSet(), flagsAfter);
        for (const QString& name : shownAfter)
            QVERIFY2(!part(name)->isHidden(), qPrintable(name));
        for (const QString& name : hiddenAfter)
            QVERIFY2(part(name)->isHidden(), qPrintable(name));
        if (hiddenAfter.contains("Form7"))
            QVERIFY(!test::control<QTimer>(map.get(), "TimerEstrellas")->isActive());
        // Every step but the masters one puts the detail panel back at its design top.
        QCOMPARE(test::control<Panel>(w.get(), "PanelSel")->y() == w->PanelSelTop, !masters);
    }

    void twoPressesFromAUniversitysDegrees()
    {
        DegreeOrUniversitySection = 1;
        DegreesSection = 0;
        test::control<Panel>(w.get(), "PanelMenu")->hide();
        for (const char* name : {"PanelSel", "GridNotas", "ListComunidad"})
            part(name)->show();
        w->BotRetrocederClick();
        QVERIFY(part("ListComunidad")->isHidden());
        QVERIFY(!part("PanelEstrellas")->isHidden());
        QVERIFY(!test::control<Panel>(w.get(), "PanelSel")->isHidden());
        QVERIFY(!test::control<QTableWidget>(w.get(), "GridNotas")->isHidden());
        w->BotRetrocederClick();
        QVERIFY(part("PanelEstrellas")->isHidden());
        QVERIFY(test::control<Panel>(w.get(), "PanelSel")->isHidden());
        QVERIFY(!test::control<Panel>(w.get(), "PanelMenu")->isHidden());
        QCOMPARE(DegreeOrUniversitySection, std::uint8_t(0));
    }

    // ---- The mouse over the menu and the background ----

    void hoverClosesSubMenus_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("menu2");
        QTest::addColumn<bool>("menu4");
        QTest::addColumn<bool>("namePanel");
        QTest::newRow("information sub-menu") << "PanelMenu2" << true << false << true;
        QTest::newRow("universities entry") << "BotMenuUni" << false << false << true;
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
        test::control<Panel>(w.get(), "PanelMenu")->show();
        test::control<Panel>(w.get(), "PanelMenu2")->show();
        test::control<Panel>(w.get(), "PanelMenu4")->show();
        part("PanelMapa")->show();
        QWidget* target = part(over);
        if (over == "Panelinicio")
            test::control<ImageBox>(w.get(), "degradeini")->hide();  // it covers the whole panel
        // A point on the control itself, not on a control it holds.
        QPoint at(2, 2);
        while (target->childAt(at) && at.y() < target->height())
            at += QPoint(0, 5);
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QCOMPARE(!test::control<Panel>(w.get(), "PanelMenu2")->isHidden(), menu2);
        QCOMPARE(!test::control<Panel>(w.get(), "PanelMenu4")->isHidden(), menu4);
        QCOMPARE(!part("PanelMapa")->isHidden(), namePanel);
    }
};

QTEST_MAIN(TestGradosNav)
#include "test_gradosnav.moc"
