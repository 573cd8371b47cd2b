// The education-system diagram: its captions, the ten steps and their blinking tick by tick, the
// prompt, every pathway arrow's hint and panel, the panel's slide, the list drawing, the way back
// to the itineraries window and the small-screen rule. Over a few information lines in memory.
#include "controls.h"
#include "fixture.h"
#include "recordingdesktop.h"
#include "widgethelpers.h"

#include "shared/data/handover.h"
#include "frame/frame.h"
#include "guidance/formlomce.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shell/windowset.h"
#include "widgets/bitbutton.h"
#include "widgets/imagebox.h"
#include "widgets/paintbox.h"
#include "widgets/panel.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace tavrino;

namespace {

using test::items;

// Uses isHidden rather than isVisible: isVisible stays false for every child until the form itself
// is shown, while isHidden reflects only the widget's own flag, so the checks also work on a form
// that was never shown.
bool shown(const QWidget* w) { return !w->isHidden(); }

// Pads a line with blanks to 60 characters and leaves longer lines untouched. For example, "00
// Diagram" (10 characters) gets 50 blanks, and a 73-character line stays 73.
std::string padded(const std::string& text) { return text + std::string(text.size() < 60 ? 60 - text.size() : 0, ' '); }

// Numbers the lines from 1, so entry 0 of the table is never written, and sets the count to the
// number of lines given. For example, three lines fill entries 1 to 3 and set the count to 3.
void setLines(InfoLineTable& table, std::int32_t& count, const std::vector<std::string>& lines)
{
    int n = 0;
    for (const std::string& l : lines) table[std::size_t(++n)] = padded(l);
    count = n;
}

// Makes the two-character code that opens each line: 5 becomes " 5" and 42 stays "42".
std::string code2(int c) { return (c < 10 ? " " : "") + std::to_string(c); }

// Lines 1..54 read by number ("Hint 1" ... and the captions), then two lines of each section the
// diagram reads: a heading and a line; section 7 and 41 are left out.
std::vector<std::string> infoFixture()
{
    std::vector<std::string> l;
    for (int n = 1; n <= 40; ++n) l.push_back("00 Hint " + std::to_string(n));
    l.push_back("00 (reserved)");
    for (const char* c : {"Diagram", "Press the arrows", "Press right to go on", "Subjects:", "University",
                          "Humanities and Social", "Evaluation", "by the law", "(reserved)", "Diversification 3",
                          "Diversification 4", "Basic VT", "Basic window"})
        l.push_back(std::string("00 ") + c);
    // Each code gives a heading that starts with "-" and one plain line. The arrow table below
    // expects BitBas1 to show section 8 and BitFleFP to show section 18.
    for (int c : {5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 34, 42, 43, 44, 45, 46, 50, 51, 52, 53, 54, 55, 56,
                  57, 58, 59}) {
        // The code is glued to the text with no separator. The expected list items from
        // infoSection carry no code, so the tests require the form to drop these first two
        // characters.
        l.push_back(code2(c) + "-Section " + std::to_string(c));
        l.push_back(code2(c) + "Line of " + std::to_string(c));
    }
    return l;
}

// One line per subject code, in this order. The arrow rows expect, for example, BitESO3 to list
// subjects 3 and 30, and BitESO4 to list subjects 15 and 10.
std::vector<std::string> subjectFixture()
{
    std::vector<std::string> l;
    for (int c : {1, 2, 3, 30, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24})
        l.push_back(code2(c) + "Subject of " + std::to_string(c));
    return l;
}

// Gives what a list should hold for an information section: the heading keeps its "-", and the
// code in front of both lines is gone.
QStringList infoSection(int c) { return {QStringLiteral("-Section %1").arg(c), QStringLiteral("Line of %1").arg(c)}; }

// A plain widget named "Form2", used by the back tests as the window to return to. The window it
// stands for is chosen only by the WindowId passed to SetWindow.
class Form2Stand : public QWidget {
public:
    Form2Stand() { setObjectName(QStringLiteral("Form2")); }
};

}  // namespace

