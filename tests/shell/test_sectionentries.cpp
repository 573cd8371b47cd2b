// The ways into the sections through the whole window set on the sample data: each main-menu
// entry and each choice of the assistant opens its section in the state that way asks for,
// whatever state the section was left in.
#include "assistantways.h"
#include "controls.h"
#include "languages.h"
#include "questionnaires.h"
#include "recordingdesktop.h"

#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shell/principal.h"
#include "shell/windowset.h"

#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace tavrino;

// A single window set serves every row, so cleanup must undo what each row leaves behind.
class TestSectionEntries : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir_;
    std::unique_ptr<test::RecordingDesktop> desk_;

private slots:
    void initTestCase()
    {
        // Settings are written into a temporary directory, not the user's own store.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        // A fixed 1920 by 1080 screen at 96 dots per inch, so the window frames do not depend on
        // the machine's screen.
        SetFrameScreen(ScreenArea{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 96});
        desk_ = std::make_unique<test::RecordingDesktop>();
        QVERIFY(test::StartInLanguage(0));
        // Language 0 must start before the window set is built, and building it must show no
        // message.
        test::StartWindowSet();
        QCOMPARE(desk_->messages, QStringList());
    }
    void cleanupTestCase()
    {
        // Reverse of initTestCase: windows, then shared data, then the desktop, then the screen
        // override.
        test::EndWindowSet();
        FreeSharedData();
        desk_.reset();
        SetFrameScreen(std::nullopt);
    }
    void cleanup()
    {
        // Each row starts with every window hidden and with neither the assistant flag nor a menu
        // choice set.
        test::HideEveryWindow();
        AssistantActive = 0;
        MenuChoice = 0;
    }

    void entries_data()
    {
        // A row comes from the menu when fromMenu is true, and from the assistant otherwise.
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("control");  // the menu label or the assistant's button
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // heli is -1 when not checked, 0 when the timer must end up stopped and 1 when it must end
        // up running.
        QTest::addColumn<int>("heli");  // the intermediate window's helicopter: -1 not that window
        const QStringList none;
        // Each helper starts a row with its first three columns and returns it, so the row's call
        // adds the rest.
        auto menu = [](const char* row, const char* label, WindowId w) -> QTestData& {
            return QTest::newRow(row) << true << QString(label) << int(w);
        };
        auto assistant = [](const char* row, const char* button, WindowId w) -> QTestData& {
            return QTest::newRow(row) << false << QString(button) << int(w);
        };
        menu("menu degrees", "LabelCarreras", WindowId::Form1) << QStringList{"PanelMenu"} << none << -1;
        menu("menu itineraries", "LabelIti", WindowId::Form2) << QStringList{"BotLOMCE"}
                                                             << QStringList{"botCuestio"} << -1;
        menu("menu questionnaires", "LabelCuesE", WindowId::Form2) << QStringList{"botCuestio"}
                                                                  << QStringList{"BotLOMCE"} << -1;
        menu("menu higher level", "LabelFpS", WindowId::Form8) << QStringList{"LabelFP1", "PanelFP"} << none
                                                              << -1;
        menu("menu intermediate level", "LabelFPM", WindowId::Form3) << none << none << 0;
        menu("menu basic level", "LabelFPip", WindowId::FIniPro)
            << QStringList{"ListSelFp", "BotLug", "BotRetrocederFP"} << none << -1;
        menu("menu professions", "LabelProfe", WindowId::profe) << QStringList{"PanelFrase"} << none << -1;
        assistant("assistant degrees", "BiCar", WindowId::Form1) << QStringList{"PanelMenu"} << none << -1;
        assistant("assistant itineraries", "Biti", WindowId::Form2) << QStringList{"BotLOMCE"}
                                                                   << QStringList{"botCuestio"} << -1;
        assistant("assistant itineraries b", "BitiB", WindowId::Form2) << QStringList{"BotLOMCE"}
                                                                      << QStringList{"botCuestio"} << -1;
        assistant("assistant questionnaires", "BcBachi", WindowId::Form2) << QStringList{"botCuestio"} << none
                                                                         << -1;
        assistant("assistant higher level", "BFpTitGsAsis", WindowId::Form8) << QStringList{"PanelFP"} << none
                                                                            << -1;
        assistant("assistant intermediate level", "BtGM", WindowId::Form3) << none << none << 1;
        assistant("assistant basic level", "BGarantia", WindowId::FIniPro)
            << QStringList{"ListSelFp", "BotLug", "BotRetrocederFP"} << none << -1;
        assistant("assistant professions", "BotProfe", WindowId::profe) << QStringList{"PanelFrase"} << none
                                                                       << -1;
        assistant("assistant professions b", "BotProfeB", WindowId::profe) << QStringList{"PanelFrase"} << none
                                                                          << -1;
    }
    void entries()
    {
        QFETCH(bool, fromMenu);
        QFETCH(QString, control);
        QFETCH(int, window);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(int, heli);
        QWidget* section = WindowOf(WindowId(window));
        QVERIFY(section);
        // The section left in the opposite state.
        for (const QString& c : shown) test::control(section, qPrintable(c))->hide();
        for (const QString& c : hidden) test::control(section, qPrintable(c))->show();
        QWidget* background = section->findChild<QWidget*>("degradeIti");
        // Only windows that have degradeIti get their background shrunk to 10 by 10.
        if (background) background->setGeometry(0, 0, 10, 10);
        if (heli >= 0) {
            auto* timer = test::control<QTimer>(section, "heli");
            // The helicopter timer is also set to the opposite of what the row expects.
            heli ? timer->stop() : timer->start();
        }

        if (fromMenu) {
            // Shows the menu with no window to hide, presses the label and runs the whole door and
            // zoom transition.
            ShowInstead(nullptr, Window<WindowId::form0>());
            QVERIFY(test::Press(Window<WindowId::form0>(), qPrintable(control)));
            test::FinishMenuTransition();
        } else {
            // The shared state is set as if the assistant entry had been chosen from the menu.
            AssistantActive = 1;
            MenuChoice = int(MenuEntry::Assistant);
            auto* assistant = static_cast<TForm5*>(WindowOf(WindowId::Form5));
            ShowInstead(nullptr, assistant);
            // The assistant's button is revealed before it is pressed; either step failing fails
            // the row.
            QVERIFY(test::RevealAssistantButton(assistant, control));
            QVERIFY(test::Press(assistant, qPrintable(control)));
        }

        QVERIFY(section->isVisible());
        // No row may show a message.
        QCOMPARE(desk_->messages, QStringList());
        for (const QString& c : shown)
            QVERIFY2(!test::control(section, qPrintable(c))->isHidden(), qPrintable(c + " hidden"));
        for (const QString& c : hidden)
            QVERIFY2(test::control(section, qPrintable(c))->isHidden(), qPrintable(c + " shown"));
        if (heli >= 0) QCOMPARE(test::control<QTimer>(section, "heli")->isActive(), heli == 1);
        // The questionnaires entry spreads the background over the whole window.
        if (background) {
            const QRect whole = background->parentWidget()->rect();
            // The background must fill its parent exactly for the LabelCuesE row, and must not for
            // any other row.
            QCOMPARE(background->geometry() == whole, control == "LabelCuesE");
        }
    }
};

QTEST_MAIN(TestSectionEntries)
#include "test_sectionentries.moc"
