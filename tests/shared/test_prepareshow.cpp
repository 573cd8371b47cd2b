/*
 * Checks PrepareFirstShow, which readies a hidden top-level window over several passes of the
 * event loop, and PreparingFirstShow, which tells whether that work is still going on. Section
 * builds a window like the program's sections. onScreen grabs what the screen shows and rendered
 * what the widget paints, and the slots compare the two. The window must end hidden with a backing
 * store of its size, show its current state even when changed after readying, and stop readying
 * once shown or deleted. Anything that is not a never-shown top-level window must be left alone,
 * and so must a window already being readied.
 */
#include "shared/prepareshow.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QBackingStore>
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace tavrino;

namespace {

// A window like the sections: a panel over the whole window, a stretched picture over it,
// and a caption.
class Section : public QWidget {
public:
    Section()
    {
        resize(320, 200);
        panel = new Panel(this);
        panel->setGeometry(rect());
        panel->setColour(Qt::darkCyan);
        // Each pixel gets its own colour, x * 16 and y * 25 staying within 0 to 255 (at most 240
        // and 225), so a shifted or badly stretched picture changes the grab.
        QImage picture(16, 10, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 16, y * 25, 90));
        background = new ImageBox(panel);
        background->setGeometry(20, 20, 280, 160);
        background->setStretch(true);
        background->setPicture(QPixmap::fromImage(picture));
        caption = new QLabel(QStringLiteral("Grados"), panel);
        caption->setGeometry(40, 60, 200, 30);
    }
    Panel* panel;
    ImageBox* background;
    QLabel* caption;
};

// What the screen shows of the window once it is shown and painted.
QImage onScreen(QWidget& w)
{
    w.show();
    // An empty image tells the caller the window never became visible; every caller checks for it.
    if (!QTest::qWaitForWindowExposed(&w)) return {};
    QCoreApplication::processEvents();
    // Both grabs are converted to one format so QCOMPARE compares pixels and not formats.
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage rendered(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestPrepareShow : public QObject {
    Q_OBJECT
private slots:
    void showsWhatTheWindowIsWhenShown_data()
    {
        QTest::addColumn<bool>("changedAfterwards");
        QTest::newRow("as readied") << false;
        QTest::newRow("changed after readying") << true;
    }
    // The readied memory is painted over in full when the window shows: nothing of an earlier
    // state stays on the screen.
    void showsWhatTheWindowIsWhenShown()
    {
        QFETCH(bool, changedAfterwards);
        Section w;
        PrepareFirstShow(&w);
        // Readying goes on in later event-loop passes: it is under way right after the call, and
        // QTRY_VERIFY waits for it to end.
        QVERIFY(PreparingFirstShow(&w));
        QTRY_VERIFY(!PreparingFirstShow(&w));
        QVERIFY(w.isHidden());
        QVERIFY(w.backingStore());
        QCOMPARE(w.backingStore()->size(), w.size());
        if (changedAfterwards) {
            w.caption->setText(QStringLiteral("Universidades"));
            w.panel->setColour(Qt::darkMagenta);
            w.background->move(30, 10);
        }
        const QImage shown = onScreen(w);
        QVERIFY(!shown.isNull());
        // The screen must match what the widget paints now and, below, what a window never readied
        // shows in the same state.
        QCOMPARE(shown, rendered(w));

        Section fresh;
        if (changedAfterwards) {
            fresh.caption->setText(QStringLiteral("Universidades"));
            fresh.panel->setColour(Qt::darkMagenta);
            fresh.background->move(30, 10);
        }
        QCOMPARE(onScreen(fresh), shown);
    }

    void stopsWhenShown()
    {
        Section w;
        PrepareFirstShow(&w);
        QCoreApplication::processEvents();  // a first step
        const QImage shown = onScreen(w);
        // Showing mid-way must end the readying; the later grab proves no leftover step painted
        // over the window.
        QTRY_VERIFY(!PreparingFirstShow(&w));
        QCoreApplication::processEvents();
        QCOMPARE(w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32),
                 rendered(w));
        QCOMPARE(shown, rendered(w));
    }

    void stopsWhenDeleted()
    {
        auto* w = new Section;
        PrepareFirstShow(w);
        QCoreApplication::processEvents();
        // Still being readied when deleted; the passes below give any queued step the chance to
        // run.
        QVERIFY(PreparingFirstShow(w));
        delete w;
        // The steps left go with the window: none of them runs on it.
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }

    void leavesAlone_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("no window") << "none";
        QTest::newRow("a control inside a window") << "control";
        QTest::newRow("a window on the screen") << "visible";
        QTest::newRow("a window shown before") << "shown before";
        QTest::newRow("a window already being readied") << "twice";
    }
    void leavesAlone()
    {
        QFETCH(QString, which);
        Section w;
        QWidget* target = &w;
        if (which == "none") target = nullptr;
        if (which == "control") target = w.panel;
        if (which == "visible") QVERIFY(!onScreen(w).isNull());
        if (which == "shown before") {
            QVERIFY(!onScreen(w).isNull());
            w.hide();
        }
        if (which == "twice") PrepareFirstShow(&w);
        // Counting direct children shows the call added no object to the window in any of these
        // cases.
        const int before = w.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size();
        PrepareFirstShow(target);
        QCOMPARE(w.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(), before);
        // Only the "twice" row was being readied beforehand; every other target must report false,
        // nullptr included.
        QCOMPARE(PreparingFirstShow(target), which == "twice");
        // The panel is a child control and is never reported as being readied.
        if (target) QCOMPARE(PreparingFirstShow(w.panel), false);
    }
};

QTEST_MAIN(TestPrepareShow)
#include "test_prepareshow.moc"
