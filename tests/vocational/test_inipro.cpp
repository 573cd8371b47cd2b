#include "browsertest.h"
#include "recordingpagesurface.h"

#include "degrees/grados.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "vocational/inipro.h"
#include "vocational/superior.h"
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

using namespace tavrino;

using test::pointOf;
using test::trimmed::column;
using test::trimmed::items;
using test::trimmed::printLines;

namespace {

QString centre(const char* town, const char* name)
{
    return QString(town).leftJustified(17) + QString(name);
}

// "fpba": 1 -Familia Uno, 2 Basico A, 3 Basico B, 4 -Familia Dos, 5 Basico C, 6 Basico D.
// Groups (familias 40..48): 1 = families 1, 2; 2 = none (places); 3 = family 99 (no heading).
// Basic titles of the centres: lu1 1 (6 Ciudad A) 2; 3 (6 Ciudad B) 2; 4 (6 Ciudad A) 3;
// 5 (I Pueblo I) 3; 6 (J Lugar Dos, the only province of region 2) 2; lu2 3
// (H Alcobendas, Madrid north) 5.
struct BasicFixture : test::VocationalFixture {
    BasicFixture()
    {
        auto& f = files;
        f["cas/fpba"] = test::joinLines(
            {"-Familia Uno", "Basico A", "Basico B", "-Familia Dos", "Basico C", "Basico D"});
        std::vector<std::string> blocks;
        for (int t = 1; t <= 6; ++t) {
            blocks.push_back("*" + std::to_string(t));
            std::vector<std::string> b(25, "");
            if (t == 2)
                b = {"Puestos A1", "Puestos A2", "", "", "", "-Modulos profesionales", "Mod A"};
            b.resize(25, "");
            blocks.insert(blocks.end(), b.begin(), b.end());
        }
        f["cas/asignaba"] = test::joinLines(blocks);
        std::vector<std::string> fam;
        for (int i = 1; i <= 29; ++i)
            fam.push_back("Familia " + std::to_string(i));
        for (int g = 1; g <= 9; ++g)
            fam.push_back("000000Grupo " + std::to_string(g));
        fam.push_back("");
        fam.push_back("010200Grupo Uno");
        fam.push_back("000000Sin familias");
        fam.push_back("990000Grupo Tres");
        for (int g = 4; g <= 9; ++g)
            fam.push_back("000000Grupo " + std::to_string(g));
        f["cas/familias"] = test::joinLines(fam);
        std::string regions = f["comunida"];
        f["comunida"] = regions + test::joinLines({"13Madrid Centro", "13Madrid Norte"});
        f["datlugbasphp"] = test::joinLines({"1;2", "0", "1;2", "1;3", "1;3", "1;2",   // lu1
                                             "0", "0", "1;5", "0",                    // lu2
                                             "0",                                     // lu3
                                             "0", "0", "0", "0"});                    // lu4
    }

    void installAll()
    {
        VocationalFixture::installAll();
        auto info = [](const char* s) { return padToWidth(s, 100); };
        InfoLines[1] = info(" 8Tener 15 anos");
        InfoLines[2] = info(" 9Ambito comun");
        InfoLines[3] = info("10Titulo de Tecnico Basico");
        InfoLineCount = 3;
        for (const auto& [n, t] : std::map<int, const char*>{
                 {29, "Requisitos"}, {199, "Salidas"}, {271, "Perfil"}, {577, "Grupos"}})
            AssignUIText(n, t);
    }
};

}  // namespace

class TestIniPro : public QObject, test::BrowserTest<TFIniPro, BasicFixture> {
    Q_OBJECT

    void create(bool higher = false)
    {
        installData({}, higher);
        w = std::make_unique<TFIniPro>();
        w->OpenForTitles();
        w->show();
    }
    // The requirements button shows the requirements on screen.
    void showsTheRequirements()
    {
        QVERIFY(test::Press(ctl("BotRequisitos")));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Requisitos"));
        QCOMPARE(items(ctl<QListWidget>("Listsel")), QStringList{"Tener 15 anos"});
    }
    void openTitle(int group, int family, int title)
    {
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelFp"), group));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), family));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListTitFP"), title));
    }

