/*
 * Tests of the catalogue window, which is created after the degrees and certificates windows over
 * a fresh certificate fixture and reads the tables they loaded. A click on a family fills the
 * window's five lists; a click on an item opens the details panel beside the list; the print
 * button prints the chosen family's catalogue; back and close follow the back rule between the
 * main window and the assistant. init builds the three windows anew for each test and cleanup
 * deletes them before the desktop is closed. Tests that write shared tables such as InfoLines or
 * MediumTitles set their counts back to zero at their end.
 */
#include "certfixture.h"
#include "controls.h"
#include "questionnaires.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"

#include "degrees/grados.h"
#include "shared/data/degreerequirements.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/uitexts.h"
#include "shared/data/certificates.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace tavrino;
using test::items;
using test::qlines;


// Takes the data, the desktop and the main and assistant windows from CertWindowTest, and keeps
// the three windows it makes so that cleanup can delete them before closeDesktop forgets the
// window set.
class TestCatU : public QObject, test::CertWindowTest {
    Q_OBJECT

    std::unique_ptr<TForm1> degrees;
    // Kept for the whole test: the catalogue is made after it and after the degrees window.
    std::unique_ptr<TCertifica> certificates;
    std::unique_ptr<TFormCat> w;

    // The windows in their order of creation: degrees, certificates, catalogue.
    void create()
    {
        // Deleted in the reverse of their order of creation, so the catalogue goes before the
        // windows whose tables it reads.
        w.reset();
        certificates.reset();
        degrees.reset();
        // A new fixture for each test, so a file one test removes, such as cas/fpba, is back for
        // the next.
        data = std::make_unique<test::CertFixture>();
        data->install();
        data->installTexts();
        degrees = std::make_unique<TForm1>();
        // The degrees window is registered under Form1 before the catalogue is made.
        SetWindow(WindowId::Form1, degrees.get());
        certificates = std::make_unique<TCertifica>();
        w = std::make_unique<TFormCat>();
    }

    // The catalogue on screen.
    void showWindow()
    {
        // Shown once only, so that chooseFamily and clickItem can each call it before every press.
        if (w->isVisible())
            return;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    QListWidget* families() const { return test::control<QListWidget>(w.get(), "ListFam"); }
    // Catalogue list k (1..5) and its caption.
    QListWidget* list(int k) const
    {
        return test::control<QListWidget>(w.get(), qPrintable(QString("ListCat%1").arg(k)));
    }
    QLabel* caption(int k) const
    {
        return test::control<QLabel>(w.get(), qPrintable(QString("Label%1").arg(k)));
    }
    Panel* details() const { return test::control<Panel>(w.get(), "PanListSel"); }
    // The lines the details list shows.
    QStringList detailLines() const { return items(test::control<QListWidget>(w.get(), "ListSel")); }

    // Clicks family f (1..26) of the families list.
    void chooseFamily(int f)
    {
        showWindow();
        // f is 1-based and the row 0-based: family 21 is row 20, whose code is the 21st of
        // familyCodes(), 'L'.
        QVERIFY(test::PressRow(families(), f - 1));
    }
    void clickItem(int k, int item)
    {
        showWindow();
        // item counts from 1, like f in chooseFamily.
        QVERIFY(test::PressRow(list(k), item - 1));
    }

private slots:
    void init()
    {
        ResetHandOverState();
        openDesktop();
        // Printing starts in mode 0 in every test; the windows are made last, so anything they
        // report lands in the new desktop's messages.
        PrintMode = 0;
        create();
    }
    void cleanup()
    {
        // The windows go first; closeDesktop then forgets the window set and clears the UI texts.
        w.reset();
        certificates.reset();
        degrees.reset();
        closeDesktop();
    }

    void createsOverTheTablesOfTheOtherWindows()
    {
        // With all files present, making the three windows reports nothing.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QCOMPARE(families()->count(), 26);
        QCOMPARE(families()->item(0)->text(), QString("Familia 1"));
        // No family shows as chosen while the lists wait for one.
        QCOMPARE(families()->currentRow(), -1);
        QVERIFY(families()->selectedItems().isEmpty());
        // The caption joins text 578 ("Familias") and text 442 ("(elige)").
        QCOMPARE(test::control<QLabel>(w.get(), "LabelAyu0")->text(), QString("Familias (elige)"));
        QCOMPARE(caption(5)->text(), QString("Certificados de profesionalidad"));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(list(k)->count(), 0);  // filled on a click only
        // The details panel starts 10 pixels right of the families list.
        QCOMPARE(details()->x(), families()->x() + families()->width() + 10);
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->palette().color(QPalette::Base),
                 toQColor(ColourBackground));
        QCOMPARE(caption(1)->palette().color(QPalette::WindowText), toQColor(kWhite));
        QCOMPARE(caption(1)->palette().color(QPalette::Window), toQColor(0x000080));
    }

