#include "controls.h"
#include "recordingdesktop.h"
#include "shellfixture.h"

#include "dialogs/aviso.h"
#include "shared/colours.h"
#include "shared/data/comunes.h"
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

QImage normalised(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

bool shows(const ImageBox* box, const QImage& frame)
{
    return normalised(box->picture().toImage()) == normalised(frame);
}

QColor textColour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
QColor backColour(const QLabel* l) { return l->palette().color(QPalette::Window); }

void moveOver(QWidget* w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Runs the door and the zoom to their end, tick by tick; returns the zoom's drawing ticks.
int finishTransition(Tform0& f)
{
    while (f.TimerPuerta->isActive()) f.TimerPuertaTimer();
    int drawn = 0;
    while (f.TimerZoom->isActive()) {
        f.TimerZoomTimer();
        if (f.TimerZoom->isActive()) ++drawn;
    }
    return drawn;
}

}  // namespace

class TestPrincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<RecordingDesktop> desk;
    std::unique_ptr<Tform0> form;

    QLabel* label(const QString& name) { return form->findChild<QLabel*>(name); }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        desk = std::make_unique<RecordingDesktop>();
        form = std::make_unique<Tform0>();
        SetWindow(WindowId::form0, form.get());
        form->show();
    }
    void cleanup()
    {
        form.reset();
        desk.reset();
        fx.reset();
    }

    void creation()
    {
        QCOMPARE(MedioFromAssistant, 1);
        QCOMPARE(AssistantActive, 0);
        QVERIFY(form->piloto->isActive());
        QCOMPARE(form->piloto->interval(), 200);
        QCOMPARE(form->TimerTexto->interval(), 3000);
        QCOMPARE(form->TimerPuerta->interval(), 200);
        QCOMPARE(form->TimerZoom->interval(), 100);
        QCOMPARE(form->anda->geometry(), QRect(50, 235, 56, 168));
        QCOMPARE(form->TileWidth, 225);
        QCOMPARE(form->TileHeight, 340);
        QCOMPARE(form->DoorStep, 10);
        QVERIFY(form->Bocadillo1->isHidden());
        QVERIFY(!form->ImageDejar->picture().isNull());
        // the background is the tile repeated from the top-left corner
        const QImage bg = form->mosaico->picture().toImage();
        QCOMPARE(bg.size(), QSize(1330, 750));
        QCOMPARE(bg.pixelColor(1329, 749), MenuTileBitmap.pixelColor(1329 % 225, 749 % 340));
        QVERIFY(desk->messages.isEmpty());
    }

    void menuLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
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
        while (form->piloto->isActive()) form->pilotoTimer();
        QCOMPARE(l->toolTip(), hint);
    }

    void otherTexts()
    {
        QCOMPARE(form->LabelDejar->text(), QString("T587\nT588"));
        QCOMPARE(form->LabelDejar->toolTip(), QString("T580"));
        QCOMPARE(form->ImageDejar->toolTip(), QString("T580"));
        QCOMPARE(form->BotRetroce->text(), QString("T222"));
        QVERIFY(form->BotRetroce->font().bold());
        QCOMPARE(form->LabelBocadillo1->text(), QString("T705\nT175 2025/26."));
        QCOMPARE(form->labelBocadillo2->text(), QString("T16\nT265\nT266\nT267"));
        QCOMPARE(form->LabelProfe->font().pointSize(), 9);
        QCOMPARE(form->LabelBocadillo1->font().pointSize(), 9);
    }

    void walk()
    {
        const int frames[] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};
        for (int tick = 1; tick <= 14; ++tick) {
            QVERIFY(form->piloto->isActive());
            QVERIFY(form->Bocadillo1->isHidden());
            form->pilotoTimer();
            QVERIFY2(shows(form->anda, WalkingFrames().image(frames[tick - 1])), qPrintable(QString::number(tick)));
            QCOMPARE(form->anda->x(), 50 + 8 * tick);
        }
        QCOMPARE(form->anda->pos(), QPoint(162, 235));
        QVERIFY(!form->piloto->isActive());
        QVERIFY(form->TimerTexto->isActive());
        QVERIFY(!form->Bocadillo1->isHidden());
        QVERIFY(!form->LabelBocadillo1->isHidden());
        QVERIFY(form->labelBocadillo2->isHidden());
        QVERIFY(form->HintShown(form->LabelCarreras));
        QVERIFY(form->HintShown(form->LabelCat));

        form->TimerTextoTimer();
        QVERIFY(!form->labelBocadillo2->isHidden());
        QVERIFY(form->LabelBocadillo1->isHidden());
        QVERIFY(!form->TimerTexto->isActive());
        QVERIFY(!form->Bocadillo1->isHidden());
    }

    void entryTransition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("doorY");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("top");
        QTest::newRow("degrees") << "LabelCarreras" << 1 << 170 << 1 << 0;
        QTest::newRow("catalogue") << "LabelCat" << 2 << 170 << 2 << 0;
        QTest::newRow("itineraries") << "LabelIti" << 3 << 170 << 3 << 0;
        QTest::newRow("higher") << "LabelFpS" << 4 << 170 << 4 << 0;
        QTest::newRow("intermediate") << "LabelFPM" << 5 << 170 << 5 << 0;
        QTest::newRow("basic") << "LabelFPip" << 6 << 170 << 6 << 0;
        // The lower row zooms from the second copy of the tile, one tile height (340) down.
        QTest::newRow("professions") << "LabelProfe" << 7 << 510 << 2 << 340;
        QTest::newRow("counselling") << "LabelCuesB" << 8 << 510 << 3 << 340;
        QTest::newRow("questionnaires") << "LabelCuesE" << 9 << 510 << 4 << 340;
        QTest::newRow("assistant") << "LabelAsistente" << 11 << 510 << 6 << 340;
    }
    void entryTransition()
    {
        QFETCH(QString, name);
        QFETCH(int, choice);
        QFETCH(int, doorY);
        QFETCH(int, column);
        QFETCH(int, top);
        QLabel* l = label(name);
        for (int i = 0; i < 5; ++i) form->pilotoTimer();

        QTest::mouseClick(l, Qt::LeftButton);

        QCOMPARE(MenuChoice, choice);
        QVERIFY(!form->piloto->isActive());
        QVERIFY(!form->TimerTexto->isActive());
        QVERIFY(form->TimerPuerta->isActive());
        QVERIFY(form->TransitionRunning());
        QCOMPARE(backColour(l), toQColor(ColourBackground));
        QVERIFY(!form->HintShown(l));
        QCOMPARE(form->DoorX, l->x() + 14);
        QCOMPARE(form->DoorY, doorY);

        for (int tick = 0; tick < 5; ++tick) {
            form->TimerPuertaTimer();
            QCOMPARE(form->anda->pos(), QPoint(l->x() + 14, doorY - 10 * tick));
            QVERIFY(shows(form->anda, DoorFrames().image(tick)));
        }
        QVERIFY(!form->TimerPuerta->isActive());
        QVERIFY(form->TimerZoom->isActive());
        QVERIFY(form->anda->isHidden());
        QCOMPARE(form->DoorTick, 5);
        QCOMPARE(form->DoorLastY, doorY - 40);

        for (int tick = 1; tick <= 10; ++tick) {
            form->TimerZoomTimer();
            const int t = 5 + 10 * tick;
            QCOMPARE(form->DoorTick, t);
            QCOMPARE(form->ZoomRect(), QRect(QPoint((column - 1) * 225 - t / 2, top),
                                             QPoint(column * 225 + t / 2 - 1, 340 + top + t - 1)));
            QVERIFY(form->TimerZoom->isActive());
            QVERIFY(desk->messages.isEmpty());
        }
        // the eleventh tick opens the section; this build has none of them registered
        form->TimerZoomTimer();
        QVERIFY(!form->TimerZoom->isActive());
        QCOMPARE(desk->messages, QStringList{SectionNotAvailableText()});
        QVERIFY(form->isVisible());
        QVERIFY(!form->TransitionRunning());
        QVERIFY(form->ZoomRect().isEmpty());
        QVERIFY(form->HintShown(l));
        QCOMPARE(backColour(l), toQColor(ColourBackground));
        QCOMPARE(backColour(form->LabelIti == l ? form->LabelCat : form->LabelIti), QColor(Qt::white));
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
        auto screen = [this] {
            return form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        auto whole = [this] { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        FakeSection section("section");
        SetWindow(WindowId::Form1, &section);
        SetWindow(WindowId::Form2, &section);
        // The test gives the ticks; the timers do not tick meanwhile.
        form->TimerPuerta->setInterval(60000);
        form->TimerZoom->setInterval(60000);

        QTest::mouseClick(label(name), Qt::LeftButton);
        int frames = 0;
        while (form->TimerPuerta->isActive()) {
            form->TimerPuertaTimer();
            QTRY_COMPARE(screen(), whole());
            ++frames;
        }
        while (form->TimerZoom->isActive()) {
            form->TimerZoomTimer();
            if (!form->TransitionRunning()) break;  // the last tick opens the section
            QVERIFY(!form->ZoomRect().isEmpty());
            QTRY_COMPARE(screen(), whole());
            ++frames;
        }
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
        SetWindow(WindowId(window), &section);

        QTest::mouseClick(label(name), Qt::LeftButton);
        form->TimerPuertaTimer();
        // the section's window is readied while the door opens
        QVERIFY(PreparingFirstShow(&section));
        QCOMPARE(finishTransition(*form), 10);

        QVERIFY(desk->messages.isEmpty());
        QVERIFY(section.isVisible());
        QVERIFY(form->isHidden());

        const auto id = WindowId(window);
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
        QVERIFY(!form->piloto->isActive());
        QVERIFY(!form->TransitionRunning());
        AssistantActive = 0;
    }

    void secondClickDuringTransitionIsIgnored()
    {
        FakeSection degrees("Form1"), itineraries("Form2");
        SetWindow(WindowId::Form1, &degrees);
        SetWindow(WindowId::Form2, &itineraries);
        QTest::mouseClick(form->LabelCarreras, Qt::LeftButton);
        form->TimerPuertaTimer();
        QTest::mouseClick(form->LabelIti, Qt::LeftButton);
        form->TimerPuertaTimer();
        while (form->TimerPuerta->isActive()) form->TimerPuertaTimer();
        form->TimerZoomTimer();
        QTest::mouseClick(form->LabelIti, Qt::LeftButton);
        QTest::mouseClick(form->LabelDejar, Qt::LeftButton);
        QTest::mouseClick(form->LabelConfig, Qt::LeftButton);
        QVERIFY(form->PanelConfig->isHidden());
        QCOMPARE(MenuChoice, 1);
        QCOMPARE(form->DoorX, 72 + 14);
        finishTransition(*form);
        QVERIFY(degrees.isVisible());
        QVERIFY(itineraries.isHidden());
        QCOMPARE(backColour(form->LabelIti), QColor(Qt::white));
        QVERIFY(desk->messages.isEmpty());
    }

    void exitDoor()
    {
        QTest::mouseClick(form->LabelDejar, Qt::LeftButton);
        QCOMPARE(desk->messages, QStringList{SectionNotAvailableText()});
        QVERIFY(form->isVisible());
        QCOMPARE(HelpStep, 7);

        FakeSection certificates("Certifica");
        SetWindow(WindowId::Certifica, &certificates);
        QTest::mouseClick(form->ImageDejar, Qt::RightButton);
        QVERIFY(certificates.isVisible());
        QVERIFY(form->isHidden());
        QCOMPARE(HelpStep, 0);
    }

    void hover()
    {
        QCOMPARE(textColour(form->LabelDejar), toQColor(0xFF0000));
        moveOver(form->LabelIti);
        moveOver(form->LabelDejar);
        QCOMPARE(textColour(form->LabelIti), toQColor(ColourHover));
        QCOMPARE(textColour(form->LabelDejar), toQColor(ColourHover));
        QCOMPARE(textColour(form->LabelCat), toQColor(ColourMenuText));
        moveOver(form->mosaico);
        for (QLabel* l : form->MenuLabels()) QCOMPARE(textColour(l), toQColor(ColourMenuText));
        QCOMPARE(textColour(form->LabelDejar), toQColor(ColourExitLabel));
    }

    // Left from the assistant another way (a section's close box that shows this window): the
    // assistant is closed and later sections come back here.
    void backHereLeavesTheAssistant()
    {
        FakeSection assistant("Form5"), section("FormCat"), later("Form1");
        SetWindow(WindowId::Form5, &assistant);
        QTest::mouseClick(form->LabelAsistente, Qt::LeftButton);
        finishTransition(*form);
        QCOMPARE(AssistantActive, 1);
        QVERIFY(assistant.isVisible());
        ShowInstead(&assistant, &section);
        // A section that returns to the assistant and then shows this window anyway.
        ReturnFromSection(&section);
        form->show();
        QCOMPARE(AssistantActive, 0);
        QVERIFY(form->isVisible());
        QVERIFY(!assistant.isVisible());
        ShowInstead(form.get(), &later);
        ReturnFromSection(&later);
        QVERIFY(form->isVisible());
        QVERIFY(!assistant.isVisible());
        QVERIFY(!later.isVisible());
    }

    void escapeAnsweredNoKeepsTheWindow()
    {
        form->pilotoTimer();
        desk->answerDialog(kModalNo);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(desk->dialogs, 1);
        QCOMPARE(control<QLabel>(&form4(), "LabelNombre")->text(), QString("T49"));
        QVERIFY(form->isVisible());
        QCOMPARE(StartupFailed, 0);
        // the intro does not resume
        QVERIFY(!form->piloto->isActive());
        QVERIFY(!form->TimerTexto->isActive());
    }

    void closeBoxDuringTransitionAnsweredNo()
    {
        QTest::mouseClick(form->LabelIti, Qt::LeftButton);
        while (form->TimerPuerta->isActive()) form->TimerPuertaTimer();
        form->TimerZoomTimer();
        desk->answerDialog(kModalNo);
        QVERIFY(!form->close());
        QCOMPARE(desk->dialogs, 1);
        QVERIFY(form->isVisible());
        QVERIFY(!form->TimerZoom->isActive());
        // the stopped transition does not lock the menu
        QVERIFY(!form->TransitionRunning());
        QVERIFY(form->ZoomRect().isEmpty());
        QTest::mouseClick(form->LabelCat, Qt::LeftButton);
        QCOMPARE(MenuChoice, 2);
        QVERIFY(form->TimerPuerta->isActive());
    }

    // Esc and No while the door is half open: the door goes and the entry's card is whole again.
    void escapeDuringTheDoorAnsweredNo()
    {
        QTest::mouseClick(form->LabelCuesB, Qt::LeftButton);
        form->TimerPuertaTimer();
        form->TimerPuertaTimer();
        QVERIFY(form->anda->isVisible());
        desk->answerDialog(kModalNo);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(desk->dialogs, 1);
        QVERIFY(form->isVisible());
        QVERIFY(!form->TimerPuerta->isActive());
        QVERIFY(!form->anda->isVisible());
        QVERIFY(form->ZoomRect().isEmpty());
    }

    void escapeAnsweredYesEndsTheLoop()
    {
        desk->answerDialog(kModalYes);
        bool loopEnded = false;
        QTimer::singleShot(0, form.get(), [&] { QTest::keyClick(form.get(), Qt::Key_Escape); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        const int rc = QCoreApplication::exec();
        loopEnded = rc != 99;
        QVERIFY(loopEnded);
        QCOMPARE(desk->dialogs, 1);  // asked once, although quitting closes every window
        QCOMPARE(StartupFailed, 1);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->piloto->isActive());
    }

    void backButtonAsks()
    {
        desk->answerDialog(kModalNo);
        QTest::mouseClick(form->BotRetroce, Qt::LeftButton);
        QCOMPARE(desk->dialogs, 1);
        QVERIFY(form->isVisible());
    }

    void missingSignEndsTheStart()
    {
        form.reset();
        ShellFixture noSign(false);
        Tform0 f;
        QCOMPARE(StartupFailed, 1);
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].startsWith("Faltan ficheros ("));
        QVERIFY(desk->messages[0].contains("rotulon.bmp"));
        QVERIFY(!f.piloto->isActive());
    }

    void unreadableSignEndsTheStart()
    {
        form.reset();
        ShellFixture badSign(false);
        badSign.data.write("rotulon.bmp", "not a picture");
        Tform0 f;
        QCOMPARE(StartupFailed, 1);
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("rotulon.bmp"));
        QVERIFY(!f.piloto->isActive());
    }
};

QTEST_MAIN(TestPrincipal)
#include "test_principal.moc"
