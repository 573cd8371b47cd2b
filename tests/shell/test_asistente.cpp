/*
 * Exercises the assistant window TForm5: its layout, its captions, the scrolling welcome, each
 * stage's tour of texts and arrows, the helicopter flights, the choices that open section windows,
 * and the ways back out. Before each test, init builds a fresh fixture, a desktop that records
 * user messages, a fake main window and the form, and cleanup tears them down in reverse order.
 * Animations are driven by calling the timer slots by hand, so every pixel and tick is checked
 * without waiting on real time. Shared navigation flags are read back through navigationState to
 * see what a choice changed.
 */
#include "assistantways.h"
#include "controls.h"
#include "recordingdesktop.h"
#include "shellfixture.h"
#include "widgethelpers.h"

#include "frame/frame.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/pictures.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace tavrino;
using namespace tavrino::test;

namespace {

// Reads the colour the widget fills its background with, so panel colours can be compared with the
// expected RGB values.
QColor background(const QWidget* w) { return w->palette().color(QPalette::Window); }

// An information line as the loader keeps it: padded with blanks to the list width.
std::string infoLine(const std::string& text) { return text + std::string(text.size() < 60 ? 60 - text.size() : 0, ' '); }

// Fills the table from index 1 upward and sets the count, so readers see only these lines. Two
// lines give InfoLines[1], InfoLines[2] and InfoLineCount 2.
void setInfoLines(std::initializer_list<std::string> lines)
{
    int n = 0;
    for (const std::string& l : lines) InfoLines[std::size_t(++n)] = infoLine(l);
    InfoLineCount = n;
}

// The navigation state a choice may set, in one line.
QString navigationState()
{
    // Comparing the whole string at once shows, in one failure message, every flag that a choice
    // changed or left alone.
    return QStringLiteral("assistant=%1 menu=%2 title=%3 place=%4 medioFromAssistant=%5 questionnaire=%6")
        .arg(AssistantActive)
        .arg(MenuChoice)
        .arg(BrowseByTitle)
        .arg(BrowseByPlace)
        .arg(MedioFromAssistant)
        .arg(MedioQuestionnaireMode);
}

}  // namespace

// Each test gets fresh objects from init and drives timers by calling their slots directly, so
// each step of an animation can be checked deterministically.
class TestAsistente : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fx;
    // Collects the messages the assistant would show the user. Tests expect it to stay empty,
    // except when a section cannot be opened.
    std::unique_ptr<RecordingDesktop> desk;
    // Registered as form0, so the tests can see whether leaving the assistant brings the main
    // window back.
    std::unique_ptr<FakeSection> mainWindow;
    // The window under test, registered as Form5 so that the navigation code finds it.
    std::unique_ptr<TForm5> form;

    // The six timers that drive the welcome scroll, the two stage tours and the two helicopter
    // flights.
    QList<QTimer*> tourTimers() const
    {
        return {at<QTimer>("TimerComienzo"), at<QTimer>("TimerMueTexFleESO"), at<QTimer>("TimerMueTexFleBACHI"),
                at<QTimer>("TimerMueTexBotBACHI"), at<QTimer>("TimerVuela"), at<QTimer>("TimerVuela2")};
    }
    // True while any animation is still pending. Opening a section or leaving the assistant must
    // stop them all.
    bool anyTourTimer() const
    {
        for (QTimer* t : tourTimers())
            if (t->isActive()) return true;
        return false;
    }
    // Looks up a named child of the assistant form with the expected type.
    template <class T = QWidget>
    T* at(const char* name) const
    {
        return control<T>(form.get(), name);
    }
    // The same lookup for a name held in a QString, as the data-driven rows supply it.
    template <class T = QWidget>
    T* part(const QString& name) const
    {
        return at<T>(qPrintable(name));
    }
    // The main menu's entry 11: the assistant comes up with AssistantActive set.
    void open()
    {
        // Sets the two flags as the main menu's entry does, then shows the form in place of the
        // main window.
        AssistantActive = 1;
        MenuChoice = 11;
        ShowInstead(mainWindow.get(), form.get());
    }
    // Chooses a stage by its button and runs the slide until the texts start.
    void startStage(bool eso)
    {
        // A stage button starts TimerComienzo. Running its slot until that timer stops leaves the
        // stage with its text timer running, which stageTour sees after two ticks.
        QVERIFY(Press(form.get(), eso ? "BotEso" : "BotBachi"));
        while (at<QTimer>("TimerComienzo")->isActive()) form->TimerComienzoTimer();
    }
    // Brings a stage's button in as the user does: the stage, its tour, its arrow.
    bool reveal(const QString& button) { return RevealAssistantButton(form.get(), button); }
    // With the button shown, another arrow of its stage sends the helicopter off again: the
    // button can be clicked while the flight runs.
    QTimer* flyElsewhere(const QString& button)
    {
        // Searches for a different arrow of the same stage. Pressing it starts that stage's flight
        // (TimerVuela for ESO, TimerVuela2 for Bachillerato) while the revealed button stays
        // shown. Returns null if there is no such arrow or the press fails.
        const AssistantWay* way = AssistantWayTo(button);
        for (const AssistantWay& other : AssistantWays())
            if (other.eso == way->eso && QString(other.arrow) != way->arrow) {
                if (!Press(form.get(), other.arrow)) return nullptr;
                return at<QTimer>(way->eso ? "TimerVuela" : "TimerVuela2");
            }
        return nullptr;
    }

