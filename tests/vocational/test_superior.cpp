/*
 * Drives the higher-level vocational title browser window (TForm8) through its widgets and checks
 * both what it shows and the shared globals it fills. Before each slot, init resets the handover
 * state, opens a test desktop and builds a fresh window over the installed fixture data; slots
 * that need altered data call create again with a change that edits the fixture files first. Most
 * slots press menu buttons, list rows, grid cells or map areas and then compare list items,
 * captions, visibility, timers and values such as SelectedHigherTitle. Printing slots send pages
 * to a recording surface and compare the printed lines and bold runs. A few slots call the
 * section, centre and sheet builders directly, with no window in the path.
 */
#include "browsertest.h"
#include "recordingpagesurface.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/colours.h"
#include "shared/data/uitexts.h"
#include "shared/data/submapkeys.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "vocational/browserdraw.h"
#include "vocational/superior.h"
#include "vocational/superiorviews.h"
#include "vocational/titlebrowser.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <array>
#include <map>

using namespace tavrino;

using test::pointOf;
using test::trimmed::column;
using test::trimmed::items;
using test::trimmed::printLines;
using test::trimmed::qlines;

namespace {

// Takes the first field of each centre row, trimmed, so that comparisons ignore column padding; an
// empty vector gives an empty list.
QStringList firsts(const std::vector<CentreRow>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << QString::fromStdString(r.first).trimmed();
    return out;
}

// BoldLines is read as a count-prefixed array: element 0 says how many entries follow, and entries
// 1 to that count are returned in order. When BoldLines[0] is 0 the loop does not run and the list
// is empty.
QList<int> boldLines()
{
    QList<int> out;
    for (int i = 1; i <= BoldLines[0]; ++i)
        out << BoldLines[std::size_t(i)];
    return out;
}

}  // namespace

// QTest runs each private slot in declaration order, with init before it and cleanup after it, so
// no slot depends on the window or the globals left behind by another.
class TestSuperior : public QObject, test::BrowserTest<TForm8> {
    Q_OBJECT

    void create(const std::function<void(test::VocationalFixture&)>& change = {})
    {
        // The optional fixture change is applied to the data before the window is built, so the
        // new window reads the edited files.
        installData(change, false);
        // Assigning to the unique_ptr destroys any window built earlier, so a slot that calls
        // create a second time works on a fresh window.
        w = std::make_unique<TForm8>();
        w->OpenForTitles(Opener::MainMenu);
    }
    // Title number title of "fp" (2, 3, 5, 7 or 9) as the user picks it from its group and
    // family.
    void openHigherTitle(int title)
    {
        // Maps a title number to {group, family item, title item} as openTitle takes them. For
        // example, title 7 is group 6, family item 2 (the division), title item 0, and title 3 is
        // the second title of the first family of group 1.
        static const std::map<int, std::array<int, 3>> where = {
            {2, {1, 1, 0}}, {3, {1, 1, 1}}, {5, {1, 2, 0}}, {7, {6, 2, 0}}, {9, {1, 3, 0}}};
        // A title with no entry fails here instead of throwing from at() on the next line.
        QVERIFY(where.count(title));
        const auto [g, f, t] = where.at(title);
        openTitle(g, f, t);
        // Confirms that the click path really landed on the requested title number.
        QCOMPARE(SelectedHigherTitle, title);
    }
    // Title view: group g, family item f, title item t.
    void openTitle(int g, int f, int t)
    {
        w->show();
        // MenuFP1 fills ListPreFam with the groups. Groups are counted from 1, so group g sits at
        // row g-1. In the family list that follows, row 0 is the "Volver" back item, so family
        // items start at row 1, while title items start at row 0.
        QVERIFY(test::Press(ctl("MenuFP1")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), g - 1));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), f));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTitFP"), t));
    }