private slots:
    void init()
    {
        ResetHandOverState();
        openDesktop();
        BrowseByTitle = 1;
        BrowseByPlace = 0;
        create();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
    void cleanup() { closeAll(); }

    void creationBuildsGroupsAndHeadings()
    {
        QCOMPARE(items(ctl<QListWidget>("ListSelFp")).mid(0, 3),
                 (QStringList{"Grupo Uno", "Sin familias", "Grupo Tres"}));
        // Two headings in "fpba": group 1's families are the two, the second at line 4.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelFp"), 0));
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")), (QStringList{"Familia Uno", "Familia Dos"}));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QCOMPARE(items(ctl<QListWidget>("ListTitFP")), QStringList{"Basico C"});
        QCOMPARE(ctl<Panel>("PanelSelTit0")->caption(), QString("Grupos"));
    }

    // The own list 2: character 45 blanked from the first "8" line to the line before "D",
    // letters kept, whatever the higher-level window does to the shared list.
    void ownCopyOfCentreList2()
    {
        create(true);
        QCOMPARE(BasicCentreList2[3].at(1), 'H');
        QCOMPARE(CentreLists[2][3].at(1), '8');
        for (int i : {2, 3})
            QCOMPARE(utf8Mid(BasicCentreList2[std::size_t(i)].view(), 45, 1), std::string_view(" "));
        QCOMPARE(utf8Mid(BasicCentreList2[4].view(), 45, 1), std::string_view("Z"));
        // Madrid: the north's centre is listed under its own province.
        openTitle(0, 1, 0);
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Basico C"));
        QCOMPARE(int(RegionStars[13]), 1);
        clickRegion(13);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"- Madrid Norte", centre("Alcobendas", "IES M2"), ""}));
    }

    void familiesAndTitles()
    {
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelFp"), 0));
        QCOMPARE(items(ctl<QListWidget>("ListPreFam")), (QStringList{"Familia Uno", "Familia Dos"}));
        QCOMPARE(ctl<QListWidget>("ListPreFam")->height(), 115);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Familias"));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        QCOMPARE(items(ctl<QListWidget>("ListTitFP")), (QStringList{"Basico A", "Basico B"}));
        QVERIFY(ctl<QLabel>("Labeltitulo")->text().endsWith("Elige..."));
        // The last family shows only the line after its heading.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QCOMPARE(items(ctl<QListWidget>("ListTitFP")), QStringList{"Basico C"});
        // Hovering a title shows its profile lines.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        QTest::mouseMove(ctl<QListWidget>("ListTitFP")->viewport(), QPoint(20, 2));
        QCOMPARE(items(ctl<QListWidget>("ListFPExpli")).mid(0, 3), (QStringList{"Perfil", "Puestos A1", "Puestos A2"}));
        // A group whose family has no heading lists nothing.
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelFp"), 2));
        QCOMPARE(ctl<QListWidget>("ListPreFam")->count(), 0);
    }

    // A family without titles says so over its titles list; no explanation box stands below
    // it, as no title can be hovered to fill it. Another family brings the box back.
    void aFamilyWithoutTitlesShowsNoExplanationBox()
    {
        installData(
            [](BasicFixture& f) {
                f.files["cas/fpba"] = test::joinLines(
                    {"-Familia Uno", "-Familia Dos", "Basico B", "Basico C", "Basico D", "Basico E"});
            },
            false);
        w = std::make_unique<TFIniPro>();
        w->OpenForTitles();
        w->show();
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelFp"), 0));
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 0));
        QCOMPARE(ctl<QListWidget>("ListTitFP")->count(), 0);
        QCOMPARE(ctl<QLabel>("Labeltitulo")->text(), QString("Familia Uno - No hay resultados"));
        QVERIFY(ctl<QListWidget>("ListFPExpli")->isHidden());
        QVERIFY(test::PressRow(ctl<QListWidget>("ListPreFam"), 1));
        QCOMPARE(items(ctl<QListWidget>("ListTitFP")), QStringList{"Basico B"});
        QVERIFY(!ctl<QListWidget>("ListFPExpli")->isHidden());
    }

    void groupWithoutFamiliesOpensPlaces()
    {
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelFp"), 1));
        QCOMPARE(int(BrowseByPlace), 1);
        QVERIFY(ctl<Panel>("PanelEstrellas")->isVisibleTo(w.get()));
        QVERIFY(ctl<QListWidget>("ListSelFp")->isHidden());
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Titulos"));
    }

    void titleStarsAndCentresOfARegion()
    {
        openTitle(0, 0, 0);
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Basico A"));
        QVERIFY(ctl<QTimer>("TimerEstrellas")->isActive());
        QCOMPARE(int(RegionStars[1]), 1);
        QCOMPARE(int(RegionStars[2]), 1);
        QCOMPARE(int(RegionStars[3]), 0);
        QCOMPARE(int(RegionStars[13]), 0);
        clickRegion(1);
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Centros donde"));
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{"- Provincia Seis", centre("Ciudad A", "IES Uno"),
                                                  centre("Ciudad B", "IES Tres"), ""}));
        QCOMPARE(desk->beeps, 0);
        // A one-province region: no province heading.
        clickRegion(2);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), (QStringList{centre("Lugar Dos", "IES Seis"), ""}));
        // Nowhere else: a beep and the no-results row.
        clickRegion(3);
        QCOMPARE(desk->beeps, 1);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0), QStringList{"No hay resultados"});
    }

    void sections()
    {
        openTitle(0, 0, 0);
        QVERIFY(test::Press(ctl("BotRequisitos")));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Requisitos"));
        QCOMPARE(items(ctl<QListWidget>("Listsel")), QStringList{"Tener 15 anos"});
        QVERIFY(test::Press(ctl("BotAsig")));
        QCOMPARE(items(ctl<QListWidget>("Listsel")).mid(0, 4),
                 (QStringList{"Ambito comun", "", "-Modulos profesionales", "Mod A"}));
        QVERIFY(test::Press(ctl("BotTra")));
        QCOMPARE(ctl<Panel>("PanelSelTit")->caption(), QString("Salidas"));
        QCOMPARE(items(ctl<QListWidget>("Listsel")).mid(0, 4), (QStringList{"", "Salidas", "Puestos A1", "Puestos A2"}));
        QCOMPARE(items(ctl<QListWidget>("Listsel")).last(), QString("Titulo de Tecnico Basico"));
    }

    void titlePrintout()
    {
        openTitle(0, 0, 0);
        QVERIFY(test::Press(ctl("BotImprimir")));
        QCOMPARE(desk->messages, QStringList{"Elige comunidad"});
        // Nothing is printed: a section button shows its section again.
        showsTheRequirements();

        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = tmp.filePath("title.pdf");
        clickRegion(1);
        QVERIFY(test::Press(ctl("BotImprimir")));
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), QString("Basico A (FP Basica)"));
        const QStringList lines = printLines();
        QCOMPARE(lines.mid(0, 3), (QStringList{"** Requisitos **", "Tener 15 anos", ""}));
        const int places = int(lines.indexOf("Centros donde")) + 1;
        QVERIFY(places > 3);
        QVERIFY(lines.contains("** Modulos **") && lines.contains("** Salidas **"));
        QVERIFY(lines.indexOf("** Salidas **") < places);
        QCOMPARE(lines.mid(places, 3), (QStringList{"***  " + QString("ANDALUCÍA").leftJustified(30) + "  ***",
                                                    "- Provincia Seis",
                                                    centre("Ciudad A", "IES Uno").leftJustified(44) + "  Público"}));
        QCOMPARE(ctl<QListWidget>("Listsel")->count(), PrintLineCount);
        QCOMPARE(ctl<QListWidget>("Listsel")->font().family(), QString("Courier New"));
        QVERIFY(ctl<QTableWidget>("reja")->isHidden());
        QCOMPARE(surface.documents, 1);
        QStringList bold;
        for (const auto& item : surface.pages.first().texts())
            if (item.bold)
                bold << item.text.simplified();
        // After the page header (school year and title): the headings and the region.
        QCOMPARE(bold.mid(3), (QStringList{"** Requisitos **", "** Modulos **", "** Salidas **",
                                    "Centros donde", "*** ANDALUCÍA ***"}));
        // Printed: the section buttons show their sections again, nothing more is printed.
        showsTheRequirements();
        QCOMPARE(surface.documents, 1);
    }

    void theChosenTownsFirstCentreIsTheTopRow()
    {
        installData([](BasicFixture& f) { moreCentresAfterTheFourth(f, "datlugbasphp", 2); }, true);
        w = std::make_unique<TFIniPro>();
        w->OpenForTitles();
        w->show();
        QVERIFY(test::Press(ctl("BotLug")));
        clickRegion(1);
        choosePlace(0);
        choosePlace(1);  // "Ciudad B": its centre is row 3
        QCOMPARE(ctl<QTableWidget>("reja")->item(3, 0)->text().trimmed(), "-" + centre("Ciudad B", "IES Tres"));
        QCOMPARE(topRowOfTheGrid(), 3);
    }

    void placesByProvinceAndTown()
    {
        QVERIFY(test::Press(ctl("BotLug")));
        clickRegion(1);
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Provincia Seis", "Provincia I"}));
        choosePlace(0);
        QCOMPARE(ctl<Panel>("PanelCarSel")->caption(), QString("Provincia Seis"));
        // Towns of the centres that teach a basic title, runs of one town apart.
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Ciudad A", "Ciudad B", "Ciudad A"}));
        choosePlace(1);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0),
                 (QStringList{"-" + centre("Ciudad A", "IES Uno"), "Basico A", "",
                              "-" + centre("Ciudad B", "IES Tres"), "Basico A", "",
                              "-" + centre("Ciudad A", "IES Cuatro"), "Basico B", ""}));
        QVERIFY(ctl<GradientButton>("BotImprimir")->isVisibleTo(w.get()));

        // Print: the province's centres, no bold line.
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = tmp.filePath("place.pdf");
        QVERIFY(test::Press(ctl("BotImprimir")));
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()),
                 QString("Oferta: Provincia Seis - FP Basica"));
        QCOMPARE(printLines().mid(0, 2),
                 (QStringList{"-" + centre("Ciudad A", "IES Uno").leftJustified(43) + "Público",
                              "Basico A"}));
        QCOMPARE(surface.documents, 1);

        // Back: provinces, then the map, then out of the window.
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Provincia Seis", "Provincia I"}));
        // A province clicked there lists its towns again, on screen only.
        QCOMPARE(listedAfterChoosing(0), (QStringList{"Ciudad A", "Ciudad B", "Ciudad A"}));
        QCOMPARE(surface.documents, 1);
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), (QStringList{"Provincia Seis", "Provincia I"}));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(ctl<Panel>("PanelEstrellas")->isVisibleTo(w.get()));
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->isHidden());
        w->show();
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(w->isHidden());
    }

    // Title 99 of a centre is outside the title list (the start refuses such data): the
    // centre lists only title 3.
    void outOfRangeTitleIsSkipped()
    {
        BasicPlaceTitles[1][5] = {2, 3, 99};
        QVERIFY(test::Press(ctl("BotLug")));
        clickRegion(1);
        QCOMPARE(listedAfterChoosing(1), QStringList{"Pueblo I"});
        choosePlace(0);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0),
                 (QStringList{"-" + centre("Pueblo I", "IES Cinco"), "Basico B", ""}));
    }

    void backFromTitleToGroupsAndOut()
    {
        openTitle(0, 0, 0);
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(ctl<QListWidget>("ListSelFp")->isVisibleTo(w.get()));
        QVERIFY(ctl<QListWidget>("ListTitFP")->isVisibleTo(w.get()));
        QVERIFY(ctl<Panel>("PanelEstrellas")->isHidden());
        QVERIFY(!ctl<QTimer>("TimerEstrellas")->isActive());
        w->show();
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(w->isHidden());
        QVERIFY(ctl<QListWidget>("ListSelFp")->isHidden());
    }

    // A one-province region shows its towns at once; back returns to the map.
    void oneProvinceRegionInPlaces()
    {
        QVERIFY(test::Press(ctl("BotLug")));
        clickRegion(2);
        // List 1, letter J has long town names: 35 characters.
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), QStringList{centre("Lugar Dos", "IES Seis")});
        choosePlace(0);
        QCOMPARE(column(ctl<QTableWidget>("reja"), 0),
                 (QStringList{"-" + centre("Lugar Dos", "IES Seis"), "Basico A", ""}));
        QVERIFY(test::Press(ctl("BotRetrocederFP")));
        QVERIFY(ctl<Panel>("PanelEstrellas")->isVisibleTo(w.get()));
        QVERIFY(ctl<QListWidget>("ListSelLugFP")->isHidden());
        QVERIFY(ctl<GradientButton>("BotImprimir")->isHidden());
        // The region chosen again shows its towns again.
        clickRegion(2);
        QCOMPARE(items(ctl<QListWidget>("ListSelLugFP")), QStringList{centre("Lugar Dos", "IES Seis")});
    }

    // Hovering the groups moves their selection until a group is clicked.
    void hoverSelectsGroupsUntilAClick()
    {
        QTest::mouseMove(ctl<QListWidget>("ListSelFp")->viewport(), QPoint(20, 27 * 2 + 3));
        QCOMPARE(ctl<QListWidget>("ListSelFp")->currentRow(), 2);
        QVERIFY(test::PressRow(ctl<QListWidget>("ListSelFp"), 0));
        QTest::mouseMove(ctl<QListWidget>("ListSelFp")->viewport(), QPoint(20, 27 * 4 + 3));
        QCOMPARE(ctl<QListWidget>("ListSelFp")->currentRow(), 0);
    }

    // The close request steps back until the window leaves: opened again, it shows the groups
    // and nothing of the places view it was closed on, and the places view works from the map.
    void closeLeavesThePlacesView()
    {
        QVERIFY(test::Press(ctl("BotLug")));
        clickRegion(1);
        choosePlace(0);
        w->show();
        w->close();
        QVERIFY(w->isHidden());
        for (const char* name : {"PanelEstrellas", "PanelSel", "ListSelLugFP", "reja", "BotImprimir",
                                 "BotRetrocederFP"})
            QVERIFY2(ctl(name)->isHidden(), name);
        w->OpenForTitles();
        w->show();
        QVERIFY(!ctl("ListSelFp")->isHidden());
        QVERIFY(ctl("PanelEstrellas")->isHidden());
        QVERIFY(test::Press(ctl("BotLug")));
        clickRegion(1);
        QCOMPARE(listedAfterChoosing(0), (QStringList{"Ciudad A", "Ciudad B", "Ciudad A"}));
    }

    // Each title chosen blinks from the start: the second one as the first.
    void blinkingTitle()
    {
        openTitle(0, 0, 0);
        for (const QString name : {"Basico A", "Basico B"}) {
            QCOMPARE(blinkCaptions(), blinkOf(name));
            QVERIFY(!ctl<QTimer>("TimerParpadeo")->isActive());
            QCOMPARE(chosenTitle(), name);
            QVERIFY(test::Press(ctl("BotRetrocederFP")));  // the family's titles
            QVERIFY(test::PressRow(ctl<QListWidget>("ListTitFP"), 1));
        }
    }
};

QTEST_MAIN(TestIniPro)
#include "test_inipro.moc"
