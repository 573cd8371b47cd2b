// What a user does, through the whole window set on the sample data copied beside the built
// program: one walk along the main path of each window of the degrees, shell and guidance
// areas, clicking only controls that are visible and enabled at that moment, and the ways back,
// each of which must leave exactly one of the program's windows visible.
#include "assistantways.h"
#include "../degrees/degreewindow.h"
#include "controls.h"
#include "languages.h"
#include "questionnaires.h"
#include "recordingdesktop.h"
#include "widgethelpers.h"
#include "windowlist.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "dialogs/aviso.h"
#include "guidance/formconsejo.h"
#include "guidance/formlomce.h"
#include "guidance/itinerarios.h"
#include "guidance/profeU.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/markedlines.h"
#include "shared/data/uitexts.h"
#include "shared/startup.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "widgets/bitbutton.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"
#include "widgets/richmemo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

using namespace tavrino;

namespace {

// The full windows on screen: the dialog and the pop-ups that open over a section and leave it
// visible aside.
QStringList visibleWindows()
{
    // Form7, the map that opens beside a chosen degree, is among the ids passed and never shows up
    // in the result: the walks expect "Form1" alone while that map is open. Unlike the close-box
    // test's list, the degree statistics pop-up is not among these ids.
    return test::VisibleWindows({WindowId::Form4, WindowId::Form6, WindowId::Form7});
}

// Gives failure messages as "control of window". A null pointer gets a fixed phrase, so the first
// check in CLICK_AT can report a lookup that found nothing without dereferencing it.
QString describe(const QWidget* w)
{
    return w ? QString("%1 of %2").arg(w->objectName(), w->window()->objectName()) : QString("a missing control");
}

// Clicks a control the way a user can: only while it is visible and enabled.
#define CLICK_AT(widget, point)                                                                     \
    do {                                                                                           \
        QWidget* target_ = (widget);                                                               \
        QVERIFY2(target_ && target_->isVisible(), qPrintable("not visible: " + describe(target_))); \
        QVERIFY2(target_->isEnabled(), qPrintable("not enabled: " + describe(target_)));           \
        QTest::mouseClick(target_, Qt::LeftButton, {}, (point));                                   \
    } while (0)
// A null QPoint makes QTest::mouseClick aim at the widget's centre. Both macros expand to
// QVERIFY2, which returns from the enclosing function on failure, so they can only be used inside
// functions that return void. The do/while(0) wrapper lets each use stand as one statement after
// an if or for.
#define CLICK(widget) CLICK_AT(widget, QPoint())

// A control of a window by its name.
QWidget* control(const QString& windowName, const QString& name)
{
    // A null window is passed on as null, so CLICK_AT fails with "a missing control" rather than
    // crashing.
    QWidget* w = test::WindowNamed(windowName);
    if (!w)
        return nullptr;
    // A name equal to the window's own object name returns the window itself, so a table row can
    // name the window as its control.
    if (w->objectName() == name)
        return w;
    // findChild searches all descendants, not just direct children, and returns the first widget
    // with that object name.
    return w->findChild<QWidget*>(name);
}

// Scrolls before measuring. Without that, a row below the visible part would give a rect outside
// the viewport, and the click would land on no item.
QPoint rowCentre(QListWidget* list, int row)
{
    list->scrollToItem(list->item(row));
    return list->visualItemRect(list->item(row)).center();
}

}  // namespace

// One instance runs every slot in declaration order on a single window set. initTestCase creates
// it and only cleanupTestCase deletes it, so a walk that changes a window's state, such as a
// column width, hands that state on to the walks after it. init only hides the other windows and
// brings back the main window.
class TestWalks : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    // Holds the printed PDF and the saved counselling file. QTemporaryDir removes its folder when
    // the test object is destroyed.
    QTemporaryDir tmp;

    // Opens a main-menu entry and plays its door and zoom to the end.
    void openFromMenu(const char* label)
    {
        // A failed check inside this helper returns from the helper only. QtTest still marks the
        // walk as failed, but the calling slot carries on with its next line.
        QVERIFY2(test::OpenFromMenu(label), qPrintable(QString("cannot click the menu entry ") + label));
    }

    // Opens the assistant and reveals the button by running its stage tour and the flight to the
    // arrow that leads to it.
    void revealAssistantButton(const QString& name)
    {
        // The assistant is opened only when it is not already shown. Successive waysBack rows and
        // the calls in assistant() therefore reuse the visit that is already under way instead of
        // starting a new one.
        if (!Window<WindowId::Form5>()->isVisible())
            openFromMenu("LabelAsistente");
        // The button's name doubles as the failure message, so a button the tour never reached is
        // named in the output.
        QVERIFY2(test::RevealAssistantButton(Window<WindowId::Form5>(), name), qPrintable(name));
    }

    // With TAVRINO_SHOTS naming a folder, a picture of the visible program window.
    void shot(const QString& name)
    {
        // Pictures are taken only when the variable names a folder and exactly one counted window
        // is visible; otherwise there is no single window to grab.
        const QString dir = qEnvironmentVariable("TAVRINO_SHOTS");
        const QStringList shown = visibleWindows();
        if (dir.isEmpty() || shown.size() != 1)
            return;
        // Pending paint events are handled first, so the grab shows the state the walk has just
        // produced and not the previous frame.
        QCoreApplication::processEvents();
        test::WindowNamed(shown.first())->grab().save(dir + "/walk-" + name + ".png");
    }

    void expectOnly(const QString& name)
    {
        // Comparing with a one-element list checks the name and also that nothing else counts as
        // visible. On failure QCOMPARE prints both lists.
        QCOMPARE(visibleWindows(), QStringList{name});
    }

    // Chooses a branch and its first degree in the degrees window.
    void chooseADegree(int branchRow)
    {
        // The branch list is expected to hold exactly six rows. Callers pass 0 and 5, the first
        // and the last row.
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotMenuGrados"));
        auto* branches = test::control<QListWidget>(Window<WindowId::Form1>(), "Listramas");
        auto* degrees = test::control<QTableWidget>(Window<WindowId::Form1>(), "listgrados");
        QVERIFY(branches->count() == 6);
        CLICK_AT(branches->viewport(), rowCentre(branches, branchRow));
        QVERIFY(degrees->isVisible());
        int row = 0;
        // Rows whose first cell carries kRoleHeading are group titles, not degrees, so the loop
        // moves past them to the first real degree. If every row were a heading, the check below
        // fails instead of clicking past the end.
        while (row < degrees->rowCount() && degrees->item(row, 0)->data(kRoleHeading).toBool())
            ++row;
        QVERIFY(row < degrees->rowCount());
        degrees->scrollToItem(degrees->item(row, 0));
        CLICK_AT(degrees->viewport(), degrees->visualItemRect(degrees->item(row, 0)).center());
        // SelectedDegree is compared with the clicked row's text. This proves the click reached
        // the window's selection handling, not only the table's current cell.
        QCOMPARE(test::DegreeRowText(SelectedDegree), degrees->item(row, 0)->text().trimmed());
    }

