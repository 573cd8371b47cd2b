#include "controls.h"
#include "recordingdesktop.h"
#include "shellfixture.h"

#include "dialogs/aviso.h"
#include "dialogs/bienvenidaU.h"
#include "shared/data/programsettings.h"
#include "shared/pictures.h"
#include "shared/startup.h"
#include "shell/mainroutine.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "widgets/imagebox.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>

using namespace tavrino;
using namespace tavrino::test;

namespace {

// The shell's fixture filled up with the sample data folder: the windows of this build read it
// at their creation.
std::unique_ptr<ShellFixture> sampleFixture()
{
    auto fx = std::make_unique<ShellFixture>();
    std::filesystem::copy(sampleDataDir(), fx->data.dir(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    return fx;
}

// The main routine, ended with 99 when its loop has not ended by itself within ten seconds.
int runGuarded(const MainRoutineHooks& hooks)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    return MainRoutine(hooks);
}

}  // namespace

class TestMainRoutine : public QObject {
    Q_OBJECT
private slots:
    void failedStartCreatesNoWindow()
    {
        RecordingDesktop desk;
        int pauses = 0;
        MainRoutineHooks hooks;
        hooks.initSharedData = [] { StartupFailed = 1; };
        hooks.wait = [&](int) { ++pauses; };
        QCOMPARE(MainRoutine(hooks), 1);
        QCOMPARE(pauses, 0);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        StartupFailed = 0;
    }

    // The windows are created during the first pause; the splash still shows 10 for a second,
    // 60 for the next and 100 for the last, and the main window follows the third pause.
    void splashProgressWindowsAndLeaving()
    {
        RecordingDesktop desk;
        std::unique_ptr<ShellFixture> fx;
        struct Pause {
            int progress;
            int ms;
            bool allWindows;
        };
        QList<Pause> pauses;
        bool splashShownDuringStart = true;
        MainRoutineHooks hooks;
        hooks.initSharedData = [&] {
            fx = sampleFixture();
            LanguageFolder = "cas/";
            const QImage tile = MenuTileBitmap;
            CreateSharedPictures();
            MenuTileBitmap = tile;
        };
        // Creating the windows takes no time on this clock: only the waits move it.
        long long now = 0;
        hooks.clock = [&] { return now; };
        bool mainShownSplashClosed = false;
        hooks.wait = [&](int ms) {
            splashShownDuringStart = splashShownDuringStart && Splash() && Splash()->isVisible();
            bool all = true;
            for (int w = 0; w < kWindowCount; ++w)
                all = all && WindowOf(WindowId(w));
            pauses << Pause{Splash() ? control<QProgressBar>(Splash(), "ProgressBar1")->value() : -1, ms, all};
            now += ms;
            if (pauses.size() < 3) return;
            QVERIFY(Window<WindowId::form0>() && Window<WindowId::form0>()->isHidden());
            // once the event loop runs: the main window is up, then Esc and Yes
            QTimer::singleShot(0, [&] {
                mainShownSplashClosed = Window<WindowId::form0>() && Window<WindowId::form0>()->isVisible() && Splash() && !Splash()->isVisible();
                desk.answerDialog(kModalYes);
                QTest::keyClick(Window<WindowId::form0>(), Qt::Key_Escape);
            });
        };
        QCOMPARE(runGuarded(hooks), 0);

        QVERIFY(splashShownDuringStart);
        QCOMPARE(pauses.size(), 3);
        QCOMPARE(pauses[0].progress, 10);
        QVERIFY(pauses[0].allWindows);
        QCOMPARE(pauses[1].progress, 60);
        QCOMPARE(pauses[2].progress, 100);
        for (const Pause& p : pauses)
            QCOMPARE(p.ms, 1000);
        QVERIFY(mainShownSplashClosed);
        QCOMPARE(desk.dialogs, 1);
        // the shared pictures were released once the loop had returned
        QVERIFY(MenuTileBitmap.isNull());
        QVERIFY(!Window<WindowId::form0>());
        QVERIFY(!WindowOf(WindowId::form0));
        StartupFailed = 0;
    }

