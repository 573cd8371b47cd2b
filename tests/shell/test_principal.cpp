/*
 * Tests the main menu window Tform0: how it is built, its labels' captions and hints, the walking
 * figure intro run by the piloto timer, the door and zoom transition that opens a section, and the
 * Esc, close and back questions. Before each test, init resets the shared hand-over state and
 * builds a fresh ShellFixture, RecordingDesktop and form, and cleanup destroys them in reverse.
 * The timers are mostly driven by calling their slot methods directly, so the effect of each tick
 * can be checked. The RecordingDesktop collects the messages shown and counts the dialogs, and
 * answerDialog primes the reply that the next dialog gets.
 */
#include "controls.h"
#include "menulabels.h"
#include "recordingdesktop.h"
#include "shellfixture.h"

#include "dialogs/aviso.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/imagelists.h"
#include "shared/pictures.h"
#include "shared/prepareshow.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace tavrino;
using namespace tavrino::test;

namespace {

// Brings both sides to one pixel format, so that two images drawn in different formats still
// compare equal pixel by pixel.
QImage normalised(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// True when the box's current picture has exactly the pixels of frame, once both are in the same
// format.
bool shows(const ImageBox* box, const QImage& frame)
{
    return normalised(box->picture().toImage()) == normalised(frame);
}

QColor textColour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
QColor backColour(const QLabel* l) { return l->palette().color(QPalette::Window); }

void moveOver(QWidget* w)
{
    // A plain move with no button held, 3 pixels inside the widget, sent straight to it; sendEvent
    // delivers it at once, so the hover colours can be read on the next line.
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Runs the door and the zoom to their end, tick by tick; returns the zoom's drawing ticks.
int finishTransition(Tform0& f)
{
    QTimer* door = control<QTimer>(&f, "TimerPuerta");
    QTimer* zoom = control<QTimer>(&f, "TimerZoom");
    while (door->isActive()) f.TimerPuertaTimer();
    int drawn = 0;
    while (zoom->isActive()) {
        f.TimerZoomTimer();
        // A tick counts only if the timer is still running afterwards, so the final tick, which
        // opens the section, is not counted; sectionOpens expects 10.
        if (zoom->isActive()) ++drawn;
    }
    return drawn;
}

// Whether the open door (the last door frame) shows with its top-left corner at of the area.
bool openDoorShownAt(QWidget* area, QPoint at)
{
    // Image 4 is the last of the five door frames, the fully open door.
    const QImage door = DoorFrames().image(4).convertToFormat(QImage::Format_ARGB32);
    const QImage shown = area->grab(QRect(at, door.size())).toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < door.height(); ++y)
        for (int x = 0; x < door.width(); ++x) {
            // Only fully opaque door pixels are compared, because the background shows through the
            // others.
            if (qAlpha(door.pixel(x, y)) < 255) continue;
            ++opaque;
            if (shown.pixel(x, y) != door.pixel(x, y)) return false;
        }
    // With no opaque pixel at all there was nothing to check, so the answer is false rather than a
    // true that proves nothing.
    return opaque > 0;
}

}  // namespace

// Each test slot runs between init and cleanup, so every test starts on a new form with the intro
// running.
class TestPrincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<RecordingDesktop> desk;
    // Declared last, so it is destroyed before the desktop and the fixture it was built with.
    std::unique_ptr<Tform0> form;

    template <class T = QWidget>
    T* at(const char* name) const
    {
        // Looks up the form's child control by object name, cast to T.
        return control<T>(form.get(), name);
    }
    // qPrintable's temporary buffer lives until the end of this full expression, which covers the
    // lookup.
    QLabel* label(const QString& name) const { return at<QLabel>(qPrintable(name)); }

private slots:
    void init()
    {
        // Cleared first, so shared flags such as MenuChoice and AssistantActive left over by an
        // earlier test do not reach the new form.
        ResetHandOverState();
        fx = std::make_unique<ShellFixture>();
        desk = std::make_unique<RecordingDesktop>();
        form = std::make_unique<Tform0>();
        // The form is registered under form0 before it is shown, since the window set finds it by
        // that id.
        SetWindow(WindowId::form0, form.get());
        form->show();
    }
    void cleanup()
    {
        // Reverse order of init: the form goes while the desktop and fixture still exist.
        form.reset();
        desk.reset();
        fx.reset();
    }

