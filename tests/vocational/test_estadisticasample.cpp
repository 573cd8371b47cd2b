// The vocational statistics window over the sample data folder copied beside the built
// program, with the place tables the degrees window loads. With TAVRINO_SHOTS set to a folder,
// each view is also saved there as a picture.
#include "controls.h"
#include "paintedchart.h"
#include "recordingdesktop.h"
#include "sampledata.h"
#include "shots.h"

#include "degrees/grados.h"
#include "frame/frame.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/uitexts.h"
#include "shared/startup.h"
#include "vocational/estadistica.h"
#include "widgets/paintbox.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

// Keeps one TEstadisticas window for the whole run: initTestCase builds it on the sample data,
// each slot opens a view on it and checks the chart rows as painted, and cleanupTestCase destroys
// it.
class TestEstadisticaSample : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    // The window under test. It is created before form1 and destroyed before it.
    std::unique_ptr<TEstadisticas> w;

    // Finds the child control of w with this object name, typed as T.
    template <class T = QWidget>
    T* c(const char* name) const { return test::control<T>(w.get(), name); }
    std::unique_ptr<TForm1> form1;

    // Saves a picture of w once its animation has run out.
    void shot(const char* name)
    {
        // Runs Timer1's ticks by hand until the tick handler stops the timer itself, so the
        // picture shows the end state and not a frame in between. The loop relies on Timer1Timer
        // stopping Timer1 at some point.
        while (c<QTimer>("Timer1")->isActive())
            w->Timer1Timer();
        test::saveClientShot(w.get(), name);
    }
    // The window opened on a view, as the higher-level window opens it.
    static void open(TEstadisticas& window, void (TEstadisticas::*view)())
    {
        (window.*view)();
        // The view is chosen before show, so the window first appears already laid out for that
        // view.
        window.show();
    }
    void open(void (TEstadisticas::*view)()) { open(*w, view); }
    // The chart's scroll bar. Its maximum is compared with ChartScrollMaximum of the table's line
    // count.
    QScrollBar* scrollBar() const { return c<QScrollBar>("ScrollBar1"); }
    // Every row of the chart, scrolled from its top to its end with the arrow keys, as painted
    // at each position; back at the top at the end.
    static QList<QList<test::ChartRow>> everyPosition(QWidget* window, int origin)
    {
        // Looks up both controls by name, so this also works on a second window such as the one
        // built per language.
        auto* bar = test::control<QScrollBar>(window, "ScrollBar1");
        auto* chart = test::control<QWidget>(window, "chart1");
        // Home first, so the first entry is always the top position.
        QTest::keyClick(bar, Qt::Key_Home);
        QList<QList<test::ChartRow>> out{test::ChartRows(chart, origin)};
        // Takes one entry per position reached, stepping until the value reaches the maximum.
        while (bar->value() < bar->maximum()) {
            test::ScrollBy(bar, 1);
            out << test::ChartRows(chart, origin);
        }
        // Back at the top, so the caller finds the bar as it was when the window opened.
        QTest::keyClick(bar, Qt::Key_Home);
        return out;
    }
    // The value box of every bar shown stays inside the chart.
    void barsInsideChart(int origin)
    {
        // For each row shown, the bar's end plus the link and the value box must fit within the
        // paint box's width. The row's label names the failure.
        for (const test::ChartRow& r : test::ChartRows(c("chart1"), origin))
            QVERIFY2(test::BarEnd(r, origin) + kLinkLength + kValueBoxWidth <= c<PaintBox>("chart1")->width(),
                     qPrintable(r.label));
    }

