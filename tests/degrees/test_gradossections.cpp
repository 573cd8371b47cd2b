// The universities, title-search and double-degree sections of the degrees window.
#include "controls.h"
#include "degreewindow.h"
#include "mapfixture.h"
#include "degreefixture.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "widgethelpers.h"

#include "degrees/grados.h"
#include "degrees/gradossections.h"
#include "shared/data/degreedata.h"
#include "shared/colours.h"
#include "shared/printing.h"
#include "vocational/titlebrowser.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>

using namespace tavrino;

namespace {

using test::items;

// Exercises the universities, title-search and double-degree views of the degrees window against a
// small fixture, both through pressed controls and through the functions behind them such as
// UniversityDegreeLines, SearchKey, TitleSearchRows, DoublePartnerLines and UniversityPrintLines.
// For every test, init resets hand-over state and builds a recording desktop, a region map and a
// fresh DegreeFixture. It adds a "dobles" file, installs the fixture, names UI texts 289, 292, 296
// and 569 to 571 as "t" plus their number, and builds the window. cleanup then drops the window,
// the print surface and the desktop. texts trims each row and marks headings with "# " so results
// compare as plain string lists.
QStringList texts(const std::vector<DegreeRow>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << QString(r.heading ? "# " : "") + QString::fromStdString(r.text).trimmed();
    return out;
}

// fromStdString reads the bytes as UTF-8, so accented names such as Autónoma compare equal to
// QString literals.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// In the fixture, region 13 holds the Complutense and the Autónoma, region 1 holds Sevilla, and
// region 2 has no university. Tests rely on these.
class TestGradosSections : public QObject, test::DegreeWindowUser {
    Q_OBJECT

    std::unique_ptr<test::DegreeFixture> data;
    std::unique_ptr<test::RecordingDesktop> desk;

    // isVisible is false whenever an ancestor is hidden, so a control on a hidden panel counts as
    // not shown.
    bool shown(QWidget* c) const { return c->isVisible(); }
    QListWidget* regionList() const { return ctl<QListWidget>("ListComunidad"); }
    QTableWidget* grid() const { return ctl<QTableWidget>("GridNotas"); }

