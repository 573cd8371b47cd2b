/*
 * Exercises the yes/no dialog TForm4 and the free functions built on it: ConfirmQuit,
 * AskStudentName, AskName and AskYesNo. Most tests install a test::RecordingDesktop and queue one
 * callback per expected dialog. Each callback inspects the dialog it is handed and returns the
 * modal result to use; in these tests 6 stands for Yes, 2 for No and 0 for a dialog closed without
 * an answer. initTestCase fills the UI text slots the dialog reads. init clears the hand-over
 * state, StartupFailed and StudentName before each test, so one test's answer cannot leak into the
 * next.
 */
#include "controls.h"
#include "recordingdesktop.h"

#include "shared/data/handover.h"
#include "dialogs/aviso.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace tavrino;
using test::control;
using test::typeAndAnswer;

// Each behaviour has its own slot. The data-driven slots pair with a _data function whose rows
// QtTest feeds in through QFETCH.
class TestAviso : public QObject {
    Q_OBJECT
private slots:
    // Registers the texts the tests compare against. Slot 49 is the question ConfirmQuit shows,
    // 329 the one passed to AskYesNo, 140 and 141 the button captions checked in dialogDesign, and
    // 339 the name prompt checked in nameAskedUntilNotBlank.
    void initTestCase()
    {
        AssignUIText(49, "\xC2\xBF" "Desea salir del programa?");
        AssignUIText(140, "No");
        AssignUIText(141, "S\xC3\xAD");
        AssignUIText(329, "\xC2\xBF" "Empezar de nuevo?");
        AssignUIText(339, "Escriba su nombre");
    }
    // Runs before every test slot. These lines put back the globals that ConfirmQuit and
    // AskStudentName write, so an earlier Yes or a stored name cannot change a later test's
    // outcome.
    void init()
    {
        ResetHandOverState();
        StartupFailed = 0;
        StudentName.clear();
    }

