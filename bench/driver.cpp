// Runs tavrino exactly as its main() does, measures the start-up, then walks through the
// degrees, intermediate and statistics windows with five timed interactions.
// Output: "key value" lines for bench/run.
#include "probe.h"

#include "controls.h"
#include "widgethelpers.h"

#include "degrees/grados.h"
#include "shared/data/comunes.h"
#include "shared/data/lists.h"
#include "shared/desktop.h"
#include "shell/mainroutine.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "navigation/navigation.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "vocational/superior.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QTreeWidget>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <map>

using namespace tavrino;

namespace {

bench::ProbeApplication* probe = nullptr;

bool exposed(QWidget* w) { return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }

// Every visible window has been mapped, and each of the given ones painted since the mark.
bool settled(std::initializer_list<QWidget*> repainted)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isWindow() && !exposed(top)) return false;
    for (QWidget* w : repainted)
        if (!exposed(w) || !probe->paintedSinceMark(w)) return false;
    return true;
}

// Runs the event loop until done() holds when the loop is about to wait.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QEventLoop loop;
    bool ok = false;
    auto check = [&] {
        if (!ok && done()) {
            ok = true;
            loop.quit();
        }
    };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, check);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check();
    if (!ok) loop.exec();
    return ok;
}

// An input, then the event loop until the windows named have repainted; reports the time spent
// handling events (the waits of the program's own timers excluded) and the longest event.
struct Timing {
    double busy = -1, frame = -1, wall = 0;  // -1: the windows never settled
};

Timing measure(const std::function<void()>& input, const std::function<bool()>& done)
{
    probe->mark();
    const long long start = bench::nowNs();
    input();
    const bool ok = waitFor(done);
    Timing t;
    t.wall = (bench::nowNs() - start) / 1e6;
    if (ok) {
        t.busy = probe->busyNs / 1e6;
        t.frame = probe->longestNs / 1e6;
    }
    return t;
}

void report(const char* key, const Timing& t)
{
    bench::report(std::string(key) + "_busy_ms", t.busy);
    bench::report(std::string(key) + "_frame_ms", t.frame);
    bench::report(std::string(key) + "_wall_ms", t.wall);
}

void timed(const char* key, const std::function<void()>& input, const std::function<bool()>& done)
{
    report(key, measure(input, done));
}

// A set-up step that is not timed: runs it and lets everything repaint.
void untimed(const std::function<void()>& step)
{
    probe->mark();
    step();
    waitFor([] { return settled({}); }, 3000);
}

// With TAVRINO_BENCH_SHOTS=FOLDER, a picture of a window after a step, to look at the data.
void shot(QWidget* w, const char* name)
{
    const QString folder = qEnvironmentVariable("TAVRINO_BENCH_SHOTS");
    if (folder.isEmpty() || !w) return;
    QTest::qWait(1000);  // the panels slide in
    w->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + ".png");
}

void click(QWidget* w, QPoint at = {})
{
    if (!w || !w->isVisible() || !w->isEnabled()) {
        qWarning("bench: %s is not visible and enabled", w ? qPrintable(w->objectName()) : "(none)");
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
}

// The control called name in window, as the tests find it.
template <class T = QWidget>
T* ctl(const QObject* window, const char* name)
{
    return test::control<T>(window, name);
}

void clickRow(QAbstractItemView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    click(view->viewport(), view->visualRect(index).center());
}

void clickRow(QAbstractItemView* view, int row)
{
    clickRow(view, view->model()->index(row, 0));
}

// Lets a panel that slides in reach its size: its geometry stays the same three samples running.
void steady(QWidget* w)
{
    QRect last;
    int same = 0;
    for (int i = 0; i < 100 && same < 3; ++i) {
        QTest::qWait(30);
        same = w->geometry() == last ? same + 1 : 0;
        last = w->geometry();
    }
}

// Presses window's back button until done() holds; false when it stops showing first.
bool backUntil(QWidget* window, const char* back, const std::function<bool()>& done)
{
    for (int i = 0; i < 6 && !done(); ++i) {
        if (!test::Press(window, back))
            return false;
        QTest::qWait(30);
    }
    return done();
}

// The row of a grid whose first column, without its padding, is text; -1 when there is none.
int rowWithText(const QTableWidget* g, const QString& text)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text().trimmed() == text)
            return r;
    return -1;
}

