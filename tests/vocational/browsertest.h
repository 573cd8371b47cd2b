#pragma once
// What the tests of the title and place browsers share: the data folder, the desktop that
// records what the windows ask of the user, the windows whose tables the browser reads, the
// browser itself, and the clicks on its map and its place list.
#include "recordingdesktop.h"
#include "vocfixture.h"
#include "widgethelpers.h"
#include "controls.h"

#include "degrees/grados.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "vocational/superior.h"

#include <QListWidget>
#include <QTemporaryDir>

#include <functional>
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

    void clickRegion(int r)
    {
        auto* map = ctl<RegionMap>("mapa");
        map->clickAt(pointOf(map, r));
    }
    void choosePlace(int row)
    {
        ctl<QListWidget>("ListSelLugFP")->setCurrentRow(row);
        w->ListSelLugFPClick();
    }
};

}  // namespace tavrino::test
