/*
 * Qt Test suite that drives a degree-information window through its buttons, lists, combo and
 * timers, and checks captions, visibility, list rows, opened URLs, desktop messages and printed
 * output. Each test gets a fresh recording desktop and a window built from text fixture data in
 * init, and cleanup tears these down again. Tests that print call acceptPrinting first, so pages
 * go to a recording surface whose texts printedTexts gathers. create() rebuilds the window with
 * chosen fixture files left out, which exercises the missing-file reports. Pure helpers such as
 * WrapToWidth, WrapPrintLine and KeepGroupsInColumns are checked directly against data tables.
 */
#include "controls.h"
#include "degreewindow.h"
#include "mapfixture.h"
#include "paintedtext.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "textfixture.h"
#include "widgethelpers.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "navigation/navigation.h"
#include "shared/data/arts.h"
#include "degrees/pasarelaFP.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/printing.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

namespace {

using test::qlines;
using test::items;

using test::rtrimmed;

// Every text drawn on the printed pages, in drawing order, and those drawn bold.
struct Printed {
    // A bold text is listed in both fields, so all always holds every text on every page.
    QStringList all, bold;
};
// Walks pages in order and each page's texts in order, so the result follows drawing order across
// the whole document.
Printed printedTexts(const test::RecordingPageSurface& surface)
{
    Printed p;
    for (const auto& page : surface.pages)
        for (const auto& t : page.texts()) {
            p.all << t.text;
            if (t.bold)
                p.bold << t.text;
        }
    return p;
}

// Runs pdftotext with -layout, writing to standard output ("-"), and returns what it wrote. It
// returns an empty string when the program cannot start, runs past 30 seconds or exits non-zero,
// so the later contains checks fail and show the empty text.
QString pdfToText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    // waitForFinished is false both on a timeout and when the process never started, so a missing
    // pdftotext falls into the empty result too.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestGradosText : public QObject, test::DegreeWindowUser {
    Q_OBJECT

    std::unique_ptr<test::TextFixture> data;
    // Rebuilt in init for every test, so messages, urls and documents start empty. Assertions that
    // compare counts depend on that.
    std::unique_ptr<test::RecordingDesktop> desk;
    // Stays null until acceptPrinting. Tests that print without it treat the print as cancelled
    // and only look at the print buffer.
    std::unique_ptr<test::RecordingPageSurface> surface;
    // Lives as long as the test object, so any PDF written into it is removed only when the whole
    // run ends.
    QTemporaryDir tmp;

    // Destroys the current window before the new fixture replaces the old one, then installs the
    // data without the listed relative paths (for example "cas/danza") and builds a new window.
    // Tests call it again mid-test to get a window that sees the missing files.
    void create(const std::vector<std::string>& without = {})
    {
        w.reset();
        test::MakeRegionMap();
        data = std::make_unique<test::TextFixture>();
        data->install(without);
        makeWindow();
    }

    // The same list also shows the plastic arts specialities and the other-studies entries in the
    // tests below.
    QListWidget* regionList() { return ctl<QListWidget>("ListComunidad"); }
    QListWidget* listSel() { return ctl<QListWidget>("ListSel"); }

    // Makes a new recording surface on each call and registers it with SetPrintSurface before the
    // print button is pressed. The PDF path gives the recording desktop somewhere to print to,
    // which the surface->documents counts rely on.
    void acceptPrinting()
    {
        surface = std::make_unique<test::RecordingPageSurface>();
        SetPrintSurface(surface.get());
        desk->printToPdf = tmp.filePath("accepted.pdf");
    }

