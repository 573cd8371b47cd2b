// The three vocational title windows over the sample data, through the whole window set: each is
// opened from the main menu and walked along its main path by clicking only controls that are
// visible and enabled at that moment, back to the main window.
#include "languages.h"
#include "questionnaires.h"
#include "recordingdesktop.h"
#include "widgethelpers.h"

#include "shared/data/comunes.h"
#include "shared/data/lists.h"
#include "shared/startup.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tavrino;
using tavrino::test::pointOf;

namespace {

bool usable(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

void click(QWidget* w)
{
    QVERIFY2(usable(w), qPrintable(w ? w->objectName() : QString("null")));
    QTest::mouseClick(w, Qt::LeftButton);
}

void clickItem(QListWidget* list, int row)
{
    QVERIFY2(usable(list), qPrintable(list->objectName()));
    QVERIFY2(row >= 0 && row < list->count(), qPrintable(list->objectName()));
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// The first region with a star for the chosen title.
int starredRegion()
{
    for (int r = 1; r <= 19; ++r)
        if (RegionStars[std::size_t(r)])
            return r;
    return 0;
}

void clickRegion(RegionMap* map, int region)
{
    QVERIFY2(usable(map), qPrintable(map->objectName()));
    const QPoint p = pointOf(map, region);
    QVERIFY(!p.isNull());
    QTest::mouseMove(map, p);
    QTest::mouseClick(map, Qt::LeftButton, {}, p);
}

// The full windows on screen (pop-ups such as the region map aside).
QStringList visibleWindows()
{
    QStringList out;
    for (int id = 0; id < kWindowCount; ++id) {
        const auto w = WindowId(id);
        if (w == WindowId::Form4 || w == WindowId::Form7)
            continue;
        if (QWidget* x = WindowOf(w); x && x->isVisible())
            out << WindowName(w);
    }
    return out;
}

}  // namespace

class TestVocationalPaths : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    Tform0* menu = nullptr;

    // Opens the window of the menu label, running the door and the zoom to their end.
    QWidget* open(QLabel* label, WindowId id)
    {
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
        while (menu->TimerPuerta->isActive())
            menu->TimerPuertaTimer();
        while (menu->TimerZoom->isActive())
            menu->TimerZoomTimer();
        QWidget* w = WindowOf(id);
        return w;
    }

private slots:
    void initTestCase()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        QVERIFY(test::StartInLanguage(0));
        test::StartWindowSet();
        QCOMPARE(desk->messages, QStringList());
        menu = qobject_cast<Tform0*>(WindowOf(WindowId::form0));
        QVERIFY(menu);
        if (!WindowOf(WindowId::Form8) || !WindowOf(WindowId::Form3) || !WindowOf(WindowId::FIniPro))
            QSKIP("this build lacks a vocational window");
    }
    void init()
    {
        AssistantActive = 0;
        ShowInstead(nullptr, menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }
    void cleanupTestCase()
    {
        for (int id = kWindowCount - 1; id >= 0; --id)
            DeleteWindow(WindowId(id));
        FreeSharedData();
    }

    void higherLevelWindow()
    {
        auto* w = qobject_cast<TForm8*>(open(menu->LabelFpS, WindowId::Form8));
        QVERIFY(w);
        QCOMPARE(visibleWindows(), QStringList{"Form8"});
        click(w->MenuFP1);
        clickItem(w->ListPreFam, 0);  // a group
        clickItem(w->ListPreFam, 1);  // its first family
        QVERIFY(w->ListTitFP->count() > 0);
        clickItem(w->ListTitFP, 0);
        const int title = SelectedHigherTitle;
        QVERIFY(title > 0);
        QCOMPARE(w->PanelCarSel->caption(), QString::fromStdString(
                                                TrimTrailingBlanks(HigherTitles[std::size_t(title)].view())));
        click(w->MenuFpTit3);  // subjects
        QVERIFY(w->listSelFP->isVisible() && w->listSelFP->count() > 0);
        click(w->MenuFpTit1);  // where it is taught
        QVERIFY(w->PanelEstrellas->isVisible());
        const int region = starredRegion();
        QVERIFY(region > 0);
        clickRegion(w->mapa, region);
        QVERIFY(w->reja->isVisible() && w->reja->rowCount() > 0);
        QVERIFY(w->reja->item(0, 0) && !w->reja->item(0, 0)->text().trimmed().isEmpty());
        click(w->BotRetrocederFP);  // the title menu
        QVERIFY(w->PanelFpTit->isVisible());
        click(w->BotRetrocederFP);  // the start menu
        QVERIFY(w->PanelFP->isVisible());
        QVERIFY(!w->PanelSel->isVisible());
        click(w->MenuFP3);
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    void intermediateLevelWindow()
    {
        auto* w = qobject_cast<TForm3*>(open(menu->LabelFPM, WindowId::Form3));
        QVERIFY(w);
        QCOMPARE(visibleWindows(), QStringList{"Form3"});
        click(w->botTit2);
        clickItem(w->ListPreFam, 0);  // a group
        clickItem(w->ListPreFam, 1);  // its first family
        QVERIFY(w->ListTit->count() > 0);
        clickItem(w->ListTit, 0);
        QVERIFY(w->SelectedMediumTitle > 0);
        click(w->botAsig);
        QVERIFY(w->listSelFP->count() > 0);
        const int region = starredRegion();
        QVERIFY(region > 0);
        clickRegion(w->mapa, region);
        QVERIFY(w->reja->isVisible() && w->reja->rowCount() > 0);
        click(w->BotRetrocederFP);  // the family's titles
        QVERIFY(w->ListTit->isVisible());
        click(w->BotRetrocederFP);  // the menu
        QVERIFY(w->botLug2->isVisible());
        // The places view: a region, its first province or area, a town, its centres.
        click(w->botLug2);
        clickRegion(w->mapa, 1);
        if (w->ListSelLugFP->isVisible() && w->Places.TownStage == 0)
            clickItem(w->ListSelLugFP, 0);  // a province
        QCOMPARE(int(w->Places.TownStage), 1);
        clickItem(w->ListSelLugFP, 0);  // a town
        QVERIFY(w->reja->rowCount() > 1);
        click(w->BotRetrocederFP);
        click(w->BotRetrocederFP);
        click(w->BotRetrocederFP);
        QVERIFY(w->botSalir->isVisible());
        click(w->botSalir);
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }

    void basicLevelWindow()
    {
        auto* w = qobject_cast<TFIniPro*>(open(menu->LabelFPip, WindowId::FIniPro));
        QVERIFY(w);
        QCOMPARE(visibleWindows(), QStringList{"FIniPro"});
        // A group with families of its own.
        int group = -1;
        for (int g = 1; g <= 9 && group < 0; ++g)
            if (w->BasicFamilyGroups[std::size_t(g)].families[0] > 0)
                group = g - 1;
        QVERIFY(group >= 0);
        clickItem(w->ListSelFp, group);
        clickItem(w->ListPreFam, 0);
        QVERIFY(w->ListTitFP->count() > 0);
        clickItem(w->ListTitFP, 0);
        QVERIFY(w->SelectedBasicTitle > 0);
        click(w->BotAsig);
        QVERIFY(w->Listsel->count() > 0);
        const int region = starredRegion();
        QVERIFY(region > 0);
        clickRegion(w->mapa, region);
        QVERIFY(w->reja->isVisible() && w->reja->rowCount() > 0);
        click(w->BotRetrocederFP);  // the groups, families and titles
        QVERIFY(w->ListSelFp->isVisible());
        click(w->BotRetrocederFP);  // leaves
        QCOMPARE(visibleWindows(), QStringList{"form0"});
    }
};

QTEST_MAIN(TestVocationalPaths)
#include "test_vocationalpaths.moc"