class TestFormlomce : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DataFixture> data;
    // Records desktop messages. cleanup requires the list to be empty, so a test fails if the form
    // reported anything.
    std::unique_ptr<test::RecordingDesktop> desk;
    // Rebuilt by makeForm. Tests that change the screen or the information lines call makeForm
    // again so that construction sees the new data.
    std::unique_ptr<TFlomce> form;

    // The window's controls, found by name.
    QWidget* c(const char* name) const { return test::control(form.get(), name); }
    // Each accessor looks the control up again on every call, so it finds the control in the
    // current form after makeForm has replaced it.
    QPushButton* BitFleDe() const { return test::control<QPushButton>(form.get(), "BitFleDe"); }
    QPushButton* BitFleIz() const { return test::control<QPushButton>(form.get(), "BitFleIz"); }
    QPushButton* BitRetro() const { return test::control<QPushButton>(form.get(), "BitRetro"); }
    QPushButton* BotCerrar() const { return test::control<QPushButton>(form.get(), "BotCerrar"); }
    QListWidget* ListExplica() const { return test::control<QListWidget>(form.get(), "ListExplica"); }
    QListWidget* ListBit() const { return test::control<QListWidget>(form.get(), "ListBit"); }
    QWidget* PanelEx() const { return test::control<QWidget>(form.get(), "PanelEx"); }
    QWidget* Paneliti() const { return test::control<QWidget>(form.get(), "Paneliti"); }
    QTimer* TimerPar() const { return test::control<QTimer>(form.get(), "TimerPar"); }
    QTimer* Timerfle() const { return test::control<QTimer>(form.get(), "Timerfle"); }
    QTimer* TimerSlide() const { return test::control<QTimer>(form.get(), "TimerSlide"); }
    QLabel* LabelFle() const { return test::control<QLabel>(form.get(), "LabelFle"); }
    QLabel* LabelLOMCE() const { return test::control<QLabel>(form.get(), "LabelLOMCE"); }
    QTableWidget* grid() const { return test::control<QTableWidget>(form.get(), "grid"); }

    // Steps on to the last one, which reveals the whole diagram.
    void toLastStep()
    {
        // Nine presses take the form from step 0 to step 9. A failing QVERIFY returns only from
        // this helper: the calling test goes on, but it is already marked failed.
        for (int s = 1; s <= 9; ++s) QVERIFY(test::Press(BitFleDe()));
    }

    void makeForm()
    {
        // The old form is destroyed before the new one is built, so two instances never exist at
        // the same time.
        form.reset();
        form = std::make_unique<TFlomce>();
    }

