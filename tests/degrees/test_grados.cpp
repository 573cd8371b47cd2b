/*
 * Runs the degrees window over a fixture of data files and checks what it shows, records and
 * computes. Each test starts from init, which clears the hand-over state, makes a fresh recording
 * desktop and then builds the region map, the fixture and the window through create, in that
 * order. Tests read and change shared globals directly, such as SelectedDegree, RegionStars,
 * RegionFirstRow, DegreeCutoffMarks and DegreeNames, and every later create reinstalls the fixture
 * over them. The map and cutoff windows are plain locals that a test registers with SetWindow;
 * cleanup clears those slots so that no registration outlives its window.
 */
#include "commalocale.h"
#include "degreefixture.h"
#include "controls.h"
#include "degreewindow.h"
#include "mapfixture.h"
#include "recordingdesktop.h"
#include "widgethelpers.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/pasarelaFP.h"
#include "degrees/grados.h"
#include "degrees/gradosviews.h"
#include "dialogs/aviso.h"
#include "shared/data/counsel.h"
#include "shared/data/decimals.h"
#include "shared/data/degreedata.h"
#include "shared/data/itineraries.h"
#include "shared/data/lists.h"
#include "shared/markedlines.h"
#include "shell/windowset.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"

#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace tavrino;

namespace {

// Flattens a tree into one string per entry so a whole tree can be compared at once: an entry with
// a nonzero level gets two leading spaces and its text is trimmed, so {0,"Salud (2)"},{1,"
// Medicina "} gives "Salud (2)" and "  Medicina".
QStringList treeTexts(const std::vector<TreeEntry>& nodes)
{
    QStringList out;
    for (const auto& n : nodes)
        out << QString(n.level ? "  " : "") + QString::fromStdString(n.text).trimmed();
    return out;
}

using test::qlines;

}  // namespace

// Takes the degrees window and its control lookups from DegreeWindowUser; this class adds only the
// fixture, the recording desktop and the slots.
class TestGrados : public QObject, test::DegreeWindowUser {
    Q_OBJECT

    std::unique_ptr<test::DegreeFixture> data;
    // Made in init before the window, so messages raised while the window is built are recorded
    // too; cleanup drops it only after the window.
    std::unique_ptr<test::RecordingDesktop> desk;

    // The window is dropped first, so no window exists while the fixture's data is replaced. The
    // names in without are files the fixture leaves out, which is how missing files are tested.
    void create(const std::vector<std::string>& without = {})
    {
        w.reset();
        test::MakeRegionMap();
        data = std::make_unique<test::DegreeFixture>();
        data->install(without);
        makeWindow();
    }
    // The grid in which degree rows, university rows and marks are laid out.
    QTableWidget* grid() const { return ctl<QTableWidget>("GridNotas"); }
    // The window set connects the degrees window to the map once both exist.
    void connectToMap()
    {
        // The degrees window must be registered as Form1 before ConnectWindows, and any map must
        // already be registered as Form7 for the signals to reach it.
        SetWindow(WindowId::Form1, w.get());
        ConnectWindows();
    }

private slots:
    // Resetting the hand-over state first keeps a degree chosen by an earlier test from carrying
    // over into this one.
    void init()
    {
        ResetHandOverState();
        desk = std::make_unique<test::RecordingDesktop>();
        create();
    }
    // A QVERIFY that fails returns from its test before that test can clear its own Form6 or Form7
    // slot, so the slots are cleared here as well, before the stack windows they named are gone.
    void cleanup()
    {
        w.reset();
        SetWindow(WindowId::Form6, nullptr);
        SetWindow(WindowId::Form7, nullptr);
        desk.reset();
    }

    // ---- Creation ----

    void createsOverTheFixture()
    {
        // No message at all means the full fixture loads cleanly; the counts below are the
        // fixture's own sizes.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QCOMPARE(DegreeCount, 6);
        QCOMPARE(ItineraryCount, 12);
        QCOMPARE(FamilyCount, 26);
        QCOMPARE(DegreeNames[0].str(), std::string("Grados"));
        QCOMPARE(DegreeBranch[3], 4);
        QCOMPARE(BranchNames[3].str(), std::string("Ciencias de la Salud"));
        QCOMPARE(ProfessionCount, 3);
        QCOMPARE(UniversityCount, 5);
        QCOMPARE(DoubleUniversityCount, 2);
        QCOMPARE(ctl<QComboBox>("ComboAgru")->count(), 5);
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
        // PanelMenu2 sits immediately to the right of PanelMenu, touching its right edge.
        QCOMPARE(ctl<Panel>("PanelMenu2")->x(), ctl<Panel>("PanelMenu")->x() + ctl<Panel>("PanelMenu")->width());
    }