    void creation()
    {
        QCOMPARE(MedioFromAssistant, 1);
        QCOMPARE(AssistantActive, 0);
        QVERIFY(at<QTimer>("piloto")->isActive());
        QCOMPARE(at<QTimer>("piloto")->interval(), 200);
        QCOMPARE(at<QTimer>("TimerTexto")->interval(), 3000);
        QCOMPARE(at<QTimer>("TimerPuerta")->interval(), 200);
        QCOMPARE(at<QTimer>("TimerZoom")->interval(), 100);
        QCOMPARE(at<ImageBox>("anda")->geometry(), QRect(50, 235, 56, 168));
        QVERIFY(at<ImageBox>("Bocadillo1")->isHidden());
        QVERIFY(!at<ImageBox>("ImageDejar")->picture().isNull());
        // the background is the tile repeated from the top-left corner
        const QImage bg = at<ImageBox>("mosaico")->picture().toImage();
        QCOMPARE(bg.size(), QSize(1330, 750));
        // The background is 1330 by 750 and the tile 225 by 340, so the bottom-right pixel (1329,
        // 749) must match tile pixel (204, 69); that holds only if tiling starts at the top-left
        // corner.
        QCOMPARE(bg.pixelColor(1329, 749), MenuTileBitmap.pixelColor(1329 % 225, 749 % 340));
        // Building the form must not show any message.
        QVERIFY(desk->messages.isEmpty());
    }

