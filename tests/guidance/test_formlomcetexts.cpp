// The education-system diagram over the shipped data, in each language: every caption, hint,
// explanation and pathway panel has text, whole and inside its control. Uses the sample data
// folder copied beside the built program. TAVRINO_GRAB_DIR=folder saves pictures of the steps.
#include "controls.h"
#include "languages.h"
#include "questionnaires.h"
#include "recordingdesktop.h"
#include "widgethelpers.h"

#include "frame/frame.h"
#include "guidance/formlomce.h"
#include "shared/data/tables.h"
#include "shared/startup.h"
#include "shell/windowset.h"
#include "widgets/bitbutton.h"
#include "widgets/panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace tavrino;

namespace {

using test::items;

// The room a list's line needs: a "-" line its icon and its text from the second character.
int lineWidth(const QListWidget* list, const QString& line)
{
    // Widths come from the list's own font, so a language whose text runs longer shows up as a
    // wider line here.
    const QFontMetrics fm(list->font());
    // A line starting with "-" is drawn with an icon, so 20 pixels are counted for it and only the
    // text after the dash is measured: "-Agraria" needs 20 plus the advance of "Agraria".
    if (line.startsWith(QLatin1Char('-'))) return 20 + fm.horizontalAdvance(line.mid(1));
    return fm.horizontalAdvance(line);
}

}  // namespace