private slots:
    void init()
    {
        // Clears the handover state so that a title or region picked in the previous slot does not
        // steer the new window.
        ResetHandOverState();
        openDesktop();
        create();
        // Building the window must post no desktop messages; any that appear are printed with the
        // failure.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
    void cleanup() { closeAll(); }

    // ---- Creation ----

    void creationRewritesTheCentreLists()
    {
        QCOMPARE(CentreLists[4][2].at(1), '5');
        // Character 45 of a rewritten line, counted in UTF-8 characters, is blanked on both of
        // these list 4 lines.
        QCOMPARE(utf8Mid(CentreLists[4][2].view(), 45, 1), std::string_view(" "));
        QCOMPARE(utf8Mid(CentreLists[4][1].view(), 45, 1), std::string_view(" "));
        // Expected keys for entries 1 to 4. Entry i is compared with index i-1 here, so
        // SubMapCKeys[1] must be empty and SubMapCKeys[2] must be "5I"; entry 4 of the Madrid keys
        // is empty.
        const QStringList keysC = {"", "5I", "5L", "6E"};
        const QStringList keysM = {"", "8A", "8H", ""};
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(QString::fromStdString(SubMapCKeys[std::size_t(i)].str()), keysC[i - 1]);
            QCOMPARE(QString::fromStdString(SubMapMKeys[std::size_t(i)].str()), keysM[i - 1]);
        }
        QCOMPARE(CentreLists[2][3].at(1), '8');
        // After the first "D" line nothing is keyed or blanked.
        QCOMPARE(utf8Mid(CentreLists[2][4].view(), 45, 1), std::string_view("Z"));
        // The Barcelona sub-list is filled at creation with four rows, before it is ever shown.
        QCOMPARE(ctl<QListWidget>("listBarcelona")->count(), 4);
        QCOMPARE(w->windowTitle(), QString("Tavrino"));
    }

    void listsWithoutTheirMarkersGetNoKeys_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("list 2 without D") << "lu2";
        QTest::newRow("list 4 without A or 5") << "lu4";
    }
    void listsWithoutTheirMarkersGetNoKeys()
    {
        QFETCH(QString, file);
        // Replaces the named list file with four centre lines that carry none of the markers the
        // rewrite looks for.
        create([&](test::VocationalFixture& f) {
            f.files[file.toStdString()] = test::joinLines(
                {test::centreLine('8', "Madrid", "IES", 'A'), test::centreLine('2', "X", "Y", 'B'),
                 test::centreLine('9', "Z", "W"), test::centreLine('1', "Q", "R")});
        });
        // lu2 feeds the Madrid keys and lu4 the Catalan ones. In both cases all four entries must
        // stay empty.
        const auto& keys = file == "lu2" ? SubMapMKeys : SubMapCKeys;
        for (int i = 1; i <= 4; ++i)
            QVERIFY(keys[std::size_t(i)].empty());
        // A list without its markers is not reported to the user: it just yields no keys.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }

    // ---- Groups, families and titles ----

    void familiesOfAGroup_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<int>("height");
        // The expected list height follows the item count: the three- and four-item lists are 301
        // high, the one- and two-item lists 202.
        QTest::newRow("group 1 adds the last heading")
            << 1 << QStringList{"Volver", "Familia Uno", "Familia Dos", "Cursos"} << 301;
        QTest::newRow("group 2") << 2 << QStringList{"Volver", "Familia Dos"} << 202;
        QTest::newRow("group 6 adds the division") << 6 << QStringList{"Volver", "Familia Uno", "Artes"}
                                                   << 301;
        QTest::newRow("a group of no family") << 3 << QStringList{"Volver"} << 202;
    }
    void familiesOfAGroup()
    {
        QFETCH(int, group);
        QFETCH(QStringList, families);
        QFETCH(int, height);
        w->show();
        QVERIFY(test::Press(ctl("MenuFP1")));
        // The start of title browsing shows the nine groups under the "Grupos" caption and sets
        // HigherBrowsingActive to 1; leavingFollowsTheBackRule checks that it returns to 0.
        QCOMPARE(ctl<QListWidget>("ListPreFam")->count(), 9);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Grupos"));
        QCOMPARE(HigherBrowsingActive, std::uint8_t(1));
        // Clicking a group replaces the same list's items with "Volver" and that group's families,
        // and renames the caption bar.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), group - 1));
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")), families);
        QCOMPARE(ctl<QListWidget>("ListPreFam")->height(), height);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Familias"));
    }

    void titlesOfAFamily_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("first family") << 1 << 1 << QStringList{"Titulo A", "Titulo B"};
        QTest::newRow("second family") << 1 << 2 << QStringList{"Titulo C"};
        // In group 1, item 3 is the trailing "Cursos" heading; its titles run to the end of the
        // group, here "Curso X".
        QTest::newRow("last heading runs to the end") << 1 << 3 << QStringList{"Curso X"};
        QTest::newRow("division of group 6") << 6 << 2 << QStringList{"Titulo Arte"};
    }
    void titlesOfAFamily()
    {
        QFETCH(int, group);
        QFETCH(int, item);
        QFETCH(QStringList, titles);
        w->show();
        QVERIFY(test::Press(ctl("MenuFP1")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), group - 1));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), item));
        QCOMPARE(items(ctl<QListWidget>("ListTitFP")), titles);
        QVERIFY(ctl<QListWidget>("ListTitFP")->isVisibleTo(w.get()));
        // The title label is kept 25 pixels above the titles list, and its text ends with the
        // "Elige" prompt.
        QCOMPARE(ctl<QLabel>("Labeltitulo")->y(), ctl<QListWidget>("ListTitFP")->y() - 25);
        QVERIFY(ctl<QLabel>("Labeltitulo")->text().endsWith(" - Elige..."));
        // Once titles show, the family list shrinks to the short height of 202 whatever its item
        // count.
        QCOMPARE(ctl<QListWidget>("ListPreFam")->height(), 202);
        // The first title opens as its line number.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTitFP"), 0));
        // SelectedHigherTitle indexes HigherTitles, so the name stored at that index must match
        // the row clicked.
        QCOMPARE(QString::fromStdString(HigherTitles[std::size_t(SelectedHigherTitle)].str()).trimmed(),
                 titles[0]);
    }

    void backItemReturnsToTheGroups()
    {
        w->show();
        QVERIFY(test::Press(ctl("MenuFP1")));
        const QString groupsCaption = ctl<Panel>("PanelSelTit")->caption();
        // Group 1, then family item 1, then row 0, which is the "Volver" item of the family list.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        QCOMPARE(ctl<QListWidget>("ListPreFam")->count(), 9);
        // The group list comes back with all nine items and the tall height.
        QCOMPARE(ctl<QListWidget>("ListPreFam")->height(), 301);
        // The bar above the list names the groups again, not the families left.
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), groupsCaption);
        QVERIFY(ctl<Panel>("PanelFP")->isVisibleTo(w.get()));
        QVERIFY(ctl<QListWidget>("ListTitFP")->isHidden());
        // The items are groups again: a click lists a group's families.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")), (QStringList{"Volver", "Familia Dos"}));
    }

    void choosingATitleBlinksItsName()
    {
        w->show();
        // Item 1 of the first family is "Titulo B", title number 3, the same path that
        // openHigherTitle uses for 3.
        openTitle(1, 1, 1);
        QCOMPARE(SelectedHigherTitle, 3);
        QVERIFY(ctl<Panel>("PanelFpTit")->isVisibleTo(w.get()));
        QCOMPARE(ctl<GradientButton>("MenuFpTit4")->text(), QString("Acceso a Universidad"));
        // Each title chosen blinks from the start: the second one as the first.
        for (const QString name : {"Titulo B", "Titulo A"}) {
            QVERIFY(ctl<QTimer>("TimerParpadeo")->isActive());
            // The captions collected while the blink timer runs must equal blinkOf(name), and by
            // then the timer has stopped.
            QCOMPARE(blinkCaptions(), blinkOf(name));
            QVERIFY(!ctl<QTimer>("TimerParpadeo")->isActive());
            QVERIFY(test::Press(ctl("BotRetrocederFP")));  // the start menu
            openTitle(1, 1, 0);
        }
    }

    // ---- Sections ----

    void requirements_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<QStringList>("lines");
        // Title 2 lies before group 6's division, so its requirements are followed by a blank line
        // and the LOMCE access rules. Title 7 lies after it and gets only its own line.
        QTest::newRow("before the division: the access rules follow")
            << 2 << QStringList{"Req 1", "Req 3", "", "**  Normativa LOMCE **", "Regla uno", "Regla dos"};
        QTest::newRow("after the division; a line past reqfp is skipped") << 7 << QStringList{"Req 4"};
        // Title 9's record holds no requirement, so its section is empty.
        QTest::newRow("a record of no requirement") << 9 << QStringList{};
    }
    void requirements()
    {
        QFETCH(int, title);
        QFETCH(QStringList, lines);
        // A requirement line past "reqfp" (the start refuses such data; the view skips it).
        const std::int32_t kept = HigherTitleRecords[7][6];
        // Field 6 of title 7's record is set past the requirement list only for this call. It is
        // restored before the comparison, because a failing QCOMPARE returns at once and would
        // otherwise leave the altered value behind.
        HigherTitleRecords[7][6] = 99;
        const QStringList shown = qlines(RequirementSection(title));
        HigherTitleRecords[7][6] = kept;
        QCOMPARE(shown, lines);
    }

    void subjects_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<QStringList>("lines");
        // Title 2's subject section: profile lines, a non-empty fifth line followed by the family
        // line and an empty line, then the "-Modulos" heading at index 7 and its modules.
        QStringList a{"Perfil", "Nivel", "Horas", "Puestos", "Mas puestos", "Familia", "",
                      "-Modulos", "Mod a", "Mod b"};
        // Both expected lists are padded with empty strings to the 14 lines that SubjectSection
        // yields for these titles.
        while (a.size() < 14)
            a << "";
        // With a blank fifth line, title 5 has two empty lines and its "-Modulos" heading at index
        // 6.
        QStringList c{"Perfil", "Nivel", "Horas", "Puestos", "", "", "-Modulos", "Mod c"};
        while (c.size() < 14)
            c << "";
        QTest::newRow("a fifth line: an empty line before the modules") << 2 << a;
        QTest::newRow("a blank fifth line") << 5 << c;
    }
    void subjects()
    {
        QFETCH(int, title);
        QFETCH(QStringList, lines);
        QCOMPARE(qlines(SubjectSection(title)), lines);
    }

    void sectionsOnScreen()
    {
        w->show();
        openTitle(1, 1, 0);
        // MenuFpTit3 opens the modules section of title 2, whose 14 lines match the subjects data
        // above.
        QVERIFY(test::Press(ctl("MenuFpTit3")));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Modulos"));
        // The modules are drawn with their headings: the first line on the highlight.
        QCOMPARE(rowBackgrounds(ctl<QListWidget>("listSelFP")).value(0), toQColor(ColourListHighlight));
        QCOMPARE(ctl<QListWidget>("listSelFP")->count(), 14);
        QVERIFY(ctl<QTableWidget>("reja")->isHidden());
        // The modules heading (row 7) moves the marker; the lines under it get the bullet.
        QCOMPARE(SectionLineDelegate::markerAt(ctl<QListWidget>("listSelFP")->model(), 9, 100), 7);
        QCOMPARE(SectionLineDelegate::markerAt(ctl<QListWidget>("listSelFP")->model(), 5, 100), 100);
        // A pressed section button is marked as visited with a purple, italic caption;
        // sectionButtonsStartUnvisitedForEachTitle checks that this resets.
        QCOMPARE(ctl<GradientButton>("MenuFpTit3")->captionColour(), QColor(0x80, 0x00, 0x80));
        QVERIFY(ctl<GradientButton>("MenuFpTit3")->font().italic());
        QVERIFY(test::Press(ctl("MenuFpTit4")));
        // MenuFpTit4 refills the same list with five lines and without the highlight.
        QCOMPARE(items(ctl<QListWidget>("listSelFP")), (QStringList{"c711", "c712", "c713", "c714", "c715"}));
        // The jobs are plain lines.
        QCOMPARE(rowBackgrounds(ctl<QListWidget>("listSelFP")).value(0),
                 ctl<QListWidget>("listSelFP")->palette().base().color());
        // MenuFpTit2 switches to the requirements, whose first line is title 2's "Req 1".
        QVERIFY(test::Press(ctl("MenuFpTit2")));
        QCOMPARE(ctl<QListWidget>("listSelFP")->item(0)->text().trimmed(), QString("Req 1"));
    }

    void statisticsButtons_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("family");
        // Title 2 takes its statistics family from its record. Title 5 has none and falls back to
        // family 5.
        QTest::newRow("family of the record") << 2 << 1;
        QTest::newRow("no family: 5") << 5 << 5;
    }
    void statisticsButtons()
    {
        QFETCH(int, title);
        QFETCH(int, family);
        openHigherTitle(title);
        QVERIFY(test::Press(ctl("MenuFPTitEst")));
        QVERIFY(ctl<Panel>("PanelEstadistica")->isVisibleTo(w.get()));
        QVERIFY(test::Press(ctl("ButtonEstad2")));
        QCOMPARE(StatsFamily, family);
        // The statistics section only posts the not-available text, once, and nothing else.
        QCOMPARE(desk->messages, QStringList{SectionNotAvailableText()});
    }

    // ---- Where a title is taught ----

    void starsOfATitle_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<QList<int>>("regions");
        // Expected starred regions in ascending order. Title 7 is taught only in region 2, and
        // title 3 only in region 1.
        QTest::newRow("title 2") << 2 << QList<int>{1, 5, 9, 13, 16};
        QTest::newRow("title 7, one-province region") << 7 << QList<int>{2};
        QTest::newRow("title 3") << 3 << QList<int>{1};
        QTest::newRow("taught nowhere") << 9 << QList<int>{};
    }
    void starsOfATitle()
    {
        QFETCH(int, title);
        QFETCH(QList<int>, regions);
        if (regions.isEmpty()) {  // its one centre teaches it no more
            // create rebuilds the window over the edited file. Replacing the first "1;9" entry
            // with "0" leaves title 9 with no centre, so no region gets a star.
            create([](test::VocationalFixture& f) {
                std::string& places = f.files["datluggsphp"];
                places.replace(places.find("1;9"), 3, "0");
            });
        }
        openHigherTitle(title);
        QVERIFY(test::Press(ctl("MenuFpTit1")));
        QCOMPARE(starredRegions(), regions);
        QVERIFY(ctl<Panel>("PanelEstrellas")->isVisibleTo(w.get()));
        // The star map is animated by its own timer, which runs while the panel is up.
        QVERIFY(ctl<QTimer>("TimerEstrellas")->isActive());
    }

    void centresOfATitleInARegion_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("region");
        QTest::addColumn<QStringList>("rows");
        // A region with two provinces gets a "- " heading per province, and each province is
        // closed by a blank row.
        QTest::newRow("two provinces, headings")
            << 2 << 1
            << QStringList{"- Provincia Seis", "Ciudad A         IES Uno", "Ciudad A         IES Cuatro",
                           "", "- Provincia I", "Pueblo I         IES Cinco", ""};
        // Title 3 is not taught in Provincia I, so that province drops out of region 1 together
        // with its heading.
        QTest::newRow("a province without the title loses its heading")
            << 3 << 1 << QStringList{"- Provincia Seis", "Ciudad A         IES Uno",
                                     "Ciudad B         IES Tres", ""};
        // A one-province region lists its centres with no heading, and a region with no centre
        // gives the single "No hay resultados" row.
        QTest::newRow("one province: no heading") << 7 << 2 << QStringList{"Lugar Dos        IES Seis", ""};
        QTest::newRow("nowhere") << 9 << 1 << QStringList{"No hay resultados"};
    }
    void centresOfATitleInARegion()
    {
        QFETCH(int, title);
        QFETCH(int, region);
        QFETCH(QStringList, rows);
        openHigherTitle(title);
        QVERIFY(test::Press(ctl("MenuFpTit1")));
        clickRegion(region);
        QCOMPARE(SelectedRegion, region);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), rows);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Centros donde"));
        if (rows.size() > 1) {
            // The first centre row is row 1 when a province heading leads the grid, else row 0;
            // its second column shows "Público".
            const int centre = rows[0].startsWith('-') ? 1 : 0;
            QCOMPARE(ctl<QTableWidget>("reja")->item(centre, 1)->text().trimmed(), QString("Público"));
        }
        // A row of blanks closes each province: drawn empty in both columns, no ellipsis.
        QTableWidget* grid = ctl<QTableWidget>("reja");
        // Called for its side effect: the grid is slid in and laid out before the viewport is
        // grabbed.
        topRowOfTheGrid();  // slid in and laid out
        // One grab of the viewport serves every blank row checked below.
        const QImage shot = grid->viewport()->grab().toImage();
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (!grid->item(r, 0)->text().trimmed().isEmpty())
                continue;
            QVERIFY(grid->item(r, 1)->text().trimmed().isEmpty());
            // The two cells' rectangles are joined and then clipped to the grabbed image, so a row
            // outside the view yields an empty copy and fails the isNull check.
            const QRect row = grid->visualRect(grid->model()->index(r, 0))
                                  .united(grid->visualRect(grid->model()->index(r, 1)));
            const QImage cells = shot.copy(row & shot.rect());
            QVERIFY(!cells.isNull());
            // Every pixel must equal the top-left one, so neither cell draws text or an ellipsis.
            for (int y = 0; y < cells.height(); ++y)
                for (int x = 0; x < cells.width(); ++x)
                    QVERIFY2(cells.pixel(x, y) == cells.pixel(0, 0),
                             qPrintable(QStringLiteral("row %1 drawn at %2,%3").arg(r).arg(x).arg(y)));
        }
    }

    // The window rewrites Madrid's north ("H") to "8" and Barcelona's comarcas ("A") to "5" in
    // the shared lists for its sub-maps; the centres of a title still stand under the province
    // their line names.
    void centresOfATitleUnderTheProvinceTheirLineNames_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("region");
        QTest::addColumn<QStringList>("rows");
        // Title 5's centre in region 13 is in Alcobendas, whose line still names the Madrid north
        // province although the list code was rewritten to '8'.
        QTest::newRow("Madrid's north") << 5 << 13 << QStringList{"- Madrid Norte", "Alcobendas       IES M2", ""};
        QTest::newRow("Madrid's capital alone") << 2 << 13 << QStringList{"- Madrid Centro", "Madrid           IES M1", ""};
        QTest::newRow("Barcelona's comarcas")
            << 2 << 9 << QStringList{"- Barcelona (comarcas)", "Vic              IES C1", ""};
        QTest::newRow("Barcelona") << 9 << 9 << QStringList{"- Barcelona", "Barcelona        IES C2", ""};
    }
    void centresOfATitleUnderTheProvinceTheirLineNames()
    {
        QFETCH(int, title);
        QFETCH(int, region);
        QFETCH(QStringList, rows);
        // Appends four named lines to "comunida" to supply the Madrid and Barcelona sub-area names
        // that the headings below expect.
        create([](test::VocationalFixture& f) {
            f.files["comunida"] += test::joinLines(
                {"13Madrid Centro", "13Madrid Norte", "09Barcelona", "09Barcelona (comarcas)"});
        });
        openHigherTitle(title);
        QVERIFY(test::Press(ctl("MenuFpTit1")));
        clickRegion(region);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), rows);
    }

    void mapClickOffARegionDoesNothing()
    {
        openHigherTitle(2);
        QVERIFY(test::Press(ctl("MenuFpTit1")));
        // Starts from 0 so that any region picked by the click would show as a change.
        SelectedRegion = 0;
        // This point hits no region, so neither the selection nor the empty grid changes.
        ctl<RegionMap>("mapa")->clickAt(QPoint(1, 190));
        QCOMPARE(SelectedRegion, 0);
        QCOMPARE(ctl<QTableWidget>("reja")->rowCount(), 0);
    }

    // ---- Places ----

    void placesOfAProvince()
    {
        w->show();
        // MenuFP2 starts browsing by place from the region map.
        QVERIFY(test::Press(ctl("MenuFP2")));
        QVERIFY(ctl<Panel>("PanelEstrellas")->isVisibleTo(w.get()));
        // Region 1 lists its two provinces, and the map panel is hidden once they show.
        clickRegion(1);
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Provincia Seis", "Provincia I"}));
        QVERIFY(ctl<Panel>("PanelEstrellas")->isHidden());
        choosePlace(0);
        // Two centres of Ciudad A around one of Ciudad B give two entries of Ciudad A.
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Ciudad A", "Ciudad B", "Ciudad A"}));
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Provincia Seis"));
        // Choosing "Ciudad B" fills the grid with every centre of the province, each as a "-" row
        // followed by its titles and a blank row; theChosenTownsFirstCentreIsTheTopRow checks that
        // the chosen town scrolls to the top.
        choosePlace(1);
        const QStringList rows{"-Ciudad A         IES Uno", "Titulo A", "Titulo B", "",
                               "-Ciudad A         IES Dos", "Titulo C", "",
                               "-Ciudad B         IES Tres", "Titulo B", "",
                               "-Ciudad A         IES Cuatro", "Titulo A", ""};
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), rows);
        // Row 7 is the centre row of IES Tres, whose second column gives its kind.
        QCOMPARE(ctl<QTableWidget>("reja")->item(7, 1)->text().trimmed(), QString("Concert."));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Titulos - Grado Sup"));
    }

    void theChosenTownsFirstCentreIsTheTopRow()
    {
        // Adds centres after the fourth so that the grid has rows past the view and row 7 can be
        // scrolled to the top.
        create([](test::VocationalFixture& f) { moreCentresAfterTheFourth(f, "datluggsphp", 2); });
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        clickRegion(1);
        choosePlace(0);
        choosePlace(1);  // "Ciudad B": its centre is row 7
        QCOMPARE(ctl<QTableWidget>("reja")->item(7, 0)->text().trimmed(), QString("-Ciudad B         IES Tres"));
        // topRowOfTheGrid returns the first visible row once the grid is laid out, here the Ciudad
        // B centre.
        QCOMPARE(topRowOfTheGrid(), 7);
    }

    void aTitleNumberPastTheListIsSkipped()
    {
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        clickRegion(1);
        // Province row 1 is "Provincia I", and its first town holds a centre whose one valid title
        // is "Titulo A".
        choosePlace(1);
        choosePlace(0);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"-Pueblo I         IES Cinco", "Titulo A", ""}));
    }

    void doubleClickOpensATitle_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("name");
        // In the first town's grid, row 0 is IES Uno, rows 1 and 2 are its titles, row 3 is blank,
        // row 4 is IES Dos and row 5 is "Titulo C". So row 1 opens title 2 and row 5 title 5,
        // while centre and blank rows open nothing.
        QTest::newRow("the first title row") << 1 << 2 << "Titulo A";
        QTest::newRow("a title row") << 5 << 5 << "Titulo C";
        QTest::newRow("the first centre row") << 0 << 0 << QString();
        QTest::newRow("a centre row") << 4 << 0 << QString();
        QTest::newRow("an empty row") << 3 << 0 << QString();
    }
    void doubleClickOpensATitle()
    {
        QFETCH(int, row);
        QFETCH(int, title);
        QFETCH(QString, name);
        openTheFirstTown("MenuFP2");
        // Reset to 0 so that a row which opens nothing can be told apart from one that opens a
        // title.
        SelectedHigherTitle = 0;
        QVERIFY(test::PressCell(ctl<QTableWidget>("reja"), row, 0, true));
        QCOMPARE(SelectedHigherTitle, title);
        // The title panel shows exactly when a title was opened.
        QCOMPARE(ctl<Panel>("PanelFpTit")->isVisibleTo(w.get()), title != 0);
        if (title) {
            QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), name);
            QVERIFY(ctl<QTableWidget>("reja")->isHidden());
            // Browsing by title now: back leads to the start menu, not to the places.
            QVERIFY(test::Press(ctl("BotRetrocederFP")));
            QVERIFY(ctl<Panel>("PanelFP")->isVisibleTo(w.get()));
            QVERIFY(ctl<QTableWidget>("reja")->isHidden());
            QVERIFY(ctl<QListWidget>("ListSelLugFP")->isHidden());
        }
    }

    void otherTitlesOfATitleOpenedInTheGridShowItsFamily_data()
    {
        QTest::addColumn<bool>("browsedBefore");
        QTest::newRow("no family browsed before") << false;
        QTest::newRow("another family browsed before") << true;
    }
    void otherTitlesOfATitleOpenedInTheGridShowItsFamily()
    {
        QFETCH(bool, browsedBefore);
        // Browsing "Familia Uno" first leaves family state behind that the title opened from the
        // grid must not reuse.
        if (browsedBefore) {
            w->show();
            openTitle(1, 1, 0);  // "Titulo A" of "Familia Uno"
            QVERIFY(test::Press(ctl("BotRetrocederFP")));
        }
        openTheFirstTown("MenuFP2");
        // Row 5 is "Titulo C", title 5, of "Familia Dos".
        QVERIFY(test::PressCell(ctl<QTableWidget>("reja"), 5, 0, true));
        QCOMPARE(SelectedHigherTitle, 5);
        // MenuFpTit6 opens the family and title lists of the open title, with exactly one item
        // selected in each.
        QVERIFY(test::Press(ctl("MenuFpTit6")));
        QVERIFY(ctl<QListWidget>("ListTitFP")->isVisibleTo(w.get()) && ctl<QListWidget>("ListPreFam")->isVisibleTo(w.get()));
        QCOMPARE(items(ctl<QListWidget>("ListTitFP")), (QStringList{"Titulo C"}));
        QCOMPARE(ctl<QListWidget>("ListTitFP")->selectedItems().size(), 1);
        QCOMPARE(ctl<QListWidget>("ListTitFP")->selectedItems().at(0)->text().trimmed(), QString("Titulo C"));
        QCOMPARE(ctl<QListWidget>("ListPreFam")->selectedItems().size(), 1);
        QCOMPARE(ctl<QListWidget>("ListPreFam")->selectedItems().at(0)->text().trimmed(), QString("Familia Dos"));
        QVERIFY(ctl<QLabel>("Labeltitulo")->text().startsWith("Familia Dos - "));
        // The family's items open from there.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTitFP"), 1));
        QCOMPARE(SelectedHigherTitle, 3);
    }

    void sectionButtonsStartUnvisitedForEachTitle()
    {
        w->show();
        openTitle(1, 1, 0);
        // The caption colour is read before any section is visited, as the baseline.
        const QColor plain = ctl<GradientButton>("MenuFpTit2")->captionColour();
        QVERIFY(test::Press(ctl("MenuFpTit2")));
        QVERIFY(ctl<GradientButton>("MenuFpTit2")->font().italic());
        QVERIFY(ctl<GradientButton>("MenuFpTit2")->captionColour() != plain);
        QVERIFY(test::Press(ctl("MenuFpTit6")));
        // Opening another title, title 3, through MenuFpTit6 must drop the visited marks of the
        // previous one.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTitFP"), 1));
        QCOMPARE(SelectedHigherTitle, 3);
        QVERIFY(!ctl<GradientButton>("MenuFpTit2")->font().italic());
        QCOMPARE(ctl<GradientButton>("MenuFpTit2")->captionColour(), plain);
    }

    void allLevelsCaptionAfterBackAndAnotherRegion()
    {
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        clickRegion(1);
        choosePlace(0);
        // Pressing botTodaFP switches to all levels; its caption then offers "Grado Sup" as the
        // way back.
        QVERIFY(test::Press(ctl("botTodaFP")));
        QCOMPARE(ctl<GradientButton>("botTodaFP")->text(), QString("Grado Sup"));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));  // towns to provinces
        QVERIFY(test::Press(ctl("BotRetrocederFP")));  // provinces to the map
        clickRegion(5);
        QVERIFY(ctl<GradientButton>("botTodaFP")->isVisibleTo(w.get()));
        QCOMPARE(ctl<GradientButton>("botTodaFP")->text(), QString("Todos"));
        // The place chosen there is shown at this level only.
        choosePlace(0);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Grado Sup"));
        QCOMPARE(ctl<GradientButton>("botTodaFP")->text(), QString("Todos"));
    }

    void allLevelsRows()
    {
        MediumTitles[1] = "Medio Uno";
        MediumTitles[2] = "Medio Dos";
        MediumTitleCount = 2;
        BasicTitles[1] = "Basico Uno";
        BasicTitleCount = 1;
        MediumPlaceTitles[1][1][0] = 1;
        MediumPlaceTitles[1][1][1] = 2;
        BasicPlaceTitles[1][2][0] = 1;
        BasicPlaceTitles[1][2][1] = 1;
        // Each centre is listed with its "GS" titles, a "-----" row per level, the "GM" and "FP
        // Basica" titles where it has them, and a closing blank row.
        const std::vector<CentreRow> rows = PlaceCentreRows(1, {1, 2, 3}, true, 2, nullptr);
        QCOMPARE(firsts(rows),
                 (QStringList{"-Ciudad A         IES Uno", "GS Titulo A", "GS Titulo B", "-----",
                              "GM Medio Dos", "-----", "",
                              "-Ciudad A         IES Dos", "GS Titulo C", "-----", "-----",
                              "FP Basica Basico Uno", "",
                              "-Ciudad B         IES Tres", "GS Titulo B", "-----", "-----", ""}));
        // All-levels rows carry title 0, so none of them maps to a higher title.
        for (const CentreRow& r : rows)
            QCOMPARE(r.title, 0);
    }

    void allLevelsButtonRebuildsTheTowns()
    {
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        // Region 2 has one province, so its towns list directly; these entries also carry the
        // centre name.
        clickRegion(2);
        choosePlace(0);
        // "1J" has long town names: 35 characters.
        const QStringList towns{"Lugar Dos        IES Seis"};
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), towns);
        choosePlace(0);
        // One centre gives three grid rows: the centre, its one title and the blank row.
        QCOMPARE(ctl<QTableWidget>("reja")->rowCount(), 3);
        // Switching level keeps the towns but cuts the grid down to a single row until a town is
        // chosen again.
        QVERIFY(test::Press(ctl("botTodaFP")));
        QCOMPARE(ctl<GradientButton>("botTodaFP")->text(), QString("Grado Sup"));
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), towns);
        QCOMPARE(ctl<QTableWidget>("reja")->rowCount(), 1);
        // The town's centres then show at every level.
        choosePlace(0);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Titulos - Todos"));
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0).mid(0, 2),
                 (QStringList{"-Lugar Dos        IES Seis", "GS Titulo Arte"}));
    }

    void allLevelsBeforeATownIsChosen()
    {
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        clickRegion(1);
        choosePlace(0);
        const QStringList towns{"Ciudad A", "Ciudad B", "Ciudad A"};
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), towns);
        // Clears the current row so that no town counts as chosen when the level is switched.
        ctl<QListWidget>("ListSelLugFP")->setCurrentRow(-1);
        QVERIFY(test::Press(ctl("botTodaFP")));
        QCOMPARE(ctl<GradientButton>("botTodaFP")->text(), QString("Grado Sup"));
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), towns);
        // The next town click lists the centres, at every level.
        choosePlace(0);
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 1);
        QVERIFY(column(ctl<QTableWidget>("reja"), 0).at(0).startsWith("-"));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Titulos - Todos"));
    }

    void catalanMap()
    {
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        // Region 9 swaps in the Catalan sub-map and hides the place list.
        clickRegion(9);
        QVERIFY(ctl<RegionMap>("mapac")->isVisibleTo(w.get()));
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->isHidden());
        // Hovering area 20 names it in PanelMapa, placed 220 pixels below the hovered point.
        ctl<RegionMap>("mapac")->hoverAt(pointOf(ctl<RegionMap>("mapac"), 20));
        QCOMPARE(ctl<QLabel>("PanelMapa")->text(), QString("Area 20"));
        QCOMPARE(ctl<QLabel>("PanelMapa")->pos(), pointOf(ctl<RegionMap>("mapac"), 20) + QPoint(0, 220));
        ctl<RegionMap>("mapac")->clickAt(pointOf(ctl<RegionMap>("mapac"), 9));
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"-Vic              IES C1", "Titulo A", ""}));
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Area 9"));
        // Area 37 opens the Barcelona sub-list instead of filling the grid; its row 0 lists the
        // Barcelona centre.
        ctl<RegionMap>("mapac")->clickAt(pointOf(ctl<RegionMap>("mapac"), 37));
        QVERIFY(ctl<QListWidget>("listBarcelona")->isVisibleTo(w.get()));
        QVERIFY(test::PressRow(ctl<QListWidget>("listBarcelona"), 0));
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"-Barcelona        IES C2", "Curso X", ""}));
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Barcelona"));
        // Empties the grid so that any refill caused by the click below the items would show.
        ctl<QTableWidget>("reja")->setRowCount(0);
        clickBelowTheItems(ctl<QListWidget>("listBarcelona"));  // no item there
        QCOMPARE(ctl<QTableWidget>("reja")->rowCount(), 0);
        // BotCerrar closes the Barcelona sub-list.
        QVERIFY(test::Press(ctl("BotCerrar")));
        QVERIFY(ctl<QListWidget>("listBarcelona")->isHidden());
    }

    void madridMap()
    {
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        clickRegion(13);
        QVERIFY(ctl<RegionMap>("mapam")->isVisibleTo(w.get()));
        // Area 1 of the Madrid map names two places in the 250-pixel label; area 2 has an empty
        // second name after the dash.
        ctl<RegionMap>("mapam")->hoverAt(pointOf(ctl<RegionMap>("mapam"), 1));
        QCOMPARE(ctl<QLabel>("PanelMapa")->text(), QString("Centro - Retiro"));
        QCOMPARE(ctl<QLabel>("PanelMapa")->width(), 250);
        ctl<RegionMap>("mapam")->hoverAt(pointOf(ctl<RegionMap>("mapam"), 2));
        QCOMPARE(ctl<QLabel>("PanelMapa")->text(), QString("Alcobendas - "));
        ctl<RegionMap>("mapam")->clickAt(pointOf(ctl<RegionMap>("mapam"), 2));
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"-Alcobendas       IES M2", "Titulo C", ""}));
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Madrid"));
    }

    // ---- Back and leaving ----

    void backSteps_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("towns to provinces") << "towns" << "ListSelLugFP" << "";
        QTest::newRow("provinces to the map") << "provinces" << "PanelEstrellas" << "ListSelLugFP";
        QTest::newRow("map to the start menu") << "placesmap" << "PanelFP" << "PanelSel";
        QTest::newRow("section to the start menu") << "section" << "PanelFP" << "PanelFpTit";
        // Repeats the section start to check that the selection panel is also hidden under the
        // start menu.
        QTest::newRow("no empty panel under the start menu") << "section" << "PanelFP" << "PanelSel";
        QTest::newRow("title map to the title menu") << "titlemap" << "PanelFpTit" << "PanelEstrellas";
    }
    void backSteps()
    {
        QFETCH(QString, from);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        // Title-side starts open title 2 and then one of its sections or its star map.
        if (from == "section" || from == "titlemap") {
            w->show();
            openTitle(1, 1, 0);
            if (from == "section")
                QVERIFY(test::Press(ctl("MenuFpTit2")));
            else
                QVERIFY(test::Press(ctl("MenuFpTit1")));
        } else {
            // Place-side starts stop at the map, at region 1's provinces, or at the towns of its
            // first province.
            w->show();
            QVERIFY(test::Press(ctl("MenuFP2")));
            if (from != "placesmap")
                clickRegion(1);
            if (from == "towns")
                choosePlace(0);
        }
        // A single back press from each start; the shown widget must be visible and the hidden one
        // hidden.
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(w->findChild<QWidget*>(shown)->isVisibleTo(w.get()));
        if (!hidden.isEmpty())
            QVERIFY(w->findChild<QWidget*>(hidden)->isHidden());
        if (from == "towns") {
            QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Provincia Seis", "Provincia I"}));
            // A province clicked there lists its towns again.
            QCOMPARE(listedAfterChoosing(0), (QStringList{"Ciudad A", "Ciudad B", "Ciudad A"}));
        }
        // Leaving the title map stops the star animation.
        if (from == "titlemap")
            QVERIFY(!ctl<QTimer>("TimerEstrellas")->isActive());
    }

    // Rows come from addBackRuleRows, one per value of the "assistant" column.
    void leavingFollowsTheBackRule_data() { addBackRuleRows(); }
    void leavingFollowsTheBackRule()
    {
        QFETCH(int, assistant);
        // The steps open a group, press "Volver" (row 0) to return to the start menu and then
        // press MenuFP3 to leave.
        leavesByTheBackRule(assistant, [&] {
            QVERIFY(test::Press(ctl("MenuFP1")));
            QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));  // a group
            QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));  // back: the start menu
            QVERIFY(test::Press(ctl("MenuFP3")));
        });
        // Leaving the window clears the browsing flag that the group list had set.
        QCOMPARE(HigherBrowsingActive, std::uint8_t(0));
    }

    void closeBoxAsksAndStopsTheTimers()
    {
        w->show();
        openTitle(1, 1, 0);
        QVERIFY(test::Press(ctl("MenuFpTit1")));
        w->show();
        QVERIFY(ctl<QTimer>("TimerEstrellas")->isActive());
        // The dialog count is reset so that only the question raised by this close is counted.
        desk->dialogs = 0;
        w->close();  // the question is answered No
        QCOMPARE(desk->dialogs, 1);
        // Since the answer is No, the window stays open, yet both timers have been stopped and the
        // startup flag is untouched.
        QVERIFY(w->isVisible());
        QVERIFY(!ctl<QTimer>("TimerEstrellas")->isActive());
        QVERIFY(!ctl<QTimer>("TimerParpadeo")->isActive());
        QCOMPARE(StartupFailed, std::uint8_t(0));
    }

    void regionWebPage_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("url");
        QTest::newRow("a region with an address") << 2 << "http://www.aragon.example/fp";
        QTest::newRow("a region past the list") << 3 << "";
    }
    void regionWebPage()
    {
        QFETCH(int, region);
        QFETCH(QString, url);
        // The "comuint" file lists addresses for regions 1 and 2 only, each padded with leading
        // spaces.
        create([](test::VocationalFixture& f) {
            f.files["comuint"] = test::joinLines({"              www.andalucia.example",
                                                  "              www.aragon.example/fp"});
        });
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        clickRegion(region);
        QVERIFY(test::Press(ctl("BotInternetC")));
        // A page opens only when the region has an address. Region 2's padded entry opens as an
        // http URL with the spaces dropped, and region 3, past the list, opens nothing.
        QCOMPARE(desk->urls.isEmpty(), url.isEmpty());
        if (!url.isEmpty())
            QCOMPARE(desk->urls.first(), QUrl(url));
    }

    // ---- Printing ----

    void titleSheetPrintsDirectly()
    {
        // Pages go to the recording surface, and the PDF goes to the temporary directory.
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = tmp.filePath("sheet.pdf");
        w->show();
        openTitle(1, 1, 0);
        // MenuFpTit5 prints title 2's sheet at once, with the title and level in PrintBuffer[0].
        QVERIFY(test::Press(ctl("MenuFpTit5")));
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), QString("Titulo A (FP Sup)"));
        const QStringList lines = printLines();
        QCOMPARE(lines.mid(0, 3), (QStringList{"- Requisitos", "Req 1", "Req 3"}));
        // indexOf plus 1 gives a 1-based line number, and a missing heading becomes 0, so the
        // ordering check below fails if any heading is absent.
        const int subjects = int(lines.indexOf("- Modulos")) + 1;
        const int jobs = int(lines.indexOf("- Acceso a la universidad")) + 1;
        const int places = int(lines.indexOf("-CENTROS POR COMUNIDAD")) + 1;
        QVERIFY(subjects > 1 && jobs > subjects && places > jobs);
        // With 1-based numbering, lines[places - 3] is two lines above the centres heading: a rule
        // of underscores.
        QCOMPARE(lines[places - 3], QString("________________________"));
        // andalucia is 1-based, so mid(andalucia, 4) starts on the line after the region heading:
        // a blank line, the province heading, then centre lines padded to 17 and 27 characters
        // before the kind.
        const int andalucia = int(lines.indexOf("***  ANDALUCÍA                     ***")) + 1;
        QVERIFY2(andalucia > places, qPrintable(lines.join('\n')));
        QCOMPARE(lines.mid(andalucia, 4),
                 (QStringList{"", "- Provincia Seis",
                              QString("Ciudad A").leftJustified(17) + QString("IES Uno").leftJustified(27) + "Público",
                              QString("Ciudad A").leftJustified(17) + QString("IES Cuatro").leftJustified(27) + "Público"}));
        // One "***" heading per region that teaches title 2, five as on the star map.
        QCOMPARE(lines.filter(QRegularExpression("^\\*\\*\\*")).size(), 5);  // regions 1, 5, 9, 13, 16
        // The preview in Courier; the job printed, then BoldLines cleared.
        QCOMPARE(ctl<QListWidget>("listSelFP")->count(), PrintLineCount);
        QCOMPARE(ctl<QListWidget>("listSelFP")->font().family(), QString("Courier New"));
        QCOMPARE(surface.documents, 1);
        QCOMPARE(BoldLines[0], 0);
        // Bold as printed: the section headings and the region headings only.
        QStringList bold;
        // Collects bold runs from the first page; only section headings (with "-") and region
        // headings (with "*") count.
        for (const auto& item : surface.pages.first().texts())
            if (item.bold && (item.text.startsWith('-') || item.text.startsWith('*')))
                bold << item.text.simplified();
        QCOMPARE(bold.mid(0, 5), (QStringList{"- Requisitos", "- Modulos", "- Acceso a la universidad",
                                              "-CENTROS POR COMUNIDAD", "*** ANDALUCÍA ***"}));
        // Four section headings plus five region headings.
        QCOMPARE(bold.size(), 4 + 5);
    }

    void titleSheetBoldLines()
    {
        desk->printToPdf.clear();  // cancelled: BoldLines cleared, nothing printed
        w->show();
        openTitle(1, 1, 0);
        std::vector<int> all;
        // The sheet is built for every region from 1 to kRegionCount, with no window action
        // involved.
        for (int r = 1; r <= kRegionCount; ++r)
            all.push_back(r);
        PlaceBrowseState places;
        BuildTitleSheet(2, all, places);
        MarkRegionHeadingsBold();
        const QStringList lines = printLines();
        // Expected 1-based bold line numbers: the four section headings in order, then every "***"
        // region heading in the order it appears.
        QList<int> expected{int(lines.indexOf("- Requisitos")) + 1, int(lines.indexOf("- Modulos")) + 1,
                            int(lines.indexOf("- Acceso a la universidad")) + 1,
                            int(lines.indexOf("-CENTROS POR COMUNIDAD")) + 1};
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith("***"))
                expected << i + 1;
        QCOMPARE(boldLines(), expected);
    }

    void longSheetOpensTheRegionChoice()
    {
        // Puts 160 centres in list 1, each entry in "datluggsphp" offering title 2, so that the
        // sheet for title 2 grows long enough to need a region choice; nine further entries
        // follow.
        create([](test::VocationalFixture& f) {
            std::vector<std::string> lines, places;
            for (int i = 0; i < 80; ++i) {
                lines.push_back(test::centreLine('6', "Ciudad", "IES " + std::to_string(i)));
                places.push_back("1;2");
            }
            for (int i = 0; i < 80; ++i) {
                lines.push_back(test::centreLine('J', "Lugar", "IES J" + std::to_string(i)));
                places.push_back("1;2");
            }
            f.files["lu1"] = test::joinLines(lines);
            places.insert(places.end(), {"1;2", "1;2", "1;5", "0", "0", "1;2", "1;2", "1;9", "1;5"});
            f.files["datluggsphp"] = test::joinLines(places);
        });
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = tmp.filePath("long.pdf");
        w->show();
        openTitle(1, 1, 0);
        QVERIFY(test::Press(ctl("MenuFpTit5")));
        // A long sheet opens the region choice panel instead of printing.
        QVERIFY(ctl<Panel>("PanelImp")->isVisibleTo(w.get()));
        QCOMPARE(surface.documents, 0);
        // Regions are added in click order and a repeated click is ignored, giving Cataluña,
        // Aragón, Andalucía.
        clickRegion(9);
        clickRegion(2);
        clickRegion(9);  // a second click adds nothing
        clickRegion(1);
        QCOMPARE(items(ctl<QListWidget>("ListImp")), (QStringList{"Cataluña", "Aragón", "Andalucía"}));
        // Pressing an item of the choice list removes it.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListImp"), 2));  // Andalucía taken back
        QCOMPARE(items(ctl<QListWidget>("ListImp")), (QStringList{"Cataluña", "Aragón"}));
        // Accepting prints one document that holds only the chosen regions, in list order.
        QVERIFY(test::Press(ctl("BotAceptar")));
        QVERIFY(ctl<Panel>("PanelImp")->isHidden());
        QCOMPARE(surface.documents, 1);
        QStringList heads;
        for (const QString& l : printLines())
            if (l.startsWith("***"))
                heads << l.simplified();
        QCOMPARE(heads, (QStringList{"*** CATALUÑA ***", "*** ARAGÓN ***"}));
    }

    void placePrintout_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("bold");
        QTest::newRow("a province") << 1 << "Oferta: Provincia Seis"
                                    << QStringList{"-Ciudad A         IES Uno", "-Ciudad A         IES Dos",
                                                   "-Ciudad B         IES Tres",
                                                   "-Ciudad A         IES Cuatro"};
        QTest::newRow("an area of the Catalan map") << 9 << "Oferta: Area 9"
                                                    << QStringList{"-Vic              IES C1"};
        QTest::newRow("an area of Madrid") << 13 << "Oferta: Madrid"
                                           << QStringList{"-Madrid           IES M1"};
    }
    void placePrintout()
    {
        QFETCH(int, region);
        QFETCH(QString, title);
        QFETCH(QStringList, bold);
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = tmp.filePath("place.pdf");
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        clickRegion(region);
        // Region 1 prints the first town of its first province; region 9 and region 13 print areas
        // picked on their sub-maps.
        if (region == 1) {
            choosePlace(0);
            choosePlace(0);
        } else if (region == 9) {
            ctl<RegionMap>("mapac")->clickAt(pointOf(ctl<RegionMap>("mapac"), 9));
        } else {
            ctl<RegionMap>("mapam")->clickAt(pointOf(ctl<RegionMap>("mapam"), 1));
        }
        // The heading of the printout, stored in PrintBuffer[0], names the place chosen.
        QVERIFY(test::Press(ctl("BotImprimir")));
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), title);
        QCOMPARE(surface.documents, 1);
        QStringList printedBold;
        for (const auto& item : surface.pages.first().texts())
            if (item.bold && item.text.startsWith('-'))
                printedBold << item.text.left(44).trimmed();
        QCOMPARE(printedBold, bold);
        // The first printed line ends with the kind column, and BoldLines is cleared after
        // printing.
        QVERIFY(printLines()[0].endsWith("Público"));
        QCOMPARE(BoldLines[0], 0);
    }

    void placePrintoutNeedsAPlace()
    {
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = tmp.filePath("none.pdf");
        w->show();
        QVERIFY(test::Press(ctl("MenuFP2")));
        clickRegion(1);
        // Only the provinces listed: no printout is offered, before a place is chosen nor
        // after the way back from one.
        QVERIFY(ctl("BotImprimir")->isHidden());
        choosePlace(0);
        choosePlace(1);
        QVERIFY(ctl("BotImprimir")->isVisible());
        QVERIFY(test::Press(ctl("BotRetrocederFP")));  // back to the provinces
        QVERIFY(ctl("BotImprimir")->isHidden());
        QCOMPARE(surface.documents, 0);
    }

    // ---- Helpers of the browsers ----

    void aWindowsOwnCopyOfAListIsRead()
    {
        // A copy of list 2 as read from its file: Alcobendas still under "H".
        ListTable own;
        std::int32_t ownCount = 0;
        // Reads list 2 straight from its file, without the rewrite applied to the shared copy at
        // creation.
        QVERIFY(LoadListFile(data->fx.path("lu2"), own, ownCount, ListWidth));
        // The copy of the shared set has only list 2 swapped for the file copy.
        CentreListSet lists = SharedCentreLists();
        lists.lists[2] = &own;
        lists.counts[2] = &ownCount;
        PlaceBrowseState state;
        GatherRegionProvinces(state, 13);
        // With the shared lists, region 13 finds Alcobendas for title 5 under the rewritten code;
        // with the file copy it finds nothing.
        QCOMPARE(firsts(CentresOfTitleInRegion(state, HigherPlaceTitles, 5, false)),
                 (QStringList{"Alcobendas       IES M2", ""}));
        QVERIFY(CentresOfTitleInRegion(state, HigherPlaceTitles, 5, false, lists).empty());
        const std::vector<std::int32_t> lines = ProvinceCentreLines(2, 'H', HigherPlaceTitles[2], false, lists);
        QCOMPARE(lines, std::vector<std::int32_t>{3});
        QCOMPARE(TownsOf(2, lines, false, lists).front().name, std::string("Alcobendas       "));
    }

    void regionOutsideTheProvinceCodesListsNothing()
    {
        // A region whose name carries code 99 is read as one province with that code.
        RegionNames[3] = "99Rota";
        PlaceBrowseState state;
        GatherRegionProvinces(state, 3);
        QCOMPARE(state.FirstProvince, 99);
        QCOMPARE(state.ProvinceCount, 1);
        // Such a region lists no centre for title 2 and gets no star, while region 1 still gets
        // its star.
        QVERIFY(CentresOfTitleInRegion(state, HigherPlaceTitles, 2, true).empty());
        std::array<std::uint8_t, 20> stars{};
        ComputeRegionStars(HigherPlaceTitles, 2, stars);
        QCOMPARE(stars[3], std::uint8_t(0));
        QCOMPARE(stars[1], std::uint8_t(1));
    }
};

// QTEST_MAIN builds the application object and runs every private slot of TestSuperior.
QTEST_MAIN(TestSuperior)
#include "test_superior.moc"
