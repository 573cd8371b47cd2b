// The assistant over the shipped data: its texts in each language, whole in their slots and
// inside their controls, and its choices opening the sections this build has, which return to
// it. Uses the sample data folder copied beside the built program.
#include "assistantways.h"
#include "controls.h"
#include "languages.h"
#include "questionnaires.h"
#include "recordingdesktop.h"

#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/startup.h"
#include "shell/asistente.h"
#include "shell/windowset.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace tavrino;
using test::control;

namespace {

// Holds the critical and fatal messages logged while recordCriticals is installed. It is a
// function-local static, so the list exists before the first message arrives; each test clears it
// itself before installing the handler.
QStringList& criticals()
{
    static QStringList c;
    return c;
}

// Handler for qInstallMessageHandler that keeps only critical and fatal messages. It does not pass
// anything on to the previous handler, so while it is installed other messages are dropped rather
// than printed.
void recordCriticals(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) criticals() << message;
}

// Flattens multi-line text so each clipping report stays on one row, e.g. "a\nb" becomes "a | b".
QString oneLine(QString s) { return s.replace(QLatin1Char('\n'), QLatin1String(" | ")); }

// Returns empty when the text, drawn in w's font with these flags, lies inside room; otherwise it
// returns a report with the size needed. boundingRect places the text by the flags, so with
// AlignCenter a too-wide text spills past both sides and contains fails. For example, 120 pixels
// of text in a 100-pixel room reports "needs 120 x … of 100 x …".
QString overflow(const QWidget* w, const QString& text, const QRect& room, int flags)
{
    const QRect used = QFontMetrics(w->font()).boundingRect(room, flags, text);
    if (room.contains(used)) return {};
    return QStringLiteral("%1 \"%2\" needs %3 x %4 of %5 x %6")
        .arg(w->objectName(), oneLine(text))
        .arg(used.width())
        .arg(used.height())
        .arg(room.width())
        .arg(room.height());
}

// The interface lines the assistant shows.
QList<int> assistantLines()
{
    // Indices into UITextTable, first listed one by one and then as inclusive ranges; textsFit
    // checks each of them.
    QList<int> n{12, 13, 21, 33, 46, 47, 52, 82, 103, 113, 224, 263, 320, 338, 555, 557, 587, 588, 600, 601, 602, 623, 641};
    for (int i = 457; i <= 486; ++i) n << i;
    for (int i = 492; i <= 499; ++i) n << i;
    for (int i = 504; i <= 510; ++i) n << i;
    for (int i = 711; i <= 715; ++i) n << i;
    n << 840;
    return n;
}

}  // namespace