    // The universities section with region r's list showing.
    void openRegion(int r)
    {
        QVERIFY(press("BotMenuUni"));
        // A failing QVERIFY here returns from the helper only; the test then fails at its next
        // check.
        QVERIFY(test::ClickRegion(w.get(), r));
    }
    void clickRegionLine(int line) { QVERIFY(test::PressRow(regionList(), line)); }

private slots:
    void init()
    {
        ResetHandOverState();
        desk = std::make_unique<test::RecordingDesktop>();
        test::MakeRegionMap();
        data = std::make_unique<test::DegreeFixture>();
        // The double degrees follow the universities of "lugar": Complutense, Sevilla.
        data->files["dobles"] =
            test::joinLines({"13Universidad Complutense", "    007009 9,8", "    010007    ",
                             "01Universidad de Sevilla", "    009010 7,0", "    007010 8,1"});
        data->install();
        // The texts read "t289" and so on, so tests can spot where each one appears: t292 as the
        // empty-region placeholder, t289 and t296 in the printout, t571 as a search heading.
        for (int n : {289, 292, 296, 569, 570, 571})
            AssignUIText(n, ("t" + std::to_string(n)).c_str());
        makeWindow();
        // Any message raised while building the window fails the test, and all of them are
        // printed.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
    void cleanup()
    {
        w.reset();
        SetPrintSurface(nullptr);
        desk.reset();
    }

    // ---- Universities of a region ----

    void regionListsItsUniversities()
    {
        openRegion(13);
        QVERIFY(shown(ctl<QListWidget>("ListComunidad")));
        // The map panel hides once a region's list shows.
        QVERIFY(!shown(ctl<Panel>("PanelEstrellas")));
        QCOMPARE(SelectedRegion, 13);
        QCOMPARE(items(ctl<QListWidget>("ListComunidad")),
                 QStringList({"Universidad Complutense", "Universidad Autónoma de Madrid"}));
        // Each line chooses its university: the second one teaches Medicina only.
        clickRegionLine(1);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Universidad Autónoma de Madrid"));
        QCOMPARE(test::trimmed::column(grid(), 0), QStringList({"<Nuevo grado"}));  // Medicina by its note
        QCOMPARE(test::trimmed::column(grid(), 1), QStringList({"5,0"}));
    }

    void regionWithoutUniversities()
    {
        openRegion(13);
        clickRegionLine(0);
        // Captured after choosing the Complutense, so the placeholder click below can be shown to
        // change nothing.
        const QStringList before = test::trimmed::column(grid(), 0);
        QVERIFY(press("BotRetroceder"));  // back to the map
        // Region 2 has no university, so its list holds only placeholder text 292.
        QVERIFY(test::ClickRegion(w.get(), 2));
        QCOMPARE(items(regionList()), QStringList({"t292"}));
        // The placeholder chooses nothing: the grid stays as it was.
        clickRegionLine(0);
        QCOMPARE(test::trimmed::column(grid(), 0), before);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Universidad Complutense"));
    }

    // The region click by section: the universities of "lugar", or of "dobles" while the
    // double degrees own the map; an empty region shows the placeholder only where it says so.
    void regionClickBySection_data()
    {
        QTest::addColumn<bool>("universities");
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<int>("region");
        QTest::addColumn<QStringList>("list");     // ListComunidad, empty when not shown
        QTest::addColumn<QStringList>("selList");  // ListSel, empty when not shown
        // With the universities section on, region 1 lists Sevilla from "lugar".
        QTest::newRow("universities") << true << false << 1 << QStringList({"Universidad de Sevilla"})
                                      << QStringList();
        // In the universities section, an empty region shows the t292 placeholder in
        // ListComunidad.
        QTest::newRow("universities, empty") << true << false << 2 << QStringList({"t292"})
                                             << QStringList();
        // With neither flag set, region 13 still lists its universities. The empty region in the
        // next row shows no list, and the map stays.
        QTest::newRow("no section") << false << false << 13
                                    << QStringList({"Universidad Complutense",
                                                    "Universidad Autónoma de Madrid"})
                                    << QStringList();
        QTest::newRow("no section, empty") << false << false << 2 << QStringList() << QStringList();
        // In double-degree mode, the list comes from "dobles", which places Sevilla in region 1.
        QTest::newRow("doubles") << false << true << 1 << QStringList({"Universidad de Sevilla"})
                                 << QStringList();
        // Region 9 has a university in "lugar" but none in "dobles", which names only regions 13
        // and 1. The placeholder therefore goes to ListSel, and no region list shows.
        QTest::newRow("doubles, empty") << false << true << 9 << QStringList()
                                        << QStringList({"t292"});
    }
    void regionClickBySection()
    {
        QFETCH(bool, universities);
        QFETCH(bool, doubles);
        QFETCH(int, region);
        QFETCH(QStringList, list);
        QFETCH(QStringList, selList);
        QVERIFY(press("BotMenuUni"));
        // The section as another view may leave it.
        DegreeOrUniversitySection = universities ? 1 : 0;
        DoubleDegreesMode = doubles ? 1 : 0;
        QVERIFY(test::ClickRegion(w.get(), region));
        QCOMPARE(SelectedRegion, region);
        // A hidden list compares as empty, so an empty expected list means "not shown" rather than
        // "shown with no lines".
        QCOMPARE(shown(ctl<QListWidget>("ListComunidad")) ? items(ctl<QListWidget>("ListComunidad")) : QStringList(), list);
        QCOMPARE(shown(ctl<QListWidget>("ListSel")) ? items(ctl<QListWidget>("ListSel")) : QStringList(), selList);
        // The map panel stays up exactly when no region list appears.
        QCOMPARE(shown(ctl<Panel>("PanelEstrellas")), list.isEmpty());
        DoubleDegreesMode = 0;
    }

    void aClickOffTheRegionsDoesNothing()
    {
        QVERIFY(press("BotMenuUni"));
        // Set beforehand to show that a click on mask value 0 leaves SelectedRegion alone while
        // RegionUnderMouse records 0.
        SelectedRegion = 4;
        QVERIFY(test::ClickRegion(w.get(), 0));  // the sea
        QCOMPARE(RegionUnderMouse, 0);
        QCOMPARE(SelectedRegion, 4);
        QVERIFY(shown(ctl<Panel>("PanelEstrellas")));
        QVERIFY(!shown(ctl<QListWidget>("ListComunidad")));
    }

    void whileBrowsingHigherTitlesTheClickOnlyRecordsTheRegion()
    {
        QVERIFY(press("BotMenuUni"));
        // With this flag set, the click stores the region but opens no list, and the map stays.
        HigherBrowsingActive = 1;
        QVERIFY(test::ClickRegion(w.get(), 13));
        QCOMPARE(SelectedRegion, 13);
        QVERIFY(!shown(ctl<QListWidget>("ListComunidad")));
        QVERIFY(shown(ctl<Panel>("PanelEstrellas")));
        HigherBrowsingActive = 0;
    }

    // ---- Degrees of a university ----

    void degreesOfAUniversityWithItsDoubleDegrees()
    {
        openRegion(13);
        clickRegionLine(0);  // Complutense: Medicina 10,5 and Derecho 7,0; two double degrees
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Universidad Complutense"));
        QVERIFY(shown(ctl<QTableWidget>("GridNotas")));
        QVERIFY(shown(ctl<GradientButton>("BotIntUni")));
        QVERIFY(shown(ctl<GradientButton>("BotImprimir")));
        // The rows are: the two degrees with '<', an empty row, the double-degree heading, then
        // for each pair its first degree, the partner after "+ ", and a "-----" separator.
        QCOMPARE(test::trimmed::column(ctl<QTableWidget>("GridNotas"), 0),
                 QStringList({"<Medicina", "<Derecho", "", "-                Dobles grados",
                              "Medicina", "+ Derecho", "-----", "Historia", "+ Medicina",
                              "-----"}));
        // Untrimmed, each mark takes five characters. Rows without a mark are blank, and the
        // Historia pair, which has no mark in "dobles", reads "  -  ".
        QCOMPARE(test::column(ctl<QTableWidget>("GridNotas"), 1),
                 QStringList({" 10,5", "  7,0", " ", "     ", "  9,8", "     ", "     ", "  -  ",
                              "     ", "     "}));
        // The mark sits in its own column, after the marker and 52 characters of name.
        QCOMPARE(ctl<QTableWidget>("GridNotas")->item(0, 0)->text().size(), 53);
    }

    // A name that fills its whole field of 52 characters is shown and printed whole.
    void aNameOfTheWholeFieldKeepsItsLastLetter()
    {
        const QString name = QStringLiteral("Ingeniería de las Industrias Agrarias y Alimentarias");
        // 52 characters as a QString; the UTF-8 bytes stored in DegreeNames are 53, because í
        // takes two bytes.
        QCOMPARE(name.size(), 52);
        DegreeNames[3] = name.toStdString();  // Derecho, taught at the Complutense
        openRegion(13);
        clickRegionLine(0);
        const QStringList cells = test::trimmed::column(grid(), 0);
        // Index 1 is Derecho's grid line after Medicina's; index 5 is Derecho as a partner in the
        // double-degree block.
        QCOMPARE(cells.at(1), "<" + name);
        QCOMPARE(cells.at(5), "+ " + name);  // the partner in the double-degree block
        // The mark keeps its own column, so the full-width name does not push into it.
        QCOMPARE(test::column(grid(), 1).at(1), QString("  7,0"));

        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->printToPdf = QDir::temp().filePath("tavrino-uni-long.pdf");
        QVERIFY(press("BotImprimir"));
        QStringList printed;
        for (int i = 1; i <= PrintLineCount; ++i)
            printed << q(PrintBuffer[std::size_t(i)].str());
        QVERIFY2(printed.join('\n').contains(name), qPrintable(printed.join('\n')));
    }

    void noteNamesAndMissingMarks_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("marks");
        // Sevilla's Medicina carries note 1; its double degrees name Medicina by that note.
        QTest::newRow("note") << 1 << 0
                              << QStringList({"<Nuevo grado", "<Bellas Artes", "",
                                              "-                Dobles grados", "Derecho",
                                              "+ Historia", "-----", "Nuevo grado",
                                              "+ Historia", "-----"})
                              << QStringList({"9,5", ",0", "", "", "7,0", "", "", "8,1", "", ""});
        // Barcelona: Medicina by note 2 and Historia, both without a mark; no double degrees.
        QTest::newRow("no mark") << 9 << 0
                                 << QStringList({"<Doble titulación", "<Historia"})
                                 << QStringList({"-", "-"});
    }
    void noteNamesAndMissingMarks()
    {
        QFETCH(int, region);
        QFETCH(int, line);
        QFETCH(QStringList, names);
        QFETCH(QStringList, marks);
        openRegion(region);
        clickRegionLine(line);
        QCOMPARE(test::trimmed::column(ctl<QTableWidget>("GridNotas"), 0), names);
        QCOMPARE(test::trimmed::column(ctl<QTableWidget>("GridNotas"), 1), marks);
    }

