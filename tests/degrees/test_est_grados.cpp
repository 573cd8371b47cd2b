// The degree statistics window: chart rows and their places, the employment table and its
// explanation, documents and web pages, the hints of the grid, leaving the window.
#include "controls.h"
#include "degreefixture.h"
#include "employmentlines.h"
#include "fixture.h"
#include "recordingdesktop.h"

#include "shared/data/handover.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "frame/frame.h"
#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shell/windowset.h"
#include "widgets/gradientbutton.h"
#include "widgets/paintbox.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace tavrino;
using test::Press;

namespace {

using test::kHeader;
using test::kLine1;
using test::padded;
using test::kLine2;

// Registers every interface text the window shows, by number; the label and button checks compare
// against these words.
void useTexts()
{
    const std::pair<int, const char*> texts[] = {
        {82, "Retroceder"}, {173, "Ver en Internet"}, {174, "Abre la web"}, {175, "Curso"},
        {346, "Becas"}, {375, "Ramas"}, {402, "Públicas"}, {403, "Privadas"},
        {404, "Empleo"}, {406, "Matrícula"}, {407, "Rendimiento"}, {408, "Estadísticas"},
        {409, "Fuente"}, {418, "Matriculados"}, {419, "Rama mayor:"}, {420, "En públicas:"},
        {421, "Por tipo"}, {422, "Tasa de rendimiento"}, {423, "Aprobados"}, {424, "sobre matriculados"},
        {425, "Media:"}, {426, "Total"}, {515, "Artes"}, {516, "Ciencias"}, {517, "Sociales"},
        {518, "Ingeniería"}, {519, "Salud"}, {603, "Precios"}, {604, "Nota media"},
        {605, "Movilidad"}, {651, "Rendimiento académico"}};
    for (const auto& [n, t] : texts)
        AssignUIText(n, t);
}

}  // namespace

// Every test starts with a freshly shown window over a fixture that holds a three-line employment
// table and a four-line explanation. The RecordingDesktop collects messages, opened documents and
// URLs for checking.
class TestEstGrados : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DataFixture> fx;
    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TFormEstGra> w;

    std::string est(const char* name) const { return fx->path(std::string("pdf/est/") + name).string(); }

    // Writes the table with the fixture's line joining, replacing whatever the fixture held
    // before.
    void writeEmployment(const std::vector<std::string>& lines)
    {
        fx->write("pdf/est/insercion", test::joinLines(lines));
    }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = test::control<QTableWidget>(w.get(), "reja")->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    // Every pixel of the chart has the panel's colour.
    bool chartIsEmpty() const
    {
        // Renders the paint box offscreen and then compares each pixel with ColourListBack.
        const QImage image = test::control<PaintBox>(w.get(), "chart1")->grab().toImage();
        const QRgb back = toQColor(ColourListBack).rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != back)
                    return false;
        return true;
    }

