// The degree statistics window: chart rows and their places, the employment table and its
// explanation, documents and web pages, the hints of the grid, leaving the window.
#include "degreefixture.h"
#include "fixture.h"
#include "recordingdesktop.h"

#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "shared/colours.h"
#include "shared/data/comunes.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/frame.h"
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

namespace {

std::string padded(const std::string& s, std::size_t width)
{
    std::string r = s;
    r.resize(width, ' ');
    return r;
}

// A header and two degree lines in the layout of "insercion".
const std::string kHeader = padded("Grado", 41) + padded("(0)", 5) + " " + padded("(1)", 4) + " "
                            + padded("(2)", 4) + padded("(3)", 6);
const std::string kLine1 =
    "001 " + padded("Educaci\xF3n Social", 40) + "  3706" + " " + " 94%" + " " + " 93%" + " " + "36.607";
const std::string kLine2 =
    "002 " + padded("Medicina", 40) + "   751" + " " + " 87%" + " " + " 92%" + " " + "31.797";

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

QStringList labelsOf(const std::vector<StatBar>& rows)
{
    QStringList l;
    for (const StatBar& r : rows)
        l << r.label;
    return l;
}

QList<double> valuesOf(const std::vector<StatBar>& rows)
{
    QList<double> v;
    for (const StatBar& r : rows)
        v << r.value;
    return v;
}

}  // namespace

class TestEstGrados : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DataFixture> fx;
    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TFormEstGra> w;

    std::string est(const char* name) const { return fx->path(std::string("pdf/est/") + name).string(); }

    void writeEmployment(const std::vector<std::string>& lines)
    {
        fx->write("pdf/est/insercion", test::joinLines(lines));
    }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = w->reja->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    // Every pixel of the chart has the panel's colour.
    bool chartIsEmpty() const
    {
        const QImage image = w->chart1->grab().toImage();
        const QRgb back = toQColor(ColourListBack).rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != back)
                    return false;
        return true;
    }

