// The vocational statistics window over small data folders: its readers and arithmetic, the
// titles and families charts with the growing bar, the titles-and-jobs view with its
// documents, scrolling, the way back, and missing or unusable files; then the higher-level
// window's statistics buttons over the higher-level fixture.
#include "controls.h"
#include "fixture.h"
#include "paintedchart.h"
#include "recordingdesktop.h"
#include "statscentres.h"
#include "vocfixture.h"

#include "degrees/grados.h"
#include "frame/frame.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shell/windowset.h"
#include "vocational/estadistica.h"
#include "vocational/superior.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/paintbox.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

namespace {

// Converts each line to Latin-1 and appends CRLF after every line, including the last one. An
// empty list gives an empty string, and a list {"a", "b"} gives "a\r\nb\r\n".
std::string lines(const QStringList& l)
{
    std::string s;
    for (const QString& line : l)
        s += line.toLatin1().toStdString() + "\r\n";
    return s;
}

// "fp": 1 -Familia Uno, 2..9 Titulo n, 10 -|Artes, 11..20 Titulo n, 21 -!Cursos, 22 Curso X.
QStringList titleLines()
{
    QStringList l{"-Familia Uno"};
    for (int t = 2; t <= 9; ++t)
        l << QString("Titulo %1").arg(t);
    // This heading takes item 10. The chart is expected to show it as "-Artes", without the bar.
    l << "-|Artes";
    for (int t = 11; t <= 20; ++t)
        l << QString("Titulo %1").arg(t);
    // The "-!" line ends what the window reads as titles. That is why the titles chart holds 20
    // items, and why choosing item 22 falls back to title 2.
    l << "-!Cursos" << "Curso X";
    return l;
}

// "familias": 26 families "<code>Familia n", three empty lines, a group line.
QStringList familyLines()
{
    QStringList l;
    for (int f = 1; f <= 26; ++f)
        l << QString("%1Familia %2").arg(QChar("123456789ABCDEFGHIJKLMNOPQ"[f - 1])).arg(f);
    // The tests expect exactly 26 families, with a scroll maximum of 26 - 14. These trailing lines
    // must therefore add no bars.
    l << "" << "" << "" << "010200Grupo 1";
    return l;
}

// "fami_estad.txt": family f has the value f + 0.5, family 2 12.5, family 3 a decimal comma.
QStringList familyValues()
{
    QStringList l;
    for (int f = 1; f <= 26; ++f)
        l << QString("%1 Familia %2").arg(f == 2 ? "12.5" : f == 3 ? "12,5" : QString("%1.5").arg(f), -5).arg(f);
    return l;
}

// Returns the item texts in row order, so whole list contents can be compared at once.
QStringList listItems(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

}  // namespace

// Qt Test runs each private slot in declaration order, calling init before it and cleanup after
// it. Every test builds a fresh window over a fresh data folder.
class TestEstadistica : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DataFixture> fx;
    // Records messages, opened documents and opened URLs, so tests can assert on them.
    // documentOpens sets whether opening a document succeeds.
    std::unique_ptr<test::RecordingDesktop> desk;
    // The window under test. It is destroyed in create before its data folder is replaced.
    std::unique_ptr<TEstadisticas> w;

    // Finds a named child control of w. It needs w to exist.
    template <class T = QWidget>
    T* c(const char* name) const { return test::control<T>(w.get(), name); }
    // Registered as WindowId::Form8 in init. The back button is expected to show it, and the tests
    // assert that it becomes visible.
    QWidget higher;