// Each test shows a TFlomce on a RecordingDesktop and ends with FreeSharedData after the form is
// gone, so the next data row loads the shared tables afresh.
class TestFormlomceTexts : public QObject {
    Q_OBJECT
    test::LanguageRun run_;

private slots:
    // The whole diagram, in each language: no line or arrow is drawn over a caption. A caption
    // may lie over a line only where it stands above it on a ground of its own.
    void nothingCoversACaption_data() { test::addLanguageRows(); }
    // Checks the finished diagram, where every caption and line of every step is on screen at
    // once.
    void nothingCoversACaption()
    {
        QFETCH(int, language);
        test::RecordingDesktop desk;
        auto form = test::ShowInLanguage<TFlomce>(language, desk);
        QVERIFY(form);
        // Nine presses of BitFleDe take the diagram from its start to its last step. After each
        // press the form's timer handler is called six times directly, so the step's timed changes
        // happen without waiting on a real timer.
        for (int step = 1; step <= 9; ++step) {
            QVERIFY(test::Press(form.get(), "BitFleDe"));
            for (int i = 0; i < 6; ++i) form->TimerParTimer();
        }
        auto* diagram = test::control<QWidget>(form.get(), "Paneliti");
        // Qt paints siblings in the order of this list unless one is raised, so a widget's index
        // here tells which of two overlapping ones is drawn over the other.
        const QObjectList stack = diagram->children();  // later ones are drawn on top
        QStringList faults;
        for (QLabel* label : diagram->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            // Alignment and word wrap are combined as the label lays out its text, so the measured
            // rectangle is the one the caption really fills, not the whole label.
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            // The text rectangle is measured in the label's coordinates and moved by the label's
            // position into the diagram's coordinates, where its siblings' geometries are given.
            const QRect caption =
                label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).translated(label->pos());
            for (QWidget* other : diagram->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Hidden siblings and siblings whose rectangle does not meet the caption's text
                // are passed over; only overlap with the drawn text counts, not with the label's
                // empty margin.
                if (!other->isVisible() || !other->geometry().intersects(caption)) continue;
                const bool arrow = qobject_cast<BitButton*>(other) != nullptr;
                const bool line = other->objectName().startsWith(QLatin1String("Shape"));
                // A caption may stand on a line only when it is painted later and fills its own
                // background, so its ground hides the line beneath the text.
                const bool above = stack.indexOf(label) > stack.indexOf(other) && label->autoFillBackground();
                // An arrow over a caption is a fault in every case; a line is a fault unless the
                // caption stands above it as described.
                if (arrow || (line && !above))
                    faults << QStringLiteral("%1 over %2 \"%3\"").arg(other->objectName(), label->objectName(), label->text());
            }
        }
        // Faults are gathered over all labels first, so one failure reports every covered caption
        // of the language at once.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // The form is destroyed before FreeSharedData, so it is gone when the shared data is
        // freed.
        form.reset();
        FreeSharedData();
    }

    void textsFit_data()
    {
        // One row per language, so each language's texts are measured in their own run.
        test::addLanguageRows();
    }
    void textsFit()
    {
        QFETCH(int, language);
        test::RecordingDesktop desk;
        auto form = test::ShowInLanguage<TFlomce>(language, desk);
        QVERIFY(form);
        auto* ListExplica = test::control<QListWidget>(form.get(), "ListExplica");
        auto* ListBit = test::control<QListWidget>(form.get(), "ListBit");

        QStringList faults;
        // the explanation of every step, inside the list; the last step reveals the whole diagram
        const int explainRoom = ListExplica->viewport()->width();
        // Step 0 is the diagram as it opens, before any press, so ten explanations are checked in
        // all.
        for (int step = 0; step <= 9; ++step) {
            if (step > 0) QVERIFY(test::Press(form.get(), "BitFleDe"));
            const QStringList lines = items(ListExplica);
            // Fewer than three lines counts as a missing explanation.
            if (lines.size() < 3) faults << QStringLiteral("step %1 has no explanation").arg(step);
            // Each line is taken as 20 pixels high: 12 lines need 240, and a viewport lower than
            // that is a fault.
            if (lines.size() * 20 > ListExplica->viewport()->height())
                faults << QStringLiteral("step %1 needs %2 lines").arg(step).arg(lines.size());
            for (const QString& l : lines)
                if (lineWidth(ListExplica, l) > explainRoom)
                    faults << QStringLiteral("step %1: \"%2\" needs %3 of %4").arg(step).arg(l).arg(lineWidth(ListExplica, l)).arg(explainRoom);
        }

        // captions: present and inside their labels (a wrapped caption within its lines)
        for (QLabel* l : form->findChildren<QLabel*>()) {
            // Unnamed labels and LabelBach5 are not checked for text or fit.
            if (l->objectName().isEmpty() || l->objectName() == QLatin1String("LabelBach5")) continue;
            if (l->text().isEmpty()) {
                faults << l->objectName() + QStringLiteral(" is empty");
                continue;
            }
            // The same measurement as in the first test, but kept in the label's own coordinates
            // to compare with its contents rectangle.
            const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect used = QFontMetrics(l->font()).boundingRect(l->contentsRect(), flags, l->text());
            // A wrapped caption that runs to more lines than the label's height leaves this
            // rectangle as well as one that is too wide.
            if (!l->contentsRect().contains(used))
                faults << QStringLiteral("%1 \"%2\" needs %3 x %4 of %5 x %6")
                              .arg(l->objectName(), l->text())
                              .arg(used.width())
                              .arg(used.height())
                              .arg(l->width())
                              .arg(l->height());
        }
        // Only these two buttons are measured; each must have a caption and room for it.
        for (QPushButton* b : {test::control<QPushButton>(form.get(), "BitRetro"),
                              test::control<QPushButton>(form.get(), "BotCerrar")}) {
            // The room a button needs is its caption's advance plus its icon's width plus 12 for
            // margins: a 60-pixel caption with a 16-pixel icon needs 88.
            const int needed = QFontMetrics(b->font()).horizontalAdvance(b->text()) + b->iconSize().width() + 12;
            if (b->text().isEmpty() || needed > b->width())
                faults << QStringLiteral("%1 \"%2\" needs %3 of %4").arg(b->objectName(), b->text()).arg(needed).arg(b->width());
        }
        // Every pathway arrow must carry a hint, whatever the language.
        for (const PathwayArrow& a : kPathwayArrows)
            if (test::control(form.get(), a.name)->toolTip().isEmpty()) faults << QStringLiteral("hint of %1 is empty").arg(a.name);

        // every pathway panel has lines, each inside the list
        // (the panel may be closed: its list's width less its frame and a vertical scroll bar)
        const int panelRoom = ListBit->width() - 2 * ListBit->frameWidth() -
                              ListBit->verticalScrollBar()->sizeHint().width();
        // Each arrow is pressed in turn, which fills ListBit with that arrow's panel; fewer than
        // two lines count as an empty panel.
        for (const PathwayArrow& a : kPathwayArrows) {
            // A press that fails stops the test with the arrow's name as the message.
            QVERIFY2(test::Press(form.get(), a.name), a.name);
            const QStringList lines = items(ListBit);
            if (lines.size() < 2) faults << QStringLiteral("arrow %1 has an empty panel").arg(a.name);
            for (const QString& l : lines)
                if (lineWidth(ListBit, l) > panelRoom)
                    faults << QStringLiteral("arrow %1: \"%2\" needs %3 of %4").arg(a.name).arg(l).arg(lineWidth(ListBit, l)).arg(panelRoom);
        }
        // A newline goes first so the list of faults starts on its own line in the test log.
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));

        // Pictures are saved only when TAVRINO_GRAB_DIR names a folder; otherwise the test ends
        // after its checks.
        const QString grabDir = qEnvironmentVariable("TAVRINO_GRAB_DIR");
        if (!grabDir.isEmpty()) {
            // The data tag names the language row, so each language's pictures get their own
            // files.
            const QString tag = QString::fromLatin1(QTest::currentDataTag());
            // A separate TFlomce is created and shown for the pictures, so the steps already
            // pressed on the tested form do not show in them.
            auto fresh = std::make_unique<TFlomce>();
            fresh->show();
            fresh->grab().save(QStringLiteral("%1/flomce-%2-0-start.png").arg(grabDir, tag));
            // Pictures are taken at the start, after step 4 and after step 9, each step pressed
            // and timed as in the first test.
            for (int step = 1; step <= 4; ++step) {
                QVERIFY(test::Press(fresh.get(), "BitFleDe"));
                for (int i = 0; i < 6; ++i) fresh->TimerParTimer();
            }
            fresh->grab().save(QStringLiteral("%1/flomce-%2-4-step.png").arg(grabDir, tag));
            for (int step = 5; step <= 9; ++step) {
                QVERIFY(test::Press(fresh.get(), "BitFleDe"));
                for (int i = 0; i < 6; ++i) fresh->TimerParTimer();
            }
            fresh->grab().save(QStringLiteral("%1/flomce-%2-9-whole.png").arg(grabDir, tag));
            // After an arrow is pressed, the slide handler is called for as long as TimerSlide is
            // active, so the saved picture shows the panel fully slid into place.
            QVERIFY(test::Press(fresh.get(), kPathwayArrows[21].name));
            while (test::control<QTimer>(fresh.get(), "TimerSlide")->isActive()) fresh->TimerSlideTimer();
            fresh->grab().save(QStringLiteral("%1/flomce-%2-panel-subjects.png").arg(grabDir, tag));
            QVERIFY(test::Press(fresh.get(), kPathwayArrows[16].name));
            while (test::control<QTimer>(fresh.get(), "TimerSlide")->isActive()) fresh->TimerSlideTimer();
            fresh->grab().save(QStringLiteral("%1/flomce-%2-panel-info.png").arg(grabDir, tag));
        }
        // The form is destroyed before FreeSharedData, as in the other tests.
        form.reset();
        FreeSharedData();
    }

    // The itineraries window's diagram button opens the diagram, whose back button returns there.
    void openedFromItineraries()
    {
        // Starts the program's shared data in language 0 and creates the window set, so the real
        // windows link to each other.
        test::RecordingDesktop desk;
        QVERIFY(test::StartInLanguage(0));
        test::StartWindowSet();
        // The start must pass without any message on the desktop.
        QCOMPARE(desk.messages, QStringList());
        QWidget* form2 = WindowOf(WindowId::Form2);
        auto* diagram = qobject_cast<TFlomce*>(WindowOf(WindowId::Flomce));
        QVERIFY(form2 && diagram);
        // Shows the itineraries window with no window to hide, as it stands when the user reaches
        // it.
        ShowInstead(nullptr, form2);
        auto* button = form2->findChild<QPushButton*>(QStringLiteral("BotLOMCE"));
        QVERIFY(button);
        // Pressing the diagram button must show the diagram and hide the itineraries window; the
        // back button must reverse both.
        QVERIFY(test::Press(button));
        QVERIFY(diagram->isVisible());
        QVERIFY(form2->isHidden());
        QVERIFY(test::Press(diagram, "BitRetro"));
        QVERIFY(diagram->isHidden());
        QVERIFY(form2->isVisible());
        // Every window of the set is deleted, from the highest id down, before the shared data is
        // freed.
        for (int id = kWindowCount - 1; id >= 0; --id) DeleteWindow(WindowId(id));
        FreeSharedData();
    }
};

// QTEST_MAIN creates an application object, which the widgets of these tests need.
QTEST_MAIN(TestFormlomceTexts)
#include "test_formlomcetexts.moc"