private slots:
    void init()
    {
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
    }
    void cleanup()
    {
        w.reset();
        ForgetWindows();
        desk.reset();
        fx.reset();
    }

    // ---- Chart rows ----

    void branchIcons_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("icon");
        const int rows[][2] = {{1, 1}, {2, 4}, {3, 0}, {4, 2}, {5, 5}, {6, 3}, {7, 6}, {0, 6}, {-1, 6}, {8, 6}};
        for (const auto& r : rows)
            QTest::addRow("%d", r[0]) << r[0] << r[1];
    }
    void branchIcons()
    {
        QFETCH(int, position);
        QFETCH(int, icon);
        QCOMPARE(StatBranchIcon(position), icon);
    }

    void sortKeepsEqualValuesInOrder()
    {
        std::vector<StatBar> bars{{"a", 5, "", 1}, {"b", 7, "", 2}, {"c", 5, "", 3}, {"d", 9, "", 4}, {"e", 7, "", 5}};
        SortStatBars(bars);
        QCOMPARE(labelsOf(bars), (QStringList{"d", "b", "e", "a", "c"}));
        std::vector<StatBar> one{{"x", 1, "", 1}}, none;
        SortStatBars(one);
        SortStatBars(none);
        QCOMPARE(one.front().label, QString("x"));
    }

    void chartsInOrder_data()
    {
        QTest::addColumn<bool>("enrolment");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("positions");
        QTest::addRow("enrolment")
            << true
            << QStringList{"Ramas...", "Sociales", "Salud", "Ingeniería", "Artes", "Ciencias", "Por tipo",
                           "Públicas", "Privadas"}
            << QList<double>{0, 46, 20, 19, 10, 6, 0, 75, 25} << QList<int>{-1, 1, 4, 2, 3, 5, -1, 0, 0};
        QTest::addRow("performance")
            << false
            << QStringList{"Ramas", "Salud", "Sociales", "Artes", "Ciencias", "Ingeniería", "Total",
                           "Públicas", "Privadas"}
            << QList<double>{0, 83.5, 79.6, 75.9, 73.6, 66.9, 77.4, 75.6, 85.6}
            << QList<int>{-1, 4, 1, 3, 5, 2, 0, 0, 0};
    }
    void chartsInOrder()
    {
        QFETCH(bool, enrolment);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, positions);
        const std::vector<StatBar> rows = enrolment ? EnrolmentChartRows() : PerformanceChartRows();
        QCOMPARE(labelsOf(rows), labels);
        QCOMPARE(valuesOf(rows), values);
        QList<int> p;
        for (const StatBar& r : rows)
            p << r.position;
        QCOMPARE(p, positions);
    }

    void barPlaces_data()
    {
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
        QCOMPARE(p.labelX, 220);
    }

    // ---- Employment table ----

    void employmentCells_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("cells");
        QTest::addRow("header") << QString::fromLatin1(kHeader.c_str()) << 1
                                << QStringList{"", padded("Grado", 41).c_str(), "  (0)  ", "  (1) ",
                                               "  (2) ", "  (3)   "};
        QTest::addRow("degree") << QString::fromLatin1(kLine1.c_str()) << 2
                                << QStringList{"1", QString("Educación Social").leftJustified(40), "  3706",
                                               " 94%", " 93%", "36.607"};
        QTest::addRow("short") << QString("007 Medicina     120") << 8
                               << QStringList{"7", "Medicina     120", "", "", "", ""};
        QTest::addRow("cut in the second column") << QString("009 " + QString(40, 'x') + "  12") << 10
                                                  << QStringList{"9", QString(40, 'x'), "  12", "", "", ""};
        QTest::addRow("empty") << QString() << 3 << QStringList{"2", "", "", "", "", ""};
    }
    void employmentCells()
    {
        QFETCH(QString, line);
        QFETCH(int, number);
        QFETCH(QStringList, cells);
        QStringList expected = cells;
        QCOMPARE(EmploymentCells(line.toLatin1().toStdString(), number), expected);
    }

    void employmentLinesAreTrimmed()
    {
        fx->write("pdf/est/insercion", "  Grado  \r\n\t001 Medicina \t\r\n\r\nlast");
        std::vector<std::string> lines;
        int count = -1;
        std::string message;
        QVERIFY(ReadEmploymentLines(est("insercion"), lines, count, message));
        QCOMPARE(count, 4);
        QCOMPARE(lines.size(), std::size_t(5));
        QCOMPARE(lines[1], std::string("Grado"));
        QCOMPARE(lines[2], std::string("001 Medicina"));
        QCOMPARE(lines[3], std::string());
        QCOMPARE(lines[4], std::string("last"));
        QVERIFY(!ReadEmploymentLines(est("nothing"), lines, count, message));
        QCOMPARE(count, 0);
        QCOMPARE(message, MissingFileMessage(est("nothing")));
    }

    void employmentView()
    {
        w->ButtonMatriculaClick();
        w->ButtonTrabajoClick();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QVERIFY(!w->PanelInser->isHidden());
        QCOMPARE(w->LabelInser->text(), QString("Explicaciones de la Tabla"));
        QCOMPARE(w->LabelInser2->text(), QString("Tabla - Datos: 2023"));
        for (QPushButton* b : {w->ButtonMas0, w->ButtonMas1, w->ButtonMas2, w->ButtonMas3, w->ButtonMas21,
                               w->ButtonMas22})
            QVERIFY(b->isHidden());
        QVERIFY(!w->ButtonMas31->isHidden());
        QVERIFY(!w->ButtonMas32->isHidden());
        QCOMPARE(w->ButtonMas31->text(), QString("Bajar tabla Excel"));

        QCOMPARE(w->reja->rowCount(), 3);
        QCOMPARE(w->reja->columnCount(), 6);
        QCOMPARE(cell(0, 2), QString("  (0)  "));
        QCOMPARE(cell(1, 0), QString("1"));
        QCOMPARE(cell(1, 1).trimmed(), QString("Educación Social"));
        QCOMPARE(cell(2, 2), QString("   751"));
        QCOMPARE(cell(2, 5), QString("31.797"));
        const int widths[] = {40, 265, 60, 40, 40, 60};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(w->reja->columnWidth(c), widths[c]);

        // The explanation: plain text, first line and every "Explicaciones" red and bold.
        RichMemo* m = w->RichSalidas;
        QCOMPARE(m->line(2), QString("Texto con <b>marcas</b> y explicaciones."));
        const QColor red = toQColor(0x0000FF);
        QCOMPARE(m->textAttributes(0).colour, red);
        QVERIFY(m->textAttributes(20).bold);  // "tabla", end of the first line
        const int last = m->search("Explicaciones finales", 0);
        QVERIFY(last > 0);
        QVERIFY(m->textAttributes(last + 3).bold);
        QCOMPARE(m->textAttributes(last + 3).colour, red);
        QVERIFY(!m->textAttributes(last + 16).bold);  // "finales"
        const int inside = m->search("marcas", 0);
        QVERIFY(!m->textAttributes(inside).bold);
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
        std::filesystem::remove(est(missing.toLatin1().constData()));
        w->ButtonTrabajoClick();
        QCOMPARE(desk->messages,
                 QStringList{QString::fromStdString(MissingFileMessage(DataDir + "pdf/est/" + missing.toStdString()))});
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QVERIFY(!w->PanelInser->isHidden());
        if (missing == "insercion") {
            QCOMPARE(w->reja->rowCount(), 0);
            QVERIFY(w->RichSalidas->lineCount() > 3);
        } else {
            QCOMPARE(w->reja->rowCount(), 3);
            QVERIFY(w->RichSalidas->toPlainText().isEmpty());
        }
    }

    void tableOverCapacity()
    {
        std::vector<std::string> lines{kHeader};
        for (int i = 0; i < kEmploymentCapacity; ++i)
            lines.push_back(kLine1);
        writeEmployment(lines);
        w->ButtonTrabajoClick();
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("insercion"));
        QVERIFY(desk->messages[0].contains("150"));
        QCOMPARE(w->reja->rowCount(), 0);
        QCOMPARE(StartupFailed, std::uint8_t(0));

        lines.pop_back();
        writeEmployment(lines);
        desk->messages.clear();
        w->ButtonTrabajoClick();
        QVERIFY(desk->messages.isEmpty());
        QCOMPARE(w->reja->rowCount(), kEmploymentCapacity);
    }

    // ---- Charts on screen ----

    void chartViews()
    {
        QVERIFY(chartIsEmpty());
        w->ButtonMatriculaClick();
        QCOMPARE(w->LabelEst1->text(), QString("Matriculados   2023-2024"));
        QCOMPARE(w->LabelEst2->text(), QString("Rama mayor: Sociales\nEn públicas: 75%"));
        for (QPushButton* b : {w->ButtonMas0, w->ButtonMas1, w->ButtonMas2, w->ButtonMas3})
            QVERIFY(!b->isHidden());
        for (QPushButton* b : {w->ButtonMas21, w->ButtonMas22, w->ButtonMas31, w->ButtonMas32})
            QVERIFY(b->isHidden());
        // The first bar (row 2, y 45) is green from x 350; its value box yellow after the connector.
        QImage image = w->chart1->grab().toImage();
        QCOMPARE(QColor(image.pixel(360, 55)), toQColor(0x008000));
        QCOMPARE(QColor(image.pixel(452 + 15 + 55, 47)), toQColor(0x00FFFF));
        QCOMPARE(w->StatChartRow, 9);

        w->ButtonDificClick();
        QCOMPARE(w->LabelEst1->text(), QString("Tasa de rendimiento 2021-22"));
        QCOMPARE(w->LabelEst2->text(), QString("Aprobados\nsobre matriculados\nMedia: 77,40%"));
        QVERIFY(!w->ButtonMas21->isHidden());
        QVERIFY(w->ButtonMas0->isHidden());
        image = w->chart1->grab().toImage();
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
    void repaintKeepsTheTable()
    {
        QFETCH(int, chartBefore);
        if (chartBefore == 1)
            w->ButtonMatriculaClick();
        if (chartBefore == 2)
            w->ButtonDificClick();
        w->ButtonTrabajoClick();
        QVERIFY(w->rowsToPaint().empty());
        QVERIFY(chartIsEmpty());
        QVERIFY(!w->PanelInser->isHidden());
        // A chart button brings the chart back over the table's place.
        w->ButtonDificClick();
        QVERIFY(w->PanelInser->isHidden());
        QCOMPARE(w->rowsToPaint().size(), std::size_t(9));
    }

    // ---- Documents and web pages ----

    void documents_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addRow("0") << "ButtonMas0" << "Matricula.pdf";
        QTest::addRow("1") << "ButtonMas1" << "PreciosMatricula.pdf";
        QTest::addRow("2") << "ButtonMas2" << "NotaMedia.pdf";
        QTest::addRow("3") << "ButtonMas3" << "Movilidad.pdf";
        QTest::addRow("21") << "ButtonMas21" << "Tasa_Rendimiento.pdf";
        QTest::addRow("22") << "ButtonMas22" << "Becas.pdf";
        QTest::addRow("31") << "ButtonMas31" << "Grados.xlsx";
        QTest::addRow("32") << "ButtonMas32" << "CompletoInsercion.pdf";
    }
    void documents()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        auto* b = w->findChild<QPushButton*>(button);
        QVERIFY(b);
        // Missing locally: the publisher's copy.
        b->click();
        QVERIFY(desk->documents.isEmpty());
        QCOMPARE(desk->urls, QList<QUrl>{publisherUrl("/materiales/est/" + file)});
        // Present: the local copy.
        fx->write("pdf/est/" + file.toStdString(), "%PDF-1.4\n");
        desk->urls.clear();
        b->click();
        QCOMPARE(desk->documents.size(), 1);
        QVERIFY(desk->documents[0].endsWith("/pdf/est/" + file));
        QVERIFY(desk->urls.isEmpty());
        // Present but the viewer cannot start: the web again.
        desk->documentOpens = false;
        b->click();
        QCOMPARE(desk->urls, QList<QUrl>{publisherUrl("/materiales/est/" + file)});
    }

    void webLabels()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w->LabelWeb, Qt::LeftButton);
        QTest::mouseClick(w->LabelWeb2, Qt::LeftButton);
        QCOMPARE(desk->urls.size(), 2);
        QCOMPARE(desk->urls[0], publisherUrl("/materiales/est/Universidad_Datosycifras.pdf"));
        QCOMPARE(desk->urls[1].path(), QString("/servicios-al-ciudadano/estadisticas/ultimas.html"));
        QCOMPARE(desk->urls[1].scheme(), QString("https"));
    }

    void webLabelUnderlinedUnderTheMouse()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto move = [](QWidget* target) {
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &e);
        };
        move(w->LabelWeb);
        QVERIFY(w->LabelWeb->font().underline());
        QVERIFY(!w->LabelWeb2->font().underline());
        move(FrameClient(w.get()));
        QVERIFY(!w->LabelWeb->font().underline());
        w->LabelWebMouseMove(w->LabelWeb2);
        QVERIFY(w->LabelWeb2->font().underline());
        w->PanelEst1MouseLeave();
        QVERIFY(!w->LabelWeb2->font().underline());
    }

    // ---- Hints of the grid ----

    void gridHints()
    {
        w->show();
        w->ButtonTrabajoClick();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect c11 = w->reja->visualRect(w->reja->model()->index(1, 1));
        const QRect c13 = w->reja->visualRect(w->reja->model()->index(1, 3));
        w->rejaMouseMove(c11.topLeft() + QPoint(2, 2));
        QCOMPARE(w->reja->toolTip(), QString("Grados ordenados por la media de las 3 columnas"));
        const int cancels = w->HintCancels;
        w->rejaMouseMove(c11.topLeft() + QPoint(30, 5));
        QCOMPARE(w->HintCancels, cancels);
        QCOMPARE(w->LastHintCell, QPoint(1, 1));
        w->rejaMouseMove(c13.topLeft() + QPoint(2, 2));
        QCOMPARE(w->HintCancels, cancels + 1);
        QCOMPARE(w->reja->toolTip(),
                 QString("(1) el porcentaje de los que han encontrado trabajo"));
        // Through real mouse moves over the viewport.
        QTest::mouseMove(w->reja->viewport(), c11.center());
        QTRY_COMPARE(w->LastHintCell, QPoint(1, 1));
        QCOMPARE(w->reja->toolTip(), QString("Grados ordenados por la media de las 3 columnas"));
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
        QWidget degrees;
        QWidget mainWindow;
        SetWindow(WindowId::Form1, &degrees);
        SetWindow(WindowId::form0, &mainWindow);
        w->show();
        w->ButtonTrabajoClick();
        if (closeBox)
            w->close();
        else
            w->ButtonRetroEsta->click();
        QVERIFY(w->isHidden());
        QVERIFY(degrees.isVisible());
        QVERIFY(!mainWindow.isVisible());
        QVERIFY(w->PanelInser->isHidden());
        for (QPushButton* b : {w->ButtonMas0, w->ButtonMas1, w->ButtonMas2, w->ButtonMas3, w->ButtonMas21,
                               w->ButtonMas22, w->ButtonMas31, w->ButtonMas32})
            QVERIFY(b->isHidden());
        ForgetWindows();
    }

    void openedFromTheDegreesWindow()
    {
        w.reset();
        test::DegreeFixture data;
        data.install();
        useTexts();
        TForm1 degrees;
        TFormEstGra statistics;
        SetWindow(WindowId::Form1, &degrees);
        SetWindow(WindowId::FormEstGra, &statistics);
        degrees.show();
        degrees.ButEstadisticas->click();
        QVERIFY(degrees.isHidden());
        QVERIFY(statistics.isVisible());
        statistics.ButtonRetroEsta->click();
        QVERIFY(statistics.isHidden());
        QVERIFY(degrees.isVisible());
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        ForgetWindows();
    }

    void notOpenedWithoutTheWindow()
    {
        w.reset();
        test::DegreeFixture data;
        data.install();
        TForm1 degrees;
        degrees.show();
        degrees.ButEstadisticas->click();
        QVERIFY(degrees.isVisible());
        QCOMPARE(desk->messages, QStringList{SectionNotAvailableText()});
    }

    // ---- The shipped data folder (source tree) ----

    void shippedEmploymentTable()
    {
        const auto dir = test::sampleDataDir() / "pdf" / "est";
        std::vector<std::string> lines;
        int count = 0;
        std::string message;
        QVERIFY(ReadEmploymentLines(dir / "insercion", lines, count, message));
        QVERIFY(count <= kEmploymentCapacity);
        QCOMPARE(count - 1, 108);  // the first column's hint
        QStringList marks;
        for (const QString& c : EmploymentCells(lines[1], 1).mid(2))
            marks << c.trimmed();
        QCOMPARE(marks, (QStringList{"(0)", "(1)", "(2)", "(3)"}));
        for (int i = 2; i <= count; ++i) {
            const QStringList cells = EmploymentCells(lines[std::size_t(i)], i);
            const QString where = QString("line %1: %2").arg(i).arg(cells.join('|'));
            QVERIFY2(lines[std::size_t(i)].size() == 67, qPrintable(where));
            QVERIFY2(lines[std::size_t(i)].substr(0, 3) == QString::asprintf("%03d", i - 1).toStdString(),
                     qPrintable(where));
            QVERIFY2(!cells[1].trimmed().isEmpty() && cells[1].size() == 40, qPrintable(where));
            bool ok = false;
            QVERIFY2(cells[2].trimmed().toInt(&ok) > 0 && ok, qPrintable(where));
            for (int c : {3, 4})
                QVERIFY2(cells[c].endsWith('%') && cells[c].chopped(1).trimmed().toInt(&ok) <= 100 && ok,
                         qPrintable(where));
            QVERIFY2(QRegularExpression("^\\d{2}\\.\\d{3}$").match(cells[5]).hasMatch(), qPrintable(where));
        }
        std::vector<std::string> explanation;
        QVERIFY(ReadEmploymentLines(dir / "resins", explanation, count, message));
        QVERIFY(count > 2);
        QVERIFY(explanation[1].find("Explicaciones") == 0);
    }

    // ---- Creation ----

    void introduction()
    {
        QCOMPARE(w->ButtonRetroEsta->text(), QString("Retroceder"));
        QCOMPARE(w->ButtonMatricula->text(), QString("Matrícula"));
        QCOMPARE(w->ButtonDific->text(), QString("Rendimiento académico"));
        QCOMPARE(w->ButtonTrabajo->text(), QString("Empleo"));
        QCOMPARE(w->LabelWeb->text(), QString("Ver en Internet"));
        QCOMPARE(w->LabelWeb->toolTip(), QString("Abre la web"));
        QCOMPARE(w->LabelEst1->text(), QString("Estadísticas"));
        QCOMPARE(w->LabelEst2->text(), QString("\nFuente. Curso 2023-2024"));
        QCOMPARE(w->PanelEst1->pos(), QPoint(96, 72));
        QVERIFY(w->LabelEst1->font().bold());
        QCOMPARE(w->LabelEst1->font().pointSize(), 12);
        QVERIFY(w->PanelInser->isHidden());
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->objectName().startsWith("ButtonMas"))
                QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
        QVERIFY(desk->messages.isEmpty());
    }
};

QTEST_MAIN(TestEstGrados)
#include "test_est_grados.moc"
