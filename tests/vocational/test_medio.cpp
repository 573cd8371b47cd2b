/*
 * Drives the FP Media window (TForm3) the way a user would, to check its menu, its browsing by
 * family and title, its browsing by region, province and town, its printouts and its
 * questionnaire. Every test slot starts from init(), which resets the handover state, opens the
 * test desktop, clears the two medio flags and builds a fresh window from the medium fixture;
 * cleanup() closes everything again. The private helpers reach widgets by object name and press
 * buttons and list rows in the order a user must, such as group row before family row before title
 * row. Printouts are captured on a RecordingPageSurface and read back through the shared
 * PrintBuffer and PrintLineCount, and dialogs are answered from desk's queue. Global flags such as
 * MedioQuestionnaireMode and MedioFromAssistant are always set before show(), because what the
 * window shows depends on them at that point.
 */
#include "browsertest.h"
#include "mediofixture.h"
#include "recordingpagesurface.h"

#include "degrees/grados.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "vocational/browserdraw.h"
#include "vocational/medio.h"
#include "vocational/mediodraw.h"
#include "vocational/superior.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QStyle>
#include <QtTest>

using namespace tavrino;

using test::pointOf;
using test::trimmed::column;
using test::trimmed::items;
using test::trimmed::printLines;

// The test class also gets its helpers (ctl, desk, tmp, installData, clickRegion, choosePlace,
// chosenTitle, starredRegions and the others) from BrowserTest, specialised for TForm3 and the
// medium fixture.
class TestMedio : public QObject, test::BrowserTest<TForm3, test::MediumFixture> {
    Q_OBJECT

    void create(const std::function<void(test::MediumFixture&)>& change = {})
    {
        // The fixture files are installed, after the optional change has edited them, and loaded
        // before the window is built, so the new window only sees the edited data. Calling create
        // again inside a test replaces the window that init() made.
        installData(change, true);
        data->loadMedium();
        // Assigning to the unique_ptr destroys any window built earlier, so a test never holds two
        // of these windows at once.
        w = std::make_unique<TForm3>();
    }
    // Group g (1-based), its family f and title t as the user picks them from the menu.
    void openTitle(int g, int f, int t)
    {
        // The window must be showing before any press, since the presses act on the visible
        // buttons and lists.
        w->show();
        // Up to three back presses climb from a chosen title, a title list or a family list to the
        // menu, so openTitle also works when called again in the middle of a test.
        for (int i = 0; i < 3 && !ctl("botTit2")->isVisible(); ++i)
            QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(test::Press(ctl("botTit2")));
        // Groups are listed with no back item, so group g sits at row g - 1. In the family list
        // row 0 is "Volver", so f counts families from 1; t is the row in the title list, counted
        // from 0.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), g - 1));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), f));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTit"), t));
    }
    // isVisibleTo compares against the window rather than the screen, so a widget counts as shown
    // whenever it and all its parents up to the window are visible.
    bool shown(QWidget* x) { return x->isVisibleTo(w.get()); }
    // The questionnaire opened, its first area chosen: the list of that area's statements.
    CheckListBox* statementsOfTheFirstArea()
    {
        // The mode flag is set before show(), because showing the window is what opens the
        // questionnaire view.
        MedioQuestionnaireMode = 1;
        w->show();
        // A failed press returns nullptr instead of failing here, so callers fold the check into
        // their own QVERIFY on the returned list.
        if (!test::PressRow(ctl<QListWidget>("ListGM"), 0) || !test::Press(ctl("BitFleGMde")))
            return nullptr;
        return ctl<CheckListBox>("ListGM2");
    }
    // The middle of the check box of row, where the style draws it.
    static QPoint checkBoxOf(QListWidget* list, int row)
    {
        // The option is filled the way the view's delegate fills it, with a check indicator, so
        // that the style reports the same check-box rectangle the list paints. This lets a click
        // land on the box instead of on the text.
        QStyleOptionViewItem o;
        o.initFrom(list->viewport());
        o.rect = list->visualItemRect(list->item(row));
        o.features |= QStyleOptionViewItem::HasCheckIndicator;
        return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, list).center();
    }
    // The questionnaire printed onto surface under name, given in the name dialog.
    bool printQuestionnaire(test::RecordingPageSurface& surface, const QString& name)
    {
        // Printing goes to the recording surface, and the PDF path lies in the temporary
        // directory, so no real printer is involved.
        SetPrintSurface(&surface);
        desk->printToPdf = tmp.filePath("q.pdf");
        // The queued answer writes the name into the dialog's EditNombre field and returns 6, the
        // same value the "yes" row of closeBoxAsksAndStopsTheTimers gives as an answer.
        desk->dialogAnswers.enqueue([name](QDialog& d) {
            d.findChild<QLineEdit*>("EditNombre")->setText(name);
            return 6;
        });
        // Success needs exactly one new document on the surface, so a cancelled dialog or a press
        // that prints nothing both return false.
        const int before = surface.documents;
        return test::Press(ctl("BotImprimirCuesGM")) && surface.documents == before + 1;
    }
    // The lines of a printout as they lie on its first page below the header: row r of a
    // 10-point page stands at division r + 5 of 78; blank where nothing is printed.
    static QStringList printedRows(const test::RecordingPageSurface& surface)
    {
        QStringList rows;
        // With no page recorded there is nothing to read, and an empty list comes back.
        if (surface.pages.isEmpty())
            return rows;
        for (const auto& t : surface.pages.first().texts()) {
            // The text's top edge is scaled to 78 divisions of the page height and then shifted by
            // 5. For example, on a 780-pixel page a top of 80 gives division 8, which is row 3.
            const int row = qRound(double(t.rect.top()) * 78 / surface.pageHeight()) - 5;
            // Texts in other point sizes, such as the 12-point student name, are skipped, and so
            // is anything at division 5 or above it (row 0 or less), which is the header.
            if (t.pointSize != 10 || row < 1)
                continue;
            // Blank rows are added until row r - 1 exists, so gaps on the page come out as empty
            // strings. When a later text falls on the same row, it overwrites the earlier one.
            while (rows.size() < row)
                rows << QString();
            rows[row - 1] = t.text.trimmed();
        }
        return rows;
    }
    // Many centres of title 2 in region 1 make the all-regions sheet longer than 150 lines.
    static void longPrintout(test::MediumFixture& f)
    {
        std::vector<std::string> lu1, places;
        // Each of the 160 generated centre lines gets the same place row. That is enough to push
        // the printout for all regions past the length that brings up the region choice.
        for (int i = 0; i < 160; ++i) {
            lu1.push_back(test::centreLine('6', "Ciudad " + std::to_string(i), "IES"));
            places.push_back("1;2");
        }
        // These nine place rows follow the generated ones, so the centres the other tests rely on
        // keep their place data.
        for (const char* p : {"1;2", "1;2", "1;5", "0", "0", "1;2", "1;2", "1;9", "1;5"})
            places.push_back(p);
        f.files["lu1"] = test::joinLines(lu1);
        // Both place files get the same rows, so the data is the same whichever of the two the
        // window reads.
        f.files["datluggmphp"] = test::joinLines(places);
        f.files["datluggsphp"] = test::joinLines(places);
    }

