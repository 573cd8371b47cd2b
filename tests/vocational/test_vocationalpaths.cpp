// The three vocational title windows over the sample data, through the whole window set: each is
// opened from the main menu and walked along its main path by clicking only controls that are
// visible and enabled at that moment, back to the main window.
#include "controls.h"
#include "languages.h"
#include "paintedtext.h"
#include "questionnaires.h"
#include "recordingdesktop.h"
#include "shots.h"
#include "widgethelpers.h"
#include "windowlist.h"

#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/codes.h"
#include "shared/data/uitexts.h"
#include "shared/data/certificates.h"
#include "shared/data/catalogue.h"
#include "shared/imagelists.h"
#include "shared/startup.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace tavrino;
using tavrino::test::pointOf;

namespace {

// The full windows on screen: the dialog and the pop-ups that open over a section and leave it
// visible aside.
QStringList visibleWindows()
{
    return test::VisibleWindows({WindowId::Form4, WindowId::Form7});
}

bool usable(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

void click(QWidget* w)
{
    QVERIFY2(usable(w), qPrintable(w ? w->objectName() : QString("null")));
    QTest::mouseClick(w, Qt::LeftButton);
}

void clickItem(QListWidget* list, int row)
{
    QVERIFY2(usable(list), qPrintable(list->objectName()));
    QVERIFY2(row >= 0 && row < list->count(), qPrintable(list->objectName()));
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// The first region with a star for the chosen title.
int starredRegion()
{
    for (int r = 1; r <= 19; ++r)
        if (RegionStars[std::size_t(r)])
            return r;
    return 0;
}

void clickRegion(RegionMap* map, int region)
{
    QVERIFY2(usable(map), qPrintable(map->objectName()));
    const QPoint p = pointOf(map, region);
    QVERIFY(!p.isNull());
    QTest::mouseMove(map, p);
    QTest::mouseClick(map, Qt::LeftButton, {}, p);
}

void doubleClickRow(QTableWidget* grid, int row)
{
    QVERIFY2(usable(grid), qPrintable(grid->objectName()));
    QVERIFY(row >= 0 && row < grid->rowCount());
    grid->scrollToItem(grid->item(row, 0));
    const QPoint p = grid->visualItemRect(grid->item(row, 0)).center();
    QVERIFY(grid->viewport()->rect().contains(p));
    // A press, a release, then the second press that the window system reports as a double
    // click, and its release.
    QWidget* v = grid->viewport();
    const QPointF g = v->mapToGlobal(QPointF(p));
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = t != QEvent::MouseButtonRelease;
        QMouseEvent e(t, QPointF(p), g, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    }
}

// The first grid row that shows a title: neither a centre ("-"), nor a separator, nor empty;
// -1 when none.
int titleRow(const QTableWidget* grid)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QString s = grid->item(r, 0) ? grid->item(r, 0)->text().trimmed() : QString();
        if (!s.isEmpty() && !s.startsWith(QLatin1Char('-')))
            return r;
    }
    return -1;
}

// The window's animations run to their end: the sliding panel open, the title's blink over.
template <class Form>
void settle(Form* w)
{
    for (int i = 0; i < 200 && test::control<QTimer>(w, "TimerSlide")->isActive(); ++i)
        w->TimerSlideTimer();
    for (int i = 0; i < 20 && test::control<QTimer>(w, "TimerParpadeo")->isActive(); ++i)
        w->TimerParpadeoTimer();
}

// What the user sees of a window: its visible named controls with their captions, texts or
// rows.
QStringList screenOf(QWidget* window)
{
    QStringList out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) ||
            !c->isVisible())
            continue;
        QString s = c->objectName();
        if (auto* p = qobject_cast<Panel*>(c))
            s += " \"" + p->caption() + '"';
        else if (auto* l = qobject_cast<QLabel*>(c); l && l->pixmap().isNull())
            s += " \"" + l->text() + '"';
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            s += " \"" + b->text() + '"';
        else if (auto* l = qobject_cast<QListWidget*>(c))
            s += QStringLiteral(" %1 rows").arg(l->count());
        else if (auto* g = qobject_cast<QTableWidget*>(c))
            s += QStringLiteral(" %1 rows").arg(g->rowCount());
        out << s;
    }
    out.sort();
    return out;
}

// The panels shown with nothing in them: no caption and no visible control.
QStringList emptyPanels(QWidget* window)
{
    QStringList out;
    for (Panel* p : window->findChildren<Panel*>()) {
        if (!p->isVisible() || !p->caption().trimmed().isEmpty())
            continue;
        bool content = false;
        for (QWidget* c : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            content = content || c->isVisible();
        if (!content)
            out << p->objectName();
    }
    return out;
}

// The lists and grids shown without a line of text: an empty box under a caption. (The
// basic window's hover explanation fills itself under the mouse.)
QStringList emptyLists(QWidget* window)
{
    QStringList out;
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        if (!v->isVisible() || v->objectName().isEmpty() || v->objectName() == "ListFPExpli")
            continue;
        bool text = false;
        const QAbstractItemModel* m = v->model();
        for (int r = 0; r < m->rowCount() && !text; ++r)
            for (int c = 0; c < m->columnCount() && !text; ++c)
                text = !m->index(r, c).data().toString().trimmed().isEmpty();
        if (!text)
            out << v->objectName();
    }
    return out;
}

