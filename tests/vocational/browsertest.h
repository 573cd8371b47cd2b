#pragma once
// What the tests of the title and place browsers share: the data folder, the desktop that
// records what the windows ask of the user, the windows whose tables the browser reads, the
// browser itself, and the clicks on its map and its place list.
#include "recordingdesktop.h"
#include "vocfixture.h"
#include "widgethelpers.h"
#include "controls.h"

#include "degrees/grados.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/tabletypes.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "vocational/superior.h"
#include "widgets/panel.h"

#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <string>
#include <utility>
#include <memory>

namespace tavrino::test {

template <class Window, class Data = VocationalFixture>
class BrowserTest {
protected:
    std::unique_ptr<Data> data;
    std::unique_ptr<RecordingDesktop> desk;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm8> form8;  // when the browser under test is another window
    std::unique_ptr<Window> w;
    QTemporaryDir tmp;

    // The start of each test: a new desktop, no assistant.
    void openDesktop()
    {
        desk = std::make_unique<RecordingDesktop>();
        AssistantActive = 0;
    }

    // The windows deleted; the data folder made again, changed by change, and written; the
    // degrees window, and the higher-level window when withHigher, created over it.
    void installData(const std::function<void(Data&)>& change, bool withHigher)
    {
        w.reset();
        form8.reset();
        form1.reset();
        data = std::make_unique<Data>();
        if (change)
            change(*data);
        data->installAll();
        form1 = std::make_unique<TForm1>();
        if (withHigher)
            form8 = std::make_unique<TForm8>();
    }

    // The end of each test: the windows deleted and forgotten, printing back on paper.
    void closeAll()
    {
        w.reset();
        form8.reset();
        form1.reset();
        ForgetWindows();
        SetPrintSurface(nullptr);
        desk.reset();
    }

    // The window's control called name, of kind T.
    template <class T = QWidget>
    T* ctl(const char* name) const
    {
        return control<T>(w.get(), name);
    }

    // The title the caption bar names: the chosen one, while it does not blink.
    QString chosenTitle() const { return ctl<Panel>("PanelCarSel")->caption(); }
    // The caption bar after each tick of the chosen title's blink, up to the blink's end.
    QStringList blinkCaptions()
    {
        QStringList out;
        for (int i = 0; i < 20 && ctl<QTimer>("TimerParpadeo")->isActive(); ++i) {
            w->TimerParpadeoTimer();
            out << chosenTitle();
        }
        return out;
    }
    // A whole blink of title: shown and blank by turns over nine ticks, shown at the end.
    static QStringList blinkOf(const QString& title)
    {
        return {title, "", title, "", title, "", title, "", title};
    }

    // The way out, as leave clicks it, follows the back rule: to the window the browser was
    // opened from (the main window unless home says otherwise), or to the assistant while the
    // assistant is on.
    static void addBackRuleRows()
    {
        QTest::addColumn<int>("assistant");
        QTest::newRow("main window") << 0;
        QTest::newRow("assistant") << 1;
    }
    void leavesByTheBackRule(int assistant, const std::function<void()>& leave,
                             WindowId home = WindowId::form0)
    {
        QWidget mainWindow, assistantWindow;
        SetWindow(home, &mainWindow);
        SetWindow(WindowId::Form5, &assistantWindow);
        AssistantActive = std::uint8_t(assistant);
        w->show();
        leave();
        QVERIFY(w->isHidden());
        QCOMPARE(mainWindow.isVisible(), assistant == 0);
        QCOMPARE(assistantWindow.isVisible(), assistant == 1);
        ForgetWindows();
        AssistantActive = 0;
    }

    // Thirty more centres of "Ciudad A" after the fourth centre of province 6 in "lu1", each
    // teaching title at the level of the place table placeFile and nothing at the other levels:
    // the province's grid is then much taller than the grid, so that where it is scrolled shows.
    static void moreCentresAfterTheFourth(Data& f, const std::string& placeFile, int title)
    {
        const auto insert = [&](const std::string& file, const std::string& line) {
            std::string& text = f.files[file];
            std::size_t at = 0;
            for (int n = 0; n < 4; ++n)
                at = text.find("\r\n", at) + 2;
            for (int n = 0; n < 30; ++n)
                text.insert(at, line + "\r\n");
        };
        insert("lu1", centreLine('6', "Ciudad A", "IES Mas"));
        for (const char* places : {"datluggsphp", "datluggmphp", "datlugbasphp"})
            if (f.files.count(places))
                insert(places, places == placeFile ? "1;" + std::to_string(title) : "0");
    }
    // The row of the grid at its top, once the grid has slid in.
    int topRowOfTheGrid()
    {
        for (int i = 0; i < 200 && ctl<QTimer>("TimerSlide")->isActive(); ++i)
            w->TimerSlideTimer();
        QCoreApplication::processEvents();
        auto* grid = ctl<QTableWidget>("reja");
        return grid->rowAt(0);
    }

    // A click on the list below its last item, where there is none.
    static void clickBelowTheItems(QListWidget* list)
    {
        QVERIFY(list->isVisible());
        const QPoint below(20, list->viewport()->height() - 2);
        QVERIFY(!list->itemAt(below));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QCoreApplication::processEvents();
    }

    // The colour each row of list is drawn on, right of its text; invalid for a row out of view.
    static QList<QColor> rowBackgrounds(QListWidget* list)
    {
        const QImage shot = list->viewport()->grab().toImage();
        QList<QColor> out;
        for (int r = 0; r < list->count(); ++r) {
            const QRect rect = list->visualItemRect(list->item(r));
            const QPoint at(rect.right() - 3, rect.center().y());
            out << (shot.rect().contains(at) ? shot.pixelColor(at) : QColor());
        }
        return out;
    }
    // The rows of list drawn on the highlight colour (the headings of a marked section).
    static QList<int> highlightedRows(QListWidget* list)
    {
        const QList<QColor> colours = rowBackgrounds(list);
        QList<int> rows;
        for (int r = 0; r < colours.size(); ++r)
            if (colours[r] == toQColor(ColourListHighlight))
                rows << r;
        return rows;
    }

    // The regions the map stars for the chosen title.
    static QList<int> starredRegions()
    {
        QList<int> out;
        for (int r = 1; r <= kRegionCount; ++r)
            if (RegionStars[std::size_t(r)])
                out << r;
        return out;
    }

    void clickRegion(int r)
    {
        auto* map = ctl<RegionMap>("mapa");
        map->clickAt(pointOf(map, r));
    }
    void choosePlace(int row)
    {
        QVERIFY(PressRow(ctl<QListWidget>("ListSelLugFP"), row));
    }
    // What the places list shows after a click on its row-th item.
    QStringList listedAfterChoosing(int row)
    {
        choosePlace(row);
        return trimmed::items(ctl<QListWidget>("ListSelLugFP"));
    }
    // The window shown, its places view opened by the button placesButton, then region 1,
    // its first province and that province's first town: the grid lists the province's
    // centres and their titles.
    void openTheFirstTown(const char* placesButton)
    {
        w->show();
        QVERIFY(Press(ctl(placesButton)));
        clickRegion(1);
        choosePlace(0);
        choosePlace(0);
    }
};

}  // namespace tavrino::test
