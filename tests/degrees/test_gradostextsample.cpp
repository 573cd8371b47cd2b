// The degrees window's masters, other studies, explanation and arts sections over the sample
// data folder copied beside the built program, in the four languages.
// With TAVRINO_SHOTS set to a folder, each view is also saved there as a picture.
#include "controls.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "shots.h"

#include "degrees/grados.h"
#include "shared/data/arts.h"
#include "frame/frame.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/printing.h"
#include "shared/startup.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

class TestGradosTextSample : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TForm1> w;

    void shot(const QString& name) { test::saveShot(w.get(), name, 200); }

    void open(const char* folder)
    {
        w.reset();
        desk = std::make_unique<test::RecordingDesktop>();
        InitSharedData(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString());
        LanguageFolder = folder;
        QCOMPARE(StartupFailed, std::uint8_t(0));
        w = std::make_unique<TForm1>();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        w->show();
    }

private slots:
    void cleanup()
    {
        w.reset();
        desk.reset();
    }

    void sectionsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("folder");
        for (const char* f : {"cas/", "val/", "gal/", "eus/"})
            QTest::newRow(f) << f;
    }
    void sectionsInEveryLanguage()
    {
        QFETCH(QString, folder);
        open(folder.toLatin1().constData());
        const QString lang = folder.left(3);

        // Arts: every list has its titles, specialities and places.
        const QList<void (TForm1::*)()> entries{&TForm1::BotArtesPlasClick, &TForm1::BotMusicaClick,
                                                &TForm1::BotDanzaClick, &TForm1::BotDramaticoClick};
        const char* names[] = {"plastic", "music", "dance", "drama"};
        for (int k = 0; k < 4; ++k) {
            (w.get()->*entries[k])();
            QVERIFY2(test::control<QListWidget>(w.get(), "ListSel")->count() > 2, names[k]);
            QVERIFY(FindArtsMarker(w->ArtsList, "f1") > 0);
            QVERIFY(FindArtsMarker(w->ArtsList, "f2") > 0);
            if (lang == "cas")
                shot(QString("arts-%1-titles").arg(names[k]));
            w->BotArtesEspClick();
            if (k > 0) {
                QVERIFY(test::control<QListWidget>(w.get(), "ListSel")->count() > 0);
                w->BotArtesLugClick();
                QVERIFY2(test::control<QListWidget>(w.get(), "ListSel")->count() > 5, names[k]);
                if (lang == "cas")
                    shot(QString("arts-%1-places").arg(names[k]));
            }
            w->BotRetrocederClick();
        }
        // Plastic arts: 17 specialities, centres in most regions, every one with a speciality.
        w->BotArtesPlasClick();
        const std::vector<PlasticCentre> centres = PlasticCentres(w->ArtsList);
        QVERIFY(centres.size() >= 17);
        for (const PlasticCentre& c : centres) {
            QVERIFY(c.region >= 1 && c.region <= 19);
            QVERIFY2(!c.specialities.empty(), c.name.c_str());
            QVERIFY(!c.address.empty());
        }
        QCOMPARE(int(PlasticSpecialityNames(w->ArtsList).size()), 17);
        int offered = 0;
        for (int s = 0; s <= 16; ++s)
            offered += !PlasticSpecialityCentreLines(w->ArtsList, s).empty();
        QVERIFY(offered >= 14);
        w->BotArtesEspClick();
        QCOMPARE(test::control<QListWidget>(w.get(), "ListComunidad")->count(), 17);
        test::control<QListWidget>(w.get(), "ListComunidad")->setCurrentRow(0);
        w->ListComunidadClick();
        QVERIFY(test::control<QListWidget>(w.get(), "ListSel")->count() > 4);
        if (lang == "cas")
            shot("arts-plastic-speciality");
        w->BotArtesLugClick();
        if (lang == "cas")
            shot("arts-plastic-map");
        RegionUnderMouse = 1;
        w->mapaClick();
        QVERIFY(test::control<QListWidget>(w.get(), "ListSel")->count() > 4);
        if (lang == "cas")
            shot("arts-plastic-region");
        w->BotRetrocederClick();
        QVERIFY(test::control<Panel>(w.get(), "PanelMenu")->isVisible());

        // Masters text and other studies with their subjects.
        w->BotMasterClick();
        QVERIFY(test::control<RichMemo>(w.get(), "RichSalidas")->lineCount() > 10);
        if (lang == "cas")
            shot("masters");
        w->BotRetrocederClick();
        QVERIFY(OtherStudyCount >= 6);
        w->BotMenuDeporClick();
        QCOMPARE(test::control<QListWidget>(w.get(), "ListComunidad")->count(), OtherStudyCount);
        test::control<QListWidget>(w.get(), "ListComunidad")->setCurrentRow(1);
        w->ListComunidadClick();
        QVERIFY(test::control<QListWidget>(w.get(), "ListSel")->count() > 3);
        if (lang == "cas")
            shot("other-studies");
        w->BotRetrocederClick();
        QVERIFY(test::control<Panel>(w.get(), "PanelMenu")->isVisible());
        int withSubjects = 0;
        for (int i = 1; i <= OtherStudyCount; ++i)
            withSubjects += !OtherStudySubjectLines(i).empty();
        QVERIFY(withSubjects >= 5);

        // The explanation panel to its last step.
        w->botinfo1Click();
        for (int step = 0; step <= 9; ++step) {
            for (int i = 0; i < 3000 && w->Timergrado->isActive(); ++i)
                w->TimergradoTimer();
            for (int i = 0; i < 400 && w->Timerfrase->isActive(); ++i)
                w->TimerfraseTimer();
            if (step == 3 && lang == "cas")
                shot("explanation-step3");
            if (step < 9)
                w->BotAvanzaClick();
        }
        QVERIFY(!test::control<BitButton>(w.get(), "BotAvanza")->isEnabled());
        shot("explanation-" + lang);
        w->BotAcabarGClick();
        QVERIFY(desk->messages.isEmpty());
    }

    void printedDegreeFitsItsLines()
    {
        open("cas/");
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = QDir::temp().filePath("tavrino-degree.pdf");
        const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
        if (!keep.isEmpty()) {
            SetPrintSurface(nullptr);
            desk->printToPdf = keep + "/degree-sample.pdf";
        }
        SelectedDegree = 1;
        w->BotImprimirNClick();
        QVERIFY(PrintLineCount > 20);
        for (int i = 1; i <= PrintLineCount; ++i) {
            const std::string l = PrintBuffer[std::size_t(i)].str();
            QVERIFY2(l.empty() || l[0] != '<', l.c_str());
        }
        shot("degree-printed");
        SetPrintSurface(nullptr);
    }
};

QTEST_MAIN(TestGradosTextSample)
#include "test_gradostextsample.moc"