// Whatever shows the given text.
QStringList showing(QWidget* window, const QString& text)
{
    QStringList out;
    for (const QString& s : screenOf(window))
        if (s.contains('"' + text + '"'))
            out << s;
    return out;
}

// The icon of the main icon list drawn with its top left at at in shot: the one whose opaque
// pixels all show there; -1 when none does.
int iconAt(const QImage& shot, QPoint at)
{
    int best = -1;
    double bestShare = 0;
    for (int k = 0; k < MainIcons().count(); ++k) {
        const QImage icon = MainIcons().pixmap(k).toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0, same = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb c = icon.pixel(x, y);
                if (qAlpha(c) < 255 || !shot.valid(at.x() + x, at.y() + y))
                    continue;
                ++opaque;
                const QRgb d = shot.pixel(at.x() + x, at.y() + y);
                same += std::abs(qRed(c) - qRed(d)) + std::abs(qGreen(c) - qGreen(d)) +
                            std::abs(qBlue(c) - qBlue(d)) <= 24;
            }
        if (opaque > 0 && double(same) / opaque > bestShare) {
            bestShare = double(same) / opaque;
            best = k;
        }
    }
    return bestShare > 0.95 ? best : -1;
}

// The icons drawn at (left + 2, top) of every row of a groups list.
QList<int> groupIcons(QListWidget* list)
{
    const QImage shot = list->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QList<int> icons;
    for (int r = 0; r < list->count(); ++r)
        icons << iconAt(shot, list->visualItemRect(list->item(r)).topLeft() + QPoint(2, 0));
    return icons;
}

}  // namespace

class TestVocationalPaths : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    Tform0* menu = nullptr;

    // Opens the window of the menu label, running the door and the zoom to their end.
    QWidget* open(QLabel* label, WindowId id)
    {
        if (!test::OpenFromMenu(label))
            return nullptr;
        return WindowOf(id);
    }

    // With TAVRINO_SHOTS set, a picture of the window as it stands, named after the test and
    // numbered.
    int shots_ = 0;
    QString shotPrefix_;  // instead of the test's name
    QString shotName()
    {
        return QStringLiteral("%1-%2-%3")
            .arg(shotPrefix_.isEmpty() ? QString::fromLatin1(QTest::currentTestFunction()) : shotPrefix_)
            .arg(LanguageIndex)
            .arg(++shots_, 2, 10, QLatin1Char('0'));
    }
    template <class Form>
    void shot(Form* w)
    {
        test::saveShot(w, shotName());
    }
    void shot(TCertifica* w) { test::saveClientShot(w, shotName()); }

    // Steps through a browser, each waited out to the end of its animations: "click Name",
    // "item Name row", "region Name r" (r 0: the first region with a star for the chosen title).
    void walk(TitleBrowserWindow* w, const QStringList& steps)
    {
        for (const QString& step : steps) {
            const QStringList part = step.split(QLatin1Char(' '));
            const QByteArray name = part.value(1).toLatin1();
            if (part[0] == QLatin1String("click")) {
                click(test::control(w, name.constData()));
            } else if (part[0] == QLatin1String("item")) {
                clickItem(test::control<QListWidget>(w, name.constData()), part.value(2).toInt());
            } else {
                const int region = part.value(2).toInt();
                clickRegion(test::control<RegionMap>(w, name.constData()),
                            region > 0 ? region : starredRegion());
            }
            if (QTest::currentTestFailed())
                return;
            settle(w);
        }
    }