private slots:
    void initTestCase()
    {
        // The recorder is created before any startup call, so messages and dialogs raised while
        // the data loads or the windows are built are captured and can be checked below.
        desk = std::make_unique<test::RecordingDesktop>();
        SetApplicationNames();
        QVERIFY(test::StartWithCastellanoSaved());
        // The data folder comes from TAVRINO_BIN_DIR, where the sample data sits beside the built
        // program. StartupFailed is checked right after loading and again after the windows are
        // created.
        InitSharedData(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString());
        QCOMPARE(int(StartupFailed), 0);
        // Only the steps whose action is Create are carried out here. ConnectWindows comes after
        // the loop, once every window it links exists.
        for (const StartupStep& s : StartupSequence())
            if (s.action == StartupAction::Create)
                QVERIFY(CreateWindow(s.window));
        ConnectWindows();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QCOMPARE(int(StartupFailed), 0);
        Window<WindowId::form0>()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window<WindowId::form0>()));
        // Fourteen direct calls play the main window's opening sequence to its end without waiting
        // on its timer. The language test uses the same count before it reads the welcome bubble.
        for (int i = 0; i < 14; ++i)
            Window<WindowId::form0>()->pilotoTimer();
    }

    // Every walk starts on the main window, as after a start.
    void init()
    {
        // The hand-over state is reset before the windows are hidden. Whatever reacts to hiding
        // then sees no section that is still being handed over from the previous walk.
        ResetHandOverState();
        for (int i = 0; i < kWindowCount; ++i)
            if (QWidget* w = WindowOf(WindowId(i)); w && w != Window<WindowId::form0>())
                w->hide();
        Window<WindowId::form0>()->show();
        // Each walk must end its assistant visit. A walk that left AssistantActive set would fail
        // here, at the start of the next walk, rather than in its own slot.
        QCOMPARE(int(AssistantActive), 0);
        expectOnly("form0");
        // Messages, opened links and documents from the previous walk are dropped, so checks on
        // these lists only see the current walk.
        desk->messages.clear();
        desk->urls.clear();
        desk->documents.clear();
    }

    void cleanupTestCase()
    {
        // Windows are deleted from the highest id down to the first. The recorder is released
        // afterwards, so it outlives every window.
        for (int i = kWindowCount - 1; i >= 0; --i)
            DeleteWindow(WindowId(i));
        desk.reset();
    }

    // ---- Shell ----

    void mainWindow()
    {
        QVERIFY(test::control<ImageBox>(Window<WindowId::form0>(), "Bocadillo1")->isVisible());
        // The language panel opens and closes.
        CLICK(test::control<QLabel>(Window<WindowId::form0>(), "LabelConfig"));
        QVERIFY(test::control<Panel>(Window<WindowId::form0>(), "PanelConfig")->isVisible());
        // findChild with QWidget is used because the button's class is not needed here, only that
        // it is visible and enabled.
        CLICK(Window<WindowId::form0>()->findChild<QWidget*>("ButtonRetroConf"));
        QVERIFY(test::control<Panel>(Window<WindowId::form0>(), "PanelConfig")->isHidden());
        // Leaving is asked; No keeps the program on the menu.
        desk->answerDialog(kModalNo);
        CLICK(test::control<GradientButton>(Window<WindowId::form0>(), "BotRetroce"));
        QCOMPARE(desk->dialogs > 0, true);
        expectOnly("form0");
        // The keys answer the question on screen: Tab to "No" and Return, or Esc, keep the program.
        for (const QList<Qt::Key>& keys : {QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Return}, QList<Qt::Key>{Qt::Key_Escape}}) {
            QString focused;
            // This answer shows the dialog itself and drives it with real key presses.
            // setResult(0) comes first, so if the keys have no effect the returned answer is 0,
            // not a leftover result.
            desk->dialogAnswers.enqueue([&](QDialog& d) {
                d.setResult(0);
                d.show();
                d.activateWindow();
                if (!QTest::qWaitForWindowActive(&d))
                    return 0;
                for (Qt::Key k : keys) {
                    // Keys go to the widget that has focus, or to the dialog when nothing has
                    // focus.
                    QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &d;
                    if (k == Qt::Key_Return)
                        focused = static_cast<QPushButton*>(at)->text();
                    QTest::keyClick(at, k);
                }
                return d.result();
            });
            CLICK(test::control<GradientButton>(Window<WindowId::form0>(), "BotRetroce"));
            QCOMPARE(int(StartupFailed), 0);
            // Only the Tab and Return sequence checks the focused button; Esc answers without
            // going through a button.
            if (keys.contains(Qt::Key_Return))
                QCOMPARE(focused, QStringLiteral("No"));
            expectOnly("form0");
        }
        // Esc and No while a door is opening: the menu stays whole and usable.
        CLICK(test::control<QLabel>(Window<WindowId::form0>(), "LabelCuesB"));
        // Two ticks of the door timer leave the opening door half-way, so Esc and the No answer
        // arrive in the middle of the transition.
        Window<WindowId::form0>()->TimerPuertaTimer();
        Window<WindowId::form0>()->TimerPuertaTimer();
        desk->answerDialog(kModalNo);
        QTest::keyClick(Window<WindowId::form0>(), Qt::Key_Escape);
        // The "anda" image is hidden again, and the full door-and-zoom afterwards still opens the
        // counselling window. Together these show that the cancelled transition left the menu
        // usable.
        QVERIFY(test::control<ImageBox>(Window<WindowId::form0>(), "anda")->isHidden());
        expectOnly("form0");
        openFromMenu("LabelCuesB");
        expectOnly("FormCon");
    }

    // Each window's title bar shows its caption and nothing after it. Qt appends the
    // application's display name to the title a window system shows once a display name has
    // been set; with none set, the display name is the application's name and follows it.
    void windowTitles()
    {
        // initTestCase called SetApplicationNames, so this reads the display name as the program
        // sets it.
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Tavrino"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavrino probe"));
        // Read after only the application name changed: if it follows the new name, no separate
        // display name was set. SetApplicationNames then restores the names before any title is
        // checked.
        const QString displayName = QApplication::applicationDisplayName();
        SetApplicationNames();
        QCOMPARE(displayName, QStringLiteral("Tavrino probe"));
        for (int i = 0; i < kWindowCount; ++i) {
            QWidget* w = WindowOf(WindowId(i));
            QVERIFY(w);
            const QString title = w->windowTitle();
            // Every window of the set, opened or not, must already have a title; the failure
            // message names the window.
            QVERIFY2(!title.isEmpty(), qPrintable(WindowName(WindowId(i))));
        }
        // The exact string proves that nothing, such as the display name, is appended after the
        // caption. The degrees window is checked once it is open as well.
        QCOMPARE(Window<WindowId::form0>()->windowTitle(), QStringLiteral("Tavrino - Orientación académica"));
        openFromMenu("LabelCarreras");
        QCOMPARE(Window<WindowId::Form1>()->windowTitle(), QStringLiteral("Tavrino - Orientación académica"));
    }

    // The start screen shows a whole card under each stage tile; the stage's prompt keeps clear
    // of the tour's labels and shows whole.
    void assistantLayout()
    {
        openFromMenu("LabelAsistente");
        QVERIFY(test::control<Panel>(Window<WindowId::Form5>(), "PInicio")->isVisible());
        // The start picture is grabbed once; the tiles' geometry is mapped into its pixel space by
        // subtracting the image box's position.
        const QImage start = test::control<ImageBox>(Window<WindowId::Form5>(), "TiledBitmap8")->grab().toImage();
        for (Panel* tile : {test::control<Panel>(Window<WindowId::Form5>(), "Panel2"), test::control<Panel>(Window<WindowId::Form5>(), "Panel3")}) {
            QVERIFY(tile->isVisible());
            const int y = tile->geometry().center().y() - test::control<ImageBox>(Window<WindowId::Form5>(), "TiledBitmap8")->y();
            // Sampling starts two pixels right of the tile on its middle row. A gray level above
            // 240 counts as the card's near-white surface.
            int x = tile->geometry().right() + 2 - test::control<ImageBox>(Window<WindowId::Form5>(), "TiledBitmap8")->x();
            QVERIFY2(qGray(start.pixel(x, y)) > 240, qPrintable(tile->caption() + ": no card beside it"));
            // The loop walks right while the pixels stay near-white. The card passes only if it
            // ends more than two pixels before the picture's edge; a card running to the edge is
            // cut.
            while (x < start.width() && qGray(start.pixel(x, y)) > 240)
                ++x;
            QVERIFY2(x < start.width() - 2, qPrintable(tile->caption() + ": its card is cut"));
        }
        shot("assistant-start");
        for (bool eso : {true, false}) {
            CLICK(eso ? test::control<QPushButton>(Window<WindowId::Form5>(), "BotEso") : test::control<QPushButton>(Window<WindowId::Form5>(), "BotBachi"));
            // The timers are run by direct calls, capped at 200 and 3000 ticks, so the checks see
            // the layout at the end of the tour even if a timer never stops.
            for (int i = 0; i < 200 && test::control<QTimer>(Window<WindowId::Form5>(), "TimerComienzo")->isActive(); ++i)
                Window<WindowId::Form5>()->TimerComienzoTimer();
            QTimer* texts = eso ? test::control<QTimer>(Window<WindowId::Form5>(), "TimerMueTexFleESO") : test::control<QTimer>(Window<WindowId::Form5>(), "TimerMueTexFleBACHI");
            for (int i = 0; i < 3000 && texts->isActive(); ++i)
                eso ? Window<WindowId::Form5>()->TimerMueTexFleESOTimer() : Window<WindowId::Form5>()->TimerMueTexFleBACHITimer();
            QLabel* prompt = eso ? test::control<QLabel>(Window<WindowId::Form5>(), "LabelCentro") : test::control<QLabel>(Window<WindowId::Form5>(), "LabelCentroB");
            QVERIFY(prompt->isVisible());
            QCOMPARE(prompt->text(), QStringLiteral("Elige una opción y pulsa su flecha"));
            // heightForWidth at the label's current width is no taller than the label, so the
            // wrapped prompt fits. The loop below also checks that each word fits on a line of its
            // own, so no word is split.
            QVERIFY(prompt->heightForWidth(prompt->width()) <= prompt->height());
            for (const QString& word : prompt->text().split(' '))
                QVERIFY(prompt->fontMetrics().horizontalAdvance(word) <= prompt->width());
            const QList<QWidget*> tour = eso ? QList<QWidget*>{test::control<QLabel>(Window<WindowId::Form5>(), "LabelT1"), test::control<QLabel>(Window<WindowId::Form5>(), "LabelT2"), test::control<QLabel>(Window<WindowId::Form5>(), "LabelT3"), test::control<Panel>(Window<WindowId::Form5>(), "Panel1")}
                                             : QList<QWidget*>{test::control<QLabel>(Window<WindowId::Form5>(), "LabelT5"), test::control<QLabel>(Window<WindowId::Form5>(), "LabelT6"), test::control<QLabel>(Window<WindowId::Form5>(), "LabelT7"), test::control<Panel>(Window<WindowId::Form5>(), "Panel5")};
            for (QWidget* label : tour)
                QVERIFY2(!prompt->geometry().intersects(label->geometry()), qPrintable(label->objectName()));
            // The stage picture's card stands whole inside its panel, clear of the tour's labels,
            // and the prompt is not written over it.
            auto* picture = test::control<ImageBox>(Window<WindowId::Form5>(), eso ? "TiledBitmap2" : "TiledBitmap1");
            const QImage drawn = picture->grab().toImage();
            QRect card;
            // The card's box is the union of every near-white pixel. For example, pixels at (3,4)
            // and (10,2) give a rect from (3,2) to (10,4). Uniting with the empty starting rect
            // just yields the other rect.
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (qGray(drawn.pixel(x, y)) > 240)
                        card |= QRect(x, y, 1, 1);
            QVERIFY2(!card.isEmpty(), "no card in the stage picture");
            // A margin of three pixels is required on the left, right and bottom; the top edge is
            // not checked.
            QVERIFY2(card.left() > 2 && card.right() < drawn.width() - 3 && card.bottom() < drawn.height() - 3,
                     "the panel's edge cuts the card");
            // The box is moved from picture coordinates into the parent's, which the labels'
            // geometry uses.
            card.translate(picture->pos());
            for (QWidget* label : tour)
                QVERIFY2(!card.intersects(label->geometry()), qPrintable(label->objectName() + " covers the card"));
            QVERIFY2(!card.intersects(prompt->geometry()), "the prompt lies over the card");
            shot(eso ? "assistant-eso" : "assistant-bachi");
        }
        CLICK(test::control<QPushButton>(Window<WindowId::Form5>(), "BotRetroAsis"));
        expectOnly("form0");
    }

    void assistant()
    {
        openFromMenu("LabelAsistente");
        expectOnly("Form5");
        // Opening from the menu sets AssistantActive to 1; BotRetroAsis must bring it back to 0,
        // as checked at the end.
        QCOMPARE(int(AssistantActive), 1);
        // Opened from here, the itineraries window shows its itineraries view.
        Window<WindowId::Form2>()->OpenForQuestionnaires(Opener::MainMenu);
        revealAssistantButton("Biti");
        CLICK(test::control<QPushButton>(Window<WindowId::Form5>(), "Biti"));
        expectOnly("Form2");
        shot("itineraries-from-assistant");
        QVERIFY(test::control<GradientButton>(Window<WindowId::Form2>(), "BotLOMCE")->isVisible());
        QVERIFY(test::control<GradientButton>(Window<WindowId::Form2>(), "botCuestio")->isHidden());
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "BitAcabarLogse"));
        // Leaving a section opened by the assistant returns to the assistant, not to the main
        // window.
        expectOnly("Form5");
        // The diversification list opens and closes without leaving.
        revealAssistantButton("BotDiversi");
        CLICK(test::control<QPushButton>(Window<WindowId::Form5>(), "BotDiversi"));
        QVERIFY(test::control<Panel>(Window<WindowId::Form5>(), "PanelDiversifi")->isVisible());
        CLICK(test::control<QPushButton>(Window<WindowId::Form5>(), "BotCerrar"));
        QVERIFY(test::control<Panel>(Window<WindowId::Form5>(), "PanelDiversifi")->isHidden());
        CLICK(test::control<QPushButton>(Window<WindowId::Form5>(), "BotRetroAsis"));
        expectOnly("form0");
        QCOMPARE(int(AssistantActive), 0);
    }

    // ---- Degrees ----

    void degreesWindow()
    {
        openFromMenu("LabelCarreras");
        expectOnly("Form1");
        chooseADegree(5);  // all degrees by sub-area
        const QString name = test::control<Panel>(Window<WindowId::Form1>(), "PanelSelTit")->caption();
        QVERIFY(!name.isEmpty());
        QVERIFY(test::control<QTableWidget>(Window<WindowId::Form1>(), "GridNotas")->rowCount() > 1);
        QVERIFY(Window<WindowId::Form7>()->isVisible());  // the map of its regions
        shot("degree");
        // Printing the degree is reachable by clicks.
        desk->printToPdf = tmp.filePath("degree.pdf");
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotImprimirN"));
        desk->printToPdf.clear();
        QVERIFY(QFileInfo(tmp.filePath("degree.pdf")).size() > 0);
        // The requirements and the description.
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotReq"));
        QVERIFY(test::control<QListWidget>(Window<WindowId::Form1>(), "ListSel")->count() > 0);
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotSal"));
        QVERIFY(test::control<RichMemo>(Window<WindowId::Form1>(), "RichSalidas")->isVisible());
        // The itinerary grouping: eleven headings, one per itinerary but the last.
        test::control<QComboBox>(Window<WindowId::Form1>(), "ComboAgru")->setFocus();
        // Down is pressed at most ten times until entry 3 is current. The bound stops the loop if
        // the combo never gets there, and the comparison below reports it.
        for (int down = 0; down < 10 && test::control<QComboBox>(Window<WindowId::Form1>(), "ComboAgru")->currentIndex() < 3; ++down)
            QTest::keyClick(test::control<QComboBox>(Window<WindowId::Form1>(), "ComboAgru"), Qt::Key_Down);
        QCOMPARE(test::control<QComboBox>(Window<WindowId::Form1>(), "ComboAgru")->currentIndex(), 3);
        QVERIFY(test::control<QTreeWidget>(Window<WindowId::Form1>(), "Tree")->isVisible());
        QCOMPARE(test::control<QTreeWidget>(Window<WindowId::Form1>(), "Tree")->topLevelItemCount(), 11);
        shot("itinerary-tree");
        // The eleven headings in the tree against twelve itineraries is the "one per itinerary but
        // the last" rule stated above.
        QCOMPARE(ItineraryCount, 12);
        // Back to the branches, the menu and the main window.
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "ButtonRetroN"));
        QVERIFY(test::control<QListWidget>(Window<WindowId::Form1>(), "Listramas")->isVisible());
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "ButtonRetroN"));
        QVERIFY(test::control<Panel>(Window<WindowId::Form1>(), "PanelMenu")->isVisible());
        QVERIFY(Window<WindowId::Form7>()->isHidden());
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotMenuRetro"));
        expectOnly("form0");
    }

    // A degree's double degrees, back to the menu and on to the universities: no title
    // of the degree's view is left over the universities, whose title asks for a region.
    void universitiesAfterADegreesDoubleDegrees()
    {
        openFromMenu("LabelCarreras");
        chooseADegree(5);
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotDoblesCar"));
        QCOMPARE(test::control<Panel>(Window<WindowId::Form1>(), "PanelSelTit")->caption(), QStringLiteral("Dobles grados"));
        // Back is clicked until the menu shows, at most ten times, since the number of views
        // between the double degrees and the menu is not fixed here.
        for (int back = 0; back < 10 && !test::control<Panel>(Window<WindowId::Form1>(), "PanelMenu")->isVisible(); ++back)
            CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "ButtonRetroN"));
        QVERIFY2(test::control<Panel>(Window<WindowId::Form1>(), "PanelMenu")->isVisible(),
                 "ten clicks back did not reach the degrees menu");
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotMenuUni"));
        QVERIFY(test::control<Panel>(Window<WindowId::Form1>(), "PanelSelTit")->isVisible());
        // The caption is compared with the program's own text entry 792 rather than a literal.
        QCOMPARE(test::control<Panel>(Window<WindowId::Form1>(), "PanelSelTit")->caption(), QString(UIText(792)));
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotRetroceder"));
        QVERIFY(test::control<Panel>(Window<WindowId::Form1>(), "PanelMenu")->isVisible());
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotMenuRetro"));
        expectOnly("form0");
    }

    // The universities of a degree: a centre line longer than its column ends in an ellipsis
    // short of the column's edge and shows whole in its tool tip.
    void longCentreLines()
    {
        // The degree taught at the university with the widest line.
        const QFontMetrics fm(test::control<QTableWidget>(Window<WindowId::Form1>(), "GridNotas")->font());
        int degree = 0;
        QString widest;
        // Each DegreeUniversities row holds its count in element 0 and university ids in elements
        // 1 to that count. Ids outside 1..UniversityCount are skipped. The comparison is strict,
        // so on a tie the first widest name is kept. If no name is found, degree stays 0 and the
        // check below fails.
        for (int d = 1; d <= DegreeCount; ++d)
            for (int k = 1; k <= DegreeUniversities[std::size_t(d)][0]; ++k) {
                const int u = DegreeUniversities[std::size_t(d)][std::size_t(k)];
                if (u < 1 || u > UniversityCount)
                    continue;
                const QString name = QString::fromStdString(UniversityNames[std::size_t(u)].str()).trimmed();
                if (fm.horizontalAdvance(name) > fm.horizontalAdvance(widest)) {
                    widest = name;
                    degree = d;
                }
            }
        QVERIFY(degree > 0);
        openFromMenu("LabelCarreras");
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotMenuGrados"));
        CLICK_AT(test::control<QListWidget>(Window<WindowId::Form1>(), "Listramas")->viewport(), rowCentre(test::control<QListWidget>(Window<WindowId::Form1>(), "Listramas"), 5));
        QTableWidget* degrees = test::control<QTableWidget>(Window<WindowId::Form1>(), "listgrados");
        const int row = test::RowWithText(degrees, test::DegreeRowText(degree));
        QVERIFY(row >= 0);
        degrees->scrollToItem(degrees->item(row, 0));
        CLICK_AT(degrees->viewport(), degrees->visualItemRect(degrees->item(row, 0)).center());
        QTableWidget* grid = test::control<QTableWidget>(Window<WindowId::Form1>(), "GridNotas");
        QVERIFY(grid->isVisible());
        int line = 0;
        // Rows with no item in column 0 are stepped over. The search matches on containing the
        // name, since a centre line may hold more than the university's name.
        while (line < grid->rowCount() &&
               !(grid->item(line, 0) && grid->item(line, 0)->text().contains(widest)))
            ++line;
        QVERIFY2(line < grid->rowCount(), qPrintable(widest));
        grid->scrollToItem(grid->item(line, 0));
        QCoreApplication::processEvents();
        // A desktop with larger fonts: the line is wider than its column.
        grid->setColumnWidth(0, 20 + fm.horizontalAdvance(widest) * 3 / 4);
        QCoreApplication::processEvents();
        const QRect cell = grid->visualRect(grid->model()->index(line, 0));

        // The row as drawn: its ink stops short of the column's edge, an ellipsis and no cut.
        const QImage drawn = grid->viewport()->grab(cell).toImage();
        const QColor base = grid->palette().color(QPalette::Base);
        int inkRight = -1;
        for (int x = drawn.width() - 1; x >= 0 && inkRight < 0; --x)
            for (int y = 0; y < drawn.height(); ++y)
                if (drawn.pixelColor(x, y) != base) {
                    inkRight = x;
                    break;
                }
        // The ink must end within 30 pixels of the cell's right edge, as an ellipsis does, yet at
        // least two pixels short of it, so no glyph is cut at the edge.
        QVERIFY2(inkRight > drawn.width() - 30, qPrintable(QString::number(inkRight)));
        QVERIFY2(inkRight < drawn.width() - 2, qPrintable(QString::number(inkRight)));

        // Resting the mouse on it shows the whole line.
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(grid->viewport(), &help);
        QCOMPARE(QToolTip::text(), widest);
        QToolTip::hideText();
        shot("long-centre-line");
        // The column is given a fixed width again before leaving, because the grid lives on for
        // the walks that follow.
        grid->setColumnWidth(0, 360);
        for (int back = 0; back < 10 && !test::control<Panel>(Window<WindowId::Form1>(), "PanelMenu")->isVisible(); ++back)
            CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "ButtonRetroN"));
        QVERIFY2(test::control<Panel>(Window<WindowId::Form1>(), "PanelMenu")->isVisible(),
                 "ten clicks back did not reach the degrees menu");
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotMenuRetro"));
        expectOnly("form0");
    }

    void cutoffMarksWindow()
    {
        openFromMenu("LabelCarreras");
        chooseADegree(0);
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotCorte"));
        // The cut-off marks pop-up opens over the degrees window. Form6 is among the ids
        // visibleWindows leaves out, so the final check sees only Form1.
        QVERIFY(Window<WindowId::Form6>()->isVisible());
        QVERIFY(test::control<Panel>(Window<WindowId::Form6>(), "PanelCorte")->isVisible());
        CLICK(test::control<QPushButton>(Window<WindowId::Form6>(), "Buttoncorte6"));
        QVERIFY(test::control<QTableWidget>(Window<WindowId::Form6>(), "L")->isVisible());
        QVERIFY(test::control<QTableWidget>(Window<WindowId::Form6>(), "L")->rowCount() > 0);
        CLICK(test::control<QPushButton>(Window<WindowId::Form6>(), "BotCerrar3"));
        QVERIFY(Window<WindowId::Form6>()->isHidden());
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotPonde"));
        QVERIFY(test::control<Panel>(Window<WindowId::Form6>(), "PanelPonderacion")->isVisible());
        CLICK(test::control<QPushButton>(Window<WindowId::Form6>(), "Botcerrar4"));
        QVERIFY(Window<WindowId::Form6>()->isHidden());
        expectOnly("Form1");
    }

    void regionMap()
    {
        openFromMenu("LabelCarreras");
        chooseADegree(0);
        QVERIFY(Window<WindowId::Form7>()->isVisible());
        int region = 0;
        // The first region that has a star and a first row above 0 is chosen, so the grid has a
        // row to scroll to.
        for (int g = 1; g <= kRegionCount && !region; ++g)
            if (RegionStars[std::size_t(g)] && RegionFirstRow[std::size_t(g)] > 0)
                region = g;
        QVERIFY(region > 0);
        RegionMap* map = test::control<RegionMap>(Window<WindowId::Form7>(), "MapaEstrellas");
        QPoint at;
        // The map is scanned column by column for a pixel whose mask value is the region. The
        // point must also lie inside Form7's rectangle, since part of the map may extend past the
        // window and a click there would be lost.
        for (int x = 1; x < map->width() && at.isNull(); ++x)
            for (int y = 1; y < map->height() && at.isNull(); ++y)
                if (map->maskAt({x, y}) == region && Window<WindowId::Form7>()->rect().contains(map->mapTo(Window<WindowId::Form7>(), QPoint(x, y))))
                    at = QPoint(x, y);
        QVERIFY(!at.isNull());
        // The move comes before the click, as a real mouse would arrive over the region first.
        QTest::mouseMove(map, at);
        CLICK_AT(map, at);
        QCOMPARE(SelectedRegion, region);
        // rowAt(0) is the row at the top of the viewport. It must not lie below the region's first
        // row.
        QVERIFY(test::control<QTableWidget>(Window<WindowId::Form1>(), "GridNotas")->rowAt(0) <= RegionFirstRow[std::size_t(region)]);
    }

    void degreeStatistics()
    {
        openFromMenu("LabelCarreras");
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotMenuInfo"));
        CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "ButEstadisticas"));
        expectOnly("FormEstGra");
        CLICK(test::control<QPushButton>(Window<WindowId::FormEstGra>(), "ButtonMatricula"));
        CLICK(test::control<QPushButton>(Window<WindowId::FormEstGra>(), "ButtonRetroEsta"));
        expectOnly("Form1");
    }

    // ---- Guidance ----

    void itinerariesWindow()
    {
        openFromMenu("LabelCuesE");
        expectOnly("Form2");
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "botCuestio"));
        // Button 3 opens the screening questionnaire. Its grid must have rows before any results
        // are asked for.
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "BotCuestio3"));  // the screening questionnaire
        QVERIFY(test::control<QTableWidget>(Window<WindowId::Form2>(), "Gcuestio")->isVisible());
        QVERIFY(test::control<QTableWidget>(Window<WindowId::Form2>(), "Gcuestio")->rowCount() > 0);
        CLICK(test::control<QPushButton>(Window<WindowId::Form2>(), "BotResCues"));
        QVERIFY(test::control<QListWidget>(Window<WindowId::Form2>(), "ListresCues")->isVisible());
        CLICK(test::control<QPushButton>(Window<WindowId::Form2>(), "AcabarCues"));
        QVERIFY(test::control<Panel>(Window<WindowId::Form2>(), "PanelCuestio")->isHidden());
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "BitAcabarLogse"));
        expectOnly("form0");
    }

    // The results of the complete questionnaire: the hint of a ranked itinerary and its studies
    // panel open beside the results, covering neither them nor the school year.
    void itineraryResultsAndStudies()
    {
        openFromMenu("LabelCuesE");
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "botCuestio"));
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "BotCuestio1"));
        QTableWidget* grid = test::control<QTableWidget>(Window<WindowId::Form2>(), "Gcuestio");
        // Every third statement gets one click in its answer column, so the results come from a
        // mixed set of answers.
        for (int r = 0; r < grid->rowCount(); r += 3) {
            grid->scrollToItem(grid->item(r, 1));
            CLICK_AT(grid->viewport(), grid->visualItemRect(grid->item(r, 1)).center());
        }
        CLICK(test::control<QPushButton>(Window<WindowId::Form2>(), "BotResCues"));
        QListWidget* results = test::control<QListWidget>(Window<WindowId::Form2>(), "ListresCues");
        QVERIFY(results->isVisible());
        // Maps a control's rectangle into Form2's coordinates, so controls with different parents
        // can be tested for overlap.
        auto onWindow = [](QWidget* w) { return QRect(w->mapTo(Window<WindowId::Form2>(), QPoint(0, 0)), w->size()); };
        const QRect list = onWindow(results);
        const QRect year = onWindow(test::control<QLabel>(Window<WindowId::Form2>(), "LabelAno"));
        // Row 16 is the first ranked itinerary, the same row the language test reads.
        results->scrollToItem(results->item(16));
        const QPoint row = results->visualItemRect(results->item(16)).center();
        // A plain move, with no button pressed, is enough to show the hint, and the hint must lie
        // clear of the results list.
        test::sendMouse(results->viewport(), QEvent::MouseMove, row);
        QVERIFY(test::control<Panel>(Window<WindowId::Form2>(), "LabelAviso")->isVisible());
        QCOMPARE(test::control<Panel>(Window<WindowId::Form2>(), "LabelAviso")->caption(), QStringLiteral("Clic: estudios del itinerario"));
        QVERIFY(!onWindow(test::control<Panel>(Window<WindowId::Form2>(), "LabelAviso")).intersects(list));
        // A single click opens the studies panel and hides the hint. No double click is needed.
        CLICK_AT(results->viewport(), row);  // one click opens the studies
        QVERIFY(test::control<Panel>(Window<WindowId::Form2>(), "PanelCar")->isVisible());
        QVERIFY(test::control<Panel>(Window<WindowId::Form2>(), "LabelAviso")->isHidden());
        QVERIFY(test::control<QListWidget>(Window<WindowId::Form2>(), "ListCar")->count() > 1);
        QVERIFY(!onWindow(test::control<Panel>(Window<WindowId::Form2>(), "PanelCar")).intersects(list));
        QVERIFY(!onWindow(test::control<Panel>(Window<WindowId::Form2>(), "PanelCar")).intersects(year));
        shot("itinerary-studies");
        CLICK(test::control<QPushButton>(Window<WindowId::Form2>(), "BotCerrar"));
        QVERIFY(test::control<Panel>(Window<WindowId::Form2>(), "PanelCar")->isHidden());
        CLICK(test::control<QPushButton>(Window<WindowId::Form2>(), "AcabarCues"));
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "BitAcabarLogse"));
        expectOnly("form0");
    }

    // A failed screening goes on to the intermediate-level questionnaire, alone on screen, and
    // its way out comes back to the itineraries window.
    void failedScreeningContinues()
    {
        openFromMenu("LabelCuesE");
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "botCuestio"));
        // Yes is queued in case starting the questionnaire asks to begin again. The queue is
        // cleared after the click, so an unused answer cannot reply to a later question.
        desk->answerDialog(kModalYes);  // a new start, when a questionnaire was finished before
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "BotCuestio3"));
        desk->dialogAnswers.clear();
        // Asking for results with nothing answered fails the screening, which offers BotContinuar.
        CLICK(test::control<QPushButton>(Window<WindowId::Form2>(), "BotResCues"));  // nothing answered
        QVERIFY(test::control<QListWidget>(Window<WindowId::Form2>(), "ListresCues")->isVisible());
        CLICK(test::control<QPushButton>(Window<WindowId::Form2>(), "BotContinuar"));
        expectOnly("Form3");
        shot("screening-continued");
        // Form3 is reached through the file's own name lookup rather than a typed accessor, and
        // its exit leads back to the itineraries window with the questionnaire button showing.
        CLICK(control("Form3", "BotSalirCues"));
        expectOnly("Form2");
        QVERIFY(test::control<GradientButton>(Window<WindowId::Form2>(), "botCuestio")->isVisible());
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "BitAcabarLogse"));
        expectOnly("form0");
    }

    void educationDiagram()
    {
        openFromMenu("LabelIti");
        expectOnly("Form2");
        CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "BotLOMCE"));
        expectOnly("Flomce");
        CLICK(test::control<QPushButton>(Window<WindowId::Flomce>(), "BitFleDe"));
        CLICK(test::control<QPushButton>(Window<WindowId::Flomce>(), "BitRetro"));
        expectOnly("Form2");
    }

    void professionsQuestionnaire()
    {
        openFromMenu("LabelProfe");
        expectOnly("profe");
        // The first BotSi only leaves the introduction; the second answers a statement, which must
        // bring up a different one.
        CLICK(test::control<QPushButton>(Window<WindowId::profe>(), "BotSi"));  // the introduction
        const QString first = test::control<QLabel>(Window<WindowId::profe>(), "LabelFrase")->text();
        CLICK(test::control<QPushButton>(Window<WindowId::profe>(), "BotSi"));
        QVERIFY(test::control<QLabel>(Window<WindowId::profe>(), "LabelFrase")->text() != first);
        // Yes is queued for the question that finishing the questionnaire asks.
        desk->answerDialog(kModalYes);
        CLICK(test::control<QPushButton>(Window<WindowId::profe>(), "BotAcabar"));
        expectOnly("form0");
    }

    void counsellingWindow()
    {
        openFromMenu("LabelCuesB");
        expectOnly("FormCon");
        // The same round runs on both questionnaires: a menu, a checkable list, one ticked row,
        // the results, and the end button.
        for (auto [menu, list] : {std::pair{"Menucua", "ListCua"}, std::pair{"MenuGus", "Listint"}}) {
            CLICK(test::control<GradientButton>(Window<WindowId::FormCon>(), menu));
            auto* items = test::control<QListWidget>(Window<WindowId::FormCon>(), list);
            QVERIFY(items->count() > 2);
            CLICK_AT(items->viewport(), rowCentre(items, 1));
            QCOMPARE(items->item(1)->checkState(), Qt::Checked);
            CLICK(test::control(Window<WindowId::FormCon>(), "VerResul"));
            QVERIFY(test::control<QTableWidget>(Window<WindowId::FormCon>(), "ListResul")->isVisible());
            CLICK(test::control(Window<WindowId::FormCon>(), "acabarCua"));
        }
        CLICK(test::control(Window<WindowId::FormCon>(), "MenuMedia"));
        QVERIFY(test::control<QTableWidget>(Window<WindowId::FormCon>(), "ListResul")->isVisible());
        shot("counselling-mean");
        // The mean's first value is expected to show a decimal point.
        QVERIFY(test::control<QTableWidget>(Window<WindowId::FormCon>(), "ListResul")->item(0, 1)->text().contains('.'));
        // Saved under the documents folder's proposal, typed without its extension.
        desk->dialogAnswers.enqueue([](QDialog& d) {
            d.findChild<QLineEdit*>("EditNombre")->setText("Ana");
            return kModalYes;
        });
        desk->saveAs(tmp.filePath("Ana"));
        CLICK(test::control(Window<WindowId::FormCon>(), "grabar"));
        QVERIFY(QFileInfo(tmp.filePath("Ana.TXT")).size() > 0);
        CLICK(test::control(Window<WindowId::FormCon>(), "acabarCua"));
        CLICK(test::control(Window<WindowId::FormCon>(), "MenuRetroCon"));
        expectOnly("form0");
    }

    // ---- Ways back ----

    void waysBack_data()
    {
        // Besides the two forms named here, two rows use "Window:Button" for sections that open
        // from inside another section.
        QTest::addColumn<QString>("opener");    // a main-menu label, or "assistant:<button>"
        QTest::addColumn<QString>("section");
        // "close" calls the window's close(), like its close box; any other value is a control's
        // name, looked up inside the section.
        QTest::addColumn<QString>("back");      // the control that ends the visit, or "close"
        QTest::addColumn<QString>("expected");
        QTest::newRow("degrees") << "LabelCarreras" << "Form1" << "BotMenuRetro" << "form0";
        QTest::newRow("catalogue") << "LabelCat" << "FormCat" << "BotRetroceder" << "form0";
        QTest::newRow("itineraries") << "LabelIti" << "Form2" << "BitAcabarLogse" << "form0";
        QTest::newRow("higher level") << "LabelFpS" << "Form8" << "MenuFP3" << "form0";
        QTest::newRow("intermediate level") << "LabelFPM" << "Form3" << "botSalir" << "form0";
        QTest::newRow("basic level") << "LabelFPip" << "FIniPro" << "BotRetrocederFP" << "form0";
        QTest::newRow("counselling") << "LabelCuesB" << "FormCon" << "MenuRetroCon" << "form0";
        QTest::newRow("questionnaires") << "LabelCuesE" << "Form2" << "BitAcabarLogse" << "form0";
        QTest::newRow("assistant") << "LabelAsistente" << "Form5" << "BotRetroAsis" << "form0";
        QTest::newRow("certificates") << "LabelDejar" << "Certifica" << "BotRetrocederFP" << "form0";
        // Sections opened through the assistant must hand back to Form5, not to the main window.
        QTest::newRow("assistant: degrees") << "assistant:BiCar" << "Form1" << "BotMenuRetro" << "Form5";
        QTest::newRow("assistant: itineraries") << "assistant:Biti" << "Form2" << "BitAcabarLogse" << "Form5";
        QTest::newRow("assistant: counselling") << "assistant:BConsejoAsis" << "FormCon" << "MenuRetroCon"
                                                << "Form5";
        QTest::newRow("assistant: catalogue") << "assistant:CatTit" << "FormCat" << "BotRetroceder" << "Form5";
        QTest::newRow("assistant: basic level") << "assistant:BGarantia" << "FIniPro" << "BotRetrocederFP"
                                                << "Form5";
        QTest::newRow("assistant: higher level") << "assistant:BFpTitGsAsis" << "Form8" << "MenuFP3" << "Form5";
        QTest::newRow("assistant: certificates") << "assistant:BDejar" << "Certifica" << "BotRetrocederFP"
                                                 << "Form5";
        QTest::newRow("assistant: basic level, close box") << "assistant:BGarantia" << "FIniPro" << "close"
                                                           << "Form5";
        QTest::newRow("assistant: catalogue, close box") << "assistant:CatTit" << "FormCat" << "close" << "Form5";
        QTest::newRow("assistant: certificates, close box") << "assistant:BDejar" << "Certifica" << "close"
                                                            << "Form5";
        QTest::newRow("assistant: professions, close box") << "assistant:BotProfe" << "profe" << "close"
                                                           << "Form5";
        QTest::newRow("statistics of degrees") << "Form1:ButEstadisticas" << "FormEstGra" << "ButtonRetroEsta"
                                               << "Form1";
        QTest::newRow("education diagram") << "Form2:BotLOMCE" << "Flomce" << "BitRetro" << "Form2";
    }
    void waysBack()
    {
        QFETCH(QString, opener);
        QFETCH(QString, section);
        QFETCH(QString, back);
        QFETCH(QString, expected);
        if (opener.startsWith("assistant:")) {
            // Ten characters are dropped, the length of "assistant:", which leaves the button's
            // name.
            const QString button = opener.mid(10);
            // The helper opens the assistant if needed and runs the tour that reveals the button
            // before it is clicked.
            revealAssistantButton(button);
            CLICK(Window<WindowId::Form5>()->findChild<QWidget*>(button));
        } else if (opener == "Form1:ButEstadisticas") {
            openFromMenu("LabelCarreras");
            CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "BotMenuInfo"));
            CLICK(test::control<GradientButton>(Window<WindowId::Form1>(), "ButEstadisticas"));
        } else if (opener == "Form2:BotLOMCE") {
            openFromMenu("LabelIti");
            CLICK(test::control<GradientButton>(Window<WindowId::Form2>(), "BotLOMCE"));
        } else if (opener == "LabelDejar") {
            // This label is only clicked, without the helper that plays the menu's transition to
            // its end. The check right after expects the certificates window to be showing
            // already.
            CLICK(test::control<QLabel>(Window<WindowId::form0>(), "LabelDejar"));
        } else {
            openFromMenu(opener.toLatin1().constData());
        }
        expectOnly(section);
        // close() goes through the same close event as the window manager's close box, and the
        // visible set is checked just as after a button.
        if (back == "close")
            test::WindowNamed(section)->close();
        else
            CLICK(control(section, back));
        expectOnly(expected);
        // After the way back the next section returns where the rule says.
        if (expected == "form0")
            QCOMPARE(int(AssistantActive), 0);
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared. init runs before each walk and each data row.
QTEST_MAIN(TestWalks)
#include "test_walks.moc"
