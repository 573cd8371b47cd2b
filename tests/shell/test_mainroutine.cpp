#include "recordingdesktop.h"
#include "shellfixture.h"

#include "shared/aviso.h"
#include "shared/bienvenidaU.h"
#include "shared/data/comunes.h"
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

class TestMainRoutine : public QObject {
    Q_OBJECT
private slots:
    void failedStartCreatesNoWindow()
    {
        RecordingDesktop desk;
        int pauses = 0;
        MainRoutineHooks hooks;
        hooks.initSharedData = [] { StartupFailed = 1; };
        hooks.pause = [&] { ++pauses; };
        QCOMPARE(MainRoutine(hooks), 1);
        QCOMPARE(pauses, 0);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        StartupFailed = 0;
    }

    void splashProgressWindowsAndLeaving()
    {
        RecordingDesktop desk;
        std::unique_ptr<ShellFixture> fx;
        struct Pause {
            int progress;
            bool mainWindow;
            bool dialog;
        };
        QList<Pause> pauses;
        bool splashShownDuringStart = true;
        MainRoutineHooks hooks;
        hooks.initSharedData = [&] {
            fx = std::make_unique<ShellFixture>();
            // The windows of this build read the sample data folder at their creation.
            std::filesystem::copy(sampleDataDir(), fx->data.dir(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::skip_existing);
            LanguageFolder = "cas/";
            const QImage tile = MenuTileBitmap;
            CreateSharedPictures();
            MenuTileBitmap = tile;
        };
        bool mainShownSplashClosed = false;
        hooks.pause = [&] {
            splashShownDuringStart = splashShownDuringStart && Bienvenida && Bienvenida->isVisible();
            pauses << Pause{Bienvenida ? Bienvenida->ProgressBar1->value() : -1,
                            WindowOf(WindowId::form0) != nullptr, WindowOf(WindowId::Form4) != nullptr};
            if (pauses.size() < 3) return;
            // once the event loop runs: the main window is up, then Esc and Yes
            QTimer::singleShot(0, [&] {
                mainShownSplashClosed = form0 && form0->isVisible() && Bienvenida && !Bienvenida->isVisible();
                desk.answerDialog(kModalYes);
                QTest::keyClick(form0, Qt::Key_Escape);
            });
        };
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(10000);

        QCOMPARE(MainRoutine(hooks), 0);

        QVERIFY(splashShownDuringStart);
        QCOMPARE(pauses.size(), 3);
        QCOMPARE(pauses[0].progress, 10);
        QVERIFY(pauses[0].mainWindow);
        QVERIFY(!pauses[0].dialog);
        QCOMPARE(pauses[1].progress, 60);
        QVERIFY(pauses[1].dialog);
        QCOMPARE(pauses[2].progress, 100);
        QVERIFY(mainShownSplashClosed);
        QCOMPARE(desk.dialogs, 1);
        // the shared pictures were released once the loop had returned
        QVERIFY(MenuTileBitmap.isNull());
        QVERIFY(!form0);
        QVERIFY(!WindowOf(WindowId::form0));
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
        hooks.pause = [&] { QTimer::singleShot(0, [&] { loopRan = true; }); };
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
        hooks.pause = [&] { ++pauses; };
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
        hooks.pause = [&] {
            if (++pauses < 3) return;
            QTimer::singleShot(0, [&] {
                for (int i = 0; i < 14; ++i) form0->pilotoTimer();
                walked = !form0->Bocadillo1->isHidden() && !form0->ImageDejar->picture().isNull();
                desk.answerDialog(kModalYes);
                form0->BotRetroceClick();
            });
        };
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        QCOMPARE(MainRoutine(hooks), 0);
        QVERIFY(walked);
        QCOMPARE(desk.messages, QStringList());
        QCOMPARE(desk.dialogs, 1);
        StartupFailed = 0;
    }
};

QTEST_MAIN(TestMainRoutine)
#include "test_mainroutine.moc"