private slots:
    // A desktop that holds the whole window.
    void initTestCase()
    {
        // A 1920x1080 screen at 96 dpi fixes the window's geometry, for example PanelEst1 at (96,
        // 72).
        SetFrameScreen(ScreenArea{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 96});
    }
    void cleanupTestCase() { SetFrameScreen(std::nullopt); }
    void init()
    {
        // The hand-over state, desktop and data folder are set before the window is built.
        // StartupFailed is cleared so that tests can check a failed read leaves it at 0.
        ResetHandOverState();
        desk = std::make_unique<test::RecordingDesktop>();
        fx = std::make_unique<test::DataFixture>();
        std::filesystem::create_directories(fx->path("pdf/est"));
        writeEmployment({kHeader, kLine1, kLine2});
        fx->write("pdf/est/resins", test::joinLines({"Explicaciones de la tabla", "",
                                                     "Texto con <b>marcas</b> y explicaciones.",
                                                     "Explicaciones finales"}));
        DataDir = fx->dir();
        StartupFailed = 0;
        useTexts();
        w = std::make_unique<TFormEstGra>();
        w->show();
        // The window must be exposed before buttons are pressed or the chart is grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup()
    {
        // The window is destroyed before its windows are forgotten and before the desktop and the
        // fixture it uses go away.
        w.reset();
        ForgetWindows();
        desk.reset();
        fx.reset();
    }

    // ---- Chart rows ----

    void barPlaces_data()
    {
        // The row top is y = 10 + 35 × (row - 1): row 2 gives 45, row 4 gives 115, row 9 gives
        // 290. The bar end is 340 + leftMargin + 2 × value rounded half to even: 46 with margin 20
        // gives 452, 83.5 gives 84 and so 508, 82.5 gives 82 and so 504, 85.6 gives 86 and so 512,
        // and the heading with value 0 gives 360.
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("leftMargin");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("barEnd");
        QTest::addRow("first enrolment bar") << 2 << 46.0 << 20 << 45 << 452;
        QTest::addRow("performance") << 2 << 83.5 << 0 << 45 << 508;
        QTest::addRow("half to even down") << 4 << 82.5 << 0 << 115 << 504;
        QTest::addRow("rounded up") << 9 << 85.6 << 0 << 290 << 512;
        QTest::addRow("heading") << 1 << 0.0 << 20 << 10 << 360;
    }
    void barPlaces()
    {
        QFETCH(int, row);
        QFETCH(double, value);
        QFETCH(int, leftMargin);
        QFETCH(int, y);
        QFETCH(int, barEnd);
        const StatBarPlace p = PlaceStatBar(row, value, 120, 10, leftMargin);
        QCOMPARE(p.y, y);
        QCOMPARE(p.barEnd, barEnd);
        // The label x is 220 in every case, whatever the row, value or margin.
        QCOMPARE(p.labelX, 220);
    }

    // ---- Employment table ----

    void employmentView()
    {
        // A chart is shown first, so the test also covers switching from a chart to the table.
        QVERIFY(Press(w.get(), "ButtonMatricula"));
        QVERIFY(Press(w.get(), "ButtonTrabajo"));
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QVERIFY(!test::control<Panel>(w.get(), "PanelInser")->isHidden());
        QCOMPARE(test::control<QLabel>(w.get(), "LabelInser")->text(), QString("Explicaciones de la Tabla"));
        QCOMPARE(test::control<QLabel>(w.get(), "LabelInser2")->text(), QString("Tabla - Datos: 2023"));
        // The table view hides all six chart document buttons and shows only the two table
        // document buttons.
        for (QPushButton* b : {test::control<QPushButton>(w.get(), "ButtonMas0"), test::control<QPushButton>(w.get(), "ButtonMas1"), test::control<QPushButton>(w.get(), "ButtonMas2"), test::control<QPushButton>(w.get(), "ButtonMas3"), test::control<QPushButton>(w.get(), "ButtonMas21"),
                               test::control<QPushButton>(w.get(), "ButtonMas22")})
            QVERIFY(b->isHidden());
        QVERIFY(!test::control<QPushButton>(w.get(), "ButtonMas31")->isHidden());
        QVERIFY(!test::control<QPushButton>(w.get(), "ButtonMas32")->isHidden());
        QCOMPARE(test::control<QPushButton>(w.get(), "ButtonMas31")->text(), QString("Bajar tabla Excel"));

        // Three rows (header plus two degrees) and six columns. The cells carry EmploymentCells'
        // padding, for example "   751".
        QCOMPARE(test::control<QTableWidget>(w.get(), "reja")->rowCount(), 3);
        QCOMPARE(test::control<QTableWidget>(w.get(), "reja")->columnCount(), 6);
        QCOMPARE(cell(0, 2), QString("  (0)  "));
        QCOMPARE(cell(1, 0), QString("1"));
        QCOMPARE(cell(1, 1).trimmed(), QString("Educación Social"));
        QCOMPARE(cell(2, 2), QString("   751"));
        QCOMPARE(cell(2, 5), QString("31.797"));
        const int widths[] = {40, 265, 60, 40, 40, 60};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(test::control<QTableWidget>(w.get(), "reja")->columnWidth(c), widths[c]);

        // The explanation: plain text, first line and every "Explicaciones" red and bold.
        RichMemo* m = test::control<RichMemo>(w.get(), "RichSalidas");
        // The explanation is shown as plain text, so the tags appear as characters.
        QCOMPARE(m->line(2), QString("Texto con <b>marcas</b> y explicaciones."));
        const QColor red = toQColor(0x0000FF);
        QCOMPARE(m->textAttributes(0).colour, red);
        QVERIFY(m->textAttributes(20).bold);  // "tabla", end of the first line
        // "Explicaciones " is 14 characters long, so offset 3 falls inside the bold word and
        // offset 16 falls inside "finales", which stays plain. Only the word is marked, not the
        // rest of its line.
        const int last = m->search("Explicaciones finales", 0);
        QVERIFY(last > 0);
        QVERIFY(m->textAttributes(last + 3).bold);
        QCOMPARE(m->textAttributes(last + 3).colour, red);
        QVERIFY(!m->textAttributes(last + 16).bold);  // "finales"
        // Text inside the literal tags is not made bold.
        const int inside = m->search("marcas", 0);
        QVERIFY(!m->textAttributes(inside).bold);
        // The caret is left at the start of the explanation.
        QCOMPARE(m->caretPos(), 0);
    }

    void missingEmploymentFiles_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addRow("table") << "insercion";
        QTest::addRow("explanation") << "resins";
    }
    void missingEmploymentFiles()
    {
        QFETCH(QString, missing);
        // The file is removed after the window is built, so this shows both files are read when
        // ButtonTrabajo is pressed.
        std::filesystem::remove(est(missing.toLatin1().constData()));
        QVERIFY(Press(w.get(), "ButtonTrabajo"));
        // Exactly one message is shown, naming the missing path. StartupFailed stays 0 and the
        // panel still opens.
        QCOMPARE(desk->messages,
                 QStringList{QString::fromStdString(MissingFileMessage(DataDir + "pdf/est/" + missing.toStdString()))});
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QVERIFY(!test::control<Panel>(w.get(), "PanelInser")->isHidden());
        // Without the table the grid is empty but the four-line explanation still loads; without
        // the explanation the grid keeps its three rows and the memo is empty.
        if (missing == "insercion") {
            QCOMPARE(test::control<QTableWidget>(w.get(), "reja")->rowCount(), 0);
            QVERIFY(test::control<RichMemo>(w.get(), "RichSalidas")->lineCount() > 3);
        } else {
            QCOMPARE(test::control<QTableWidget>(w.get(), "reja")->rowCount(), 3);
            QVERIFY(test::control<RichMemo>(w.get(), "RichSalidas")->toPlainText().isEmpty());
        }
    }

    void tableOverCapacity()
    {
        // The header plus kEmploymentCapacity lines is one line past the capacity, so the whole
        // table is refused.
        std::vector<std::string> lines{kHeader};
        for (int i = 0; i < kEmploymentCapacity; ++i)
            lines.push_back(kLine1);
        writeEmployment(lines);
        QVERIFY(Press(w.get(), "ButtonTrabajo"));
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("insercion"));
        // The message must contain 150, so a change to kEmploymentCapacity changes this
        // expectation.
        QVERIFY(desk->messages[0].contains("150"));
        QCOMPARE(test::control<QTableWidget>(w.get(), "reja")->rowCount(), 0);
        QCOMPARE(StartupFailed, std::uint8_t(0));

        // Removing one line brings the table to exactly the capacity. It then loads with the
        // header as row 0, giving kEmploymentCapacity rows.
        lines.pop_back();
        writeEmployment(lines);
        desk->messages.clear();
        QVERIFY(Press(w.get(), "ButtonTrabajo"));
        QVERIFY(desk->messages.isEmpty());
        QCOMPARE(test::control<QTableWidget>(w.get(), "reja")->rowCount(), kEmploymentCapacity);
    }

    // ---- Charts on screen ----

    void chartViews()
    {
        // No chart is drawn before a chart button is pressed.
        QVERIFY(chartIsEmpty());
        QVERIFY(Press(w.get(), "ButtonMatricula"));
        QCOMPARE(test::control<QLabel>(w.get(), "LabelEst1")->text(), QString("Matriculados   2023-2024"));
        // The second label takes the largest branch (Sociales, 46) and the public share (75) from
        // the enrolment rows.
        QCOMPARE(test::control<QLabel>(w.get(), "LabelEst2")->text(), QString("Rama mayor: Sociales\nEn públicas: 75%"));
        for (QPushButton* b : {test::control<QPushButton>(w.get(), "ButtonMas0"), test::control<QPushButton>(w.get(), "ButtonMas1"), test::control<QPushButton>(w.get(), "ButtonMas2"), test::control<QPushButton>(w.get(), "ButtonMas3")})
            QVERIFY(!b->isHidden());
        for (QPushButton* b : {test::control<QPushButton>(w.get(), "ButtonMas21"), test::control<QPushButton>(w.get(), "ButtonMas22"), test::control<QPushButton>(w.get(), "ButtonMas31"), test::control<QPushButton>(w.get(), "ButtonMas32")})
            QVERIFY(b->isHidden());
        // The first bar (row 2, y 45) is green from x 350; its value box yellow after the connector.
        QImage image = test::control<PaintBox>(w.get(), "chart1")->grab().toImage();
        // Point (360, 55) lies 10 pixels into the row-2 bar, whose top is 45. The value box x is
        // the bar end 452 plus 15 and 55.
        QCOMPARE(QColor(image.pixel(360, 55)), toQColor(0x008000));
        QCOMPARE(QColor(image.pixel(452 + 15 + 55, 47)), toQColor(0x00FFFF));
        // Nine rows, the last one "Privadas" (25): a bar at row 9 and nothing below it.
        QCOMPARE(QColor(image.pixel(360, 10 + 8 * 35 + 10)), toQColor(0x008000));
        QCOMPARE(QColor(image.pixel(360, 10 + 9 * 35 + 10)), toQColor(ColourListBack));

        QVERIFY(Press(w.get(), "ButtonDific"));
        QCOMPARE(test::control<QLabel>(w.get(), "LabelEst1")->text(), QString("Tasa de rendimiento 2021-22"));
        // The average is 77.4, the Total row, written with a decimal comma and two decimals.
        QCOMPARE(test::control<QLabel>(w.get(), "LabelEst2")->text(), QString("Aprobados\nsobre matriculados\nMedia: 77,40%"));
        QVERIFY(!test::control<QPushButton>(w.get(), "ButtonMas21")->isHidden());
        QVERIFY(test::control<QPushButton>(w.get(), "ButtonMas0")->isHidden());
        image = test::control<PaintBox>(w.get(), "chart1")->grab().toImage();
        // 83.5 rounds to 84: the bar ends at 508 with the connector beyond it.
        QCOMPARE(QColor(image.pixel(505, 55)), toQColor(0x008000));
        QCOMPARE(QColor(image.pixel(508 + 15 + 55, 47)), toQColor(0x00FFFF));
    }

    void repaintKeepsTheTable_data()
    {
        QTest::addColumn<int>("chartBefore");
        QTest::addRow("no chart") << 0;
        QTest::addRow("enrolment") << 1;
        QTest::addRow("performance") << 2;
    }
    // The table view clears the chart whichever chart was drawn before. A chart button then hides
    // the panel and redraws all nine rows.
    void repaintKeepsTheTable()
    {
        QFETCH(int, chartBefore);
        if (chartBefore == 1)
            QVERIFY(Press(w.get(), "ButtonMatricula"));
        if (chartBefore == 2)
            QVERIFY(Press(w.get(), "ButtonDific"));
        QVERIFY(Press(w.get(), "ButtonTrabajo"));
        QVERIFY(chartIsEmpty());
        QVERIFY(!test::control<Panel>(w.get(), "PanelInser")->isHidden());
        // A chart button brings the chart back over the table's place.
        QVERIFY(Press(w.get(), "ButtonDific"));
        QVERIFY(test::control<Panel>(w.get(), "PanelInser")->isHidden());
        // All nine rows drawn again: the bar of the last one ("Privadas").
        QCOMPARE(QColor(test::control<PaintBox>(w.get(), "chart1")->grab().toImage().pixel(360, 10 + 8 * 35 + 10)), toQColor(0x008000));
    }

    // ---- Documents and web pages ----

    void documents_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("view");  // the button that shows the document's button
        QTest::addRow("0") << "ButtonMas0" << "Matricula.pdf" << "ButtonMatricula";
        QTest::addRow("1") << "ButtonMas1" << "PreciosMatricula.pdf" << "ButtonMatricula";
        QTest::addRow("2") << "ButtonMas2" << "NotaMedia.pdf" << "ButtonMatricula";
        QTest::addRow("3") << "ButtonMas3" << "Movilidad.pdf" << "ButtonMatricula";
        QTest::addRow("21") << "ButtonMas21" << "Tasa_Rendimiento.pdf" << "ButtonDific";
        QTest::addRow("22") << "ButtonMas22" << "Becas.pdf" << "ButtonDific";
        QTest::addRow("31") << "ButtonMas31" << "Grados.xlsx" << "ButtonTrabajo";
        QTest::addRow("32") << "ButtonMas32" << "CompletoInsercion.pdf" << "ButtonTrabajo";
    }
    // The same button is pressed in three states. With no local file it opens publisherUrl for the
    // file. With the file present it opens the local document and no URL. When documentOpens is
    // false it falls back to the URL again.
    void documents()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QString, view);
        QVERIFY(Press(w.get(), view.toLatin1().constData()));
        auto* b = test::control<QPushButton>(w.get(), button.toLatin1().constData());
        // Missing locally: the publisher's copy.
        QVERIFY(Press(b));
        QVERIFY(desk->documents.isEmpty());
        QCOMPARE(desk->urls, QList<QUrl>{publisherUrl("/materiales/est/" + file)});
        // Present: the local copy.
        fx->write("pdf/est/" + file.toStdString(), "%PDF-1.4\n");
        // The URL list is cleared so that the next check sees only what this press records.
        desk->urls.clear();
        QVERIFY(Press(b));
        QCOMPARE(desk->documents.size(), 1);
        QVERIFY(desk->documents[0].endsWith("/pdf/est/" + file));
        QVERIFY(desk->urls.isEmpty());
        // Present but the viewer cannot start: the web again.
        desk->documentOpens = false;
        QVERIFY(Press(b));
        QCOMPARE(desk->urls, QList<QUrl>{publisherUrl("/materiales/est/" + file)});
    }

    void webLabels()
    {
        // The first label opens the publisher's PDF. The second opens an https page, and only its
        // scheme and path are checked.
        QTest::mouseClick(test::control<QLabel>(w.get(), "LabelWeb"), Qt::LeftButton);
        QTest::mouseClick(test::control<QLabel>(w.get(), "LabelWeb2"), Qt::LeftButton);
        QCOMPARE(desk->urls.size(), 2);
        QCOMPARE(desk->urls[0], publisherUrl("/materiales/est/Universidad_Datosycifras.pdf"));
        QCOMPARE(desk->urls[1].path(), QString("/servicios-al-ciudadano/estadisticas/ultimas.html"));
        QCOMPARE(desk->urls[1].scheme(), QString("https"));
    }

    void webLabelUnderlinedUnderTheMouse()
    {
        // Sends a MouseMove with no buttons held at point (5, 5) of the target, without going
        // through the window system.
        auto move = [](QWidget* target) {
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &e);
        };
        move(test::control<QLabel>(w.get(), "LabelWeb"));
        QVERIFY(test::control<QLabel>(w.get(), "LabelWeb")->font().underline());
        QVERIFY(!test::control<QLabel>(w.get(), "LabelWeb2")->font().underline());
        // Moving over another part of the window removes the first label's underline, and hovering
        // the second label underlines only that one.
        move(FrameClient(w.get()));
        QVERIFY(!test::control<QLabel>(w.get(), "LabelWeb")->font().underline());
        move(test::control<QLabel>(w.get(), "LabelWeb2"));
        QVERIFY(test::control<QLabel>(w.get(), "LabelWeb2")->font().underline());
        // A Leave event on PanelEst1 also removes the underline.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(test::control<Panel>(w.get(), "PanelEst1"), &leave);
        QVERIFY(!test::control<QLabel>(w.get(), "LabelWeb2")->font().underline());
    }

    // ---- Hints of the grid ----

    void gridHints()
    {
        // The table view is opened first so that the grid has rows to hover.
        QVERIFY(Press(w.get(), "ButtonTrabajo"));
        QTableWidget* grid = test::control<QTableWidget>(w.get(), "reja");
        QWidget* view = grid->viewport();
        const QRect c11 = grid->visualRect(grid->model()->index(1, 1));
        const QRect c13 = grid->visualRect(grid->model()->index(1, 3));
        QTest::mouseMove(view, c11.topLeft() + QPoint(2, 2));
        // QTRY_COMPARE retries until the hint appears after the move has been handled.
        QTRY_COMPARE(grid->toolTip(), QString("Grados ordenados por la media de las 3 columnas"));
        // Within the cell the hint stays; in another cell it is that cell's.
        QTest::mouseMove(view, c11.topLeft() + QPoint(30, 5));
        QCOMPARE(grid->toolTip(), QString("Grados ordenados por la media de las 3 columnas"));
        QTest::mouseMove(view, c13.topLeft() + QPoint(2, 2));
        QTRY_COMPARE(grid->toolTip(), QString("(1) el porcentaje de los que han encontrado trabajo"));
        // Returning to row 1, column 1 brings its hint back after another cell's hint was shown.
        QTest::mouseMove(view, c11.center());
        QTRY_COMPARE(grid->toolTip(), QString("Grados ordenados por la media de las 3 columnas"));
    }

    // ---- Leaving ----

    void leavingReturnsToTheDegreesWindow_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addRow("back button") << false;
        QTest::addRow("close box") << true;
    }
    void leavingReturnsToTheDegreesWindow()
    {
        QFETCH(bool, closeBox);
        // Plain widgets are registered under the two ids the window uses when it is left.
        QWidget degrees;
        QWidget mainWindow;
        SetWindow(WindowId::Form1, &degrees);
        SetWindow(WindowId::form0, &mainWindow);
        QVERIFY(Press(w.get(), "ButtonTrabajo"));
        if (closeBox)
            w->close();
        else
            QVERIFY(Press(w.get(), "ButtonRetroEsta"));
        // Both ways of leaving hide the window, show the degrees window and keep the main window
        // hidden. They also hide the table panel and every document button, so a reopened window
        // starts as a new one.
        QVERIFY(w->isHidden());
        QVERIFY(degrees.isVisible());
        QVERIFY(mainWindow.isHidden());
        QVERIFY(test::control<Panel>(w.get(), "PanelInser")->isHidden());
        for (QPushButton* b : {test::control<QPushButton>(w.get(), "ButtonMas0"), test::control<QPushButton>(w.get(), "ButtonMas1"), test::control<QPushButton>(w.get(), "ButtonMas2"), test::control<QPushButton>(w.get(), "ButtonMas3"), test::control<QPushButton>(w.get(), "ButtonMas21"),
                               test::control<QPushButton>(w.get(), "ButtonMas22"), test::control<QPushButton>(w.get(), "ButtonMas31"), test::control<QPushButton>(w.get(), "ButtonMas32")})
            QVERIFY(b->isHidden());
        // The registrations are cleared before degrees and mainWindow are destroyed at the end of
        // the scope.
        ForgetWindows();
    }

    void openedFromTheDegreesWindow()
    {
        // The fixture's window is dropped, so only the two windows built here are registered.
        w.reset();
        test::DegreeFixture data;
        data.install();
        // The texts are assigned again after install, so they are in place when both windows are
        // built.
        useTexts();
        TForm1 degrees;
        TFormEstGra statistics;
        SetWindow(WindowId::Form1, &degrees);
        SetWindow(WindowId::FormEstGra, &statistics);
        degrees.show();
        QVERIFY(QTest::qWaitForWindowExposed(&degrees));
        // The info menu must be opened first, because the statistics button is pressed through it.
        QVERIFY(Press(&degrees, "BotMenuInfo"));
        QVERIFY(Press(&degrees, "ButEstadisticas"));
        QVERIFY(degrees.isHidden());
        QVERIFY(statistics.isVisible());
        QVERIFY(Press(&statistics, "ButtonRetroEsta"));
        QVERIFY(statistics.isHidden());
        QVERIFY(degrees.isVisible());
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        ForgetWindows();
    }

    // FormEstGra is not registered here, so the degrees window stays visible and shows exactly
    // SectionNotAvailableText.
    void notOpenedWithoutTheWindow()
    {
        w.reset();
        test::DegreeFixture data;
        data.install();
        TForm1 degrees;
        degrees.show();
        QVERIFY(QTest::qWaitForWindowExposed(&degrees));
        QVERIFY(Press(&degrees, "BotMenuInfo"));
        QVERIFY(Press(&degrees, "ButEstadisticas"));
        QVERIFY(degrees.isVisible());
        QCOMPARE(desk->messages, QStringList{SectionNotAvailableText()});
    }

    // ---- Creation ----

    void introduction()
    {
        QCOMPARE(test::control<QPushButton>(w.get(), "ButtonRetroEsta")->text(), QString("Retroceder"));
        QCOMPARE(test::control<QPushButton>(w.get(), "ButtonMatricula")->text(), QString("Matrícula"));
        QCOMPARE(test::control<QPushButton>(w.get(), "ButtonDific")->text(), QString("Rendimiento académico"));
        QCOMPARE(test::control<QPushButton>(w.get(), "ButtonTrabajo")->text(), QString("Empleo"));
        QCOMPARE(test::control<QLabel>(w.get(), "LabelWeb")->text(), QString("Ver en Internet"));
        QCOMPARE(test::control<QLabel>(w.get(), "LabelWeb")->toolTip(), QString("Abre la web"));
        QCOMPARE(test::control<QLabel>(w.get(), "LabelEst1")->text(), QString("Estadísticas"));
        // The second label starts with an empty first line above the source and course.
        QCOMPARE(test::control<QLabel>(w.get(), "LabelEst2")->text(), QString("\nFuente. Curso 2023-2024"));
        // (96, 72) depends on the screen set in initTestCase.
        QCOMPARE(test::control<Panel>(w.get(), "PanelEst1")->pos(), QPoint(96, 72));
        QVERIFY(test::control<QLabel>(w.get(), "LabelEst1")->font().bold());
        QCOMPARE(test::control<QLabel>(w.get(), "LabelEst1")->font().pointSize(), 12);
        QVERIFY(test::control<Panel>(w.get(), "PanelInser")->isHidden());
        // Searching all children covers every ButtonMas button, including any not listed by name
        // in the other tests.
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->objectName().startsWith("ButtonMas"))
                QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
        QVERIFY(desk->messages.isEmpty());
    }
};

// QTEST_MAIN is used because the window and its widgets need a full application object.
QTEST_MAIN(TestEstGrados)
#include "test_est_grados.moc"