private slots:
    void init()
    {
        ResetHandOverState();
        desk = std::make_unique<test::RecordingDesktop>();
        data = std::make_unique<test::DataFixture>();
        // Writes a small 40×30 JPG named fondo.jpg into the fixture's directory before DataDir
        // points there and before the form is built.
        QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(data->path("fondo.jpg").string()), "JPG");
        DataDir = data->dir();
        // A 1920×1080 screen at 96 dpi, large enough that the window needs no scrolling.
        // smallScreen replaces it, and cleanup clears it again.
        SetFrameScreen(ScreenArea{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 96});
        ClearUITexts();
        // Only these interface texts are set, each as "T" plus its number, so the captions check
        // shows which number fed each label.
        for (int n : {2, 13, 47, 82, 88, 92, 97, 99, 100, 104, 105, 113})
            AssignUIText(n, "T" + std::to_string(n));
        // Both tables are filled before makeForm, because the creation test reads captions and the
        // first explanation straight after construction.
        setLines(InfoLines, InfoLineCount, infoFixture());
        setLines(SubjectInfoLines, SubjectInfoLineCount, subjectFixture());
        ForgetWindows();
        makeForm();
    }
    void cleanup()
    {
        // The form is destroyed before the window registry is cleared and before the message
        // check, so messages raised while it closes are counted too.
        form.reset();
        ForgetWindows();
        QCOMPARE(desk->messages, QStringList());
        desk.reset();
        SetFrameScreen(std::nullopt);
    }

    void creation()
    {
        QVERIFY(!BitFleIz()->isEnabled());
        QVERIFY(BitFleDe()->isEnabled());
        QCOMPARE(TimerPar()->interval(), 500);
        QVERIFY(TimerPar()->isActive());
        QCOMPARE(Timerfle()->interval(), 300);
        QVERIFY(Timerfle()->isActive());
        QCOMPARE(TimerSlide()->interval(), 30);
        QVERIFY(!TimerSlide()->isActive());
        QVERIFY(!shown(PanelEx()));
        // On the fixture's 1920×1080 screen, 192 is one tenth of the width and 216 is one fifth of
        // the height.
        QCOMPARE(PanelEx()->pos(), QPoint(192, 216));
        // Paneliti's right edge is the last pixel column of the framed client area, so the panel
        // sits flush with the right side.
        QCOMPARE(Paneliti()->geometry().right(), FrameClient(form.get())->width() - 1);

        // captions from the numbered information lines and the interface texts
        const QList<std::pair<const char*, QString>> captions{
            {"LabelLOMCE", "Diagram"},        {"LabelFle", "Press the arrows"}, {"Label30", "University"},
            {"LabelBach2", "Humanities and Social"}, {"LabelEva1", "Evaluation"}, {"LabelEva2", "Evaluation"},
            {"LabelLOMCE2", "by the law"},    {"LabelMej1", "Diversification 3"}, {"LabelMej2", "Diversification 4"},
            {"LabelFPB1", "Basic VT"},        {"LabelFPB2", "Basic VT"},        {"LabelIti1", "T92"},
            {"LabelBach1", "T92"},            {"LabelIti2", "T97"},             {"LabelIti3", "T100"},
            {"LabelIti4", "T104"},            {"LabelIti5", "T105"},            {"LabelIti6", "T99"},
            {"LabelFPGS", "T47"},             {"LabelFPGM", "T113"},            {"Label29", "T88"},
            {"Label8", "T2"},                 {"Label9", "T2"},                 {"Label10", "T2"},
        };
        for (const auto& [name, text] : captions) {
            auto* l = qobject_cast<QLabel*>(c(name));
            QVERIFY2(l, name);
            QCOMPARE(l->text(), text);
        }
        QCOMPARE(BitRetro()->text(), QStringLiteral("T82"));
        QCOMPARE(BotCerrar()->text(), QStringLiteral("T13"));

        // the first explanation with its continuation line
        QCOMPARE(items(ListExplica()), infoSection(50) << QString() << QStringLiteral("       Press right to go on"));

        // hidden at first: the arrows, the lines, the revealed labels
        for (const PathwayArrow& a : kPathwayArrows) QVERIFY2(!shown(c(a.name)), a.name);
        // These elements belong to later steps and stay hidden until those steps reveal them. The
        // ones checked as shown below are visible from step 0.
        for (const char* n : {"Shape1", "Shape5", "Shape9", "LabelMej1", "LabelFPB2", "LabelIti3", "LabelBach4"})
            QVERIFY2(!shown(c(n)), n);
        for (const char* n : {"ImageMuro1", "ImageMuro2", "LabelEva1", "LabelFPGS", "PaintBox16", "BitFleDe"})
            QVERIFY2(shown(c(n)), n);
    }

    // A caption line longer than the list width keeps its first 60 characters after the code.
    void longCaptionIsCut()
    {
        std::vector<std::string> l = infoFixture();
        l[41] = "00 " + std::string(70, 'x');
        setLines(InfoLines, InfoLineCount, l);
        InfoLines[42] = l[41];  // the table keeps what the loader kept; here it is the whole line
        makeForm();
        // Of the 70 characters after the code and blank, only the first 60 reach the label.
        QCOMPARE(LabelLOMCE()->text(), QString(60, QLatin1Char('x')));
    }

    void steps_data()
    {
        QTest::addColumn<int>("step");
        // Steps 1 to 8 are covered here. Step 9 reveals everything and is checked on its own in
        // lastStep.
        for (int s = 1; s <= 8; ++s) QTest::newRow(qPrintable(QStringLiteral("step %1").arg(s))) << s;
    }
    // Each step explains itself and blinks its elements: five ticks toggle them, the sixth
    // toggles once more, shows them all and stops the timer.
    void steps()
    {
        QFETCH(int, step);
        // click() fires the button directly, without test::Press or mouse events, so this works
        // while the form is still hidden.
        for (int s = 1; s <= step; ++s) BitFleDe()->click();
        QVERIFY(BitFleIz()->isEnabled());
        QVERIFY(BitFleDe()->isEnabled());
        // Each step n is explained by section 50 + n. For example, step 3 shows section 53
        // followed by the same continuation line.
        QCOMPARE(items(ListExplica()),
                 infoSection(50 + step) << QString() << QStringLiteral("       Press right to go on"));
        QVERIFY(TimerPar()->isActive());

        // DiagramStepElements names the widgets that blink on this step. The check below compares
        // each one against its own starting state rather than a fixed value.
        const auto& row = DiagramStepElements(step);
        QVERIFY(!row.empty());
        QMap<QString, bool> before;
        for (const char* n : row) before[QLatin1String(n)] = shown(c(n));
        for (int tick = 1; tick <= 5; ++tick) {
            form->TimerParTimer();
            QVERIFY(TimerPar()->isActive());
            // Odd ticks show each element flipped from its starting state, and even ticks show it
            // restored. For example, tick 5 leaves a hidden arrow shown.
            for (const char* n : row) QCOMPARE(shown(c(n)), before[QLatin1String(n)] != (tick % 2 == 1));
        }
        // The sixth tick is the sixth toggle, which would return each element to its starting
        // state. The timer stops on this tick.
        form->TimerParTimer();
        QVERIFY(!TimerPar()->isActive());
        for (const char* n : row) {
            // The test expects every element except LabelEva1 to end shown. LabelEva1 ends where
            // six toggles leave it, which is its state before the ticks.
            const bool toggledOnly = QLatin1String(n) == QLatin1String("LabelEva1");
            QVERIFY2(shown(c(n)) == (toggledOnly ? before[QLatin1String(n)] : true), n);
        }
    }

    void lastStep()
    {
        // After nine presses the next button is disabled, so the last three clicks change nothing.
        // Step 9 shows section 59 with no continuation line.
        for (int s = 1; s <= 12; ++s) BitFleDe()->click();
        QVERIFY(!BitFleDe()->isEnabled());
        QVERIFY(BitFleIz()->isEnabled());
        QCOMPARE(items(ListExplica()), infoSection(59) << QString());
        for (QWidget* w : form->findChildren<QWidget*>()) {
            const QString n = w->objectName();
            if (n.startsWith(QLatin1String("Bit")) || n.startsWith(QLatin1String("Shape")) ||
                n.startsWith(QLatin1String("Label")) || n.startsWith(QLatin1String("ImageMuro")))
                QVERIFY2(shown(w), qPrintable(n));
        }
        // The step buttons get no hint even though their names start with "Bit" like the arrows.
        // The arrows' hints are checked in the arrows test.
        QVERIFY(BitFleDe()->toolTip().isEmpty());
        QVERIFY(BitFleIz()->toolTip().isEmpty());
        QVERIFY(BitRetro()->toolTip().isEmpty());
        // nothing blinks on the last step, but the timer runs its six ticks
        for (int tick = 1; tick <= 5; ++tick) {
            form->TimerParTimer();
            QVERIFY(TimerPar()->isActive());
        }
        form->TimerParTimer();
        QVERIFY(!TimerPar()->isActive());

        // going back keeps everything that was revealed
        for (int s = 1; s <= 12; ++s) BitFleIz()->click();
        QVERIFY(!BitFleIz()->isEnabled());
        QVERIFY(shown(c("Shape1")));
        QVERIFY(shown(c("BitCie3")));
        QCOMPARE(items(ListExplica()), infoSection(50) << QString() << QStringLiteral("       Press right to go on"));
    }

    // Next pressed again while a step blinks: the new step blinks, the old one stays as its last
    // toggle left it.
    void nextWhileBlinking()
    {
        // Step 1 followed by three ticks toggles BitESO1 an odd number of times, taking it from
        // hidden to shown.
        BitFleDe()->click();
        form->TimerParTimer();
        form->TimerParTimer();
        form->TimerParTimer();
        QVERIFY(shown(c("BitESO1")));
        // Starting step 2 takes the blinking away from step 1's elements, so BitESO1 is left as
        // the third toggle left it.
        BitFleDe()->click();
        for (int i = 0; i < 6; ++i) form->TimerParTimer();
        QVERIFY(shown(c("BitESO1")));
        QVERIFY(shown(c("BitESO2")));
        QVERIFY(shown(c("BitMej2")));
        QVERIFY(!TimerPar()->isActive());

        // again, stopped after an even number of toggles: the first step's arrows stay hidden
        makeForm();
        BitFleDe()->click();
        // With only two toggles BitESO1 is hidden again when step 2 begins, and it stays hidden
        // through step 2's six ticks.
        form->TimerParTimer();
        form->TimerParTimer();
        BitFleDe()->click();
        for (int i = 0; i < 6; ++i) form->TimerParTimer();
        QVERIFY(!shown(c("BitESO1")));
        QVERIFY(!shown(c("BitESO2")));
    }

    void prompt()
    {
        for (int tick = 1; tick <= 20; ++tick) {
            form->TimerfleTimer();
            // Odd ticks hide the prompt and even ticks show it. After 20 ticks it is shown, and
            // the 21st tick stops the timer.
            QCOMPARE(shown(LabelFle()), tick % 2 == 0);
            QVERIFY(Timerfle()->isActive());
        }
        form->TimerfleTimer();
        QVERIFY(!Timerfle()->isActive());
        QVERIFY(shown(LabelFle()));

        // the next button stops a blinking prompt and leaves it shown
        makeForm();
        // A single tick hides the prompt. The click then must both stop the timer and show the
        // prompt again.
        form->TimerfleTimer();
        QVERIFY(!shown(LabelFle()));
        BitFleDe()->click();
        QVERIFY(!Timerfle()->isActive());
        QVERIFY(shown(LabelFle()));
    }

    void arrows_data()
    {
        QTest::addColumn<int>("hint");
        QTest::addColumn<QStringList>("lines");
        auto subjects = [](int c1, int c2) {
            QStringList l{QStringLiteral(" Subjects:"), QStringLiteral("Subject of %1").arg(c1)};
            if (c2) l << QString() << QStringLiteral("Subject of %1").arg(c2);
            return l;
        };
        // Each row gives the arrow's name, the number of the "Hint n" information line expected as
        // its tooltip, and the lines expected in its panel. BitArt3 expects an empty list.
        const QList<std::tuple<const char*, int, QStringList>> rows{
            {"BitESO1", 1, subjects(1, 0)},       {"BitESO2", 2, subjects(2, 0)},
            {"BitESO3", 3, subjects(3, 30)},      {"BitESO4", 4, subjects(15, 10)},
            {"BitMej1", 5, infoSection(5)},       {"BitMej2", 6, infoSection(6)},
            {"BitBas1", 7, infoSection(8)},       {"BitBas2", 8, infoSection(8)},
            {"BitBas3", 9, infoSection(9)},       {"BitBas4", 10, infoSection(10)},
            {"BitBas5", 11, infoSection(11)},     {"BitFleESO1", 12, infoSection(12)},
            {"BitFleESO2", 13, infoSection(13)},  {"BitFleDejar", 14, infoSection(14)},
            {"BitGM1", 15, infoSection(15)},      {"BitGM2", 16, infoSection(16)},
            {"BitFleFP", 17, infoSection(18)},    {"BitFleGM", 18, infoSection(18)},
            {"BitEva1", 19, infoSection(19)},     {"BitEva2", 20, infoSection(20)},
            {"BitFleSel", 21, infoSection(21)},   {"BitSal1", 22, subjects(14, 10)},
            {"BitCie1", 23, subjects(14, 10)},    {"BitSoc1", 24, subjects(13, 10)},
            {"BitArt1", 25, subjects(11, 10)},    {"BitIng1", 26, subjects(14, 10)},
            {"BitHu1", 27, subjects(12, 10)},     {"BitArt2", 28, subjects(21, 20)},
            {"BitHu2", 29, subjects(22, 20)},     {"BitSoc2", 30, subjects(23, 20)},
            {"BitIng2", 31, subjects(24, 20)},    {"BitSal2", 32, subjects(24, 20)},
            {"BitCie2", 33, subjects(24, 20)},    {"BitGS", 34, infoSection(34)},
            {"BitArt3", 35, QStringList()},       {"BitHu3", 36, infoSection(42)},
            {"BitSoc3", 37, infoSection(43)},     {"BitIng3", 38, infoSection(44)},
            {"BitSal3", 39, infoSection(45)},     {"BitCie3", 40, infoSection(46)},
        };
        for (const auto& [name, hint, lines] : rows) QTest::newRow(name) << hint << lines;
    }
    // Once revealed, an arrow shows its hint and, clicked, slides open the panel of its pathway.
    void arrows()
    {
        QFETCH(int, hint);
        QFETCH(QStringList, lines);
        // The data tag is the arrow's object name, which is why the rows were added under the
        // arrow names.
        const char* name = QTest::currentDataTag();
        // The form is shown first because isVisible, checked below, is true only when every
        // ancestor is shown too.
        form->show();
        toLastStep();
        auto* arrow = qobject_cast<BitButton*>(c(name));
        QVERIFY(arrow);
        QVERIFY(arrow->isVisible());
        QCOMPARE(arrow->toolTip(), QStringLiteral("Hint %1").arg(hint));

        // The height is read before the click, while the panel still has its full size, and the
        // slide's end is compared against it.
        const int height = PanelEx()->height();
        QTest::mouseClick(arrow, Qt::LeftButton);
        QCOMPARE(items(ListBit()), lines);
        QVERIFY(PanelEx()->isVisible());
        QVERIFY(ListBit()->isVisible());
        QVERIFY(grid()->isHidden());
        QCOMPARE(PanelEx()->height(), 0);
        QVERIFY(TimerSlide()->isActive());
        int ticks = 0;
        // The 100-tick cap stops the loop if the timer never stops. While the slide runs, the
        // height after tick t is 10·(t−1). For example, the panel is 0 high after tick 1 and 20
        // high after tick 3.
        while (TimerSlide()->isActive() && ticks < 100) {
            form->TimerSlideTimer();
            ++ticks;
            if (TimerSlide()->isActive()) QCOMPARE(PanelEx()->height(), 10 * (ticks - 1));
        }
        QVERIFY(!TimerSlide()->isActive());
        // The panel grows in steps of 10 until it reaches at least its old height. For example, a
        // 215-pixel panel ends at 220.
        QVERIFY(PanelEx()->height() >= height);
        QVERIFY(PanelEx()->height() < height + 10);

        // a second arrow while the panel is open refills it and slides it again to the same height
        QVERIFY(test::Press(c("BitESO1")));
        QCOMPARE(items(ListBit()).value(1), QStringLiteral("Subject of 1"));
        while (TimerSlide()->isActive()) form->TimerSlideTimer();
        QVERIFY(PanelEx()->height() >= height && PanelEx()->height() < height + 10);
    }

    // A subject list whose sections have no lines still shows its title.
    void emptySubjectList()
    {
        // With the subject count at 0, no subject line is found for any code.
        SubjectInfoLineCount = 0;
        form->show();
        toLastStep();
        QVERIFY(test::Press(c("BitESO3")));
        // BitESO3 names two subjects, so only the title and the separating blank remain. BitESO1
        // names one subject and leaves the title alone.
        QCOMPARE(items(ListBit()), QStringList{QStringLiteral(" Subjects:")} << QString());
        QVERIFY(test::Press(c("BitESO1")));
        QCOMPARE(items(ListBit()), QStringList{QStringLiteral(" Subjects:")});
    }

    // Closing a pathway panel at step 2 reveals the whole diagram and explains the last step;
    // the step buttons still act from step 2.
    void closePanel()
    {
        form->show();
        QVERIFY(test::Press(BitFleDe()));
        QVERIFY(test::Press(BitFleDe()));
        // Six ticks finish step 2's blinking, after which BitMej1 is shown and can be pressed.
        for (int i = 0; i < 6; ++i) form->TimerParTimer();
        QVERIFY(test::Press(c("BitMej1")));  // revealed at step 2
        for (const char* n : {"Shape1", "Shape2", "LabelIti6"}) QVERIFY2(!shown(c(n)), n);
        QVERIFY(test::Press(BotCerrar()));
        QVERIFY(PanelEx()->isHidden());
        for (const char* n : {"Shape1", "Shape2", "LabelIti6", "BitCie3"}) QVERIFY2(shown(c(n)), n);
        // The list shows section 59 as on the last step, but this time with the continuation line,
        // and the blink timer runs again.
        QCOMPARE(items(ListExplica()), infoSection(59) << QString() << QStringLiteral("       Press right to go on"));
        QVERIFY(TimerPar()->isActive());
        BitFleDe()->click();  // on from step 2
        // The step counter was left at 2, so the next press reaches step 3, which is explained by
        // section 53.
        QCOMPARE(items(ListExplica()).value(0), QStringLiteral("-Section 53"));
    }

    // Lines that start with two blanks are red; "-" lines get the bullet icon and lose the "-".
    void listDrawing()
    {
        // The form is shown so the viewport has a size and paints. The pixel checks below assume
        // rows 20 pixels tall.
        form->show();
        ListExplica()->clear();
        ListExplica()->addItems({QStringLiteral("-HHHH"), QStringLiteral("  HHHH"), QStringLiteral("HHHH")});
        // No row is selected or current, so highlight colours cannot affect the pixel reads.
        ListExplica()->clearSelection();
        ListExplica()->setCurrentRow(-1);
        ListExplica()->doItemsLayout();
        const QImage img = ListExplica()->viewport()->grab().toImage();
        auto reds = [&](int row, int from, int to) {
            int n = 0;
            for (int y = row * 20; y < row * 20 + 20; ++y)
                for (int x = from; x < to; ++x) {
                    const QColor p = img.pixelColor(x, y);
                    // A pixel counts as red when its red channel is above 180 and its green and
                    // blue channels are both below 90.
                    if (p.red() > 180 && p.green() < 90 && p.blue() < 90) ++n;
                }
            return n;
        };
        auto inkFrom = [&](int row) {
            for (int x = 0; x < img.width(); ++x)
                for (int y = row * 20; y < row * 20 + 20; ++y)
                    if (img.pixelColor(x, y).lightness() < 100) return x;
            return -1;
        };
        QVERIFY(reds(1, 0, img.width()) > 10);
        QCOMPARE(reds(2, 0, img.width()), 0);
        // The plain row's dark ink starts within the first 4 pixels, so it has no icon or indent.
        QVERIFY(inkFrom(2) < 4);
        // the heading's text starts after its icon
        int textFrom = -1;
        // The scan starts at x = 18, so dark pixels of the heading's icon to the left are not
        // taken for text. The text must then begin between 20 and 25.
        for (int x = 18; x < img.width() && textFrom < 0; ++x)
            for (int y = 0; y < 20; ++y)
                if (img.pixelColor(x, y).lightness() < 100) {
                    textFrom = x;
                    break;
                }
        QVERIFY(textFrom >= 20 && textFrom < 26);
    }

    // Opening the window explains step 0 again without changing the step or what is shown.
    void activation()
    {
        BitFleDe()->click();
        BitFleDe()->click();
        // Step 2 with its blinking finished. Showing the form then rewrites only the explanation.
        for (int i = 0; i < 6; ++i) form->TimerParTimer();
        form->show();
        QCOMPARE(items(ListExplica()), infoSection(50) << QString() << QStringLiteral("       Press right to go on"));
        QVERIFY(shown(c("BitMej1")));
        QVERIFY(BitFleIz()->isEnabled());
        // Step 2 survived the show, so this press moves to step 3.
        QVERIFY(test::Press(BitFleDe()));  // the step stayed 2
        QCOMPARE(items(ListExplica()).value(0), QStringLiteral("-Section 53"));
    }

    void back_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("back button") << false;
        QTest::newRow("close box") << true;
    }
    void back()
    {
        QFETCH(bool, closeBox);
        Form2Stand form2;
        // Form2 is registered as the itineraries window. It is unregistered at the end because the
        // widget lives on this test's stack.
        SetWindow(WindowId::Form2, &form2);
        form->show();
        if (closeBox)
            QVERIFY(!form->close());
        else
            QTest::mouseClick(BitRetro(), Qt::LeftButton);
        QVERIFY(form->isHidden());
        QVERIFY(form2.isVisible());
        SetWindow(WindowId::Form2, nullptr);
    }

    // Without an itineraries window the way back leads to the main window.
    void backWithoutForm2()
    {
        Form2Stand main;
        // Only the main window is registered here. The widget is named "Form2", but it is
        // registered under WindowId::form0.
        SetWindow(WindowId::form0, &main);
        form->show();
        QVERIFY(test::Press(BitRetro()));
        QVERIFY(form->isHidden());
        QVERIFY(main.isVisible());
        SetWindow(WindowId::form0, nullptr);
    }

    // On a small screen the window scrolls but keeps its fixed border; the whole diagram can be
    // scrolled into view.
    void smallScreen()
    {
        // A 1024×600 screen, smaller than the diagram. makeForm runs after it so the new form is
        // sized for this screen.
        SetFrameScreen(ScreenArea{QRect(0, 0, 1024, 600), QRect(0, 0, 1024, 600), 96});
        makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Equal minimum and maximum sizes mean the window keeps its fixed size instead of
        // shrinking. The frame's scroll area shows the part that does not fit.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QScrollArea* area = FrameScrollArea(form.get());
        QVERIFY(area);
        QVERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(form->height() <= 600);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        // PaintBox1's rectangle is mapped into viewport coordinates after scrolling fully right
        // and down. Lying inside the viewport means this corner of the diagram can be reached.
        const QRect bottomRow(c("PaintBox1")->mapTo(area->viewport(), QPoint(0, 0)), c("PaintBox1")->size());
        QVERIFY(area->viewport()->rect().contains(bottomRow));
    }
};

QTEST_MAIN(TestFormlomce)
#include "test_formlomce.moc"
