#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "mediofixture.h"

#include "degrees/grados.h"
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
#include <QtTest>

using namespace tavrino;

namespace {

QStringList items(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text().trimmed();
    return out;
}

QStringList column(const QTableWidget* g, int c)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << (g->item(r, c) ? g->item(r, c)->text().trimmed() : QString());
    return out;
}

QStringList printLines(const PrintLineTable& t, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QString::fromStdString(t[std::size_t(i)].str()).trimmed();
    return out;
}

QPoint pointOf(const RegionMap* map, int value)
{
    for (int x = 1; x <= map->width(); ++x)
        for (int y = 1; y <= map->height(); ++y)
            if (map->maskAt({x, y}) == value)
                return {x, y};
    return {};
}

}  // namespace

class TestMedio : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MediumFixture> data;
    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm8> form8;
    std::unique_ptr<TForm3> w;

    void create(const std::function<void(test::MediumFixture&)>& change = {})
    {
        w.reset();
        form8.reset();
        form1.reset();
        data = std::make_unique<test::MediumFixture>();
        if (change)
            change(*data);
        data->installAll();
        form1 = std::make_unique<TForm1>();
        form8 = std::make_unique<TForm8>();
        data->loadMedium();
        w = std::make_unique<TForm3>();
    }
    void openTitle(int g, int f, int t)
    {
        w->botTit2Click();
        w->ListPreFamMouseUp(g - 1);
        w->ListPreFamMouseUp(f);
        w->ListTitMouseUp(t);
    }
    void clickRegion(int r) { w->mapa->clickAt(pointOf(w->mapa, r)); }
    void choosePlace(int row)
    {
        w->ListSelLugFP->setCurrentRow(row);
        w->ListSelLugFPClick();
    }
    bool shown(QWidget* x) { return x->isVisibleTo(w.get()); }