class TestAsistenteTexts : public QObject {
    Q_OBJECT
    test::LanguageRun run_;

private slots:
    // One row per shipped language, added by the helper; textsFit reads that row's language
    // column.
    void textsFit_data()
    {
        test::addLanguageRows();
    }
    // Shows the assistant in the row's language and checks three things in turn: every listed text
    // line is whole, no button or label clips its text, and two list sections fill. Only when
    // TAVRINO_GRAB_DIR is set does it also save pictures. The form is destroyed before the shared
    // data is freed, so the next row starts afresh.
    void textsFit()
    {
        QFETCH(int, language);
        test::RecordingDesktop desk;
        auto form = test::ShowInLanguage<TForm5>(language, desk);
        QVERIFY(form);
        // Captures form by reference, so after form is replaced in the grab block, at() looks
        // controls up on the new form.
        auto at = [&form](const char* name) { return control(form.get(), name); };

        // every line is whole in its slot
        for (int n : assistantLines()) {
            // Reads the raw table entry for line n; its trailing spaces are removed before it is
            // compared with UIText(n).
            QString line = QString::fromUtf8(UITextTable[std::size_t(n)].view());
            while (line.endsWith(QLatin1Char(' '))) line.chop(1);
            // An empty line fails and reports its number.
            QVERIFY2(!line.isEmpty(), qPrintable(QString::number(n)));
            // UIText(n) must equal the raw entry minus its trailing spaces; on failure the message
            // shows both the whole line and the shortened text.
            QVERIFY2(QString::fromUtf8(UIText(n)) == line,
                     qPrintable(QStringLiteral("line %1 \"%2\" is cut to \"%3\"").arg(n).arg(line, UIText(n))));
        }

        // Collects every overflow report, so a single failure lists all clipped controls instead
        // of stopping at the first one.
        QStringList clipped;
        auto check = [&](const QString& o) {
            if (!o.isEmpty()) clipped << o;
        };
        // Every button needs a caption, and that caption must fit centred inside the button shrunk
        // by 4 pixels on the left and right and 2 pixels on the top and bottom.
        for (QPushButton* b : form->findChildren<QPushButton*>()) {
            QVERIFY2(!b->text().isEmpty(), qPrintable(b->objectName()));
            check(overflow(b, b->text(), b->rect().adjusted(4, 2, -4, -2), Qt::AlignCenter));
        }
        // These labels are measured in their contents rectangle, using their own alignment and
        // wrapping.
        const QList<QLabel*> labels = {control<QLabel>(form.get(), "L41"),     control<QLabel>(form.get(), "Lb1"),
                                       control<QLabel>(form.get(), "LabelCentro"), control<QLabel>(form.get(), "LabelCentroB")};
        // The tour labels are checked in place here and again below, in the scrolling stage text.
        const QList<QLabel*> tourLabels = {control<QLabel>(form.get(), "LabelT1"), control<QLabel>(form.get(), "LabelT2"),
                                           control<QLabel>(form.get(), "LabelT3"), control<QLabel>(form.get(), "LabelT5"),
                                           control<QLabel>(form.get(), "LabelT6"), control<QLabel>(form.get(), "LabelT7")};
        // Word wrap joins the flags only for labels that wrap, so a non-wrapping label is measured
        // on one line.
        for (QLabel* l : labels + tourLabels)
            check(overflow(l, l->text(), l->contentsRect(),
                           int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0)));
        // the scrolling texts are as wide as their text, inside their panels; the stage texts
        // scroll through the yellow panel with the texts their labels then keep
        form->TimerMueTexBotBACHITimer();
        auto* welcome = control<QLabel>(form.get(), "Textoinicio");
        // The welcome text is measured unwrapped (flags 0). Its room runs from its own x to the
        // right edge of Panel9's contents and is 1000 pixels high, so only its width can overflow.
        // For example, a label at x 20 in contents ending at 500 gets 480 pixels.
        check(overflow(welcome, welcome->text(),
                       QRect(0, 0, at("Panel9")->contentsRect().right() - welcome->x(), 1000), 0));
        // Each tour label's text is measured in texto4's font. The room runs from texto4's x to
        // the right edge of Panel1's contents and is 57 pixels high, so a text that wraps or runs
        // too long is reported.
        auto* stageText = control<QLabel>(form.get(), "texto4");
        for (QLabel* l : tourLabels)
            check(overflow(stageText, l->text(),
                           QRect(0, 0, at("Panel1")->contentsRect().right() - stageText->x(), 57), 0));
        // Fails once, with every report on its own line.
        QVERIFY2(clipped.isEmpty(), qPrintable(QLatin1Char('\n') + clipped.join(QLatin1Char('\n'))));

        // the two information sections the lists read are there
        QVERIFY(test::RevealAssistantButton(form.get(), "BotDiversi"));
        QVERIFY(test::Press(form.get(), "BotDiversi"));
        QVERIFY(control<QListWidget>(form.get(), "ListBox1")->count() > 0);
        QVERIFY(test::RevealAssistantButton(form.get(), "BotFP2"));
        QVERIFY(test::Press(form.get(), "BotFP2"));
        QVERIFY(control<QListWidget>(form.get(), "ListFP2")->count() > 5);

