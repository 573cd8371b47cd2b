// Runs tavrino exactly as its main() does, measures the start-up, then walks through the
// degrees, intermediate and statistics windows with five timed interactions.
// Output: "key value" lines for bench/run.
#include "probe.h"

#include "degrees/grados.h"
#include "shared/data/comunes.h"
#include "shared/data/lists.h"
#include "shared/desktop.h"
#include "shell/mainroutine.h"
#include "shell/principal.h"
#include "shell/windowset.h"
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

void clickRow(QAbstractItemView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    click(view->viewport(), view->visualRect(index).center());
}

QPoint pointOf(const RegionMap* map, int value)
{
    for (int x = 1; x < map->width(); ++x)
        for (int y = 1; y < map->height(); ++y)
            if (map->maskAt({x, y}) == value) return {x, y};
    return {};
}

void walk()
{
    // walk() runs inside the event that announced the first paint.
    probe->baseDepth = 1;
    const double spawn = double(probe->spawnNs);
    bench::report("mapped_ms", (probe->mappedNs - spawn) / 1e6);
    bench::report("painted_ms", (probe->paintedNs - spawn) / 1e6);
    bench::report("rss_start_mb", bench::peakRssKb() / 1024.0);

    auto* form0w = static_cast<Tform0*>(WindowOf(WindowId::form0));
    auto* f1 = static_cast<TForm1*>(WindowOf(WindowId::Form1));
    auto* f7 = WindowOf(WindowId::Form7);
    auto* f8 = static_cast<TForm8*>(WindowOf(WindowId::Form8));

    // 1. The menu's degrees entry: door, zoom, then the degrees window.
    timed("menu", [&] { click(form0w->findChild<QLabel*>("LabelCarreras")); },
          [&] { return !form0w->isVisible() && settled({f1}); });

    // 2. A branch of knowledge: its degrees in the list.
    untimed([&] { click(f1->BotMenuGrados); });
    const int branch = 3;  // the largest branch of the sample
    timed("branch", [&] { clickRow(f1->Listramas, f1->Listramas->model()->index(branch, 0)); },
          [&] { return f1->listgrados->isVisible() && settled({f1}); });
    shot(f1, "branch");

    // 3. The degree of the branch with the most universities: its universities by region and
    // the pop-up map.
    int bestRow = -1, most = -1;
    for (int r = 0; r + 1 < int(f1->RowDegree.size()) && r < f1->listgrados->rowCount(); ++r) {
        const int d = f1->RowDegree[std::size_t(r) + 1];
        if (d > 0 && DegreeUniversities[std::size_t(d)][0] > most) {
            most = DegreeUniversities[std::size_t(d)][0];
            bestRow = r;
        }
    }
    untimed([&] { clickRow(f1->listgrados, f1->listgrados->model()->index(bestRow, 0)); });
    timed("universities", [&] { click(f1->BotUni); },
          [&] { return f7 && f7->isVisible() && settled({f1, f7}); });
    shot(f1, "universities");
    shot(f7, "universities-map");
    untimed([&] { f7->hide(); });

    // 4. A search over all degrees.
    untimed([&] { click(f1->BotMenuGrados); });
    untimed([&] {
        f1->BotMenuGradosClick();
        f1->EditBusTit->setText(QStringLiteral("a"));
    });
    timed("search", [&] { click(f1->BitBusTit); }, [&] { return settled({f1}); });
    shot(f1, "search");

    // 8. Every degree in one tree.
    untimed([&] { click(f1->BotMenuGrados); });
    timed("tree", [&] {
        f1->ComboAgru->setCurrentIndex(4);
        f1->ComboAgruChange();
    }, [&] { return f1->Tree->isVisible() && settled({f1}); });
    shot(f1, "tree");

    // 9. The degrees of the university that teaches the most.
    std::map<int, int> degreesAt;
    for (int d = 1; d <= std::min(DegreeCount, kDegreeCapacity); ++d)
        for (int j = 1; j <= std::min(int(DegreeUniversities[std::size_t(d)][0]), kDegreeEntryCapacity); ++j)
            ++degreesAt[DegreeUniversities[std::size_t(d)][std::size_t(j)]];
    int widest = 0;
    for (auto [u, n] : degreesAt)
        if (widest == 0 || n > degreesAt[widest]) widest = u;
    untimed([&] { f1->BotMenuUniClick(); });
    untimed([&] { click(f1->mapa, pointOf(f1->mapa, UniversityRegion[std::size_t(widest)])); });
    int uniRow = 0;
    const QString uniName = QString::fromStdString(TrimTrailingBlanks(UniversityNames[std::size_t(widest)].view()));
    for (int i = 0; i < f1->ListComunidad->count(); ++i)
        if (f1->ListComunidad->item(i)->text() == uniName) uniRow = i;
    timed("university", [&] { clickRow(f1->ListComunidad, f1->ListComunidad->model()->index(uniRow, 0)); },
          [&] { return f1->GridNotas->isVisible() && settled({f1}); });
    shot(f1, "university");

    // The degree statistics window, and back.
    untimed([&] { ShowInstead(f1, WindowOf(WindowId::FormEstGra)); });
    untimed([&] { ShowInstead(WindowOf(WindowId::FormEstGra), f1); });

    // The intermediate level window.
    untimed([&] { ShowInstead(f1, WindowOf(WindowId::Form3)); });

    // 5. The higher level window: a title's regions, then one region's centres.
    untimed([&] { ShowInstead(WindowOf(WindowId::Form3), f8); });
    untimed([&] {
        f8->PanelFP->show();
        f8->LabelFP1->show();
        f8->MenuFP1Click();
        f8->ListPreFamMouseUp(0);
        f8->ListPreFamMouseUp(1);
        f8->ListTitFPMouseUp(0);
        f8->MenuFpTit1Click();
    });
    int region = 0, regionCentres = -1;
    for (int r = 1; r <= kRegionCount; ++r)
        if (RegionStars[std::size_t(r)] && !pointOf(f8->mapa, r).isNull()) {
            region = r;
            break;
        }
    (void)regionCentres;
    timed("centres", [&] { click(f8->mapa, pointOf(f8->mapa, region)); },
          [&] { return f8->reja->isVisible() && settled({f8}); });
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
    Timing slowest;
    for (int r = 1; r <= kRegionCount; ++r) {
        untimed([&] {
            f8->PendingTitle = busiest;
            f8->PendingTitleFlag = 1;
            f8->SelectHigherTitle();
            f8->MenuFpTit1Click();
        });
        const QPoint at = pointOf(f8->mapa, r);
        if (!RegionStars[std::size_t(r)] || at.isNull()) continue;
        const Timing t = measure([&] { click(f8->mapa, at); },
                                 [&] { return f8->reja->isVisible() && settled({f8}); });
        if (t.busy > slowest.busy) {
            slowest = t;
            shot(f8, "centres-busiest");
        }
    }
    report("centres_busiest", slowest);

    // 7. By place: a province's centres from its largest town, then with every level.
    untimed([&] { f8->MenuFP2Click(); });
    untimed([&] { click(f8->mapa, pointOf(f8->mapa, 1)); });
    int province = 0;
    for (int i = 0; i < f8->ListSelLugFP->count(); ++i)
        if (f8->ListSelLugFP->item(i)->text().contains(QStringLiteral("Sevilla"))) province = i;
    untimed([&] { clickRow(f8->ListSelLugFP, f8->ListSelLugFP->model()->index(province, 0)); });
    timed("place", [&] { clickRow(f8->ListSelLugFP, f8->ListSelLugFP->model()->index(0, 0)); },
          [&] { return f8->reja->isVisible() && settled({f8}); });
    shot(f8, "place");
    untimed([&] { click(f8->botTodaFP); });
    timed("place_all", [&] { clickRow(f8->ListSelLugFP, f8->ListSelLugFP->model()->index(0, 0)); },
          [&] { return f8->reja->isVisible() && settled({f8}); });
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
