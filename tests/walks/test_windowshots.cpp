// Every window of the program and its main views, reached by clicks on the visible, enabled
// controls through the whole window set on the sample data, in Castellano and in Basque. At
// each stop exactly the expected window is visible; with TAVRINO_SHOTS naming a folder, its
// client area is saved there as <lang>-<nn>-<window>-<view>.png (tools/compare-shots compares
// two such folders).
//
// The pictures do not depend on timing: the window set's timers never fire by themselves here.
// After every click they are run in simulated time, each at its interval in the order a running
// program would see them, until they stop; one still running after that (a blink, twinkling
// stars) is stopped where the simulated time ends; so the clicks here never let the event loop
// run while a timer is active. Controls, windows and timers are found by their names only.
#include "languages.h"
#include "recordingdesktop.h"
#include "shots.h"
#include "widgethelpers.h"
#include "windowlist.h"

#include "dialogs/aviso.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shell/windowset.h"
#include "widgets/regionmap.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace tavrino;

namespace {

// The full windows on screen: the dialog and the pop-ups that open over a section and leave it
// visible aside.
QStringList visibleWindows()
{
    return test::VisibleWindows({WindowId::Form4, WindowId::Form6, WindowId::Form7,
                                 WindowId::Estadisticas});
}

// The windows that open over a section and leave it visible below.

// A control of a window by its name.
QWidget* control(const QString& windowName, const QString& name)
{
    QWidget* w = test::WindowNamed(windowName);
    return w ? w->findChild<QWidget*>(name) : nullptr;
}

template <class T>
T* controlAs(const QString& windowName, const QString& name)
{
    return qobject_cast<T*>(control(windowName, name));
}

QString describe(const QString& windowName, const QString& name, const QWidget* w)
{
    if (!w)
        return QStringLiteral("no control %1 in %2").arg(name, windowName);
    return QStringLiteral("%1 of %2 is %3").arg(name, windowName, w->isVisible() ? "disabled" : "hidden");
}

// Every window created in start-up order, without the splash and its pauses.
void startWindowSet()
{
    StartupHooks hooks;
    hooks.create = [](WindowId w) { CreateWindow(w); };
    hooks.progress = [](int) {};
    hooks.pause = [] {};
    RunStartupSequence(hooks);
}

void endWindowSet()
{
    for (int i = 0; i < kWindowCount; ++i)
        if (QWidget* w = WindowOf(WindowId(i)))
            w->hide();
    for (int i = kWindowCount - 1; i >= 0; --i)
        DeleteWindow(WindowId(i));
    ForgetWindows();
}

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The timers of the window set run in simulated time: each fires at its interval from the
// moment it was (re)started, the earliest first, ties in the order of their names. Until
// nothing runs, or for budgetMs of simulated time; what still runs then is stopped.
void runTimers(int budgetMs = 60000)
{
    struct Running {
        QPointer<QTimer> timer;
        int id;
        qint64 due;
        QString key;
    };
    std::vector<Running> running;
    qint64 now = 0;
    const auto scan = [&] {
        std::vector<Running> next;
        for (int i = 0; i < kWindowCount; ++i) {
            QWidget* w = WindowOf(WindowId(i));
            if (!w)
                continue;
            for (QTimer* t : w->findChildren<QTimer*>()) {
                if (!t->isActive())
                    continue;
                const auto known = std::find_if(running.begin(), running.end(),
                                                [t](const Running& r) { return r.timer == t; });
                if (known != running.end() && known->id == t->timerId())
                    next.push_back(*known);
                else
                    next.push_back({t, t->timerId(), now + std::max(1, t->interval()),
                                    QLatin1String(WindowName(WindowId(i))) + '/' + t->objectName()});
            }
        }
        running = std::move(next);
    };
    scan();
    while (!running.empty()) {
        const auto first = std::min_element(running.begin(), running.end(), [](const Running& a, const Running& b) {
            return a.due != b.due ? a.due < b.due : a.key < b.key;
        });
        if (first->due > budgetMs)
            break;
        now = first->due;
        QPointer<QTimer> t = first->timer;
        const int id = first->id;
        first->due = now + std::max(1, t ? t->interval() : 1);
        QTimerEvent tick(id);
        if (t)
            QCoreApplication::sendEvent(t, &tick);
        scan();
    }
    for (const Running& r : running)
        if (r.timer)
            r.timer->stop();
}

}  // namespace

