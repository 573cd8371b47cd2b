// The figures of the degree statistics: the rows of the two charts in their order and the
// employment table's lines and cells, over small files and over the shipped data folder.
#include "employmentlines.h"
#include "fixture.h"

#include "shared/data/degreestats.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tavrino;

namespace {

using test::kHeader;
using test::kLine1;
using test::padded;

// Registers the interface texts the chart rows take their labels from, by number; chartsInOrder
// expects these exact words, so changing a text here changes the labels that test expects.
void useTexts()
{
    const std::pair<int, const char*> texts[] = {
        {375, "Ramas"}, {402, "Públicas"}, {403, "Privadas"}, {421, "Por tipo"}, {426, "Total"},
        {515, "Artes"}, {516, "Ciencias"}, {517, "Sociales"}, {518, "Ingeniería"}, {519, "Salud"}};
    for (const auto& [n, t] : texts)
        AssignUIText(n, t);
}

// Turns the rows' labels into a QStringList so that QCOMPARE can print both lists when they
// differ.
QStringList labelsOf(const std::vector<StatBar>& rows)
{
    QStringList l;
    for (const StatBar& r : rows)
        l << QString::fromStdString(r.label);
    return l;
}

// Collects the bar values in row order, for the same reason as labelsOf.
QList<double> valuesOf(const std::vector<StatBar>& rows)
{
    QList<double> v;
    for (const StatBar& r : rows)
        v << r.value;
    return v;
}

// Splits one table line with EmploymentCells and turns its cells into QStrings; the number is
// passed through unchanged and, as employmentCells shows, it decides the first cell.
QStringList cellsOf(const std::string& line, int number)
{
    QStringList l;
    for (const std::string& c : EmploymentCells(line, number))
        l << QString::fromStdString(c);
    return l;
}

}  // namespace

// Each test gets a new DataFixture from init, which cleanup drops, so no file written by one test
// is seen by the next.
class TestDegreeStats : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DataFixture> fx;

    // Builds the path of a file under the fixture's pdf/est folder, where the employment files are
    // looked for.
    std::string est(const char* name) const { return fx->path(std::string("pdf/est/") + name).string(); }