        // TAVRINO_GRAB_DIR=folder saves the steps of both stages, to look at.
        const QString grabDir = qEnvironmentVariable("TAVRINO_GRAB_DIR");
        // A fresh form is built, so the pictures start from the first state and not from the one
        // the checks left behind.
        if (!grabDir.isEmpty()) {
            form = std::make_unique<TForm5>();
            // Names each picture from the folder, the row's data tag and the step name.
            auto grab = [&](const char* step) {
                form->grab().save(QStringLiteral("%1/asistente-%2-%3.png")
                                      .arg(grabDir, QString::fromLatin1(QTest::currentDataTag()), step));
            };
            ShowInstead(nullptr, form.get());
            // Thirty direct ticks of the scroll handler before the first picture.
            for (int i = 0; i < 30; ++i) form->TimerMueTexBotBACHITimer();
            grab("1-start");
            QVERIFY(test::Press(form.get(), "BotEso"));
            while (control<QTimer>(form.get(), "TimerComienzo")->isActive()) form->TimerComienzoTimer();
            for (int i = 0; i < 20; ++i) form->TimerMueTexFleESOTimer();
            grab("2-eso-text");
            // The second argument is true for the first stage and false for the second, at the
            // tour and arrow calls below.
            test::RunAssistantTour(form.get(), true);
            for (const char* arrow : {"Image2", "Image3", "Image4"}) QVERIFY(test::FlyAssistantArrow(form.get(), arrow, true));
            grab("3-eso-buttons");
            QVERIFY(test::Press(form.get(), "BotDiversi"));
            grab("4-eso-diversification");
            QVERIFY(test::Press(form.get(), "BotBachi"));
            test::RunAssistantTour(form.get(), false);
            for (const char* arrow : {"Image6", "Image7", "Image8"}) QVERIFY(test::FlyAssistantArrow(form.get(), arrow, false));
            grab("5-bachi-buttons");
            QVERIFY(test::Press(form.get(), "BotFP2"));
            grab("6-bachi-pathways");
        }
        // The form is destroyed before FreeSharedData, since the form was built on that data.
        form.reset();
        FreeSharedData();
    }

    // Each choice whose section exists opens it through that window's own handlers and
    // components; the section's back control brings the assistant back.
    void choicesOpenTheBuiltSections_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("back");  // the section's controls the user clicks to go back
        // Each row gives the assistant button to press, the section window it should open, and the
        // back controls to click, in order.
        QTest::newRow("degrees") << "BiCar" << int(WindowId::Form1) << QStringList{"BotMenuRetro"};
        QTest::newRow("higher level") << "BFpTitGsAsis" << int(WindowId::Form8) << QStringList{"MenuFP3"};
        QTest::newRow("certificates") << "BDejar" << int(WindowId::Certifica) << QStringList{"BotRetrocederFP"};
        QTest::newRow("catalogue") << "CatTit" << int(WindowId::FormCat) << QStringList{"BotRetroceder"};
        QTest::newRow("professions") << "BotProfe" << int(WindowId::profe) << QStringList{"BotAcabar"};
        // Opened by the assistant, the intermediate level's menu flies in with its titles button
        // alone; back from the titles the whole menu shows, its leave button too.
        QTest::newRow("intermediate level") << "BtGM" << int(WindowId::Form3)
                                            << QStringList{"botTit2", "BotRetrocederFP", "botSalir"};
    }
    // Starts the whole window set in the first language, shows only the assistant, opens the row's
    // section and clicks back through it. The outcomes are stored in opened, notReached and
    // returned, and checked only once the previous message handler is back.
    void choicesOpenTheBuiltSections()
    {
        QFETCH(QString, button);
        QFETCH(int, window);
        QFETCH(QStringList, back);
        const auto id = WindowId(window);
        test::RecordingDesktop desk;
        QVERIFY(test::StartInLanguage(0));
        test::StartWindowSet();
        // Starting must not have shown any message box.
        QCOMPARE(desk.messages, QStringList());

        criticals().clear();
        // Keeps the current handler so it can be reinstalled before the final checks.
        const QtMessageHandler previous = qInstallMessageHandler(recordCriticals);
        auto* assistant = static_cast<TForm5*>(WindowOf(WindowId::Form5));
        QWidget* section = WindowOf(id);
        // AssistantActive is set to 1 here and must still be 1 after the round trip.
        AssistantActive = 1;
        ShowInstead(nullptr, assistant);
        QVERIFY(test::RevealAssistantButton(assistant, button));
        QVERIFY(test::Press(assistant, qPrintable(button)));
        // Taken at once after the press: the section is shown and the assistant is hidden.
        const bool opened = section->isVisible() && assistant->isHidden();

        QStringList notReached;
        // Stops at the first control that cannot be reached or pressed, so later controls that
        // depend on it are never tried.
        for (const QString& name : back) {
            // each control once it shows inside the section (a menu may fly in first)
            QWidget* c = control(section, qPrintable(name));
            // A control counts as inside when it is visible and its centre, mapped into the
            // section, falls within the section's rectangle. A menu still flying in from outside
            // fails this test.
            auto inside = [&] { return c->isVisible() && section->rect().contains(c->mapTo(section, c->rect().center())); };
            (void)QTest::qWaitFor([&] { return inside() || !section->isVisible(); }, 2000);
            if (!inside() || !test::Press(c)) {
                notReached << name;
                break;
            }
        }
        // Read after the last back click: the assistant is visible again and the section is
        // hidden.
        const bool returned = assistant->isVisible() && section->isHidden();
        qInstallMessageHandler(previous);

        QVERIFY(opened);
        QCOMPARE(notReached, QStringList());
        QVERIFY(returned);
        QCOMPARE(AssistantActive, 1);
        QCOMPARE(criticals(), QStringList());
        QCOMPARE(desk.messages, QStringList());
        // Deletes every window from the last id down to 0 and resets the globals, so the next row
        // starts with none.
        for (int w = kWindowCount - 1; w >= 0; --w) DeleteWindow(WindowId(w));
        AssistantActive = 0;
        FreeSharedData();
    }
};

QTEST_MAIN(TestAsistenteTexts)
#include "test_asistentetexts.moc"
