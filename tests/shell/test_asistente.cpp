#include "controls.h"
#include "recordingdesktop.h"
#include "shellfixture.h"
#include "widgethelpers.h"

#include "frame/frame.h"
#include "shared/colours.h"
#include "shared/data/comunes.h"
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

QColor background(const QWidget* w) { return w->palette().color(QPalette::Window); }

// An information line as the loader keeps it: padded with blanks to the list width.
std::string infoLine(const std::string& text) { return text + std::string(text.size() < 60 ? 60 - text.size() : 0, ' '); }

void setInfoLines(std::initializer_list<std::string> lines)
{
    int n = 0;
    for (const std::string& l : lines) InfoLines[std::size_t(++n)] = infoLine(l);
    InfoLineCount = n;
}

// The navigation state a choice may set, in one line.
QString navigationState()
{
    return QStringLiteral("assistant=%1 menu=%2 title=%3 place=%4 medioFromAssistant=%5 questionnaire=%6")
        .arg(AssistantActive)
        .arg(MenuChoice)
        .arg(BrowseByTitle)
        .arg(BrowseByPlace)
        .arg(MedioFromAssistant)
        .arg(MedioQuestionnaireMode);
}

}  // namespace

class TestAsistente : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<RecordingDesktop> desk;
    std::unique_ptr<FakeSection> mainWindow;
    std::unique_ptr<TForm5> form;

    QList<QTimer*> tourTimers() const
    {
        return {form->TimerComienzo, form->TimerMueTexFleESO, form->TimerMueTexFleBACHI,
                form->TimerMueTexBotBACHI, form->TimerVuela, form->TimerVuela2};
    }
    bool anyTourTimer() const
    {
        for (QTimer* t : tourTimers())
            if (t->isActive()) return true;
        return false;
    }
    template <class T = QWidget>
    T* part(const QString& name) const
    {
        T* w = form->findChild<T*>(name);
        if (!w) qWarning("no component %s", qPrintable(name));
        return w;
    }
    // The main menu's entry 11: the assistant comes up with AssistantActive set.
    void open()
    {
        AssistantActive = 1;
        MenuChoice = 11;
        ShowInstead(mainWindow.get(), form.get());
    }
    // Chooses a stage by its button and runs the slide until the texts start.
    void startStage(bool eso)
    {
        (eso ? form->BotEso : form->BotBachi)->click();
        while (form->TimerComienzo->isActive()) form->TimerComienzoTimer();
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        desk = std::make_unique<RecordingDesktop>();
        SetFrameScreen(ScreenArea{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 96});
        QImage fondo(64, 48, QImage::Format_RGB32);
        fondo.fill(QColor(0xE8, 0xF4, 0xF8));
        QVERIFY(fondo.save(QString::fromStdString(fx->data.path("fondo.jpg").string()), "JPG"));
        HelicopterBitmap = QImage(83, 28, QImage::Format_RGB32);
        HelicopterBitmap.fill(Qt::yellow);
        ListWidth = 60;
        setInfoLines({" 5-Diversificacion", "17Prueba de acceso"});
        mainWindow = std::make_unique<FakeSection>("form0");
        SetWindow(WindowId::form0, mainWindow.get());
        mainWindow->show();
        form = std::make_unique<TForm5>();
        SetWindow(WindowId::Form5, form.get());
    }
    void cleanup()
    {
        form.reset();
        mainWindow.reset();
        SetFrameScreen(std::nullopt);
        desk.reset();
        fx.reset();
        MedioQuestionnaireMode = 0;
    }

    void creation()
    {
        QCOMPARE(Form5, form.get());
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form->size(), QSize(1330, 750));
        QCOMPARE(HintPause(), 0);
        QVERIFY(!form->Fondo->picture().isNull());
        QCOMPARE(form->PInicio->geometry(), QRect(452, 134, 425, 481));
        QCOMPARE(form->PanelEso->geometry(), QRect(312, 88, 705, 513));
        QCOMPARE(form->PanelBachi->geometry(), QRect(312, 88, 705, 513));
        for (QLabel* l : {form->LabelT1, form->LabelT2, form->LabelT3, form->LabelT5, form->LabelT6, form->LabelT7}) {
            QCOMPARE(l->size(), QSize(161, 57));
            QCOMPARE(background(l), toQColor(0x9DFFFF));
            QVERIFY(l->isHidden());
        }
        for (QWidget* w : std::initializer_list<QWidget*>{form->Panel1, form->Panel5, form->Panel9, form->Panel2,
                                                          form->Panel3, form->LabelCentro, form->LabelCentroB})
            QCOMPARE(background(w), toQColor(0x9DFFFF));
        for (QWidget* w : {form->PInicio, form->PanelEso, form->PanelBachi})
            QCOMPARE(background(w), toQColor(ColourBackground));
        QCOMPARE(form->PanelStartLeft, 358);
        QCOMPARE(form->TextRestartTop, 57);
        QCOMPARE(form->ScrollStep, 2);
        QCOMPARE(form->FirstActivation, 1);
        QCOMPARE(form->TourPhase, 1);
        QCOMPARE(form->he->picture().size(), QSize(83, 28));
        const std::pair<QTimer*, int> intervals[] = {
            {form->TimerComienzo, 50},      {form->TimerMueTexFleESO, 100}, {form->TimerMueTexFleBACHI, 100},
            {form->TimerMueTexBotBACHI, 70}, {form->TimerVuela, 100},       {form->TimerVuela2, 100},
        };
        for (const auto& [t, ms] : intervals) QCOMPARE(t->interval(), ms);
        QVERIFY(!anyTourTimer());
        // the stage buttons and arrows wait for the tour
        for (QPushButton* b : form->PanelEso->findChildren<QPushButton*>())
            if (b != form->BotCerrar) QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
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
        QTest::newRow("prompt") << "LabelCentro" << "T493" << "";
        QTest::newRow("prompt b") << "LabelCentroB" << "T493" << "";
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
        QVERIFY(!form->PInicio->isHidden());
        QVERIFY(form->PanelEso->isHidden());
        QVERIFY(form->PanelBachi->isHidden());
        QCOMPARE(form->TourStep, 9);
        QCOMPARE(form->TourPhase, 6);
        QVERIFY(form->TimerMueTexBotBACHI->isActive());

        QLabel* text = form->Textoinicio;
        const int top = text->y();
        form->TimerMueTexBotBACHITimer();
        QCOMPARE(text->text(), QString("T457\n\nT458\nT459\nT460\n\nT461\nT462\nT463\nT464\nT465"));
        QCOMPARE(text->y(), top - 2);
        // it runs up out of its panel and starts again at the restart top
        int ticks = 1;
        while (text->y() != 57 && ticks < 1000) {
            form->TimerMueTexBotBACHITimer();
            ++ticks;
        }
        QCOMPARE(text->y(), 57);
        QVERIFY(ticks > (top + text->height()) / 2);
        QVERIFY(form->TimerMueTexBotBACHI->isActive());

        // with another phase the timer ends itself
        form->TourPhase = 2;
        form->TimerMueTexBotBACHITimer();
        QVERIFY(!form->TimerMueTexBotBACHI->isActive());
        QCOMPARE(form->TourPhase, 0);
    }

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
        Panel* stage = eso ? form->PanelEso : form->PanelBachi;
        Panel* other = eso ? form->PanelBachi : form->PanelEso;
        Panel* picture = eso ? form->p4 : form->Pb;
        Panel* yellow = eso ? form->Panel1 : form->Panel5;
        QLabel* text = eso ? form->texto4 : form->TextoBa;
        QTimer* textTimer = eso ? form->TimerMueTexFleESO : form->TimerMueTexFleBACHI;
        const std::array<QLabel*, 3> labels = eso ? std::array<QLabel*, 3>{form->LabelT1, form->LabelT2, form->LabelT3}
                                                  : std::array<QLabel*, 3>{form->LabelT5, form->LabelT6, form->LabelT7};
        const std::array<ImageBox*, 3> arrows = eso ? std::array<ImageBox*, 3>{form->Image4, form->Image3, form->Image2}
                                                    : std::array<ImageBox*, 3>{form->Image8, form->Image7, form->Image6};
        const QStringList texts = {"T498\nT499", "T492", eso ? "T485\nT486" : "T484"};
        auto textTick = [&] { eso ? form->TimerMueTexFleESOTimer() : form->TimerMueTexFleBACHITimer(); };

        QWidget* w = part(trigger);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->click();
        } else {
            w->parentWidget()->show();  // a title is clicked on its shown stage
            QTest::mouseClick(w, Qt::LeftButton);
        }
        QVERIFY(!stage->isHidden());
        QVERIFY(other->isHidden());
        QVERIFY(form->PInicio->isHidden());
        QVERIFY(!form->TimerMueTexBotBACHI->isActive());
        QCOMPARE(form->FirstActivation, 0);
        QCOMPARE(eso ? form->EsoTourPending : form->BachiTourPending, 1);
        QVERIFY(!yellow->isHidden());
        QVERIFY(form->TimerComienzo->isActive());

        // the yellow panel slides 4 pixels, then the texts start
        form->TimerComienzoTimer();
        QVERIFY(!picture->isHidden());
        QCOMPARE(yellow->x(), 354);
        QVERIFY(form->TimerComienzo->isActive());
        form->TimerComienzoTimer();
        QVERIFY(!form->TimerComienzo->isActive());
        QVERIFY(!text->isHidden());
        QVERIFY(textTimer->isActive());
        QCOMPARE(form->TourPhase, 1);
        QCOMPARE(eso ? form->EsoTourPending : form->BachiTourPending, 0);

        // each text: five ticks of pause, then 2 pixels a tick from 57 until it leaves the top
        const int ticksPerText = 5 + 29;
        for (int phase = 1; phase <= 3; ++phase) {
            for (int tick = 1; tick <= ticksPerText; ++tick) {
                QCOMPARE(form->TourPhase, phase);
                textTick();
                if (tick == 1) {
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
        QCOMPARE(form->TourPhase, 4);
        QVERIFY(textTimer->isActive());
        textTick();
        QVERIFY(!textTimer->isActive());
        QCOMPARE(form->TourPhase, 0);
        QVERIFY(yellow->isHidden());
        for (int l = 0; l < 3; ++l) {
            QVERIFY(!labels[size_t(l)]->isHidden());
            QVERIFY(!arrows[size_t(l)]->isHidden());
        }
        QCOMPARE(labels[0]->text(), texts[0]);
    }

    void arrowFlight_data()
    {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<bool>("eso");
        QTest::addColumn<int>("step");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("leaving") << "Image2" << true << 2 << QPoint(409, 126) << QPoint(4, 0)
                                 << QStringList{"BGarantia", "BDejar", "BotDiversi"};
        QTest::newRow("studies") << "Image3" << true << 3 << QPoint(409, 298) << QPoint(4, 0)
                                 << QStringList{"BtGM", "Biti", "CatTit"};
        QTest::newRow("questionnaires") << "Image4" << true << 4 << QPoint(409, 446) << QPoint(4, 2)
                                        << QStringList{"BcBachi", "BotProfe"};
        QTest::newRow("pathways") << "Image6" << false << 6 << QPoint(409, 128) << QPoint(4, 0)
                                  << QStringList{"BotFP", "BotFP2"};
        QTest::newRow("bachi studies") << "Image7" << false << 7 << QPoint(409, 278) << QPoint(4, 2)
                                       << QStringList{"BFpTitGsAsis", "BiCar", "CatTitB", "BitiB"};
        QTest::newRow("counselling") << "Image8" << false << 8 << QPoint(409, 398) << QPoint(4, 2)
                                     << QStringList{"BConsejoAsis", "BotProfeB"};
    }
    void arrowFlight()
    {
        QFETCH(QString, arrow);
        QFETCH(bool, eso);
        QFETCH(int, step);
        QFETCH(QPoint, start);
        QFETCH(QPoint, delta);
        QFETCH(QStringList, buttons);
        open();
        startStage(eso);
        eso ? form->TimerMueTexFleESOTimer() : form->TimerMueTexFleBACHITimer();  // one tick of the first text
        auto* image = part<ImageBox>(arrow);
        image->show();
        QTest::mouseClick(image, Qt::LeftButton);

        QTimer* flight = eso ? form->TimerVuela : form->TimerVuela2;
        ImageBox* heli = eso ? form->he : form->HeB;
        QCOMPARE(form->TourStep, step);
        QCOMPARE(QPoint(form->FlyDX, form->FlyDY), delta);
        for (QTimer* t : tourTimers()) QCOMPARE(t->isActive(), t == flight);
        QCOMPARE(heli->pos(), start);
        // the stage's texts stopped at their first: the later labels stay hidden
        QVERIFY(!(eso ? form->LabelT1 : form->LabelT5)->isHidden());
        QVERIFY((eso ? form->LabelT2 : form->LabelT6)->isHidden());
        QVERIFY((eso ? form->LabelT3 : form->LabelT7)->isHidden());
        QVERIFY((eso ? form->Panel1 : form->Panel5)->isHidden());
        const auto stageArrows = eso ? std::array<ImageBox*, 3>{form->Image2, form->Image3, form->Image4}
                                     : std::array<ImageBox*, 3>{form->Image6, form->Image7, form->Image8};
        for (ImageBox* a : stageArrows) QVERIFY(!a->isHidden());

        Panel* stage = eso ? form->PanelEso : form->PanelBachi;
        auto stageButtons = [&] {
            QStringList shown;
            for (QPushButton* b : stage->findChildren<QPushButton*>())
                if (!b->isHidden() && b != form->BotCerrar && b != form->BotCerrar2) shown << b->objectName();
            shown.sort();
            return shown;
        };
        auto tick = [&] { eso ? form->TimerVuelaTimer() : form->TimerVuela2Timer(); };
        for (int i = 1; i <= 25; ++i) tick();
        QVERIFY(!heli->isHidden());
        QVERIFY(flight->isActive());
        QVERIFY(stageButtons().isEmpty());
        tick();
        QVERIFY(!flight->isActive());
        QCOMPARE(form->FlyCount, 0);
        QCOMPARE(heli->pos(), start + 26 * delta);
        buttons.sort();
        QCOMPARE(stageButtons(), buttons);
    }

    void stageChosenDuringTheOtherStartsItsTourFromTheFirstText()
    {
        open();
        startStage(false);
        for (int i = 0; i < 40; ++i) form->TimerMueTexFleBACHITimer();
        QCOMPARE(form->TourPhase, 2);
        // an interrupted ESO tour left its text half way
        form->texto4->move(form->texto4->x(), 21);
        form->ScrollCounter = 17;

        form->BotEso->click();
        QVERIFY(form->PanelBachi->isHidden());
        QVERIFY(!form->TimerMueTexFleBACHI->isActive());
        while (form->TimerComienzo->isActive()) form->TimerComienzoTimer();
        QVERIFY(form->TimerMueTexFleESO->isActive());
        form->TimerMueTexFleESOTimer();
        QCOMPARE(form->TourPhase, 1);
        QCOMPARE(form->texto4->text(), QString("T498\nT499"));
        QCOMPARE(form->texto4->y(), 57);  // still in its pause
        QCOMPARE(form->Panel1->pos(), form->LabelT1->pos());
        QCOMPARE(form->BachiTourPending, 0);
    }

    void reopeningKeepsTheStageAndRebuildsTheTexts()
    {
        open();
        startStage(true);
        form->BotDiversiClick();
        QVERIFY(!form->PanelDiversifi->isHidden());
        form->hide();
        AssignUIText(492, "Otra pregunta");
        ShowInstead(nullptr, form.get());
        QVERIFY(form->PInicio->isHidden());
        QVERIFY(!form->PanelEso->isHidden());
        QVERIFY(form->PanelDiversifi->isHidden());
        QVERIFY(form->PanelFP2->isHidden());
        QVERIFY(!form->TimerMueTexBotBACHI->isActive());
        QCOMPARE(form->LabelT2->text(), QString("Otra pregunta"));
        QCOMPARE(form->TourTexts[11], QString("Otra pregunta"));
    }

    // Which window each choice opens and the shared state it sets; the state of the section
    // windows themselves is tested on the window set (test_sectionentries).
    void choices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("state");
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
        FakeSection section(window);
        WindowId id = WindowId::form0;
        for (int i = 0; i < kWindowCount; ++i)
            if (window == QLatin1String(WindowName(WindowId(i)))) id = WindowId(i);
        SetWindow(id, &section);
        BrowseByTitle = 0;
        BrowseByPlace = 1;
        MedioFromAssistant = 0;
        MedioQuestionnaireMode = 1;
        open();
        QVERIFY(form->TimerMueTexBotBACHI->isActive());

        part<QPushButton>(button)->click();

        QVERIFY(form->isHidden());
        QVERIFY(section.isVisible());
        QVERIFY(!anyTourTimer());
        QCOMPARE(navigationState(), state);
        QVERIFY(desk->messages.isEmpty());
    }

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
        MedioQuestionnaireMode = 1;
        BrowseByPlace = 1;
        open();
        const QString before = navigationState();
        part<QPushButton>(button)->click();
        QCOMPARE(desk->messages, QStringList{SectionNotAvailableText()});
        QVERIFY(form->isVisible());
        QVERIFY(form->TimerMueTexBotBACHI->isActive());
        QCOMPARE(navigationState(), before);
    }

    void sectionBackReturnsToTheAssistant()
    {
        FakeSection degrees("Form1");
        SetWindow(WindowId::Form1, &degrees);
        open();
        startStage(true);
        form->BotDiversiClick();
        form->BiCar->click();
        QVERIFY(degrees.isVisible());
        QCOMPARE(AssistantActive, 1);

        ReturnFromSection(&degrees);
        QVERIFY(degrees.isHidden());
        QVERIFY(form->isVisible());
        QVERIFY(!mainWindow->isVisible());
        // the assistant opened again: list panels closed, the stage as it was
        QVERIFY(form->PanelDiversifi->isHidden());
        QVERIFY(!form->PanelEso->isHidden());
        QVERIFY(form->PInicio->isHidden());
    }

    void ownBackButtonLeavesTheAssistant()
    {
        FakeSection degrees("Form1");
        SetWindow(WindowId::Form1, &degrees);
        open();
        mainWindow->hide();
        QVERIFY(form->TimerMueTexBotBACHI->isActive());
        form->BotRetroAsis->click();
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
        QVERIFY(!form->close());
        QVERIFY(form->isHidden());
        QVERIFY(mainWindow->isVisible());
        QCOMPARE(AssistantActive, 0);
        QVERIFY(!anyTourTimer());
    }

    void mainMenuEntryOpensTheAssistant()
    {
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
        QVERIFY(form->TimerMueTexBotBACHI->isActive());
        form->BotRetroAsis->click();
        QVERIFY(menu.isVisible());
        QCOMPARE(AssistantActive, 0);
        SetWindow(WindowId::form0, mainWindow.get());
    }

    void diversificationList_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        const QString longText = QString(70, QLatin1Char('x'));
        QTest::newRow("section 5 only") << QStringList{" 5-Titulo", "15no", " 5  sangrado", "5 no", "17no", " 5"}
                                        << QStringList{"-Titulo", "  sangrado", ""};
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
        form->BotDiversi->click();
        QVERIFY(!form->PanelDiversifi->isHidden());
        QCOMPARE(form->PanelDiversifi->geometry(), QRect(410, 0, 280, 200));
        QCOMPARE(form->BotCerrar->pos(), QPoint(208, 174));
        QCOMPARE(form->ListBox1->geometry(), form->PanelDiversifi->rect());
        QCOMPARE(items(form->ListBox1), expected);
        form->BotCerrar->click();
        QVERIFY(form->PanelDiversifi->isHidden());
        QVERIFY(form->isVisible());
    }

    void pathwayLists()
    {
        setInfoLines({" 5otra", "17Prueba de acceso", "18otra", "17Curso de acceso"});
        open();
        form->BotFP->click();
        QVERIFY(!form->PanelFP2->isHidden());
        QCOMPARE(form->PanelFP2->pos(), QPoint(360, 0));
        QCOMPARE(form->PanelFP2->height(), 190);
        QCOMPARE(items(form->ListFP2), (QStringList{"T711", "T712", "T713", "T714", "T715"}));

        form->BotFP2->click();
        QCOMPARE(form->PanelFP2->pos(), QPoint(400, 0));
        QCOMPARE(form->PanelFP2->height(), 240);
        QCOMPARE(form->ListFP2->geometry(), form->PanelFP2->rect());
        QVERIFY(form->PanelFP2->rect().contains(form->BotCerrar2->geometry()));
        QCOMPARE(items(form->ListFP2),
                 (QStringList{"T480", "T481", "T482", "", "T483", "Prueba de acceso", "Curso de acceso"}));
        form->BotCerrar2->click();
        QVERIFY(form->PanelFP2->isHidden());
    }
};

QTEST_MAIN(TestAsistente)
#include "test_asistente.moc"