    void missingBasicTitlesAreReported()
    {
        w.reset();
        // Only the catalogue is made again after cas/fpba is removed, so the one message and the
        // failed start come from it alone.
        std::filesystem::remove(data->fx.path("cas/fpba"));
        desk->messages.clear();
        w = std::make_unique<TFormCat>();
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("fpba"));
    }

    void failedStartReadsNothing()
    {
        w.reset();
        std::filesystem::remove(data->fx.path("cas/fpba"));
        // With the start already failed the catalogue reads no file and reports nothing, yet still
        // lists 26 families; StartupFailed is set back to 0 at the end of the test.
        StartupFailed = 1;
        desk->messages.clear();
        w = std::make_unique<TFormCat>();
        QVERIFY(desk->messages.isEmpty());
        QCOMPARE(families()->count(), 26);
        StartupFailed = 0;
    }

    // ---- A family's lists ----

    void clicksReachTheHandlers()
    {
        // Family 10 has code 'A', whose certificates are the two A lines of certifica.
        chooseFamily(10);  // A
        QCOMPARE(items(list(5)), QStringList({"Certificado A uno", "Certificado A dos"}));
        clickItem(5, 1);
        QVERIFY(details()->isVisible());
        // The fourth detail line is the hours of "Certificado A uno": 300, from its certificah
        // line "1  300 Nivel 1. Corta".
        QCOMPARE(detailLines().at(3), QString("300"));
        QVERIFY(test::Press(w.get(), "botcerrar"));
        QVERIFY(details()->isHidden());
        w->hide();
    }

    void familyFillsItsFiveLists()
    {
        // Family 21 (code 'L'): Medicina and Enfermería are its degrees, Cuidados its higher
        // title, "Basico sanitario" follows basic heading 21, and no intermediate title is listed.
        chooseFamily(21);  // L
        QCOMPARE(items(list(1)), QStringList({"Medicina", "Enfermería"}));
        QCOMPARE(items(list(2)), QStringList({"Cuidados"}));
        QCOMPARE(items(list(3)), QStringList());
        QCOMPARE(items(list(4)), QStringList({"Basico sanitario"}));
        QCOMPARE(items(list(5)), QStringList({"Certificado L"}));
        // The family shows as chosen; no title does until it is clicked.
        QCOMPARE(families()->selectedItems(), QList<QListWidgetItem*>{families()->item(20)});
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(list(k)->currentRow(), -1);
            QVERIFY(list(k)->selectedItems().isEmpty());
        }
        // Each item opens the details of its own entry: the certificate is the one of line 5
        // of the list (its detail has no codes: nothing is required).
        clickItem(5, 1);
        // The L certificate's codes are blank ("   120 Sin codigos"), so the line under the
        // requirements heading is empty.
        QCOMPARE(detailLines().mid(0, 4), QStringList({" Requisitos de acceso", "", " Duración (horas)", "120"}));
    }

    void basicTitlesOfAFamily_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("two titles") << 3 << QStringList({"Basico 3a", "Basico 3b"});
        QTest::newRow("none") << 4 << QStringList();
        // Family 26 is the last heading, so its titles run to the end of cas/fpba.
        QTest::newRow("last family to the end") << 26 << QStringList({"Basico 26a", "Basico 26b"});
    }
    void basicTitlesOfAFamily()
    {
        QFETCH(int, family);
        QFETCH(QStringList, titles);
        chooseFamily(family);
        QCOMPARE(items(list(4)), titles);
    }

    void extraItemsOfFamiliesOneAndFiveShowNoDetails_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("higher");
        QTest::addColumn<QString>("medium");
        // Families 1 and 5 add one item to lists 2 and 3, the texts 181 and 182 or 176 and 177;
        // clicking either leaves the details panel hidden.
        QTest::newRow("1") << 1 << "Deportivo superior" << "Deportivo medio";
        QTest::newRow("5") << 5 << "Artes grado superior" << "Artes grado medio";
    }
    void extraItemsOfFamiliesOneAndFiveShowNoDetails()
    {
        QFETCH(int, family);
        QFETCH(QString, higher);
        QFETCH(QString, medium);
        chooseFamily(family);
        QCOMPARE(items(list(2)), QStringList({higher}));
        QCOMPARE(items(list(3)), QStringList({medium}));
        clickItem(2, 1);
        QVERIFY(details()->isHidden());
        clickItem(3, 1);
        QVERIFY(details()->isHidden());
    }

    void familyWithoutAnythingLeavesListsEmpty()
    {
        // Family 21 fills the lists first, so the test shows family 9 empties them rather than
        // finding them empty from the start.
        chooseFamily(21);
        chooseFamily(9);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(list(k)->count(), 0);
    }

    // ---- Details ----

    void degreeRequirementsAreListedAndTheDegreesWindowStaysAsItWas()
    {
        // The degrees window is opened on its degrees menu and its caption, list and marks grid
        // are noted before the catalogue picks a degree.
        degrees->show();
        QVERIFY(QTest::qWaitForWindowExposed(degrees.get()));
        QVERIFY(test::Press(degrees.get(), "BotMenuGrados"));
        auto* degreesCaption = test::control<Panel>(degrees.get(), "PanelCarSel");
        auto* degreesList = test::control<QListWidget>(degrees.get(), "ListSel");
        auto* marks = test::control<QTableWidget>(degrees.get(), "GridNotas");
        const QString caption = degreesCaption->caption();
        const bool listShown = degreesList->isVisibleTo(degrees.get());
        const int listCount = degreesList->count();
        const bool gridShown = marks->isVisibleTo(degrees.get());
        chooseFamily(21);
        clickItem(1, 1);
        // Item 1 of list 1 is degree 1 and the click sets SelectedDegree to it.
        QCOMPARE(SelectedDegree, 1);
        QCOMPARE(detailLines(), qlines(RequirementLines(1, true)));
        QVERIFY(!detailLines().isEmpty());
        // The lines are left in WorkList2 with their count, as the degrees window left them.
        QCOMPARE(RequirementLineCount, int(detailLines().size()));
        for (int i = 1; i <= RequirementLineCount; ++i)
            QCOMPARE(QString::fromStdString(WorkList2[std::size_t(i)].str()), detailLines()[i - 1]);
        QVERIFY(details()->isVisibleTo(w.get()));
        // The panel is placed right under list 1.
        QCOMPARE(details()->y(), list(1)->y() + list(1)->height());
        // The second degree of the family shows its own requirements.
        clickItem(1, 2);
        QCOMPARE(SelectedDegree, 2);
        QCOMPARE(detailLines(), qlines(RequirementLines(2, true)));
        QCOMPARE(degreesCaption->caption(), caption);
        QCOMPARE(degreesList->isVisibleTo(degrees.get()), listShown);
        QCOMPARE(degreesList->count(), listCount);
        QCOMPARE(marks->isVisibleTo(degrees.get()), gridShown);
        degrees->hide();
    }

    void higherTitleDetails()
    {
        // Two info lines for the higher title; the detail shows "Acceso con Bachiller" without the
        // line's first two characters.
        InfoLines[1] = "18Acceso con Bachiller";
        InfoLines[2] = "13Otra seccion";
        InfoLineCount = 2;
        HigherSubjects[2][1] = "Cuida pacientes";
        chooseFamily(21);
        clickItem(2, 1);
        const QStringList expected = {" Requisitos", "Requisito", "",
                                      "      **  Normativa LOMCE **", "Acceso con Bachiller", "",
                                      " Perfil profesional", "Cuida pacientes", "", "", "", ""};
        // Both sides are trimmed, so the leading spaces of the headings are not compared.
        QStringList shown;
        for (const auto& l : detailLines())
            shown << l.trimmed();
        QStringList want;
        for (const auto& l : expected)
            want << l.trimmed();
        QCOMPARE(shown, want);
        // InfoLines outlives the test, so its count goes back to 0.
        InfoLineCount = 0;
    }

    void intermediateTitleDetailsByBlock_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("family 5: no subjects")
            << 5 << 1 << QStringList({" Requisitos", "Acceso ordinario", ""});
        QTest::newRow("before the | marker")
            << 6 << 1 << QStringList({" Requisitos", "Acceso ordinario", "", " Perfil profesional",
                                      "Sub 3", "", "", "", ""});
        QTest::newRow("between the markers")
            << 6 << 2 << QStringList({" Requisitos", "Acceso artes", "", " Perfil profesional",
                                      "Sub 5", "", "", "", ""});
        QTest::newRow("after the ! marker")
            << 6 << 3 << QStringList({" Requisitos", "Acceso deportes", "", " Perfil profesional",
                                      "Sub 7", "", "", "", ""});
    }
    void intermediateTitleDetailsByBlock()
    {
        QFETCH(int, family);
        QFETCH(int, item);
        QFETCH(QStringList, lines);
        // Titles 1, 4 and 6 are headings of family 0, with "|" and "!" opening the second and
        // third blocks; titles 2, 3, 5 and 7 belong to families 5, 6, 6 and 6, and each title's
        // only subject line is "Sub <number>".
        const char* titles[] = {"-Familia medio", "Medio de la familia 5", "Medio de la familia 6",
                                "-|Artes", "Medio artes 6", "-!Deportes", "Medio deporte 6"};
        const int families[] = {0, 5, 6, 0, 6, 0, 6};
        for (int t = 1; t <= 7; ++t) {
            MediumTitles[std::size_t(t)] = titles[t - 1];
            MediumTitleRecords[std::size_t(t)] = {};
            MediumTitleRecords[std::size_t(t)][4] = families[t - 1];
            for (int l = 1; l <= 5; ++l)
                MediumSubjects[std::size_t(t)][std::size_t(l)] =
                    l == 1 ? "Sub " + std::to_string(t) : std::string();
        }
        MediumTitleCount = 7;
        InfoLines[1] = "13Acceso ordinario";
        InfoLines[2] = "22Acceso artes";
        InfoLines[3] = "23Acceso deportes";
        // One requirement line per block: family 6's item 1 is title 3 (first block), item 2 title
        // 5 (after "|"), item 3 title 7 (after "!").
        InfoLineCount = 3;
        chooseFamily(family);
        QCOMPARE(items(list(3)).first(), QString(family == 5 ? "Medio de la familia 5"
                                                             : "Medio de la familia 6"));
        clickItem(3, item);
        QCOMPARE(detailLines(), lines);
        // For list 3 the panel is placed right under the list.
        QCOMPARE(details()->y(), list(3)->y() + list(3)->height());
        MediumTitleCount = 0;
        InfoLineCount = 0;
    }

    void basicTitleDetailsSkipBlankSubjectLines()
    {
        InfoLines[1] = " 8Tener 15 años";
        InfoLineCount = 1;
        chooseFamily(3);
        // cas/fpba starts with the headings of families 1, 2 and 3, so "Basico 3a" is its fourth
        // line.
        const int line = 4;  // the first title of family 3 in the basic titles list
        for (int s = 1; s <= 5; ++s)
            BasicSubjects[std::size_t(line)][std::size_t(s)] = s == 2 ? "     blanco al principio" : "";
        BasicSubjects[std::size_t(line)][3] = "Modulo uno";
        clickItem(4, 1);
        QCOMPARE(detailLines(),
                 QStringList({" Requisitos", "Tener 15 años", "", " Perfil profesional",
                              "Modulo uno"}));
        // For list 4 the panel is placed above the list, 2 pixels clear of it.
        QCOMPARE(details()->y(), list(4)->y() - details()->height() - 2);
        InfoLineCount = 0;
    }

    void certificateDetailsOnOneLine()
    {
        chooseFamily(10);  // A
        QCOMPARE(items(list(5)), QStringList({"Certificado A uno", "Certificado A dos"}));
        clickItem(5, 2);
        // Codes "2M" give the two requirement texts of code 2 and the one of M on one line, each
        // followed by three spaces; the long description is split over two lines.
        QCOMPARE(detailLines(),
                 QStringList({" Requisitos de acceso",
                              "Graduado en ESO   Certificado de nivel 1   Prueba de acceso a FP medio   ",
                              " Duración (horas)", "450", " Perfil profesional",
                              "Nivel 2. Una descripcion bastante ", "larga que pasa"}));
        // For list 5 the panel is also placed above the list, 2 pixels clear of it.
        QCOMPARE(details()->y(), list(5)->y() - details()->height() - 2);
        QVERIFY(test::Press(w.get(), "botcerrar"));
        QVERIFY(details()->isHidden());
    }

    void backgroundClickClosesTheDetails()
    {
        chooseFamily(10);
        clickItem(5, 1);
        QVERIFY(details()->isVisibleTo(w.get()));
        // A press on the background gradient closes an open details panel.
        QVERIFY(test::Press(w.get(), "degradeMapa2"));
        QVERIFY(details()->isHidden());
    }

    // ---- Printing ----

    void printsTheCatalogueOfTheFamily()
    {
        // Pages are recorded on page, and the desktop is told to print to a PDF in a temporary
        // folder.
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("c.pdf");
        chooseFamily(21);
        QVERIFY(test::Press(w.get(), "BotImprimir"));
        SetPrintSurface(nullptr);
        // The first print line is text 103 trimmed, ": " and the family's name.
        QCOMPARE(PrintBuffer[0].str(), std::string("Catálogo de títulos: Familia L"));
        const QStringList printed = test::printLines();
        // List 3 is empty for family 21, so neither it nor its caption is printed; each other
        // section is a blank line, its caption and its items after " -".
        QCOMPARE(printed, QStringList({"", "Grados universitarios", " -Medicina", " -Enfermería", "",
                                       "FP Grado Superior", " -Cuidados", "", "FP Básica",
                                       " -Basico sanitario", "", "Certificados de profesionalidad",
                                       " -Certificado L"}));
        QCOMPARE(page.documents, 1);
        QStringList bold;
        for (const auto& t : page.pages[0].texts())
            if (t.bold)
                bold << t.text;
        // After the page header (course, year, title): the captions only.
        QCOMPARE(bold.mid(3), QStringList({"Grados universitarios", "FP Grado Superior", "FP Básica",
                                    "Certificados de profesionalidad"}));
        // BoldLines[0] is 0 again once printing is done.
        QCOMPARE(BoldLines[0], 0);
    }

    // Before any family is clicked its lists are empty: the print button prints nothing, says
    // to choose a family and leaves the screen as it was; a clicked family then prints.
    void printingBeforeAFamilyIsChosenAsksForOne()
    {
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("c.pdf");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(test::Press(w.get(), "BotImprimir"));
        // With no family chosen nothing is printed and the desktop shows text 440.
        QCOMPARE(page.documents, 0);
        QCOMPARE(desk->messages, QStringList({"Elige una familia profesional"}));
        QCOMPARE(BoldLines[0], 0);
        QCOMPARE(families()->currentRow(), -1);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(list(k)->count(), 0);

        // Row 20 is family 21; printing now gives one document and no new message.
        QVERIFY(test::PressRow(families(), 20));
        QVERIFY(test::Press(w.get(), "BotImprimir"));
        SetPrintSurface(nullptr);
        QCOMPARE(page.documents, 1);
        QCOMPARE(desk->messages.size(), 1);
        QCOMPARE(PrintBuffer[0].str(), std::string("Catálogo de títulos: Familia L"));
        QCOMPARE(PrintBuffer[3].str(), std::string(" -Medicina"));
        w->hide();
    }

    void keyboardMovesInTheFamiliesListFollowTheCurrentRow()
    {
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("c.pdf");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        chooseFamily(20);
        QVERIFY(families()->isVisible() && families()->isEnabled());
        families()->setFocus();
        // Down from family 20 (row 19) reaches row 20, and the lists and the printed catalogue
        // follow it to family L.
        QTest::keyClick(families(), Qt::Key_Down);
        QCOMPARE(families()->currentRow(), 20);
        QCOMPARE(items(list(1)), QStringList({"Medicina", "Enfermería"}));
        QVERIFY(test::Press(w.get(), "BotImprimir"));
        SetPrintSurface(nullptr);
        QCOMPARE(PrintBuffer[0].str(), std::string("Catálogo de títulos: Familia L"));
        QVERIFY(PrintLineCount > 2);
        QCOMPARE(PrintBuffer[3].str(), std::string(" -Medicina"));
        w->hide();
    }

    // ---- Leaving ----

    void backFollowsTheBackRule_data()
    {
        QTest::addColumn<bool>("fromAssistant");
        QTest::newRow("main window") << false;
        QTest::newRow("assistant") << true;
    }
    void backFollowsTheBackRule()
    {
        QFETCH(bool, fromAssistant);
        // AssistantActive decides where the back button goes.
        AssistantActive = fromAssistant ? 1 : 0;
        showWindow();
        QVERIFY(test::Press(w.get(), "BotRetroceder"));
        QVERIFY(w->isHidden());
        QCOMPARE(assistant.isVisible(), fromAssistant);
        QCOMPARE(mainWindow.isVisible(), !fromAssistant);
        // Both windows are members kept across data rows, so they are hidden again for the next
        // row.
        assistant.hide();
        mainWindow.hide();
        AssistantActive = 0;
    }

    // The close box goes where the back button goes.
    void closeGoesWhereBackGoes_data()
    {
        QTest::addColumn<bool>("fromAssistant");
        QTest::newRow("main window") << false;
        QTest::newRow("assistant") << true;
    }
    void closeGoesWhereBackGoes()
    {
        QFETCH(bool, fromAssistant);
        AssistantActive = fromAssistant ? 1 : 0;
        w->show();
        // close() returns false: the close is refused and the window is hidden by the back rule
        // instead.
        QVERIFY(!w->close());
        QVERIFY(w->isHidden());
        QCOMPARE(assistant.isVisible(), fromAssistant);
        QCOMPARE(mainWindow.isVisible(), !fromAssistant);
        mainWindow.hide();
        assistant.hide();
        AssistantActive = 0;
    }
};

QTEST_MAIN(TestCatU)
#include "test_catu.moc"
