#include "certfixture.h"
#include "questionnaires.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"

#include "degrees/grados.h"
#include "degrees/gradosviews.h"
#include "shared/colours.h"
#include "shared/data/comunes.h"
#include "shared/data/degreedata.h"
#include "shared/data/uitexts.h"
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


class TestCatU : public QObject, test::CertWindowTest {
    Q_OBJECT

    std::unique_ptr<TForm1> degrees;
    std::unique_ptr<TCertifica> certificates;
    std::unique_ptr<TFormCat> w;

    // The windows in their order of creation: degrees, certificates, catalogue.
    void create()
    {
        w.reset();
        certificates.reset();
        degrees.reset();
        data = std::make_unique<test::CertFixture>();
        data->install();
        data->installTexts();
        degrees = std::make_unique<TForm1>();
        Form1 = degrees.get();
        certificates = std::make_unique<TCertifica>();
        w = std::make_unique<TFormCat>();
    }

    // Clicks family f (1..26) of the families list.
    void chooseFamily(int f)
    {
        w->ListFam->setCurrentRow(f - 1);
        w->ListFamClick();
    }
    void clickItem(int list, int item)
    {
        w->ListCat[std::size_t(list)]->setCurrentRow(item - 1);
        switch (list) {
        case 1: w->ListCat1MouseUp(); break;
        case 2: w->ListCat2MouseUp(); break;
        case 3: w->ListCat3MouseUp(); break;
        case 4: w->ListCat4MouseUp(); break;
        default: w->ListCat5MouseUp(); break;
        }
    }

private slots:
    void init()
    {
        openDesktop();
        RequirementsToList = 0;
        PrintMode = 0;
        create();
    }
    void cleanup()
    {
        w.reset();
        certificates.reset();
        degrees.reset();
        closeDesktop();
    }

    void createsOverTheTablesOfTheOtherWindows()
    {
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QCOMPARE(w->ListFam->count(), 26);
        QCOMPARE(w->ListFam->item(0)->text(), QString("Familia 1"));
        QCOMPARE(w->ListFam->currentRow(), 0);
        QCOMPARE(w->CatalogueHeadingLines[0], 26);
        QCOMPARE(w->CatalogueHeadingLines[4], 6);  // after family 3's two titles
        QCOMPARE(w->LabelAyu0->text(), QString("Familias (elige)"));
        QCOMPARE(w->Label[5]->text(), QString("Certificados de profesionalidad"));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(w->ListCat[std::size_t(k)]->count(), 0);  // filled on a click only
        QCOMPARE(w->PanListSel->x(), w->ListFam->x() + w->ListFam->width() + 10);
        QCOMPARE(w->ListSel->palette().color(QPalette::Base), toQColor(ColourBackground));
        QCOMPARE(w->Label[1]->palette().color(QPalette::WindowText), toQColor(kWhite));
        QCOMPARE(w->Label[1]->palette().color(QPalette::Window), toQColor(0x000080));
    }

    void missingBasicTitlesAreReported()
    {
        w.reset();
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
        StartupFailed = 1;
        desk->messages.clear();
        w = std::make_unique<TFormCat>();
        QVERIFY(desk->messages.isEmpty());
        QCOMPARE(w->ListFam->count(), 26);
        StartupFailed = 0;
    }

    void familyCodeNumbers_data()
    {
        QTest::addColumn<char>("code");
        QTest::addColumn<int>("number");
        QTest::newRow("1") << '1' << 1;
        QTest::newRow("9") << '9' << 9;
        QTest::newRow("A") << 'A' << 10;
        QTest::newRow("Q") << 'Q' << 26;
        QTest::newRow("R") << 'R' << 0;
        QTest::newRow("0") << '0' << 0;
        QTest::newRow("blank") << ' ' << 0;
        QTest::newRow("lower") << 'a' << 0;
    }
    void familyCodeNumbers()
    {
        QFETCH(char, code);
        QFETCH(int, number);
        QCOMPARE(FamilyCodeNumber(code), number);
    }