    // Replaces the fixture with a new data folder and writes the three data files. It skips any
    // file whose relative path, such as "cas/fp", appears in without. It then points the global
    // settings at the folder and clears StartupFailed.
    void writeData(const std::vector<std::string>& without = {})
    {
        fx = std::make_unique<test::DataFixture>();
        auto put = [&](const std::string& name, const std::string& bytes) {
            if (std::find(without.begin(), without.end(), name) == without.end())
                fx->write(name, bytes);
        };
        // The "cas" folder must exist before the two files inside it are written.
        std::filesystem::create_directories(fx->path("cas"));
        put("cas/fp", lines(titleLines()));
        put("cas/familias", lines(familyLines()));
        put("fami_estad.txt", lines(familyValues()));
        // These globals are set before create constructs the window. The missing-file messages are
        // already recorded right after construction.
        DataDir = fx->dir();
        LanguageFolder = "cas/";
        StartupFailed = 0;
    }
    // Destroys the previous window first, then writes new files and constructs a fresh window that
    // reads them.
    void create(const std::vector<std::string>& without = {})
    {
        w.reset();
        writeData(without);
        w = std::make_unique<TEstadisticas>();
    }
    // Calls the timer handler directly instead of running the event loop. It stops when the
    // handler stops the timer, or after 100 ticks so a timer that never stops cannot hang the
    // test. ticks reports how many calls were made.
    void runAnimation(int& ticks)
    {
        ticks = 0;
        while (c<QTimer>("Timer1")->isActive() && ticks < 100) {
            w->Timer1Timer();
            ++ticks;
        }
    }
    // The window opened on a view and shown, as the higher-level window opens it.
    void open(void (TEstadisticas::*view)())
    {
        (w.get()->*view)();
        w->show();
    }
    // The chart's rows as painted; the chart whose origin is origin.
    QList<test::ChartRow> rows(int origin = kTitlesOrigin) const
    {
        // Reads the rows painted in chart1, placed relative to origin. The tests expect 450 for
        // the titles chart and 350 for the families chart.
        return test::ChartRows(c("chart1"), origin);
    }
    QStringList labels(int origin = kTitlesOrigin) const
    {
        QStringList out;
        for (const test::ChartRow& r : rows(origin))
            out << r.label;
        return out;
    }
    // The value shown beside the bar labelled label ("" when it does not show).
    QString valueOf(const QString& label, int origin = kTitlesOrigin) const
    {
        const auto all = rows(origin);
        // FindRow returns null when the label is not among the painted rows, for example when it
        // is scrolled out of view.
        const test::ChartRow* r = test::FindRow(all, label);
        return r ? r->value : QString();
    }
    // Where the bar labelled label ends: its value is written a few pixels right of its end.
    int barEnd(const QString& label, int origin = kTitlesOrigin) const
    {
        const auto all = rows(origin);
        const test::ChartRow* r = test::FindRow(all, label);
        // Gives -1 when the label is not shown.
        return r ? test::BarEnd(*r, origin) : -1;
    }
    // Where every label shown ends: at the chart's origin, the labels being aligned right.
    QList<int> labelEnds(int origin = kTitlesOrigin) const
    {
        // Each label's end is its x position plus its advance width in chart1's font.
        // Right-aligned labels therefore all end at the same x.
        const QFontMetrics fm(c("chart1")->font());
        QList<int> out;
        for (const test::ChartRow& r : rows(origin))
            out << int(r.labelX) + fm.horizontalAdvance(r.label);
        return out;
    }
    QScrollBar* scrollBar() const { return c<QScrollBar>("ScrollBar1"); }
    // Scans the rectangle inclusively, since QRect::bottom() is top + height - 1. It returns on
    // the first pixel that matches the colour exactly. QRect(300, 30, 150, 20) checks x 300..449
    // and y 30..49.
    static bool hasColour(const QImage& img, const QRect& area, QColor c)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (img.pixelColor(x, y) == c)
                    return true;
        return false;
    }

    // The same rectangle is given twice, large enough that the window needs no scrolling.
    static constexpr ScreenArea kLargeScreen{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 96};

