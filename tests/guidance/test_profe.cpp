// The professions questionnaire window: long statements, pages of short statements, the final
// choice, the results with their details, printing and leaving.
#include "controls.h"
#include "profefixture.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "widgethelpers.h"

#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "guidance/profeU.h"
#include "shared/data/handover.h"
#include "shared/data/professions.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "widgets/bitbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace tavrino;
using test::sendMouse;
using test::typeAndAnswer;

namespace {

// Gathers every item's text in row order, so a whole list can be checked with one QCOMPARE; an
// empty list gives an empty QStringList.
QStringList texts(QListWidget* l)
{
    QStringList out;
    for (int k = 0; k < l->count(); ++k)
        out << l->item(k)->text();
    return out;
}

// Returns the 0-based rows that are selected, in ascending order, so a multi-row selection
// compares as one list; nothing selected gives an empty list.
QList<int> selectedRows(QListWidget* l)
{
    QList<int> out;
    for (int k = 0; k < l->count(); ++k)
        if (l->item(k)->isSelected())
            out << k;
    return out;
}

// Tests isHidden instead of isVisible: a control that was never hidden explicitly counts as shown
// even while an ancestor panel is hidden, so a control's own show/hide state is checked apart from
// its parent's.
bool shown(QWidget* w) { return !w->isHidden(); }

// Both overloads convert to ARGB32 before returning, so the shown picture and the MainIcons entry
// are compared in one pixel format.
QImage icon(const ImageBox* box) { return box->picture().toImage().convertToFormat(QImage::Format_ARGB32); }
// The icon at index in MainIcons, for comparing with what ImageIcono shows.
QImage icon(int index) { return MainIcons().image(index).convertToFormat(QImage::Format_ARGB32); }

// A click on row (0-based) of a list, as the mouse makes it.
void clickRow(QListWidget* l, int row)
{
    // The centre of the row's rectangle, in viewport coordinates; the press and release below go
    // to the same point, so the list handles them as one click on that row.
    const QPoint p = l->visualItemRect(l->item(row)).center();
    sendMouse(l->viewport(), QEvent::MouseButtonPress, p);
    sendMouse(l->viewport(), QEvent::MouseButtonRelease, p);
}

// The mouse over row (1-based) of a result list, near the row's top.
QPoint rowPoint(QListWidget* l, int row) { return {10, l->visualItemRect(l->item(row - 1)).top() + 2}; }
// A move with no button held, at the same point as clickAt, so the window's hover handling for
// that row runs.
void hover(QListWidget* l, int row) { sendMouse(l->viewport(), QEvent::MouseMove, rowPoint(l, row)); }
void clickAt(QListWidget* l, int row)
{
    // Press and release at the same point near the row's top, making a full click that, unlike
    // clickRow, takes a 1-based row.
    sendMouse(l->viewport(), QEvent::MouseButtonPress, rowPoint(l, row));
    sendMouse(l->viewport(), QEvent::MouseButtonRelease, rowPoint(l, row));
}

}  // namespace