    // Rows behind degrees: Medicina, Derecho; nothing for the double-degree block.
    void aUniversityDegreeOpensTheDegree_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("degree");
        QTest::newRow("Medicina") << 0 << 1;
        QTest::newRow("Derecho") << 1 << 3;
        // Rows 2 to 5 are the empty row, the double-degree heading, a pair and its partner, as in
        // the grid of degreesOfAUniversityWithItsDoubleDegrees. None of them opens a degree.
        QTest::newRow("empty row") << 2 << 0;
        QTest::newRow("double-degree heading") << 3 << 0;
        QTest::newRow("double degree") << 4 << 0;
        QTest::newRow("its partner") << 5 << 0;
    }
    void aUniversityDegreeOpensTheDegree()
    {
        QFETCH(int, row);
        QFETCH(int, degree);
        openRegion(13);
        clickRegionLine(0);
        QVERIFY(test::PressCell(grid(), row, 0, true));
        // Degree 0 marks a row that opens nothing: SelectedDegree and DegreesSection stay 0, and
        // the caption keeps the university.
        if (degree == 0) {
            QCOMPARE(SelectedDegree, 0);
            QCOMPARE(DegreesSection, std::uint8_t(0));
            QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Universidad Complutense"));
            return;
        }
        QCOMPARE(SelectedDegree, degree);
        // The caption becomes the degree's name from DegreeNames, compared trimmed.
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(),
                 QString::fromStdString(DegreeNames[std::size_t(degree)].str()).trimmed());
        // DegreesSection 1 shows the degrees view was entered.
        QCOMPARE(DegreesSection, std::uint8_t(1));
    }

    // Medicina taught `medicina` times at La Rioja (5) with Historia (branch 2) and Derecho
    // (branch 4): more than 15 lines are grouped by branch, in branch order.
    void groupedByBranchAboveFifteen_data()
    {
        QTest::addColumn<int>("medicina");
        QTest::addColumn<QStringList>("lines");
        // 13 Medicina lines plus Derecho and Historia make 15 lines, which stay flat in degree
        // number order (1, 3, 4).
        QStringList flat;
        for (int i = 0; i < 13; ++i)
            flat << "<Medicina";
        flat << "<Derecho" << "<Historia";
        QTest::newRow("15 lines") << 13 << flat;
        // At 16 lines, each branch with a degree gets a '-' heading, and branches come in branch
        // order. Historia's branch 2 comes first, and Derecho's branch 4 comes last.
        QStringList grouped{"-   Ciencias", "<Historia", "-   Ciencias de la Salud"};
        for (int i = 0; i < 14; ++i)
            grouped << "<Medicina";
        grouped << "-   Ciencias Sociales y Jurídicas" << "<Derecho";
        QTest::newRow("16 lines") << 14 << grouped;
    }
    void groupedByBranchAboveFifteen()
    {
        QFETCH(int, medicina);
        QFETCH(QStringList, lines);
        auto& unis = DegreeUniversities[1];
        // Slot 0 of a degree's university list holds the count, and slots 1 to count hold the
        // universities; here every slot is university 5.
        unis[0] = std::uint8_t(medicina);
        for (int k = 1; k <= medicina; ++k) {
            unis[std::size_t(k)] = 5;
            DegreeCutoffMarks[1][std::size_t(k)] = 80;
            DegreeNewNotes[1][std::size_t(k)] = 0;
        }
        // Derecho (3) and Historia (4) are each taught once at university 5.
        DegreeUniversities[3] = {1, 5};
        DegreeUniversities[4] = {1, 5};
        DegreeCutoffMarks[3][1] = DegreeCutoffMarks[4][1] = 80;
        // A count of 0 makes degree 2 add no line.
        DegreeUniversities[2] = {0};
        QStringList got;
        for (const UniversityLine& l : UniversityDegreeLines(5))
            got << q(l.text).trimmed().remove(QRegularExpression(" +\\d*,\\d$"));
        QCOMPARE(got, lines);
    }

    void aDegreeOutsideTheBranchesIsDroppedWhenGrouped()
    {
        auto& unis = DegreeUniversities[1];
        // Sixteen lines force grouping. Degree 6 is given branch 6, outside the branches that get
        // headings, so its line is dropped rather than listed.
        unis[0] = 16;
        for (int k = 1; k <= 16; ++k)
            unis[std::size_t(k)] = 5;
        DegreeUniversities[2] = {0};
        DegreeUniversities[6] = {1, 5};
        DegreeBranch[6] = 6;
        const std::vector<UniversityLine> lines = UniversityDegreeLines(5);
        QCOMPARE(int(lines.size()), 17);  // one heading and Medicina sixteen times
        for (const UniversityLine& l : lines)
            QVERIFY(l.degree != 6);
    }

    void mark100HasNoLeadingBlank()
    {
        // 100 fills all four characters.
        QCOMPARE(q(MarkText(100)), QString("10,0"));
        // A grid line is the marker, 52 name characters and the mark. Cell 1 is the mark
        // right-aligned in five characters, so "10,0" gets one leading blank.
        QCOMPARE(q(UniversityGridCells("<" + std::string(52, 'x') + "10,0")[1]), QString(" 10,0"));
    }

    // ---- Centres lists ----

    void aCentresEntryShowsItsFile()
    {
        UniversityCount = 82;
        for (int u = 6; u <= 82; ++u)
            UniversityRegion[std::size_t(u)] = 0;
        UniversityRegion[82] = 13;
        UniversityNames[82] = "Otros centros adscritos";
        // In the grid the markers swap: the file's '<' heading shows with '-', and its '-' items
        // show with '<'.
        data->fx.write("otras", test::joinLines({"<Centros adscritos", "-Centro A", "-Centro B"}));
        openRegion(13);
        QCOMPARE(items(ctl<QListWidget>("ListComunidad")).last(), QString("Otros centros adscritos"));
        clickRegionLine(2);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Otros centros adscritos"));
        QCOMPARE(test::trimmed::column(ctl<QTableWidget>("GridNotas"), 0),
                 QStringList({"-Centros adscritos", "<Centro A", "<Centro B"}));
        // Centres entries hide the web-site button.
        QVERIFY(!shown(ctl<GradientButton>("BotIntUni")));
        // A row of these lists opens no degree.
        QVERIFY(test::PressCell(grid(), 1, 0, true));
        QCOMPARE(DegreesSection, std::uint8_t(0));
    }

    void aMissingCentresFileKeepsTheGrid()
    {
        UniversityCount = 76;
        UniversityRegion[76] = 12;
        UniversityNames[76] = "Adscritos";
        openRegion(12);  // La Rioja, then entry 76
        // The region's first line is chosen first, so there is a grid for the failing click to
        // keep.
        clickRegionLine(0);
        const QStringList before = test::trimmed::column(ctl<QTableWidget>("GridNotas"), 0);
        clickRegionLine(1);
        // The missing file raises exactly one message, which names the file looked for.
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("rjcarlos-ads"));
        QCOMPARE(test::trimmed::column(ctl<QTableWidget>("GridNotas"), 0), before);
    }

    // ---- Web site and printout ----

    void webSiteOfTheUniversity()
    {
        UniversityWebs[1] = "ucm.es";
        openRegion(13);
        clickRegionLine(0);
        QVERIFY(press("BotIntUni"));
        QCOMPARE(desk->urls, QList<QUrl>({QUrl("http://www.ucm.es")}));
    }

    void printsTheUniversityView()
    {
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->printToPdf = QDir::temp().filePath("tavrino-uni.pdf");
        openRegion(13);
        clickRegionLine(0);
        // Set to 1 before printing and found back at 0 afterwards.
        PrintMode = 1;
        QVERIFY(press("BotImprimir"));
        // Title line: text 289, a colon and the university shown.
        QCOMPARE(q(PrintBuffer[0].str()), QString("t289: Universidad Complutense"));
        QCOMPARE(PrintLineCount, 11);
        QCOMPARE(q(PrintBuffer[1].str()), "    Grados" + QString(24, ' ') + "t296");
        // The screen's bullet marker is a blank on paper.
        QCOMPARE(q(PrintBuffer[2].str()), QString(" Medicina" + QString(41, ' ') + " 10,5"));
        QCOMPARE(PrintMode, std::uint8_t(0));
        QCOMPARE(page.pages.size(), 1);
        QVERIFY(page.pages[0].strings().join('|').contains("Medicina"));
        // Bold: the column heading, the empty row and the separators (leading blanks), the
        // double-degree heading.
        std::vector<std::array<std::string, 2>> rows;
        for (int r = 0; r < ctl<QTableWidget>("GridNotas")->rowCount(); ++r)
            rows.push_back({ctl<QTableWidget>("GridNotas")->item(r, 0)->text().toStdString(),
                            ctl<QTableWidget>("GridNotas")->item(r, 1)->text().toStdString()});
        // Grid row r prints at line r + 2, so the empty row 2, heading row 3 and separator rows 6
        // and 9 give 4, 5, 8 and 11.
        QCOMPARE(UniversityPrintLines(1, rows).bold, std::vector<int>({1, 4, 5, 8, 11}));
    }

    // A line chosen with the keys after the click does not rename the printout of the grid:
    // the title is the university whose degrees are printed.
    void printsTheUniversityOnShow()
    {
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->printToPdf = QDir::temp().filePath("tavrino-uni-keys.pdf");
        openRegion(13);
        clickRegionLine(0);  // Complutense: Medicina and Derecho
        regionList()->setFocus();
        // The key moves the current row without choosing it, so the grid still shows the
        // Complutense.
        QTest::keyClick(regionList(), Qt::Key_Down);
        QCOMPARE(regionList()->currentRow(), 1);  // Autónoma, whose degrees are not shown
        QVERIFY(press("BotImprimir"));
        QCOMPARE(q(PrintBuffer[0].str()), QString("t289: Universidad Complutense"));
        QVERIFY(q(PrintBuffer[3].str()).startsWith(" Derecho"));
        QCOMPARE(page.pages.size(), 1);
    }

    void printWithoutAUniversityDoesNothing()
    {
        // The print button stays after a university's degrees, back on the map.
        openRegion(13);
        clickRegionLine(0);
        QVERIFY(press("BotRetroceder"));
        QVERIFY(test::ClickRegion(w.get(), 1));
        // Zeroed so that any print would show as a nonzero count.
        PrintLineCount = 0;
        // The new region's list has no current line.
        QCOMPARE(regionList()->currentRow(), -1);
        QVERIFY(press("BotImprimir"));  // no line chosen
        QCOMPARE(PrintLineCount, 0);
        QVERIFY(press("BotRetroceder"));
        QVERIFY(test::ClickRegion(w.get(), 2));
        clickRegionLine(0);  // the placeholder line
        QVERIFY(press("BotImprimir"));
        QCOMPARE(PrintLineCount, 0);
    }

    // Entering the universities after the double degrees leaves no title of theirs: the
    // title panel asks for a region.
    void universitiesStartWithoutTheDoubleDegreesTitle()
    {
        QVERIFY(press("BotMenuDobles"));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QStringLiteral("Dobles grados"));
        QVERIFY(press("BotRetroceder"));
        QVERIFY(press("BotMenuUni"));
        // isVisibleTo asks only whether the panel would show with the window, whatever the
        // window's own state.
        QVERIFY(ctl<Panel>("PanelSelTit")->isVisibleTo(w.get()));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Elige una comunidad"));
    }

    // Until a university is shown the title panel says what to choose: a region on the map,
    // then a university of its list; a region without universities and the way back to the
    // map ask for a region again. A university's grid keeps its name over it.
    void universitiesAskWhatToChoose()
    {
        auto title = [this] { return ctl<Panel>("PanelSelTit")->caption(); };
        QVERIFY(press("BotMenuUni"));
        QCOMPARE(title(), QString("Elige una comunidad"));
        QVERIFY(test::ClickRegion(w.get(), 13));
        QCOMPARE(title(), QString("Elige una universidad"));
        QVERIFY(press("BotRetroceder"));
        QCOMPARE(title(), QString("Elige una comunidad"));
        QVERIFY(test::ClickRegion(w.get(), 2));  // no university
        QCOMPARE(title(), QString("Elige una comunidad"));
        QVERIFY(press("BotRetroceder"));
        QVERIFY(test::ClickRegion(w.get(), 13));
        clickRegionLine(0);
        QCOMPARE(title(), QString("Universidad Complutense"));
        QVERIFY(press("BotRetroceder"));  // the grid stays beside the map
        QCOMPARE(title(), QString("Universidad Complutense"));
        QVERIFY(test::ClickRegion(w.get(), 1));
        QCOMPARE(title(), QString("Universidad Complutense"));
        // Leaving and coming back asks again.
        QVERIFY(press("BotRetroceder"));
        QVERIFY(press("BotRetroceder"));
        QVERIFY(press("BotMenuUni"));
        QCOMPARE(title(), QString("Elige una comunidad"));
    }

    void regionListDrawing()
    {
        QVERIFY(press("BotMenuDobles"));
        // Grabs the viewport as painted. In the double-degree menu, item 0 is a branch heading and
        // item 2 is Historia.
        const QImage list = ctl<QListWidget>("ListComunidad")->viewport()->grab().toImage();
        const QRect heading = ctl<QListWidget>("ListComunidad")->visualItemRect(ctl<QListWidget>("ListComunidad")->item(0));
        // Heading rows are painted in ColourHeadingBack all the way to their right edge; degree
        // rows are not.
        QCOMPARE(list.pixelColor(heading.right() - 5, heading.center().y()),
                 toQColor(ColourHeadingBack));
        const QRect degree = ctl<QListWidget>("ListComunidad")->visualItemRect(ctl<QListWidget>("ListComunidad")->item(2));
        QVERIFY(list.pixelColor(degree.right() - 5, degree.center().y()) !=
                toQColor(ColourHeadingBack));
    }

    // ---- Back steps ----

    void backStepsOfTheUniversitiesSection()
    {
        openRegion(13);
        clickRegionLine(0);
        QVERIFY(press("BotRetroceder"));  // list -> map, the grid stays
        QVERIFY(ctl<QListWidget>("ListComunidad")->isHidden());
        QVERIFY(ctl<Panel>("PanelEstrellas")->isVisible());
        QVERIFY(ctl<QTableWidget>("GridNotas")->isVisible());
        // The section flag stays 1 while the map shows and drops to 0 only on the way back to the
        // menu.
        QCOMPARE(DegreeOrUniversitySection, std::uint8_t(1));
        QVERIFY(press("BotRetroceder"));  // map -> menu
        QVERIFY(ctl<Panel>("PanelEstrellas")->isHidden());
        QVERIFY(ctl<Panel>("PanelSel")->isHidden());
        QVERIFY(ctl<GradientButton>("BotRetroceder")->isHidden());
        QVERIFY(ctl<GradientButton>("BotIntUni")->isHidden());
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
        QCOMPARE(DegreeOrUniversitySection, std::uint8_t(0));
    }

    // ---- Title search ----

    void searchKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("accent") << "camión" << "camion";
        QTest::newRow("capitals") << "  CAMIÓN " << "camion";
        // Blanks inside the text are kept, both of them.
        QTest::newRow("inner blanks") << " Ciencias  del Mar" << "ciencias  del mar";
        // Trimming comes before dropping: ö and ù fall outside the folding table, and the blank
        // before ù stays, giving "kln ".
        QTest::newRow("outside the table") << "Köln ù" << "kln ";
        QTest::newRow("cedilla and dieresis") << "Ç ü Ï" << "c u i";
        // A lone 0xC3 lead byte with nothing after it is dropped.
        QTest::newRow("cut character") << QString::fromLatin1("ab\xC3") << "ab";
    }
    void searchKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        std::string bytes = text.toStdString();
        // fromLatin1 turns 0xC3 into Ã, which toStdString writes as two bytes. Setting the bytes
        // here keeps the sequence cut.
        if (QTest::currentDataTag() == QByteArray("cut character"))
            bytes = "ab\xC3";
        QCOMPARE(q(SearchKey(bytes)), key);
    }

    void searchRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        // Matching uses folded keys, so "SALUD" finds the sub-area Salud, listed as a heading
        // followed by its degrees.
        QTest::newRow("sub-area") << "SALUD"
                                  << QStringList({"# Salud", "Medicina", "Enfermería"});
        // Degrees found by their own name gather under heading t571.
        QTest::newRow("degree by folded name") << "fisica" << QStringList({"# t571", "Física"});
        // Sub-areas first; a degree found through its sub-area is not repeated.
        QTest::newRow("both") << "a"
                              << QStringList({"# Salud", "Medicina", "Enfermería", "# Humanidades",
                                              "Historia", "Bellas Artes", "# Jurídicas", "Derecho",
                                              "# t571", "Física"});
        // A sub-area without degrees adds no heading.
        QTest::newRow("empty sub-area") << "vacia" << QStringList();
        // "TITULACION" folds to match the note "Doble titulación" that Medicina carries, so
        // Medicina appears under t571.
        QTest::newRow("note") << "TITULACION" << QStringList({"# t571", "Medicina"});
        QTest::newRow("nothing") << "zzz" << QStringList();
        // Empty or all-blank text finds nothing rather than everything.
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("blanks") << "   " << QStringList();
    }
    void searchRows()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QCOMPARE(texts(TitleSearchRows(text.toStdString())), rows);
    }

    void searchFromTheBrowser()
    {
        QVERIFY(press("BotMenuGrados"));
        QTest::keyClicks(ctl<QLineEdit>("EditBusTit"), "derecho");
        // Return in the field starts the search, as the BitBusTit button does.
        QTest::keyClick(ctl<QLineEdit>("EditBusTit"), Qt::Key_Return);
        auto* list = ctl<QTableWidget>("listgrados");
        QVERIFY(shown(list));
        // Search results replace the branch list.
        QVERIFY(!shown(ctl<QListWidget>("Listramas")));
        QCOMPARE(test::trimmed::column(list, 0), QStringList({"t571", "Derecho"}));
        // kRoleHeading marks the heading row, and the press below relies on it.
        QVERIFY(list->item(0, 0)->data(kRoleHeading).toBool());
        QVERIFY(!list->item(1, 0)->data(kRoleHeading).toBool());
        QVERIFY(test::PressCell(list, 1, 0));
        QCOMPARE(SelectedDegree, 3);
        QVERIFY(test::PressCell(list, 0, 0));  // the heading stands for no degree
        QCOMPARE(SelectedDegree, 0);
    }

    void searchWithoutResults()
    {
        QVERIFY(press("BotMenuGrados"));
        auto* edit = ctl<QLineEdit>("EditBusTit");
        QTest::keyClicks(edit, "derecho");
        QVERIFY(press("BitBusTit"));
        edit->selectAll();
        QTest::keyClicks(edit, "zzz");
        QVERIFY(press("BitBusTit"));
        auto* list = ctl<QTableWidget>("listgrados");
        // No results give a single heading row, "No hay grados", whose second cell is empty.
        QCOMPARE(test::trimmed::column(list, 0), QStringList({"No hay grados"}));
        QCOMPARE(test::trimmed::column(list, 1), QStringList({""}));
        QVERIFY(list->item(0, 0)->data(kRoleHeading).toBool());
        // The row stands for no degree.
        SelectedDegree = 5;
        QVERIFY(test::PressCell(list, 0, 0));
        QCOMPARE(SelectedDegree, 0);
    }

    // ---- Double degrees by degree ----

    void doubleDegreeMenu()
    {
        QVERIFY(press("BotMenuDobles"));
        // The menu button turns on double-degree mode and the degrees section together.
        QCOMPARE(DoubleDegreesMode, std::uint8_t(1));
        QCOMPARE(DegreesSection, std::uint8_t(1));
        QVERIFY(shown(ctl<QListWidget>("ListComunidad")));
        QVERIFY(!shown(ctl<Panel>("PanelMenu")));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Dobles grados"));
        // Every branch heading, also those without a double degree.
        QCOMPARE(items(ctl<QListWidget>("ListComunidad")),
                 QStringList({"- Artes y Humanidades", "- Ciencias", "Historia",
                              "- Ciencias de la Salud", "Medicina",
                              "- Ciencias Sociales y Jurídicas", "Derecho",
                              "- Ingeniería y Arquitectura"}));
        // A heading lists nothing; a degree its partners.
        for (int line : {0, 1, 3, 5, 7}) {
            clickRegionLine(line);
            QVERIFY(!shown(ctl<QListWidget>("listSel2")));
        }
        const QMap<int, QString> degrees{{2, "Historia"}, {4, "Medicina"}, {6, "Derecho"}};
        for (auto [line, name] : degrees.asKeyValueRange()) {
            clickRegionLine(line);
            QVERIFY(shown(ctl<QListWidget>("listSel2")));
            QVERIFY2(ctl<QListWidget>("listSel2")->item(2)->text().startsWith(" " + name + ". + "),
                     qPrintable(name));
        }
    }

    void partnersOfADegree_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("lines");
        // Each university block is a blank line, the name after eight blanks, then one line per
        // pair. Each line starts with the chosen degree, even where "dobles" lists it second.
        QTest::newRow("Medicina") << 4
                                  << QStringList({"", "        Universidad Complutense",
                                                  " Medicina. + Derecho", " Medicina. + Historia",
                                                  "", "        Universidad de Sevilla",
                                                  " Medicina. + Historia"});
        QTest::newRow("Derecho") << 6
                                 << QStringList({"", "        Universidad Complutense",
                                                 " Derecho. + Medicina", "",
                                                 "        Universidad de Sevilla",
                                                 " Derecho. + Historia"});
    }
    void partnersOfADegree()
    {
        QFETCH(int, line);
        QFETCH(QStringList, lines);
        QVERIFY(press("BotMenuDobles"));
        clickRegionLine(line);
        QVERIFY(shown(ctl<QListWidget>("listSel2")));
        QVERIFY(!shown(ctl<QListWidget>("ListSel")));
        QVERIFY(shown(ctl<GradientButton>("BotImprimir")));
        QCOMPARE(items(ctl<QListWidget>("listSel2")), lines);
    }

    // A partner line is never cut: its names are whole however long.
    void aLongPartnerLineIsWhole()
    {
        const QString own = QStringLiteral("Ingeniería Eléctrica");
        const QString partner = QStringLiteral("Elektronika Industrial eta Automatikako Ingeniaritza");
        DegreeNames[1] = own.toStdString();      // Medicina
        DegreeNames[3] = partner.toStdString();  // Derecho, its partner at the Complutense
        QVERIFY(press("BotMenuDobles"));
        clickRegionLine(4);  // Medicina's line
        // The partner name is 52 characters, the width of the grid's name field, and still shows
        // whole.
        QCOMPARE(items(ctl<QListWidget>("listSel2")).at(2), " " + own + ". + " + partner);
    }

    // The printout of a degree whose name does not fit the title line after the section's
    // name is titled with the degree's name alone, not cut inside a word.
    void aLongNameTitlesItsPrintoutWhole()
    {
        const std::string name = "Ciencias Jurídicas de las Administraciones Públicas";
        DegreeNames[1] = name;  // Medicina
        QVERIFY(press("BotMenuDobles"));
        clickRegionLine(4);  // Medicina's line
        desk->printToPdf = QDir::temp().filePath("tavrino-double-long.pdf");
        QVERIFY(press("BotImprimir"));
        // 15 characters of "Dobles grados: " plus this 51-character name make 66, too long for the
        // title line, so the name stands alone.
        QCOMPARE(PrintBuffer[0].str(), name);
        DegreeNames[1] = "Historia";
        QVERIFY(press("BotImprimir"));
        // "Historia" gives 23 characters and keeps the prefix.
        QCOMPARE(PrintBuffer[0].str(), std::string("Dobles grados: Historia"));
    }

    void aPairOfTheSameDegreeGivesTwoLines()
    {
        // Slot 0 is the count, so Sevilla's block, the second university, keeps one pair, now of
        // degree 4 with itself. It matches on both sides and gives two lines.
        DoubleDegreeCount[2][0] = 1;
        DoubleFirstDegree[2][1] = 4;
        DoubleSecondDegree[2][1] = 4;
        QCOMPARE(qlist(DoublePartnerLines(4)),
                 QStringList({"", "        Universidad Complutense", " Historia. + Medicina", "",
                              "        Universidad de Sevilla", " Historia. + Historia",
                              " Historia. + Historia"}));
    }

    void aBranchHeadingListsNothing()
    {
        QVERIFY(press("BotMenuDobles"));
        clickRegionLine(0);
        QVERIFY(!shown(ctl<QListWidget>("listSel2")));
        // A count of 0 as well: a heading leaves listSel2 empty, not just hidden.
        QCOMPARE(ctl<QListWidget>("listSel2")->count(), 0);
    }

    void printsThePartnersOfADegree()
    {
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->printToPdf = QDir::temp().filePath("tavrino-dobles.pdf");
        QVERIFY(press("BotMenuDobles"));
        clickRegionLine(6);  // Derecho shows
        const QStringList derecho = items(ctl<QListWidget>("listSel2"));
        // Medicina chosen with the keys, then printed.
        regionList()->setFocus();
        QTest::keyClick(regionList(), Qt::Key_Up);
        QTest::keyClick(regionList(), Qt::Key_Up);
        QCOMPARE(regionList()->currentRow(), 4);
        QVERIFY(press("BotImprimir"));
        QCOMPARE(q(PrintBuffer[0].str()), QString("Dobles grados: Medicina"));
        QCOMPARE(PrintLineCount, 7);
        QCOMPARE(q(PrintBuffer[3].str()), QString(" Medicina. + Derecho"));
        QCOMPARE(page.pages.size(), 1);
        QCOMPARE(items(ctl<QListWidget>("listSel2")), derecho);  // printed, not shown
        // The next click on a line shows it again, without printing.
        clickRegionLine(4);
        QCOMPARE(items(ctl<QListWidget>("listSel2")).at(2), QString(" Medicina. + Derecho"));
        QCOMPARE(page.pages.size(), 1);
    }

    void backFromTheDoubleDegrees()
    {
        QVERIFY(press("BotMenuDobles"));
        clickRegionLine(4);
        QVERIFY(press("BotRetroceder"));
        // One back press clears double-degree mode and returns straight to the menu.
        QCOMPARE(DoubleDegreesMode, std::uint8_t(0));
        QVERIFY(ctl<QListWidget>("ListComunidad")->isHidden());
        QVERIFY(ctl<QListWidget>("listSel2")->isHidden());
        QVERIFY(ctl<Panel>("PanelSel")->isHidden());
        QVERIFY(ctl<GradientButton>("BotRetroceder")->isHidden());
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
    }

private:
    static QStringList qlist(const std::vector<std::string>& v)
    {
        QStringList out;
        for (const auto& s : v)
            out << q(s);
        return out;
    }
};

QTEST_MAIN(TestGradosSections)
#include "test_gradossections.moc"