private slots:
    // Assigns the UI texts by number, so the tests can compare exact strings.
    void initTestCase()
    {
        const std::map<int, const char*> texts = {
            {43, "Ver informe"}, {82, "Volver"}, {228, "Centros por título"},
            {231, "Inserción por familia (%)"}, {232, "Títulos y empleo"}, {233, "Títulos"},
            {234, "Empleo"}, {235, "Fuente"}, {325, "Título seleccionado"}, {583, "Familia"}};
        for (const auto& [n, t] : texts)
            AssignUIText(n, t);
        // Texts 613..621 become "Texto 613".."Texto 621". titlesAndJobs checks them as the lines
        // of the two lists.
        for (int n = 613; n <= 621; ++n)
            AssignUIText(n, "Texto " + std::to_string(n));
        // A desktop that holds the whole window; the small screen has a test of its own.
        SetFrameScreen(kLargeScreen);
    }
    // Clears the frame screen so no later suite inherits the large one.
    void cleanupTestCase() { SetFrameScreen(std::nullopt); }
    // Resets shared state before each test. The higher-level window is registered, the statistics
    // centres are installed, and title 2 and family 1 become the defaults.
    void init()
    {
        ResetHandOverState();
        desk.reset();  // one recording desktop at a time
        desk = std::make_unique<test::RecordingDesktop>();
        // Forgets every window registered by the previous test before registering this one.
        ForgetWindows();
        SetWindow(WindowId::Form8, &higher);
        test::SetStatisticsCentres();
        SelectedHigherTitle = 2;
        StatsFamily = 1;
    }
    // Destroys the window first, then hides the higher-level widget and drops every registration.
    void cleanup()
    {
        w.reset();
        higher.hide();
        ForgetWindows();
    }

    // ---- Creation ----

    void creationReadsTitlesAndFamilies()
    {
        create();
        QVERIFY(desk->messages.isEmpty());
        QVERIFY(c<Panel>("PanelEst1")->isHidden());
        QVERIFY(c<Panel>("PanelEst2")->isHidden());
        QVERIFY(!c<QTimer>("Timer1")->isActive());
        QCOMPARE(c<QTimer>("Timer1")->interval(), 200);
        QCOMPARE(c<QPushButton>("ButtonRetroEsta")->text(), QString("Volver"));
        // Fixed panel positions. PanelEst1 is at (96, 72) and PanelEst2 at (72, 72).
        QCOMPARE(c<Panel>("PanelEst1")->pos(), QPoint(96, 72));
        QCOMPARE(c<Panel>("PanelEst2")->pos(), QPoint(72, 72));
        QCOMPARE(w->size(), QSize(WindowWidth, WindowHeight));
        QCOMPARE(c<QLabel>("LabelEst1")->font().pointSize(), 14);
        QVERIFY(c<QLabel>("LabelInfo1")->font().underline());
        // The titles up to the "-!" line, "-|" losing its bar; all 26 families.
        SelectedHigherTitle = 20;
        open(&TEstadisticas::OpenForTitleCentres);
        // Twenty titles with fifteen visible give positions 1..6, and position 6 shows items
        // 6..20. The maximum is therefore 20 - 14.
        QCOMPARE(scrollBar()->maximum(), 20 - 14);
        QStringList last15;
        // Item 10 is the "-|Artes" heading, shown as "-Artes" without the bar.
        for (int t = 6; t <= 20; ++t)
            last15 << (t == 10 ? QString("-Artes") : QString("Titulo %1").arg(t));
        QCOMPARE(labels(), last15);
        StatsFamily = 26;
        open(&TEstadisticas::OpenForFamilyEmployment);
        // Twenty-six families give a maximum of 26 - 14 = 12.
        QCOMPARE(scrollBar()->maximum(), 26 - 14);
        QCOMPARE(labels(kFamiliesOrigin).last(), QString("Familia 26"));
        QCOMPARE(c<QLabel>("LabelEst2")->text(), QString("Familia: Familia 26"));
    }

    void requiredFilesMissing_data()
    {
        // Each row names the single required file left out of the data folder.
        QTest::addColumn<QString>("file");
        QTest::newRow("fp") << "cas/fp";
        QTest::newRow("familias") << "cas/familias";
    }
    void requiredFilesMissing()
    {
        QFETCH(QString, file);
        create({file.toStdString()});
        // Exactly one message, carrying the full path of the missing file.
        QCOMPARE(desk->messages,
                 QStringList{QString::fromStdString(MissingFileMessage(DataDir + file.toStdString()))});
        QCOMPARE(StartupFailed, std::uint8_t(1));
        // The charts still open on what there is.
        open(&TEstadisticas::OpenForTitleCentres);
        // Titles are empty only when "cas/fp" is missing. The families file alone does not empty
        // them.
        QCOMPARE(labels().isEmpty(), file == "cas/fp");
        open(&TEstadisticas::OpenForFamilyEmployment);
        QVERIFY(c<Panel>("PanelEst1")->isVisible());
        // In both rows the families chart still paints a full set of kBarsVisible labels.
        QCOMPARE(labels(kFamiliesOrigin).size(), kBarsVisible);
    }

    // With StartupFailed already set before construction, the window reports nothing and paints no
    // titles. It is expected to skip reading the data files.
    void failedStartReadsNothing()
    {
        writeData();
        StartupFailed = 1;
        w = std::make_unique<TEstadisticas>();
        QVERIFY(desk->messages.isEmpty());
        open(&TEstadisticas::OpenForTitleCentres);
        QVERIFY(labels().isEmpty());
    }

    // ---- Titles chart ----

    void titlesChart_data()
    {
        // Columns: chosen is the index set as the higher-level choice, and selected is the title
        // expected as the chart's own choice. position is the expected scroll value, and slot is
        // the 1-based visible row of the growing bar.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("slot");
        QTest::newRow("title 5: items 1..15") << 5 << 5 << 1 << 5;
        // Title 20 scrolls to position 6, the last one, so it sits in slot 20 - 6 + 1 = 15.
        QTest::newRow("last title: the last 15 items") << 20 << 20 << 6 << 15;
        // Index 22 is "Curso X", past the "-!" line, so the chart falls back to title 2.
        QTest::newRow("after the -! line: title 2") << 22 << 2 << 1 << 2;
    }
    void titlesChart()
    {
        QFETCH(int, chosen);
        QFETCH(int, selected);
        QFETCH(int, position);
        QFETCH(int, slot);
        create();
        // The titles-and-jobs view is opened first, so this test also checks that switching hides
        // PanelEst2 again.
        open(&TEstadisticas::OpenForTitlesAndEmployment);
        SelectedHigherTitle = chosen;
        open(&TEstadisticas::OpenForTitleCentres);
        // The chart keeps its own index: the higher-level window's choice is left alone.
        QCOMPARE(SelectedHigherTitle, chosen);
        const QString name = QString("Titulo %1").arg(selected);
        QVERIFY(c<Panel>("PanelEst1")->isVisible());
        QVERIFY(c<Panel>("PanelEst2")->isHidden());
        QCOMPARE(c<QLabel>("LabelEst1")->text(), QString("Centros por título"));
        QCOMPARE(c<QLabel>("LabelEst2")->text(), "Título seleccionado: " + name);
        // The labels end at the titles chart's origin.
        QCOMPARE(labelEnds(), QList<int>(kBarsVisible, 450));
        // The scroll range starts at 1, not 0.
        QCOMPARE(scrollBar()->minimum(), 1);
        QCOMPARE(scrollBar()->maximum(), 6);
        QCOMPARE(scrollBar()->value(), position);
        // Opening starts the animation. The growing bar appears only after the first tick, hence
        // the direct call below.
        QVERIFY(c<QTimer>("Timer1")->isActive());
        w->Timer1Timer();
        QCOMPARE(test::GrowingRow(rows()), slot);
        // slot is 1-based, hence slot - 1.
        QCOMPARE(rows().at(slot - 1).label, name);
        if (position == 1) {
            // These counts come from test::SetStatisticsCentres: three centres for title 2 and one
            // for title 5.
            QCOMPARE(valueOf("Titulo 2"), QString("3"));
            QCOMPARE(valueOf("Titulo 5"), QString("1"));
        }
        QVERIFY(desk->messages.isEmpty());
    }

    void growingBar_data()
    {
        // title is the chosen title, and growing is the value expected on its growing bar.
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("growing");
        QTest::newRow("taught by 3 centres") << 2 << "3";
        QTest::newRow("taught nowhere shows 0") << 4 << "0";
    }
    void growingBar()
    {
        QFETCH(int, title);
        QFETCH(QString, growing);
        create();
        SelectedHigherTitle = title;
        open(&TEstadisticas::OpenForTitleCentres);
        const QString name = QString("Titulo %1").arg(title);
        // Before any tick no row grows.
        QCOMPARE(test::GrowingRow(rows()), 0);  // not before the first tick
        const int end = barEnd(name);
        // The full end the bar is expected to reach is 450 plus the length for its value.
        QCOMPARE(end, 450 + BarLength(ChartKind::Titles, growing.toInt()));
        w->Timer1Timer();
        const int row = test::GrowingRow(rows());
        QCOMPARE(rows().at(row - 1).label, name);
        // (end - 460) is below 30: 30 / 10 a tick.
        QCOMPARE(test::GrowingEnd(rows().at(row - 1), kTitlesOrigin), 460 + 3);
        int ticks = 0;
        runAnimation(ticks);
        QVERIFY(!c<QTimer>("Timer1")->isActive());
        QCOMPARE(test::GrowingEnd(rows().at(row - 1), kTitlesOrigin), end);
        // Loose bounds, because the number of ticks depends on the bar's length.
        QVERIFY(ticks >= 5 && ticks <= 12);
        QCOMPARE(rows().at(row - 1).growing, growing);
        // A title taught nowhere shows "----" in its value column, while its growing bar reads
        // "0".
        QCOMPARE(valueOf("Titulo 4"), QString("----"));
        QCOMPARE(valueOf("Titulo 2"), QString("3"));
    }

    void chartDrawing()
    {
        create();
        SelectedHigherTitle = 2;
        open(&TEstadisticas::OpenForTitleCentres);
        // The chart is grabbed as an image so exact colours can be checked.
        const QImage img = c<PaintBox>("chart1")->grab().toImage();
        // Slot 1 is the heading "-Familia Uno": a red label left of the origin; slot 2's bar
        // green right of it, its value box yellow.
        QVERIFY(hasColour(img, QRect(300, 30, 150, 20), QColor(255, 0, 0)));
        // Slot 2's label, "Titulo 2", is not a heading, so it is not red.
        QVERIFY(!hasColour(img, QRect(300, 60, 150, 20), QColor(255, 0, 0)));
        QVERIFY(hasColour(img, QRect(461, 61, 10, 18), QColor(0, 128, 0)));
        QVERIFY(hasColour(img, QRect(480, 61, 60, 18), QColor(255, 255, 0)));
        // Nothing is drawn below the 15th slot.
        QVERIFY(!hasColour(img, QRect(460, 480, 200, 19), QColor(0, 128, 0)));
    }

    void scrolling()
    {
        create();
        // Sends an angle delta with no pixel delta straight to the chart's panel. A delta of 120
        // is one notch.
        const auto wheel = [this](int delta) {
            QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(c<Panel>("PanelEst1"), &e);
        };
        // Before any chart is opened, the wheel leaves the scroll value at 1.
        wheel(-120);  // no chart yet: the wheel does nothing
        QCOMPARE(c<QScrollBar>("ScrollBar1")->value(), 1);
        SelectedHigherTitle = 9;
        open(&TEstadisticas::OpenForTitleCentres);
        QCOMPARE(c<QScrollBar>("ScrollBar1")->value(), 1);
        w->Timer1Timer();
        QCOMPARE(test::GrowingRow(rows()), 9);
        QVERIFY(c<Panel>("PanelEst1")->isVisible());
        wheel(-240);  // two notches down over the chart's panel: later items
        // Two notches down move 1 to 3. Title 9 then sits in slot 9 - 3 + 1 = 7, and the first
        // label is "Titulo 3".
        QCOMPARE(c<QScrollBar>("ScrollBar1")->value(), 3);
        QCOMPARE(test::GrowingRow(rows()), 7);
        QCOMPARE(labels().first(), QString("Titulo 3"));
        wheel(120);
        // One notch up moves back from 3 to 2.
        QCOMPARE(c<QScrollBar>("ScrollBar1")->value(), 2);
        // A smooth-scrolling device: eight events of 30 make two notches down.
        for (int k = 0; k < 8; ++k) {
            QWheelEvent smooth(QPointF(10, 10), QPointF(10, 10), QPoint(0, -4), QPoint(0, -30),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(c<Panel>("PanelEst1"), &smooth);
        }
        // Eight events of 30 add up to 240, so 2 + 2 = 4.
        QCOMPARE(c<QScrollBar>("ScrollBar1")->value(), 4);
        SelectedHigherTitle = 3;
        open(&TEstadisticas::OpenForTitleCentres);
        w->Timer1Timer();
        QCOMPARE(test::GrowingRow(rows()), 3);
        QTest::keyClick(scrollBar(), Qt::Key_End);  // the chosen item scrolled out of view
        // End jumps to 6, where items 6..20 show. Title 3 is not among them, so no row grows.
        QCOMPARE(scrollBar()->value(), 6);
        QCOMPARE(test::GrowingRow(rows()), 0);
        int ticks = 0;
        // The animation is run to completion while the bar is out of view.
        runAnimation(ticks);
        QTest::keyClick(scrollBar(), Qt::Key_Home);  // back in view: grown to its end
        QCOMPARE(test::GrowingRow(rows()), 3);
        // Slot 3 is index 2. The finished growing bar ends where the value is drawn.
        QCOMPARE(int(rows().at(2).growingX), int(rows().at(2).valueX));
    }

    // ---- Families chart ----

    void familiesChart()
    {
        create();
        StatsFamily = 2;
        open(&TEstadisticas::OpenForFamilyEmployment);
        const int f = kFamiliesOrigin;
        QCOMPARE(c<QLabel>("LabelEst1")->text(), QString("Inserción por familia (%)"));
        QCOMPARE(c<QLabel>("LabelEst2")->text(), QString("Familia: Familia 2"));
        // Family labels end at the families origin, 350, not at 450.
        QCOMPARE(labelEnds(f), QList<int>(kBarsVisible, 350));
        QCOMPARE(labels(f).first(), QString("Familia 1"));
        // Family 2's value 12.5 gives a bar 136 pixels long.
        QCOMPARE(barEnd("Familia 2", f), 350 + 136);
        QCOMPARE(valueOf("Familia 2", f), QString("12.5%"));
        QCOMPARE(valueOf("Familia 4", f), QString("4.5%"));
        // The value 4.5 is passed to BarLength as 45, in tenths.
        QCOMPARE(barEnd("Familia 4", f), 350 + BarLength(ChartKind::Families, 45));
        // The decimal comma of family 3: one message naming the file and line, no value.
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].startsWith("problema decimales"));
        QVERIFY(desk->messages[0].contains("fami_estad.txt, línea 3"));
        QCOMPARE(barEnd("Familia 3", f), 350 + BarLength(ChartKind::Families, 0));
        QCOMPARE(valueOf("Familia 3", f), QString("----"));
        // The scroll maximum is 26 - 14 = 12.
        QCOMPARE(c<QScrollBar>("ScrollBar1")->maximum(), 12);
        QCOMPARE(c<QScrollBar>("ScrollBar1")->value(), 1);
        QVERIFY(c<QTimer>("Timer1")->isActive());
        // The decimal-comma problem is reported but does not mark the start as failed.
        QCOMPARE(StartupFailed, std::uint8_t(0));
        // Each opening reports again; the last family shows the last 15.
        StatsFamily = 26;
        open(&TEstadisticas::OpenForFamilyEmployment);
        // The values file is read again on each opening, so the same problem adds a second
        // message.
        QCOMPARE(desk->messages.size(), 2);
        // Family 26 scrolls to the last position, 12, and sits in slot 26 - 12 + 1 = 15.
        QCOMPARE(c<QScrollBar>("ScrollBar1")->value(), 12);
        QCOMPARE(labels(f).last(), QString("Familia 26"));
        w->Timer1Timer();
        QCOMPARE(test::GrowingRow(rows(f)), 15);
    }

    void familiesAfterTitlesKeepNoTitleValue()
    {
        create();
        SelectedHigherTitle = 2;
        open(&TEstadisticas::OpenForTitleCentres);
        // Title 3 is taught by one centre. This value must not carry over to family 3, whose own
        // line is unusable.
        QCOMPARE(valueOf("Titulo 3"), QString("1"));
        open(&TEstadisticas::OpenForFamilyEmployment);
        // Family 3 is unusable: its bar is empty, not as long as title 3's centres make it.
        QCOMPARE(barEnd("Familia 3", kFamiliesOrigin),
                 kFamiliesOrigin + BarLength(ChartKind::Families, 0));
    }

    void familyFileMissingOrShort_data()
    {
        // true leaves the values file out; false writes it with only two lines.
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing") << true;
        QTest::newRow("two lines") << false;
    }
    void familyFileMissingOrShort()
    {
        QFETCH(bool, missing);
        create({"fami_estad.txt"});
        if (!missing)
            fx->writeLines("fami_estad.txt", {"10.0", "20.0"});
        open(&TEstadisticas::OpenForFamilyEmployment);
        const int f = kFamiliesOrigin;
        const QString path = QString::fromStdString(DataDir + "fami_estad.txt");
        if (missing) {
            QCOMPARE(desk->messages,
                     QStringList{QString::fromStdString(MissingFileMessage(path.toStdString()))});
        } else {
            QCOMPARE(desk->messages.size(), 1);
            QVERIFY(desk->messages[0].contains("líneas 3, 4"));
            QCOMPARE(valueOf("Familia 2", f), QString("20.0%"));
        }
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QVERIFY(c<Panel>("PanelEst1")->isVisible());
        // End scrolls to the last families, so family 26 is painted.
        QTest::keyClick(scrollBar(), Qt::Key_End);
        // In both rows family 26 has no value: an empty bar and "----".
        QCOMPARE(valueOf("Familia 26", f), QString("----"));
        QCOMPARE(barEnd("Familia 26", f), f + BarLength(ChartKind::Families, 0));
    }

    // ---- Titles and jobs ----

    void titlesAndJobs()
    {
        create();
        open(&TEstadisticas::OpenForTitleCentres);
        open(&TEstadisticas::OpenForTitlesAndEmployment);
        QVERIFY(c<Panel>("PanelEst2")->isVisible());
        QVERIFY(c<Panel>("PanelEst1")->isHidden());
        // The titles-and-jobs view clears the chart heading and uses LabelEstadis instead.
        QCOMPARE(c<QLabel>("LabelEst1")->text(), QString());
        QCOMPARE(c<QLabel>("LabelEstadis")->text(), QString("Títulos y empleo - 2020"));
        QCOMPARE(c<QLabel>("LabelInfo1")->text(), QString("Ver informe - PDF"));
        QCOMPARE(c<QLabel>("LabelInfo2")->text(), QString("Ver informe - PDF"));
        // Image2 sits 25 pixels left of its link label.
        QCOMPARE(c<ImageBox>("Image2")->pos(), c<QLabel>("LabelInfo2")->pos() - QPoint(25, 0));
        QCOMPARE(c<QListWidget>("L1")->font().pointSize(), 12);
        const QString b8(8, ' ');
        // The lists are indented with spaces: 13 for the heading, 8 for each text and 12 for the
        // source. L2 ends with an empty line, while L1 ends at its source line.
        QCOMPARE(listItems(c<QListWidget>("L1")),
                 (QStringList{"", QString(13, ' ') + "Títulos", "", b8 + "Texto 613", b8 + "Texto 614",
                              b8 + "Texto 615", b8 + "Texto 616", b8 + "Texto 617",
                              QString(12, ' ') + "Fuente"}));
        QCOMPARE(listItems(c<QListWidget>("L2")),
                 (QStringList{"", QString(13, ' ') + "Empleo", "", b8 + "Texto 618", b8 + "Texto 619",
                              b8 + "Texto 620", b8 + "Texto 621", QString(12, ' ') + "Fuente", ""}));
    }

    void documents_data()
    {
        // Columns: link is the label clicked, present says whether the PDF exists, and opens is
        // what the desktop's document opener returns. local says whether only the local file is
        // expected.
        QTest::addColumn<int>("link");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("local");
        QTest::newRow("1 present") << 1 << true << true << true;
        QTest::newRow("2 present") << 2 << true << true << true;
        QTest::newRow("1 missing: web") << 1 << false << true << false;
        QTest::newRow("2 opener fails: web") << 2 << true << false << false;
    }
    void documents()
    {
        QFETCH(int, link);
        QFETCH(bool, present);
        QFETCH(bool, opens);
        QFETCH(bool, local);
        create();
        const std::string name =
            link == 1 ? "SeguimientoTitulados_FP.pdf" : "InsercionLaboralTitulados_FP.pdf";
        if (present) {
            std::filesystem::create_directories(fx->path("pdf/est"));
            // A minimal file is enough, because only its path is checked.
            fx->write("pdf/est/" + name, "%PDF-1.4\n");
        }
        desk->documentOpens = opens;
        open(&TEstadisticas::OpenForTitlesAndEmployment);
        QLabel* label = link == 1 ? c<QLabel>("LabelInfo1") : c<QLabel>("LabelInfo2");
        // Clicks inside the link label. The window is expected to pick the document for that link.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        // A present file is offered to the desktop by its absolute path, even when opening it then
        // fails.
        if (present)
            QCOMPARE(desk->documents,
                     QStringList{QFileInfo(QString::fromStdString(fx->path("pdf/est/" + name).string()))
                                     .absoluteFilePath()});
        if (local) {
            QVERIFY(desk->urls.isEmpty());
        } else {
            // A missing file, or one the desktop fails to open, falls back to publisherUrl with
            // the document's name under "/materiales/est/".
            QCOMPARE(desk->urls,
                     QList<QUrl>{publisherUrl(QString::fromStdString("/materiales/est/" + name))});
            QCOMPARE(desk->urls[0].scheme(), QString("https"));
        }
    }

    void linkUnderline()
    {
        create();
        open(&TEstadisticas::OpenForTitlesAndEmployment);
        QTest::mouseMove(c<Panel>("PanelEst2"), QPoint(5, 5));
        // Moving over the panel clears both underlines, including the one LabelInfo1 carries at
        // creation.
        QVERIFY(!c<QLabel>("LabelInfo1")->font().underline());
        QVERIFY(!c<QLabel>("LabelInfo2")->font().underline());
        // Hovering a link underlines only that link.
        QTest::mouseMove(c<QLabel>("LabelInfo2"), QPoint(3, 3));
        QVERIFY(c<QLabel>("LabelInfo2")->font().underline());
        QVERIFY(!c<QLabel>("LabelInfo1")->font().underline());
        QTest::mouseMove(c<Panel>("PanelEst2"), QPoint(6, 6));
        QVERIFY(!c<QLabel>("LabelInfo2")->font().underline());
    }

    // ---- Back ----

    void backReturnsToHigherLevel()
    {
        create();
        open(&TEstadisticas::OpenForTitleCentres);
        QVERIFY(c<QTimer>("Timer1")->isActive());
        QTest::mouseClick(c<QPushButton>("ButtonRetroEsta"), Qt::LeftButton);
        // Going back stops the animation, hides this window and shows the higher-level one.
        QVERIFY(!c<QTimer>("Timer1")->isActive());
        QVERIFY(w->isHidden());
        QVERIFY(higher.isVisible());
    }

    // On a screen too small for the window, it scrolls: its back button can be brought into
    // view and takes the user back to the higher-level window.
    void backReachableOnASmallScreen()
    {
        // The small screen is in force only while the window is constructed, so the window sizes
        // itself for it. The large screen is restored before opening.
        SetFrameScreen(ScreenArea{QRect(0, 0, 1024, 600), QRect(0, 0, 1024, 600), 96});
        create();
        SetFrameScreen(kLargeScreen);
        open(&TEstadisticas::OpenForTitleCentres);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->width() <= 1024 && w->height() <= 600);
        auto* back = c<QPushButton>("ButtonRetroEsta");
        // The window's content is expected to sit in a scroll area, found here.
        QScrollArea* area = FrameScrollArea(w.get());
        QVERIFY(area);
        area->ensureWidgetVisible(back);
        // The button's rectangle is mapped into window coordinates to check that scrolling brought
        // it inside.
        const QRect shown(back->mapTo(w.get(), QPoint(0, 0)), back->size());
        QVERIFY2(w->rect().contains(shown), "the back button stays out of the window");
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(w->isHidden());
        QVERIFY(higher.isVisible());
    }

    // ---- Opened by the higher-level window ----

    void higherLevelButtons()
    {
        // This test builds its own windows over the higher-level fixture instead of the small data
        // folder, so the window from init is dropped.
        w.reset();
        test::VocationalFixture data;
        data.installAll();
        // Text 231 is set again because LabelEst1 is compared with it below.
        AssignUIText(231, "Inserción por familia (%)");
        auto stats = std::make_unique<TEstadisticas>();
        SetWindow(WindowId::Estadisticas, stats.get());
        auto degrees = std::make_unique<TForm1>();
        SetWindow(WindowId::Form1, degrees.get());
        auto form8 = std::make_unique<TForm8>();
        SetWindow(WindowId::Form8, form8.get());
        SetWindow(WindowId::Form8, form8.get());
        // Constructing the three windows over the full fixture must report nothing.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        form8->OpenForTitles(Opener::MainMenu);
        form8->show();

        // "Titulo A" (title 2) of the first family of the first group, then its statistics.
        QVERIFY(test::Press(form8.get(), "MenuFP1"));
        // The first two rows of ListPreFam are pressed in turn before the first title is chosen.
        QVERIFY(test::PressRow(test::control<QListWidget>(form8.get(), "ListPreFam"), 0));
        QVERIFY(test::PressRow(test::control<QListWidget>(form8.get(), "ListPreFam"), 1));
        QVERIFY(test::PressRow(test::control<QListWidget>(form8.get(), "ListTitFP"), 0));
        QCOMPARE(SelectedHigherTitle, 2);
        QVERIFY(test::Press(form8.get(), "MenuFPTitEst"));
        // ButtonEstad1 opens the titles chart. The higher-level window stays visible beside it.
        QTest::mouseClick(test::control<GradientButton>(form8.get(), "ButtonEstad1"), Qt::LeftButton);
        QVERIFY(stats->isVisible());
        QVERIFY(form8->isVisible());
        auto* chart = test::control<QWidget>(stats.get(), "chart1");
        // Ticks once so the growing row exists, then returns its label.
        const auto growingLabel = [&](int origin) {
            stats->Timer1Timer();
            return test::GrowingLabel(test::ChartRows(chart, origin));
        };
        QCOMPARE(growingLabel(kTitlesOrigin), QString("Titulo A"));
        // Title 2: lu1 rows 1, 4, 5, lu2 rows 1, 2, lu4 rows 1, 2.
        const auto titles = test::ChartRows(chart, kTitlesOrigin);
        QCOMPARE(test::FindRow(titles, "Titulo A")->value, QString("7"));
        QCOMPARE(test::FindRow(titles, "Titulo Arte")->value, QString("1"));

        SelectedHigherTitle = 5;  // its record has no family
        QTest::mouseClick(test::control<GradientButton>(form8.get(), "ButtonEstad2"), Qt::LeftButton);
        // The family index handed over for this title is expected to be 5. Its bar grows in slot
        // 5, index 4.
        QCOMPARE(StatsFamily, 5);
        QCOMPARE(test::control<QLabel>(stats.get(), "LabelEst1")->text(), QString("Inserción por familia (%)"));
        const auto families = test::ChartRows(chart, kFamiliesOrigin);
        QCOMPARE(families.size(), kBarsVisible);
        QCOMPARE(growingLabel(kFamiliesOrigin), families[4].label);

        // ButtonEstad3 switches the same window to the titles-and-jobs view.
        QTest::mouseClick(test::control<GradientButton>(form8.get(), "ButtonEstad3"), Qt::LeftButton);
        QVERIFY(test::control<Panel>(stats.get(), "PanelEst2")->isVisibleTo(stats.get()));

        // The test presses back and checks that the statistics window is hidden and form8 still
        // visible.
        QVERIFY(test::Press(stats.get(), "ButtonRetroEsta"));
        QVERIFY(stats->isHidden());
        QVERIFY(form8->isVisible());
        // The registrations are cleared before the windows are destroyed at the end of the
        // function, so none points at a deleted window.
        SetWindow(WindowId::Estadisticas, nullptr);
        SetWindow(WindowId::Form8, nullptr);
        SetWindow(WindowId::Form1, nullptr);
    }
};

// Creates the application and runs every private slot of the test object.
QTEST_MAIN(TestEstadistica)
#include "test_estadistica.moc"
