// The close box of the windows that it sends back rather than asking to leave the program, on
// the sample data through the whole window set: from a view reached by clicks, the close box
// leaves exactly one window on screen (the opener), and opening the window again as the user
// does shows the view it opens on, with nothing left over from the visit that was closed.
#include "controls.h"
#include "languages.h"
#include "questionnaires.h"
#include "recordingdesktop.h"
#include "widgethelpers.h"
#include "windowlist.h"

#include "dialogs/aviso.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/startup.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "vocational/browserwindow.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tavrino;

namespace {

// The full windows on screen: the dialog and the pop-ups that open over a section and leave it
// visible aside.
QStringList visibleWindows()
{
    return test::VisibleWindows({WindowId::Form4, WindowId::Form6, WindowId::Form7,
                                 WindowId::Estadisticas});
}

// What a window shows: each named control that is not hidden (itself or under a hidden
// parent), with its caption or text, and the rows of its lists and grids.
QStringList screenOf(QWidget* window)
{
    QStringList out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        // The diagram's prompt blinks on its own timer.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !c->isVisibleTo(window) ||
            name == QLatin1String("LabelFle"))
            continue;
        QString s = name;
        if (!c->isEnabled())
            s += QLatin1String(" (disabled)");
        if (auto* p = qobject_cast<Panel*>(c)) {
            s += " \"" + p->caption() + '"';
        } else if (auto* l = qobject_cast<QLabel*>(c); l && l->pixmap().isNull()) {
            s += " \"" + l->text() + '"';
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            s += " \"" + b->text() + '"';
        } else if (auto* v = qobject_cast<QAbstractItemView*>(c)) {
            const QAbstractItemModel* m = v->model();
            QStringList rows;
            for (int r = 0; r < m->rowCount(); ++r)
                rows << m->index(r, 0).data().toString().trimmed();
            s += QStringLiteral(" [%1]").arg(rows.join(QLatin1String(" | ")));
        }
        out << s;
    }
    out.sort();
    return out;
}

// The lines of a that b lacks, and those of b that a lacks, for a failure message.
QString difference(const QStringList& a, const QStringList& b)
{
    QStringList out;
    for (const QString& s : a)
        if (!b.contains(s))
            out << "- " + s;
    for (const QString& s : b)
        if (!a.contains(s))
            out << "+ " + s;
    return out.join('\n');
}

// The title windows' animations run to their end: the sliding panel open, the title's blink over.
void settle(QWidget* w)
{
    auto* browser = dynamic_cast<TitleBrowserWindow*>(w);
    if (!browser)
        return;
    for (int i = 0; i < 200 && test::control<QTimer>(w, "TimerSlide")->isActive(); ++i)
        browser->TimerSlideTimer();
    for (int i = 0; i < 20 && test::control<QTimer>(w, "TimerParpadeo")->isActive(); ++i)
        browser->TimerParpadeoTimer();
}

// The first region with a star for the chosen title.
int starredRegion()
{
    for (int r = 1; r <= 19; ++r)
        if (RegionStars[std::size_t(r)])
            return r;
    return 0;
}

}  // namespace

class TestCloseBox : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;

    // One step as the user takes it, on controls that show and can be used: "menu Label" (a
    // main-menu entry, its transition played out), "click Window Control", "item Window List
    // row", "hover Window List row", "region Window Map r" (r 0: the first region with a star).
    // An empty string when it was taken, otherwise why not.
    QString take(const QString& step)
    {
        const QStringList part = step.split(QLatin1Char(' '));
        if (part.value(0) == QLatin1String("menu"))
            return test::OpenFromMenu(test::control<QLabel>(Window<WindowId::form0>(), qPrintable(part.value(1))))
                       ? QString()
                       : "cannot click " + step;
        QWidget* window = test::WindowNamed(part.value(1));
        if (!window)
            return "no window in " + step;
        const QByteArray name = part.value(2).toLatin1();
        const int n = part.value(3).toInt();
        bool taken = false;
        if (part[0] == QLatin1String("click")) {
            taken = test::Press(window, name.constData());
        } else if (part[0] == QLatin1String("item")) {
            taken = test::PressRow(test::control<QListWidget>(window, name.constData()), n);
        } else if (part[0] == QLatin1String("hover")) {
            auto* list = test::control<QListWidget>(window, name.constData());
            if (list->isVisible() && n < list->count()) {
                test::sendMouse(list->viewport(), QEvent::MouseMove, QPoint(1, 1));
                test::sendMouse(list->viewport(), QEvent::MouseMove,
                                list->visualItemRect(list->item(n)).center());
                taken = true;
            }
        } else if (part[0] == QLatin1String("region")) {
            auto* map = test::control<RegionMap>(window, name.constData());
            const QPoint at = test::pointOf(map, n > 0 ? n : starredRegion());
            if (map->isVisible() && !at.isNull()) {
                QTest::mouseMove(map, at);
                QTest::mouseClick(map, Qt::LeftButton, {}, at);
                taken = true;
            }
        }
        settle(window);
        return taken ? QString() : "cannot take " + step;
    }

    QString takeAll(const QStringList& steps)
    {
        for (const QString& step : steps)
            if (const QString why = take(step); !why.isEmpty())
                return why;
        return {};
    }