// A click on a named control of a window that shows and is enabled now, then the timers run.
#define CLICK_AT(windowName, name, point)                                                             \
    do {                                                                                             \
        QWidget* target_ = control(windowName, name);                                                \
        QVERIFY2(usable(target_), qPrintable(describe(windowName, name, target_)));                   \
        QTest::mouseClick(target_, Qt::LeftButton, {}, (point));                                     \
        runTimers();                                                                                 \
    } while (0)
#define CLICK(windowName, name) CLICK_AT(windowName, name, QPoint())

// The mouse onto a row of a named list, and a click there.
#define CLICK_ROW(windowName, name, row)                                                              \
    do {                                                                                             \
        auto* list_ = controlAs<QListWidget>(windowName, name);                                      \
        QVERIFY2(usable(list_), qPrintable(describe(windowName, name, list_)));                      \
        QVERIFY2((row) >= 0 && (row) < list_->count(), qPrintable(QString("%1 has %2 rows").arg(name).arg(list_->count()))); \
        list_->scrollToItem(list_->item(row));                                                       \
        const QPoint at_ = list_->visualItemRect(list_->item(row)).center();                         \
        test::sendMouse(list_->viewport(), QEvent::MouseMove, at_);                                  \
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, at_);                               \
        runTimers();                                                                                 \
    } while (0)

// A click on a cell of a named grid.
#define CLICK_CELL(windowName, name, row, column)                                                     \
    do {                                                                                             \
        auto* grid_ = controlAs<QTableWidget>(windowName, name);                                     \
        QVERIFY2(usable(grid_), qPrintable(describe(windowName, name, grid_)));                      \
        QVERIFY2((row) >= 0 && (row) < grid_->rowCount(), qPrintable(QString("%1 has %2 rows").arg(name).arg(grid_->rowCount()))); \
        grid_->scrollToItem(grid_->item(row, column));                                               \
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {},                                     \
                          grid_->visualItemRect(grid_->item(row, column)).center());                 \
        runTimers();                                                                                 \
    } while (0)

// A move onto a region of a named map and a click there.
#define CLICK_REGION(windowName, name, region)                                                        \
    do {                                                                                             \
        auto* map_ = controlAs<RegionMap>(windowName, name);                                         \
        QVERIFY2(usable(map_), qPrintable(describe(windowName, name, map_)));                        \
        const QPoint at_ = test::pointOf(map_, region);                                              \
        QVERIFY2(!at_.isNull(), qPrintable(QString("no region %1 on %2").arg(region).arg(name)));     \
        test::sendMouse(map_, QEvent::MouseMove, at_);                                               \
        QTest::mouseClick(map_, Qt::LeftButton, {}, at_);                                            \
        runTimers();                                                                                 \
    } while (0)

// Clicks a back control until the named control shows.
#define BACK_UNTIL(windowName, back, shown)                                                           \
    do {                                                                                             \
        QWidget* shown_ = control(windowName, shown);                                                \
        QVERIFY2(shown_, shown);                                                                     \
        for (int i_ = 0; i_ < 6 && !shown_->isVisible(); ++i_)                                       \
            CLICK(windowName, back);                                                                 \
        QVERIFY2(shown_->isVisible(), qPrintable(QString(shown) + " does not show"));                \
    } while (0)

// Checks that the window shows (alone, or over the section below a pop-up) and saves its picture.
#define AT(windowName, view)                                                                          \
    do {                                                                                             \
        at(windowName, view);                                                                        \
        if (QTest::currentTestFailed())                                                              \
            return;                                                                                  \
    } while (0)
#define AT_POPUP(section, popUp, view)                                                                \
    do {                                                                                             \
        atPopUp(section, popUp, view);                                                               \
        if (QTest::currentTestFailed())                                                              \
            return;                                                                                  \
    } while (0)