private slots:
    // The pdf/est folder must exist before any fixture write under it, and the texts must be
    // assigned before any chart rows are built.
    void init()
    {
        fx = std::make_unique<test::DataFixture>();
        std::filesystem::create_directories(fx->path("pdf/est"));
        useTexts();
    }
    void cleanup() { fx.reset(); }

    // Positions 1 to 7 map to icons (for example 2 gives 4, 7 gives 6); 0, -1 and 8 lie outside
    // that range and also give 6.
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

    // Values 5, 7, 5, 9, 7 must come out as 9, 7, 7, 5, 5, with b before e and a before c, so the
    // sort is descending and keeps the input order of equal values.
    void sortKeepsEqualValuesInOrder()
    {
        std::vector<StatBar> bars{{"a", 5, "", 1}, {"b", 7, "", 2}, {"c", 5, "", 3}, {"d", 9, "", 4}, {"e", 7, "", 5}};
        SortStatBars(bars);
        QCOMPARE(labelsOf(bars), (QStringList{"d", "b", "e", "a", "c"}));
        // A single bar and an empty vector must both sort without failing, and the single bar must
        // stay unchanged.
        std::vector<StatBar> one{{"x", 1, "", 1}}, none;
        SortStatBars(one);
        SortStatBars(none);
        QCOMPARE(one.front().label, std::string("x"));
    }

    // In both charts a heading row has value 0 and position -1, the five branches follow in
    // descending value with positions 1 to 5, and the closing rows have position 0. In the
    // enrolment chart a second heading ("Por tipo") precedes 75 and 25. In the performance chart
    // "Total" (77.4) comes before the public and private rows.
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
        // The flag chooses which of the two row builders is checked against the same expected
        // columns.
        const std::vector<StatBar> rows = enrolment ? EnrolmentChartRows() : PerformanceChartRows();
        QCOMPARE(labelsOf(rows), labels);
        QCOMPARE(valuesOf(rows), values);
        // Positions are collected separately because StatBar has no QTest comparison of its own.
        QList<int> p;
        for (const StatBar& r : rows)
            p << r.position;
        QCOMPARE(p, positions);
    }

    // The first cell is taken from the number and not from the line's digits: number 3 with an
    // empty line still gives "2", and number 1, the header, gives an empty cell. The other cells
    // keep their blanks. A line that is too short leaves the cells past its end empty, and a field
    // cut short keeps what is there ("  12").
    void employmentCells_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("cells");
        // The header uses number 1; its marker cells keep their surrounding blanks, such as "  (0)
        // ".
        QTest::addRow("header") << QString::fromLatin1(kHeader.c_str()) << 1
                                << QStringList{"", padded("Grado", 41).c_str(), "  (0)  ", "  (1) ",
                                               "  (2) ", "  (3)   "};
        // kLine1 is laid out as a 4-byte code, a 40-byte name, then "  3706", " 94%", " 93%" and
        // "36.607" separated by single blanks, 67 bytes in all.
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
        // The line goes through Latin-1 both ways, so its non-ASCII byte reaches EmploymentCells
        // unchanged.
        QCOMPARE(cellsOf(line.toLatin1().toStdString(), number), expected);
    }

    // Leading and trailing blanks, tabs and CR LF ends are stripped. An empty line stays as an
    // empty entry, and a final line without an end still counts, which gives 4 lines. The vector
    // is indexed from 1, so its size is 5 and entry 0 is unused.
    void employmentLinesAreTrimmed()
    {
        fx->write("pdf/est/insercion", "  Grado  \r\n\t001 Medicina \t\r\n\r\nlast");
        std::vector<std::string> lines;
        // Starting at -1 shows that the call sets the count even when it fails, here to 0.
        int count = -1;
        std::string message;
        QVERIFY(ReadEmploymentLines(est("insercion"), lines, count, message));
        QCOMPARE(count, 4);
        QCOMPARE(lines.size(), std::size_t(5));
        QCOMPARE(lines[1], std::string("Grado"));
        QCOMPARE(lines[2], std::string("001 Medicina"));
        QCOMPARE(lines[3], std::string());
        QCOMPARE(lines[4], std::string("last"));
        // On a missing file the call returns false, resets count to 0 and gives exactly
        // MissingFileMessage for that path.
        QVERIFY(!ReadEmploymentLines(est("nothing"), lines, count, message));
        QCOMPARE(count, 0);
        QCOMPARE(message, MissingFileMessage(est("nothing")));
    }

    // A table longer than its capacity gives no lines and says where it overflows.
    void employmentLinesUpToTheCapacity_data()
    {
        // Exactly kEmploymentCapacity lines still read; one line more fails.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("full") << kEmploymentCapacity << true;
        QTest::newRow("one more") << kEmploymentCapacity + 1 << false;
    }
    void employmentLinesUpToTheCapacity()
    {
        QFETCH(int, size);
        QFETCH(bool, read);
        std::string text;
        // Each line ends with CR LF; the final line end adds no extra empty line, so the count
        // equals size.
        for (int i = 0; i < size; ++i)
            text += "linea\r\n";
        fx->write("pdf/est/insercion", text);
        std::vector<std::string> lines;
        int count = -1;
        std::string message;
        QCOMPARE(ReadEmploymentLines(est("insercion"), lines, count, message), read);
        QCOMPARE(count, read ? size : 0);
        // The vector holds count + 1 entries because index 0 is unused; on failure only that slot
        // remains.
        QCOMPARE(lines.size(), std::size_t(read ? size + 1 : 1));
        QCOMPARE(message.empty(), read);
        // The error names the first line past the capacity, kEmploymentCapacity + 1, together with
        // tooManyLines of the capacity.
        if (!read)
            QCOMPARE(message, dataErrorMessage(est("insercion"), kEmploymentCapacity + 1,
                                               tooManyLines(kEmploymentCapacity)));
    }

    // ---- The shipped data folder (source tree) ----

    void shippedEmploymentTable()
    {
        // Reads the real table from the sample data folder rather than from the fixture.
        const auto dir = test::sampleDataDir() / "pdf" / "est";
        std::vector<std::string> lines;
        int count = 0;
        std::string message;
        QVERIFY(ReadEmploymentLines(dir / "insercion", lines, count, message));
        QVERIFY(count <= kEmploymentCapacity);
        // 108 degree lines follow the header.
        QCOMPARE(count - 1, 108);  // the first column's hint
        QStringList marks;
        // The header's cells from index 2 onward, with blanks trimmed, must be the four column
        // markers.
        for (const QString& c : cellsOf(lines[1], 1).mid(2))
            marks << c.trimmed();
        QCOMPARE(marks, (QStringList{"(0)", "(1)", "(2)", "(3)"}));
        for (int i = 2; i <= count; ++i) {
            const QStringList cells = cellsOf(lines[std::size_t(i)], i);
            // A readable dump of the line's cells, printed with any failed check below.
            const QString where = QString("line %1: %2").arg(i).arg(cells.join('|'));
            // 67 bytes is the same fixed layout as kLine1: 4 + 40 + 6 + 1 + 4 + 1 + 4 + 1 + 6.
            QVERIFY2(lines[std::size_t(i)].size() == 67, qPrintable(where));
            // Degree codes must run 001, 002, ... in file order, so code = line index - 1.
            QVERIFY2(lines[std::size_t(i)].substr(0, 3) == QString::asprintf("%03d", i - 1).toStdString(),
                     qPrintable(where));
            QVERIFY2(!cells[1].trimmed().isEmpty() && cells[1].size() == 40, qPrintable(where));
            bool ok = false;
            QVERIFY2(cells[2].trimmed().toInt(&ok) > 0 && ok, qPrintable(where));
            // Both percentage cells must end in '%' and hold an integer of at most 100.
            for (int c : {3, 4})
                QVERIFY2(cells[c].endsWith('%') && cells[c].chopped(1).trimmed().toInt(&ok) <= 100 && ok,
                         qPrintable(where));
            // The last cell must look like "36.607": two digits, a dot and three digits.
            QVERIFY2(QRegularExpression("^\\d{2}\\.\\d{3}$").match(cells[5]).hasMatch(), qPrintable(where));
        }
        std::vector<std::string> explanation;
        // The explanation file is read by the same reader, reusing count and message; its first
        // real line must begin with "Explicaciones".
        QVERIFY(ReadEmploymentLines(dir / "resins", explanation, count, message));
        QVERIFY(count > 2);
        QVERIFY(explanation[1].find("Explicaciones") == 0);
    }
};

QTEST_GUILESS_MAIN(TestDegreeStats)
#include "test_degreestats.moc"
