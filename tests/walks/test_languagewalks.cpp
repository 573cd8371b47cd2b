// The texts the program writes itself, as a user sees them in each interface language: the
// welcome of the main window, the advice of the itineraries questionnaire and the help beside
// its results.
#include "controls.h"
#include "languages.h"
#include "questionnaires.h"
#include "recordingdesktop.h"

#include "guidance/itinerarios.h"
#include "shared/data/tables.h"
#include "shared/data/itineraries.h"
#include "shared/data/uitexts.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

class TestLanguageWalks : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RecordingDesktop> desk;

private slots:
    void initTestCase() { desk = std::make_unique<test::RecordingDesktop>(); }

    void cleanup()
    {
        test::EndWindowSet();
        FreeSharedData();
    }

    void welcomeAndAdvice_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<QString>("either");
        QTest::addColumn<QString>("doubleClick");
        QTest::newRow("cas") << 0 << "Bienvenido/a a Tavrino." << " o " << "doble clic";
        QTest::newRow("val") << 1 << "Benvingut/da a Tavrino." << " o " << "doble clic";
        QTest::newRow("gal") << 2 << "Benvido/a a Tavrino." << " ou " << "dobre clic";
        QTest::newRow("eus") << 3 << "Ongi etorri Tavrinora." << " edo " << "klik bikoitza";
    }
    void welcomeAndAdvice()
    {
        QFETCH(int, language);
        QFETCH(QString, welcome);
        QFETCH(QString, either);
        QFETCH(QString, doubleClick);
        QVERIFY(test::StartInLanguage(language));
        test::StartWindowSet();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        Window<WindowId::form0>()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window<WindowId::form0>()));
        for (int i = 0; i < 14; ++i)
            Window<WindowId::form0>()->pilotoTimer();
        QVERIFY(test::control<QLabel>(Window<WindowId::form0>(), "LabelBocadillo1")->isVisible());
        QCOMPARE(test::control<QLabel>(Window<WindowId::form0>(), "LabelBocadillo1")->text().section('\n', 0, 0), welcome);

        // The questionnaire answered "very much" on the statements of the first itinerary only.
        QVERIFY(test::OpenFromMenu("LabelCuesE"));
        QVERIFY(Window<WindowId::Form2>()->isVisible());
        QVERIFY(test::Press(Window<WindowId::Form2>(), "botCuestio"));
        QVERIFY(test::Press(Window<WindowId::Form2>(), "BotCuestio1"));
        auto* grid = test::control<QTableWidget>(Window<WindowId::Form2>(), "Gcuestio");
        const auto& statements = EsoQuestionCategories[1];
        for (int k = 1; k <= statements[0]; ++k) {
            const int q = statements[std::size_t(k)];
            if (q < 1 || q > grid->rowCount())
                continue;
            // The strongest answer is the one with the most stars: one round of the options
            // shows it, then the answer goes round to it.
            auto stars = [&] { return grid->item(q - 1, 2)->text().count('*'); };
            qsizetype most = 0;
            for (int click = 0; click < 5; ++click) {
                QVERIFY(test::PressCell(grid, q - 1, 1));
                most = std::max(most, stars());
            }
            for (int click = 0; click < 5 && stars() < most; ++click)
                QVERIFY(test::PressCell(grid, q - 1, 1));
        }
        QVERIFY(test::Press(Window<WindowId::Form2>(), "BotResCues"));
        auto* results = test::control<QListWidget>(Window<WindowId::Form2>(), "ListresCues");
        QVERIFY(results->isVisible());
        // The first ranked itinerary.
        const QString best = results->item(16)->text();
        auto names = [&best](int c) {
            return best.startsWith(QString::fromUtf8(Itineraries[std::size_t(c)].str()).trimmed());
        };
        QVERIFY2(names(1) || names(10), qPrintable(best));
        // The advice: the two studies that lead to it, joined in the interface language.
        const QString advice = results->item(9)->text();
        QVERIFY2(advice.contains(either), qPrintable(advice));
        QVERIFY2(either == " o " || !advice.contains(" o "), qPrintable(advice));

        // The help beside the results asks for the click that opens an itinerary's studies,
        // the one its hint names, not a double click.
        QTRY_VERIFY_WITH_TIMEOUT(!test::control<QTimer>(Window<WindowId::Form2>(), "TimerAyuda")->isActive(), 10000);
        QStringList help;
        for (int line = 1; line <= 8; ++line)
            help << test::control<QLabel>(Window<WindowId::Form2>(), ("LabelAyu" + std::to_string(line)).c_str())->text();
        const QString bubble = help.join(' ');
        const QString click = QString::fromUtf8(UIText(707)).section(':', 0, 0);
        QVERIFY2(!click.isEmpty() && bubble.contains(click, Qt::CaseInsensitive), qPrintable(bubble));
        QVERIFY2(!bubble.contains(doubleClick, Qt::CaseInsensitive), qPrintable(bubble));
    }
};

QTEST_MAIN(TestLanguageWalks)
#include "test_languagewalks.moc"
