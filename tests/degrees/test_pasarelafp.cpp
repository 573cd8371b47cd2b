/*
 * Tests the university cut-off and weighting window TForm6 through its named widgets and the
 * shared degree tables. setDegree fills a degree's marks and universities, and pressing a
 * threshold button fills grid L with each degree that has marks at or above that threshold,
 * together with its counts. Clicking a degree fills listCalc with the universities that reach the
 * threshold and their marks, and pressing a threshold again clears that choice. The weighting
 * panel lists the PDF files under DataDir's pdf folder; a double-click opens the local file, or a
 * web address when the file is gone. Globals are reset in init before every test.
 */
#include "controls.h"
#include "shared/data/handover.h"
#include "degrees/pasarelaFP.h"
#include "fixture.h"
#include "recordingdesktop.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/desktop.h"
#include "widgethelpers.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QDir>
#include <QFontMetrics>
#include <QSet>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace tavrino;

namespace {

// Degree d taught at universities 1.. with these marks in tenths.
void setDegree(int d, const std::string& name, std::initializer_list<int> marks)
{
    // Entry 0 of each table holds the count and entries 1 to n the values, so mark k belongs to
    // university k; both are bytes, so marks and counts stay within 0 to 255.
    DegreeNames[d] = name;
    DegreeCutoffMarks[d][0] = std::uint8_t(marks.size());
    DegreeUniversities[d][0] = std::uint8_t(marks.size());
    int k = 0;
    for (int m : marks) {
        ++k;
        DegreeCutoffMarks[d][k] = std::uint8_t(m);
        DegreeUniversities[d][k] = std::uint8_t(k);
    }
}

// Returns an empty string when the cell has no item, so a missing cell compares like an empty one.
QString cell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

using test::items;
using test::Press;
using test::PressCell;
using test::PressRow;

// The button of each threshold in tenths.
const char* thresholdButton(int threshold)
{
    // Buttoncorte6 is 60 tenths and Buttoncorte7 is 80; any other value, here only 100, picks
    // ButtonCorte8.
    return threshold == 60 ? "Buttoncorte6" : threshold == 80 ? "Buttoncorte7" : "ButtonCorte8";
}

}  // namespace