    // Steps a user takes: "degree:d", "info:entry", "combo:index", "search:text" or the name
    // of a button to press.
    bool walk(const QStringList& steps)
    {
        // Stops at the first step that fails and warns which one. An empty list returns true.
        for (const QString& step : steps) {
            // section(':', 1) returns only the field after the first colon, so "search:Derecho"
            // gives "Derecho". A plain button name gives an empty string.
            const QString arg = step.section(':', 1);
            bool done = false;
            if (step.startsWith("degree:")) {
                done = test::OpenDegree(w.get(), arg.toInt());
            } else if (step.startsWith("info:")) {
                done = test::PressInfoEntry(w.get(), arg.toLatin1().constData());
            } else if (step.startsWith("combo:")) {
                // The combo only moves down. A target below the current index, or more than 10
                // rows on, leaves done false.
                auto* combo = ctl<QComboBox>("ComboAgru");
                if (!combo->isVisible())
                    return false;
                combo->setFocus();
                for (int down = 0; down < 10 && combo->currentIndex() < arg.toInt(); ++down)
                    QTest::keyClick(combo, Qt::Key_Down);
                // The step counts only if the index was reached and the tree view is showing.
                done = combo->currentIndex() == arg.toInt() && ctl("Tree")->isVisible();
            } else if (step.startsWith("search:")) {
                auto* edit = ctl<QLineEdit>("EditBusTit");
                // Visibility is taken before typing. The short-circuit below then presses the
                // search button only when the edit was visible.
                done = edit->isVisible();
                edit->clear();
                QTest::keyClicks(edit, arg);
                done = done && press("BitBusTit");
            } else {
                // Any other step is taken as the object name of a control to press.
                done = press(step.toLatin1().constData());
            }
            if (!done) {
                qWarning("step %s could not be taken", qPrintable(step));
                return false;
            }
        }
        return true;
    }

private slots:
    // Hand-over state is reset before the desktop and window are made, so no earlier test's state
    // reaches the new window.
    void init()
    {
        ResetHandOverState();
        desk = std::make_unique<test::RecordingDesktop>();
        create();
        // The fixture must build without any message, or every later message count would be off.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
    void cleanup()
    {
        // The window goes first. The print surface is unregistered before it is freed, so the
        // global never points at a deleted surface.
        w.reset();
        SetPrintSurface(nullptr);
        surface.reset();
        desk.reset();
    }

    // ---- Arts lists ----

    void artsEntryShowsTitles_data()
    {
        // kind is mapped to an arts entry by test::ArtsEntry, from 1 to 4.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("plastic") << 1 << "Títulos de Artes"
                                 << QStringList{"ARTES PLASTICAS", "Ciclos de grado medio"};
        QTest::newRow("music") << 2 << "Enseñanzas de Música" << QStringList{"MUSICA"};
        QTest::newRow("dance") << 3 << "Enseñanzas de Danza" << QStringList{"DANZA"};
        QTest::newRow("drama") << 4 << "Arte Dramático" << QStringList{"DRAMA"};
    }
    void artsEntryShowsTitles()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, titles);
        // Opening an arts entry hides both menu panels and shows the three section buttons and the
        // print button.
        QVERIFY(test::PressArtsEntry(w.get(), test::ArtsEntry(kind)));
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), caption);
        QVERIFY(ctl("PanelMenu")->isHidden());
        QVERIFY(ctl("PanelMenu4")->isHidden());
        for (const char* b : {"BotArtesTit", "BotArtesEsp", "BotArtesLug", "BotImprimirN"})
            QVERIFY2(ctl(b)->isVisible(), b);
        // Titles are compared after rtrimmed, so trailing blanks in the list rows do not matter.
        QCOMPARE(rtrimmed(items(listSel())), titles);
        QVERIFY(desk->messages.isEmpty());
    }

    void musicButtonsSwitchSections()
    {
        // Music has two specialities and six places. Only the places list gets the pointing-hand
        // cursor and the web tooltip.
        QVERIFY(test::PressArtsEntry(w.get(), "BotMusica"));
        QVERIFY(press("BotArtesEsp"));
        QCOMPARE(items(listSel()), (QStringList{"Piano", "Canto"}));
        QVERIFY(press("BotArtesLug"));
        QCOMPARE(items(listSel()).size(), 6);
        QCOMPARE(listSel()->cursor().shape(), Qt::PointingHandCursor);
        // Moving the mouse over the first row is what brings up the tooltip checked next.
        test::sendMouse(listSel()->viewport(), QEvent::MouseMove,
                        listSel()->visualItemRect(listSel()->item(0)).center());
        QCOMPARE(listSel()->toolTip(), QString("Clic~Clic - Ver en Internet"));
        // A double click opens an address line and nothing else.
        QVERIFY(test::PressRow(listSel(), 1, true));
        QVERIFY(desk->urls.isEmpty());
        // Row 2 carries an address, so only this double click reaches the desktop, as a single
        // URL.
        QVERIFY(test::PressRow(listSel(), 2, true));
        QCOMPARE(desk->urls, (QList<QUrl>{QUrl("http://www.sevilla.es")}));
        QVERIFY(press("BotArtesTit"));
        QCOMPARE(rtrimmed(items(listSel())), (QStringList{"MUSICA"}));
        // Going back to the titles gives up the pointing-hand cursor that the places list set.
        QVERIFY(listSel()->cursor().shape() != Qt::PointingHandCursor);
    }

    void missingArtsListIsReportedAndShowsNothing()
    {
        // The dance list is left out of the fixture, so opening dance reports it once, naming the
        // file.
        create({"cas/danza"});
        QVERIFY(test::PressArtsEntry(w.get(), "BotDanza"));
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages.first().contains("danza"));
        QVERIFY(desk->messages.first().startsWith("Faltan ficheros ("));
        // A missing arts list does not mark the startup as failed, and both the titles and the
        // places stay empty.
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QCOMPARE(listSel()->count(), 0);
        QVERIFY(press("BotArtesLug"));
        QCOMPARE(listSel()->count(), 0);
    }

    void plasticArtsSpecialitiesAndPlaces()
    {
        QListWidget* list = regionList();
        QVERIFY(test::PressArtsEntry(w.get(), "BotArtesPlas"));
        QVERIFY(press("BotArtesEsp"));
        // The specialities go to the region list, with 17 rows, while listSel keeps only the
        // prompt.
        QCOMPARE(list->count(), 17);
        QCOMPARE(list->item(1)->text(), QString("Ilustración"));
        QVERIFY(list->isVisible());
        // The titles shown before do not stay under the specialities' title.
        QCOMPARE(items(listSel()), QStringList({"Elige una especialidad"}));

        QVERIFY(test::PressRow(list, 1));
        // Choosing a speciality sets the global SelectedDegree to its row and starts the slide
        // timer.
        QCOMPARE(SelectedDegree, 1);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Ilustración"));
        QCOMPARE(items(listSel()).first(), QString("- Andalucía"));
        auto* slide = ctl<QTimer>("TimerSlide");
        QVERIFY(slide->isActive());
        QCOMPARE(listSel()->cursor().shape(), Qt::PointingHandCursor);

        // Offered nowhere: the list is only emptied, without the slide.
        for (int i = 0; i < 500 && slide->isActive(); ++i)
            w->TimerSlideTimer();
        QVERIFY(!slide->isActive());
        QVERIFY(test::PressRow(list, 5));
        QCOMPARE(listSel()->count(), 0);
        QVERIFY(!slide->isActive());

        // A speciality is chosen again so that stale centres would be present before the places
        // section is opened.
        QVERIFY(test::PressRow(list, 1));  // Ilustración's centres show
        QVERIFY(press("BotArtesLug"));
        QVERIFY(list->isHidden());
        QVERIFY(ctl<Panel>("PanelEstrellas")->isVisible());
        // The centres of the speciality shown before do not stay under the places' title.
        QCOMPARE(items(listSel()), QStringList({"Elige una comunidad"}));
        // Region 13 of the map is Madrid in this fixture. Its first centre line joins name and
        // phone with " - ".
        QVERIFY(test::ClickRegion(w.get(), 13));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Madrid"));
        QCOMPARE(items(listSel()).first(), QString("-  Escuela Dos  -  Tel. 555000002"));
    }

    // Each of the 4 kinds gets 4 rows: titles on opening, specialities, places, and titles again,
    // so there are 16 rows in all.
    void artsTitlesLineUp_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("section");  // the section button pressed, or "" for none
        QTest::addColumn<QString>("caption");  // what the band under the kind's title says
        for (int k = 1; k <= 4; ++k) {
            const QString kind = test::ArtsEntry(k);
            QTest::newRow(qPrintable(kind + " titles")) << k << "" << "Títulos";
            QTest::newRow(qPrintable(kind + " specialities")) << k << "BotArtesEsp" << "Especialidades";
            QTest::newRow(qPrintable(kind + " places")) << k << "BotArtesLug" << "Dónde estudiar";
            QTest::newRow(qPrintable(kind + " titles again")) << k << "BotArtesTit" << "Títulos";
        }
    }
    void artsTitlesLineUp()
    {
        QFETCH(int, kind);
        QFETCH(QString, section);
        QFETCH(QString, caption);
        QVERIFY(test::PressArtsEntry(w.get(), test::ArtsEntry(kind)));
        if (!section.isEmpty())
            QVERIFY(press(section.toLatin1().constData()));
        QWidget* title = ctl("PanelCarSel");
        QWidget* band = ctl("PanelSelTit");
        QWidget* panel = ctl("PanelSel");
        QWidget* list = ctl("ListSel");
        // The kind's title stands over the panel below it, edge to edge.
        QCOMPARE(title->x(), panel->x());
        QCOMPARE(title->width(), panel->width());
        // Between the title and the list, the band names the section: no empty bar.
        QVERIFY(band->isVisible());
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), caption);
        // The caption must not only be set but also painted as the band's first text.
        QCOMPARE(test::PaintedTexts(band).value(0).text, caption);
        // On the window, text is drawn between the title and the list.
        QWidget* window = panel->parentWidget();
        // The window is grabbed, and ink counts pixels darker than gray 100 between the title's
        // bottom and the list's top, across the list's width. More than 20 dark pixels means
        // visible text.
        const QImage shot = window->grab().toImage();
        const int top = title->geometry().bottom() + 1;
        const int bottom = list->mapTo(window, QPoint(0, 0)).y() - 1;
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = list->mapTo(window, QPoint(0, 0)).x(); x < list->mapTo(window, QPoint(list->width(), 0)).x(); ++x)
                ink += qGray(shot.pixel(x, y)) < 100;
        QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
    }

    void backFromAnArtsList()
    {
        QVERIFY(test::PressArtsEntry(w.get(), "BotDramatico"));
        QVERIFY(press("BotArtesLug"));
        // Back from the places section closes the arts view completely, not only the section.
        QVERIFY(press("BotRetroceder"));
        for (const char* b : {"BotArtesTit", "BotArtesEsp", "BotArtesLug", "BotImprimirN", "PanelSel",
                              "ListSel", "PanelCarSel", "BotRetroceder"})
            QVERIFY2(ctl(b)->isHidden(), b);
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
        // The arts list is closed: the arts entries open a list again from its titles.
        QVERIFY(test::PressArtsEntry(w.get(), "BotMusica"));
        QCOMPARE(rtrimmed(items(listSel())), (QStringList{"MUSICA"}));
    }

    // ---- Ways into and back to the degree browser ----

    void browserShowsWhatToChoose_data()
    {
        // Each steps entry is a string list taken in order. A "Listramas:row" or "listgrados:row"
        // entry picks a row, and any other entry goes through walk.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("list");    // the browser's list that shows
        QTest::addColumn<QString>("prompt");  // the title panel's caption
        QTest::newRow("first opening") << QStringList{"BotMenuGrados"} << "Listramas"
                                       << "Elige una rama";
        QTest::newRow("a branch") << QStringList{"BotMenuGrados", "Listramas:0"} << "listgrados"
                                  << "Elige un grado";
        QTest::newRow("double degrees, back")
            << QStringList{"degree:1", "BotDoblesCar", "ButtonRetroN"} << "Listramas"
            << "Elige una rama";
        QTest::newRow("description, back") << QStringList{"degree:1", "BotSal", "ButtonRetroN"}
                                           << "Listramas" << "Elige una rama";
        QTest::newRow("masters, back, degrees")
            << QStringList{"info:BotMaster", "BotRetroceder", "BotMenuGrados"} << "Listramas"
            << "Elige una rama";
        QTest::newRow("itineraries, search")
            << QStringList{"BotMenuGrados", "combo:3", "search:Derecho"} << "listgrados"
            << "Elige un grado";
        QTest::newRow("itineraries, back")
            << QStringList{"BotMenuGrados", "combo:3", "ButtonRetroN"} << "Listramas"
            << "Elige una rama";
        QTest::newRow("a heading") << QStringList{"degree:1", "listgrados:0"} << "listgrados"
                                   << "Elige un grado";
    }
    void browserShowsWhatToChoose()
    {
        // OpenForInformation is called before the steps, so every row starts from the same entry
        // point.
        QFETCH(QStringList, steps);
        QFETCH(QString, list);
        QFETCH(QString, prompt);
        w->OpenForInformation();
        for (const QString& step : steps) {
            // A row of a list: "Listramas:row", "listgrados:row".
            if (step.startsWith("Listramas:")) {
                QVERIFY(test::PressRow(ctl<QListWidget>("Listramas"), step.section(':', 1).toInt()));
                continue;
            }
            if (step.startsWith("listgrados:")) {
                QVERIFY(test::PressCell(ctl<QTableWidget>("listgrados"), step.section(':', 1).toInt(), 0));
                continue;
            }
            // Steps go through walk one at a time, so a failure stops at that step.
            QVERIFY(walk({step}));
        }
        QVERIFY(ctl(list.toLatin1().constData())->isVisible());
        // The title panel asks what to choose; no detail of an earlier degree or section shows
        // under it, and the grouping combo names no grouping the list does not follow.
        QVERIFY(ctl<Panel>("PanelSelTit")->isVisible());
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), prompt);
        QVERIFY(ctl("PanelSel")->isHidden());
        for (const char* c : {"BotUni", "BotReq", "BotSal", "BotDoblesCar", "BotCorte", "BotPonde",
                              "BotImprimirN", "GridNotas", "RichSalidas", "ListSel", "LabelMaster2",
                              "PanelCarSel"})
            QVERIFY2(ctl(c)->isHidden(), c);
        QVERIFY(!WindowOf(WindowId::Form7) || WindowOf(WindowId::Form7)->isHidden());
        // After a search, or back on the branch list, the combo must show no grouping (index -1).
        if (list == "Listramas" || steps.last().startsWith("search:"))
            QCOMPARE(ctl<QComboBox>("ComboAgru")->currentIndex(), -1);
        // What the user sees: the title panel over the background, nothing else on the right.
        const QImage shot = ctl("PanelSelTit")->parentWidget()->grab().toImage();
        const QRect right(ctl("PanelSelTit")->geometry().bottomLeft() + QPoint(0, 10),
                          QSize(ctl("PanelSelTit")->width(), 200));
        const QColor panel = ctl<Panel>("PanelSel")->palette().color(QPalette::Window);
        int panelPixels = 0;
        for (int y = right.top(); y <= right.bottom(); y += 4)
            for (int x = right.left(); x <= right.right(); x += 4)
                panelPixels += shot.pixelColor(x, y) == panel;
        QCOMPARE(panelPixels, 0);

        // Choosing a degree then shows its detail under its name.
        if (list == "Listramas")
            QVERIFY(test::PressRow(ctl<QListWidget>("Listramas"), 2));
        const int row = test::RowWithText(ctl<QTableWidget>("listgrados"), "Derecho");
        // RowWithText gives a negative row when Derecho is not listed, for example under a
        // grouping that hides it. A search then brings it back.
        if (row < 0)
            QVERIFY(walk({"search:Derecho"}));
        QVERIFY(test::PressCell(ctl<QTableWidget>("listgrados"),
                                test::RowWithText(ctl<QTableWidget>("listgrados"), "Derecho"), 0));
        // Derecho is degree 3. Draining the slide timer, as above, brings its detail panel, marks
        // grid and print button into view.
        QCOMPARE(SelectedDegree, 3);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Derecho"));
        for (int i = 0; i < 500 && ctl<QTimer>("TimerSlide")->isActive(); ++i)
            w->TimerSlideTimer();
        QVERIFY(ctl("PanelSel")->isVisible());
        QVERIFY(ctl("GridNotas")->isVisible());
        QVERIFY(ctl("BotImprimirN")->isVisible());
    }

    // ---- Masters, other studies, web links ----

    void mastersView()
    {
        // The window is first shown on screen before the masters view is opened and its link label
        // is clicked.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(test::PressInfoEntry(w.get(), "BotMaster"));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Másteres"));
        QVERIFY(ctl<QLabel>("LabelMaster2")->isVisible());
        QVERIFY(ctl<Panel>("PanelMenu")->isHidden());
        // The memo keeps the masters text as lines, headings with a leading '-', each section
        // followed by an empty line.
        QCOMPARE(ctl<RichMemo>("RichSalidas")->lines(),
                 (QStringList{"-MÁSTERES", "Texto uno", "", "-Acceso", "Texto dos", ""}));
        // The memo sits 5 pixels under the link label.
        QCOMPARE(ctl<RichMemo>("RichSalidas")->y(),
                 ctl<QLabel>("LabelMaster2")->y() + ctl<QLabel>("LabelMaster2")->height() + 5);
        QTest::mouseClick(ctl<QLabel>("LabelMaster2"), Qt::LeftButton);
        QCOMPARE(desk->urls.size(), 1);
        // The URL opened is the label's own text, which has the path /ListadoTitulos/.
        QCOMPARE(desk->urls.first().path(), QString("/ListadoTitulos/"));
        QCOMPARE(desk->urls.first().toString(), ctl<QLabel>("LabelMaster2")->text());

        QVERIFY(press("BotRetroceder"));
        for (const char* c : {"RichSalidas", "LabelMaster2", "BotRetroceder", "BotImprimir"})
            QVERIFY2(ctl(c)->isHidden(), c);
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
        // Out of the masters view, the print button of another view prints that view.
        QVERIFY(press("BotMenuDepor"));
        QVERIFY(test::PressRow(regionList(), 1));
        QVERIFY(press("BotImprimir"));
        // PrintBuffer[0] holds the printout's title, here the other study chosen, not the masters.
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), QString("Otros estudios: Idiomas"));
    }

    void mastersPrintout()
    {
        acceptPrinting();
        QVERIFY(test::PressInfoEntry(w.get(), "BotMaster"));
        QVERIFY(press("BotImprimir"));
        // PrintMode is back at 0 once the printout is done.
        QCOMPARE(PrintMode, std::uint8_t(0));
        QCOMPARE(surface->documents, 1);
        QCOMPARE(PrintLineCount, 5);  // the memo's last, empty line is not printed
        const Printed p = printedTexts(*surface);
        QVERIFY(p.all.contains("Másteres"));
        QVERIFY(p.all.contains("Texto dos"));
        // Lines starting with '-' print bold, and BoldLines[0] is 0 after printing.
        QVERIFY(p.bold.contains("-MÁSTERES"));
        QVERIFY(p.bold.contains("-Acceso"));
        QVERIFY(!p.bold.contains("Texto uno"));
        QCOMPARE(BoldLines[0], 0);
    }

    void missingMastersFile()
    {
        // The masters file is left out. Opening reports it, and the message list is cleared so
        // that the print's own report can be counted.
        create({"cas/master.txt"});
        acceptPrinting();
        QVERIFY(test::PressInfoEntry(w.get(), "BotMaster"));
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages.first().contains("master.txt"));
        desk->messages.clear();
        QVERIFY(press("BotImprimir"));
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages.first().contains("master.txt"));
        // Neither report marks the startup as failed. No document is printed and the memo stays
        // empty.
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QCOMPARE(surface->documents, 0);
        QCOMPARE(PrintMode, std::uint8_t(0));
        QCOMPARE(ctl<RichMemo>("RichSalidas")->toPlainText(), QString());
    }

    void webLinks()
    {
        // The two info entries open one URL each, on the same page with different id queries.
        QVERIFY(test::PressInfoEntry(w.get(), "botinfo2"));
        QVERIFY(test::PressInfoEntry(w.get(), "botinfo3"));
        QCOMPARE(desk->urls.size(), 2);
        QCOMPARE(desk->urls[0].path(), QString("/tavrino/index.php"));
        QCOMPARE(desk->urls[0].query(), QString("id=universidad"));
        QCOMPARE(desk->urls[1].query(), QString("id=becas"));
    }

    void otherStudiesList()
    {
        QListWidget* list = regionList();
        QVERIFY(press("BotMenuDepor"));
        // The other-studies entry fills the region list with 6 rows.
        QCOMPARE(list->count(), 6);
        QVERIFY(list->isVisible());

        QVERIFY(test::PressRow(list, 1));
        // Row 1 is Idiomas, which sets SelectedDegree 2 and shows its print button.
        QCOMPARE(SelectedDegree, 2);
        QVERIFY(ctl("BotImprimir")->isVisible());
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Idiomas"));
        // One blank line keeps both groups; two in a row end the list.
        QCOMPARE(rtrimmed(items(listSel())),
                 (QStringList{"-Niveles", "Básico", "", "-Idiomas", "Inglés"}));

        // A sub-heading only hides the print button.
        QVERIFY(test::PressRow(list, 0));
        QVERIFY(ctl("BotImprimir")->isHidden());
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Idiomas"));
        // A sub-heading (row 0) keeps the caption and the 5 rows of the study shown before.
        QCOMPARE(listSel()->count(), 5);

        // Back hides the list and shows the menu again.
        QVERIFY(press("BotRetroceder"));
        QVERIFY(list->isHidden());
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
    }

    void otherStudiesLinks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("url");
        // A web page goes to the browser, whatever the document opener would say.
        QTest::newRow("sports") << 2 << true << "" << "/ensenanzas/deportivas.html";
        QTest::newRow("sports, no document opener") << 2 << false << ""
                                                    << "/ensenanzas/deportivas.html";
        QTest::newRow("directory") << 4 << true << "" << "/cursos-formacion/";
        QTest::newRow("non-regulated") << 5 << true << ""
                                       << "/centros/centros-estudios-no-reglados/";
    }
    void otherStudiesLinks()
    {
        QFETCH(int, index);
        QFETCH(bool, opens);
        QFETCH(QString, document);
        QFETCH(QString, url);
        // documentOpens sets what the recording desktop answers when a document is opened.
        desk->documentOpens = opens;
        QVERIFY(press("BotMenuDepor"));
        QVERIFY(test::PressRow(regionList(), index));
        QCOMPARE(desk->documents.size(), document.isEmpty() ? 0 : 1);
        if (!document.isEmpty())
            QVERIFY(desk->documents.first().endsWith(document));
        QCOMPARE(desk->urls.size(), url.isEmpty() ? 0 : 1);
        if (!url.isEmpty())
            QCOMPARE(desk->urls.first().path(), url);
        // A row that opens a link leaves listSel empty.
        QCOMPARE(listSel()->count(), 0);
    }

    void otherStudySubjects()
    {
        // SelectedDegree is set to 4 before the calls. The argument alone decides the result: 50
        // lines for study 4, and none for 0, 1 or 7.
        SelectedDegree = 4;
        QCOMPARE(OtherStudySubjectLines(4).size(), std::size_t(50));
        QVERIFY(OtherStudySubjectLines(0).empty());
        QVERIFY(OtherStudySubjectLines(7).empty());
        QVERIFY(OtherStudySubjectLines(1).empty());
    }

    void otherStudyPrintout()
    {
        acceptPrinting();
        QVERIFY(press("BotMenuDepor"));
        QVERIFY(test::PressRow(regionList(), 1));
        QVERIFY(press("BotImprimir"));
        QCOMPARE(surface->documents, 1);
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), QString("Otros estudios: Idiomas"));
        QCOMPARE(PrintLineCount, 5);
        const Printed p = printedTexts(*surface);
        QVERIFY(p.bold.contains("-Niveles"));
        QVERIFY(p.all.contains("Inglés"));
        QVERIFY(!p.bold.contains("Básico"));
    }

    // ---- Explanation panel ----

    // The explanation's sentence and its covers 1 to 7.
    QLabel* sentence() { return ctl<QLabel>("LabelGTexto"); }
    // c runs from 1 to 7 and indexes names at c - 1. The object names are used exactly as they are
    // spelled, capitals included.
    Panel* cover(int c)
    {
        static const char* const names[] = {"PanelMueve1", "panelmueve2", "Panelmueve3", "Panelmueve4",
                                            "Panelmueve5", "Panelmueve6", "Panelmueve7"};
        return ctl<Panel>(names[c - 1]);
    }

    void explanationOpens()
    {
        QVERIFY(test::PressInfoEntry(w.get(), "botinfo1"));
        auto* panel = ctl<Panel>("PanelGradosT");
        QVERIFY(panel->isVisible());
        // The explanation panel covers the window from its origin at 1330 by 750, and the step
        // timer is running from the start.
        QCOMPARE(panel->geometry(), QRect(0, 0, 1330, 750));
        QVERIFY(ctl<Panel>("PanelMenu2")->isHidden());
        QCOMPARE(ctl<QLabel>("LabelG2")->text(), QString("4 años"));
        QCOMPARE(ctl<QLabel>("LabelG12")->text(), QString("60 a 120 créditos"));
        QCOMPARE(ctl<BitButton>("BotAcabarG")->text(), QString("Terminar"));
        QCOMPARE(sentence()->text(), QString("Paso cero"));
        QVERIFY(ctl<QTimer>("Timergrado")->isActive());
        // The gradient: white at the top.
        const QImage bg = ctl<ImageBox>("ImageGrados")->picture().toImage();
        QCOMPARE(bg.pixelColor(0, 0), QColor(Qt::white));
        // The bottom row of the gradient is greener than it is red.
        QVERIFY(bg.pixelColor(0, bg.height() - 1).green() > bg.pixelColor(0, bg.height() - 1).red());
    }

    void explanationSteps()
    {
        // The timers are driven by calling their slots directly, so each call is one tick and the
        // test controls the pace.
        auto* Timergrado = ctl<QTimer>("Timergrado");
        auto* Timerfrase = ctl<QTimer>("Timerfrase");
        QVERIFY(test::PressInfoEntry(w.get(), "botinfo1"));
        QList<QRect> covers;
        // Every cover's geometry is kept so that reopening can be checked against it.
        for (int c = 1; c <= 7; ++c)
            covers << cover(c)->geometry();
        Panel* cover1 = cover(1);
        const int x1 = cover1->x(), width1 = cover1->width();
        // Step 0 does not wait: the sentence at once, one pixel uncovered.
        explanation()->TimergradoTimer();
        QVERIFY(!Timergrado->isActive());
        QCOMPARE(sentence()->width(), 0);
        QVERIFY(Timerfrase->isActive());
        QCOMPARE(cover1->x(), x1 + 1);
        QCOMPARE(cover1->width(), width1 - 1);
        // The sentence grows by 2 and stops past 600.
        int ticks = 0;
        while (Timerfrase->isActive() && ticks < 1000) {
            explanation()->TimerfraseTimer();
            ++ticks;
        }
        QCOMPARE(sentence()->width(), 602);
        QCOMPARE(ticks, 301);

        // Two presses and one tick bring step 2's sentence.
        QVERIFY(press("BotAvanza"));
        QVERIFY(press("BotAvanza"));
        explanation()->TimergradoTimer();  // step 2
        QCOMPARE(sentence()->text(), QString("Paso dos y más"));
        // Step 3 waits for its cover to be wiped.
        QVERIFY(press("BotAvanza"));
        // While step 3's cover is being wiped, the sentence stays as it was and the step timer
        // keeps running.
        explanation()->TimergradoTimer();
        QCOMPARE(sentence()->text(), QString("Paso dos y más"));
        QVERIFY(Timergrado->isActive());
        // Pressed again while wiping: step 4 clears covers 1 and 2 at once.
        QVERIFY(press("BotAvanza"));
        explanation()->TimergradoTimer();
        QCOMPARE(cover(1)->width(), 0);
        QCOMPARE(cover(2)->width(), 0);
        QVERIFY(cover(3)->width() > 0);
        // At most 5000 ticks, so a timer that never stops ends the loop instead of hanging.
        int guard = 0;
        while (Timergrado->isActive() && guard++ < 5000)
            explanation()->TimergradoTimer();
        QCOMPARE(cover(3)->width(), 0);
        QCOMPARE(sentence()->text(), QString("Paso cuatro"));

        // Step 7 wipes three pixels a tick.
        for (int s = 5; s <= 7; ++s)
            QVERIFY(press("BotAvanza"));
        // Covers 5 and 6 belong to the steps pressed past. Cover 5 is cleared at once, and cover 6
        // loses 3 pixels on the first tick.
        const int width6 = cover(6)->width();
        explanation()->TimergradoTimer();
        QCOMPARE(cover(5)->width(), 0);
        QCOMPARE(cover(6)->width(), width6 - 3);

        QVERIFY(press("BotAvanza"));
        QVERIFY(press("BotAvanza"));  // step 9
        explanation()->TimergradoTimer();
        QCOMPARE(cover(7)->width(), 0);
        // After step 9 the advance button is disabled, and a further tick leaves the sentence
        // unchanged.
        QVERIFY(!ctl<BitButton>("BotAvanza")->isEnabled());
        const QString last = sentence()->text();
        explanation()->TimergradoTimer();
        QCOMPARE(sentence()->text(), last);

        // Finishing hides the panel and enables the advance button again for the next opening.
        QVERIFY(press("BotAcabarG"));
        QVERIFY(ctl<Panel>("PanelGradosT")->isHidden());
        QVERIFY(ctl<BitButton>("BotAvanza")->isEnabled());
        // Opened again: step 0 with every cover back in place, so the sequence can be followed
        // again.
        QVERIFY(test::PressInfoEntry(w.get(), "botinfo1"));
        QCOMPARE(sentence()->text(), QString("Paso cero"));
        for (int c = 1; c <= 7; ++c)
            QCOMPARE(cover(c)->geometry(), covers[c - 1]);
        explanation()->TimergradoTimer();
        QCOMPARE(cover1->x(), x1 + 1);
        QCOMPARE(sentence()->text(), QString("Paso cero"));
    }

    void closeBoxStopsTheExplanationTimers()
    {
        QVERIFY(test::PressInfoEntry(w.get(), "botinfo1"));
        // One step tick starts the sentence timer, and an advance press restarts the step timer,
        // so both are running before the close.
        explanation()->TimergradoTimer();
        QVERIFY(ctl<QTimer>("Timerfrase")->isActive());
        QVERIFY(press("BotAvanza"));
        QVERIFY(ctl<QTimer>("Timergrado")->isActive());
        QVERIFY(!w->close());  // the quit question answered No
        QVERIFY(w->isVisible());
        // Refused closing still stops both explanation timers while the window stays visible.
        QVERIFY(!ctl<QTimer>("Timergrado")->isActive());
        QVERIFY(!ctl<QTimer>("Timerfrase")->isActive());
    }

    // ---- Printing a degree or an arts list ----

    void wrapToWidth_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        // width counts characters: "uno dos" is 7 and fits. "canción más" is 11 characters even
        // though its accents take more bytes.
        QTest::newRow("fits") << "uno dos" << 7 << QStringList{"uno dos"};
        QTest::newRow("at a blank") << "uno dos tres" << 7 << QStringList{"uno dos", "tres"};
        QTest::newRow("accents count as one") << "canción más allá" << 11
                                              << QStringList{"canción más", "allá"};
        // A word wider than the width is cut into pieces of width characters: "abcdefghij" at 4
        // gives abcd, efgh, ij, then "xy" on its own line. An empty input gives one empty line.
        QTest::newRow("long word") << "abcdefghij xy" << 4 << QStringList{"abcd", "efgh", "ij", "xy"};
        QTest::newRow("empty") << "" << 5 << QStringList{""};
    }
    void wrapToWidth()
    {
        QFETCH(QString, line);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(qlines(WrapToWidth(line.toStdString(), width)), lines);
    }

    void wrapPrintLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        // Continuation lines get the item's own leading blanks plus hang. "  uno…" with hang 2
        // continues under 4 blanks, and with hang 0 they start at the margin.
        QTest::addColumn<int>("hang");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "uno dos" << 7 << 2 << QStringList{"uno dos"};
        QTest::newRow("after the last blank that fits")
            << "uno dos tres cuatro" << 12 << 0 << QStringList{"uno dos tres", "cuatro"};
        QTest::newRow("under the item's text")
            << "  uno dos tres cuatro" << 12 << 2 << QStringList{"  uno dos", "    tres", "    cuatro"};
        // A run of padding blanks is a break point and is dropped. The address goes to a
        // continuation line indented by hang.
        QTest::newRow("padding is a break")
            << "Centro uno          http://a.es" << 16 << 2 << QStringList{"Centro uno", "  http://a.es"};
        QTest::newRow("a word wider than the line")
            << "abcdefghij" << 6 << 2 << QStringList{"abcdef", "  ghij"};
        // 40 two-byte letters: 65 bytes hold 32 of them, whatever the width says.
        QTest::newRow("the bytes of a print line")
            << QString(20, QChar(0xE9)) + " " + QString(20, QChar(0xE9)) << 80 << 0
            << QStringList{QString(20, QChar(0xE9)), QString(20, QChar(0xE9))};
    }
    void wrapPrintLine()
    {
        QFETCH(QString, line);
        QFETCH(int, width);
        QFETCH(int, hang);
        QFETCH(QStringList, lines);
        QCOMPARE(qlines(WrapPrintLine(line.toStdString(), width, hang)), lines);
    }

    void groupsKeptInColumns()
    {
        // 80 lines: three columns of 27. A group of three from row 27 of the first column
        // would end in the second: an empty line moves it there whole.
        std::vector<std::vector<std::string>> groups;
        // 26 single lines, then a three-line group, then 51 singles: 80 lines. A blank makes 81,
        // and (81 + 2) / 3 gives 27 rows a column.
        for (int i = 0; i < 26; ++i)
            groups.push_back({"l" + std::to_string(i)});
        groups.push_back({"name", "  address", "  phone"});
        for (int i = 0; i < 51; ++i)
            groups.push_back({"m" + std::to_string(i)});
        std::vector<int> owner;
        // owner maps each output line to the index of its group, and the inserted blank to -1.
        const QStringList lines = qlines(KeepGroupsInColumns(groups, &owner));
        QCOMPARE(lines.size(), 81);
        const int rows = (int(lines.size()) + 2) / 3;
        // The group of three starts at index 27, the top of the second column. The blank takes
        // index 26, with owner -1, and the group's first line has owner 26.
        QCOMPARE(lines.indexOf("name"), rows);
        QCOMPARE(lines[rows - 1], QString());
        QCOMPARE(owner[std::size_t(rows) - 1], -1);
        QCOMPARE(owner[std::size_t(rows)], 26);
        // A group that a taller column would take whole stays where it is: the count the
        // columns are made for is the count printed (empty lines at the end).
        groups.insert(groups.begin(), {"x"});
        const QStringList taller = qlines(KeepGroupsInColumns(groups));
        const int tallRows = (int(taller.size()) + 2) / 3;
        const int at = int(taller.indexOf("name"));
        QCOMPARE(at / tallRows, (at + 2) / tallRows);
        // Fewer than 75 lines print on portrait pages: nothing is moved.
        groups.resize(30);
        // The first 30 groups are "x", 26 singles, the group of three and 2 singles: 32 lines,
        // below 75, so no blank is added.
        QCOMPARE(int(KeepGroupsInColumns(groups).size()), 32);
    }

    void degreePrintout()
    {
        acceptPrinting();
        // Degree 1 is Medicina in this fixture, so the print title is "Grado: Medicina".
        QVERIFY(test::OpenDegree(w.get(), 1));  // Medicina: regions 13, 1, 13, 9
        QVERIFY(press("BotImprimirN"));
        QCOMPARE(PrintMode, std::uint8_t(0));
        QCOMPARE(surface->documents, 1);
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), QString("Grado: Medicina"));
        const QStringList lines = test::printLines();
        // The universities heading starts with '-' and 17 blanks. "Not." heads the marks, then a
        // region line and a university line ending in its mark.
        QCOMPARE(lines[0], "-" + QString(17, ' ') + "Universidades");
        QCOMPARE(lines[1], QString("Not."));
        QCOMPARE(lines[2], QString("- Andalucía"));
        QVERIFY(lines[3].startsWith(" Universidad de Sevilla"));
        QVERIFY(lines[3].endsWith(" 9,5"));
        // The requisites heading is found by pattern and the description heading by its 13-blank
        // indent. An empty line comes before the requisites, and the description text follows its
        // heading.
        const int req = int(lines.indexOf(QRegularExpression("^-\\s+Requisitos$")));
        const int desc = int(lines.indexOf(QString(13, ' ') + "Salidas"));
        QVERIFY(req > 3 && desc > req);
        QCOMPARE(lines[req - 1], QString());
        QCOMPARE(lines[desc + 1], QString("Medicina: primera línea"));
        QCOMPARE(lines.last(), QString("en hospitales"));
        const Printed p = printedTexts(*surface);
        // The headings print bold, and the region and university lines do not.
        QVERIFY(p.bold.contains(lines[0]));
        QVERIFY(p.bold.contains(lines[req]));
        QVERIFY(p.bold.contains(lines[desc]));
        QVERIFY(!p.bold.contains(lines[3]));
        QVERIFY(!p.bold.contains(lines[2]));
        // The description is the view left on screen.
        QVERIFY(ctl<RichMemo>("RichSalidas")->isVisible());
        QVERIFY(ctl<QTableWidget>("GridNotas")->isHidden());
        // BoldLines[0] is 0 once printing is done.
        QCOMPARE(BoldLines[0], 0);
    }

    // A university's mark stays on a line with its name, however long the name.
    void degreePrintoutKeepsAMarkWithItsUniversity_data()
    {
        QTest::addColumn<QString>("name");
        // The names are 44 and 46 characters long, either side of where the mark stops fitting
        // beside the name, plus one real long name.
        QTest::newRow("fits with its mark") << "Universidad de " + QString(29, 'x');
        QTest::newRow("mark one past the column") << "Universidad de " + QString(31, 'x');
        QTest::newRow("longest") << "Universidad de Estudios Avanzados de la Costa del Sol";
    }
    void degreePrintoutKeepsAMarkWithItsUniversity()
    {
        QFETCH(QString, name);
        // The global name of university 2 is overwritten. Degree 1's mark at that university is
        // 9,5.
        UniversityNames[2] = name.toStdString();  // Sevilla: mark 9,5 for Medicina
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(press("BotImprimirN"));  // cancelled: nothing printed, the buffer built
        const QStringList lines = test::printLines();
        int first = 0;
        while (first < lines.size() && !lines[first].startsWith(" Universidad de"))
            ++first;
        QVERIFY(first < lines.size());
        int last = first;
        // QVERIFY returns from the test on failure, so this loop never reads past the last line.
        while (!lines[last].endsWith(" 9,5"))
            QVERIFY(++last < lines.size());
        QStringList words;
        for (int i = first; i <= last; ++i) {
            // Each line of the name is at most 50 characters, and continuation lines start with
            // three blanks.
            QVERIFY2(lines[i].size() <= 50, qPrintable(lines[i]));
            QVERIFY2(i == first || lines[i].startsWith("   "), qPrintable(lines[i]));
            words << lines[i].simplified();
        }
        // The mark must share a line with part of the name, and the words of the lines rebuilt
        // must give the whole name and mark.
        QVERIFY2(lines[last].trimmed() != "9,5", qPrintable(lines.join('|')));
        QCOMPARE(words.join(' '), name + " 9,5");
    }

    void degreePrintoutTitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("short") << "Medicina" << "Grado: Medicina";
        // Trimmed names of 49 and 50 bytes (accented letters take two).
        const QString name49 = "Ingeniería " + QString(37, 'x');
        const QString name50 = name49 + "x";
        QTest::newRow("49 bytes") << name49 + "   " << "Grado: " + name49;
        // At 50 bytes the title is the name alone, with no "Grado: " in front.
        QTest::newRow("50 bytes") << name50 + "   " << name50;
    }
    void degreePrintoutTitle()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        DegreeNames[1] = name.toStdString();
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(press("BotImprimirN"));  // cancelled: nothing printed, the buffer built
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), title);
        QCOMPARE(BoldLines[0], 0);
    }

    void noDegreeNoPrintout()
    {
        acceptPrinting();
        // A click on a heading of a branch's degrees chooses none, and the print button goes.
        QVERIFY(test::OpenDegree(w.get(), 1));
        // Cell 0 of the degree list is a heading. Pressing it sets SelectedDegree to 0, and press
        // then fails on the hidden print button.
        QVERIFY(test::PressCell(ctl<QTableWidget>("listgrados"), 0, 0));
        QCOMPARE(SelectedDegree, 0);
        QVERIFY(ctl("BotImprimirN")->isHidden());
        QVERIFY(!press("BotImprimirN"));
        QCOMPARE(surface->documents, 0);
        QCOMPARE(PrintMode, std::uint8_t(0));
    }

    void artsPrintout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("expected");
        // Music place lines pad the centre to 28 characters before the web address. The drama
        // lines pad the school to 25.
        QTest::newRow("music") << 2 << "Enseñanzas de Música"
                               << QStringList{"", "MUSICA", "Piano", "Canto", "Andalucía",
                                              QString("Cons. de Sevilla").leftJustified(28) +
                                                  "http://www.sevilla.es",
                                              QString("Madrid  Cons. de Madrid").leftJustified(28) +
                                                  "http://www.madrid.es",
                                              "sin web"};
        QTest::newRow("dance") << 3 << "Enseñanzas de Danza"
                               << QStringList{"", "DANZA", "Clásica", "-MADRID", "  Conservatorio"};
        QTest::newRow("drama") << 4 << "Arte Dramático"
                               << QStringList{"", "DRAMA", "Especialidades",
                                              QString("-ESAD Uno").leftJustified(25) + "Arte Dramático",
                                              "   Interpretación", "   Dirección", "Tel. 555000001",
                                              "http://www.uno.es", "",
                                              QString("-ESAD Dos").leftJustified(25) + "Arte Dramático",
                                              "   Escenografía", "Tel. 555000002"};
    }
    void artsPrintout()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, expected);
        acceptPrinting();
        QVERIFY(test::PressArtsEntry(w.get(), test::ArtsEntry(kind)));
        QVERIFY(press("BotImprimirN"));
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), title);
        const QStringList lines = test::printLines();
        // Music places from their third character.
        QCOMPARE(lines, expected);
        // The list shows the printout, title included.
        QCOMPARE(listSel()->item(0)->text(), title);
        // The list shows the title row followed by every printed line, so it holds PrintLineCount
        // + 1 rows.
        QCOMPARE(listSel()->count(), PrintLineCount + 1);
        QCOMPARE(surface->documents, 1);
        const Printed p = printedTexts(*surface);
        // Every expected line starting with '-' must have been printed bold, either as it is or
        // trimmed.
        for (const QString& l : expected)
            if (l.startsWith('-'))
                QVERIFY2(p.bold.contains(l.trimmed()) || p.bold.contains(l), qPrintable(l));
    }

    void plasticArtsPrintout()
    {
        acceptPrinting();
        QVERIFY(test::PressArtsEntry(w.get(), "BotArtesPlas"));
        QVERIFY(press("BotImprimirN"));
        const QStringList lines = test::printLines();
        QCOMPARE(lines.mid(0, 4), (QStringList{"", "ARTES PLASTICAS", "Ciclos de grado medio",
                                               "- Andalucía"}));
        // The item mark prints as a blank.
        QVERIFY(lines.contains("   Diseño gráfico"));
        // Exactly three lines start with "- ", one for each region in the plastic arts printout.
        QCOMPARE(lines.filter(QRegularExpression("^- ")).size(), 3);
        // The list shows the printout, under the print button's caption.
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), ctl<GradientButton>("BotImprimirN")->text());
    }

    void degreePrintoutToPdf()
    {
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
                 "pdftotext (poppler-utils) is needed");
        // With no recording surface registered, the print goes to a real PDF at printToPdf, which
        // is then read back as text.
        SetPrintSurface(nullptr);
        // When TAVRINO_PRINT_OUT is set, the PDF is written there and kept. Otherwise it goes into
        // the temporary directory.
        const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
        desk->printToPdf = (keep.isEmpty() ? tmp.path() : keep) + "/degree.pdf";
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(press("BotImprimirN"));
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        const QString text = pdfToText(desk->printToPdf);
        QVERIFY2(text.contains("Grado: Medicina"), qPrintable(text));
        QVERIFY(text.contains("Universidad de Sevilla"));
        // 10,5 is another university's mark for Medicina, which only the full printout shows. No
        // text starting with "<Universidad" may appear in the PDF.
        QVERIFY(text.contains("10,5"));
        QVERIFY(text.contains("Medicina: primera línea"));
        QVERIFY(!text.contains("<Universidad"));
    }
};

// QTEST_MAIN supplies main, creating the application and running each slot with its data rows. The
// moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestGradosText)
#include "test_gradostext.moc"