    // The pauses wait only for what the creation of the windows has not filled.
    void slowCreationShortensThePauses()
    {
        RecordingDesktop desk;
        std::unique_ptr<ShellFixture> fx;
        MainRoutineHooks hooks;
        hooks.initSharedData = [&] {
            fx = sampleFixture();
            LanguageFolder = "cas/";
        };
        // Each reading of the clock during the creation costs 100 ms.
        long long now = 0;
        hooks.clock = [&] { return now += 100; };
        long long waited = 0;
        hooks.wait = [&](int ms) {
            waited += ms;
            now += ms;
            if (now >= 3000) QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
        };
        QCOMPARE(runGuarded(hooks), 0);
        // the splash was up for the three seconds the pauses give, and no longer
        QVERIFY(now >= 3000);
        QVERIFY2(now < 3000 + 200, qPrintable(QString::number(now)));
        QVERIFY(waited < 3000);
        StartupFailed = 0;
    }

    void missingSignEndsWithFailure()
    {
        RecordingDesktop desk;
        std::unique_ptr<ShellFixture> fx;
        MainRoutineHooks hooks;
        hooks.initSharedData = [&] {
            fx = std::make_unique<ShellFixture>(false);
            // the section windows' background is there: only the sign is missing
            std::filesystem::copy(sampleDataDir() / "fondo.jpg", fx->data.path("fondo.jpg"));
        };
        bool loopRan = false;
        hooks.wait = [&](int) { QTimer::singleShot(0, [&] { loopRan = true; }); };
        QCOMPARE(MainRoutine(hooks), 1);
        QVERIFY(!loopRan);
        QCoreApplication::processEvents();
        QCOMPARE(desk.messages.size(), 1);
        QVERIFY(desk.messages[0].contains("rotulon.bmp"));
        StartupFailed = 0;
    }

    void missingTextsEndsBeforeTheSplash()
    {
        RecordingDesktop desk;
        DataFixture empty;
        int pauses = 0;
        MainRoutineHooks hooks;
        hooks.initSharedData = [&] { InitSharedData(empty.dir()); };
        hooks.wait = [&](int) { ++pauses; };
        QCOMPARE(MainRoutine(hooks), 1);
        QCOMPARE(desk.messages.size(), 1);
        QVERIFY(desk.messages[0].startsWith("Faltan ficheros ("));
        QVERIFY(desk.messages[0].contains("textos"));
        QCOMPARE(pauses, 0);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        StartupFailed = 0;
    }

    // Uses the sample data folder copied beside the built program.
    void startsOnTheShippedData()
    {
        RecordingDesktop desk;
        MainRoutineHooks hooks;
        hooks.initSharedData = [] { InitSharedData(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString()); };
        bool walked = false;
        int pauses = 0;
        long long now = 0;
        hooks.clock = [&] { return now; };
        hooks.wait = [&](int ms) {
            now += ms;
            if (++pauses < 3) return;
            QTimer::singleShot(0, [&] {
                for (int i = 0; i < 14; ++i) Window<WindowId::form0>()->pilotoTimer();
                walked = !control<ImageBox>(Window<WindowId::form0>(), "Bocadillo1")->isHidden() &&
                         !control<ImageBox>(Window<WindowId::form0>(), "ImageDejar")->picture().isNull();
                desk.answerDialog(kModalYes);
                walked = Press(Window<WindowId::form0>(), "BotRetroce") && walked;
            });
        };
        QCOMPARE(runGuarded(hooks), 0);
        QVERIFY(walked);
        QCOMPARE(desk.messages, QStringList());
        QCOMPARE(desk.dialogs, 1);
        StartupFailed = 0;
    }
};

QTEST_MAIN(TestMainRoutine)
#include "test_mainroutine.moc"