    void menuLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // Each row gives a label's object name, its position, its caption and the tooltip it ends
        // with.
        QTest::newRow("degrees") << "LabelCarreras" << QPoint(72, 100) << "T84" << "T306\nT551\n";
        QTest::newRow("catalogue") << "LabelCat" << QPoint(297, 90) << "T103" << "T224";
        QTest::newRow("intermediate") << "LabelFPM" << QPoint(972, 100) << "T512"
                                      << "T113\nT154\nT155\nT156\nT157\nT158\nT159";
        QTest::newRow("courses") << "LabelCurEsp" << QPoint(69, 500) << "T514 - T572" << "";
        QTest::newRow("professions") << "LabelProfe" << QPoint(297, 500) << "T622 T623" << "T641";
        QTest::newRow("basic questionnaires") << "LabelCuesB" << QPoint(522, 480) << "T8\nT9\nT10\nT11"
                                              << "T305\nT301\nT302";
        QTest::newRow("eso questionnaires") << "LabelCuesE" << QPoint(747, 480) << "T8\nT9\nT10\nT12"
                                            << "T305\nT509 T510";
        QTest::newRow("language") << "LabelConfig" << QPoint(972, 490) << "T121\nT396" << "";
        QTest::newRow("assistant") << "LabelAsistente" << QPoint(1197, 500) << "T6" << "";
    }
    void menuLabels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, pos);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QLabel* l = label(name);
        QVERIFY(l);
        QCOMPARE(l->pos(), pos);
        QCOMPARE(l->text(), caption);
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(backColour(l), QColor(Qt::white));
        QCOMPARE(textColour(l), toQColor(0x800000));
        QVERIFY(l->font().bold());
        // the first two get their hints when the walk ends
        const bool early = name != "LabelCarreras" && name != "LabelCat";
        QCOMPARE(l->toolTip(), early ? hint : QString());
        while (at<QTimer>("piloto")->isActive()) form->pilotoTimer();
        QCOMPARE(l->toolTip(), hint);
    }

    void otherTexts()
    {
        QCOMPARE(at<QLabel>("LabelDejar")->text(), QString("T587\nT588"));
        QCOMPARE(at<QLabel>("LabelDejar")->toolTip(), QString("T580"));
        QCOMPARE(at<ImageBox>("ImageDejar")->toolTip(), QString("T580"));
        QCOMPARE(at<GradientButton>("BotRetroce")->text(), QString("T222"));
        QVERIFY(at<GradientButton>("BotRetroce")->font().bold());
        QCOMPARE(at<QLabel>("LabelBocadillo1")->text(), QString("T705\nT175 2025/26."));
        QCOMPARE(at<QLabel>("labelBocadillo2")->text(), QString("T16\nT265\nT266\nT267"));
        QCOMPARE(at<QLabel>("LabelProfe")->font().pointSize(), 9);
        QCOMPARE(at<QLabel>("LabelBocadillo1")->font().pointSize(), 9);
    }

    void walk()
    {
        // The walking frames as the figure shows them on ticks 1 to 14: the six-frame cycle twice,
        // then frames 6 and 7.
        const int frames[] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};
        for (int tick = 1; tick <= 14; ++tick) {
            QVERIFY(at<QTimer>("piloto")->isActive());
            QVERIFY(at<ImageBox>("Bocadillo1")->isHidden());
            form->pilotoTimer();
            QVERIFY2(shows(at<ImageBox>("anda"), WalkingFrames().image(frames[tick - 1])), qPrintable(QString::number(tick)));
            // Each tick moves the figure 8 pixels right from x 50, so after tick 14 it stands at
            // 50 + 8 * 14 = 162.
            QCOMPARE(at<ImageBox>("anda")->x(), 50 + 8 * tick);
        }
        QCOMPARE(at<ImageBox>("anda")->pos(), QPoint(162, 235));
        // The walk stops itself after the fourteenth tick and hands over to TimerTexto, which
        // shows the first speech bubble.
        QVERIFY(!at<QTimer>("piloto")->isActive());
        QVERIFY(at<QTimer>("TimerTexto")->isActive());
        QVERIFY(!at<ImageBox>("Bocadillo1")->isHidden());
        QVERIFY(!at<QLabel>("LabelBocadillo1")->isHidden());
        QVERIFY(at<QLabel>("labelBocadillo2")->isHidden());
        QCOMPARE(at<QLabel>("LabelCarreras")->toolTip(), QString("T306\nT551\n"));
        QCOMPARE(at<QLabel>("LabelCat")->toolTip(), QString("T224"));

        // One text tick swaps the bubble to the second text and stops the timer; the bubble image
        // stays.
        form->TimerTextoTimer();
        QVERIFY(!at<QLabel>("labelBocadillo2")->isHidden());
        QVERIFY(at<QLabel>("LabelBocadillo1")->isHidden());
        QVERIFY(!at<QTimer>("TimerTexto")->isActive());
        QVERIFY(!at<ImageBox>("Bocadillo1")->isHidden());
    }

    void entryTransition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("doorY");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("hint");
        // Columns: the label, the MenuChoice the click sets, the y where the door starts, the tile
        // column the zoom grows from (1 to 6), and that tile's top.
        QTest::newRow("degrees") << "LabelCarreras" << 1 << 170 << 1 << 0 << "T306\nT551\n";
        QTest::newRow("catalogue") << "LabelCat" << 2 << 170 << 2 << 0 << "T224";
        QTest::newRow("itineraries") << "LabelIti" << 3 << 170 << 3 << 0 << "T179\nT180";
        QTest::newRow("higher") << "LabelFpS" << 4 << 170 << 4 << 0 << "T318\nT316\nT317";
        QTest::newRow("intermediate") << "LabelFPM" << 5 << 170 << 5 << 0
                                      << "T113\nT154\nT155\nT156\nT157\nT158\nT159";
        QTest::newRow("basic") << "LabelFPip" << 6 << 170 << 6 << 0 << "T263\nT584";
        // The lower row zooms from the second copy of the tile, one tile height (340) down.
        QTest::newRow("professions") << "LabelProfe" << 7 << 510 << 2 << 340 << "T641";
        QTest::newRow("counselling") << "LabelCuesB" << 8 << 510 << 3 << 340 << "T305\nT301\nT302";
        QTest::newRow("questionnaires") << "LabelCuesE" << 9 << 510 << 4 << 340 << "T305\nT509 T510";
        QTest::newRow("assistant") << "LabelAsistente" << 11 << 510 << 6 << 340 << "";
    }
    void entryTransition()
    {
        QFETCH(QString, name);
        QFETCH(int, choice);
        QFETCH(int, doorY);
        QFETCH(int, column);
        QFETCH(int, top);
        QFETCH(QString, hint);
        QLabel* l = label(name);
        // Five walk ticks first, so the click lands in the middle of the intro and must stop both
        // intro timers.
        for (int i = 0; i < 5; ++i) form->pilotoTimer();

        QTest::mouseClick(l, Qt::LeftButton);

        QCOMPARE(MenuChoice, choice);
        QVERIFY(!at<QTimer>("piloto")->isActive());
        QVERIFY(!at<QTimer>("TimerTexto")->isActive());
        QVERIFY(at<QTimer>("TimerPuerta")->isActive());
        QVERIFY(form->TransitionRunning());
        // The clicked entry is marked with the background colour, and its tooltip is cleared while
        // the transition runs.
        QCOMPARE(backColour(l), toQColor(ColourBackground));
        QCOMPARE(l->toolTip(), QString());

        for (int tick = 0; tick < 5; ++tick) {
            form->TimerPuertaTimer();
            // The door sits 14 pixels right of the label and rises 10 pixels a tick; for the upper
            // row, tick 4 puts it at y 170 - 40 = 130.
            QCOMPARE(at<ImageBox>("anda")->pos(), QPoint(l->x() + 14, doorY - 10 * tick));
            QVERIFY(shows(at<ImageBox>("anda"), DoorFrames().image(tick)));
        }
        QVERIFY(!at<QTimer>("TimerPuerta")->isActive());
        QVERIFY(at<QTimer>("TimerZoom")->isActive());
        // After the fifth door tick the door timer gives way to the zoom, and the figure widget is
        // hidden.
        QVERIFY(at<ImageBox>("anda")->isHidden());

        // the zoom grows from the door's five ticks, ten pixels a tick; the open door stays
        // where the door last rose to
        for (int tick = 1; tick <= 10; ++tick) {
            form->TimerZoomTimer();
            // t is the zoom's growth so far; for column 1 of the upper row, tick 1 gives t = 15
            // and the rectangle from (-7, 0) to (231, 354).
            const int t = 5 + 10 * tick;
            // The open door stays at the top of its rise, four 10-pixel steps above doorY.
            QVERIFY(openDoorShownAt(at<ImageBox>("anda")->parentWidget(), QPoint(l->x() + 14, doorY - 40)));
            QCOMPARE(form->ZoomRect(), QRect(QPoint((column - 1) * 225 - t / 2, top),
                                             QPoint(column * 225 + t / 2 - 1, 340 + top + t - 1)));
            QVERIFY(at<QTimer>("TimerZoom")->isActive());
            QVERIFY(desk->messages.isEmpty());
        }
        // the eleventh tick opens the section; this build has none of them registered
        form->TimerZoomTimer();
        QVERIFY(!at<QTimer>("TimerZoom")->isActive());
        // With no section registered for the choice, the desktop shows the not-available text once
        // and the menu stays up.
        QCOMPARE(desk->messages, QStringList{SectionNotAvailableText()});
        QVERIFY(form->isVisible());
        QVERIFY(!form->TransitionRunning());
        QVERIFY(form->ZoomRect().isEmpty());
        // The hint comes back and the chosen entry keeps its mark when the transition ends.
        QCOMPARE(l->toolTip(), hint);
        QCOMPARE(backColour(l), toQColor(ColourBackground));
        // Another label, LabelCat when LabelIti is the chosen one, stays white, so only the chosen
        // entry is marked.
        QCOMPARE(backColour(at<QLabel>("LabelIti") == l ? at<QLabel>("LabelCat") : at<QLabel>("LabelIti")), QColor(Qt::white));
        QCOMPARE(AssistantActive, 0);
    }

    void transitionFramesOnScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("upper row, first column") << "LabelCarreras";
        QTest::newRow("lower row") << "LabelCuesE";
    }
    // Each frame of the door and of the zoom repaints all that it changes: the screen shows
    // the window as it draws itself whole.
    void transitionFramesOnScreen()
    {
        QFETCH(QString, name);
        // A tile with a pattern, so that the zoom differs from the background it grows over.
        MenuTileBitmap = QImage(225, 340, QImage::Format_RGB32);
        for (int y = 0; y < 340; ++y)
            for (int x = 0; x < 225; ++x) MenuTileBitmap.setPixel(x, y, qRgb(x, (x * y) % 256, y % 256));
        form = std::make_unique<Tform0>();
        SetWindow(WindowId::form0, form.get());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // screen reads what is really on the display for the window, while whole renders the
        // widget afresh; the two can match only if every tick repainted all that it changed.
        auto screen = [this] {
            return form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        auto whole = [this] { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        // One fake section stands in for both Form1 and Form2, the windows that the two rows'
        // labels open.
        FakeSection section("section");
        SetStandIn(WindowId::Form1, &section);
        SetStandIn(WindowId::Form2, &section);
        // The test gives the ticks; the timers do not tick meanwhile.
        at<QTimer>("TimerPuerta")->setInterval(60000);
        at<QTimer>("TimerZoom")->setInterval(60000);

        QTest::mouseClick(label(name), Qt::LeftButton);
        int frames = 0;
        while (at<QTimer>("TimerPuerta")->isActive()) {
            form->TimerPuertaTimer();
            // QTRY_COMPARE retries while events are processed, giving the repaint time to reach
            // the screen.
            QTRY_COMPARE(screen(), whole());
            ++frames;
        }
        while (at<QTimer>("TimerZoom")->isActive()) {
            form->TimerZoomTimer();
            if (!form->TransitionRunning()) break;  // the last tick opens the section
            QVERIFY(!form->ZoomRect().isEmpty());
            QTRY_COMPARE(screen(), whole());
            ++frames;
        }
        // Five door frames and ten zoom frames; the tick that opens the section is left out by the
        // break.
        QCOMPARE(frames, 5 + 10);
        QVERIFY(section.isVisible());
    }

    // Which window each entry opens and the shared state it sets; the state of the section
    // windows themselves is tested on the window set (test_sectionentries).
    void sectionOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("window");
        QTest::newRow("degrees") << "LabelCarreras" << int(WindowId::Form1);
        QTest::newRow("catalogue") << "LabelCat" << int(WindowId::FormCat);
        QTest::newRow("itineraries") << "LabelIti" << int(WindowId::Form2);
        QTest::newRow("higher") << "LabelFpS" << int(WindowId::Form8);
        QTest::newRow("intermediate") << "LabelFPM" << int(WindowId::Form3);
        QTest::newRow("basic") << "LabelFPip" << int(WindowId::FIniPro);
        QTest::newRow("professions") << "LabelProfe" << int(WindowId::profe);
        QTest::newRow("counselling") << "LabelCuesB" << int(WindowId::FormCon);
        QTest::newRow("questionnaires") << "LabelCuesE" << int(WindowId::Form2);
        QTest::newRow("assistant") << "LabelAsistente" << int(WindowId::Form5);
    }
    void sectionOpens()
    {
        QFETCH(QString, name);
        QFETCH(int, window);
        FakeSection section("section");
        // The fake section is registered under the row's window, so the click opens it instead of
        // showing the not-available message.
        SetStandIn(WindowId(window), &section);

        QTest::mouseClick(label(name), Qt::LeftButton);
        // One door tick is enough for the section to be getting ready for its first show.
        form->TimerPuertaTimer();
        // the section's window is readied while the door opens
        QVERIFY(PreparingFirstShow(&section));
        QCOMPARE(finishTransition(*form), 10);

        QVERIFY(desk->messages.isEmpty());
        QVERIFY(section.isVisible());
        // Once a section opens, the menu hides.
        QVERIFY(form->isHidden());

        const auto id = WindowId(window);
        // Only the assistant entry sets AssistantActive; Form3 clears MedioFromAssistant; FIniPro
        // sets browsing by title, clears browsing by place and resets HelpStep to 0, while every
        // other window leaves HelpStep at 7.
        QCOMPARE(AssistantActive, id == WindowId::Form5 ? 1 : 0);
        QCOMPARE(MedioFromAssistant, id == WindowId::Form3 ? 0 : 1);
        QCOMPARE(BrowseByTitle, id == WindowId::FIniPro ? 1 : 0);
        QCOMPARE(BrowseByPlace, id == WindowId::FIniPro ? 0 : 1);
        QCOMPARE(HelpStep, id == WindowId::FIniPro ? 0 : 7);

        // back in the main menu the chosen entry keeps its colour; the intro does not replay
        if (id == WindowId::Form5) AssistantActive = 0;  // the assistant's own way back
        ReturnFromSection(&section);
        QVERIFY(form->isVisible());
        QCOMPARE(backColour(label(name)), toQColor(ColourBackground));
        QVERIFY(!at<QTimer>("piloto")->isActive());
        QVERIFY(!form->TransitionRunning());
        // Reset once more, so no assistant flag set here reaches the next test.
        AssistantActive = 0;
    }

    void secondClickDuringTransitionIsIgnored()
    {
        FakeSection degrees("Form1"), itineraries("Form2");
        SetStandIn(WindowId::Form1, &degrees);
        SetStandIn(WindowId::Form2, &itineraries);
        QTest::mouseClick(at<QLabel>("LabelCarreras"), Qt::LeftButton);
        // The first door tick has run before the second click on LabelIti.
        form->TimerPuertaTimer();
        QTest::mouseClick(at<QLabel>("LabelIti"), Qt::LeftButton);
        form->TimerPuertaTimer();
        while (at<QTimer>("TimerPuerta")->isActive()) form->TimerPuertaTimer();
        form->TimerZoomTimer();
        // Further clicks during the zoom, on a menu entry, on the exit label and on the language
        // entry, are all ignored too.
        QTest::mouseClick(at<QLabel>("LabelIti"), Qt::LeftButton);
        QTest::mouseClick(at<QLabel>("LabelDejar"), Qt::LeftButton);
        QTest::mouseClick(at<QLabel>("LabelConfig"), Qt::LeftButton);
        // The language panel stays hidden, the choice stays on the first entry, and the door stays
        // where LabelCarreras at x 72 placed it, 86.
        QVERIFY(at<Panel>("PanelConfig")->isHidden());
        QCOMPARE(MenuChoice, 1);
        QCOMPARE(at<ImageBox>("anda")->x(), 72 + 14);  // the first entry's door
        finishTransition(*form);
        QVERIFY(degrees.isVisible());
        // Only the first entry's section opens, and the ignored entry is never marked.
        QVERIFY(itineraries.isHidden());
        QCOMPARE(backColour(at<QLabel>("LabelIti")), QColor(Qt::white));
        QVERIFY(desk->messages.isEmpty());
    }

    void exitDoor()
    {
        QTest::mouseClick(at<QLabel>("LabelDejar"), Qt::LeftButton);
        // With no window registered for Certifica yet, the left click on the exit label only shows
        // the not-available text and leaves HelpStep at 7.
        QCOMPARE(desk->messages, QStringList{SectionNotAvailableText()});
        QVERIFY(form->isVisible());
        QCOMPARE(HelpStep, 7);

        FakeSection certificates("Certifica");
        SetStandIn(WindowId::Certifica, &certificates);
        // A right click on the exit picture opens the registered certificates window, hides the
        // menu and sets HelpStep to 0.
        QTest::mouseClick(at<ImageBox>("ImageDejar"), Qt::RightButton);
        QVERIFY(certificates.isVisible());
        QVERIFY(form->isHidden());
        QCOMPARE(HelpStep, 0);
    }

    void hover()
    {
        // The exit label starts in pure red.
        QCOMPARE(textColour(at<QLabel>("LabelDejar")), toQColor(0xFF0000));
        moveOver(at<QLabel>("LabelIti"));
        moveOver(at<QLabel>("LabelDejar"));
        // Moving onto one label does not reset the one before: LabelIti and LabelDejar both keep
        // the hover colour, and a label never hovered keeps the menu text colour.
        QCOMPARE(textColour(at<QLabel>("LabelIti")), toQColor(ColourHover));
        QCOMPARE(textColour(at<QLabel>("LabelDejar")), toQColor(ColourHover));
        QCOMPARE(textColour(at<QLabel>("LabelCat")), toQColor(ColourMenuText));
        // Moving over the background puts every menu label back to the menu text colour and the
        // exit label to its own colour.
        moveOver(at<ImageBox>("mosaico"));
        for (QLabel* l : MenuLabels(form.get())) QCOMPARE(textColour(l), toQColor(ColourMenuText));
        QCOMPARE(textColour(at<QLabel>("LabelDejar")), toQColor(ColourExitLabel));
    }

    // Left from the assistant another way (a section's close box that shows this window): the
    // assistant is closed and later sections come back here.
    void backHereLeavesTheAssistant()
    {
        FakeSection assistant("Form5"), section("FormCat"), later("Form1");
        SetStandIn(WindowId::Form5, &assistant);
        QTest::mouseClick(at<QLabel>("LabelAsistente"), Qt::LeftButton);
        finishTransition(*form);
        QCOMPARE(AssistantActive, 1);
        QVERIFY(assistant.isVisible());
        // The section replaces the assistant while AssistantActive is still 1, so its return goes
        // back to the assistant.
        ShowInstead(&assistant, &section);
        // A section that returns to the assistant and then shows this window anyway.
        ReturnFromSection(&section);
        // Showing the menu directly clears AssistantActive and hides the assistant.
        form->show();
        QCOMPARE(AssistantActive, 0);
        QVERIFY(form->isVisible());
        QVERIFY(assistant.isHidden());
        // A section opened after that returns to the menu, and the assistant stays hidden.
        ShowInstead(form.get(), &later);
        ReturnFromSection(&later);
        QVERIFY(form->isVisible());
        QVERIFY(assistant.isHidden());
        QVERIFY(later.isHidden());
    }

    void escapeAnsweredNoKeepsTheWindow()
    {
        // One walk tick, so the intro is running when Esc comes.
        form->pilotoTimer();
        desk->answerDialog(kModalNo);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(desk->dialogs, 1);
        // The question shown is the text set on form4's LabelNombre.
        QCOMPARE(control<QLabel>(&form4(), "LabelNombre")->text(), QString("T49"));
        QVERIFY(form->isVisible());
        // Answering No does not mark the start as failed.
        QCOMPARE(StartupFailed, 0);
        // the intro does not resume
        QVERIFY(!at<QTimer>("piloto")->isActive());
        QVERIFY(!at<QTimer>("TimerTexto")->isActive());
    }

    void closeBoxDuringTransitionAnsweredNo()
    {
        QTest::mouseClick(at<QLabel>("LabelIti"), Qt::LeftButton);
        while (at<QTimer>("TimerPuerta")->isActive()) form->TimerPuertaTimer();
        // One zoom tick, so the close box comes in the middle of the zoom.
        form->TimerZoomTimer();
        desk->answerDialog(kModalNo);
        // close returns false when the answer is No, and the window stays open.
        QVERIFY(!form->close());
        QCOMPARE(desk->dialogs, 1);
        QVERIFY(form->isVisible());
        QVERIFY(!at<QTimer>("TimerZoom")->isActive());
        // the stopped transition does not lock the menu
        QVERIFY(!form->TransitionRunning());
        QVERIFY(form->ZoomRect().isEmpty());
        // A new click starts a fresh transition, with the new choice and a running door timer.
        QTest::mouseClick(at<QLabel>("LabelCat"), Qt::LeftButton);
        QCOMPARE(MenuChoice, 2);
        QVERIFY(at<QTimer>("TimerPuerta")->isActive());
    }

    // Esc and No while the door is half open: the door goes and the entry's card is whole again.
    void escapeDuringTheDoorAnsweredNo()
    {
        QTest::mouseClick(at<QLabel>("LabelCuesB"), Qt::LeftButton);
        // Two door ticks leave the door half open and the figure widget visible.
        form->TimerPuertaTimer();
        form->TimerPuertaTimer();
        QVERIFY(at<ImageBox>("anda")->isVisible());
        desk->answerDialog(kModalNo);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(desk->dialogs, 1);
        QVERIFY(form->isVisible());
        QVERIFY(!at<QTimer>("TimerPuerta")->isActive());
        // Answering No stops the door, hides it and leaves no zoom rectangle.
        QVERIFY(at<ImageBox>("anda")->isHidden());
        QVERIFY(form->ZoomRect().isEmpty());
    }

    void escapeAnsweredYesEndsTheLoop()
    {
        desk->answerDialog(kModalYes);
        bool loopEnded = false;
        // The Esc press is queued, so it arrives only once the event loop below is running.
        QTimer::singleShot(0, form.get(), [&] { QTest::keyClick(form.get(), Qt::Key_Escape); });
        QTimer guard;
        guard.setSingleShot(true);
        // If the loop has not ended after five seconds, the guard ends it with 99, so a hang fails
        // the test instead of blocking it.
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        const int rc = QCoreApplication::exec();
        // Any return code other than the guard's means that answering Yes ended the loop.
        loopEnded = rc != 99;
        QVERIFY(loopEnded);
        QCOMPARE(desk->dialogs, 1);  // asked once, although quitting closes every window
        // Quitting through Esc marks the start as failed and hides the window with the intro
        // stopped.
        QCOMPARE(StartupFailed, 1);
        QVERIFY(form->isHidden());
        QVERIFY(!at<QTimer>("piloto")->isActive());
    }

    void backButtonAsks()
    {
        desk->answerDialog(kModalNo);
        // The back button asks the same question; with No the window stays.
        QTest::mouseClick(at<GradientButton>("BotRetroce"), Qt::LeftButton);
        QCOMPARE(desk->dialogs, 1);
        QVERIFY(form->isVisible());
    }

    void missingSignEndsTheStart()
    {
        // The form from init is dropped first, so the checks below see only the form built here.
        form.reset();
        // The fixture is built with false; the message below shows that rotulon.bmp is then
        // missing.
        ShellFixture noSign(false);
        Tform0 f;
        // Building the form alone marks the start as failed, shows exactly one message naming the
        // file, and never starts the intro.
        QCOMPARE(StartupFailed, 1);
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].startsWith("Faltan ficheros ("));
        QVERIFY(desk->messages[0].contains("rotulon.bmp"));
        QVERIFY(!control<QTimer>(&f, "piloto")->isActive());
    }

    void unreadableSignEndsTheStart()
    {
        form.reset();
        ShellFixture badSign(false);
        // The file exists now, but its bytes are not an image, so it cannot be read.
        badSign.data.write("rotulon.bmp", "not a picture");
        Tform0 f;
        QCOMPARE(StartupFailed, 1);
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("rotulon.bmp"));
        QVERIFY(!control<QTimer>(&f, "piloto")->isActive());
    }
};

// Makes the test's main function, which creates the application and runs every private slot; the
// moc include is needed because a Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPrincipal)
#include "test_principal.moc"