    // Each row swaps one file for content with too few lines: two lines, or a single record for
    // the data file.
    void shortFilesAreReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("itinerar") << "cas/itinerar";
        QTest::newRow("familias") << "cas/familias";
        QTest::newRow("datgradosphp") << "datgradosphp";
    }
    // The window is built directly, without create or a region map, so that only the messages from
    // construction are counted.
    void shortFilesAreReported()
    {
        QFETCH(QString, file);
        w.reset();
        data = std::make_unique<test::DegreeFixture>();
        data->files[file.toStdString()] =
            file == "datgradosphp" ? test::joinLines({"3;1;1;2;1;0;0;0;0;7;3;4;0;0"})
                                   : test::joinLines({"Uno", "Dos"});
        data->install();
        desk->messages.clear();
        w = std::make_unique<TForm1>();
        // The counts stay at the fixture's values even though the file is short.
        QCOMPARE(ItineraryCount, 12);
        QCOMPARE(FamilyCount, 26);
        QCOMPARE(desk->messages.size(), 1);
        // The message names the file without its folder, so "cas/itinerar" must appear as
        // "itinerar".
        QVERIFY(desk->messages[0].contains(file.section('/', -1)));
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    void missingFileIsReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("materiasp") << "cas/materiasp";
        QTest::newRow("profesio") << "cas/profesio";
        QTest::newRow("carreran") << "cas/carreran";
        QTest::newRow("datcarnphp") << "datcarnphp";
        QTest::newRow("dobles") << "dobles";
    }
    // Unlike a short file, a missing one gets a message listing the missing files by their full
    // name; the window is still built with its grid.
    void missingFileIsReported()
    {
        QFETCH(QString, file);
        desk->messages.clear();
        create({file.toStdString()});
        QVERIFY(!desk->messages.isEmpty());
        QVERIFY(desk->messages[0].startsWith("Faltan ficheros ("));
        QVERIFY(desk->messages[0].contains(file));
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QVERIFY(w->findChild<QTableWidget*>("GridNotas"));
    }

    // ---- Marks ----

    void markText_data()
    {
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("text");
        QTest::newRow("105") << 105 << "10,5";
        QTest::newRow("95") << 95 << " 9,5";
        QTest::newRow("50") << 50 << " 5,0";
        QTest::newRow("10 no mark") << 10 << "  - ";
        // Marks are in tenths: 105 shows as "10,5", 95 as " 9,5" padded to four characters, and 10
        // stands for no mark and shows as "  - ".
        QTest::newRow("0") << 0 << "  ,0";
    }
    void markText()
    {
        QFETCH(int, mark);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(MarkText(mark)), text);
    }

    // ---- Universities by region ----

    void universitiesByRegionFromTheBranchGrid()
    {
        w->OpenForInformation();
        QVERIFY(press("BotMenuGrados"));
        QCOMPARE(ctl<QListWidget>("Listramas")->count(), 6);
        // Rows of the branch list start at zero, so row 2 is branch 3.
        QVERIFY(test::PressRow(ctl<QListWidget>("Listramas"), 2));  // branch 3
        QVERIFY(ctl("listgrados")->isVisible());
        QCOMPARE(test::column(ctl<QTableWidget>("listgrados"), 0).at(1).trimmed(), QString("Medicina"));
        const QRect cell = ctl<QTableWidget>("listgrados")->visualItemRect(ctl<QTableWidget>("listgrados")->item(1, 0));
        QTest::mouseClick(ctl<QTableWidget>("listgrados")->viewport(), Qt::LeftButton, {}, cell.center());
        // Row 1 of the branch's degree list is Medicina, degree 1.
        QCOMPARE(SelectedDegree, 1);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Medicina"));
        // The degree can be printed from here.
        QVERIFY(ctl<GradientButton>("BotImprimirN")->isVisible());
        QVERIFY(ctl<GradientButton>("BotImprimirN")->isEnabled());

        const QStringList text = test::column(grid(), 0);
        const QStringList marks = test::column(grid(), 1);
        // Nine rows: the title, the column heading with "Not.", then for each region a "- "
        // heading followed by its universities marked "<".
        QCOMPARE(text.size(), 9);
        QCOMPARE(text[0], "-" + QString(17, ' ') + "Universidades");
        QCOMPARE(marks[1], QString("Not."));
        QCOMPARE(test::trimmed::all(text.mid(2)),
                 QStringList({"- Andalucía", "<Universidad de Sevilla", "- Cataluña",
                              "<Universitat de Barcelona", "- Madrid",
                              "<Universidad Complutense", "<Universidad Autónoma de Madrid"}));
        // The marks column is one character wider than MarkText. From row 3: Sevilla 9,5, the
        // Cataluña heading blank, Barcelona without a mark, the Madrid heading blank, then
        // Complutense 10,5 and Autónoma 5,0.
        QCOMPARE(marks.mid(3), QStringList({"  9,5", "     ", "   - ", "     ", " 10,5", "  5,0"}));
        // Regions are numbered 1 to 19; only those that teach the degree get a star, here 1, 9 and
        // 13.
        for (int g = 1; g <= 19; ++g) {
            const bool star = g == 1 || g == 9 || g == 13;
            QCOMPARE(RegionStars[std::size_t(g)], std::uint8_t(star));
        }
        // RegionFirstRow holds the grid row of each region's heading, matching rows 2, 4 and 6
        // above, and 0 for a region with no row.
        QCOMPARE(RegionFirstRow[1], 2);
        QCOMPARE(RegionFirstRow[9], 4);
        QCOMPARE(RegionFirstRow[13], 6);
        QCOMPARE(RegionFirstRow[12], 0);
        QVERIFY(text[RegionFirstRow[13]].startsWith("- Madrid"));
    }

    void degreeTaughtNowhere()
    {
        // All stars are set first, so the test proves that opening a degree taught nowhere clears
        // every one of them rather than just leaving them unset.
        RegionStars.fill(1);
        QVERIFY(test::OpenDegree(w.get(), 5));
        // Only the title and the column heading remain.
        QCOMPARE(grid()->rowCount(), 2);
        for (int g = 1; g <= 19; ++g)
            QCOMPARE(RegionStars[std::size_t(g)], std::uint8_t(0));
    }

    // The degrees window is made before the map here; doubleDegrees makes them the other way
    // round.
    void mapFollowsTheViews()
    {
        create();
        TForm7 map;  // made after the degrees window: the order of creation does not matter
        SetWindow(WindowId::Form7, &map);
        connectToMap();
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(map.isVisible());
        // Opening a degree shows the map with its star timer running.
        QVERIFY(test::control<QTimer>(&map, "TimerEstrellas")->isActive());
        // a click on Madrid brings its heading to the top of the grid
        grid()->resize(grid()->width(), 3 * 19);
        // The grid is made short so that it has to scroll for the Madrid heading to reach the top.
        emit map.regionRowChosen(RegionFirstRow[13]);
        QCOMPARE(grid()->rowAt(0), RegionFirstRow[13]);
        QVERIFY(press("BotSal"));
        QVERIFY(map.isHidden());
        // The double degrees view brings the map back, and a region chosen on it filters the grid
        // down to five rows.
        QVERIFY(press("BotDoblesCar"));
        QVERIFY(map.isVisible());
        emit map.doubleDegreesRegionChosen(9);
        QCOMPARE(grid()->rowCount(), 5);
        QVERIFY(press("BotReq"));
        QVERIFY(map.isHidden());
        w.reset();
        // With the degrees window gone these signals must reach nothing; the test passes as long
        // as they are handled without effect.
        emit map.regionRowChosen(RegionFirstRow[13]);  // reaches no window any more
        emit map.doubleDegreesRegionChosen(9);
        SetWindow(WindowId::Form7, nullptr);
    }

    // Without a registered cutoff window, BotCorte and BotPonde each only record the
    // section-not-available text and leave the grid as it was.
    void cutoffButtons()
    {
        QVERIFY(test::OpenDegree(w.get(), 1));
        const int rows = grid()->rowCount();
        QVERIFY(press("BotCorte"));
        QVERIFY(press("BotPonde"));
        QCOMPARE(desk->messages,
                 QStringList({SectionNotAvailableText(), SectionNotAvailableText()}));
        QVERIFY(grid()->isVisible());
        QCOMPARE(grid()->rowCount(), rows);
        // Once a cutoff window is registered, BotCorte shows it with PanelCorte and hides the
        // grid.
        TForm6 cutoff;
        SetWindow(WindowId::Form6, &cutoff);
        QVERIFY(press("BotCorte"));
        QVERIFY(cutoff.isVisible());
        QVERIFY(cutoff.findChild<QWidget*>("PanelCorte")->isVisibleTo(&cutoff));
        QVERIFY(grid()->isHidden());
        SetWindow(WindowId::Form6, nullptr);
    }

    // ---- Branch grids ----

    void branchRows_data()
    {
        QTest::addColumn<int>("branch");
        // Branch 4 has a sub-area with no degrees; its heading must not appear. Branch 6 lists
        // every degree grouped by sub-area.
        QTest::addColumn<QStringList>("rows");  // headings start "# "
        QTest::newRow("1 grouped") << 1 << QStringList{"# Humanidades", "Bellas Artes"};
        QTest::newRow("2 flat") << 2 << QStringList{"Historia"};
        QTest::newRow("3 grouped") << 3 << QStringList{"# Salud", "Medicina", "Enfermería"};
        QTest::newRow("4 empty headings dropped") << 4 << QStringList{"# Jurídicas", "Derecho"};
        QTest::newRow("5 flat") << 5 << QStringList{"Física"};
        QTest::newRow("6 all by sub-area")
            << 6
            << QStringList{"# Salud",   "Medicina", "Enfermería",   "# Humanidades",
                           "Historia", "Bellas Artes", "# Jurídicas", "Derecho"};
    }
    void branchRows()
    {
        QFETCH(int, branch);
        QFETCH(QStringList, rows);
        QVERIFY(press("BotMenuGrados"));
        QVERIFY(test::PressRow(ctl<QListWidget>("Listramas"), branch - 1));
        auto* list = ctl<QTableWidget>("listgrados");
        QStringList got;
        for (int r = 0; r < list->rowCount(); ++r) {
            const QString t = list->item(r, 0)->text().trimmed();
            // Headings are told apart by the kRoleHeading data on their item, not by their text.
            const bool heading = list->item(r, 0)->data(kRoleHeading).toBool();
            // A click on a heading chooses no degree; on a degree, that degree.
            QVERIFY(test::PressCell(list, r, 0));
            QCOMPARE(SelectedDegree == 0, heading);
            if (!heading)
                QCOMPARE(QString::fromStdString(DegreeNames[std::size_t(SelectedDegree)].str()).trimmed(), t);
            // The "# " prefix is added here only so that headings can be matched against the
            // expected rows.
            got << (heading ? "# " + t : t);
        }
        QCOMPARE(got, rows);
    }

    // BranchRows marks a degree that has notes with "+"; NoteHint ends with a newline, so the
    // split leaves an empty last entry, and a degree without notes gets an empty hint.
    void noteMarkAndHint()
    {
        const auto rows = BranchRows(3);
        QCOMPARE(QString::fromStdString(rows[1].mark), QString("+"));  // Medicina has notes
        QCOMPARE(QString::fromStdString(rows[2].mark), QString());
        const QStringList hint = QString::fromStdString(NoteHint(1)).split('\n');
        QCOMPARE(test::trimmed::all(hint), QStringList({"Notas:", "-Nuevo grado", "-Doble titulación", ""}));
        QVERIFY(NoteHint(2).empty());
    }

    // ---- Trees ----

    void trees()
    {
        // The count after a sub-area is the number of its degrees; a degree with no sub-area,
        // Física, sits at the top level.
        QCOMPARE(treeTexts(SubAreaTree()),
                 QStringList({"Salud (2)", "  Medicina", "  Enfermería", "Jurídicas (1)",
                              "  Derecho", "Humanidades (2)", "  Historia", "  Bellas Artes",
                              "Física"}));
        // Eleven itineraries appear in the tree even though ItineraryCount is 12.
        const QStringList it = treeTexts(ItineraryTree());
        QCOMPARE(int(it.filter(QRegularExpression("^Itinerario")).size()), 11);
        QCOMPARE(it.mid(0, 6), QStringList({"Itinerario 1", "  Medicina", "  Enfermería",
                                            "  Bellas Artes", "Itinerario 2", "  Medicina"}));
        // Itinerario 5 lists Derecho twice; repeated entries are kept.
        const int five = int(it.indexOf("Itinerario 5"));
        QCOMPARE(it.mid(five, 4),
                 QStringList({"Itinerario 5", "  Derecho", "  Derecho", "Itinerario 6"}));
        QCOMPARE(it.mid(it.size() - 2), QStringList({"Itinerario 11", "  Física"}));
        // Activities 23 and 24 have no degrees and are left out of the tree.
        const QStringList act = treeTexts(ActivityTree());
        QCOMPARE(int(act.filter(QRegularExpression("^Actividad")).size()), 22);
        QVERIFY(!act.contains("Actividad 23") && !act.contains("Actividad 24"));
        QCOMPARE(act.mid(0, 6), QStringList({"Actividad 1", "  Medicina", "Actividad 2",
                                             "  Enfermería", "Actividad 3", "  Medicina"}));
        QCOMPARE(AllDegreesTree().size(), std::size_t(6));
    }

    void treeInTheWindow()
    {
        QVERIFY(press("BotMenuGrados"));
        auto* combo = ctl<QComboBox>("ComboAgru");
        combo->setFocus();
        // Down is pressed at most ten times, so the loop cannot run forever if the combo never
        // reaches index 3, the by-itinerary grouping.
        for (int down = 0; down < 10 && combo->currentIndex() < 3; ++down)
            QTest::keyClick(combo, Qt::Key_Down);  // by itinerary
        QCOMPARE(combo->currentIndex(), 3);
        auto* tree = ctl<QTreeWidget>("Tree");
        QVERIFY(tree->isVisible());
        QCOMPARE(tree->topLevelItemCount(), 11);
        // Top-level item 4 is Itinerario 5; its second child is its second Derecho, degree 3.
        QTreeWidgetItem* five = tree->topLevelItem(4);
        QCOMPARE(five->childCount(), 2);
        QVERIFY(test::PressNode(tree, five->child(1)));
        QCOMPARE(SelectedDegree, 3);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Derecho"));
        // A heading shows no degree: the title panel asks for one over no detail.
        QVERIFY(test::PressNode(tree, five));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Elige un grado"));
        QVERIFY(ctl("PanelSel")->isHidden());
        QVERIFY(grid()->isHidden());
    }

    // ---- Requirements ----

    void requirements_data()
    {
        QTest::addColumn<int>("degree");
        // The expected lines are taken from after "exigidas:" up to "Fin"; "<" marks a subject
        // line and an empty line closes each list.
        QTest::addColumn<QStringList>("subjects");  // lines after "exigidas:" up to "Fin"
        QTest::newRow("required 3 and 4, branch 3")
            << 1
            << QStringList{"<  Biología", "<  Química", "", "Aconsejadas:", "<  Materia 9",
                           "<  Materia 20", "<  Materia 12", "<  Materia 18", ""};
        QTest::newRow("50 ends the fields")
            << 2
            << QStringList{"    No se exige materia", "", "Aconsejadas:", "<  Materia 9",
                           "<  Materia 20", "<  Materia 12", "<  Materia 18", ""};
        // A subject already named as required is left out of the advised list.
        QTest::newRow("a named subject is not advised again")
            << 3
            << QStringList{"<  Materia 19", "", "Aconsejadas:", "<  Materia 21", "<  Materia 11",
                           "<  Materia 7", "<  Materia 9", ""};
        QTest::newRow("branch 1") << 6
                                  << QStringList{"", "Aconsejadas:", "<  Dibujo artístico", ""};
    }
    void requirements()
    {
        QFETCH(int, degree);
        QFETCH(QStringList, subjects);
        // If "exigidas:" were missing, indexOf would give -1 and from would be 0, which the check
        // below rejects.
        const QStringList lines = qlines(RequirementLines(degree, true));
        const int from = int(lines.indexOf("exigidas:")) + 1;
        QVERIFY(from > 0);
        QCOMPARE(lines.mid(from, lines.indexOf("Fin") - from), subjects);
        QCOMPARE(lines.first(), QString("-     Requisitos"));
        QCOMPARE(lines.last(), QString("Fin"));
    }

    void requirementsOnScreen()
    {
        // Degree 2 is shown without the flag the requirements test passes, and the list must hold
        // exactly the lines RequirementLines returns for it.
        QVERIFY(test::OpenDegree(w.get(), 2));
        QVERIFY(press("BotReq"));
        QVERIFY(ctl<QListWidget>("ListSel")->isVisible());
        QVERIFY(grid()->isHidden());
        const QStringList expected = qlines(RequirementLines(2, false));
        QCOMPARE(ctl<QListWidget>("ListSel")->count(), int(expected.size()));
        QCOMPARE(ctl<QListWidget>("ListSel")->item(2)->text(), QString("Notas de corte"));
        // The mean is written with a decimal point, not a comma.
        QCOMPARE(ctl<QListWidget>("ListSel")->item(3)->text(), QString("Nota media alta: 6.2"));
        QCOMPARE(ctl<QListWidget>("ListSel")->item(ctl<QListWidget>("ListSel")->count() - 1)->text(), QString("c715"));
    }

    void cutoffStats_data()
    {
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<QString>("flags");
        QTest::newRow("mean 6 and above") << QList<int>{60, 70, 10} << "A";
        QTest::newRow("low") << QList<int>{50, 55, 58} << "B";
        QTest::newRow("low with some high") << QList<int>{40, 40, 65, 55} << "BC";
        QTest::newRow("high ones but too few above 5") << QList<int>{30, 30, 30, 30, 30, 65} << "B";
        QTest::newRow("below 1.2 only") << QList<int>{10, 11, 0} << "";
    }
    void cutoffStats()
    {
        QFETCH(QList<int>, marks);
        QFETCH(QString, flags);
        // Byte 0 of a degree's cutoff row holds how many marks follow, and each mark is in tenths.
        DegreeCutoffMarks[1][0] = std::uint8_t(marks.size());
        for (int k = 0; k < marks.size(); ++k)
            DegreeCutoffMarks[1][std::size_t(k) + 1] = std::uint8_t(marks[k]);
        const CutoffFlags f = CutoffStats(1);
        // From the rows: 60, 70, 10 gives A, which holds only if 10, no mark, is left out, since
        // 60 and 70 average 6.5 while all three average under 5. 50, 55, 58 gives B; adding a 65
        // to lower marks gives B and C, unless too few marks reach above 5; marks below 1.2 give
        // no flag.
        QCOMPARE(QString(f.a ? "A" : "") + (f.b ? "B" : "") + (f.c ? "C" : ""), flags);
    }

    // Reals with one decimal keep their point under a desktop locale with a decimal comma.
    void realsHaveAPointUnderACommaLocale()
    {
        // CommaLocale switches the C library to a locale that writes a decimal comma.
        test::CommaLocale comma;
        QVERIFY2(comma.active(), "no es_ES locale: localedef and the locales package are needed");
        char probe[16];
        // The probe shows that plain formatting now writes a comma, so the point in the results
        // below comes from the formatters themselves.
        std::snprintf(probe, sizeof probe, "%3.1f", 6.4);
        QCOMPARE(QString(probe), QString("6,4"));  // what the C library now writes
        QCOMPARE(QString::fromStdString(FormatOneDecimal(6.4, 3)), QString("6.4"));
        // The score is rounded to one decimal and padded to four characters.
        QCOMPARE(QString::fromStdString(CounselScoreText(5.0125)), QString(" 5.0"));
        QCOMPARE(QString::fromStdString(FormatScore(10)), QString("10.0"));
        // Two marks of 64 tenths give a mean of (64 + 64) / 2 = 64, shown as 6.4 after the label
        // text.
        DegreeCutoffMarks[1] = {};
        DegreeCutoffMarks[1][0] = 2;
        DegreeCutoffMarks[1][1] = 64;
        DegreeCutoffMarks[1][2] = 64;
        const QStringList lines = qlines(RequirementLines(1, false));
        QVERIFY2(lines.contains(QString(UIText(721)) + " 6.4"), qPrintable(lines.join('|')));
    }

    // ---- Description ----

    void descriptionOfADegree()
    {
        // BotSal shows the degree's block from the description file in RichSalidas.
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(press("BotSal"));
        RichMemo* m = ctl<RichMemo>("RichSalidas");
        QVERIFY(m->isVisible());
        QCOMPARE(m->lines().mid(0, 3), QStringList({"Medicina: primera línea",
                                                    "Salidas Profesionales", "en hospitales"}));
        // A line marked "oculta" in the fixture is not shown.
        QVERIFY(!m->lines().contains("oculta"));
        const TextAttributes first = m->textAttributes(0);
        // The first line, the degree's name, is red and bold; a heading such as "Salidas" is green
        // and bold; body text is neither.
        QCOMPARE(first.colour, QColor(255, 0, 0));
        QVERIFY(first.bold);
        const int h = int(m->toPlainText().indexOf("Salidas"));
        QCOMPARE(m->textAttributes(h).colour, QColor(0, 128, 0));
        QVERIFY(m->textAttributes(h).bold);
        QVERIFY(!m->textAttributes(int(m->toPlainText().indexOf("hospitales"))).bold);
    }

    void descriptionHighlightsEveryOccurrence()
    {
        QVERIFY(test::OpenDegree(w.get(), 2));
        QVERIFY(press("BotSal"));
        const QString text = ctl<RichMemo>("RichSalidas")->toPlainText();
        // The last "Perfil" is a different match from the first, and it is coloured as well.
        const int second = int(text.lastIndexOf("Perfil"));
        QVERIFY(second > int(text.indexOf("Perfil")));
        QCOMPARE(ctl<RichMemo>("RichSalidas")->textAttributes(second).colour, QColor(0, 128, 0));
        // Text between headings keeps the default black.
        QCOMPARE(ctl<RichMemo>("RichSalidas")->textAttributes(int(text.indexOf(" y "))).colour,
                 QColor(0, 0, 0));
    }

    void lastBlockIsShown()
    {
        // Degree 6's block is the last one in the file, and it must still be found and shown.
        QVERIFY(test::OpenDegree(w.get(), 6));
        QVERIFY(press("BotSal"));
        QCOMPARE(ctl<RichMemo>("RichSalidas")->lines().mid(0, 3),
                 QStringList({"Bellas Artes", "Plan de Estudios", "ultima linea"}));
    }

    void missingDescriptionFile()
    {
        w.reset();
        data = std::make_unique<test::DegreeFixture>();
        // The fixture is installed without the description file and the window is built directly.
        data->install({"grados.txt"});
        w = std::make_unique<TForm1>();
        w->show();
        QVERIFY(test::OpenDegree(w.get(), 1));
        // Opening a degree does not read the description file; only BotSal does, and that is when
        // the missing file is reported.
        QVERIFY(desk->messages.isEmpty());
        QVERIFY(press("BotSal"));
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("grados.txt"));
        QCOMPARE(ctl<RichMemo>("RichSalidas")->toPlainText(), QString());
        // A missing description file does not count as a startup failure.
        QCOMPARE(StartupFailed, std::uint8_t(0));
    }

    // ---- Double degrees ----

    void doubleDegrees()
    {
        // The map is registered before create here, the reverse of the order in
        // mapFollowsTheViews.
        TForm7 map;
        SetWindow(WindowId::Form7, &map);
        create();
        connectToMap();
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(press("BotDoblesCar"));
        QCOMPARE(DoubleDegreesMode, std::uint8_t(1));
        const QStringList text = test::column(grid(), 0);
        // From row 3, each university is a "- " heading followed by its partner degrees marked "+
        // ".
        QCOMPARE(test::trimmed::all(text.mid(3)),
                 QStringList({"- Universidad Complutense", "+ Derecho", "+ Historia",
                              "- Universitat de Barcelona", "+ Historia"}));
        // Heading rows hold a single space in the marks column, and a partner without a mark shows
        // "  -  ".
        QCOMPARE(test::column(grid(), 1).mid(3),
                 QStringList({" ", "  9,8", "  -  ", " ", "  8,1"}));
        QCOMPARE(text[4].size(), 54);  // "+ " and the partner's field of 52
        for (int g = 1; g <= 19; ++g)
            QCOMPARE(RegionStars[std::size_t(g)], std::uint8_t(g == 9 || g == 13));

        // Choosing region 9 on the map keeps only Barcelona's double degrees.
        emit map.doubleDegreesRegionChosen(9);
        QCOMPARE(test::trimmed::all(test::column(grid(), 0).mid(3)),
                 QStringList({"- Universitat de Barcelona", "+ Historia"}));
        emit map.doubleDegreesRegionChosen(1);
        // Region 1 has no double degrees for Medicina, so only the title rows are left.
        QCOMPARE(grid()->rowCount(), 3);

        // Física has no double degrees, so the grid says so under its title.
        QVERIFY(test::OpenDegree(w.get(), 5));
        QVERIFY(press("BotDoblesCar"));
        QCOMPARE(test::trimmed::all(test::column(grid(), 0)),
                 QStringList({"Dobles grados de...", "- Física", "", "No hay dobles"}));
        w.reset();
        SetWindow(WindowId::Form7, nullptr);
    }

    // A partner whose name fills its field is shown whole, on the map's region as well.
    void doubleDegreesShowALongPartnerWhole()
    {
        const QString name = QStringLiteral("Elektronika Industrial eta Automatikako Ingeniaritza");
        // The name is exactly as long as the partner field, so any trimming would cut it.
        QCOMPARE(name.size(), 52);
        DegreeNames[3] = name.toStdString();  // Derecho, Medicina's partner at the Complutense
        TForm7 map;
        SetWindow(WindowId::Form7, &map);
        connectToMap();
        // The name must stay whole both in the full list and after the map filters to region 13.
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(press("BotDoblesCar"));
        QCOMPARE(test::trimmed::all(test::column(grid(), 0)).at(4), "+ " + name);
        QCOMPARE(test::column(grid(), 1).at(4), QString("  9,8"));
        emit map.doubleDegreesRegionChosen(13);
        QCOMPARE(test::trimmed::all(test::column(grid(), 0)).at(4), "+ " + name);
        QCOMPARE(test::column(grid(), 1).at(4), QString("  9,8"));
        w.reset();
        SetWindow(WindowId::Form7, nullptr);
    }

    // ---- Drawing and clicks ----

    void gridHeadingsAreDrawnInMaroon()
    {
        QVERIFY(test::OpenDegree(w.get(), 1));
        // PanelSel is made tall so that row 2, a region heading, falls inside the visible
        // viewport.
        ctl<Panel>("PanelSel")->resize(ctl<Panel>("PanelSel")->width(), 580);
        const QRect r = grid()->visualItemRect(grid()->item(2, 0));
        const QImage img = grid()->viewport()->grab(r).toImage();
        bool maroon = false;
        // Any pixel with strong red and little green or blue counts as maroon; antialiasing rules
        // out looking for one exact colour.
        for (int y = 0; y < img.height() && !maroon; ++y)
            for (int x = 0; x < img.width() && !maroon; ++x) {
                const QColor c = img.pixelColor(x, y);
                maroon = c.red() > 90 && c.green() < 40 && c.blue() < 40;
            }
        QVERIFY(maroon);
        // "<" starts a bullet line; "+ " does not.
        QCOMPARE(lineMarkOf("<x"), LineMark::Bullet);
        QCOMPARE(lineMarkOf("+ x"), LineMark::Plain);
    }

    void markedLinesDrawTheirKind()
    {
        QPixmap bullet(16, 16);
        bullet.fill(Qt::green);
        QListWidget list;
        // The delegate is parented to the list, which deletes it. The lines it draws are: "-" a
        // heading, "<" an item with the bullet, anything else plain.
        list.setItemDelegate(new MarkedLineDelegate(bullet, {}, &list));
        list.addItems({"-Heading", "<Item", "Plain"});
        list.resize(200, 120);
        list.show();
        const QImage img = list.viewport()->grab().toImage();
        // Checks for any pixel in the given row that passes the test, between x0 and x1 counted
        // from the row's left edge.
        auto rowHas = [&](int row, int x0, int x1, auto test) {
            const QRect r = list.visualItemRect(list.item(row));
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left() + x0; x <= r.left() + x1; ++x)
                    if (test(img.pixelColor(x, y)))
                        return true;
            return false;
        };
        auto green = [](QColor c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; };
        auto maroon = [](QColor c) { return c.red() > 90 && c.green() < 40 && c.blue() < 40; };
        auto ink = [](QColor c) { return c.lightness() < 128; };
        QVERIFY(rowHas(0, 0, 60, maroon));        // heading in $000080
        QVERIFY(rowHas(1, 2, 17, green));         // the bullet at left + 2
        QVERIFY(!rowHas(1, 0, 60, maroon));
        QVERIFY(!rowHas(2, 0, 60, green));        // a plain line has no bullet
        QVERIFY(rowHas(2, 0, 8, ink));            // and starts at the left
        QVERIFY(!rowHas(1, 18, 19, ink));         // an item's text starts at left + 20
    }

    void doubleClickOnAUniversityDegreeOpensIt()
    {
        // The university view shows the universities of the region clicked on the map.
        QVERIFY(press("BotMenuUni"));
        QVERIFY(test::ClickRegion(w.get(), 13));
        auto* universities = ctl<QListWidget>("ListComunidad");
        QVERIFY(test::PressRow(universities, test::RowWithText(universities, "Universidad Complutense")));
        const QStringList rows = test::trimmed::column(grid(), 0);
        // Choosing a university lists its degrees marked "<", then an empty row.
        QCOMPARE(rows.mid(0, 3), QStringList({"<Medicina", "<Derecho", ""}));
        QCOMPARE(SelectedDegree, 0);
        // The final argument makes it a double click; the empty row is not a degree, so nothing is
        // chosen.
        QVERIFY(test::PressCell(grid(), 2, 0, true));  // not a degree
        QCOMPARE(SelectedDegree, 0);
        QVERIFY(test::PressCell(grid(), 1, 0, true));
        QCOMPARE(SelectedDegree, 3);
        // The degree opens in place of the university list, with a return to it pending, and the
        // grid now shows the regions where it is taught.
        QCOMPARE(ReturnDegreePending, std::uint8_t(1));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Derecho"));
        QCOMPARE(test::trimmed::column(grid(), 0).at(2), QString("- Madrid"));
        QVERIFY(ctl("BotImprimirN")->isVisible());
    }

    void slideOpensInStepsOfTen()
    {
        // The target height is set first; the slide starts the panel at 0 and grows it on each
        // tick.
        auto* panel = ctl<Panel>("PanelSel");
        auto* timer = ctl<QTimer>("TimerSlide");
        panel->resize(panel->width(), 505);
        QVERIFY(press("BotMenuUni"));
        QVERIFY(test::ClickRegion(w.get(), 13));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListComunidad"), 0));  // a university's degrees
        QVERIFY(timer->isActive());
        QCOMPARE(panel->height(), 0);
        int ticks = 0;
        // Ticks are driven by hand instead of waiting for the timer, and the bound of 100 ends the
        // loop if the timer never stops.
        while (timer->isActive() && ticks < 100) {
            w->TimerSlideTimer();
            ++ticks;
        }
        QCOMPARE(panel->height(), 505);  // the last step stops at the panel's height
        // The timer stops after 52 ticks; 505 is not a multiple of ten, so the last growing step
        // is cut to the panel's height.
        QCOMPARE(ticks, 52);
    }

    void backFromTheBranchListShowsTheMenu()
    {
        QVERIFY(press("BotMenuGrados"));
        QVERIFY(ctl("PanelMenu")->isHidden());
        QVERIFY(test::PressRow(ctl<QListWidget>("Listramas"), 1));
        // Each press of the back button goes up one level.
        QVERIFY(press("ButtonRetroN"));  // grid -> branch list
        QVERIFY(ctl("Listramas")->isVisible());
        QVERIFY(press("ButtonRetroN"));  // branch list -> menu
        QVERIFY(ctl("PanelTree")->isHidden());
        QVERIFY(ctl("PanelMenu")->isVisible());
        // Back at the menu, the section returns to 0.
        QCOMPARE(DegreeOrUniversitySection, std::uint8_t(0));
    }

    void menuPanel()
    {
        // Opening one submenu hides any other that is showing.
        QVERIFY(press("BotMenuInfo"));
        QVERIFY(ctl<Panel>("PanelMenu2")->isVisible());
        QVERIFY(press("BotMenuArtes"));
        QVERIFY(ctl<Panel>("PanelMenu4")->isVisible());
        QVERIFY(ctl<Panel>("PanelMenu2")->isHidden());
        // the menu's back button leaves for the main window
        QWidget main;
        // A local widget stands in as the main window to receive the back button.
        SetWindow(WindowId::form0, &main);
        QVERIFY(press("BotMenuRetro"));
        QVERIFY(w->isHidden());
        QVERIFY(main.isVisible());
        // cleanup clears only Form6 and Form7, so the other registrations are dropped here before
        // the local widget is destroyed.
        ForgetWindows();
    }

    void closeBoxAsksAndNoKeepsTheWindow()
    {
        w->show();
        // The recording desktop answers No to the question asked on close, so close fails and the
        // window stays open.
        desk->answerDialog(kModalNo);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(StartupFailed, std::uint8_t(0));
    }
};

// QTEST_MAIN builds a main that creates the application object and runs each private slot as a
// test, with init before and cleanup after each one.
QTEST_MAIN(TestGrados)
#include "test_grados.moc"