private slots:
    void initTestCase()
    {
        // StartOnSampleData returns an error text, and an empty text means the start succeeded.
        // The windows are created inside it so they load the sample tables.
        const QString failed = test::StartOnSampleData(desk, [this] {
            w = std::make_unique<TEstadisticas>();  // created before the degrees window
            form1 = std::make_unique<TForm1>();
        });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        w->show();
    }
    void cleanupTestCase()
    {
        // Destroyed in creation order: w before form1.
        w.reset();
        form1.reset();
    }

    void titlesChart_data()
    {
        QTest::addColumn<int>("title");
        // Each row is an index into the title table read below. 108 is its last title before the
        // courses.
        QTest::newRow("first title") << 2;
        QTest::newRow("a health title") << 76;
        QTest::newRow("last title before the courses") << 108;
    }
    void titlesChart()
    {
        QFETCH(int, title);
        // Set before opening, so OpenForTitleCentres opens on this title.
        SelectedHigherTitle = title;
        open(&TEstadisticas::OpenForTitleCentres);
        // The maximum is the same for every chosen title, since it depends only on the table's 108
        // lines.
        QCOMPARE(scrollBar()->maximum(), ChartScrollMaximum(108));  // up to the "-!" courses
        // The chosen title grows in view.
        StatLineTable titles;
        StatValueTable groups{};
        std::int32_t count = 0;
        // Reads the title table from the current language's "fp" file. Only the opened flag is
        // checked, and groups and count are unused here.
        QVERIFY(ReadStatTitles(DataDir + LanguageFolder + "fp", titles, groups, count).opened);
        // One tick starts the chosen title's row growing, so GrowingLabel can find it.
        w->Timer1Timer();
        const QString name = QString::fromStdString(titles[std::size_t(title)]);
        QVERIFY(!name.isEmpty());
        QCOMPARE(test::GrowingLabel(test::ChartRows(c("chart1"), kTitlesOrigin)), name);
        QStringList seen;
        for (const auto& rows : everyPosition(w.get(), kTitlesOrigin))
            for (const test::ChartRow& r : rows) {
                // Labels are gathered over every scroll position. The 108 distinct labels expected
                // cover the whole table.
                if (!seen.contains(r.label))
                    seen << r.label;
                // Every title is taught somewhere.
                QVERIFY2(r.label.startsWith('-') || r.value != "----", qPrintable(r.label));
            }
        QCOMPARE(seen.size(), 108);
        // Checks the bars at every seventh position from the first. p only counts the steps, while
        // ScrollBy moves the bar.
        for (int p = 1; p <= scrollBar()->maximum(); p += 7) {
            barsInsideChart(kTitlesOrigin);
            test::ScrollBy(scrollBar(), 7);
        }
        // Opened again after the scrolling, so the picture is of the view as it opens.
        open(&TEstadisticas::OpenForTitleCentres);
        shot(qPrintable(QString("est_titles_%1").arg(title)));
        // No message box appeared during the whole test.
        QVERIFY(desk->messages.isEmpty());
    }

    void familiesChart()
    {
        QMap<QString, QString> values;
        // Opens each of the 26 families in turn through StatsFamily.
        for (int f = 1; f <= 26; ++f) {
            StatsFamily = f;
            open(&TEstadisticas::OpenForFamilyEmployment);
            QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
            for (const test::ChartRow& r : test::ChartRows(c("chart1"), kFamiliesOrigin)) {
                QVERIFY2(r.value != "----", qPrintable(r.label));
                // Keyed by label, so a row repeated across families counts once. The 26 keys
                // expected are one per family.
                values[r.label] = r.value;
            }
            barsInsideChart(kFamiliesOrigin);
        }
        QCOMPARE(values.size(), 26);
        double total = 0;
        // The percent sign is stripped before summing. Allowing half a point from 100 leaves room
        // for rounded values.
        for (const QString& v : values)
            total += QString(v).remove('%').toDouble();
        QVERIFY(qAbs(total - 100) < 0.5);
        StatsFamily = 21;
        open(&TEstadisticas::OpenForFamilyEmployment);
        QCOMPARE(c<QLabel>("LabelEst2")->text(), QString("Familia: Sanidad"));
        shot("est_families");
    }

    // In every language each chart label and the icon before it stay inside the chart.
    void labelsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"cas/", "val/", "gal/", "eus/"})
            QTest::newRow(l) << l;
    }
    void labelsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        const std::string saved = LanguageFolder;
        // The language is switched only while other is built and is restored right after. Other
        // takes its texts at construction, while w and later tests keep the saved language.
        LanguageFolder = language.toStdString();
        TEstadisticas other;
        LanguageFolder = saved;
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        // A label starts right of the chart's left edge, a heading's far enough for its icon.
        open(other, &TEstadisticas::OpenForTitleCentres);
        QCOMPARE(test::control<QScrollBar>(&other, "ScrollBar1")->maximum(), ChartScrollMaximum(108));
        QStringList titles;
        for (const auto& rows : everyPosition(&other, kTitlesOrigin))
            for (const test::ChartRow& r : rows) {
                if (!titles.contains(r.label))
                    titles << r.label;
                // A heading, whose label starts with '-', must start at least 33 pixels in to
                // leave room for its icon. Other labels only need to be inside the left edge.
                QVERIFY2(r.labelX >= (r.label.startsWith('-') ? 33 : 0), qPrintable(r.label));
            }
        QCOMPARE(titles.size(), 108);
        StatsFamily = 1;
        open(other, &TEstadisticas::OpenForFamilyEmployment);
        QStringList families;
        for (const auto& rows : everyPosition(&other, kFamiliesOrigin))
            for (const test::ChartRow& r : rows) {
                if (!families.contains(r.label))
                    families << r.label;
                QVERIFY(!r.label.trimmed().isEmpty());
                // Every family label is a heading here and needs the icon room.
                QVERIFY2(r.labelX >= 33, qPrintable(r.label));
            }
        QCOMPARE(families.size(), 26);
        other.hide();
        QVERIFY(desk->messages.isEmpty());
    }

    void titlesAndJobs()
    {
        open(&TEstadisticas::OpenForTitlesAndEmployment);
        // Every item in both lists must be narrower than its list's viewport, so no text is cut
        // off.
        for (QListWidget* l : {c<QListWidget>("L1"), c<QListWidget>("L2")})
            for (int i = 0; i < l->count(); ++i)
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->item(i)->text()) < l->viewport()->width(),
                         qPrintable(l->item(i)->text()));
        shot("est_jobs");
        // Clicking each info label must open one recorded document and no link.
        QTest::mouseClick(c("LabelInfo1"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(c("LabelInfo2"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(desk->documents.size(), 2);
        QVERIFY(desk->urls.isEmpty());
    }
};

QTEST_MAIN(TestEstadisticaSample)
#include "test_estadisticasample.moc"