private slots:
    // Builds everything in order: the handover state, a 1920x1080 screen at 96 dpi, the background
    // picture the form loads, an 83x28 helicopter bitmap, two info lines and the main window. The
    // form comes last, so it is built with all of this in place.
    void init()
    {
        ResetHandOverState();
        fx = std::make_unique<ShellFixture>();
        desk = std::make_unique<RecordingDesktop>();
        SetFrameScreen(ScreenArea{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 96});
        QImage fondo(64, 48, QImage::Format_RGB32);
        fondo.fill(QColor(0xE8, 0xF4, 0xF8));
        // Saved as fondo.jpg in the data folder. creation then expects the Fondo box to hold a
        // picture.
        QVERIFY(fondo.save(QString::fromStdString(fx->data.path("fondo.jpg").string()), "JPG"));
        HelicopterBitmap = QImage(83, 28, QImage::Format_RGB32);
        HelicopterBitmap.fill(Qt::yellow);
        // A line is cut to 60 characters, which leaves 58 after its two-character section number,
        // as the long row of diversificationList expects.
        ListWidth = 60;
        setInfoLines({" 5-Diversificacion", "17Prueba de acceso"});
        mainWindow = std::make_unique<FakeSection>("form0");
        SetStandIn(WindowId::form0, mainWindow.get());
        mainWindow->show();
        form = std::make_unique<TForm5>();
        SetWindow(WindowId::Form5, form.get());
    }
    // Destroys the form before the window it replaced and the fixture last. MedioQuestionnaireMode
    // is cleared here because several tests set it to 1.
    void cleanup()
    {
        form.reset();
        mainWindow.reset();
        SetFrameScreen(std::nullopt);
        desk.reset();
        fx.reset();
        MedioQuestionnaireMode = 0;
    }

    // Checks the form as built: frameless at the fixture's 1330x750, with fixed panel geometry,
    // colours and timer intervals, no timer running and nothing shown to the user.
    void creation()
    {
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form->size(), QSize(1330, 750));
        QCOMPARE(HintPause(), 0);
        QVERIFY(!at<ImageBox>("Fondo")->picture().isNull());
        QCOMPARE(at<Panel>("PInicio")->geometry(), QRect(452, 134, 425, 481));
        QCOMPARE(at<Panel>("PanelEso")->geometry(), QRect(312, 88, 705, 513));
        QCOMPARE(at<Panel>("PanelBachi")->geometry(), QRect(312, 88, 705, 513));
        for (QLabel* l : {at<QLabel>("LabelT1"), at<QLabel>("LabelT2"), at<QLabel>("LabelT3"), at<QLabel>("LabelT5"), at<QLabel>("LabelT6"), at<QLabel>("LabelT7")}) {
            QCOMPARE(l->size(), QSize(161, 57));
            QCOMPARE(background(l), toQColor(0x9DFFFF));
            QVERIFY(l->isHidden());
        }
        for (QWidget* w : std::initializer_list<QWidget*>{at<Panel>("Panel1"), at<Panel>("Panel5"), at<Panel>("Panel9"), at<Panel>("Panel2"),
                                                          at<Panel>("Panel3"), at<QLabel>("LabelCentro"), at<QLabel>("LabelCentroB")})
            QCOMPARE(background(w), toQColor(0x9DFFFF));
        for (QWidget* w : {at<Panel>("PInicio"), at<Panel>("PanelEso"), at<Panel>("PanelBachi")})
            QCOMPARE(background(w), toQColor(ColourBackground));
        QCOMPARE(at<Panel>("Panel1")->x(), 358);
        QCOMPARE(at<QLabel>("LabelCentro")->width(), 152);
        QVERIFY(at<QLabel>("LabelCentro")->wordWrap());
        QCOMPARE(at<ImageBox>("he")->picture().size(), QSize(83, 28));
        // Welcome scroll 70 ms, slide 50 ms, texts and flights 100 ms.
        const std::pair<QTimer*, int> intervals[] = {
            {at<QTimer>("TimerComienzo"), 50},      {at<QTimer>("TimerMueTexFleESO"), 100}, {at<QTimer>("TimerMueTexFleBACHI"), 100},
            {at<QTimer>("TimerMueTexBotBACHI"), 70}, {at<QTimer>("TimerVuela"), 100},       {at<QTimer>("TimerVuela2"), 100},
        };
        for (const auto& [t, ms] : intervals) QCOMPARE(t->interval(), ms);
        QVERIFY(!anyTourTimer());
        // the stage buttons and arrows wait for the tour
        for (QPushButton* b : at<Panel>("PanelEso")->findChildren<QPushButton*>())
            if (b != at<QPushButton>("BotCerrar")) QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
        QVERIFY(desk->messages.isEmpty());
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("retro") << "BotRetroAsis" << "T82" << "";
        QTest::newRow("eso") << "BotEso" << "T12" << "";
        QTest::newRow("bachi") << "BotBachi" << "T33" << "";
        QTest::newRow("leave") << "BDejar" << "T587 T588" << "";
        QTest::newRow("basic") << "BGarantia" << "T263" << "";
        QTest::newRow("diversification") << "BotDiversi" << "T555" << "";
        QTest::newRow("itineraries") << "Biti" << "T21" << "T504\nT505\nT506\nT507\nT508";
        QTest::newRow("itineraries b") << "BitiB" << "T21" << "T504\nT505\nT506\nT507\nT508";
        QTest::newRow("intermediate") << "BtGM" << "T113" << "T494\nT495\nT496\nT497";
        QTest::newRow("catalogue") << "CatTit" << "T103" << "T224";
        QTest::newRow("catalogue b") << "CatTitB" << "T103" << "T224";
        QTest::newRow("questionnaires") << "BcBachi" << "T600" << "T509\nT510";
        QTest::newRow("professions") << "BotProfe" << "T623" << "T641";
        QTest::newRow("professions b") << "BotProfeB" << "T623" << "T641";
        QTest::newRow("to university") << "BotFP" << "de FP_GS a T46" << "T320";
        QTest::newRow("to higher") << "BotFP2" << "de FP_GM a FP_GS" << "";
        QTest::newRow("degrees") << "BiCar" << "T46" << "T476\nT477\nT478\nT479";
        QTest::newRow("higher") << "BFpTitGsAsis" << "T47" << "T472\nT473\nT474\nT475";
        QTest::newRow("counselling") << "BConsejoAsis" << "T52" << "T557";
        QTest::newRow("close") << "BotCerrar" << "T13" << "";
        QTest::newRow("close 2") << "BotCerrar2" << "T13" << "";
        QTest::newRow("eso title") << "L41" << "T601" << "";
        QTest::newRow("bachi title") << "Lb1" << "T602" << "";
        QTest::newRow("prompt") << "LabelCentro" << "T840" << "";
        QTest::newRow("prompt b") << "LabelCentroB" << "T840" << "";
        QTest::newRow("first eso text") << "LabelT1" << "T498\nT499" << "";
        QTest::newRow("second eso text") << "LabelT2" << "T492" << "";
        QTest::newRow("third eso text") << "LabelT3" << "T485\nT486" << "";
        QTest::newRow("first bachi text") << "LabelT5" << "T498\nT499" << "";
        QTest::newRow("second bachi text") << "LabelT6" << "T492" << "";
        QTest::newRow("third bachi text") << "LabelT7" << "T484" << "";
        QTest::newRow("arrow leave") << "Image2" << "" << "T587 T588\nT263\nT555";
        QTest::newRow("arrow studies") << "Image3" << "" << "T21\nT113\nT103";
        QTest::newRow("arrow questionnaires") << "Image4" << ""
                                              << "T466\nT467\nT468\nT469\nT470\nT471";
        QTest::newRow("arrow pathways") << "Image6" << "" << "T484";
        QTest::newRow("arrow bachi studies") << "Image7" << "" << "T46\nT47\nT21\nT103";
        QTest::newRow("arrow counselling") << "Image8" << "" << "T52";
    }
    // Buttons and labels compare their text, and labels must be plain text so that markup in a
    // line shows literally. Arrows are image boxes, so only their tooltip is checked. The window
    // title T338 is checked on every row.
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        open();
        QWidget* w = part(name);
        QVERIFY(w);
        if (auto* b = qobject_cast<QPushButton*>(w)) QCOMPARE(b->text(), caption);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            QCOMPARE(l->text(), caption);
            QCOMPARE(l->textFormat(), Qt::PlainText);
        }
        QCOMPARE(w->toolTip(), hint);
        QCOMPARE(form->windowTitle(), QString("T338"));
    }

    void startScreenScrollsTheWelcome()
    {
        open();
        QVERIFY(!at<Panel>("PInicio")->isHidden());
        QVERIFY(at<Panel>("PanelEso")->isHidden());
        QVERIFY(at<Panel>("PanelBachi")->isHidden());
        QVERIFY(at<QTimer>("TimerMueTexBotBACHI")->isActive());

        QLabel* text = at<QLabel>("Textoinicio");
        const int top = text->y();
        form->TimerMueTexBotBACHITimer();
        QCOMPARE(text->text(), QString("T457\n\nT458\nT459\nT460\n\nT461\nT462\nT463\nT464\nT465"));
        QCOMPARE(text->y(), top - 2);
        // it runs up out of its panel and starts again at the restart top
        int ticks = 1;
        // At 2 pixels a tick, the label needs more than (top + height) / 2 ticks to leave the
        // panel before it jumps back to y 57. The 1000-tick limit ends the loop if that never
        // happens.
        while (text->y() != 57 && ticks < 1000) {
            form->TimerMueTexBotBACHITimer();
            ++ticks;
        }
        QCOMPARE(text->y(), 57);
        QVERIFY(ticks > (top + text->height()) / 2);
        QVERIFY(at<QTimer>("TimerMueTexBotBACHI")->isActive());

        // a stage chosen ends the welcome
        QVERIFY(Press(form.get(), "BotEso"));
        QVERIFY(!at<QTimer>("TimerMueTexBotBACHI")->isActive());
        QVERIFY(at<Panel>("PInicio")->isHidden());
    }

    // Each stage can be chosen by its button, its coloured tile or its title label.
    void stageTour_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("eso");
        QTest::newRow("ESO button") << "BotEso" << true;
        QTest::newRow("ESO tile") << "Panel2" << true;
        QTest::newRow("ESO title") << "L41" << true;
        QTest::newRow("Bachillerato button") << "BotBachi" << false;
        QTest::newRow("Bachillerato tile") << "Panel3" << false;
        QTest::newRow("Bachillerato title") << "Lb1" << false;
    }
    void stageTour()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, eso);
        open();
        // Every control the tour touches is chosen per stage, so one body checks both tours.
        Panel* stage = eso ? at<Panel>("PanelEso") : at<Panel>("PanelBachi");
        Panel* other = eso ? at<Panel>("PanelBachi") : at<Panel>("PanelEso");
        Panel* picture = eso ? at<Panel>("p4") : at<Panel>("Pb");
        Panel* yellow = eso ? at<Panel>("Panel1") : at<Panel>("Panel5");
        QLabel* text = eso ? at<QLabel>("texto4") : at<QLabel>("TextoBa");
        QTimer* textTimer = eso ? at<QTimer>("TimerMueTexFleESO") : at<QTimer>("TimerMueTexFleBACHI");
        const std::array<QLabel*, 3> labels = eso ? std::array<QLabel*, 3>{at<QLabel>("LabelT1"), at<QLabel>("LabelT2"), at<QLabel>("LabelT3")}
                                                  : std::array<QLabel*, 3>{at<QLabel>("LabelT5"), at<QLabel>("LabelT6"), at<QLabel>("LabelT7")};
        const std::array<ImageBox*, 3> arrows = eso ? std::array<ImageBox*, 3>{at<ImageBox>("Image4"), at<ImageBox>("Image3"), at<ImageBox>("Image2")}
                                                    : std::array<ImageBox*, 3>{at<ImageBox>("Image8"), at<ImageBox>("Image7"), at<ImageBox>("Image6")};
        const QStringList texts = {"T498\nT499", "T492", eso ? "T485\nT486" : "T484"};
        auto textTick = [&] { eso ? form->TimerMueTexFleESOTimer() : form->TimerMueTexFleBACHITimer(); };

        // a stage's title shows once its stage is chosen, and chooses it again
        if (trigger == "L41" || trigger == "Lb1") QVERIFY(Press(form.get(), eso ? "BotEso" : "BotBachi"));
        QVERIFY(Press(part(trigger)));
        QVERIFY(!stage->isHidden());
        QVERIFY(other->isHidden());
        QVERIFY(at<Panel>("PInicio")->isHidden());
        QVERIFY(!at<QTimer>("TimerMueTexBotBACHI")->isActive());
        QVERIFY(!yellow->isHidden());
        QVERIFY(at<QTimer>("TimerComienzo")->isActive());

        // the yellow panel slides 4 pixels, then the texts start
        form->TimerComienzoTimer();
        QVERIFY(!picture->isHidden());
        // Panel1 starts at x 358, so one tick brings it to 354.
        QCOMPARE(yellow->x(), 354);
        QVERIFY(at<QTimer>("TimerComienzo")->isActive());
        form->TimerComienzoTimer();
        QVERIFY(!at<QTimer>("TimerComienzo")->isActive());
        QVERIFY(!text->isHidden());
        QVERIFY(textTimer->isActive());

        // each text: five ticks of pause, then 2 pixels a tick from 57 until it leaves the top
        const int ticksPerText = 5 + 29;
        for (int phase = 1; phase <= 3; ++phase) {
            for (int tick = 1; tick <= ticksPerText; ++tick) {
                textTick();
                if (tick == 1) {
                    // On each text's first tick the yellow panel jumps onto that text's label, and
                    // only the labels of texts already reached are shown. In phase 2, labels 0 and
                    // 1 show and label 2 stays hidden.
                    QCOMPARE(yellow->pos(), labels[size_t(phase - 1)]->pos());
                    QCOMPARE(text->text(), texts[phase - 1]);
                    QCOMPARE(text->y(), 57);
                    for (int l = 0; l < 3; ++l) QCOMPARE(labels[size_t(l)]->isHidden(), l >= phase);
                }
                if (tick == 3 && phase == 1) QVERIFY(!arrows[0]->isHidden());  // blinks every third tick
                if (tick == 6 && phase == 1) QVERIFY(arrows[0]->isHidden());
            }
            QVERIFY2(!arrows[size_t(phase - 1)]->isHidden(), "an arrow stays once its text is through");
        }
        QVERIFY(textTimer->isActive());
        // One tick past the third text ends the tour: the timer stops, the yellow panel hides, and
        // all labels and arrows remain shown.
        textTick();
        QVERIFY(!textTimer->isActive());
        QVERIFY(yellow->isHidden());
        for (int l = 0; l < 3; ++l) {
            QVERIFY(!labels[size_t(l)]->isHidden());
            QVERIFY(!arrows[size_t(l)]->isHidden());
        }
        QCOMPARE(labels[0]->text(), texts[0]);
    }

    // start is the helicopter's position once its arrow is pressed, and delta is its move per
    // tick. Three flights go diagonally, 2 pixels down a tick. buttons lists the stage buttons
    // that show when the flight ends.
    void arrowFlight_data()
    {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<bool>("eso");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("leaving") << "Image2" << true << QPoint(409, 126) << QPoint(4, 0)
                                 << QStringList{"BGarantia", "BDejar", "BotDiversi"};
        QTest::newRow("studies") << "Image3" << true << QPoint(409, 298) << QPoint(4, 0)
                                 << QStringList{"BtGM", "Biti", "CatTit"};
        QTest::newRow("questionnaires") << "Image4" << true << QPoint(409, 446) << QPoint(4, 2)
                                        << QStringList{"BcBachi", "BotProfe"};
        QTest::newRow("pathways") << "Image6" << false << QPoint(409, 128) << QPoint(4, 0)
                                  << QStringList{"BotFP", "BotFP2"};
        QTest::newRow("bachi studies") << "Image7" << false << QPoint(409, 278) << QPoint(4, 2)
                                       << QStringList{"BFpTitGsAsis", "BiCar", "CatTitB", "BitiB"};
        QTest::newRow("counselling") << "Image8" << false << QPoint(409, 398) << QPoint(4, 2)
                                     << QStringList{"BConsejoAsis", "BotProfeB"};
    }
    void arrowFlight()
    {
        QFETCH(QString, arrow);
        QFETCH(bool, eso);
        QFETCH(QPoint, start);
        QFETCH(QPoint, delta);
        QFETCH(QStringList, buttons);
        open();
        startStage(eso);
        // Runs the tour to its end, so every arrow is shown before one is pressed.
        RunAssistantTour(form.get(), eso);
        QVERIFY(Press(part(arrow)));

        QTimer* flight = eso ? at<QTimer>("TimerVuela") : at<QTimer>("TimerVuela2");
        ImageBox* heli = eso ? at<ImageBox>("he") : at<ImageBox>("HeB");
        // Pressing an arrow stops every other animation, leaving only this stage's flight.
        for (QTimer* t : tourTimers()) QCOMPARE(t->isActive(), t == flight);
        QCOMPARE(heli->pos(), start);

        Panel* stage = eso ? at<Panel>("PanelEso") : at<Panel>("PanelBachi");
        auto stageButtons = [&] {
            QStringList shown;
            for (QPushButton* b : stage->findChildren<QPushButton*>())
                if (!b->isHidden() && b != at<QPushButton>("BotCerrar") && b != at<QPushButton>("BotCerrar2")) shown << b->objectName();
            shown.sort();
            return shown;
        };
        auto tick = [&] { eso ? form->TimerVuelaTimer() : form->TimerVuela2Timer(); };
        // For 25 ticks the helicopter moves one delta a tick and no stage button is shown. Image4
        // goes from (409,446) to (509,496), and the 26th tick stops it at (513,498).
        for (int i = 1; i <= 25; ++i) {
            tick();
            QCOMPARE(heli->pos(), start + i * delta);
        }
        QVERIFY(!heli->isHidden());
        QVERIFY(flight->isActive());
        QVERIFY(stageButtons().isEmpty());
        tick();
        QVERIFY(!flight->isActive());
        QCOMPARE(heli->pos(), start + 26 * delta);
        buttons.sort();
        QCOMPARE(stageButtons(), buttons);

        // another flight counts its ticks from the start again
        const QString again = eso ? (arrow == "Image2" ? "Image3" : "Image2") : (arrow == "Image6" ? "Image7" : "Image6");
        QVERIFY(Press(part(again)));
        for (int i = 1; i <= 25; ++i) tick();
        QVERIFY(flight->isActive());
        tick();
        QVERIFY(!flight->isActive());
    }

    // The arrow blinking beside the first text, clicked at once: the texts stop there and every
    // arrow of the stage shows, each beside its text.
    void arrowDuringTheTour_data()
    {
        QTest::addColumn<bool>("eso");
        QTest::newRow("ESO") << true;
        QTest::newRow("Bachillerato") << false;
    }
    void arrowDuringTheTour()
    {
        QFETCH(bool, eso);
        open();
        startStage(eso);
        ImageBox* first = eso ? at<ImageBox>("Image4") : at<ImageBox>("Image8");
        // The first arrow blinks on at the third text tick.
        for (int i = 0; i < 3; ++i) eso ? form->TimerMueTexFleESOTimer() : form->TimerMueTexFleBACHITimer();
        QVERIFY(first->isVisible());  // it blinks on at the third tick
        // Pressing it mid-tour fills and shows all three labels at once, hides the yellow panel
        // and starts the flight, which stops the text timer.
        QVERIFY(Press(first));

        QTimer* flight = eso ? at<QTimer>("TimerVuela") : at<QTimer>("TimerVuela2");
        for (QTimer* t : tourTimers()) QCOMPARE(t->isActive(), t == flight);
        for (const char* name : eso ? std::array{"LabelT1", "LabelT2", "LabelT3"} : std::array{"LabelT5", "LabelT6", "LabelT7"}) {
            QVERIFY2(!at<QLabel>(name)->isHidden(), name);
            QVERIFY2(!at<QLabel>(name)->text().isEmpty(), name);
        }
        QVERIFY((eso ? at<Panel>("Panel1") : at<Panel>("Panel5"))->isHidden());
        const auto stageArrows = eso ? std::array<ImageBox*, 3>{at<ImageBox>("Image2"), at<ImageBox>("Image3"), at<ImageBox>("Image4")}
                                     : std::array<ImageBox*, 3>{at<ImageBox>("Image6"), at<ImageBox>("Image7"), at<ImageBox>("Image8")};
        for (ImageBox* a : stageArrows) QVERIFY(!a->isHidden());
    }

    void stageChosenDuringTheOtherStartsItsTourFromTheFirstText()
    {
        open();
        // an ESO tour interrupted half way through its first text
        startStage(true);
        // After 17 ticks (5 of pause, then 12 moving) the ESO text is at y 33, part way through.
        for (int i = 0; i < 17; ++i) form->TimerMueTexFleESOTimer();
        QVERIFY(at<QLabel>("texto4")->y() < 57);
        startStage(false);
        // At 34 ticks a text, 40 ticks are 6 into the second Bachillerato text, so LabelT6 shows
        // and LabelT7 does not yet.
        for (int i = 0; i < 40; ++i) form->TimerMueTexFleBACHITimer();
        QVERIFY(!at<QLabel>("LabelT6")->isHidden());  // the second Bachillerato text is on
        QVERIFY(at<QLabel>("LabelT7")->isHidden());

        // Choosing ESO again must hide Bachillerato, stop its timer and restart ESO from its first
        // text, not from y 33.
        QVERIFY(Press(form.get(), "BotEso"));
        QVERIFY(at<Panel>("PanelBachi")->isHidden());
        QVERIFY(!at<QTimer>("TimerMueTexFleBACHI")->isActive());
        while (at<QTimer>("TimerComienzo")->isActive()) form->TimerComienzoTimer();
        QVERIFY(at<QTimer>("TimerMueTexFleESO")->isActive());
        // the Bachillerato tour does not start again behind it
        QVERIFY(!at<QTimer>("TimerMueTexFleBACHI")->isActive());
        form->TimerMueTexFleESOTimer();
        QCOMPARE(at<QLabel>("texto4")->text(), QString("T498\nT499"));
        QCOMPARE(at<QLabel>("texto4")->y(), 57);  // still in its pause
        QCOMPARE(at<Panel>("Panel1")->pos(), at<QLabel>("LabelT1")->pos());
        // Ticks 2 to 5 stay in the pause, and the sixth moves the text 2 pixels to 55.
        for (int i = 0; i < 4; ++i) form->TimerMueTexFleESOTimer();
        QCOMPARE(at<QLabel>("texto4")->y(), 57);  // five ticks of pause from the start
        form->TimerMueTexFleESOTimer();
        QCOMPARE(at<QLabel>("texto4")->y(), 55);
    }

    void reopeningKeepsTheStageAndRebuildsTheTexts()
    {
        open();
        QVERIFY(reveal("BotDiversi"));
        QVERIFY(Press(form.get(), "BotDiversi"));
        QVERIFY(!at<Panel>("PanelDiversifi")->isHidden());
        form->hide();
        AssignUIText(492, "Otra pregunta");
        // Shows the form again with no window to hide, since it was hidden by hand above.
        ShowInstead(nullptr, form.get());
        QVERIFY(at<Panel>("PInicio")->isHidden());
        QVERIFY(!at<Panel>("PanelEso")->isHidden());
        QVERIFY(at<Panel>("PanelDiversifi")->isHidden());
        QVERIFY(at<Panel>("PanelFP2")->isHidden());
        QVERIFY(!at<QTimer>("TimerMueTexBotBACHI")->isActive());
        QCOMPARE(at<QLabel>("LabelT2")->text(), QString("Otra pregunta"));
        QCOMPARE(at<QLabel>("LabelT6")->text(), QString("Otra pregunta"));
    }

    // Which window each choice opens and the shared state it sets; the state of the section
    // windows themselves is tested on the window set (test_sectionentries).
    void choices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("state");
        // The flags exactly as the test sets them. Most choices leave them alone, basic level
        // swaps title and place, and intermediate sets medioFromAssistant and clears questionnaire
        // mode.
        const QString kept = "assistant=1 menu=11 title=0 place=1 medioFromAssistant=0 questionnaire=1";
        QTest::newRow("basic level") << "BGarantia" << "FIniPro"
                                     << "assistant=1 menu=11 title=1 place=0 medioFromAssistant=0 questionnaire=1";
        QTest::newRow("certificates") << "BDejar" << "Certifica" << kept;
        QTest::newRow("intermediate") << "BtGM" << "Form3"
                                      << "assistant=1 menu=11 title=0 place=1 medioFromAssistant=1 questionnaire=0";
        QTest::newRow("questionnaires") << "BcBachi" << "Form2" << kept;
        QTest::newRow("itineraries") << "Biti" << "Form2" << kept;
        QTest::newRow("itineraries b") << "BitiB" << "Form2" << kept;
        QTest::newRow("catalogue") << "CatTit" << "FormCat" << kept;
        QTest::newRow("catalogue b") << "CatTitB" << "FormCat" << kept;
        QTest::newRow("professions") << "BotProfe" << "profe" << kept;
        QTest::newRow("professions b") << "BotProfeB" << "profe" << kept;
        QTest::newRow("degrees") << "BiCar" << "Form1" << kept;
        QTest::newRow("higher level") << "BFpTitGsAsis" << "Form8" << kept;
        QTest::newRow("counselling") << "BConsejoAsis" << "FormCon" << kept;
    }
    void choices()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, state);
        // Registers a fake window under the row's name. The loop looks up its WindowId by name and
        // keeps form0 if no name matches.
        FakeSection section(window);
        WindowId id = WindowId::form0;
        for (int i = 0; i < kWindowCount; ++i)
            if (window == QLatin1String(WindowName(WindowId(i)))) id = WindowId(i);
        SetStandIn(id, &section);
        // Starting values that differ from what the choices set, so each flag's change is visible.
        BrowseByTitle = 0;
        BrowseByPlace = 1;
        MedioFromAssistant = 0;
        MedioQuestionnaireMode = 1;
        open();
        QVERIFY(reveal(button));
        // A flight runs when the button is pressed, and the choice must still stop every
        // animation.
        QTimer* flight = flyElsewhere(button);
        QVERIFY(flight && flight->isActive());

        QVERIFY(Press(part(button)));

        QVERIFY(form->isHidden());
        QVERIFY(section.isVisible());
        QVERIFY(!anyTourTimer());
        QCOMPARE(navigationState(), state);
        QVERIFY(desk->messages.isEmpty());
    }

    // The same buttons as choices, but with no window registered for them.
    void unbuiltSectionsSayNotAvailable_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* b : {"BGarantia", "BDejar", "BtGM", "BcBachi", "Biti", "BitiB", "CatTit", "CatTitB",
                              "BotProfe", "BotProfeB", "BiCar", "BFpTitGsAsis", "BConsejoAsis"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void unbuiltSectionsSayNotAvailable()
    {
        QFETCH(QString, button);
        // Set to 1 so that an unwanted change shows up in the comparison with before.
        MedioQuestionnaireMode = 1;
        BrowseByPlace = 1;
        open();
        QVERIFY(reveal(button));
        QTimer* flight = flyElsewhere(button);
        QVERIFY(flight && flight->isActive());
        const QString before = navigationState();
        QVERIFY(Press(part(button)));
        // Only the not-available message is shown. The form and button stay, the flight keeps
        // running and no flag changes.
        QCOMPARE(desk->messages, QStringList{SectionNotAvailableText()});
        QVERIFY(form->isVisible());
        QVERIFY(part(button)->isVisible());
        QVERIFY(flight->isActive());
        QCOMPARE(navigationState(), before);
    }

    void sectionBackReturnsToTheAssistant()
    {
        FakeSection catalogue("FormCat");
        SetStandIn(WindowId::FormCat, &catalogue);
        open();
        QVERIFY(reveal("BotDiversi"));
        QVERIFY(Press(form.get(), "BotDiversi"));
        QVERIFY(reveal("CatTit"));
        QVERIFY(Press(form.get(), "CatTit"));
        QVERIFY(catalogue.isVisible());
        QCOMPARE(AssistantActive, 1);

        // AssistantActive is still 1, so returning from the section shows the assistant rather
        // than the main window.
        ReturnFromSection(&catalogue);
        QVERIFY(catalogue.isHidden());
        QVERIFY(form->isVisible());
        QVERIFY(mainWindow->isHidden());
        // the assistant opened again: list panels closed, the stage as it was
        QVERIFY(at<Panel>("PanelDiversifi")->isHidden());
        QVERIFY(!at<Panel>("PanelEso")->isHidden());
        QVERIFY(at<Panel>("PInicio")->isHidden());
    }

    void ownBackButtonLeavesTheAssistant()
    {
        FakeSection degrees("Form1");
        SetStandIn(WindowId::Form1, &degrees);
        open();
        // Hidden by hand so the test can see the back button show it again.
        mainWindow->hide();
        QVERIFY(at<QTimer>("TimerMueTexBotBACHI")->isActive());
        QVERIFY(Press(form.get(), "BotRetroAsis"));
        QCOMPARE(AssistantActive, 0);
        QVERIFY(form->isHidden());
        QVERIFY(mainWindow->isVisible());
        QVERIFY(!anyTourTimer());
        // a section opened afterwards returns to the main window
        ShowInstead(mainWindow.get(), &degrees);
        ReturnFromSection(&degrees);
        QVERIFY(mainWindow->isVisible());
        QVERIFY(form->isHidden());
    }

    void closeRequestLeavesLikeTheBackButton()
    {
        open();
        mainWindow->hide();
        // close() returns false: the close is refused but handled as leaving, so the form hides
        // and the main window shows.
        QVERIFY(!form->close());
        QVERIFY(form->isHidden());
        QVERIFY(mainWindow->isVisible());
        QCOMPARE(AssistantActive, 0);
        QVERIFY(!anyTourTimer());
    }

    void mainMenuEntryOpensTheAssistant()
    {
        // Uses the real main menu instead of the fake window. Its door and zoom timers are run to
        // the end by hand before the assistant appears.
        Tform0 menu;
        SetWindow(WindowId::form0, &menu);
        menu.show();
        QVERIFY(Press(&menu, "LabelAsistente"));
        while (control<QTimer>(&menu, "TimerPuerta")->isActive()) menu.TimerPuertaTimer();
        while (control<QTimer>(&menu, "TimerZoom")->isActive()) menu.TimerZoomTimer();
        QVERIFY(form->isVisible());
        QVERIFY(menu.isHidden());
        QCOMPARE(AssistantActive, 1);
        QCOMPARE(MenuChoice, 11);
        QVERIFY(at<QTimer>("TimerMueTexBotBACHI")->isActive());
        QVERIFY(Press(form.get(), "BotRetroAsis"));
        QVERIFY(menu.isVisible());
        QCOMPARE(AssistantActive, 0);
        // Registers the fake main window again, so the window set no longer points at the menu,
        // which is destroyed when this test returns.
        SetStandIn(WindowId::form0, mainWindow.get());
    }

    void diversificationList_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        const QString longText = QString(70, QLatin1Char('x'));
        // Only lines starting " 5" are listed, with those two characters removed, leading blanks
        // kept and trailing blanks dropped. So "15no" and "5 no" are skipped, and " 5" alone gives
        // an empty item.
        QTest::newRow("section 5 only") << QStringList{" 5-Titulo", "15no", " 5  sangrado", "5 no", "17no", " 5"}
                                        << QStringList{"-Titulo", "  sangrado", ""};
        // " 5" plus 70 x's is 72 characters. Cut to the list width of 60 and with the number
        // removed, 58 remain.
        QTest::newRow("cut to the list width") << QStringList{" 5" + longText} << QStringList{QString(58, 'x')};
        QTest::newRow("no section 5") << QStringList{"10otra", "17otra"} << QStringList{};
    }
    void diversificationList()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        int n = 0;
        for (const QString& l : lines) InfoLines[std::size_t(++n)] = infoLine(l.toStdString());
        InfoLineCount = n;
        open();
        QVERIFY(reveal("BotDiversi"));
        QVERIFY(Press(form.get(), "BotDiversi"));
        QVERIFY(!at<Panel>("PanelDiversifi")->isHidden());
        QCOMPARE(at<Panel>("PanelDiversifi")->geometry(), QRect(410, 0, 280, 200));
        QCOMPARE(at<QPushButton>("BotCerrar")->pos(), QPoint(208, 174));
        // The list fills the whole panel, so the close button at (208,174) lies over it.
        QCOMPARE(at<QListWidget>("ListBox1")->geometry(), at<Panel>("PanelDiversifi")->rect());
        QCOMPARE(items(at<QListWidget>("ListBox1")), expected);
        QVERIFY(Press(form.get(), "BotCerrar"));
        QVERIFY(at<Panel>("PanelDiversifi")->isHidden());
        QVERIFY(form->isVisible());
    }

    void pathwayLists()
    {
        // The section 5 line and the line of section 18 must not reach either pathway list.
        setInfoLines({" 5otra", "17Prueba de acceso", "18otra", "17Curso de acceso"});
        open();
        QVERIFY(reveal("BotFP"));
        QVERIFY(Press(form.get(), "BotFP"));
        QVERIFY(!at<Panel>("PanelFP2")->isHidden());
        QCOMPARE(at<Panel>("PanelFP2")->pos(), QPoint(360, 0));
        QCOMPARE(at<Panel>("PanelFP2")->height(), 190);
        QCOMPARE(items(at<QListWidget>("ListFP2")), (QStringList{"T711", "T712", "T713", "T714", "T715"}));

        QVERIFY(Press(form.get(), "BotFP2"));
        QCOMPARE(at<Panel>("PanelFP2")->pos(), QPoint(400, 0));
        QCOMPARE(at<Panel>("PanelFP2")->height(), 240);
        QCOMPARE(at<QListWidget>("ListFP2")->geometry(), at<Panel>("PanelFP2")->rect());
        QVERIFY(at<Panel>("PanelFP2")->rect().contains(at<QPushButton>("BotCerrar2")->geometry()));
        QCOMPARE(items(at<QListWidget>("ListFP2")),
                 (QStringList{"T480", "T481", "T482", "", "T483", "Prueba de acceso", "Curso de acceso"}));
        QVERIFY(Press(form.get(), "BotCerrar2"));
        QVERIFY(at<Panel>("PanelFP2")->isHidden());
    }
};

// Builds a main function that runs each private slot as a test, calling init before and cleanup
// after each one.
QTEST_MAIN(TestAsistente)
#include "test_asistente.moc"