    // ---- A family's lists ----

    void clicksReachTheHandlers()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->ListFam->scrollToItem(w->ListFam->item(9));
        QTest::mouseClick(w->ListFam->viewport(), Qt::LeftButton, {},
                          w->ListFam->visualItemRect(w->ListFam->item(9)).center());
        QCOMPARE(w->CatalogueFamilyCode, 'A');
        QCOMPARE(w->ListCat[5]->count(), 2);
        QTest::mouseClick(w->ListCat[5]->viewport(), Qt::LeftButton, {},
                          w->ListCat[5]->visualItemRect(w->ListCat[5]->item(0)).center());
        QVERIFY(w->PanListSel->isVisible());
        QCOMPARE(w->DetailLines.at(3), std::string("300"));
        QTest::mouseClick(w->botcerrar, Qt::LeftButton);
        QVERIFY(!w->PanListSel->isVisible());
        w->hide();
    }

    void familyFillsItsFiveLists()
    {
        chooseFamily(21);  // L
        QCOMPARE(w->CatalogueFamilyCode, 'L');
        QCOMPARE(w->CatalogueFamily, 21);
        QCOMPARE(items(w->ListCat[1]), QStringList({"Medicina", "Enfermería"}));
        QCOMPARE(w->CatalogueDegreeItems, std::vector<std::int32_t>({0, 1, 2}));
        QCOMPARE(items(w->ListCat[2]), QStringList({"Cuidados"}));
        QCOMPARE(w->CatalogueHigherItems, std::vector<std::int32_t>({0, 2}));
        QCOMPARE(items(w->ListCat[3]), QStringList());
        QCOMPARE(items(w->ListCat[4]), QStringList({"Basico sanitario"}));
        QCOMPARE(items(w->ListCat[5]), QStringList({"Certificado L"}));
        QCOMPARE(w->CatalogueCertificateItems, std::vector<std::int32_t>({0, 5}));
        QCOMPARE(w->ListCat[1]->currentRow(), 0);
        QCOMPARE(w->ListCat[3]->currentRow(), -1);
    }

    void basicTitlesOfAFamily_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("two titles") << 3 << QStringList({"Basico 3a", "Basico 3b"});
        QTest::newRow("none") << 4 << QStringList();
        QTest::newRow("last family to the end") << 26 << QStringList({"Basico 26a", "Basico 26b"});
    }
    void basicTitlesOfAFamily()
    {
        QFETCH(int, family);
        QFETCH(QStringList, titles);
        chooseFamily(family);
        QCOMPARE(items(w->ListCat[4]), titles);
        for (int i = 1; i <= titles.size(); ++i)
            QCOMPARE(QString::fromStdString(std::string(
                         BasicTitles[std::size_t(w->CatalogueBasicItems[std::size_t(i)])].view())).trimmed(),
                     titles[i - 1]);
    }

    void extraItemsOfFamiliesOneAndFiveShowNoDetails_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("higher");
        QTest::addColumn<QString>("medium");
        QTest::newRow("1") << 1 << "Deportivo superior" << "Deportivo medio";
        QTest::newRow("5") << 5 << "Artes grado superior" << "Artes grado medio";
    }
    void extraItemsOfFamiliesOneAndFiveShowNoDetails()
    {
        QFETCH(int, family);
        QFETCH(QString, higher);
        QFETCH(QString, medium);
        chooseFamily(family);
        QCOMPARE(items(w->ListCat[2]), QStringList({higher}));
        QCOMPARE(items(w->ListCat[3]), QStringList({medium}));
        clickItem(2, 1);
        QVERIFY(!w->PanListSel->isVisibleTo(w.get()));
        clickItem(3, 1);
        QVERIFY(!w->PanListSel->isVisibleTo(w.get()));
    }

    void familyWithoutAnythingLeavesListsEmpty()
    {
        chooseFamily(21);
        chooseFamily(9);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(w->ListCat[std::size_t(k)]->count(), 0);
    }

    // ---- Details ----

    void degreeRequirementsComeFromTheDegreesWindowWhichStaysAsItWas()
    {
        degrees->BotMenuGradosClick();
        const QString caption = degrees->PanelCarSel->caption();
        const bool listShown = degrees->ListSel->isVisibleTo(degrees.get());
        const int listCount = degrees->ListSel->count();
        const bool gridShown = degrees->GridNotas->isVisibleTo(degrees.get());
        chooseFamily(21);
        clickItem(1, 1);
        QCOMPARE(RequirementsToList, std::uint8_t(0));
        QCOMPARE(SelectedDegree, 1);
        QCOMPARE(qlines(w->DetailLines), qlines(RequirementLines(1, true)));
        QVERIFY(!w->DetailLines.empty());
        QCOMPARE(items(w->ListSel), qlines(w->DetailLines));
        QVERIFY(w->PanListSel->isVisibleTo(w.get()));
        QCOMPARE(w->PanListSel->y(), w->ListCat[1]->y() + w->ListCat[1]->height());
        QCOMPARE(degrees->PanelCarSel->caption(), caption);
        QCOMPARE(degrees->ListSel->isVisibleTo(degrees.get()), listShown);
        QCOMPARE(degrees->ListSel->count(), listCount);
        QCOMPARE(degrees->GridNotas->isVisibleTo(degrees.get()), gridShown);
    }

    void higherTitleDetails()
    {
        InfoLines[1] = "18Acceso con Bachiller";
        InfoLines[2] = "13Otra seccion";
        InfoLineCount = 2;
        HigherSubjects[2][1] = "Cuida pacientes";
        chooseFamily(21);
        clickItem(2, 1);
        const QStringList expected = {" Requisitos", "Requisito", "",
                                      "      **  Normativa LOMCE **", "Acceso con Bachiller", "",
                                      " Perfil profesional", "Cuida pacientes", "", "", "", ""};
        QStringList shown;
        for (const auto& l : w->DetailLines)
            shown << QString::fromStdString(l).trimmed();
        QStringList want;
        for (const auto& l : expected)
            want << l.trimmed();
        QCOMPARE(shown, want);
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
        InfoLineCount = 3;
        chooseFamily(family);
        QCOMPARE(items(w->ListCat[3]).first(), QString(family == 5 ? "Medio de la familia 5"
                                                                    : "Medio de la familia 6"));
        clickItem(3, item);
        QCOMPARE(qlines(w->DetailLines), lines);
        QCOMPARE(w->PanListSel->y(), w->ListCat[3]->y() + w->ListCat[3]->height());
        MediumTitleCount = 0;
        InfoLineCount = 0;
    }

    void basicTitleDetailsSkipBlankSubjectLines()
    {
        InfoLines[1] = " 8Tener 15 años";
        InfoLineCount = 1;
        chooseFamily(3);
        const int line = w->CatalogueBasicItems[1];
        for (int s = 1; s <= 5; ++s)
            BasicSubjects[std::size_t(line)][std::size_t(s)] = s == 2 ? "     blanco al principio" : "";
        BasicSubjects[std::size_t(line)][3] = "Modulo uno";
        clickItem(4, 1);
        QCOMPARE(qlines(w->DetailLines),
                 QStringList({" Requisitos", "Tener 15 años", "", " Perfil profesional",
                              "Modulo uno"}));
        QCOMPARE(w->PanListSel->y(), w->ListCat[4]->y() - w->PanListSel->height() - 2);
        InfoLineCount = 0;
    }

    void certificateDetailsOnOneLine()
    {
        chooseFamily(10);  // A
        QCOMPARE(items(w->ListCat[5]), QStringList({"Certificado A uno", "Certificado A dos"}));
        clickItem(5, 2);
        QCOMPARE(qlines(w->DetailLines),
                 QStringList({" Requisitos de acceso",
                              "Graduado en ESO   Certificado de nivel 1   Prueba de acceso a FP medio   ",
                              " Duración (horas)", "450", " Perfil profesional",
                              "Nivel 2. Una descripcion bastante ", "larga que pasa"}));
        QCOMPARE(w->PanListSel->y(), w->ListCat[5]->y() - w->PanListSel->height() - 2);
        w->botcerrarClick();
        QVERIFY(!w->PanListSel->isVisibleTo(w.get()));
    }

    void descriptionSplit_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("short") << "Nivel 1. Corta" << QStringList({"Nivel 1. Corta"});
        QTest::newRow("exactly 30") << QString(30, 'a') << QStringList({QString(30, 'a')});
        QTest::newRow("no blank after 30") << "uno " + QString(40, 'b')
                                           << QStringList({"uno " + QString(40, 'b')});
        QTest::newRow("blank at 31") << QString(30, 'a') + " resto"
                                     << QStringList({QString(30, 'a') + " ", "resto"});
        QTest::newRow("blank only before 30") << "a b" + QString(40, 'c')
                                              << QStringList({"a b" + QString(40, 'c')});
        QTest::newRow("accents count as one") << QString(29, u'é') + "x y"
                                              << QStringList({QString(29, u'é') + "x ", "y"});
    }
    void descriptionSplit()
    {
        QFETCH(QString, description);
        QFETCH(QStringList, lines);
        QCOMPARE(qlines(SplitCatalogueDescription(description.toStdString())), lines);
    }

    void backgroundClickClosesTheDetails()
    {
        chooseFamily(10);
        clickItem(5, 1);
        QVERIFY(w->PanListSel->isVisibleTo(w.get()));
        w->degradeMapa2Click();
        QVERIFY(!w->PanListSel->isVisibleTo(w.get()));
    }

    // ---- Printing ----

    void printsTheCatalogueOfTheFamily()
    {
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("c.pdf");
        chooseFamily(21);
        w->BotImprimirMouseUp();
        SetPrintSurface(nullptr);
        QCOMPARE(PrintBuffer[0].str(), std::string("Catálogo de títulos: Familia L"));
        const QStringList printed = test::printLines();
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
        QVERIFY(test::Press(w->BotImprimir));
        QCOMPARE(page.documents, 0);
        QCOMPARE(desk->messages, QStringList({"Elige una familia profesional"}));
        QCOMPARE(BoldLines[0], 0);
        QCOMPARE(w->ListFam->currentRow(), 0);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(w->ListCat[std::size_t(k)]->count(), 0);

        QVERIFY(test::PressRow(w->ListFam, 20));
        QVERIFY(test::Press(w->BotImprimir));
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
        QVERIFY(w->ListFam->isVisible() && w->ListFam->isEnabled());
        w->ListFam->setFocus();
        QTest::keyClick(w->ListFam, Qt::Key_Down);
        QCOMPARE(w->ListFam->currentRow(), 20);
        QCOMPARE(w->CatalogueFamilyCode, 'L');
        QCOMPARE(items(w->ListCat[1]), QStringList({"Medicina", "Enfermería"}));
        QVERIFY(w->BotImprimir->isVisible() && w->BotImprimir->isEnabled());
        QTest::mouseClick(w->BotImprimir, Qt::LeftButton);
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
        AssistantActive = fromAssistant ? 1 : 0;
        w->show();
        w->BotRetrocederMouseUp();
        QVERIFY(!w->isVisible());
        QCOMPARE(assistant.isVisible(), fromAssistant);
        QCOMPARE(mainWindow.isVisible(), !fromAssistant);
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
        QVERIFY(!w->close());
        QVERIFY(!w->isVisible());
        QCOMPARE(assistant.isVisible(), fromAssistant);
        QCOMPARE(mainWindow.isVisible(), !fromAssistant);
        mainWindow.hide();
        assistant.hide();
        AssistantActive = 0;
    }
};

QTEST_MAIN(TestCatU)
#include "test_catu.moc"