QString trimmedText(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size())).trimmed();
}

// Higher-level title t chosen as the user chooses it: its group, its family, its row. The
// window shows the groups list.
bool openHigherTitle(QWidget* f8, int t)
{
    const QString name = trimmedText(HigherTitles[std::size_t(t)].view());
    auto* groups = ctl<QListWidget>(f8, "ListPreFam");
    auto* titles = ctl<QListWidget>(f8, "ListTitFP");
    const int groupCount = groups->count();
    for (int g = 0; g < groupCount; ++g) {
        steady(groups);
        if (!test::PressRow(groups, g))
            return false;
        steady(groups);
        for (int f = 1; f < groups->count(); ++f) {
            if (!test::PressRow(groups, f))
                return false;
            steady(titles);
            for (int row = 0; row < titles->count(); ++row) {
                QString text = titles->item(row)->text().trimmed();
                if (text.startsWith(QLatin1Char('<')))
                    text = text.mid(1).trimmed();
                if (text == name)
                    return test::PressRow(titles, row) && SelectedHigherTitle == t;
            }
        }
        if (!test::PressRow(groups, 0))  // back to the groups
            return false;
    }
    return false;
}

void walk()
{
    // walk() runs inside the event that announced the first paint.
    probe->baseDepth = 1;
    const double spawn = double(probe->spawnNs);
    bench::report("mapped_ms", (probe->mappedNs - spawn) / 1e6);
    bench::report("painted_ms", (probe->paintedNs - spawn) / 1e6);
    bench::report("rss_start_mb", bench::peakRssKb() / 1024.0);

    QWidget* form0w = WindowOf(WindowId::form0);
    QWidget* f1 = WindowOf(WindowId::Form1);
    QWidget* f7 = WindowOf(WindowId::Form7);
    auto* f8 = static_cast<TForm8*>(WindowOf(WindowId::Form8));
    auto* branches = ctl<QListWidget>(f1, "Listramas");
    auto* degrees = ctl<QTableWidget>(f1, "listgrados");
    const auto toBranches = [&] {
        if (ctl(f1, "PanelMenu")->isVisible())
            test::Press(f1, "BotMenuGrados");
        backUntil(f1, "ButtonRetroN", [&] { return branches->isVisible(); });
        steady(branches);
    };
    const auto toMenu = [&] {
        backUntil(f1, "ButtonRetroN", [&] { return ctl(f1, "PanelMenu")->isVisible(); });
    };

    // 1. The menu's degrees entry: door, zoom, then the degrees window.
    timed("menu", [&] { click(form0w->findChild<QLabel*>("LabelCarreras")); },
          [&] { return !form0w->isVisible() && settled({f1}); });

    // 2. A branch of knowledge: its degrees in the list.
    untimed(toBranches);
    const int branch = 3;  // the largest branch of the sample
    timed("branch", [&] { clickRow(branches, branch); }, [&] { return degrees->isVisible() && settled({f1}); });
    shot(f1, "branch");

    // 3. The degree of the branch with the most universities: its universities by region and
    // the pop-up map.
    int best = 0;
    for (int d = 1; d <= std::min(DegreeCount, kDegreeCapacity); ++d)
        if (DegreeBranch[std::size_t(d)] == branch + 1
            && (best == 0 || DegreeUniversities[std::size_t(d)][0] > DegreeUniversities[std::size_t(best)][0]))
            best = d;
    untimed([&] {
        steady(degrees);
        test::PressCell(degrees, rowWithText(degrees, trimmedText(DegreeNames[std::size_t(best)].view())), 0);
    });
    if (SelectedDegree != best)
        qWarning("bench: degree %d was not chosen", best);
    timed("universities", [&] { click(ctl(f1, "BotUni")); },
          [&] { return f7 && f7->isVisible() && settled({f1, f7}); });
    shot(f1, "universities");
    shot(f7, "universities-map");
    untimed([&] { f7->close(); });

    // 4. A search over all degrees.
    untimed([&] {
        toBranches();
        auto* edit = ctl<QLineEdit>(f1, "EditBusTit");
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("a"));
    });
    timed("search", [&] { click(ctl(f1, "BitBusTit")); }, [&] { return settled({f1}); });
    shot(f1, "search");

    // 8. Every degree in one tree: the grouping list one step down to its last entry.
    auto* grouping = ctl<QComboBox>(f1, "ComboAgru");
    untimed([&] {
        toBranches();
        grouping->setFocus();
        for (int down = 0; down < 10 && grouping->currentIndex() < grouping->count() - 2; ++down)
            QTest::keyClick(grouping, Qt::Key_Down);
    });
    timed("tree", [&] { QTest::keyClick(grouping, Qt::Key_Down); },
          [&] { return ctl(f1, "Tree")->isVisible() && settled({f1}); });
    shot(f1, "tree");

    // 9. The degrees of the university that teaches the most.
    std::map<int, int> degreesAt;
    for (int d = 1; d <= std::min(DegreeCount, kDegreeCapacity); ++d)
        for (int j = 1; j <= std::min(int(DegreeUniversities[std::size_t(d)][0]), kDegreeEntryCapacity); ++j)
            ++degreesAt[DegreeUniversities[std::size_t(d)][std::size_t(j)]];
    int widest = 0;
    for (auto [u, n] : degreesAt)
        if (widest == 0 || n > degreesAt[widest]) widest = u;
    auto* universities = ctl<QListWidget>(f1, "ListComunidad");
    untimed([&] {
        toMenu();
        test::Press(f1, "BotMenuUni");
    });
    untimed([&] {
        auto* map = ctl<RegionMap>(f1, "mapa");
        click(map, test::pointOf(map, UniversityRegion[std::size_t(widest)]));
        steady(universities);
    });
    int uniRow = 0;
    const QString uniName = trimmedText(UniversityNames[std::size_t(widest)].view());
    for (int i = 0; i < universities->count(); ++i)
        if (universities->item(i)->text().trimmed() == uniName) uniRow = i;
    timed("university", [&] { clickRow(universities, uniRow); },
          [&] { return ctl(f1, "GridNotas")->isVisible() && settled({f1}); });
    shot(f1, "university");

    // The degree statistics window, and back.
    untimed([&] { ShowInstead(f1, WindowOf(WindowId::FormEstGra)); });
    untimed([&] { ShowInstead(WindowOf(WindowId::FormEstGra), f1); });

    // The intermediate level window.
    untimed([&] { ShowInstead(f1, WindowOf(WindowId::Form3)); });

    // 5. The higher level window: a title's regions, then one region's centres.
    auto* map8 = ctl<RegionMap>(f8, "mapa");
    auto* centres = ctl<QTableWidget>(f8, "reja");
    untimed([&] {
        ShowInstead(WindowOf(WindowId::Form3), f8);
        f8->OpenForTitles(Opener::MainMenu);
        test::Press(f8, "MenuFP1");
        auto* groups = ctl<QListWidget>(f8, "ListPreFam");
        steady(groups);
        test::PressRow(groups, 0);
        steady(groups);
        test::PressRow(groups, 1);
        steady(ctl(f8, "ListTitFP"));
        test::PressRow(ctl<QListWidget>(f8, "ListTitFP"), 0);
        test::Press(f8, "MenuFpTit1");
        steady(map8);
    });
    int region = 0;
    for (int r = 1; r <= kRegionCount; ++r)
        if (RegionStars[std::size_t(r)] && !test::pointOf(map8, r).isNull()) {
            region = r;
            break;
        }
    timed("centres", [&] { click(map8, test::pointOf(map8, region)); },
          [&] { return centres->isVisible() && settled({f8}); });
    shot(f8, "centres");

    // 6. The same for the title taught at the most centres, in its slowest region.
    std::map<int, int> centresOfTitle;
    for (int list = 1; list <= 4; ++list)
        for (int i = 1; i <= std::min(centreCount(list), kCentreCapacity); ++i) {
            const auto& row = HigherPlaceTitles[std::size_t(list)][std::size_t(i)];
            for (int j = 1; j <= std::min(row[0], kPlaceTitleCapacity); ++j) ++centresOfTitle[row[std::size_t(j)]];
        }
    int busiest = 0;
    for (auto [title, n] : centresOfTitle)
        if (busiest == 0 || n > centresOfTitle[busiest]) busiest = title;
    bool chosen = false;
    untimed([&] {
        backUntil(f8, "BotRetrocederFP", [&] { return ctl(f8, "MenuFP1")->isVisible(); });
        test::Press(f8, "MenuFP1");
        chosen = openHigherTitle(f8, busiest);
    });
    if (!chosen)
        qWarning("bench: title %d was not chosen", busiest);
    Timing slowest;
    for (int r = 1; r <= kRegionCount && chosen; ++r) {
        untimed([&] {
            if (centres->isVisible())
                test::Press(f8, "BotRetrocederFP");
            test::Press(f8, "MenuFpTit1");
            steady(map8);
        });
        const QPoint at = test::pointOf(map8, r);
        if (!RegionStars[std::size_t(r)] || at.isNull()) continue;
        const Timing t = measure([&] { click(map8, at); }, [&] { return centres->isVisible() && settled({f8}); });
        if (t.busy > slowest.busy) {
            slowest = t;
            shot(f8, "centres-busiest");
        }
    }
    report("centres_busiest", slowest);

    // 7. By place: a province's centres from its largest town, then with every level.
    auto* places = ctl<QListWidget>(f8, "ListSelLugFP");
    untimed([&] {
        backUntil(f8, "BotRetrocederFP", [&] { return ctl(f8, "MenuFP2")->isVisible(); });
        test::Press(f8, "MenuFP2");
        steady(map8);
    });
    untimed([&] {
        click(map8, test::pointOf(map8, 1));
        steady(places);
    });
    int province = 0;
    for (int i = 0; i < places->count(); ++i)
        if (places->item(i)->text().contains(QStringLiteral("Sevilla"))) province = i;
    untimed([&] {
        clickRow(places, province);
        steady(places);
    });
    timed("place", [&] { clickRow(places, 0); }, [&] { return centres->isVisible() && settled({f8}); });
    shot(f8, "place");
    untimed([&] { click(ctl(f8, "botTodaFP")); });
    timed("place_all", [&] { clickRow(places, 0); }, [&] { return centres->isVisible() && settled({f8}); });
    shot(f8, "place-all");

    // The vocational statistics window.
    untimed([&] { ShowInstead(f8, WindowOf(WindowId::Estadisticas)); });

    bench::report("rss_walk_mb", bench::peakRssKb() / 1024.0);
    // Leave without asking: the loop ends and the main routine releases everything.
    QCoreApplication::exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::ProbeApplication app(argc, argv);
    probe = &app;
    app.mainNs = bench::nowNs();
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrino"));
    setDesktop(nullptr);
    app.watched = [] { return WindowOf(WindowId::form0); };
    app.onFirstPaint = [] {
        if (qEnvironmentVariableIsSet("TAVRINO_BENCH_STARTUP_ONLY")) {
            const double spawn = double(probe->spawnNs);
            bench::report("mapped_ms", (probe->mappedNs - spawn) / 1e6);
            bench::report("painted_ms", (probe->paintedNs - spawn) / 1e6);
            bench::report("rss_start_mb", bench::peakRssKb() / 1024.0);
            QCoreApplication::exit(0);
            return;
        }
        walk();
    };
    return MainRoutine();
}