private slots:
    void initTestCase()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        // TAVRINO_SHOTS_LANGUAGE runs the walks in another language, to look at them.
        QVERIFY(test::StartInLanguage(qEnvironmentVariableIntValue("TAVRINO_SHOTS_LANGUAGE")));
        test::StartWindowSet();
        QCOMPARE(desk->messages, QStringList());
        menu = qobject_cast<Tform0*>(WindowOf(WindowId::form0));
        QVERIFY(menu);
        // A vocational window that was not created is a fault of the window set, never a
        // reason to walk nothing.
        for (WindowId id : {WindowId::Form8, WindowId::Form3, WindowId::FIniPro, WindowId::Certifica,
                            WindowId::FormCat})
            QVERIFY2(WindowOf(id), WindowName(id));
    }
    void init()
    {
        ResetHandOverState();
        shotPrefix_.clear();
        // A test that failed half way leaves no window of its own open for the next one.
        for (int id = 0; id < kWindowCount; ++id)
            if (QWidget* x = WindowOf(WindowId(id)); x && WindowId(id) != WindowId::form0)
                x->hide();
        AssistantActive = 0;
        ShowInstead(nullptr, menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }
    void cleanupTestCase()
    {
        for (int id = kWindowCount - 1; id >= 0; --id)
            DeleteWindow(WindowId(id));
        FreeSharedData();
    }

    // Each way back leads to a screen met going forward, and going forward again from there
    // meets the same screens; on none of them a list or grid shows empty or a panel holds
    // nothing. Steps as walk() takes them; back is how many times the back button is pressed,
    // landing on the screen after forward step to (0: as the window opened).
    void waysBackLeadToScreensMetGoingForward_data()
    {
        QTest::addColumn<QString>("entry");  // the main menu's label
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("forward");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("to");
        // Galicia (region 11), Pontevedra (its fourth province), its first town.
        const QStringList places{"region mapa 11", "item ListSelLugFP 3", "item ListSelLugFP 0"};
        QTest::newRow("intermediate places, back to the provinces")
            << "LabelFPM" << int(WindowId::Form3) << QStringList{"click botLug2"} + places << 1 << 2;
        QTest::newRow("intermediate places, back to the map")
            << "LabelFPM" << int(WindowId::Form3) << QStringList{"click botLug2"} + places << 2 << 1;
        QTest::newRow("intermediate title")
            << "LabelFPM" << int(WindowId::Form3)
            << QStringList{"click botTit2", "item ListPreFam 0", "item ListPreFam 1", "item ListTit 0",
                           "region mapa 0"}
            << 1 << 3;
        QTest::newRow("basic places, back to the map")
            << "LabelFPip" << int(WindowId::FIniPro) << QStringList{"click BotLug"} + places << 2 << 1;
        QTest::newRow("basic title")
            << "LabelFPip" << int(WindowId::FIniPro)
            << QStringList{"item ListSelFp 1", "item ListPreFam 0", "item ListTitFP 0"} << 1 << 2;
        QTest::newRow("higher places, back to the map")
            << "LabelFpS" << int(WindowId::Form8) << QStringList{"click MenuFP2"} + places << 2 << 1;
        QTest::newRow("higher title, centres by region")
            << "LabelFpS" << int(WindowId::Form8)
            << QStringList{"click MenuFP1", "item ListPreFam 0", "item ListPreFam 1", "item ListTitFP 0",
                           "click MenuFpTit1", "region mapa 0"}
            << 1 << 4;
    }
    void waysBackLeadToScreensMetGoingForward()
    {
        QFETCH(QString, entry);
        QFETCH(int, window);
        QFETCH(QStringList, forward);
        QFETCH(int, back);
        QFETCH(int, to);
        auto* w = dynamic_cast<TitleBrowserWindow*>(
            open(test::control<QLabel>(menu, qPrintable(entry)), WindowId(window)));
        QVERIFY(w);
        settle(w);
        QList<QStringList> screens{screenOf(w)};
        for (const QString& step : forward) {
            walk(w, {step});
            if (QTest::currentTestFailed())
                return;
            screens << screenOf(w);
            shot(w);
            QVERIFY2(emptyLists(w).isEmpty(), qPrintable(step + ": " + emptyLists(w).join(' ')));
            QVERIFY2(emptyPanels(w).isEmpty(), qPrintable(step + ": " + emptyPanels(w).join(' ')));
        }
        for (int k = 0; k < back; ++k)
            walk(w, {"click BotRetrocederFP"});
        shot(w);
        QCOMPARE(screenOf(w).join('\n'), screens[to].join('\n'));
        // The last step forward from there reaches the same screen again (the last
        // step's screen when it was a back step itself).
        if (to < forward.size() && !forward[to].contains("BotRetrocederFP")) {
            walk(w, {forward[to]});
            shot(w);
            QCOMPARE(screenOf(w).join('\n'), screens[to + 1].join('\n'));
        }
        // Out by the back button, and the window's leave button where it has one.
        for (int k = 0; k < 8 && w->isVisible(); ++k) {
            QWidget* out = nullptr;
            for (const char* name : {"botSalir", "MenuFP3", "BotRetrocederFP"})
                if (auto* b = w->findChild<QWidget*>(name); !out && b && usable(b))
                    out = b;
            QVERIFY(out);
            walk(w, {"click " + out->objectName()});
        }
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    void higherLevelWindow()
    {
        auto* w = qobject_cast<TForm8*>(open(test::control<QLabel>(menu, "LabelFpS"), WindowId::Form8));
        QVERIFY(w);
        QCOMPARE(visibleWindows(), QStringList{"Form8"});
        click(test::control<GradientButton>(w, "MenuFP1"));
        clickItem(test::control<QListWidget>(w, "ListPreFam"), 0);  // a group
        clickItem(test::control<QListWidget>(w, "ListPreFam"), 1);  // its first family
        QVERIFY(test::control<QListWidget>(w, "ListTitFP")->count() > 0);
        clickItem(test::control<QListWidget>(w, "ListTitFP"), 0);
        const int title = SelectedHigherTitle;
        QVERIFY(title > 0);
        QCOMPARE(test::control<Panel>(w, "PanelCarSel")->caption(), QString::fromStdString(
                                                TrimTrailingBlanks(HigherTitles[std::size_t(title)].view())));
        click(test::control<GradientButton>(w, "MenuFpTit3"));  // subjects
        QVERIFY(test::control<QListWidget>(w, "listSelFP")->isVisible() && test::control<QListWidget>(w, "listSelFP")->count() > 0);
        click(test::control<GradientButton>(w, "MenuFpTit1"));  // where it is taught
        QVERIFY(test::control<Panel>(w, "PanelEstrellas")->isVisible());
        const int region = starredRegion();
        QVERIFY(region > 0);
        clickRegion(test::control<RegionMap>(w, "mapa"), region);
        QVERIFY(test::control<QTableWidget>(w, "reja")->isVisible() && test::control<QTableWidget>(w, "reja")->rowCount() > 0);
        QVERIFY(test::control<QTableWidget>(w, "reja")->item(0, 0) && !test::control<QTableWidget>(w, "reja")->item(0, 0)->text().trimmed().isEmpty());
        click(test::control<GradientButton>(w, "BotRetrocederFP"));  // the title menu
        QVERIFY(test::control<Panel>(w, "PanelFpTit")->isVisible());
        click(test::control<GradientButton>(w, "BotRetrocederFP"));  // the start menu
        QVERIFY(test::control<Panel>(w, "PanelFP")->isVisible());
        QVERIFY(test::control<Panel>(w, "PanelSel")->isHidden());
        click(test::control<GradientButton>(w, "MenuFP3"));
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    void intermediateLevelWindow()
    {
        auto* w = qobject_cast<TForm3*>(open(test::control<QLabel>(menu, "LabelFPM"), WindowId::Form3));
        QVERIFY(w);
        QCOMPARE(visibleWindows(), QStringList{"Form3"});
        click(test::control<GradientButton>(w, "botTit2"));
        clickItem(test::control<QListWidget>(w, "ListPreFam"), 0);  // a group
        clickItem(test::control<QListWidget>(w, "ListPreFam"), 1);  // its first family
        QVERIFY(test::control<QListWidget>(w, "ListTit")->count() > 0);
        const QString name = test::control<QListWidget>(w, "ListTit")->item(0)->text().trimmed();
        clickItem(test::control<QListWidget>(w, "ListTit"), 0);
        QCOMPARE(test::control<Panel>(w, "PanelCarSel")->caption(), name);
        click(test::control<GradientButton>(w, "botAsig"));
        QVERIFY(test::control<QListWidget>(w, "listSelFP")->count() > 0);
        const int region = starredRegion();
        QVERIFY(region > 0);
        clickRegion(test::control<RegionMap>(w, "mapa"), region);
        QVERIFY(test::control<QTableWidget>(w, "reja")->isVisible() && test::control<QTableWidget>(w, "reja")->rowCount() > 0);
        click(test::control<GradientButton>(w, "BotRetrocederFP"));  // the family's titles
        QVERIFY(test::control<QListWidget>(w, "ListTit")->isVisible());
        click(test::control<GradientButton>(w, "BotRetrocederFP"));  // the menu
        QVERIFY(test::control<GradientButton>(w, "botLug2")->isVisible());
        // The places view: a region, its first province or area, a town, its centres.
        click(test::control<GradientButton>(w, "botLug2"));
        clickRegion(test::control<RegionMap>(w, "mapa"), 1);
        auto* places = test::control<QListWidget>(w, "ListSelLugFP");
        QVERIFY(places->isVisible() && places->count() > 1);
        const QString province = places->item(0)->text().trimmed();
        clickItem(places, 0);  // a province: its towns, under its name
        QCOMPARE(test::control<Panel>(w, "PanelCarSel")->caption(), province);
        QVERIFY(places->isVisible() && places->count() > 0);
        clickItem(places, 0);  // a town
        QVERIFY(test::control<QTableWidget>(w, "reja")->rowCount() > 1);
        click(test::control<GradientButton>(w, "BotRetrocederFP"));
        click(test::control<GradientButton>(w, "BotRetrocederFP"));
        click(test::control<GradientButton>(w, "BotRetrocederFP"));
        QVERIFY(test::control<GradientButton>(w, "botSalir")->isVisible());
        click(test::control<GradientButton>(w, "botSalir"));
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    // ---- A title opened from a places grid ----

    // The places grid's double click opens the title the row names; going to its family's
    // titles selects it there, and choosing it again shows the same screen.
    void titleFromThePlacesGrid_data()
    {
        QTest::addColumn<QString>("entry");  // the main menu's label
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("toGrid");  // a region, a province, a town
        QTest::addColumn<QString>("toFamily");    // the button back to the family's titles
        QTest::addColumn<QString>("titles");      // their list
        QTest::addColumn<QStringList>("leave");
        const QStringList places{"region mapa 1", "item ListSelLugFP 0", "item ListSelLugFP 0"};
        QTest::newRow("intermediate")
            << "LabelFPM" << int(WindowId::Form3) << QStringList{"click botLug2"} + places
            << "BotRetrocederFP" << "ListTit"
            << QStringList{"click BotRetrocederFP", "click BotRetrocederFP", "click botSalir"};
        QTest::newRow("higher")
            << "LabelFpS" << int(WindowId::Form8) << QStringList{"click MenuFP2"} + places
            << "MenuFpTit6" << "ListTitFP" << QStringList{"click BotRetrocederFP", "click MenuFP3"};
    }
    void titleFromThePlacesGrid()
    {
        QFETCH(QString, entry);
        QFETCH(int, window);
        QFETCH(QStringList, toGrid);
        QFETCH(QString, toFamily);
        QFETCH(QString, titles);
        QFETCH(QStringList, leave);
        auto* w = dynamic_cast<TitleBrowserWindow*>(
            open(test::control<QLabel>(menu, qPrintable(entry)), WindowId(window)));
        QVERIFY(w);
        // The title named: the caption bar's once its blink is over.
        const auto chosen = [&] {
            settle(w);
            return test::control<Panel>(w, "PanelCarSel")->caption();
        };
        walk(w, toGrid);
        auto* grid = test::control<QTableWidget>(w, "reja");
        const int row = titleRow(grid);
        QVERIFY(row >= 0);
        const QString title = grid->item(row, 0)->text().trimmed();
        doubleClickRow(grid, row);
        QVERIFY2(chosen().startsWith(title), qPrintable(chosen() + " / " + title));
        const QString name = chosen();
        const QStringList fromGrid = screenOf(w);
        shot(w);
        QCOMPARE(emptyPanels(w), QStringList());
        click(test::control<GradientButton>(w, qPrintable(toFamily)));  // the title selected there
        auto* list = test::control<QListWidget>(w, qPrintable(titles));
        QVERIFY(list->isVisible());
        clickItem(list, list->currentRow());
        QCOMPARE(chosen(), name);
        shot(w);
        QCOMPARE(fromGrid, screenOf(w));
        walk(w, leave);
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    // ---- Back from a chosen title ----

    // A title is chosen from its family's titles, a section and its centres are shown, and the
    // way back leads to what showed before the title was chosen: the title is no longer named
    // and the centres' caption goes. Steps as walk() takes them.
    void backFromATitle_data()
    {
        QTest::addColumn<QString>("entry");  // the main menu's label
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("toTitles");
        QTest::addColumn<QStringList>("toCentres");  // the first title, a section, its centres
        QTest::addColumn<bool>("centresCaption");   // the centres show under their caption
        QTest::addColumn<QStringList>("back");
        QTest::addColumn<QString>("differs");  // a control that shows on one side only
        QTest::addColumn<QStringList>("hidden");   // buttons of the title gone too
        QTest::addColumn<QStringList>("leave");
        QTest::newRow("intermediate")
            << "LabelFPM" << int(WindowId::Form3)
            << QStringList{"click botTit2", "item ListPreFam 0", "item ListPreFam 1"}
            << QStringList{"item ListTit 0", "click botRequisitos", "region mapa 0"} << true
            << QStringList{"click BotRetrocederFP"} << QString() << QStringList()
            << QStringList{"click BotRetrocederFP", "click botSalir"};
        // The places button comes back when the window is opened again.
        QTest::newRow("basic")
            << "LabelFPip" << int(WindowId::FIniPro)
            << QStringList{"item ListSelFp 1", "item ListPreFam 0"}
            << QStringList{"item ListTitFP 0", "click BotTra", "region mapa 0"} << true
            << QStringList{"click BotRetrocederFP"} << "BotLug"
            << QStringList{"BotRequisitos", "BotAsig", "BotTra", "BotImprimir"}
            << QStringList{"click BotRetrocederFP"};
        // The other titles of the family: besides the list's back item, the back button leads
        // to the start menu.
        QTest::newRow("higher other titles of the family")
            << "LabelFpS" << int(WindowId::Form8)
            << QStringList{"click MenuFP1", "item ListPreFam 0", "item ListPreFam 1"}
            << QStringList{"item ListTitFP 0", "click MenuFpTit1", "region mapa 0"} << true
            << QStringList{"click BotRetrocederFP",  // the title menu
                           "click MenuFpTit6"}
            << "BotRetrocederFP" << QStringList()
            << QStringList{"item ListPreFam 0",  // back to the groups and the start menu
                           "click MenuFP3"};
    }
    void backFromATitle()
    {
        QFETCH(QString, entry);
        QFETCH(int, window);
        QFETCH(QStringList, toTitles);
        QFETCH(QStringList, toCentres);
        QFETCH(bool, centresCaption);
        QFETCH(QStringList, back);
        QFETCH(QString, differs);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, leave);
        QWidget* w = open(test::control<QLabel>(menu, qPrintable(entry)), WindowId(window));
        auto* browser = dynamic_cast<TitleBrowserWindow*>(w);
        QVERIFY(browser);
        const auto screen = [&] {
            QStringList out = screenOf(w);
            out.removeIf([&](const QString& c) { return c.startsWith(differs + ' '); });
            return out;
        };
        walk(browser, toTitles);
        const QStringList titles = screen();
        walk(browser, toCentres.mid(0, 1));
        const QString name = test::control<Panel>(w, "PanelCarSel")->caption();
        QVERIFY(!name.isEmpty());
        walk(browser, toCentres.mid(1));
        QCOMPARE(showing(w, UIText(323)).isEmpty(), !centresCaption);
        walk(browser, back);
        shot(browser);
        QCOMPARE(showing(w, name), QStringList());
        QCOMPARE(showing(w, UIText(323)), QStringList());
        for (const QString& b : hidden)
            QVERIFY2(test::control(w, qPrintable(b))->isHidden(), qPrintable(b));
        QCOMPARE(screen(), titles);
        walk(browser, leave);
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    // ---- Panels only with their content ----

    // A walk through a window where every step is followed by the check that no panel shows
    // empty (steps as walk() takes them).
    void walksShowNoEmptyPanel_data()
    {
        QTest::addColumn<QString>("entry");  // the main menu's label
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("shots");
        QTest::newRow("intermediate")
            << "LabelFPM" << int(WindowId::Form3)
            << QStringList{"click botLug2", "region mapa 1", "item ListSelLugFP 0",
                           "item ListSelLugFP 0",
                           "click BotRetrocederFP",  // the provinces
                           "click BotRetrocederFP",  // the map
                           "region mapa 13",         // the Madrid map
                           "region mapam 1",
                           "click BotRetrocederFP",  // the map
                           "region mapa 13", "click BotRetrocederFP",
                           "click BotRetrocederFP",  // the menu
                           "click botTit2", "item ListPreFam 0", "item ListPreFam 1",
                           "item ListTit 0", "click BotPuesto", "region mapa 0",
                           "click BotRetrocederFP", "click BotRetrocederFP"}
            << "botSalir" << "intermediatePlacesShowNoEmptyPanel";
        QTest::newRow("basic places")
            << "LabelFPip" << int(WindowId::FIniPro)
            << QStringList{"click BotLug", "region mapa 1", "item ListSelLugFP 0",
                           "item ListSelLugFP 0",
                           "click BotRetrocederFP",  // the provinces
                           "click BotRetrocederFP",  // the map
                           "region mapa 1",
                           "click BotRetrocederFP"}  // the map
            << "BotRetrocederFP" << "basicPlacesShowNoEmptyPanel";
        QTest::newRow("basic titles")
            << "LabelFPip" << int(WindowId::FIniPro)
            << QStringList{"item ListSelFp 1", "item ListPreFam 0", "item ListTitFP 0",
                           "click BotRequisitos", "region mapa 0", "click BotRetrocederFP"}
            << "BotRetrocederFP" << "basicPlacesShowNoEmptyPanel";
        QTest::newRow("higher")
            << "LabelFpS" << int(WindowId::Form8)
            << QStringList{"click MenuFP2", "region mapa 1", "item ListSelLugFP 0",
                           "item ListSelLugFP 0",
                           "click BotRetrocederFP",  // the provinces
                           "click BotRetrocederFP",  // the map
                           "region mapa 13",         // the Madrid map
                           "region mapam 1",
                           "click BotRetrocederFP",  // the map
                           "click BotRetrocederFP",  // the start menu
                           "click MenuFP1", "item ListPreFam 0", "item ListPreFam 1",
                           "item ListTitFP 0", "click MenuFpTit2", "click MenuFpTit1",
                           "region mapa 0",
                           "click BotRetrocederFP",  // the title menu
                           "click BotRetrocederFP"}  // the start menu
            << "MenuFP3" << "higherPlacesShowNoEmptyPanel";
    }
    void walksShowNoEmptyPanel()
    {
        QFETCH(QString, entry);
        QFETCH(int, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, leave);
        QFETCH(QString, shots);
        shotPrefix_ = shots;
        QWidget* w = open(test::control<QLabel>(menu, qPrintable(entry)), WindowId(window));
        auto* browser = dynamic_cast<TitleBrowserWindow*>(w);
        QVERIFY(browser);
        for (const QString& step : steps) {
            walk(browser, {step});
            shot(browser);
            QVERIFY2(emptyPanels(w).isEmpty(), qPrintable(step + ": " + emptyPanels(w).join(", ")));
        }
        shotPrefix_.clear();
        click(test::control(w, qPrintable(leave)));
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    // ---- One place for the centre panel ----

    void centrePanelKeepsItsPlace()
    {
        auto* w = qobject_cast<TForm8*>(open(test::control<QLabel>(menu, "LabelFpS"), WindowId::Form8));
        QVERIFY(w);
        QList<QRect> places;
        auto note = [&] {
            settle(w);
            if (test::control<Panel>(w, "PanelSel")->isVisible() && !places.contains(test::control<Panel>(w, "PanelSel")->geometry()))
                places << test::control<Panel>(w, "PanelSel")->geometry();
        };
        click(test::control<GradientButton>(w, "MenuFP1"));
        note();
        clickItem(test::control<QListWidget>(w, "ListPreFam"), 0);
        clickItem(test::control<QListWidget>(w, "ListPreFam"), 1);
        clickItem(test::control<QListWidget>(w, "ListTitFP"), 0);
        note();
        click(test::control<GradientButton>(w, "MenuFpTit3"));  // a section slides in
        note();
        click(test::control<GradientButton>(w, "MenuFpTit1"));
        clickRegion(test::control<RegionMap>(w, "mapa"), starredRegion());  // the centres slide in
        note();
        click(test::control<GradientButton>(w, "BotRetrocederFP"));
        click(test::control<GradientButton>(w, "MenuFpTit6"));
        note();
        // Where the form puts it, whichever view shows it.
        QCOMPARE(places, QList<QRect>{QRect(558, 126, 492, 505)});
        clickItem(test::control<QListWidget>(w, "ListPreFam"), 0);
        click(test::control<GradientButton>(w, "MenuFP3"));
        auto* m = qobject_cast<TForm3*>(open(test::control<QLabel>(menu, "LabelFPM"), WindowId::Form3));
        QVERIFY(m);
        places.clear();
        auto noteMedium = [&] {
            settle(m);
            if (test::control<Panel>(m, "PanelSelec")->isVisible() && !places.contains(test::control<Panel>(m, "PanelSelec")->geometry()))
                places << test::control<Panel>(m, "PanelSelec")->geometry();
        };
        click(test::control<GradientButton>(m, "botTit2"));
        noteMedium();
        clickItem(test::control<QListWidget>(m, "ListPreFam"), 0);
        clickItem(test::control<QListWidget>(m, "ListPreFam"), 1);
        clickItem(test::control<QListWidget>(m, "ListTit"), 0);
        noteMedium();
        click(test::control<GradientButton>(m, "botAsig"));
        noteMedium();
        clickRegion(test::control<RegionMap>(m, "mapa"), starredRegion());
        noteMedium();
        click(test::control<GradientButton>(m, "BotRetrocederFP"));
        noteMedium();
        QCOMPARE(places, QList<QRect>{QRect(580, 120, 489, 433)});
        click(test::control<GradientButton>(m, "BotRetrocederFP"));
        click(test::control<GradientButton>(m, "botSalir"));
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    // ---- Grid rows that do not fit ----

    void placesGridElidesRowsAndKeepsTheWholeTextInTheTip()
    {
        // The basic window's places grid: its titles beside the centres in a narrow column.
        auto* w = qobject_cast<TFIniPro*>(open(test::control<QLabel>(menu, "LabelFPip"), WindowId::FIniPro));
        QVERIFY(w);
        click(test::control<GradientButton>(w, "BotLug"));
        clickRegion(test::control<RegionMap>(w, "mapa"), 1);
        clickItem(test::control<QListWidget>(w, "ListSelLugFP"), 0);
        clickItem(test::control<QListWidget>(w, "ListSelLugFP"), 0);
        settle(w);
        QTableWidget* grid = test::control<QTableWidget>(w, "reja");
        QVERIFY(grid->isVisible() && grid->rowCount() > 1);
        // A narrower first column (a larger font or a wider second column leave it less room):
        // the longer rows no longer fit.
        grid->setColumnWidth(0, 200);
        shot(w);
        const QList<test::PaintedText> painted = test::PaintedTexts(grid->viewport());
        const QFontMetrics fm(grid->font());
        int elided = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QRect cell = grid->visualItemRect(grid->item(r, 0));
            if (!grid->viewport()->rect().contains(cell))
                continue;
            QString whole = grid->item(r, 0)->text();
            while (whole.endsWith(' '))
                whole.chop(1);
            if (whole.trimmed().isEmpty() || whole.trimmed().startsWith(QLatin1String("---")))
                continue;
            QString shown;
            for (const test::PaintedText& t : painted)
                if (cell.contains(t.origin.toPoint()))
                    shown += t.text;
            QVERIFY2(!shown.isEmpty(), qPrintable(whole));
            if (shown == whole)
                continue;
            // Cut: what shows is the start of the text, then an ellipsis; the tip has it all.
            ++elided;
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            QVERIFY2(whole.startsWith(shown.chopped(1)), qPrintable(shown + " / " + whole));
            QVERIFY(fm.horizontalAdvance(shown) <= cell.width());
            QHelpEvent tip(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(grid->viewport(), &tip);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), whole);
            QToolTip::hideText();
        }
        QVERIFY2(elided > 0, "no row of the sample grid is too wide");
        click(test::control<GradientButton>(w, "BotRetrocederFP"));
        click(test::control<GradientButton>(w, "BotRetrocederFP"));
        click(test::control<GradientButton>(w, "BotRetrocederFP"));
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    // ---- Group icons ----

    void basicGroupsShowOneOfTheirFamilies()
    {
        auto* w = qobject_cast<TFIniPro*>(open(test::control<QLabel>(menu, "LabelFPip"), WindowId::FIniPro));
        QVERIFY(w);
        QVERIFY(test::control<QListWidget>(w, "ListSelFp")->isVisible());
        QCOMPARE(test::control<QListWidget>(w, "ListSelFp")->count(), 9);
        shot(w);
        const QList<int> icons = groupIcons(test::control<QListWidget>(w, "ListSelFp"));
        for (int g = 1; g <= 9; ++g) {
            // The group's three families, in its line of "familias" (lines 40 to 48).
            const std::string_view line = Families[std::size_t(39 + g)].view();
            QList<int> own;
            for (std::size_t f = 0; f < 3; ++f)
                own << FamilyIconIndex(QString::fromLatin1(line.substr(2 * f, 2)).toInt());
            QVERIFY2(own.contains(icons[g - 1]),
                     qPrintable(test::control<QListWidget>(w, "ListSelFp")->item(g - 1)->text() +
                                QStringLiteral(": icon %1").arg(icons[g - 1])));
        }
        click(test::control<GradientButton>(w, "BotRetrocederFP"));
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    void certificateGroupsShowOneOfTheirFamilies()
    {
        QTest::mouseClick(test::control<QLabel>(menu, "LabelDejar"), Qt::LeftButton, {}, QPoint(4, 4));
        auto* w = qobject_cast<TCertifica*>(WindowOf(WindowId::Certifica));
        QVERIFY(w);
        auto* groups = test::control<QListWidget>(w, "ListSelFp");
        QVERIFY(groups->isVisible());
        QCOMPARE(groups->count(), 9);
        shot(w);
        const QList<int> icons = groupIcons(groups);
        for (int g = 1; g <= 9; ++g) {
            QList<int> own;
            for (char c : CertificateGroupCodes[std::size_t(g)])
                if (c != ' ')
                    own << FamilyIconIndex(FamilyCodeNumber(c));
            QVERIFY2(own.contains(icons[g - 1]),
                     qPrintable(groups->item(g - 1)->text() +
                                QStringLiteral(": icon %1").arg(icons[g - 1])));
        }
        click(test::control<QPushButton>(w, "BotRetrocederFP"));
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    // ---- The certificate detail after the way back ----

    void certificateDetailLeavesWithItsFamilies()
    {
        QTest::mouseClick(test::control<QLabel>(menu, "LabelDejar"), Qt::LeftButton, {}, QPoint(4, 4));
        auto* w = qobject_cast<TCertifica*>(WindowOf(WindowId::Certifica));
        QVERIFY(w);
        auto* groups = test::control<QListWidget>(w, "ListSelFp");
        auto* families = test::control<QListWidget>(w, "ListTitFP");
        auto* certificates = test::control<QListWidget>(w, "ListFPExpli");
        auto* detail = test::control<QWidget>(w, "PanelResul");
        auto* back = test::control<QPushButton>(w, "BotRetrocederFP");
        // A certificate's detail, then back to the groups: the detail goes with its family.
        clickItem(groups, 0);
        // The mouse comes over the family from elsewhere.
        QTest::mouseMove(families->viewport(), QPoint(1, 1));
        QTest::mouseMove(families->viewport(),
                         families->visualItemRect(families->item(0)).center());
        QTRY_VERIFY(certificates->isVisible() && certificates->count() > 0);
        clickItem(families, 0);
        clickItem(certificates, 0);
        QVERIFY(detail->isVisible());
        shot(w);
        click(back);
        shot(w);
        QVERIFY(groups->isVisible());
        QVERIFY(detail->isHidden());
        click(back);
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    void basicLevelWindow()
    {
        auto* w = qobject_cast<TFIniPro*>(open(test::control<QLabel>(menu, "LabelFPip"), WindowId::FIniPro));
        QVERIFY(w);
        QCOMPARE(visibleWindows(), QStringList{"FIniPro"});
        // A group with families of its own.
        clickItem(test::control<QListWidget>(w, "ListSelFp"), 0);
        QVERIFY(test::control<QListWidget>(w, "ListPreFam")->isVisible());
        QVERIFY(test::control<QListWidget>(w, "ListPreFam")->count() > 0);
        clickItem(test::control<QListWidget>(w, "ListPreFam"), 0);
        QVERIFY(test::control<QListWidget>(w, "ListTitFP")->count() > 0);
        clickItem(test::control<QListWidget>(w, "ListTitFP"), 0);
        QCOMPARE(test::control<Panel>(w, "PanelCarSel")->caption(),
                 test::control<QListWidget>(w, "ListTitFP")->item(0)->text().trimmed());
        click(test::control<GradientButton>(w, "BotAsig"));
        QVERIFY(test::control<QListWidget>(w, "Listsel")->count() > 0);
        const int region = starredRegion();
        QVERIFY(region > 0);
        clickRegion(test::control<RegionMap>(w, "mapa"), region);
        QVERIFY(test::control<QTableWidget>(w, "reja")->isVisible() && test::control<QTableWidget>(w, "reja")->rowCount() > 0);
        click(test::control<GradientButton>(w, "BotRetrocederFP"));  // the groups, families and titles
        QVERIFY(test::control<QListWidget>(w, "ListSelFp")->isVisible());
        click(test::control<GradientButton>(w, "BotRetrocederFP"));  // leaves
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }
};

QTEST_MAIN(TestVocationalPaths)
#include "test_vocationalpaths.moc"