// Each test gets a fresh fixture, recording desktop and window from init, and cleanup destroys the
// window before the desktop. The accessors look up child controls by object name on every call, so
// they also follow a window rebuilt by create().
class TestProfe : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProfeFixture> data;
    // Collects the messages shown during startup, counts modal dialogs, and plays back queued
    // dialogAnswers; tests also set printToPdf on it before printing.
    std::unique_ptr<test::RecordingDesktop> desk;
    // The window under test. create() replaces it, and joinsTheWindowSet resets it so that only
    // the window set's own instance exists.
    std::unique_ptr<Tprofe> w;

    // The window's controls, found by name.
    QListWidget* ListSel() const { return test::control<QListWidget>(w.get(), "ListSel"); }
    QListWidget* ListCues() const { return test::control<QListWidget>(w.get(), "ListCues"); }
    QListWidget* ListResulAct() const { return test::control<QListWidget>(w.get(), "ListResulAct"); }
    QListWidget* ListResulProf() const { return test::control<QListWidget>(w.get(), "ListResulProf"); }
    QListWidget* ListResProf() const { return test::control<QListWidget>(w.get(), "ListResProf"); }
    QPushButton* BotFraSig() const { return test::control<QPushButton>(w.get(), "BotFraSig"); }
    QPushButton* BotFraRet() const { return test::control<QPushButton>(w.get(), "BotFraRet"); }
    QPushButton* BotImp() const { return test::control<QPushButton>(w.get(), "BotImp"); }
    QPushButton* BotSi() const { return test::control<QPushButton>(w.get(), "BotSi"); }
    QPushButton* BotNo() const { return test::control<QPushButton>(w.get(), "BotNo"); }
    QPushButton* BotAcabar() const { return test::control<QPushButton>(w.get(), "BotAcabar"); }
    QPlainTextEdit* ListTit() const { return test::control<QPlainTextEdit>(w.get(), "ListTit"); }
    QWidget* PanelResul() const { return test::control<QWidget>(w.get(), "PanelResul"); }
    QWidget* PanelFrase() const { return test::control<QWidget>(w.get(), "PanelFrase"); }
    QWidget* PanelSelTit0() const { return test::control<QWidget>(w.get(), "PanelSelTit0"); }
    QLabel* LabelTit0() const { return test::control<QLabel>(w.get(), "LabelTit0"); }
    QLabel* LabelFrase() const { return test::control<QLabel>(w.get(), "LabelFrase"); }
    QLabel* LabelFrase0() const { return test::control<QLabel>(w.get(), "LabelFrase0"); }
    QLabel* LabelActi() const { return test::control<QLabel>(w.get(), "LabelActi"); }
    QLabel* LabelTit1() const { return test::control<QLabel>(w.get(), "LabelTit1"); }
    QLabel* LabelTitExpli() const { return test::control<QLabel>(w.get(), "LabelTitExpli"); }
    QLabel* LabelTit3() const { return test::control<QLabel>(w.get(), "LabelTit3"); }
    ImageBox* ImageIcono() const { return test::control<ImageBox>(w.get(), "ImageIcono"); }
    ImageBox* degradeMapa2() const { return test::control<ImageBox>(w.get(), "degradeMapa2"); }
    // The timers are found as children like the other controls, so tests can check isActive and
    // call the timer slots by hand, tick by tick, instead of waiting on the event loop.
    QTimer* TimerFrase() const { return test::control<QTimer>(w.get(), "TimerFrase"); }
    QTimer* TimerAyu() const { return test::control<QTimer>(w.get(), "TimerAyu"); }
    QTimer* TimerAyu0() const { return test::control<QTimer>(w.get(), "TimerAyu0"); }

    // The old window goes first, so it is gone before the fixture reinstalls its files. The new
    // window reads those files when built: a file named in without shows up as the single startup
    // message that missingFileIsReported checks.
    void create(const std::vector<std::string>& without = {})
    {
        w.reset();
        data->install(without);
        w = std::make_unique<Tprofe>();
        w->show();
    }

    // Answers the introduction and then the long statements in order (true = Yes).
    void answer(const QList<bool>& yes)
    {
        // The first Yes only dismisses the introduction. Then there is one click per long
        // statement; the fixture has five, so a list of five answers reaches the closing message.
        w->OpenForQuestionnaire();
        QVERIFY(test::Press(BotSi()));
        for (bool y : yes)
            QTest::mouseClick(y ? BotSi() : BotNo(), Qt::LeftButton);
    }

    // From the long statements to the final list: Ciencia and Salud, marks on each page.
    void toFinalList(const QList<int>& page1Marks, const QList<int>& page2Marks)
    {
        // Yes to the first two long statements only. The next presses go from the closing message
        // to page 1, then to page 2, then to the final list. Marks are 0-based rows: page 1 holds
        // three statements and page 2 holds two.
        answer({true, true, false, false, false});
        QVERIFY(test::Press(BotFraSig()));
        for (int r : page1Marks)
            clickRow(ListSel(), r);
        QVERIFY(test::Press(BotFraSig()));
        for (int r : page2Marks)
            clickRow(ListSel(), r);
        QVERIFY(test::Press(BotFraSig()));
    }