private slots:
    void init()
    {
        // Handover state is reset first, so no earlier test's choices can reach the window built
        // below.
        ResetHandOverState();
        openDesktop();
        // Both flags are zeroed before create(), so every test starts in the plain menu mode
        // unless it sets them itself.
        MedioQuestionnaireMode = 0;
        MedioFromAssistant = 0;
        create();
        // Any message raised while loading the fixture fails the test, and all the messages are
        // printed joined by newlines.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
    void cleanup() { closeAll(); }

    // ---- Creation and menu ----

    void creationCaptionsAndGroups()
    {
        QCOMPARE(ctl<QLabel>("LabelFP")->text(), QString("FP Media."));
        QCOMPARE(ctl<GradientButton>("botLug2")->text(), QString("Lugares"));
        QCOMPARE(w->windowTitle(), QString("Tavrino"));
        // The Barcelona area list is filled when the window is built, with four entries, even
        // though it only appears once that sub-map area is clicked.
        QCOMPARE(ctl<QListWidget>("listBarcelona")->count(), 4);
        // The helicopter timer is looked up by its object name "heli", the name
        // flyInBringsTheTitlesButton also drives it by.
        QVERIFY(w->findChild<QTimer*>("heli"));
        // The family groups as the titles button lists them; group 1's headings are families
        // 1 and 2 (and the last heading).
        w->show();
        QVERIFY(test::Press(ctl("botTit2")));
        // Before any group is pressed, the list shows groups, starting with "Grupo 1".
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")).mid(0, 2), (QStringList{"Grupo 1", "Grupo 2"}));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        // After pressing group 1, row 0 becomes "Volver", so the family headings start at row 1.
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")).mid(1, 2), (QStringList{"Fam A", "Fam B"}));
    }

    void activationShowsTheMenuOnlyWithoutTheAssistant_data()
    {
        QTest::addColumn<int>("fromAssistant");
        QTest::newRow("main menu") << 0;
        QTest::newRow("assistant") << 1;
    }
    void activationShowsTheMenuOnlyWithoutTheAssistant()
    {
        QFETCH(int, fromAssistant);
        // The flag is set before show(), because showing the window is what decides whether the
        // menu buttons appear.
        MedioFromAssistant = std::uint8_t(fromAssistant);
        w->show();
        QCOMPARE(ctl<GradientButton>("botTit2")->isVisible(), fromAssistant == 0);
        QCOMPARE(ctl<GradientButton>("botSalir")->isVisible(), fromAssistant == 0);
        // In both rows the flag is back at 0 after showing, so coming from the assistant only
        // affects a single showing.
        QCOMPARE(int(MedioFromAssistant), 0);
    }

    void flyInBringsTheTitlesButton()
    {
        MedioFromAssistant = 1;
        w->show();
        // When opened from the assistant, the titles button starts hidden until the helicopter
        // brings it in.
        QVERIFY(ctl<GradientButton>("botTit2")->isHidden());
        // The timer is started only so the test can check that it stops; the ticks are called
        // directly and never wait on real time.
        ctl<QTimer>("heli")->start();
        w->heliTimer();
        // The first tick places the button off the left edge at x = -285 and makes it visible.
        QCOMPARE(ctl<GradientButton>("botTit2")->pos(), QPoint(-285, 150));
        QVERIFY(ctl<GradientButton>("botTit2")->isVisible());
        // Ticks 2 to 35 are 34 steps, moving the button from -285 to 225: 510 pixels, or 15 pixels
        // each.
        for (int i = 2; i <= 35; ++i)
            w->heliTimer();
        QCOMPARE(ctl<GradientButton>("botTit2")->pos(), QPoint(225, 150));
        QVERIFY(ctl<QTimer>("heli")->isActive());
        // The 36th tick sets the final position (240, 130) and stops the timer.
        w->heliTimer();
        QCOMPARE(ctl<GradientButton>("botTit2")->pos(), QPoint(240, 130));
        QVERIFY(!ctl<QTimer>("heli")->isActive());
    }

    // ---- Groups, families, titles ----

    void familiesOfAGroup_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<int>("height");
        QTest::newRow("group 1 adds the last heading")
            << 1 << QStringList{"Volver", "Fam A", "Fam B", "Cursos M"} << 301;
        QTest::newRow("group 2") << 2 << QStringList{"Volver", "Fam B"} << 169;
        QTest::newRow("group 6 adds the headings after the division")
            << 6 << QStringList{"Volver", "Fam A", "Artes M"} << 301;
        QTest::newRow("a group without families stays in the title view")
            << 3 << QStringList{"Volver"} << 169;
    }
    void familiesOfAGroup()
    {
        QFETCH(int, group);
        QFETCH(QStringList, families);
        QFETCH(int, height);
        w->show();
        QVERIFY(test::Press(ctl("botTit2")));
        // The groups list has nine rows before any group is chosen.
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")).size(), 9);
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), group - 1));
        // Choosing a group swaps the list's contents for "Volver" and that group's families, and
        // resizes the list to the height given in the data row.
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")), families);
        QCOMPARE(ctl<QListWidget>("ListPreFam")->height(), height);
        // Opening a group switches the window into browsing by title.
        QCOMPARE(int(BrowseByTitle), 1);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Familias"));
        // Icons: back, then the families; items after the third take the first family's.
        QCOMPARE(ctl<QListWidget>("ListPreFam")->item(0)->data(kIconRole).toInt(), 43);
        if (group == 6)
            QCOMPARE(ctl<QListWidget>("ListPreFam")->item(2)->data(kIconRole).toInt(),
                     ctl<QListWidget>("ListPreFam")->item(1)->data(kIconRole).toInt());
        // The list now holds families: its first item leads back to the groups.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        // Pressing "Volver" refills the list with all nine groups, starting again from "Grupo 1".
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")).size(), 9);
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")).at(0), QString("Grupo 1"));
    }

    void titlesOfAFamily_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first family") << 1 << 1 << QStringList{"Medio A1", "Medio A2"}
                                      << "Fam A - Elige...";
        QTest::newRow("the last heading lists to the end") << 1 << 3 << QStringList{"Curso M1"}
                                                           << "Cursos M - Elige...";
        QTest::newRow("division") << 6 << 2 << QStringList{"Arte M1"} << "Artes M - Elige...";
    }
    void titlesOfAFamily()
    {
        QFETCH(int, group);
        QFETCH(int, family);
        QFETCH(QStringList, titles);
        QFETCH(QString, caption);
        w->show();
        QVERIFY(test::Press(ctl("botTit2")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), group - 1));
        // The family row is counted past "Volver" at row 0, as in openTitle.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), family));
        QCOMPARE(items(ctl<QListWidget>("ListTit")), titles);
        QCOMPARE(ctl<QLabel>("Labeltitulo")->text(), caption);
        // The caption label sits exactly 25 pixels above the title list.
        QCOMPARE(ctl<QLabel>("Labeltitulo")->y(), ctl<QListWidget>("ListTit")->y() - 25);
        // The pressed family stays selected while its titles are listed.
        QCOMPARE(ctl<QListWidget>("ListPreFam")->selectedItems().size(), 1);
    }

    void aFamilyWithoutTitles()
    {
        create([](test::MediumFixture& f) {
            // The edited title file: lines starting with "-" are family headings, so "-Fam B" is
            // followed directly by the next heading and has no titles.
            f.files["cas/fp2"] = test::joinLines({"-Fam A", "Medio A1", "-Fam B", "-!Cursos M", "X"});
        });
        w->show();
        QVERIFY(test::Press(ctl("botTit2")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));  // group 2: heading 2, which has no title
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        // The title list is cleared rather than left holding an earlier family's titles.
        QCOMPARE(ctl<QListWidget>("ListTit")->count(), 0);
        // With nothing to list, the caption ends in "No hay resultados" instead of "Elige...".
        QCOMPARE(ctl<QLabel>("Labeltitulo")->text(), QString("Fam B - No hay resultados"));
    }

    void backItemReturnsToTheGroups()
    {
        w->show();
        QVERIFY(test::Press(ctl("botTit2")));
        // The caption is saved while groups are listed, so it can be compared after going into
        // families and back out.
        const QString groupsCaption = ctl<Panel>("PanelSelTit")->caption();
        // Group 1, then its first family (row 1), then "Volver" (row 0) to go back to the groups.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")).size(), 9);
        // The bar above the list names the groups again, not the families left.
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), groupsCaption);
        // The title list of the family that was left is hidden again.
        QVERIFY(!shown(ctl<QListWidget>("ListTit")));
        // The list gets back the 301-pixel height of the groups list.
        QCOMPARE(ctl<QListWidget>("ListPreFam")->height(), 301);
        // The list holds the groups again: an item opens its group's families.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")), (QStringList{"Volver", "Fam B"}));
    }

    void choosingATitle()
    {
        // Group 1, family 1 ("Fam A"), its first title.
        openTitle(1, 1, 0);
        QCOMPARE(chosenTitle(), QString("Medio A1"));
        QVERIFY(shown(ctl<Panel>("PanelEstrellas")));
        QVERIFY(shown(ctl<GradientButton>("botRequisitos")) && shown(ctl<GradientButton>("BotPuesto")) && shown(ctl<GradientButton>("botAsig")));
        QVERIFY(!shown(ctl<QListWidget>("ListPreFam")) && !shown(ctl<QListWidget>("ListTit")));
        // Both the star timer and the blink timer start as soon as a title is chosen.
        QVERIFY(ctl<QTimer>("TimerEstrellas")->isActive() && ctl<QTimer>("TimerParpadeo")->isActive());
        // Stars: regions 1, 5, 9, 13 and 16 teach title 2.
        QCOMPARE(starredRegions(), (QList<int>{1, 5, 9, 13, 16}));
    }

    // A chosen title's list says what to choose; the centres of a region then take its place
    // in the panel, edge for edge.
    void aChosenTitleSaysWhatToChoose()
    {
        openTitle(1, 1, 0);
        auto* list = ctl<QListWidget>("listSelFP");
        QVERIFY(shown(list));
        // Before a section or a region is chosen, the list holds one prompt line.
        QCOMPARE(items(list), QStringList{"Elige apartado"});
        topRowOfTheGrid();
        // The list's rectangle is recorded in window coordinates, so the grid that replaces it can
        // be compared edge for edge.
        const QRect before(list->mapTo(w.get(), QPoint()), list->size());
        clickRegion(1);
        topRowOfTheGrid();
        auto* grid = ctl<QTableWidget>("reja");
        // After a region click, the grid takes the list's place and the list is hidden.
        QVERIFY(shown(grid) && !shown(list));
        QCOMPARE(QRect(grid->mapTo(w.get(), QPoint()), grid->size()), before);
    }

    void aTitleTaughtNowhereHasNoStar()
    {
        openTitle(1, 3, 0);  // title 9, taught only in list 4 area 42
        QCOMPARE(chosenTitle(), QString("Curso M1"));
        // Choosing a title in another group works from a title already chosen, because openTitle
        // climbs back to the menu first.
        openTitle(2, 1, 0);  // title 5
        QCOMPARE(chosenTitle(), QString("Medio B1"));
        // The window is rebuilt with all fifteen place rows set to "0", after which title 2 has no
        // region left to star.
        create([](test::MediumFixture& f) {
            f.files["datluggmphp"] = test::joinLines(
                {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        });
        openTitle(1, 1, 0);
        QCOMPARE(starredRegions(), QList<int>{});
        clickRegion(1);
        // A region with no centres for the title shows a single "No hay resultados" row.
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), QStringList{"No hay resultados"});
        // The empty result is reported in the grid only, with no beep.
        QCOMPARE(desk->beeps, 0);
    }

    void titleBlinkStopsAfterEightTicks()
    {
        openTitle(1, 1, 0);
        // Each title chosen blinks from the start: the second one as the first.
        for (const QString name : {"Medio A1", "Medio A2"}) {
            // blinkCaptions drives the blink timer to its end and collects the captions, which
            // must equal the expected sequence for that title's name.
            QCOMPARE(blinkCaptions(), blinkOf(name));
            QVERIFY(!ctl<QTimer>("TimerParpadeo")->isActive());
            QCOMPARE(chosenTitle(), name);
            // Back from the title to its family's titles; row 1 then picks "Medio A2" for the
            // loop's second pass.
            QVERIFY(test::Press(ctl("BotRetrocederFP")));
            QVERIFY(test::PressRow(ctl<QListWidget>("ListTit"), 1));
        }
    }

    void sections_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("highlighted");  // rows drawn as headings
        QTest::newRow("requirements before the division")
            << 1 << "botRequisitos" << QStringList{"Requisito medio", "-Otro requisito"}
            << QList<int>{};
        QTest::newRow("requirements of the last family")
            << 3 << "botRequisitos" << QStringList{"Requisito curso"} << QList<int>{};
        QTest::newRow("jobs") << 1 << "BotPuesto"
                              << QStringList{"Puesto 1", "-Puesto 2", "Puesto 3", "", ""}
                              << QList<int>{};
        // The subject lines, followed by fourteen blank rows in the list; rows 2 and 5 (the
        // "-Bloque" lines) are the ones drawn as headings.
        QStringList subjects{"Intro", "", "-Bloque 1", "Modulo x", "detalle", "-Bloque 2",
                             "Modulo y"};
        for (int i = 0; i < 14; ++i)
            subjects << "";
        QTest::newRow("subjects") << 1 << "botAsig" << subjects << QList<int>{2, 5};
    }
    void sections()
    {
        QFETCH(int, family);
        QFETCH(QString, button);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, highlighted);
        // A "-" line among the jobs and the requirements too: only the subjects draw headings.
        create([](test::MediumFixture& f) {
            // A job line is given a leading "-", so the test shows that only the subjects turn
            // such lines into headings.
            std::string& text = f.files["cas/asignagm"];
            text.replace(text.find("Puesto 2"), 8, "-Puesto 2");
        });
        // An extra requirement line, padded to width 100; the first family lists it as "-Otro
        // requisito", and the last family does not list it at all.
        InfoLines[4] = padToWidth("13-Otro requisito", 100);
        openTitle(1, family, 0);
        // The subjects first: their headings leave no mark on the section shown after them.
        QVERIFY(test::Press(ctl("botAsig")));
        QVERIFY(test::Press(ctl(qPrintable(button))));
        QCOMPARE(items(ctl<QListWidget>("listSelFP")), lines);
        QCOMPARE(highlightedRows(ctl<QListWidget>("listSelFP")), highlighted);
        // A section replaces the grid with the list, whichever view came before it.
        QVERIFY(shown(ctl<QListWidget>("listSelFP")) && !shown(ctl<QTableWidget>("reja")));
    }

    void subjectMarkersHighlightHeadingsAndBulletLinesBelowThem()
    {
        openTitle(1, 1, 0);
        QVERIFY(test::Press(ctl("botAsig")));
        const QAbstractItemModel* m = ctl<QListWidget>("listSelFP")->model();
        // markerAt returns the nearest heading row at or above the given row (2 or 5 here). When
        // no heading lies above, it returns the third argument.
        QCOMPARE(MediumSectionDelegate::markerAt(m, 0, 100), 100);  // above the first heading
        QCOMPARE(MediumSectionDelegate::markerAt(m, 2, 100), 2);    // the heading itself
        QCOMPARE(MediumSectionDelegate::markerAt(m, 3, 100), 2);
        QCOMPARE(MediumSectionDelegate::markerAt(m, 6, 100), 5);
        // With 1001 as the third argument, the call returns 1001 even for row 6, which has heading
        // 5 above it.
        QCOMPARE(MediumSectionDelegate::markerAt(m, 6, 1001), 1001);
    }


    // ---- Centres of a title by region ----

    void centresOfATitleInARegion_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QStringList>("rows");
        // Each centre row pads the town to 17 columns before the centre's name; a blank row closes
        // each province.
        QTest::newRow("two provinces, headings and separators")
            << 1
            << QStringList{"- Provincia Seis", "Ciudad A         IES Uno", "Ciudad A         IES Cuatro",
                           "", "- Provincia I", "Pueblo I         IES Cinco", ""};
        // A region with only one province lists its centres with no province heading.
        QTest::newRow("one province, no heading") << 5 << QStringList{"Otra             IES M0", ""};
        QTest::newRow("nothing found") << 2 << QStringList{"No hay resultados"};
    }
    void centresOfATitleInARegion()
    {
        QFETCH(int, region);
        QFETCH(QStringList, rows);
        openTitle(1, 1, 0);
        clickRegion(region);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), rows);
        // The grid's panel caption changes to "Centros donde" whenever a region's centres are
        // shown.
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Centros donde"));
        QVERIFY(shown(ctl<QTableWidget>("reja")) && !shown(ctl<QListWidget>("listSelFP")));
        // The region clicked is kept in SelectedRegion.
        QCOMPARE(SelectedRegion, region);
    }

    // ---- Places view ----

    void placesViewFromTheMenu()
    {
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        // The places button switches the window into browsing by place.
        QCOMPARE(int(BrowseByPlace), 1);
        QVERIFY(shown(ctl<Panel>("PanelEstrellas")) && shown(ctl<QTableWidget>("reja")) && shown(ctl<GradientButton>("BotRetrocederFP")));
        QVERIFY(!shown(ctl<GradientButton>("botTit2")));
        // In the places view the panel caption names titles of the middle grade.
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Titulos - Grado Medio"));
    }

    void provincesTownsAndCentres()
    {
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        clickRegion(1);
        // A region with two provinces lists them first.
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Provincia Seis", "Provincia I"}));
        choosePlace(0);
        // Towns: runs of equal towns, so "Ciudad A" twice.
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Ciudad A", "Ciudad B", "Ciudad A"}));
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Provincia Seis"));
        // A town: the centres of the province.
        choosePlace(1);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0),
                 (QStringList{"-Ciudad A         IES Uno", "Medio A1", "Medio A2", "",
                              "-Ciudad A         IES Dos", "Medio B1", "",
                              "-Ciudad B         IES Tres", "Medio A2", "",
                              "-Ciudad A         IES Cuatro", "Medio A1", ""}));
        // Back: towns -> provinces -> map -> menu; a province lists its towns again.
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Provincia Seis", "Provincia I"}));
        // listedAfterChoosing picks a province and returns what the list then holds: the towns of
        // "Provincia I".
        QCOMPARE(listedAfterChoosing(1), QStringList{"Pueblo I"});
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Provincia Seis", "Provincia I"}));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        // A third back press leaves the lists and shows the map with its stars.
        QVERIFY(shown(ctl<Panel>("PanelEstrellas")) && !shown(ctl<QListWidget>("ListSelLugFP")));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        // A fourth back press returns to the menu and hides the selection panel.
        QVERIFY(shown(ctl<GradientButton>("botTit2")) && shown(ctl<GradientButton>("botLug2")) && !shown(ctl<Panel>("PanelSelec")));
    }

    void theChosenTownsFirstCentreIsTheTopRow()
    {
        // Extra centres after the fourth one make the grid taller than its view, so scrolling can
        // be seen.
        create([](test::MediumFixture& f) { moreCentresAfterTheFourth(f, "datluggmphp", 2); });
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        clickRegion(1);
        choosePlace(0);
        choosePlace(1);  // "Ciudad B": its centre is row 7
        QCOMPARE(ctl<QTableWidget>("reja")->item(7, 0)->text().trimmed(), QString("-Ciudad B         IES Tres"));
        // After the town is chosen, the grid is scrolled so that row 7, the first centre of
        // "Ciudad B", is the top row.
        QCOMPARE(topRowOfTheGrid(), 7);
    }

    void aOneProvinceRegionGoesStraightToItsTowns()
    {
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        clickRegion(5);
        // Region 5 has one province, so its town is listed straight away.
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), QStringList{"Otra"});
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        // Back from the towns of a one-province region returns to the map, not to a province list.
        QVERIFY(shown(ctl<Panel>("PanelEstrellas")));
        // The town lists its centres.
        clickRegion(5);
        choosePlace(0);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"-Otra             IES M0", "Medio A1", ""}));
    }

    void allLevelsListsEveryLevelWithSeparators()
    {
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        clickRegion(5);
        QVERIFY(test::Press(ctl("BotTodoFP")));
        // After the press the button reads "Grado Medio".
        QCOMPARE(ctl<GradientButton>("BotTodoFP")->text(), QString("Grado Medio"));
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), QStringList{"Otra"});
        choosePlace(0);
        // In the all-levels listing each title is prefixed with its level (GS, GM), and "-----"
        // separates the levels.
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0),
                 (QStringList{"-Otra             IES M0", "GS Titulo A", "-----", "GM Medio A1", "-----",
                              ""}));
        // Choosing a town leaves the button's text as it was.
        QCOMPARE(ctl<GradientButton>("BotTodoFP")->text(), QString("Grado Medio"));
    }

    void allLevelsBeforeATownIsChosen()
    {
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        clickRegion(1);
        choosePlace(0);
        const QStringList towns = items(ctl<QListWidget>("ListSelLugFP"));
        // No town is selected yet when the all-levels button is pressed.
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->selectedItems().isEmpty());
        QVERIFY(test::Press(ctl("BotTodoFP")));
        QCOMPARE(ctl<GradientButton>("BotTodoFP")->text(), QString("Grado Medio"));
        // The town list may grow in this mode, but it never loses a town listed before.
        QVERIFY(items(ctl<QListWidget>("ListSelLugFP")).size() >= towns.size());
        // The next town click lists the centres.
        choosePlace(0);
        // The next town click still lists centres, starting with a "-" centre row.
        QVERIFY(ctl<QTableWidget>("reja")->rowCount() > 1);
        QVERIFY(column(ctl<QTableWidget>("reja"), 0).at(0).startsWith("-"));
    }

    void placesGridScrolledToItsEndStartsWithAWholeRow()
    {
        create([](test::MediumFixture& f) { moreCentresAfterTheFourth(f, "datluggmphp", 2); });
        w->show();
        // The test waits until the window is exposed, so the grid has a real viewport height for
        // the checks below.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        openTheFirstTown("botLug2");  // the province's centres, far more than the grid shows
        topRowOfTheGrid();
        QTableWidget* grid = ctl<QTableWidget>("reja");
        QVERIFY(grid->isVisible());
        // There are more than two viewports' worth of 18-pixel rows, so the grid must scroll.
        QVERIFY(grid->rowCount() * 18 > 2 * grid->viewport()->height());
        // The viewport holds a whole number of 18-pixel rows; for example 180 pixels holds exactly
        // 10.
        QCOMPARE(grid->viewport()->height() % 18, 0);
        // Scrolled to its end by the scroll bar's key.
        QVERIFY(grid->verticalScrollBar()->isVisible());
        // The End key is sent to the scroll bar itself, not to the table.
        QTest::keyClick(grid->verticalScrollBar(), Qt::Key_End);
        QCoreApplication::processEvents();
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        const int top = grid->rowAt(0);
        // The top visible row starts at pixel 0, so no half row shows at the top.
        QCOMPARE(grid->rowViewportPosition(top), 0);
        // The last row is whole at the bottom.
        QCOMPARE(grid->rowViewportPosition(grid->rowCount() - 1) + 18, grid->viewport()->height());
    }

    void doubleClickOnATitleRowOpensIt_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");  // empty: none opens
        // In the grid, row 0 is the centre line and row 3 is the blank row after its titles; only
        // rows 1 and 2 name titles.
        QTest::newRow("centre row") << 0 << QString();
        QTest::newRow("first title row") << 1 << "Medio A1";
        QTest::newRow("title row") << 2 << "Medio A2";
        QTest::newRow("empty row") << 3 << QString();
    }
    void doubleClickOnATitleRowOpensIt()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        openTheFirstTown("botLug2");
        QVERIFY(test::PressCell(ctl<QTableWidget>("reja"), row, 0, true));
        // An empty expected title means the click must leave the window in the places view, with
        // no title opened.
        if (title.isEmpty()) {
            QCOMPARE(int(BrowseByPlace), 1);
            QVERIFY(shown(ctl<QTableWidget>("reja")) && !shown(ctl<GradientButton>("botAsig")));
            return;
        }
        QCOMPARE(int(BrowseByTitle), 1);
        QCOMPARE(chosenTitle(), title);
        QVERIFY(shown(ctl<GradientButton>("botAsig")));
    }

    void backFromATitleOpenedInThePlacesGridShowsItsFamily_data()
    {
        QTest::addColumn<bool>("browsedBefore");
        QTest::newRow("no family browsed before") << false;
        QTest::newRow("another family browsed before") << true;
    }
    void backFromATitleOpenedInThePlacesGridShowsItsFamily()
    {
        QFETCH(bool, browsedBefore);
        // Opening "Fam B" first checks that going back later shows the family of the title opened
        // from the grid, not the family browsed before.
        if (browsedBefore) {
            openTitle(1, 2, 0);  // "Medio B1" of "Fam B"
            QVERIFY(test::Press(ctl("BotRetrocederFP")));
            // Two back presses go from the title to its titles and then to the menu.
            QVERIFY(test::Press(ctl("BotRetrocederFP")));  // the menu
        }
        openTheFirstTown("botLug2");
        // Row 2 of the first town's grid is "Medio A2".
        QVERIFY(test::PressCell(ctl<QTableWidget>("reja"), 2, 0, true));
        QCOMPARE(chosenTitle(), QString("Medio A2"));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        // Back from a title opened in the grid shows its family's lists, as if the title had been
        // chosen there.
        QVERIFY(shown(ctl<QListWidget>("ListPreFam")) && shown(ctl<QListWidget>("ListTit")) && shown(ctl<QLabel>("Labeltitulo")));
        QCOMPARE(items(ctl<QListWidget>("ListTit")), (QStringList{"Medio A1", "Medio A2"}));
        QCOMPARE(ctl<QListWidget>("ListTit")->selectedItems().size(), 1);
        QCOMPARE(ctl<QListWidget>("ListTit")->selectedItems().at(0)->text().trimmed(), QString("Medio A2"));
        QCOMPARE(ctl<QListWidget>("ListPreFam")->selectedItems().size(), 1);
        QCOMPARE(ctl<QListWidget>("ListPreFam")->selectedItems().at(0)->text().trimmed(), QString("Fam A"));
        QVERIFY(ctl<QLabel>("Labeltitulo")->text().startsWith("Fam A - "));
        // Another title of that family opens from there.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTit"), 0));
        QCOMPARE(chosenTitle(), QString("Medio A1"));
    }

    void subMapAreas()
    {
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        clickRegion(13);
        // Region 13 opens its own sub-map instead of a province list.
        QVERIFY(shown(ctl<RegionMap>("mapam")) && !shown(ctl<QListWidget>("ListSelLugFP")));
        // Area 1 of the sub-map lists its centres and names the area in the panel caption.
        ctl<RegionMap>("mapam")->clickAt(pointOf(ctl<RegionMap>("mapam"), 1));
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Madrid"));
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"-Madrid           IES M1", "Medio A1", ""}));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));  // back to the map
        clickRegion(9);
        QVERIFY(shown(ctl<RegionMap>("mapac")));
        // Area 37 of this sub-map opens the Barcelona list and its close button.
        ctl<RegionMap>("mapac")->clickAt(pointOf(ctl<RegionMap>("mapac"), 37));
        QVERIFY(shown(ctl<QListWidget>("listBarcelona")) && shown(ctl<GradientButton>("BotCerrar")));
        const QStringList before = column(ctl<QTableWidget>("reja"), 0);
        const QString caption = ctl<Panel>("PanelCarSel")->caption();
        // A click in the list's empty space below the last item must not change the grid or the
        // caption.
        clickBelowTheItems(ctl<QListWidget>("listBarcelona"));  // does nothing
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), before);
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), caption);
        QVERIFY(shown(ctl<QListWidget>("listBarcelona")));
        // Choosing row 0 lists that area's centres and puts the area's name in the caption.
        QVERIFY(test::PressRow(ctl<QListWidget>("listBarcelona"), 0));
        const QString area = ctl<QListWidget>("listBarcelona")->item(0)->text().trimmed();
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), area);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"-Barcelona        IES C2", "Curso M1", ""}));
        // The area chosen is the place printed.
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = tmp.filePath("area.pdf");
        QVERIFY(test::Press(ctl("BotImprimir")));
        QCOMPARE(surface.documents, 1);
        // The first print line is the header "Oferta: " followed by the area and " - FP Media".
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), "Oferta: " + area + " - FP Media");
        QVERIFY(test::Press(ctl("BotCerrar")));
        // The close button hides the Barcelona list.
        QVERIFY(!shown(ctl<QListWidget>("listBarcelona")));
    }

    // ---- Printing ----

    void printingATitle()
    {
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        openTitle(1, 1, 0);
        desk->printToPdf = tmp.filePath("out.pdf");
        QVERIFY(test::Press(ctl("BotImprimir")));
        // printLines reads PrintLineCount lines from PrintBuffer and trims them, the way the other
        // printing tests read them.
        const QStringList lines = printLines(PrintBuffer, PrintLineCount);
        // The first line holds the title and the level in parentheses.
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), QString("Medio A1 (FP Media)"));
        // Requirement lines lose their leading "-" on paper, unlike on screen.
        QCOMPARE(lines.mid(0, 4), (QStringList{"** Requisitos **", "Requisito medio", "Otro requisito", ""}));
        QVERIFY(lines.contains("** Salidas **"));
        QVERIFY(lines.contains("-CENTROS POR COMUNIDAD"));
        const int subjects = lines.indexOf("** Modulos **");
        // Trailing blank lines are dropped over the last eleven lines only.
        QCOMPARE(lines.mid(subjects + 1, 10),
                 (QStringList{"Intro", "-Bloque 1", "Modulo x", "detalle", "-Bloque 2", "Modulo y",
                              "", "", "", "___________________________________"}));
        // The first "***" line is the first region heading of the centres part.
        int first = -1;
        for (int i = 0; i < lines.size() && first < 0; ++i)
            if (lines[i].startsWith("***"))
                first = i;
        QVERIFY(first > 0);
        // The province heading comes two lines after the region heading.
        QCOMPARE(lines.mid(first, 3).at(2), QString("- Provincia Seis"));
        QCOMPARE(BoldLines[0], 0);  // cleared after the job
        QVERIFY(surface.documents == 1);
        // After printing, the section list shows the printout in Courier New, one item per printed
        // line.
        QCOMPARE(ctl<QListWidget>("listSelFP")->font().family(), QString("Courier New"));
        QCOMPARE(items(ctl<QListWidget>("listSelFP")).size(), PrintLineCount);
        // The job over, a region shows the title's centres on the grid and prints nothing.
        const int printed = PrintLineCount;
        clickRegion(5);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"Otra             IES M0", ""}));
        QCOMPARE(PrintLineCount, printed);
        QCOMPARE(surface.documents, 1);
    }

    void aLongPrintoutOpensTheRegionChoice()
    {
        // With the longer printout, pressing print opens the region choice instead of printing at
        // once.
        create(longPrintout);
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        openTitle(1, 1, 0);
        QVERIFY(test::Press(ctl("BotImprimir")));
        QVERIFY(shown(ctl<Panel>("PanelImp")) && shown(ctl<Panel>("PanelEstrellas")));
        // Nothing is printed while the region choice is open.
        QCOMPARE(surface.documents, 0);
        clickRegion(13);
        clickRegion(5);
        // Clicking a region already chosen does not add it again, so two remain.
        clickRegion(13);  // already chosen
        QCOMPARE(items(ctl<QListWidget>("ListImp")).size(), 2);
        desk->printToPdf = tmp.filePath("out.pdf");
        // Accepting prints one document, holding only the chosen regions.
        QVERIFY(test::Press(ctl("BotAceptar")));
        QCOMPARE(surface.documents, 1);
        const QStringList lines = printLines(PrintBuffer, PrintLineCount);
        QStringList headings = lines.filter(QRegularExpression("^\\*\\*\\*"));
        QCOMPARE(headings.size(), 2);
        // The first heading is region 13, the first region chosen, so the regions print in the
        // order they were chosen. kRegions counts from 0, so index 12 is region 13, and the
        // heading carries its name's first five letters in upper case.
        QVERIFY(headings[0].contains(QString::fromUtf8(test::kRegions[12]).toUpper().left(5)));
    }

    void acceptingAnEmptyChoicePrintsTheSectionsOnly()
    {
        create(longPrintout);
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        openTitle(1, 1, 0);
        QVERIFY(test::Press(ctl("BotImprimir")));  // the region choice, where none is chosen
        desk->printToPdf = tmp.filePath("out.pdf");
        // Accepting with no region chosen still prints.
        QVERIFY(test::Press(ctl("BotAceptar")));
        QCOMPARE(surface.documents, 1);
        const QStringList lines = printLines(PrintBuffer, PrintLineCount);
        // No region headings are printed, but the sections and the centres heading still are, and
        // the last line is blank.
        QVERIFY(lines.filter(QRegularExpression("^\\*\\*\\*")).isEmpty());
        QCOMPARE(lines.last(), QString());
        QVERIFY(lines.contains("-CENTROS POR COMUNIDAD"));
    }

    void printingAPlaceJoinsTheColumns()
    {
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        clickRegion(5);
        choosePlace(0);
        desk->printToPdf = tmp.filePath("out.pdf");
        QVERIFY(test::Press(ctl("BotImprimir")));
        // A place's printout is headed with the region's name; kRegions[4] is region 5.
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()),
                 "Oferta: " + QString::fromUtf8(test::kRegions[4]) + " - FP Media");
        const QStringList lines = printLines(PrintBuffer, PrintLineCount);
        // On paper the town, the centre and its last column are joined into one line, ending with
        // "Público".
        QVERIFY(lines.first().startsWith("-Otra"));
        QVERIFY(lines.first().contains("IES M0"));
        QVERIFY(lines.first().endsWith(QString::fromUtf8("Público")));
        QCOMPARE(lines.at(1), QString("Medio A1"));
        QCOMPARE(surface.documents, 1);
        // The job over, the town lists its centres on the grid again, printing nothing.
        choosePlace(0);
        // After printing, choosing the town again shows the grid, not the printout.
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"-Otra             IES M0", "Medio A1", ""}));
        QCOMPARE(surface.documents, 1);
    }



    void printingWhileOnlyTheProvincesAreListed()
    {
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        clickRegion(1);
        // While provinces are listed, the grid holds one prompt row.
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), QStringList{"Elige provincia"});
        const QStringList provinces = items(ctl<QListWidget>("ListSelLugFP"));
        // A province that lists its towns shows the next prompt in the grid.
        choosePlace(1);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), QStringList{"Elige localidad"});
        QVERIFY(test::Press(ctl("BotRetrocederFP")));  // back to the provinces
        // The provinces as the region click listed them: no place named, nothing to print.
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), provinces);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), QStringList{"Elige provincia"});
        // With only provinces listed, no place is named and the print and all-levels buttons are
        // hidden.
        QVERIFY(ctl("PanelCarSel")->isHidden());
        QVERIFY(ctl("BotImprimir")->isHidden() && ctl("BotTodoFP")->isHidden());
        QVERIFY(shown(ctl<Panel>("PanelSelTit")));
        QCOMPARE(surface.documents, 0);
        // A province's towns listed: its centres are printed.
        QCOMPARE(listedAfterChoosing(0), (QStringList{"Ciudad A", "Ciudad B", "Ciudad A"}));
        desk->printToPdf = tmp.filePath("towns.pdf");
        QVERIFY(test::Press(ctl("BotImprimir")));
        QCOMPARE(surface.documents, 1);
        QVERIFY(PrintLineCount > 0);
    }

    void regionHeadingsOfATitlePrintoutAreUpperCase()
    {
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        // Family 3 of group 1 holds "Curso M1", taught in one region only, so the printout has
        // exactly one region heading.
        openTitle(1, 3, 0);  // taught in Catalonia
        QCOMPARE(chosenTitle(), QString("Curso M1"));
        desk->printToPdf = tmp.filePath("out.pdf");
        QVERIFY(test::Press(ctl("BotImprimir")));
        const QStringList lines = printLines(PrintBuffer, PrintLineCount);
        const QStringList headings = lines.filter(QRegularExpression("^\\*\\*\\*"));
        QCOMPARE(headings.size(), 1);
        // The heading is "***", two spaces and the region's name in upper case.
        QVERIFY2(headings.at(0).startsWith(QString::fromUtf8("***  CATALUÑA")), qPrintable(headings.at(0)));
    }

    // ---- Questionnaire view ----

    void questionnaireStartsWithTheAreasAndTheBanner()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        // There are eleven area rows, the last of which, "Ver centros", leads to the places view.
        QCOMPARE(items(ctl<QListWidget>("ListGM")).size(), 11);
        QCOMPARE(items(ctl<QListWidget>("ListGM")).last(), QString("Ver centros"));
        QCOMPARE(ctl<QListWidget>("ListGM")->item(6)->data(kIconRole).toInt(), 16);
        QCOMPARE(ctl<QListWidget>("ListGM")->item(7)->data(kIconRole).toInt(), 21);
        QCOMPARE(ctl<QLabel>("LabAyuGM")->text(), QString("Elige areas"));
        // The banner starts 30 pixels left of the window's right edge.
        QCOMPARE(ctl<QLabel>("LabAyuGM")->x(), w->width() - 30);
        QVERIFY(ctl<QTimer>("TimerAyu")->isActive());
        int ticks = 0;
        // The loop is capped at 100 ticks in case the timer never stops.
        while (ctl<QTimer>("TimerAyu")->isActive() && ticks < 100) {
            const int before = ctl<QLabel>("LabAyuGM")->x();
            w->TimerAyuTimer();
            // Each tick moves the banner 40 pixels left, and the small helicopter follows 85
            // pixels to its left.
            QCOMPARE(ctl<QLabel>("LabAyuGM")->x(), before - 40);
            QCOMPARE(ctl<ImageBox>("HeliPeque")->x(), ctl<QLabel>("LabAyuGM")->x() - 85);
            ++ticks;
        }
        // The timer stops once the banner has reached a position between 260 and 299.
        QVERIFY(ctl<QLabel>("LabAyuGM")->x() < 300 && ctl<QLabel>("LabAyuGM")->x() >= 260);
    }

    // Opened first in its questionnaire view, the window shows none of its menu buttons.
    void questionnaireOpensWithoutTheMenu()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        for (const char* name : {"botTit2", "botLug2", "botSalir"})
            QVERIFY2(ctl(name)->isHidden(), name);
        QVERIFY(shown(ctl<QListWidget>("ListGM")));
    }

    void areasToggle()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 2));
        QVERIFY(ctl<QListWidget>("ListGM")->item(2)->isSelected());
        // A second press on the same area deselects it, so area rows toggle.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 2));
        QVERIFY(!ctl<QListWidget>("ListGM")->item(2)->isSelected());
        // Pressing an area stops the banner's timer.
        QVERIFY(!ctl<QTimer>("TimerAyu")->isActive());
    }

    void statementsOfTheChosenAreas_data()
    {
        QTest::addColumn<QList<int>>("areas");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("area 1: first code, then second code")
            << QList<int>{0} << QStringList{"Frase uno", "Frase dos"};
        QTest::newRow("areas 1 and 2: a statement of both is listed twice")
            << QList<int>{0, 1} << QStringList{"Frase uno", "Frase dos", "Frase dos", "Frase tres"};
        QTest::newRow("area 10 is code 0: only by the first code")
            << QList<int>{9} << QStringList{"Frase tres"};
        QTest::newRow("a statement with a bad code is skipped")
            << QList<int>{2} << QStringList{"Frase cuatro", "Frase cuatro"};
    }
    void statementsOfTheChosenAreas()
    {
        QFETCH(QList<int>, areas);
        QFETCH(QStringList, statements);
        MedioQuestionnaireMode = 1;
        w->show();
        for (int a : areas)
            QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), a));
        // The forward arrow lists the statements of every chosen area.
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QCOMPARE(items(ctl<CheckListBox>("ListGM2")), statements);
        QVERIFY(shown(ctl<CheckListBox>("ListGM2")) && !shown(ctl<QListWidget>("ListGM")) && shown(ctl<GradientButton>("BitFleGMiz")));
        // The banner's text changes to ask for statements to be ticked.
        QCOMPARE(ctl<QLabel>("LabAyuGM")->text(), QString("Marca frases"));
    }

    void nextWithoutAnAreaDoesNothing()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        // With no area chosen, the forward arrow leaves the areas shown and the back arrow hidden.
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QVERIFY(shown(ctl<QListWidget>("ListGM")) && !shown(ctl<GradientButton>("BitFleGMiz")));
        // Still at the areas: one chosen, the next press lists its statements.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        // The earlier empty press leaves nothing behind, so one chosen area still lists its two
        // statements.
        QCOMPARE(items(ctl<CheckListBox>("ListGM2")), (QStringList{"Frase uno", "Frase dos"}));
    }

    void theLastAreaOpensThePlacesView()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        // Row 10, "Ver centros", leaves the questionnaire for browsing by place.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 10));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        // The questionnaire flag is cleared when the places view opens.
        QCOMPARE(int(MedioQuestionnaireMode), 0);
        QCOMPARE(int(BrowseByPlace), 1);
        QVERIFY(!shown(ctl<QListWidget>("ListGM")) && !shown(ctl<GradientButton>("BotSalirCues")) && shown(ctl<Panel>("PanelEstrellas")));
    }

    void statementClicksToggleOnce()
    {
        CheckListBox* list = statementsOfTheFirstArea();
        QVERIFY(list && list->isVisible() && list->isEnabled() && list->count() >= 2);
        // A click point in the middle of a row's text, away from its check box.
        auto text = [&](int row) { return list->visualItemRect(list->item(row)).center(); };
        auto box = [&](int row) { return checkBoxOf(list, row); };
        // A click on the text ticks the statement.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, text(0));
        QVERIFY(list->isChecked(0));
        // A click on the check box itself ticks once.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box(1));
        QVERIFY(list->isChecked(1));
        // A second click on the same text unticks it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, text(0));
        QVERIFY(!list->isChecked(0));
        // Keys first: the next click still ticks the statement it hits.
        list->setFocus();
        // Down and Up move the current row without ticking, leaving row 0 current.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
        // After the key presses, a click on the text still ticks it exactly once.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, text(0));
        QVERIFY(list->isChecked(0));
        QTest::keyClick(list, Qt::Key_Space);  // the keyboard's own toggle
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, text(1));
        // Row 1, ticked by its box earlier, is unticked by this one click even after the Space
        // key.
        QVERIFY(!list->isChecked(1));
    }

    // The arrow goes on from the statements whenever one is ticked, however it was ticked;
    // with none ticked it stays and the banner says to tick one.
    void statementsGoOnOnceOneIsTicked_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("check box") << "box";
        QTest::newRow("text") << "text";
        QTest::newRow("keyboard") << "key";
        QTest::newRow("none") << "none";
    }
    void statementsGoOnOnceOneIsTicked()
    {
        QFETCH(QString, how);
        CheckListBox* list = statementsOfTheFirstArea();
        QVERIFY(list && list->isVisible() && list->isEnabled() && list->count() >= 2);
        // The three ways of ticking row 1, plus none.
        if (how == "box")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBoxOf(list, 1));
        else if (how == "text")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(1)).center());
        else if (how == "key") {
            list->setFocus();
            // Down moves the current row from 0 to 1, and Space ticks it.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Space);
        }
        // Row 1 is ticked in every case but "none".
        QCOMPARE(list->isChecked(1), how != "none");
        if (how == "box")
            QVERIFY(list->selectedItems().isEmpty());  // the box alone selects no row
        // The forward press is made in every case; with nothing ticked it must not leave the
        // statements.
        QVERIFY(test::Press(ctl("BitFleGMde")));
        if (how == "none") {
            QVERIFY(shown(list) && !shown(ctl<QListWidget>("ListGM")));
            QCOMPARE(ctl<QLabel>("LabAyuGM")->text(), QString("Marca una frase"));
            // The banner's timer starts again to show the new hint.
            QVERIFY(ctl<QTimer>("TimerAyu")->isActive());
            return;
        }
        // "Frase dos" (statement 2) points to titles 3 and 5.
        QVERIFY(!shown(list) && shown(ctl<QListWidget>("ListGM")));
        QCOMPARE(items(ctl<QListWidget>("ListGM")), (QStringList{"Medio A2", "Medio B1"}));
    }

    void wholePathWithTitlesCentresAndPrintout()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 1));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        // The statements are ticked in reverse order; the titles still come out in list order.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM2"), 1));  // "Frase dos" (statement 2)
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM2"), 0));  // "Frase uno" (statement 1)
        QVERIFY(test::Press(ctl("BitFleGMde")));
        // Statement 1 points to titles 2 and 3, statement 2 to 3 and 5: each proposed once.
        QCOMPARE(items(ctl<QListWidget>("ListGM")), (QStringList{"Medio A1", "Medio A2", "Medio B1"}));
        // At the titles stage the forward arrow is hidden.
        QVERIFY(!shown(ctl<GradientButton>("BitFleGMde")));
        QCOMPARE(ctl<QLabel>("LabAyuGM")->text(), QString("Elige titulo"));

        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 1));
        QCOMPARE(chosenTitle(), QString("Medio A2"));
        // Choosing a proposed title starts the timer that shrinks the list.
        QVERIFY(ctl<QTimer>("TimerReduce")->isActive());
        QVERIFY(shown(ctl<Panel>("PanelEstrellas")));
        QVERIFY(!shown(ctl<GradientButton>("botAsig")));  // the section buttons stay as they were
        int ticks = 0;
        // Ticks are driven directly and capped at 100 in case the timer never stops.
        while (ctl<QTimer>("TimerReduce")->isActive() && ticks++ < 100)
            w->TimerReduceTimer();
        QVERIFY(!ctl<QTimer>("TimerReduce")->isActive());
        // When the shrinking ends, the small list and its label replace the large list.
        QVERIFY(!shown(ctl<QListWidget>("ListGM")) && shown(ctl<QListWidget>("ListPeque")) && shown(ctl<QLabel>("LabelPeque")));
        // No stale region label over the proposals; the hidden list is clear of the buttons.
        QVERIFY(!shown(ctl<QLabel>("PanelMapa")));
        for (QWidget* button : {ctl("BotSalirCues"),
                                ctl("BitFleGMiz")})
            QVERIFY(!ctl<QListWidget>("ListGM")->geometry().intersects(button->geometry()));
        // The small list holds the same proposals, at x = 50.
        QCOMPARE(items(ctl<QListWidget>("ListPeque")), (QStringList{"Medio A1", "Medio A2", "Medio B1"}));
        QCOMPARE(ctl<QListWidget>("ListPeque")->x(), 50);
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Medio A2"));

        // A region click shows the title's centres and the questionnaire's print button.
        clickRegion(1);
        QVERIFY(shown(ctl<GradientButton>("BotImprimirCuesGM")));
        // A second click on the same region counts again, so "Medio A2" will print twice.
        clickRegion(1);
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPeque"), 0));
        QCOMPARE(chosenTitle(), QString("Medio A1"));
        // Choosing another title hides the print button until a region shows its centres.
        QVERIFY(!shown(ctl<GradientButton>("BotImprimirCuesGM")));

        clickRegion(1);  // the printout's button shows with the title's centres
        test::RecordingPageSurface surface;
        // The name set before printing is replaced by the one typed in the dialog.
        StudentName = "Antes";
        QVERIFY(printQuestionnaire(surface, "Lucía"));
        QCOMPARE(StudentName.str(), std::string("Lucía"));
        // On paper: the name at the top; the areas, statements and titles proposed; then the
        // centres of a title each time a region showed them (twice "Medio A2", then "Medio A1").
        const auto* name = surface.pages.first().find("Lucía");
        // The name is printed in 12 points, so printedRows leaves it out.
        QVERIFY(name && name->pointSize == 12);
        const QStringList lines = printedRows(surface);
        QCOMPARE(lines.mid(0, 15),
                 (QStringList{"Areas elegidas", "", "Area 1", "Area 2", "", "Grupos", "",
                              "Frase uno", "Frase dos", "", "Titulos", "Medio A1", "Medio A2",
                              "Medio B1", ""}));
        // Three centre blocks: two for "Medio A2" from the two clicks on region 1, and one for
        // "Medio A1".
        QCOMPARE(lines.count("Centros del titulo"), 3);
        // The second block is searched for starting one row past the first one.
        const int second = lines.indexOf("Centros del titulo", lines.indexOf("Centros del titulo") + 1);
        QCOMPARE(lines.mid(second - 1, 7),
                 (QStringList{"", "Centros del titulo", "Medio A2", "", "Centros:", "",
                              "- Provincia Seis"}));
        // The last block names the title chosen last.
        QCOMPARE(lines.at(lines.lastIndexOf("Centros del titulo") + 1), QString("Medio A1"));
    }

    void questionnaireListStaysClearOfTheButtonsAndTheHelicopter()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        // The list's geometry as the window first lays it out, to check against after leaving and
        // coming back.
        const QRect design = ctl<QListWidget>("ListGM")->geometry();
        // True when the list overlaps none of the four questionnaire buttons.
        auto clear = [&] {
            for (QWidget* x : {ctl("BotSalirCues"),
                               ctl("BitFleGMiz"),
                               ctl("BitFleGMde"),
                               ctl("BotImprimirCuesGM")})
                if (ctl<QListWidget>("ListGM")->geometry().intersects(x->geometry()))
                    return false;
            return true;
        };
        // The banner's helicopter flies across above the list's first row.
        for (int k = 0; k < 40 && ctl<QTimer>("TimerAyu")->isActive(); ++k) {
            w->TimerAyuTimer();
            // On every banner tick the small helicopter stays off the list.
            QVERIFY(!ctl<ImageBox>("HeliPeque")->geometry().intersects(ctl<QListWidget>("ListGM")->geometry()));
        }
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM2"), 0));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));  // a proposed title: the list shrinks away
        for (int ticks = 0; ctl<QTimer>("TimerReduce")->isActive() && ticks < 100; ++ticks)
            w->TimerReduceTimer();
        // After shrinking, the list overlaps none of the buttons.
        QVERIFY(clear());
        // Back to the proposals brings the list back without it covering a button.
        QVERIFY(test::Press(ctl("BitFleGMiz")));  // back to the proposals
        QVERIFY(shown(ctl<QListWidget>("ListGM")));
        QVERIFY(clear());
        // Leaving and coming back: the list is where it was designed.
        QVERIFY(test::Press(ctl("BotSalirCues")));
        // The mode is set again before show(), because leaving cleared it.
        MedioQuestionnaireMode = 1;
        w->show();
        // Opening the questionnaire again puts the list back exactly where it was first laid out.
        QCOMPARE(ctl<QListWidget>("ListGM")->geometry(), design);
    }

    void regionChoiceLeavesTheSectionButtonsFree()
    {
        create(longPrintout);
        openTitle(1, 1, 0);
        // The longer printout brings up the region choice panel.
        QVERIFY(test::Press(ctl("BotImprimir")));  // the region choice
        QVERIFY(shown(ctl<Panel>("PanelImp")));
        for (QWidget* b : {ctl("botRequisitos"), ctl("BotPuesto"),
                           ctl("botAsig"), ctl("BotImprimir"),
                           ctl("BotRetrocederFP"),
                           ctl("PanelEstrellas")}) {
            QVERIFY(shown(b));
            const QRect r(b->mapTo(w.get(), QPoint()), b->size());
            // The choice panel overlaps none of the section buttons, the print and back buttons or
            // the star panel.
            QVERIFY2(!QRect(ctl<Panel>("PanelImp")->mapTo(w.get(), QPoint()), ctl<Panel>("PanelImp")->size()).intersects(r),
                     qPrintable(b->objectName()));
        }
    }

    void printingTheQuestionnaireNeedsAName()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM2"), 0));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        // Only one statement is ticked, and its first proposed title is "Medio A1".
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));  // "Medio A1"
        for (int i = 0; i < 100 && ctl<QTimer>("TimerReduce")->isActive(); ++i)
            w->TimerReduceTimer();
        // A region click shows the questionnaire's print button.
        clickRegion(1);
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = tmp.filePath("q.pdf");
        // No answer is queued for the name dialog here.
        QVERIFY(test::Press(ctl("BotImprimirCuesGM")));  // the name dialog is cancelled
        QCOMPARE(surface.documents, 0);
    }

    void goingBackWalksTheStages()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        // Area row 9, the area whose code is 0, lists only "Frase tres".
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 9));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM2"), 0));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));
        QVERIFY(shown(ctl<Panel>("PanelEstrellas")));
        QVERIFY(test::Press(ctl("BitFleGMiz")));  // title -> titles
        // Back from the title hides both the star panel and the selection panel.
        QVERIFY(shown(ctl<QListWidget>("ListGM")) && !shown(ctl<Panel>("PanelEstrellas")) && !shown(ctl<Panel>("PanelSelec")));
        // Going back stops the shrinking timer as well.
        QVERIFY(!ctl<QTimer>("TimerReduce")->isActive());
        // A proposed title opens again from there.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));
        QVERIFY(shown(ctl<Panel>("PanelEstrellas")));
        QVERIFY(test::Press(ctl("BitFleGMiz")));  // title -> titles
        QVERIFY(test::Press(ctl("BitFleGMiz")));  // titles -> statements
        QVERIFY(shown(ctl<CheckListBox>("ListGM2")) && !shown(ctl<QListWidget>("ListGM")) && shown(ctl<GradientButton>("BitFleGMde")));
        // The chosen area stays selected while the statements are shown.
        QVERIFY(ctl<QListWidget>("ListGM")->item(9)->isSelected());
        // Forward again appends a second block of statements and titles to the printout.
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));
        // value(0) returns 0 when no region has a star.
        clickRegion(starredRegions().value(0));
        test::RecordingPageSurface surface;
        QVERIFY(printQuestionnaire(surface, "Ana"));
        // Both passes are printed, so "Grupos" appears twice.
        QCOMPARE(printedRows(surface).count("Grupos"), 2);
        QVERIFY(test::Press(ctl("BitFleGMiz")));  // title -> titles
        QVERIFY(test::Press(ctl("BitFleGMiz")));  // titles -> statements
        QVERIFY(test::Press(ctl("BitFleGMiz")));  // statements -> areas
        // At the areas the back arrow is hidden, and the statement list too.
        QVERIFY(shown(ctl<QListWidget>("ListGM")) && !shown(ctl<GradientButton>("BitFleGMiz")) && !shown(ctl<CheckListBox>("ListGM2")));
        QCOMPARE(items(ctl<QListWidget>("ListGM")).size(), 11);
        // The area chosen at the start is still selected after going all the way back.
        QVERIFY(ctl<QListWidget>("ListGM")->item(9)->isSelected());
        // Back at the areas: the next press lists the statements of the area still chosen.
        QVERIFY(test::Press(ctl("BitFleGMde")));
        // Forward from the areas lists the statements of the area still chosen.
        QCOMPARE(items(ctl<CheckListBox>("ListGM2")), QStringList{"Frase tres"});
    }

    void leavingTheQuestionnaire_data()
    {
        QTest::addColumn<int>("assistant");
        QTest::newRow("back to the itineraries window") << 0;
        QTest::newRow("back to the assistant") << 1;
    }
    void leavingTheQuestionnaire()
    {
        QFETCH(int, assistant);
        MedioQuestionnaireMode = 1;
        StudentName = "Ana";
        // leavesByTheBackRule runs the exit press for the given assistant value and checks which
        // window follows; here the press is the questionnaire's exit.
        leavesByTheBackRule(
            assistant, [&] { QVERIFY(test::Press(ctl("BotSalirCues"))); }, WindowId::Form2);
        // Leaving the questionnaire clears its mode flag and the student's name.
        QCOMPARE(int(MedioQuestionnaireMode), 0);
        QVERIFY(StudentName.empty());
    }

    void movingOverTheGridHidesTheRegionLabel()
    {
        w->show();
        QVERIFY(test::Press(ctl("botLug2")));
        // The mouse over a region shows its label.
        auto* map = ctl<RegionMap>("mapa");
        // Moving the mouse over region 1 of the map shows that region's label.
        test::sendMouse(map, QEvent::MouseMove, pointOf(map, 1));
        QVERIFY(ctl<QLabel>("PanelMapa")->isVisible());
        // Moving the mouse onto the grid's viewport hides the label again.
        test::sendMouse(ctl<QTableWidget>("reja")->viewport(), QEvent::MouseMove, QPoint(5, 5));
        QVERIFY(ctl<QLabel>("PanelMapa")->isHidden());
    }

    void theQuestionnairePrintoutNamesTheTitleWhileItBlinks()
    {
        MedioQuestionnaireMode = 1;
        w->show();
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM2"), 0));
        QVERIFY(test::Press(ctl("BitFleGMde")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListGM"), 0));
        w->TimerParpadeoTimer();
        // After two blink ticks the caption is blank, in the middle of a blink.
        w->TimerParpadeoTimer();  // caption blank now
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString());
        clickRegion(5);
        test::RecordingPageSurface surface;
        QVERIFY(printQuestionnaire(surface, "Ana"));
        const QStringList lines = printedRows(surface);
        // Even with the caption blank, the printout names "Medio A1", so the printed title does
        // not depend on the caption.
        QCOMPARE(lines.at(lines.indexOf("Centros del titulo") + 1), QString("Medio A1"));
    }

    // ---- Back and leaving ----

    void backFromAChosenTitleReturnsToItsFamily()
    {
        // Row 1 of "Fam A" is "Medio A2".
        openTitle(1, 1, 1);
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(shown(ctl<QListWidget>("ListPreFam")) && shown(ctl<QListWidget>("ListTit")));
        QVERIFY(!shown(ctl<Panel>("PanelEstrellas")) && !shown(ctl<GradientButton>("botAsig")) && !shown(ctl<QListWidget>("listSelFP")));
        // Going back from a title stops the star timer.
        QVERIFY(!ctl<QTimer>("TimerEstrellas")->isActive());
        QCOMPARE(items(ctl<QListWidget>("ListTit")), (QStringList{"Medio A1", "Medio A2"}));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(shown(ctl<GradientButton>("botTit2")) && shown(ctl<GradientButton>("botLug2")) && shown(ctl<GradientButton>("botSalir")));
        QVERIFY(!shown(ctl<Panel>("PanelSelec")) && !shown(ctl<GradientButton>("BotRetrocederFP")));
        // Back at the menu, the list has been reset to its 301-pixel height.
        QCOMPARE(ctl<QListWidget>("ListPreFam")->height(), 301);
    }

    // The data rows come from addBackRuleRows and give the assistant column.
    void leavingFollowsTheBackRule_data() { addBackRuleRows(); }
    void leavingFollowsTheBackRule()
    {
        QFETCH(int, assistant);
        // The menu's exit button must follow the same back rule as the questionnaire's exit.
        leavesByTheBackRule(assistant, [&] { QVERIFY(test::Press(ctl("botSalir"))); });
    }

    void closeBoxAsksAndStopsTheTimers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        // The answers 7 and 6 are the "no" and "yes" replies queued for the close question.
        QTest::newRow("no") << 7 << false;
        QTest::newRow("yes") << 6 << true;
    }
    void closeBoxAsksAndStopsTheTimers()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        openTitle(1, 1, 0);
        // The answer is queued before close() so that the close question is answered at once.
        desk->answerDialog(answer);
        QCOMPARE(w->close(), closed);
        // Both timers are stopped whether the close goes ahead or not.
        QVERIFY(!ctl<QTimer>("TimerEstrellas")->isActive());
        QVERIFY(!ctl<QTimer>("TimerParpadeo")->isActive());
        QCOMPARE(w->isVisible(), !closed);
        // StartupFailed is zeroed at the end of each row.
        StartupFailed = 0;
    }

    void outOfRangeDataIsSkipped()
    {
        create([](test::MediumFixture& f) {
            // Twenty-nine family names, then a group line with an odd code and eight group lines
            // with all-zero codes.
            std::vector<std::string> fam;
            for (int i = 1; i <= 29; ++i)
                fam.push_back("Familia " + std::to_string(i));
            fam.push_back("019900Grupo raro");
            for (int g = 2; g <= 9; ++g)
                fam.push_back("000000Grupo " + std::to_string(g));
            f.files["cas/familias"] = test::joinLines(fam);
        });
        // A centre of list 1 teaching a title beyond "fp2" (the start refuses such data).
        MediumPlaceTitles[1][5] = {2, 2, 999};
        w->show();
        QVERIFY(test::Press(ctl("botTit2")));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        // Group 1 now lists only "Fam A" and "Cursos M"; "Fam B" is left out.
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")), (QStringList{"Volver", "Fam A", "Cursos M"}));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 2));
        // The last heading still lists its title "Curso M1".
        QCOMPARE(items(ctl<QListWidget>("ListTit")), QStringList{"Curso M1"});
        // A title number beyond "fp2" in the place rows (999) is never listed.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTit"), 0));
        clickRegion(1);
        // The out-of-range title 999 does not appear anywhere in the grid.
        QVERIFY(!column(ctl<QTableWidget>("reja"), 0).join('|').contains("999"));
        // The out-of-range data raises no message.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
};

// QTEST_MAIN builds main(), creating the application object and running every private slot with
// its data rows. The moc include that follows is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestMedio)
#include "test_medio.moc"