    void dialogDesign()
    {
        // Later tests inspect form4() again after a call and expect to see that call's leftovers,
        // so each call returns the same dialog.
        TForm4& f = form4();
        auto* yes = control<QPushButton>(&f, "ShadowSi");
        auto* no = control<QPushButton>(&f, "ShadowNo");
        QCOMPARE(f.size(), QSize(382, 144));
        QVERIFY(f.isModal());
        QCOMPARE(yes->text(), QString::fromUtf8("S\xC3\xAD"));
        QCOMPARE(no->text(), QStringLiteral("No"));
        QCOMPARE(yes->geometry(), QRect(40, 100, 89, 33));
        QCOMPARE(no->geometry(), QRect(168, 100, 89, 33));
        // As the default button, Yes answers Return while it holds the focus, which the plain
        // Return row of keysAnswerTheFocusedButton relies on.
        QVERIFY(yes->isDefault());
        QCOMPARE(control(&f, "EditNombre")->geometry(), QRect(40, 56, 213, 25));
        QCOMPARE(control(&f, "LabelNombre")->pos(), QPoint(40, 24));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(0xD2, 0xF9, 0xF4));
        QCOMPARE(control(&f, "LabelNombre")->font().family(), QStringLiteral("Sans"));
    }

    // Each button closes the dialog with its answer; so does Esc, with No.
    void buttonsGiveTheirModalResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("Si") << "ShadowSi" << 6;
        QTest::newRow("No") << "ShadowNo" << 2;
        // An empty button name means pressing Esc instead of a button; it must close with the No
        // result.
        QTest::newRow("Esc") << "" << 2;
    }
    void buttonsGiveTheirModalResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        TForm4& f = form4();
        // Resetting the result to 0 first proves that the result comes from this press, not from
        // an earlier test that used the same dialog.
        f.setResult(0);
        f.show();
        if (button.isEmpty())
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            QVERIFY(test::Press(&f, qPrintable(button)));
        QCOMPARE(f.result(), result);
        // Answering must also hide the dialog, not just record a result.
        QVERIFY(f.isHidden());
    }

    // Return answers the button that has the focus; Esc is No.
    void keysAnswerTheFocusedButton_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("result");
        // Focus starts on Yes. One Tab moves it to No, and two Tabs bring it back to Yes. Enter on
        // the keypad acts like Return.
        QTest::newRow("Return") << QList<int>{Qt::Key_Return} << 6;
        QTest::newRow("Tab, Return") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << 2;
        QTest::newRow("Tab, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Enter} << 2;
        QTest::newRow("Tab, Tab, Return") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << 6;
        QTest::newRow("Tab, Esc") << QList<int>{Qt::Key_Tab, Qt::Key_Escape} << 2;
    }
    void keysAnswerTheFocusedButton()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, result);
        TForm4& f = form4();
        f.setResult(0);
        f.show();
        f.activateWindow();
        // The keys go to QApplication::focusWidget(), so the window must really be active before
        // the first key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), control(&f, "ShadowSi"));
        for (int k : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
        QVERIFY(f.isHidden());
        QCOMPARE(f.result(), result);
    }

    void confirmQuitYes()
    {
        test::RecordingDesktop rec;
        QWidget window;
        // The timer belongs to a shown top-level window. After a Yes to quitting it must no longer
        // be active, as the last check shows.
        QTimer timer(&window);
        timer.start(1000);
        window.show();
        QString asked;
        bool editShown = true;
        rec.dialogAnswers.enqueue([&](QDialog& d) {
            asked = d.findChild<QLabel*>("LabelNombre")->text();
            // isVisibleTo(&d) looks at the edit's own hidden state relative to the dialog, so it
            // works even when the dialog itself is not shown.
            editShown = d.findChild<QLineEdit*>("EditNombre")->isVisibleTo(&d);
            return 6;
        });
        QVERIFY(ConfirmQuit());
        QCOMPARE(asked, QString::fromUtf8(UIText(49)));
        QVERIFY(!editShown);
        // A Yes to quitting sets StartupFailed to 1; confirmQuitOtherAnswers checks that every
        // other answer leaves it at 0.
        QCOMPARE(int(StartupFailed), 1);
        QVERIFY(!timer.isActive());
    }

    void confirmQuitOtherAnswers_data()
    {
        QTest::addColumn<int>("how");  // 0 No, 1 close box, 2 Esc
        QTest::newRow("No") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Esc") << 2;
    }
    void confirmQuitOtherAnswers()
    {
        QFETCH(int, how);
        test::RecordingDesktop rec;
        QWidget window;
        QTimer timer(&window);
        timer.start(1000);
        window.show();
        // With how 0 the callback answers No at once. With 1 or 2 it shows the dialog, closes it
        // with the close box or with Esc, and returns the result the dialog then holds, so those
        // paths must also count as a refusal.
        rec.dialogAnswers.enqueue([how](QDialog& d) {
            if (how == 0)
                return 2;
            d.show();
            if (how == 1)
                d.close();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        });
        QVERIFY(!ConfirmQuit());
        QCOMPARE(rec.dialogs, 1);
        QCOMPARE(int(StartupFailed), 0);
        // A refusal leaves the program running: the timer stays active and StartupFailed stays 0.
        QVERIFY(timer.isActive());
    }

    void nameAskedUntilNotBlank()
    {
        test::RecordingDesktop rec;
        QString asked;
        bool editShown = false;
        bool editEmptied = false;
        // Text left from an earlier use must be cleared before the name question is shown.
        control<QLineEdit>(&form4(), "EditNombre")->setText("from before");
        // Three answers are queued. The first inspects the dialog and answers Yes with an empty
        // edit, and the second types only spaces; both count as blank, so the question repeats
        // until the third gives a real name.
        rec.dialogAnswers.enqueue([&](QDialog& d) {
            asked = d.findChild<QLabel*>("LabelNombre")->text();
            editShown = d.findChild<QLineEdit*>("EditNombre")->isVisibleTo(&d);
            editEmptied = d.findChild<QLineEdit*>("EditNombre")->text().isEmpty();
            return 6;
        });
        rec.dialogAnswers.enqueue(typeAndAnswer("   ", 6));
        rec.dialogAnswers.enqueue(typeAndAnswer(QString::fromUtf8("Luc\xC3\xAD" "a"), 6));
        QVERIFY(AskStudentName());
        QCOMPARE(rec.dialogs, 3);
        QCOMPARE(asked, QStringLiteral("Escriba su nombre"));
        QVERIFY(editShown);
        QVERIFY(editEmptied);
        // The stored name holds the UTF-8 bytes of what was typed.
        QCOMPARE(std::string(StudentName.view()), std::string("Luc\xC3\xAD" "a"));
        // The dialog is back to its one-line question.
        QVERIFY(control(&form4(), "EditNombre")->isHidden());
        QVERIFY(control(&form4(), "ShadowNo")->isVisibleTo(&form4()));
    }

    void noAfterABlankNameCancels_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << 2;
        QTest::newRow("close box") << 0;
    }
    void noAfterABlankNameCancels()
    {
        QFETCH(int, answer);
        test::RecordingDesktop rec;
        // After a blank Yes the question comes back. Answering that second dialog with No (2) or
        // closing it (0) cancels, even though a name was typed, and StudentName stays empty.
        rec.dialogAnswers.enqueue(typeAndAnswer("", 6));
        rec.dialogAnswers.enqueue(typeAndAnswer("Ana", answer));
        QVERIFY(!AskStudentName());
        QCOMPARE(rec.dialogs, 2);
        QVERIFY(StudentName.empty());
    }

    void nameAlreadySetAsksNothing()
    {
        test::RecordingDesktop rec;
        // With a name already stored, AskStudentName returns true without showing any dialog.
        StudentName = "Ana";
        QVERIFY(AskStudentName());
        QCOMPARE(rec.dialogs, 0);
        QCOMPARE(std::string(StudentName.view()), std::string("Ana"));
    }

    void askNameAlwaysAsks()
    {
        test::RecordingDesktop rec;
        rec.dialogAnswers.enqueue(typeAndAnswer("Pablo", 6));
        // Unlike AskStudentName, AskName asks even when the string already holds a name, and it
        // overwrites that name.
        std::string name = "Ana";
        QVERIFY(AskName(name));
        QCOMPARE(rec.dialogs, 1);
        QCOMPARE(name, std::string("Pablo"));
    }

    // A pasted name never carries a line break or another control character into a report.
    void controlCharactersNeverReachTheName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The tab and escape row shows each inner control character turning into one space.
        // Trailing ones disappear, so no line end survives at the end of the name.
        QTest::newRow("line break") << "Ana\nGil" << "Ana Gil";
        QTest::newRow("windows line end") << "Ana Gil\r\n" << "Ana Gil";
        QTest::newRow("tab and escape") << "Ana\tG\x1bil" << "Ana G il";
        QTest::newRow("unicode line separator") << QString("Ana") + QChar(0x2028) + "Gil" << "Ana Gil";
    }
    void controlCharactersNeverReachTheName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        test::RecordingDesktop rec;
        rec.dialogAnswers.enqueue(typeAndAnswer(typed, 6));
        std::string name;
        QVERIFY(AskName(name));
        QCOMPARE(QString::fromStdString(name), kept);
    }

    void longNameCutAtWholeCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("kept");
        // Names are cut to 45 bytes: 50 ASCII letters keep 45.
        QTest::newRow("ascii") << QString(50, 'a') << QByteArray(45, 'a');
        // 44 letters and a two-byte letter: 46 bytes, the last letter does not fit.
        QTest::newRow("accent at the edge")
            << QString(44, 'b') + QString::fromUtf8("\xC3\xB1") << QByteArray(44, 'b');
        // The two-byte letter at the start uses two of the 45 bytes, which leaves room for 43 more
        // letters.
        QTest::newRow("accent inside")
            << QString::fromUtf8("\xC3\xB1") + QString(50, 'c')
            << QByteArray("\xC3\xB1") + QByteArray(43, 'c');
    }
    void longNameCutAtWholeCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, kept);
        test::RecordingDesktop rec;
        rec.dialogAnswers.enqueue(typeAndAnswer(typed, 6));
        QVERIFY(AskStudentName());
        // Comparing raw bytes means that half a letter left at the cut would show up as a
        // mismatch.
        QCOMPARE(QByteArray(StudentName.data(), int(StudentName.size())), kept);
    }

    void yesNo_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("yes");
        // Only 6 counts as Yes; No (2) and a closed dialog (0) both give false.
        QTest::newRow("Yes") << 6 << true;
        QTest::newRow("No") << 2 << false;
        QTest::newRow("closed") << 0 << false;
    }
    void yesNo()
    {
        QFETCH(int, answer);
        QFETCH(bool, yes);
        test::RecordingDesktop rec;
        QString asked;
        bool editShown = true;
        rec.dialogAnswers.enqueue([&](QDialog& d) {
            asked = d.findChild<QLabel*>("LabelNombre")->text();
            editShown = d.findChild<QLineEdit*>("EditNombre")->isVisibleTo(&d);
            return answer;
        });
        QCOMPARE(AskYesNo(UIText(329)), yes);
        QCOMPARE(asked, QString::fromUtf8(UIText(329)));
        // A plain yes/no question reuses the name dialog with the edit hidden and the question in
        // the name label.
        QVERIFY(!editShown);
    }

    void secondLineForOneUse()
    {
        test::RecordingDesktop rec;
        QString second;
        bool shown = false;
        rec.dialogAnswers.enqueue([&](QDialog& d) {
            // The optional second argument of AskYesNo fills a second label, LabelNombre2, which
            // is shown during that call.
            auto* label = d.findChild<QLabel*>("LabelNombre2");
            second = label->text();
            shown = label->isVisibleTo(&d);
            return 6;
        });
        QVERIFY(AskYesNo("first", "second"));
        QCOMPARE(second, QStringLiteral("second"));
        QVERIFY(shown);
        // Once the call returns, the second label is hidden again on the dialog that form4()
        // returns.
        QVERIFY(control(&form4(), "LabelNombre2")->isHidden());
        // The next question has one line only.
        rec.dialogAnswers.enqueue([&](QDialog& d) {
            shown = d.findChild<QLabel*>("LabelNombre2")->isVisibleTo(&d);
            return 2;
        });
        // A later call with one argument must not show the previous second line.
        QVERIFY(!AskYesNo("again"));
        QVERIFY(!shown);
    }

    void confirmQuitYesEndsTheLoopWithoutClosingWindows()
    {
        // A window whose close box asks the quit question: Yes must end the loop once,
        // without closing the other windows (whose close questions would ask again).
        struct Asking : QWidget {
            // Counts closeEvent calls so the test can tell whether the second window was closed as
            // well.
            int closes = 0;
            void closeEvent(QCloseEvent* e) override
            {
                ++closes;
                // The close is accepted only on a Yes, so a refusal would leave the window open.
                ConfirmQuit() ? e->accept() : e->ignore();
            }
        };
        test::RecordingDesktop rec;
        rec.answerDialog(6);
        Asking first, second;
        first.show();
        second.show();
        // The close is posted with a zero-delay timer so that it runs inside the event loop
        // started below; the Yes must then end that loop with exit code 0.
        QTimer::singleShot(0, &first, [&] { first.close(); });
        QTimer guard;
        guard.setSingleShot(true);
        // If the loop never ends, the guard exits it with 99 after five seconds, so the test fails
        // on the exit code instead of hanging.
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        // One dialog and one close: the Yes ended the loop without closing the second window,
        // whose own close would have asked again.
        QCOMPARE(rec.dialogs, 1);
        QCOMPARE(first.closes, 1);
        QCOMPARE(second.closes, 0);
    }
};

// Creates the application and runs every private slot of TestAviso in the order they are declared.
QTEST_MAIN(TestAviso)
#include "test_aviso.moc"