class TestWindowShots : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    QString language_;
    int count_ = 0;

    QString shotName(const QString& windowName, const QString& view)
    {
        return QStringLiteral("%1-%2-%3-%4").arg(language_).arg(++count_, 2, 10, QLatin1Char('0')).arg(windowName, view);
    }

    // What is still to be laid out and drawn, done.
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            runTimers();
            QCoreApplication::processEvents();
        }
        runTimers();
    }

    void at(const QString& windowName, const QString& view)
    {
        settle();
        QCOMPARE(visibleWindows(), QStringList{windowName});
        test::saveClientShot(test::WindowNamed(windowName), shotName(windowName, view));
    }

    void atPopUp(const QString& section, const QString& popUp, const QString& view)
    {
        settle();
        QCOMPARE(visibleWindows(), QStringList{section});
        QWidget* w = test::WindowNamed(popUp);
        QVERIFY2(w && w->isVisible(), qPrintable(popUp + " is not visible"));
        test::saveClientShot(w, shotName(popUp, view));
    }

    // Opens a main-menu entry: the click, the door and the zoom.
    void openFromMenu(const char* label, const QString& section)
    {
        CLICK("form0", label);
        QCOMPARE(visibleWindows(), QStringList{section});
    }

    void shell();
    void assistant();
    void degrees();
    void vocational();
    void guidance();

private slots:
    void initTestCase()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        // A text cursor that does not blink.
        QApplication::setCursorFlashTime(0);
    }

    void cleanup()
    {
        endWindowSet();
        FreeSharedData();
    }

    void cleanupTestCase() { desk.reset(); }

    void everyWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("cas") << 0;
        QTest::newRow("eus") << 3;
    }
    void everyWindow()
    {
        QFETCH(int, language);
        language_ = QLatin1String(QTest::currentDataTag());
        count_ = 0;
        QVERIFY(test::StartInLanguage(language));
        startWindowSet();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QWidget* main = test::WindowNamed("form0");
        QVERIFY(main);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        runTimers();
        shell();
        if (QTest::currentTestFailed())
            return;
        assistant();
        if (QTest::currentTestFailed())
            return;
        degrees();
        if (QTest::currentTestFailed())
            return;
        vocational();
        if (QTest::currentTestFailed())
            return;
        guidance();
    }
};

// The main window, its panels and the notice dialog.
void TestWindowShots::shell()
{
    AT("form0", "menu");
    CLICK("form0", "LabelConfig");
    AT("form0", "languages");
    CLICK("form0", "ButtonRetroConf");
    CLICK("form0", "LabelCurEsp");
    AT("form0", "courses");
    CLICK("form0", "ButtonRetroEspe");
    AT("form0", "menu-again");
    // Leaving asks in the notice dialog; No stays.
    bool shown = false;
    desk->dialogAnswers.enqueue([&](QDialog& d) {
        d.show();
        settle();
        shown = d.isVisible() && visibleWindows() == QStringList{"form0"} && d.objectName() == "TForm4";
        test::saveClientShot(&d, shotName("Form4", "leave"));
        d.hide();
        return int(kModalNo);
    });
    CLICK("form0", "BotRetroce");
    QVERIFY(shown);
    AT("form0", "stayed");
}

// The assistant with its two stages and the buttons an arrow reveals.
void TestWindowShots::assistant()
{
    openFromMenu("LabelAsistente", "Form5");
    AT("Form5", "start");
    CLICK("Form5", "BotEso");
    AT("Form5", "eso");
    CLICK("Form5", "Image2");
    AT("Form5", "eso-arrow");
    CLICK("Form5", "BotDiversi");
    AT("Form5", "diversification");
    CLICK("Form5", "BotCerrar");
    CLICK("Form5", "BotBachi");
    AT("Form5", "bachillerato");
    CLICK("Form5", "Image7");
    AT("Form5", "bachillerato-arrow");
    CLICK("Form5", "BotRetroAsis");
    AT("form0", "from-assistant");
}