class TestPasarelaFP : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm6> form;

    // c looks up a child of the form by object name, cast to T, through test::control.
    template <class T = QWidget>
    T* c(const char* name) const { return test::control<T>(form.get(), name); }
    QTableWidget* grid(const char* name) const { return c<QTableWidget>(name); }
    // The window on screen with its cut-off panel in front, as the degrees window opens it.
    void showCutoff()
    {
        form->show();
        form->ShowCutoffPanel();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void showWeighting()
    {
        form->show();
        form->ShowWeightingPanel();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private slots:
    void init()
    {
        ResetHandOverState();
        // Four universities are named so that university numbers 1 to 4 resolve to names; no
        // degree exists until a test adds one.
        UniversityCount = 4;
        UniversityNames[1] = "Universidad de Almería";
        UniversityNames[2] = "Universidad de Cádiz";
        UniversityNames[3] = "Universidad de Córdoba";
        UniversityNames[4] = "Universidad de Granada";
        DegreeCount = 0;
        form = std::make_unique<TForm6>();
    }
    void cleanup() { form.reset(); }

    void countLine_data()
    {
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("count");  // empty: the degree is absent
        // At 80 tenths, 85 and 80 reach the threshold, giving 2; the 10 is left out of the total,
        // giving 3; each count is right-aligned in two places.
        QTest::newRow("hits among marks, no-mark skipped")
            << QList<int>{10, 85, 79, 80} << 80 << " 2  ( 3)";
        QTest::newRow("every mark is no mark") << QList<int>{10, 10} << 60 << "";
        QTest::newRow("nothing reaches the threshold") << QList<int>{95, 99} << 100 << "";
        // At 100 tenths, 120, 110, 101 and the seven 100s make 10 hits out of 12 marks, so both
        // fields fill their two places.
        QTest::newRow("two-digit counts")
            << QList<int>{120, 110, 101, 100, 100, 100, 100, 100, 100, 100, 99, 50} << 100
            << "10  (12)";
    }
    void countLine()
    {
        QFETCH(QList<int>, marks);
        QFETCH(int, threshold);
        QFETCH(QString, count);
        DegreeCount = 2;
        setDegree(1, "Medicina", {});
        // Medicina is rewritten with the row's marks, and universities cycle through 1 to 4 so
        // that every mark belongs to a named university.
        DegreeCutoffMarks[1][0] = DegreeUniversities[1][0] = std::uint8_t(marks.size());
        for (int k = 0; k < marks.size(); ++k) {
            DegreeCutoffMarks[1][k + 1] = std::uint8_t(marks[k]);
            DegreeUniversities[1][k + 1] = std::uint8_t(1 + k % 4);
        }
        // Enfermería at 120 reaches every threshold used, so an absent Medicina still leaves one
        // row to check against.
        setDegree(2, "Enfermería", {120});
        showCutoff();
        QVERIFY(Press(form.get(), thresholdButton(threshold)));
        QVERIFY(!grid("L")->isHidden());
        if (count.isEmpty()) {
            QCOMPARE(grid("L")->rowCount(), 1);
            QCOMPARE(cell(grid("L"), 0, 0), QString("Enfermería"));
        } else {
            QCOMPARE(grid("L")->rowCount(), 2);
            QCOMPARE(cell(grid("L"), 0, 0), QString("Medicina"));
            QCOMPARE(cell(grid("L"), 0, 1), count);
        }
    }

    void degreeClickListsItsUniversities()
    {
        DegreeCount = 2;
        setDegree(1, "Medicina", {10, 85, 79, 105});
        setDegree(2, "Derecho", {50});
        showCutoff();
        QVERIFY(Press(form.get(), "Buttoncorte7"));
        // The label repeats the caption of the threshold button pressed.
        QCOMPARE(c<QLabel>("LabelMasde")->text(), c<QPushButton>("Buttoncorte7")->text());
        QCOMPARE(grid("L")->rowCount(), 1);
        QVERIFY(PressCell(grid("L"), 0, 0));
        QCOMPARE(c<QLabel>("LabelCorte3")->text(), QString("Medicina"));
        QVERIFY(!grid("listCalc")->isHidden());
        QCOMPARE(grid("listCalc")->rowCount(), 2);
        // At 80 tenths, only 85 (university 2) and 105 (university 4) of Medicina reach the
        // threshold; 10 and 79 are dropped, and Derecho's single 50 keeps it out of grid L.
        QCOMPARE(cell(grid("listCalc"), 0, 0), QString("Universidad de Cádiz"));
        QCOMPARE(cell(grid("listCalc"), 0, 1), QString(" 8,5"));
        QCOMPARE(cell(grid("listCalc"), 1, 0), QString("Universidad de Granada"));
        QCOMPARE(cell(grid("listCalc"), 1, 1), QString("10,5"));
        // A click on the universities rebuilds the same list.
        QVERIFY(PressCell(grid("listCalc"), 1, 0));
        QCOMPARE(grid("listCalc")->rowCount(), 2);
        QCOMPARE(cell(grid("listCalc"), 1, 0), QString("Universidad de Granada"));
        // A threshold clears the universities and the degree.
        QVERIFY(Press(form.get(), "ButtonCorte8"));
        QCOMPARE(grid("listCalc")->rowCount(), 0);
        QCOMPARE(c<QLabel>("LabelCorte3")->text(), QString());
        QCOMPARE(grid("L")->rowCount(), 1);
    }

    // The counts of every row, and the marks of every university, stand in one column: each
    // cell of the column is as wide as the others in the font it is drawn in.
    void countsAndMarksLineUp()
    {
        DegreeCount = 3;
        setDegree(1, "Medicina", {120, 110, 101, 100, 100, 100, 100, 100, 100, 100, 99, 50});
        setDegree(2, "Derecho", {85, 10, 59});
        setDegree(3, "Farmacia", {111, 61});
        showCutoff();
        QVERIFY(Press(form.get(), "Buttoncorte6"));
        QCOMPARE(grid("L")->rowCount(), 3);
        QCOMPARE(cell(grid("L"), 0, 1), QString("11  (12)"));
        QCOMPARE(cell(grid("L"), 1, 1), QString(" 1  ( 2)"));
        // The set gets one advance width per distinct text width, plus -1 if any cell is not
        // right-aligned, so a size of 1 means every cell is equally wide and right-aligned.
        const auto widths = [](const QTableWidget* grid) {
            QSet<int> w;
            for (int r = 0; r < grid->rowCount(); ++r) {
                const QTableWidgetItem* item = grid->item(r, 1);
                w << QFontMetrics(item->font()).horizontalAdvance(item->text());
                if (!(item->textAlignment() & Qt::AlignRight))
                    w << -1;  // a shorter text would not end under the others
            }
            return w;
        };
        QCOMPARE(widths(grid("L")).size(), 1);
        QVERIFY(PressCell(grid("L"), 2, 0));
        // Farmacia's marks 111 and 61 both reach 60 tenths, so its second university shows 61 as "
        // 6,1".
        QCOMPARE(cell(grid("listCalc"), 1, 1), QString(" 6,1"));
        QCOMPARE(widths(grid("listCalc")).size(), 1);
        form->hide();
    }

    void clickOnAnEmptyGridDoesNothing()
    {
        DegreeCount = 1;
        setDegree(1, "Medicina", {50});
        showCutoff();
        QVERIFY(Press(form.get(), "ButtonCorte8"));
        QCOMPARE(grid("L")->rowCount(), 0);
        // The grid has no rows, so the click lands on empty viewport and is expected to choose no
        // degree.
        QTest::mouseClick(grid("L")->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        QCOMPARE(c<QLabel>("LabelCorte3")->text(), QString());
        QCOMPARE(grid("listCalc")->rowCount(), 0);
    }

    void universityOutsideTheListIsShownEmpty()
    {
        DegreeCount = 1;
        setDegree(1, "Medicina", {120});
        // University 200 is beyond the four named ones.
        DegreeUniversities[1][1] = 200;
        showCutoff();
        QVERIFY(Press(form.get(), "Buttoncorte6"));
        QVERIFY(PressCell(grid("L"), 0, 0));
        QCOMPARE(grid("listCalc")->rowCount(), 1);
        QCOMPARE(cell(grid("listCalc"), 0, 0), QString());
        QCOMPARE(cell(grid("listCalc"), 0, 1), QString("12,0"));
    }

    void markText_data()
    {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("text");
        QTest::newRow("105") << 105 << "10,5";
        QTest::newRow("85") << 85 << " 8,5";
        // With no whole part, both places before the comma are blank.
        QTest::newRow("0") << 0 << "  ,0";
    }
    void markText()
    {
        QFETCH(int, tenths);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(CutoffMarkText(tenths)), text);
    }

    void weightingListHoldsOnlyPdfFiles()
    {
        test::DataFixture data;
        // The extension is matched without regard to case; a txt file, a file named just pdf and a
        // folder named x.pdf are all left out.
        data.write("pdf/b.Pdf", "%PDF");
        data.write("pdf/a.PDF", "%PDF");
        data.write("pdf/C.pdf", "%PDF");
        data.write("pdf/notas.txt", "x");
        data.write("pdf/pdf", "x");
        QVERIFY(QDir().mkpath(QString::fromStdString(data.path("pdf/x.pdf").string())));
        DataDir = data.dir();
        c<QListWidget>("ListUnis")->addItem("stale");
        showWeighting();
        QVERIFY(!c("PanelPonderacion")->isHidden());
        QVERIFY(c("PanelCorte")->isHidden());
        // The entry added before showing is gone, and the names are sorted without regard to case:
        // a, b, then C.
        QCOMPARE(items(c<QListWidget>("ListUnis")), (QStringList{"a.PDF", "b.Pdf", "C.pdf"}));
        form->ShowCutoffPanel();
        QVERIFY(c("PanelPonderacion")->isHidden());
        QVERIFY(!c("PanelCorte")->isHidden());
    }

    void weightingDocumentOpensLocallyOrFromTheWeb()
    {
        test::RecordingDesktop desk;
        test::DataFixture data;
        data.write("pdf/ugr.pdf", "%PDF");
        DataDir = data.dir();
        showWeighting();
        c<QListWidget>("ListUnis")->addItem("zaragoza.pdf");  // listed, then removed from the folder

        // A name whose file still exists in the folder is opened from disk, and no web address is
        // requested.
        QVERIFY(PressRow(c<QListWidget>("ListUnis"), 0, true));
        QCOMPARE(desk.documents.size(), 1);
        QVERIFY(desk.documents[0].endsWith("pdf/ugr.pdf"));
        QVERIFY(desk.urls.isEmpty());

        // The name added after listing has no file, so it is opened from the address that
        // publisherUrl builds from its path under the weighting folder.
        QVERIFY(PressRow(c<QListWidget>("ListUnis"), 1, true));
        QCOMPARE(desk.documents.size(), 1);
        QCOMPARE(desk.urls, QList<QUrl>{publisherUrl("/materiales/Ponderacion/zaragoza.pdf")});
        QVERIFY(desk.urls[0].toString().startsWith("https://"));
    }

    void doubleClickWithNothingChosenDoesNothing()
    {
        test::RecordingDesktop desk;
        test::DataFixture data;
        DataDir = data.dir();
        showWeighting();
        auto* list = c<QListWidget>("ListUnis");
        list->addItem("a.pdf");
        // With no current item and the double-click landing below the only line, neither a
        // document nor an address is opened.
        list->setCurrentItem(nullptr);
        // Below the one line: no document is chosen.
        test::DoubleClickAt(list->viewport(), QPoint(20, list->viewport()->height() - 5));
        QVERIFY(desk.documents.isEmpty());
        QVERIFY(desk.urls.isEmpty());
    }

    void closeButtonsHideTheirPanelAndTheWindow()
    {
        showCutoff();
        // Each close button hides its own panel and the whole window.
        QVERIFY(Press(form.get(), "BotCerrar3"));
        QVERIFY(c("PanelCorte")->isHidden());
        QVERIFY(form->isHidden());
        showWeighting();
        QVERIFY(Press(form.get(), "Botcerrar4"));
        QVERIFY(c("PanelPonderacion")->isHidden());
        QVERIFY(form->isHidden());
    }

    void backgroundIsTheGradient()
    {
        // Both panels show the same 1330 by 750 picture, white at the top row.
        const QImage picture = c<ImageBox>("Imagecorte")->picture().toImage();
        QCOMPARE(picture.size(), QSize(1330, 750));
        QCOMPARE(QColor(picture.pixel(10, 0)), QColor(Qt::white));
        // Towards $008000 (green 128) at the bottom.
        QCOMPARE(QColor(picture.pixel(10, 749)).red(), 1);
        QCOMPARE(QColor(picture.pixel(10, 749)).green(), 129);
        QCOMPARE(c<ImageBox>("ImagePonderacion")->picture().toImage(), picture);
    }
};

QTEST_MAIN(TestPasarelaFP)
#include "test_pasarelafp.moc"
