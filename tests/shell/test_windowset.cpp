#include "recordingdesktop.h"
#include "shellfixture.h"

#include "shared/data/handover.h"
#include "degrees/grados.h"
#include "dialogs/aviso.h"
#include "shell/windowset.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QtTest>

using namespace tavrino;
using namespace tavrino::test;

class TestWindowSet : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ResetHandOverState();
        ForgetWindows();
    }

    void startupCreatesInOrderWithProgressAndPauses()
    {
        QStringList events;
        StartupHooks hooks;
        // The three hooks write window names, progress percentages and pauses into one list, in
        // the order the sequence calls them.
        hooks.create = [&](WindowId id) { events << QString::fromLatin1(WindowName(id)); };
        hooks.progress = [&](int p) { events << QString::number(p); };
        hooks.pause = [&] { events << "pause"; };
        RunStartupSequence(hooks);
        // Progress runs from 10 to 100 in tens, among the windows, with three pauses along the
        // way.
        const QStringList expected = QString(
            "form0 10 pause Form6 Estadisticas FormEstGra Form7 20 Form1 Form8 30 FormCon Form2 40 "
            "Form5 50 Form3 60 Form4 pause 70 FIniPro 80 Certifica 90 profe 100 FormCat Flomce pause")
                                         .split(' ');
        QCOMPARE(events, expected);
    }

    void everyWindowIsCreatedOnce()
    {
        QSet<int> seen;
        for (const StartupStep& s : StartupSequence())
            if (s.action == StartupAction::Create) {
                // A second create step for the same window fails, naming that window.
                QVERIFY2(!seen.contains(int(s.window)), WindowName(s.window));
                seen.insert(int(s.window));
            }
        // Distinct creates equal the number of windows, so every window is created exactly once.
        QCOMPARE(seen.size(), kWindowCount);
    }

    void aWindowIsCreatedOnceAndDeleted()
    {
        QWidget* made = CreateWindow(WindowId::Form4);
        QVERIFY(qobject_cast<TForm4*>(made));
        QCOMPARE(WindowOf(WindowId::Form4), made);
        // A second create returns the window already made rather than a new one.
        QCOMPARE(CreateWindow(WindowId::Form4), made);
        // The QPointer turns null when the widget is destroyed, which shows that DeleteWindow
        // destroys it and not just its record.
        QPointer<QWidget> watched(made);
        DeleteWindow(WindowId::Form4);
        QVERIFY(watched.isNull());
        QVERIFY(!WindowOf(WindowId::Form4));
    }

    // A window recorded under an id of another class is a programming error: a debug build
    // stops on the typed call; a release build warns and calls nothing.
    void typedCallOnAnotherClassFailsLoudly()
    {
        QWidget other;
        other.setObjectName("Form1");
        SetWindow(WindowId::Form1, &other);
        // Only the child process started below takes this branch: it makes the typed call and is
        // expected to stop there.
        if (qEnvironmentVariableIsSet("TAVRINO_WRONG_CLASS_CHILD")) {
            OpenAs(&other, &TForm1::OpenForInformation);
            return;  // not reached in a debug build
        }
#ifdef QT_NO_DEBUG
        // One ignoreMessage per warning: one for the typed call and one for the lookup of Form1 as
        // its own class.
        const QRegularExpression warning("Form1 is a QWidget, not a tavrino::TForm1");
        QTest::ignoreMessage(QtWarningMsg, warning);
        OpenAs(&other, &TForm1::OpenForInformation);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!Window<WindowId::Form1>());
#else
        // The debug build reruns this one test in a child process, which must crash with the class
        // message in its merged output.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVRINO_WRONG_CLASS_CHILD", "1");
        // Stack and core dumps are turned off, so the crashing child only writes its message.
        env.insert("QTEST_DISABLE_STACK_DUMP", "1");
        env.insert("QTEST_DISABLE_CORE_DUMP", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"typedCallOnAnotherClassFailsLoudly"});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray said = child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(said.contains("Form1 is a QWidget, not a tavrino::TForm1"), said.constData());
#endif
    }

    // A test's stand-in is passed over quietly.
    void typedCallOnAStandInDoesNothing()
    {
        QWidget standIn;
        SetStandIn(WindowId::Form1, &standIn);
        QTest::failOnWarning(QRegularExpression("not a"));
        OpenAs(&standIn, &TForm1::OpenForInformation);
        QVERIFY(!Window<WindowId::Form1>());
        QCOMPARE(WindowOf(WindowId::Form1), &standIn);
    }

    void backRule_data()
    {
        QTest::addColumn<int>("assistant");
        QTest::addColumn<bool>("assistantExists");
        QTest::addColumn<QString>("expected");
        // Rows give the AssistantActive value, whether an assistant window is registered, and the
        // window that must be visible after the return.
        QTest::newRow("from the main menu") << 0 << true << "form0";
        QTest::newRow("from the assistant") << 1 << true << "Form5";
        QTest::newRow("assistant flag without an assistant") << 1 << false << "form0";
    }
    void backRule()
    {
        QFETCH(int, assistant);
        QFETCH(bool, assistantExists);
        QFETCH(QString, expected);
        FakeSection main("form0"), assistantWindow("Form5"), section("Form3");
        SetStandIn(WindowId::form0, &main);
        if (assistantExists) SetStandIn(WindowId::Form5, &assistantWindow);
        AssistantActive = std::uint8_t(assistant);
        // The section is shown first, so that hiding it on return can be checked.
        section.show();

        ReturnFromSection(&section);

        QVERIFY(section.isHidden());
        QCOMPARE(main.isVisible(), expected == "form0");
        QCOMPARE(assistantWindow.isVisible(), expected == "Form5");
        // Reset, so the flag does not reach the next test.
        AssistantActive = 0;
    }

    void assistantThenSectionThenBackToMenu()
    {
        // Opened from the assistant the section returns to it; once the assistant is left,
        // the same section returns to the main window.
        FakeSection main("form0"), assistantWindow("Form5"), section("Form1");
        SetStandIn(WindowId::form0, &main);
        SetStandIn(WindowId::Form5, &assistantWindow);
        AssistantActive = 1;
        ShowInstead(&assistantWindow, &section);
        ReturnFromSection(&section);
        QVERIFY(assistantWindow.isVisible());
        AssistantActive = 0;  // the assistant's own back button
        // Leaving the assistant for the main window, then opening the same section from there.
        ShowInstead(&assistantWindow, &main);
        ShowInstead(&main, &section);
        ReturnFromSection(&section);
        QVERIFY(main.isVisible());
        QVERIFY(section.isHidden());
        QVERIFY(assistantWindow.isHidden());
    }

    void notAvailableGoesThroughTheDesktop()
    {
        // The desktop is created here, so it catches the message that the call below shows.
        RecordingDesktop desk;
        ShowSectionNotAvailable();
        QCOMPARE(desk.messages, QStringList{SectionNotAvailableText()});
    }
};

// The moc include is needed because a Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestWindowSet)
#include "test_windowset.moc"