// The degrees window with its views, the cut-off marks window, the star map and the statistics.
void TestWindowShots::degrees()
{
    openFromMenu("LabelCarreras", "Form1");
    AT("Form1", "menu");
    CLICK("Form1", "BotMenuGrados");
    AT("Form1", "branches");
    CLICK_ROW("Form1", "Listramas", 0);
    AT("Form1", "degrees");
    CLICK_CELL("Form1", "listgrados", 1, 0);  // the first degree under the first heading
    AT("Form1", "degree");
    AT_POPUP("Form1", "Form7", "star-map");
    CLICK("Form1", "BotReq");
    AT("Form1", "requirements");
    CLICK("Form1", "BotSal");
    AT("Form1", "outlets");
    CLICK("Form1", "BotCorte");
    AT_POPUP("Form1", "Form6", "cut-off");
    CLICK("Form6", "Buttoncorte6");
    AT_POPUP("Form1", "Form6", "cut-off-list");
    CLICK("Form6", "BotCerrar3");
    CLICK("Form1", "BotPonde");
    AT_POPUP("Form1", "Form6", "weighting");
    CLICK("Form6", "Botcerrar4");
    CLICK("Form1", "BotDoblesCar");
    AT("Form1", "degree-double-degrees");
    BACK_UNTIL("Form1", "ButtonRetroN", "PanelMenu");
    AT("Form1", "menu-again");
    CLICK("Form1", "BotMenuUni");
    AT("Form1", "universities");
    CLICK_REGION("Form1", "mapa", 1);
    AT("Form1", "universities-region");
    BACK_UNTIL("Form1", "BotRetroceder", "PanelMenu");
    CLICK("Form1", "BotMenuDobles");
    AT("Form1", "double-degrees");
    BACK_UNTIL("Form1", "BotRetroceder", "PanelMenu");
    CLICK("Form1", "BotMenuArtes");
    AT("Form1", "arts-menu");
    CLICK("Form1", "BotArtesPlas");
    AT("Form1", "arts");
    BACK_UNTIL("Form1", "BotRetroceder", "PanelMenu");
    CLICK("Form1", "BotMenuDepor");
    AT("Form1", "other-studies");
    BACK_UNTIL("Form1", "BotRetroceder", "PanelMenu");
    CLICK("Form1", "BotMenuInfo");
    AT("Form1", "info-menu");
    CLICK("Form1", "BotMaster");
    AT("Form1", "masters");
    BACK_UNTIL("Form1", "BotRetroceder", "PanelMenu");
    CLICK("Form1", "BotMenuInfo");
    CLICK("Form1", "botinfo1");
    AT("Form1", "explanation");
    CLICK("Form1", "BotAcabarG");
    AT("Form1", "after-explanation");
    CLICK("Form1", "BotMenuInfo");
    CLICK("Form1", "ButEstadisticas");
    AT("FormEstGra", "start");
    CLICK("FormEstGra", "ButtonMatricula");
    AT("FormEstGra", "enrolment");
    CLICK("FormEstGra", "ButtonRetroEsta");
    AT("Form1", "from-statistics");
    CLICK("Form1", "BotMenuRetro");
    AT("form0", "from-degrees");
}

// The vocational windows: intermediate, basic and higher titles, certificates, catalogue and
// the statistics.
void TestWindowShots::vocational()
{
    openFromMenu("LabelFPM", "Form3");
    AT("Form3", "menu");
    CLICK("Form3", "botTit2");
    CLICK_ROW("Form3", "ListPreFam", 0);
    CLICK_ROW("Form3", "ListPreFam", 1);
    AT("Form3", "titles");
    CLICK_ROW("Form3", "ListTit", 0);
    AT("Form3", "title");
    CLICK("Form3", "botAsig");
    AT("Form3", "subjects");
    CLICK("Form3", "BotRetrocederFP");
    CLICK("Form3", "BotRetrocederFP");
    CLICK("Form3", "botSalir");
    AT("form0", "from-intermediate");

    openFromMenu("LabelFPip", "FIniPro");
    AT("FIniPro", "start");
    CLICK_ROW("FIniPro", "ListSelFp", 1);
    CLICK_ROW("FIniPro", "ListPreFam", 0);
    AT("FIniPro", "titles");
    CLICK_ROW("FIniPro", "ListTitFP", 0);
    AT("FIniPro", "title");
    CLICK("FIniPro", "BotAsig");
    AT("FIniPro", "subjects");
    CLICK("FIniPro", "BotRetrocederFP");
    CLICK("FIniPro", "BotRetrocederFP");
    AT("form0", "from-basic");

    openFromMenu("LabelFpS", "Form8");
    AT("Form8", "menu");
    CLICK("Form8", "MenuFP1");
    CLICK_ROW("Form8", "ListPreFam", 0);
    CLICK_ROW("Form8", "ListPreFam", 1);
    AT("Form8", "titles");
    CLICK_ROW("Form8", "ListTitFP", 0);
    AT("Form8", "title");
    CLICK("Form8", "MenuFpTit3");
    AT("Form8", "subjects");
    CLICK("Form8", "MenuFpTit1");
    int starred = 1;
    while (starred < kRegionCount && !RegionStars[std::size_t(starred)])
        ++starred;
    CLICK_REGION("Form8", "mapa", starred);
    AT("Form8", "centres");
    CLICK("Form8", "BotRetrocederFP");
    CLICK("Form8", "MenuFPTitEst");
    AT("Form8", "statistics-menu");
    CLICK("Form8", "ButtonEstad1");
    AT_POPUP("Form8", "Estadisticas", "chart");
    CLICK("Estadisticas", "ButtonRetroEsta");
    AT("Form8", "from-statistics");
    CLICK("Form8", "BotRetrocederFP");
    CLICK("Form8", "MenuFP3");
    AT("form0", "from-higher");

    CLICK("form0", "LabelDejar");
    AT("Certifica", "start");
    CLICK_ROW("Certifica", "ListSelFp", 0);
    AT("Certifica", "families");
    CLICK_ROW("Certifica", "ListTitFP", 0);
    AT("Certifica", "certificates");
    CLICK_ROW("Certifica", "ListFPExpli", 0);
    AT("Certifica", "certificate");
    for (int i = 0; i < 5 && !test::WindowNamed("form0")->isVisible(); ++i)
        CLICK("Certifica", "BotRetrocederFP");
    AT("form0", "from-certificates");

    openFromMenu("LabelCat", "FormCat");
    AT("FormCat", "start");
    CLICK_ROW("FormCat", "ListFam", 0);
    AT("FormCat", "family");
    CLICK("FormCat", "BotRetroceder");
    AT("form0", "from-catalogue");
}