private slots:
    // The desktop is built before create(), so messages raised while the window starts are
    // recorded. AssistantActive and StudentName are reset because leaving, printing and the
    // introduction change them.
    void init()
    {
        ResetHandOverState();
        desk = std::make_unique<test::RecordingDesktop>();
        AssistantActive = 0;
        StudentName.clear();
        data = std::make_unique<test::ProfeFixture>();
        create();
    }
    // The window is destroyed before ForgetWindows and before the desktop it may still report to.
    // The UI texts are then cleared for the next test.
    void cleanup()
    {
        w.reset();
        ForgetWindows();
        desk.reset();
        ClearUITexts();
    }

    // ---- Creation ----

    void createsOverTheFixture()
    {
        // On failure QVERIFY2 prints every recorded message. The counts that follow are what the
        // fixture's files hold: 8 short and 5 long statements, 4 activities and 5 professions.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QCOMPARE(ShortStatementCount, 8);
        QCOMPARE(LongStatementCount, 5);
        QCOMPARE(ActivityCount, 4);
        QCOMPARE(ProfessionCount, 5);
        QCOMPARE(DegreesByProfession[2].count, 2);
        QCOMPARE(w->windowTitle(), QString("T338"));
        // The client area's size, which stays fixed once the window is built.
        QCOMPARE(FrameClient(w.get())->size(), QSize(1330, 750));
        QCOMPARE(BotSi()->text(), QString("T141"));
        QCOMPARE(BotNo()->text(), QString("T140"));
        QCOMPARE(LabelActi()->text(), QString("T642 T643"));
        QCOMPARE(LabelTitExpli()->text(), QString("T646\nT647"));
        // The statement panel's resting place after creation. statementPanelGrowsBack shows it
        // opening from a 10-pixel strip instead.
        QCOMPARE(PanelFrase()->y(), 224);
        QCOMPARE(PanelFrase()->height(), 217);
    }

    void missingFileIsReported_data()
    {
        QTest::addColumn<QString>("file");
        // One row for each of the four data files, named by the path the fixture installs them
        // under.
        for (const char* f : {"cas/fracortas", "cas/fralargas", "cas/activida", "cas/profesio"})
            QTest::newRow(f) << f;
    }
    void missingFileIsReported()
    {
        QFETCH(QString, file);
        // A fresh fixture, then create() rebuilds the window with only this one file left out.
        data = std::make_unique<test::ProfeFixture>();
        create({file.toStdString()});
        // Exactly one message, which starts with the missing-files text and names the file left
        // out.
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].startsWith("Faltan ficheros ("));
        QVERIFY(desk->messages[0].contains(file));
        QCOMPARE(StartupFailed, std::uint8_t(1));
        // StartupFailed is not reset by init, so it is cleared here to keep the next test from
        // starting with it set.
        StartupFailed = 0;
    }

    // ---- Long statements ----

    void introductionThenStatements()
    {
        // Set beforehand so that the check below shows opening the questionnaire clears the name.
        StudentName = "Antes";
        w->OpenForQuestionnaire();
        // All five long statements are listed from the start, but the list and the next button
        // stay disabled while the questions run.
        QCOMPARE(texts(ListCues()).size(), 5);
        QCOMPARE(ListCues()->item(0)->text(), QString("Me gusta la ciencia"));
        QVERIFY(!ListCues()->isEnabled());
        QVERIFY(!BotFraSig()->isEnabled());
        QVERIFY(StudentName.empty());
        QVERIFY(shown(PanelFrase()));
        // During the introduction only Yes is offered, and no icon is shown.
        QCOMPARE(LabelFrase0()->text(), QString("T631"));
        QCOMPARE(LabelFrase()->text(), QString("T632\nT635\nT633"));
        QVERIFY(!shown(BotNo()));
        QVERIFY(!shown(ImageIcono()));

        QVERIFY(test::Press(BotSi()));  // the introduction's Yes marks nothing
        QCOMPARE(LabelFrase0()->text(), QString("T626"));
        QCOMPARE(LabelFrase()->text(), QString("Me gusta la ciencia"));
        QVERIFY(shown(BotNo()));
        QVERIFY(shown(ImageIcono()));
        // Each long statement shows its own icon: 2 for the first and 20 for the second, the same
        // indices StatementIcon gives for positions 0 and 1 in test_professions.
        QCOMPARE(icon(ImageIcono()), icon(2));
        QVERIFY(selectedRows(ListCues()).isEmpty());

        QVERIFY(test::Press(BotSi()));  // Yes to the first
        QCOMPARE(LabelFrase()->text(), QString("Me gusta la salud"));
        QCOMPARE(icon(ImageIcono()), icon(20));
        // A Yes selects the matching row of ListCues; the No that follows leaves the selection as
        // it was.
        QCOMPARE(selectedRows(ListCues()), QList<int>{0});
        QVERIFY(test::Press(BotNo()));  // No to the second
        QCOMPARE(selectedRows(ListCues()), QList<int>{0});
    }

    void closingMessage_data()
    {
        QTest::addColumn<QList<bool>>("yes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("pagesOpen");
        // The rows cover none, one, two and four Yes answers. With one or two Yes answers the next
        // button opens the pages; with none or four it shows the closing message again, and four
        // also changes the message.
        QTest::newRow("none") << QList<bool>{false, false, false, false, false} << "T637 T636" << QList<int>{}
                              << false;
        QTest::newRow("two") << QList<bool>{true, false, true, false, false} << "T637 T636" << QList<int>{0, 2}
                             << true;
        QTest::newRow("the last") << QList<bool>{false, false, false, false, true} << "T637 T636"
                                  << QList<int>{4} << true;
        QTest::newRow("four") << QList<bool>{true, true, true, true, false} << "T634 T635 T636"
                              << QList<int>{0, 1, 2, 3} << false;
    }
    void closingMessage()
    {
        QFETCH(QList<bool>, yes);
        QFETCH(QString, message);
        QFETCH(QList<int>, selected);
        QFETCH(bool, pagesOpen);
        // After the last answer the window enters review: the list and the next button are
        // enabled, and No and the icon are hidden.
        answer(yes);
        QCOMPARE(LabelFrase0()->text(), QString("T639"));
        QCOMPARE(LabelFrase()->text(), message);
        QCOMPARE(selectedRows(ListCues()), selected);
        QVERIFY(ListCues()->isEnabled());
        QVERIFY(BotFraSig()->isEnabled());
        QVERIFY(!shown(BotNo()));
        QVERIFY(!shown(ImageIcono()));

        // The pages open only for pagesOpen rows; otherwise the statement panel stays up.
        QVERIFY(test::Press(BotFraSig()));
        QCOMPARE(shown(ListSel()), pagesOpen);
        QCOMPARE(shown(PanelFrase()), !pagesOpen);
        if (!pagesOpen)  // the same message again, nothing else changes
            QCOMPARE(LabelFrase()->text(), message);
    }

    void okOnTheClosingMessageHidesIt()
    {
        // The Yes on the closing message hides the panel and also stops TimerFrase.
        answer({true, false, false, false, false});
        QVERIFY(test::Press(BotSi()));
        QVERIFY(!shown(PanelFrase()));
        QVERIFY(!TimerFrase()->isActive());
    }

    void statementPanelGrowsBack()
    {
        w->OpenForQuestionnaire();
        // OpenForQuestionnaire starts the panel as a 10-pixel strip and starts TimerFrase to open
        // it.
        QCOMPARE(PanelFrase()->geometry(), QRect(304, 332, 481, 10));
        QVERIFY(TimerFrase()->isActive());
        int ticks = 0;
        // Each pass calls the timer slot directly. The cap of 100 makes a timer that never stops
        // fail the tick count below instead of hanging the test.
        while (TimerFrase()->isActive() && ticks < 100) {
            w->TimerFraseTimer();
            ++ticks;
        }
        // 22 slot calls until the timer stops itself, ending at height 220 with the top at 222.
        QCOMPARE(ticks, 22);
        QCOMPARE(PanelFrase()->geometry(), QRect(304, 222, 481, 220));
    }

    void reviewClickTogglesOneStatement()
    {
        answer({false, false, false, false, true});
        // In review a click toggles only the row it hits; the row already selected by a Yes stays
        // selected.
        clickRow(ListCues(), 1);
        QCOMPARE(selectedRows(ListCues()), QList<int>({1, 4}));  // the last stays selected
        clickRow(ListCues(), 4);
        QCOMPARE(selectedRows(ListCues()), QList<int>{1});
    }

    // ---- Pages ----

    void pagesMarksAndFinalList()
    {
        answer({true, true, false, false, false});
        QVERIFY(test::Press(BotFraSig()));
        // Statements 1, 3, 4, 5 and 6 collected: 1, 4, 6 on page 1 and 3, 5 on page 2.
        QVERIFY(!shown(ListCues()));
        QVERIFY(!shown(PanelFrase()));
        QVERIFY(shown(PanelSelTit0()));
        QCOMPARE(LabelTit0()->text(), QString("T629"));
        // The title starts at x 369; titleSlidesIn follows it as it moves.
        QCOMPARE(LabelTit0()->x(), 369);
        QCOMPARE(texts(ListSel()), QStringList({"Investigar", "Curar heridas", "Enseñar a niños"}));

        clickRow(ListSel(), 0);
        clickRow(ListSel(), 1);
        clickRow(ListSel(), 2);  // a third mark leaves only the clicked one
        QCOMPARE(selectedRows(ListSel()), QList<int>{2});
        // Two marks on one page are allowed: after the third click cleared the rest, clicking row
        // 0 keeps row 2 and adds row 0.
        clickRow(ListSel(), 0);
        QCOMPARE(selectedRows(ListSel()), QList<int>({0, 2}));

        // Page 2 opens with no marks.
        QVERIFY(test::Press(BotFraSig()));
        QCOMPARE(texts(ListSel()), QStringList({"Cuidar enfermos", "Explicar"}));
        QVERIFY(selectedRows(ListSel()).isEmpty());
        clickRow(ListSel(), 1);

        QVERIFY(test::Press(BotFraRet()));  // back: page 1 with its marks
        QCOMPARE(texts(ListSel()), QStringList({"Investigar", "Curar heridas", "Enseñar a niños"}));
        QCOMPARE(selectedRows(ListSel()), QList<int>({0, 2}));
        clickRow(ListSel(), 2);  // toggles that statement only
        QCOMPARE(selectedRows(ListSel()), QList<int>{0});

        QVERIFY(test::Press(BotFraSig()));
        QVERIFY(selectedRows(ListSel()).isEmpty());  // the mark of page 2 was not kept
        clickRow(ListSel(), 1);
        // The final list holds the statements marked on the pages, in page order: Investigar from
        // row 0 of page 1 and Explicar from row 1 of page 2.
        QVERIFY(test::Press(BotFraSig()));
        QCOMPARE(LabelTit0()->text(), QString("T630"));
        QCOMPARE(texts(ListSel()), QStringList({"Investigar", "Explicar"}));

        // The final list keeps a single choice: the second click moves the selection to row 1.
        clickRow(ListSel(), 0);
        clickRow(ListSel(), 1);  // a single choice
        QCOMPARE(selectedRows(ListSel()), QList<int>{1});

        QVERIFY(test::Press(BotFraRet()));  // back from the final list to page 2
        QCOMPARE(texts(ListSel()), QStringList({"Cuidar enfermos", "Explicar"}));
        // Going back restores page 2 with the mark it had when the final list was opened.
        QCOMPARE(selectedRows(ListSel()), QList<int>{1});
        clickRow(ListSel(), 0);  // a page again: two marks stay
        QCOMPARE(selectedRows(ListSel()), QList<int>({0, 1}));
        // Two presses back: from page 2 to page 1, then from page 1 to the long statements.
        QVERIFY(test::Press(BotFraRet()));
        QVERIFY(test::Press(BotFraRet()));  // page 0: the long statements again
        QVERIFY(shown(ListCues()));
        QVERIFY(!shown(ListSel()));
        QVERIFY(!shown(PanelSelTit0()));
    }

    void titleSlidesIn()
    {
        // Reaching the final list starts TimerAyu0, which slides the title left.
        toFinalList({0}, {});
        QCOMPARE(LabelTit0()->x(), 369);
        QVERIFY(TimerAyu0()->isActive());
        int ticks = 0;
        // The slot is driven by hand, with a cap of 200 so a timer that never stops fails the tick
        // count.
        while (TimerAyu0()->isActive() && ticks < 200) {
            w->TimerAyu0Timer();
            ++ticks;
        }
        // From x 369 to 77 is 292 pixels, which is 73 moves of 4 pixels; the 74th tick only stops
        // the timer.
        QCOMPARE(LabelTit0()->x(), 77);
        QCOMPARE(ticks, 74);  // 73 moves, then the stop
    }

    void seventeenStatementsOnFourPages()
    {
        std::vector<std::string> statements, professions;
        // 18 short statements, each with first code AC01 and text "Frase s".
        for (int s = 1; s <= 18; ++s)
            statements.push_back("AC01      Frase " + std::to_string(s));
        // Nine professions with code AC01. Their statement numbers sit in the two 3-wide fields
        // after a 40-wide name: profession p names statements 2p-1 and 2p. Profession 9 names 17
        // and 0, so statement 18 is never named and 17 are collected.
        for (int p = 1; p <= 9; ++p) {
            char line[80];
            std::snprintf(line, sizeof line, "AC01      %-40s%3d%3d", ("Oficio " + std::to_string(p)).c_str(),
                          2 * p - 1, p == 9 ? 0 : 2 * p);
            // The lines replace the fixture's short statements and professions, and create()
            // rebuilds the window over them.
            professions.push_back(line);
        }
        data->files["cas/fracortas"] = test::joinLines(statements);
        data->files["cas/profesio"] = test::joinLines(professions);
        create();
        answer({true, false, false, false, false});
        QVERIFY(test::Press(BotFraSig()));
        // The size of page 1, then one size for each press that moves on to pages 2, 3 and 4.
        QList<int> sizes{ListSel()->count()};
        for (int g = 2; g <= 4; ++g) {
            QVERIFY(test::Press(BotFraSig()));
            sizes << ListSel()->count();
        }
        // 17 statements give four pages of at most five rows, dealt so that the first page gets
        // the extra one.
        QCOMPARE(sizes, QList<int>({5, 4, 4, 4}));
        // statements 1, 3, ..., 17 then 2, 4, ..., 16, dealt slot by slot: page 4 holds the
        // 4th, 8th, 12th and 16th collected
        QCOMPARE(texts(ListSel()), QStringList({"Frase 7", "Frase 15", "Frase 6", "Frase 14"}));
        // After the fourth page the next button opens the final list, whose title is T630.
        QVERIFY(test::Press(BotFraSig()));  // four pages: then the final list
        QCOMPARE(LabelTit0()->text(), QString("T630"));
    }

    void noShortStatementsShowsAnEmptyPage()
    {
        // A Yes to the last long statement only, which in the fixture leads to no short
        // statements.
        answer({false, false, false, false, true});
        QVERIFY(test::Press(BotFraSig()));
        QVERIFY(shown(ListSel()));
        QCOMPARE(ListSel()->count(), 0);
        // With nothing collected, the next button keeps the same empty page and does not reach the
        // final list.
        QVERIFY(test::Press(BotFraSig()));  // the same empty page again
        QVERIFY(shown(ListSel()));
        QCOMPARE(ListSel()->count(), 0);
        QCOMPARE(LabelTit0()->text(), QString("T629"));  // not the final list
        // Back from the empty page returns to the long statements.
        QVERIFY(test::Press(BotFraRet()));
        QVERIFY(shown(ListCues()));
    }

    // ---- Results ----

    void resultsOfTheChosenStatement()
    {
        toFinalList({0}, {1});  // Investigar (1) and Explicar (5)
        // Investigar becomes the final choice before the results open.
        clickRow(ListSel(), 0);
        QVERIFY(test::Press(BotFraSig()));
        QVERIFY(shown(PanelResul()));
        QVERIFY(shown(BotImp()));
        // Opening the results starts TimerAyu, whose slide-in labelsSlideIn follows.
        QVERIFY(TimerAyu()->isActive());
        // Ciencia 2.5 (chosen, first code), Salud 1.25 (chosen, second code), Enseñanza 1.0
        QCOMPARE(texts(ListResulAct()), QStringList({"         T625", "1. Ciencia", "2. Salud"}));
        // Row 0 of the professions list is left empty. The 0-based selection checks use row 1,
        // while hover and clickAt take 1-based rows, so row 2 there is this same profession.
        QCOMPARE(texts(ListResulProf()), QStringList({"", "- Investigador"}));
        QCOMPARE(selectedRows(ListResulAct()), QList<int>{1});
        QCOMPARE(selectedRows(ListResulProf()), QList<int>{1});
        QVERIFY(shown(ListTit()));
        QVERIFY(ListTit()->toPlainText().isEmpty());  // nothing until the mouse comes
        QVERIFY(shown(ListResProf()));
        QCOMPARE(ListResProf()->count(), 0);

        hover(ListResulProf(), 1);  // the empty first row changes nothing
        QVERIFY(ListTit()->toPlainText().isEmpty());
        // Hovering a profession puts its name in LabelTit3 and its advised studies in ListTit.
        hover(ListResulProf(), 2);
        QCOMPARE(LabelTit3()->text(), QString("- Investigador"));
        QCOMPARE(ListTit()->toPlainText(), QString("      T627:\nFísica"));

        // Hovering an activity lists, in ListResProf, the professions for that rank under a
        // heading with the rank's number. It also selects that row, which is 0-based row 2.
        hover(ListResulAct(), 3);
        QCOMPARE(texts(ListResProf()),
                 QStringList({"     T624 2.", "- Investigador", "- Médico", "- Maestro", "- Médico"}));
        QCOMPARE(selectedRows(ListResulAct()), QList<int>{2});
        clickAt(ListResulAct(), 3);  // freezes the details
        hover(ListResulAct(), 2);
        // While frozen, hovering Ciencia keeps the details of Salud.
        QCOMPARE(ListResProf()->item(0)->text(), QString("     T624 2."));
        sendMouse(PanelResul(), QEvent::MouseMove, {5, 5});  // the panel's background unfreezes
        hover(ListResulAct(), 2);
        // Once unfrozen, hovering Ciencia shows rank 1 and its single profession.
        QCOMPARE(texts(ListResProf()), QStringList({"     T624 1.", "- Investigador"}));

        sendMouse(degradeMapa2(), QEvent::MouseMove, {1, 1});  // the window's background hides the details
        QVERIFY(!shown(ListTit()));
        QVERIFY(!shown(ListResProf()));

        QVERIFY(test::Press(BotFraRet()));  // back: the final list stays
        QVERIFY(!shown(PanelResul()));
        QVERIFY(!shown(BotImp()));
        QVERIFY(shown(ListSel()));
        QCOMPARE(LabelTit0()->text(), QString("T630"));
        QVERIFY(test::Press(BotFraSig()));  // the final list: on to the results again
        QVERIFY(shown(PanelResul()));
    }

    // With no final choice every activity scores at normal weight, so no profession is listed and
    // the studies box stays hidden.
    void noChoiceListsNoProfession()
    {
        toFinalList({0}, {1});
        QVERIFY(test::Press(BotFraSig()));
        QCOMPARE(ListResulProf()->count(), 0);
        // Ciencia 1.0 and Enseñanza 1.0 in activity order, Salud 0.5
        QCOMPARE(texts(ListResulAct()), QStringList({"         T625", "1. Ciencia", "2. Enseñanza"}));
        QVERIFY(!shown(ListTit()));
    }

    void professionNamesOnce()
    {
        // Salud alone: page 1 holds 3, 1, 6 and page 2 holds 4, 5; statement 4 is chosen
        answer({false, true, false, false, false});
        // Page 1, then page 2, where Curar heridas is row 0.
        QVERIFY(test::Press(BotFraSig()));
        QVERIFY(test::Press(BotFraSig()));
        QCOMPARE(texts(ListSel()), QStringList({"Curar heridas", "Explicar"}));
        clickRow(ListSel(), 0);
        QVERIFY(test::Press(BotFraSig()));
        clickRow(ListSel(), 0);
        QVERIFY(test::Press(BotFraSig()));
        // Each profession is listed once.
        QCOMPARE(texts(ListResulProf()), QStringList({"", "- Investigador", "- Médico"}));
        QCOMPARE(texts(ListResulAct()), QStringList({"         T625", "1. Salud", "2. Enseñanza"}));
        // Profession 2 of the fixture appears in two degree records, so Medicina comes twice,
        // followed by its higher title under T47.
        hover(ListResulProf(), 3);
        QCOMPARE(ListTit()->toPlainText(), QString("      T627:\nMedicina\nMedicina\n      T47:\nCuidados Auxiliares"));
    }

    void labelsSlideIn()
    {
        toFinalList({0}, {});
        clickRow(ListSel(), 0);
        QVERIFY(test::Press(BotFraSig()));
        // The labels start a third and half of 729 pixels in, which is x 243 and x 364.
        QCOMPARE(LabelTit1()->x(), 729 / 3);
        QCOMPARE(LabelActi()->x(), 729 / 2);
        int ticks = 0;
        // Driven by hand, capped at 500 ticks. At tick 70 LabelActi has not moved yet, so its
        // slide starts after LabelTit1's.
        while (TimerAyu()->isActive() && ticks < 500) {
            w->TimerAyuTimer();
            ++ticks;
            if (ticks == 70)
                QCOMPARE(LabelActi()->x(), 364);  // still waiting
        }
        QCOMPARE(LabelTit1()->x(), 19);
        QCOMPARE(LabelActi()->x(), 20);
        // 156 ticks move LabelTit1 from 243 to 19 and LabelActi from 364 to 20.
        QCOMPARE(ticks, 156);
    }

    // ---- Printing ----

    void printsTheResults()
    {
        toFinalList({0}, {1});
        clickRow(ListSel(), 0);
        QVERIFY(test::Press(BotFraSig()));

        test::RecordingPageSurface page;
        // Pages are drawn to the recording surface. It is unset again straight after the job,
        // since page is a local that ends with this test.
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("r.pdf");
        // The print job first asks for the name; this answer types Lucía and confirms.
        desk->dialogAnswers.enqueue(typeAndAnswer("Lucía", kModalYes));
        QVERIFY(test::Press(BotImp()));
        SetPrintSurface(nullptr);

        // The typed name is kept in StudentName and heads the print buffer.
        QCOMPARE(StudentName.str(), std::string("Lucía"));
        QCOMPARE(page.documents, 1);
        // 16 lines: title, profession heading, the chosen profession with its studies, the ranked
        // activities, and the professions of rank 1.
        QCOMPARE(PrintLineCount, 16);
        QCOMPARE(PrintBuffer[0].str(), std::string("Lucía"));
        const QStringList printed = test::printLines();
        QCOMPARE(printed, QStringList({"T648", "", "T124", "T644", "      - T645", "- Investigador",
                                       "          T627:", "    - Física", "", "T642", "         T625",
                                       "1. Ciencia", "2. Salud", "", "     T624 1.:", " - Investigador"}));
        // Profession rows print bold, study lines plain, and the title in Arial at 12 points.
        const auto* bold = page.pages[0].find("- Investigador");
        QVERIFY(bold && bold->bold);
        const auto* plain = page.pages[0].find("    - Física");
        QVERIFY(plain && !plain->bold);
        QCOMPARE(page.pages[0].find("T648")->family, QString("Arial"));
        QCOMPARE(page.pages[0].find("T648")->pointSize, 12);
        QCOMPARE(BoldLines[0], 0);  // cleared after the job
    }

    // A studies line longer than a print line goes on over the next line, whole; the lines
    // after it keep their bold.
    void longLinesWrapOnPaper()
    {
        // 60 bytes because "í" takes two bytes in UTF-8. With the "    - " prefix the line no
        // longer fits one print line.
        DegreeNames[2] = "Física de los materiales avanzados y de la materia blanda I";  // 60 bytes
        QCOMPARE(DegreeNames[2].str().size(), std::size_t(60));
        toFinalList({0}, {1});
        clickRow(ListSel(), 0);
        QVERIFY(test::Press(BotFraSig()));

        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->printToPdf = QDir::temp().filePath("tavrino-profe-long.pdf");
        desk->dialogAnswers.enqueue(typeAndAnswer("Lucía", kModalYes));
        QVERIFY(shown(BotImp()));
        QVERIFY(test::Press(BotImp()));
        SetPrintSurface(nullptr);

        QCOMPARE(PrintLineCount, 17);
        const QStringList strings = page.pages[0].strings();
        QVERIFY(strings.contains("    - Física de los materiales avanzados y de la materia blanda"));
        QVERIFY(strings.contains("    I"));
        // Both headings come after the extra line, so their bold still lands on the right lines.
        for (const char* heading : {"- Investigador", "T642"}) {
            const auto* bold = page.pages[0].find(heading);
            QVERIFY2(bold && bold->bold, heading);
        }
    }

    void cancellingTheNamePrintsNothing()
    {
        toFinalList({0}, {1});
        // No row of the final list is clicked before the results open.
        QVERIFY(test::Press(BotFraSig()));
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->printToPdf = "/tmp/never.pdf";
        // Typing the name but answering No to the dialog cancels the job.
        desk->dialogAnswers.enqueue(typeAndAnswer("Lucía", kModalNo));
        QVERIFY(test::Press(BotImp()));
        SetPrintSurface(nullptr);
        // No document is started and no name is kept.
        QCOMPARE(page.documents, 0);
        QVERIFY(StudentName.empty());
    }

    // ---- Leaving ----

    void leaving_data()
    {
        QTest::addColumn<bool>("assistant");
        QTest::addColumn<bool>("fromStudies");
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("to");  // "", "main", "assistant"
        // Without the assistant, Acabar asks once and a Yes goes to the main window. With the
        // assistant, Acabar asks nothing and returns to it, so reply goes unused. A press on the
        // studies box asks even with the assistant, and its question adds a second line.
        QTest::newRow("question, yes") << false << false << kModalYes << 1 << "main";
        QTest::newRow("question, no") << false << false << kModalNo << 1 << "";
        QTest::newRow("assistant, no question") << true << false << kModalNo << 0 << "assistant";
        QTest::newRow("studies list asks even for the assistant") << true << true << kModalYes << 1 << "main";
        QTest::newRow("studies list, no") << false << true << kModalNo << 1 << "";
    }
    void leaving()
    {
        QFETCH(bool, assistant);
        QFETCH(bool, fromStudies);
        QFETCH(int, reply);
        QFETCH(int, questions);
        QFETCH(QString, to);
        // Plain widgets registered under form0 and Form5, so their visibility shows where the
        // window handed control.
        QWidget mainWindow, assistantWindow;
        SetWindow(WindowId::form0, &mainWindow);
        SetWindow(WindowId::Form5, &assistantWindow);
        AssistantActive = assistant;
        toFinalList({0}, {1});
        clickRow(ListSel(), 0);
        QVERIFY(test::Press(BotFraSig()));
        // Hovering the profession fills ListTit, so its viewport can be pressed below.
        hover(ListResulProf(), 2);
        w->show();

        QString question, second;
        // Records the question and, only if it is visible in the dialog, the second label, then
        // answers with reply.
        desk->dialogAnswers.enqueue([&](QDialog& d) {
            question = d.findChild<QLabel*>("LabelNombre")->text();
            const auto* l2 = d.findChild<QLabel*>("LabelNombre2");
            second = l2->isVisibleTo(&d) ? l2->text() : QString();
            return reply;
        });
        if (fromStudies)
            sendMouse(ListTit()->viewport(), QEvent::MouseButtonPress, {5, 5});
        else
            QVERIFY(test::Press(BotAcabar()));

        // desk->dialogs counts the modal dialogs the window raised.
        QCOMPARE(desk->dialogs, questions);
        if (questions) {
            QCOMPARE(question, QString("T649"));
            QCOMPARE(second, fromStudies ? QString("T650") : QString());
        }
        // Exactly one of the three windows is left visible. The results panel stays up unless the
        // window went to the main window.
        QCOMPARE(w->isVisible(), to.isEmpty());
        QCOMPARE(mainWindow.isVisible(), to == "main");
        QCOMPARE(assistantWindow.isVisible(), to == "assistant");
        QCOMPARE(shown(PanelResul()), to != "main");
        // Going to the main window also hides the questionnaire's controls, so it starts clean
        // next time.
        if (to == "main")
            for (QWidget* c : {(QWidget*)BotImp(), (QWidget*)ListSel(), (QWidget*)PanelSelTit0(),
                               (QWidget*)ListCues(), (QWidget*)ListResProf()})
                QVERIFY(!shown(c));
        if (to.isEmpty()) {  // the next question comes from the button: no second line
            // Without the assistant, Acabar asks, and the answer No keeps the window.
            AssistantActive = 0;
            desk->dialogAnswers.enqueue([&](QDialog& d) {
                const auto* l2 = d.findChild<QLabel*>("LabelNombre2");
                second = l2->isVisibleTo(&d) ? l2->text() : QString();
                return int(kModalNo);
            });
            QVERIFY(test::Press(BotAcabar()));
            QCOMPARE(second, QString());
        }
        // AssistantActive is shared, so it is reset for the next row.
        AssistantActive = 0;
    }

    void closeBoxAsksAndNoKeepsTheWindow()
    {
        toFinalList({0}, {1});
        QVERIFY(test::Press(BotFraSig()));
        w->show();
        // Queues No for the confirmation that the close box raises.
        desk->answerDialog(kModalNo);
        // close() returns false when No was answered: the window and its results panel stay, and
        // TimerAyu is not running.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QVERIFY(!TimerAyu()->isActive());
        QVERIFY(shown(PanelResul()));
        // Yes lets the close go through and hides the window.
        desk->answerDialog(kModalYes);
        QVERIFY(w->close());
        QVERIFY(w->isHidden());
    }

    void newQuestionnaireStartsClean()
    {
        AssistantActive = 1;
        toFinalList({0}, {1});
        clickRow(ListSel(), 0);
        QVERIFY(test::Press(BotFraSig()));
        // With the assistant active, Acabar leaves at once and hides none of the results.
        QVERIFY(test::Press(BotAcabar()));  // back to the assistant, nothing hidden
        AssistantActive = 0;
        // A new questionnaire hides the results and the pages again, shows the long statements and
        // clears their selection.
        w->OpenForQuestionnaire();
        for (QWidget* c : {(QWidget*)PanelResul(), (QWidget*)BotImp(), (QWidget*)ListSel(),
                           (QWidget*)PanelSelTit0()})
            QVERIFY(!shown(c));
        QVERIFY(shown(ListCues()));
        QVERIFY(selectedRows(ListCues()).isEmpty());
    }

    // ---- The window set ----

    void joinsTheWindowSet()
    {
        // The test's own window is dropped, so the window set's instance is the only one.
        w.reset();
        QVERIFY(CreateWindow(WindowId::profe));
        QVERIFY(Window<WindowId::profe>());
        // WindowOf and the typed Window<> lookup give the same widget.
        QCOMPARE(WindowOf(WindowId::profe), static_cast<QWidget*>(Window<WindowId::profe>()));
        Window<WindowId::profe>()->OpenForQuestionnaire();  // as the main menu and the assistant open it
        QVERIFY(shown(test::control<QWidget>(Window<WindowId::profe>(), "PanelFrase")));
        QCOMPARE(test::control<QLabel>(Window<WindowId::profe>(), "LabelFrase0")->text(), QString("T631"));
        // After DeleteWindow, the typed lookup returns null.
        DeleteWindow(WindowId::profe);
        QVERIFY(!Window<WindowId::profe>());
    }
};

// QTEST_MAIN builds the application that these widget tests need, unlike the GUI-less
// test_professions.
QTEST_MAIN(TestProfe)
#include "test_profe.moc"