private slots:
    void initTestCase()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        SetApplicationNames();
        QVERIFY(test::StartInLanguage(0));
        test::StartWindowSet();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QCOMPARE(int(StartupFailed), 0);
    }

    void init()
    {
        for (int i = 0; i < kWindowCount; ++i)
            if (QWidget* w = WindowOf(WindowId(i)); w && w != Window<WindowId::form0>())
                w->hide();
        ResetHandOverState();
        ShowInstead(nullptr, Window<WindowId::form0>());
        QVERIFY(QTest::qWaitForWindowExposed(Window<WindowId::form0>()));
        desk->messages.clear();
        desk->dialogAnswers.clear();
    }

    void cleanupTestCase()
    {
        test::EndWindowSet();
        FreeSharedData();
    }

    // open: the steps from the main menu to the window; steps: the clicks that reach a view,
    // of which the first kept are what the window keeps between visits; then the close box, and
    // the window the user is back on; reopen: the steps that open the window again from there.
    void closeBoxLeavesTheWindowForItsEntryView_data()
    {
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("confirm");  // the close box asks first; the answer is Yes
        QTest::addColumn<QString>("backTo");
        QTest::addColumn<QStringList>("reopen");

        const QStringList basic{"menu LabelFPip"};
        // Galicia (region 11), Pontevedra (its fourth province), its first town.
        const QStringList places{"click FIniPro BotLug", "region FIniPro mapa 11",
                                 "item FIniPro ListSelLugFP 3", "item FIniPro ListSelLugFP 0"};
        QTest::newRow("basic: a town's centres")
            << basic << "FIniPro" << places << 0 << false << "form0" << basic;
        QTest::newRow("basic: a region's provinces")
            << basic << "FIniPro" << places.mid(0, 2) << 0 << false << "form0" << basic;
        QTest::newRow("basic: the places map")
            << basic << "FIniPro" << places.mid(0, 1) << 0 << false << "form0" << basic;
        const QStringList title{"item FIniPro ListSelFp 1", "item FIniPro ListPreFam 0",
                                "item FIniPro ListTitFP 0"};
        QTest::newRow("basic: a title's centres")
            << basic << "FIniPro" << title + QStringList{"click FIniPro BotRequisitos", "region FIniPro mapa 0"}
            << 0 << false << "form0" << basic;
        QTest::newRow("basic: a family's titles")
            << basic << "FIniPro" << title.mid(0, 2) << 0 << false << "form0" << basic;

        const QStringList certificates{"menu LabelDejar"};
        QTest::newRow("certificates: a certificate's detail")
            << certificates << "Certifica"
            << QStringList{"item Certifica ListSelFp 0", "hover Certifica ListTitFP 0",
                           "item Certifica ListTitFP 0", "item Certifica ListFPExpli 0"}
            << 0 << false << "form0" << certificates;

        const QStringList catalogue{"menu LabelCat"};
        QTest::newRow("catalogue: a title's details")
            << catalogue << "FormCat"
            << QStringList{"item FormCat ListFam 0", "item FormCat ListCat4 0"} << 1 << false
            << "form0" << catalogue;

        const QStringList higher{"menu LabelFpS",           "click Form8 MenuFP1",
                                 "item Form8 ListPreFam 0", "item Form8 ListPreFam 1",
                                 "item Form8 ListTitFP 0",  "click Form8 MenuFPTitEst"};
        // A pop-up over the higher-level window, opened on one of three views.
        for (const char* chart : {"ButtonEstad1", "ButtonEstad2", "ButtonEstad3"}) {
            const QString button = QStringLiteral("click Form8 ") + chart;
            QTest::addRow("vocational statistics: %s", chart)
                << higher + QStringList{button} << "Estadisticas" << QStringList{} << 0 << false
                << "Form8" << QStringList{button};
        }

        const QStringList degreeStats{"menu LabelCarreras", "click Form1 BotMenuInfo",
                                      "click Form1 ButEstadisticas"};
        for (const char* view : {"ButtonMatricula", "ButtonDific", "ButtonTrabajo"})
            QTest::addRow("degree statistics: %s", view)
                << degreeStats << "FormEstGra"
                << QStringList{QStringLiteral("click FormEstGra ") + view} << 0 << false << "Form1"
                << QStringList{"click Form1 ButEstadisticas"};

        const QStringList professions{"menu LabelProfe"};
        QTest::newRow("professions: a statement answered")
            << professions << "profe" << QStringList{"click profe BotSi"} << 0 << true << "form0"
            << professions;

        // The diagram keeps the steps it revealed and opens again on its introduction text.
        const QStringList diagram{"menu LabelIti", "click Form2 BotLOMCE"};
        QTest::newRow("diagram")
            << diagram << "Flomce" << QStringList{} << 0 << false << "Form2"
            << QStringList{"click Form2 BotLOMCE"};
    }
    void closeBoxLeavesTheWindowForItsEntryView()
    {
        QFETCH(QStringList, open);
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(int, kept);
        QFETCH(bool, confirm);
        QFETCH(QString, backTo);
        QFETCH(QStringList, reopen);

        QString why = takeAll(open);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QWidget* w = test::WindowNamed(window);
        QVERIFY(w && w->isVisible());
        const QStringList opened = visibleWindows();
        why = takeAll(steps.mid(0, kept));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QStringList entry = screenOf(w);
        why = takeAll(steps.mid(kept));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        if (steps.size() > kept)
            QVERIFY2(screenOf(w) != entry, "the steps reach no other view");

        if (confirm)
            desk->answerDialog(kModalYes);
        // The close box, as the window manager asks for it.
        w->close();
        QCoreApplication::processEvents();
        QCOMPARE(visibleWindows(), QStringList{backTo});
        QVERIFY(w->isHidden());
        QVERIFY2(desk->dialogAnswers.isEmpty(), "the close box asked nothing");

        why = takeAll(reopen);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(w->isVisible());
        QCOMPARE(visibleWindows(), opened);
        const QStringList again = screenOf(w);
        QVERIFY2(again == entry, qPrintable("\n" + difference(entry, again)));
    }
};

QTEST_MAIN(TestCloseBox)
#include "test_closebox.moc"