// The guidance windows: itineraries and their questionnaire, the education diagram, the
// professions questionnaire and the counselling window.
void TestWindowShots::guidance()
{
    openFromMenu("LabelIti", "Form2");
    AT("Form2", "itineraries");
    CLICK("Form2", "BotLOMCE");
    AT("Flomce", "start");
    CLICK("Flomce", "BitFleDe");
    AT("Flomce", "step");
    CLICK("Flomce", "BitRetro");
    AT("Form2", "from-diagram");
    CLICK("Form2", "BitAcabarLogse");
    AT("form0", "from-itineraries");

    openFromMenu("LabelCuesE", "Form2");
    AT("Form2", "questionnaire-menu");
    CLICK("Form2", "botCuestio");
    AT("Form2", "questionnaires");
    CLICK("Form2", "BotCuestio1");
    AT("Form2", "questionnaire");
    {
        auto* grid = controlAs<QTableWidget>("Form2", "Gcuestio");
        QVERIFY(usable(grid) && grid->rowCount() > 0);
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int k = 0; k <= r % 3; ++k)
                CLICK_CELL("Form2", "Gcuestio", r, 1);
    }
    AT("Form2", "questionnaire-answered");
    CLICK("Form2", "BotResCues");
    AT("Form2", "results");
    CLICK("Form2", "AcabarCues");
    AT("Form2", "after-results");
    CLICK("Form2", "BitAcabarLogse");
    AT("form0", "from-questionnaires");

    openFromMenu("LabelProfe", "profe");
    AT("profe", "introduction");
    CLICK("profe", "BotSi");
    AT("profe", "statement");
    for (int k = 0; k < 300 && control("profe", "BotNo")->isVisible(); ++k)
        CLICK("profe", k < 2 ? "BotSi" : "BotNo");  // two statements liked
    AT("profe", "statements-answered");
    CLICK("profe", "BotFraSig");
    AT("profe", "short-statements");
    for (int page = 1; page <= 20 && !control("profe", "BotImp")->isVisible(); ++page) {
        CLICK_ROW("profe", "ListSel", 0);
        CLICK("profe", "BotFraSig");
    }
    AT("profe", "results");
    desk->answerDialog(kModalYes);
    CLICK("profe", "BotAcabar");
    AT("form0", "from-professions");

    openFromMenu("LabelCuesB", "FormCon");
    AT("FormCon", "menu");
    CLICK("FormCon", "Menucua");
    AT("FormCon", "list");
    for (int row : {0, 2, 4})
        CLICK_ROW("FormCon", "ListCua", row);
    CLICK("FormCon", "VerResul");
    AT("FormCon", "list-results");
    CLICK("FormCon", "acabarCua");
    CLICK("FormCon", "MenuGus");
    for (int row : {1, 3, 5})
        CLICK_ROW("FormCon", "Listint", row);
    CLICK("FormCon", "VerResul");
    CLICK("FormCon", "acabarCua");
    CLICK("FormCon", "MenuMedia");
    AT("FormCon", "mean");
    CLICK("FormCon", "acabarCua");
    CLICK("FormCon", "MenuRetroCon");
    AT("form0", "from-counselling");
}

QTEST_MAIN(TestWindowShots)
#include "test_windowshots.moc"