private slots:
    void init()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        AssistantActive = 0;
        MedioQuestionnaireMode = 0;
        MedioFromAssistant = 0;
        create();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
    void cleanup()
    {
        w.reset();
        form8.reset();
        form1.reset();
        ForgetWindows();
        SetPrintSurface(nullptr);
        desk.reset();
    }

    // ---- Creation and menu ----

    void creationCaptionsAndGroups()
    {
        QCOMPARE(w->LabelFP->text(), QString("FP Media."));
        QCOMPARE(w->botLug2->text(), QString("Lugares"));
        QCOMPARE(w->windowTitle(), QString("Tavrino"));
        QCOMPARE(QString::fromStdString(w->MediumFamilyGroups[1].name), QString("Grupo 1"));
        QCOMPARE(w->MediumFamilyGroups[1].headings, (std::array<std::int32_t, 3>{1, 2, 0}));
        QCOMPARE(w->listBarcelona->count(), 4);
        QVERIFY(w->findChild<QTimer*>("heli"));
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
        MedioFromAssistant = std::uint8_t(fromAssistant);
        w->show();
        QCOMPARE(w->botTit2->isVisible(), fromAssistant == 0);
        QCOMPARE(w->botSalir->isVisible(), fromAssistant == 0);
        QCOMPARE(int(MedioFromAssistant), 0);
    }

    void flyInBringsTheTitlesButton()
    {
        MedioFromAssistant = 1;
        w->show();
        QVERIFY(!w->botTit2->isVisible());
        w->heli->start();
        w->heliTimer();
        QCOMPARE(w->botTit2->pos(), QPoint(-285, 150));
        QVERIFY(w->botTit2->isVisible());
        for (int i = 2; i <= 35; ++i)
            w->heliTimer();
        QCOMPARE(w->botTit2->pos(), QPoint(225, 150));
        QVERIFY(w->heli->isActive());
        w->heliTimer();
        QCOMPARE(w->botTit2->pos(), QPoint(240, 130));
        QVERIFY(!w->heli->isActive());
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
        w->botTit2Click();
        QCOMPARE(items(w->ListPreFam).size(), 9);
        w->ListPreFamMouseUp(group - 1);
        QCOMPARE(items(w->ListPreFam), families);
        QCOMPARE(w->ListPreFam->height(), height);
        QCOMPARE(int(w->GroupMode), 0);
        QCOMPARE(int(BrowseByTitle), 1);
        QCOMPARE(w->PanelSelTit->caption(), QString("Familias"));
        // Icons: back, then the families; items after the third take the first family's.
        QCOMPARE(w->ListPreFam->item(0)->data(kIconRole).toInt(), 43);
        if (group == 6)
            QCOMPARE(w->ListPreFam->item(2)->data(kIconRole).toInt(),
                     w->ListPreFam->item(1)->data(kIconRole).toInt());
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
        w->botTit2Click();
        w->ListPreFamMouseUp(group - 1);
        w->ListPreFamMouseUp(family);
        QCOMPARE(items(w->ListTit), titles);
        QCOMPARE(w->Labeltitulo->text(), caption);
        QCOMPARE(w->Labeltitulo->y(), w->ListTit->y() - 25);
        QCOMPARE(w->ListPreFam->selectedItems().size(), 1);
    }

    void aFamilyWithoutTitles()
    {
        create([](test::MediumFixture& f) {
            f.files["cas/fp2"] = test::joinLines({"-Fam A", "Medio A1", "-Fam B", "-!Cursos M", "X"});
        });
        w->botTit2Click();
        w->ListPreFamMouseUp(1);  // group 2: heading 2, which has no title
        w->ListPreFamMouseUp(1);
        QCOMPARE(w->ListTit->count(), 0);
        QCOMPARE(w->Labeltitulo->text(), QString("Fam B - No hay resultados"));
    }

    void backItemReturnsToTheGroups()
    {
        w->botTit2Click();
        w->ListPreFamMouseUp(0);
        w->ListPreFamMouseUp(1);
        w->ListPreFamMouseUp(0);
        QCOMPARE(items(w->ListPreFam).size(), 9);
        QCOMPARE(int(w->GroupMode), 1);
        QVERIFY(!shown(w->ListTit));
        QCOMPARE(w->ListPreFam->height(), 301);
    }

    void choosingATitle()
    {
        openTitle(1, 1, 0);
        QCOMPARE(w->SelectedMediumTitle, 2);
        QCOMPARE(w->PanelCarSel->caption(), QString("Medio A1"));
        QVERIFY(shown(w->PanelEstrellas));
        QVERIFY(shown(w->botRequisitos) && shown(w->BotPuesto) && shown(w->botAsig));
        QVERIFY(!shown(w->ListPreFam) && !shown(w->ListTit));
        QVERIFY(w->TimerEstrellas->isActive() && w->TimerParpadeo->isActive());
        // Stars: regions 1, 5, 9, 13 and 16 teach title 2.
        QList<int> stars;
        for (int r = 1; r <= 19; ++r)
            if (RegionStars[std::size_t(r)])
                stars << r;
        QCOMPARE(stars, (QList<int>{1, 5, 9, 13, 16}));
    }

    void aTitleTaughtNowhereHasNoStar()
    {
        openTitle(1, 3, 0);  // "Curso M1", title 9, taught only in list 4 area 42
        QCOMPARE(w->SelectedMediumTitle, 9);
        openTitle(2, 1, 0);  // "Medio B1", title 5
        QCOMPARE(w->SelectedMediumTitle, 5);
        create([](test::MediumFixture& f) {
            f.files["datluggmphp"] = test::joinLines(
                {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        });
        openTitle(1, 1, 0);
        for (int r = 1; r <= 19; ++r)
            QCOMPARE(int(RegionStars[std::size_t(r)]), 0);
        clickRegion(1);
        QCOMPARE(column(w->reja, 0), QStringList{"No hay resultados"});
        QCOMPARE(desk->beeps, 0);
    }

    void titleBlinkStopsAfterEightTicks()
    {
        openTitle(1, 1, 0);
        w->TimerParpadeoTimer();
        QCOMPARE(w->PanelCarSel->caption(), QString("Medio A1"));
        w->TimerParpadeoTimer();
        QCOMPARE(w->PanelCarSel->caption(), QString());
        for (int i = 3; i <= 9; ++i)
            w->TimerParpadeoTimer();
        QVERIFY(!w->TimerParpadeo->isActive());
        QCOMPARE(w->PanelCarSel->caption(), QString("Medio A1"));
        QCOMPARE(w->BlinkCount, 0);
    }

    void sections_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("mark");
        QTest::newRow("requirements before the division")
            << 1 << 0 << QStringList{"Requisito medio", "Otro requisito"} << 1001;
        QTest::newRow("requirements of the last family") << 3 << 0 << QStringList{"Requisito curso"}
                                                         << 1001;
        QTest::newRow("jobs") << 1 << 1 << QStringList{"Puesto 1", "Puesto 2", "Puesto 3", "", ""}
                              << 1001;
        QStringList subjects{"Intro", "", "-Bloque 1", "Modulo x", "detalle", "-Bloque 2",
                             "Modulo y"};
        for (int i = 0; i < 14; ++i)
            subjects << "";
        QTest::newRow("subjects") << 1 << 2 << subjects << 100;
    }
    void sections()
    {
        QFETCH(int, family);
        QFETCH(int, section);
        QFETCH(QStringList, lines);
        QFETCH(int, mark);
        openTitle(1, family, 0);
        if (section == 0)
            w->BotRequisitosClick();
        else if (section == 1)
            w->BotPuestoClick();
        else
            w->botAsigClick();
        QCOMPARE(items(w->listSelFP), lines);
        QCOMPARE(w->SectionMarkRow, mark);
        QVERIFY(shown(w->listSelFP) && !shown(w->reja));
    }

    void subjectMarkersHighlightHeadingsAndBulletLinesBelowThem()
    {
        openTitle(1, 1, 0);
        w->botAsigClick();
        const QAbstractItemModel* m = w->listSelFP->model();
        QCOMPARE(MediumSectionDelegate::markerAt(m, 0, 100), 100);  // above the first heading
        QCOMPARE(MediumSectionDelegate::markerAt(m, 2, 100), 2);    // the heading itself
        QCOMPARE(MediumSectionDelegate::markerAt(m, 3, 100), 2);
        QCOMPARE(MediumSectionDelegate::markerAt(m, 6, 100), 5);
        QCOMPARE(MediumSectionDelegate::markerAt(m, 6, 1001), 1001);
    }

    // ---- Back and leaving ----

    void backFromAChosenTitleReturnsToItsFamily()
    {
        openTitle(1, 1, 1);
        w->BotRetrocederFPClick();
        QVERIFY(shown(w->ListPreFam) && shown(w->ListTit));
        QVERIFY(!shown(w->PanelEstrellas) && !shown(w->botAsig) && !shown(w->listSelFP));
        QVERIFY(!w->TimerEstrellas->isActive());
        QCOMPARE(items(w->ListTit), (QStringList{"Medio A1", "Medio A2"}));
        w->BotRetrocederFPClick();
        QVERIFY(shown(w->botTit2) && shown(w->botLug2) && shown(w->botSalir));
        QVERIFY(!shown(w->PanelSelec) && !shown(w->BotRetrocederFP));
        QCOMPARE(w->ListPreFam->height(), 301);
    }

    void leavingFollowsTheBackRule_data()
    {
        QTest::addColumn<int>("assistant");
        QTest::newRow("main window") << 0;
        QTest::newRow("assistant") << 1;
    }
    void leavingFollowsTheBackRule()
    {
        QFETCH(int, assistant);
        QWidget main, helper;
        SetWindow(WindowId::form0, &main);
        SetWindow(WindowId::Form5, &helper);
        AssistantActive = std::uint8_t(assistant);
        w->show();
        w->botSalirClick();
        QVERIFY(!w->isVisible());
        QCOMPARE(main.isVisible(), assistant == 0);
        QCOMPARE(helper.isVisible(), assistant == 1);
        ForgetWindows();
    }

    void closeBoxAsksAndStopsTheTimers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("no") << 7 << false;
        QTest::newRow("yes") << 6 << true;
    }
    void closeBoxAsksAndStopsTheTimers()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        w->show();
        openTitle(1, 1, 0);
        desk->answerDialog(answer);
        QCOMPARE(w->close(), closed);
        QVERIFY(!w->TimerEstrellas->isActive());
        QVERIFY(!w->TimerParpadeo->isActive());
        QCOMPARE(w->isVisible(), !closed);
        StartupFailed = 0;
    }

    void outOfRangeDataIsSkipped()
    {
        create([](test::MediumFixture& f) {
            std::vector<std::string> fam;
            for (int i = 1; i <= 29; ++i)
                fam.push_back("Familia " + std::to_string(i));
            fam.push_back("019900Grupo raro");
            for (int g = 2; g <= 9; ++g)
                fam.push_back("000000Grupo " + std::to_string(g));
            f.files["cas/familias"] = test::joinLines(fam);
        });
        w->botTit2Click();
        w->ListPreFamMouseUp(0);
        QCOMPARE(items(w->ListPreFam), (QStringList{"Volver", "Fam A", "Cursos M"}));
        w->ListPreFamMouseUp(2);
        QCOMPARE(items(w->ListTit), QStringList{"Curso M1"});
        // A title number beyond "fp2" in the place rows (999) is never listed.
        w->ListPreFamMouseUp(1);
        w->ListTitMouseUp(0);
        clickRegion(1);
        QVERIFY(!column(w->reja, 0).join('|').contains("999"));
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
};

QTEST_MAIN(TestMedio)
#include "test_medio.moc"
