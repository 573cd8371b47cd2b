// The degrees window's masters, other studies, explanation and arts sections over the sample
// data folder copied beside the built program, in the four languages.
// With TAVRINO_SHOTS set to a folder, each view is also saved there as a picture.
#include "controls.h"
#include "degreewindow.h"
#include "widgethelpers.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "shots.h"

#include "degrees/grados.h"
#include "degrees/gradostext.h"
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

class TestGradosTextSample : public QObject, test::DegreeWindowUser {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;

    // The arts list of a data file, as the window reads it.
    static ArtsLines artsList(const char* file)
    {
        ArtsLines lines;
        std::string message;
        if (!ReadArtsList(LanguageDataFile(file), WideListWidth, lines, message))
            qWarning("%s", message.c_str());
        return lines;
    }
    QListWidget* listSel() const { return ctl<QListWidget>("ListSel"); }
    QListWidget* regionList() const { return ctl<QListWidget>("ListComunidad"); }

    void shot(const QString& name) { test::saveShot(w.get(), name, 200); }

    void open(const char* folder)
    {
        w.reset();
        desk = std::make_unique<test::RecordingDesktop>();
        InitSharedData(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString());
        LanguageFolder = folder;
        QCOMPARE(StartupFailed, std::uint8_t(0));
        makeWindow();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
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
        const char* names[] = {"plastic", "music", "dance", "drama"};
        const char* files[] = {"artesplas", "musica", "danza", "dramatico"};
        for (int k = 0; k < 4; ++k) {
            QVERIFY(test::PressArtsEntry(w.get(), test::ArtsEntry(k + 1)));
            QVERIFY2(listSel()->count() > 2, names[k]);
            const ArtsLines list = artsList(files[k]);
            QVERIFY(FindArtsMarker(list, "f1") > 0);
            QVERIFY(FindArtsMarker(list, "f2") > 0);
            if (lang == "cas")
                shot(QString("arts-%1-titles").arg(names[k]));
            QVERIFY(press("BotArtesEsp"));
            if (k > 0) {
                QVERIFY(listSel()->count() > 0);
                QVERIFY(press("BotArtesLug"));
                QVERIFY2(listSel()->count() > 5, names[k]);
                if (lang == "cas")
                    shot(QString("arts-%1-places").arg(names[k]));
            }
            QVERIFY(press("BotRetroceder"));
        }
        // Plastic arts: 17 specialities, centres in most regions, every one with a speciality.
        QVERIFY(test::PressArtsEntry(w.get(), "BotArtesPlas"));
        const ArtsLines plastic = artsList("artesplas");
        const std::vector<PlasticCentre> centres = PlasticCentres(plastic);
        QVERIFY(centres.size() >= 17);
        for (const PlasticCentre& c : centres) {
            QVERIFY(c.region >= 1 && c.region <= 19);
            QVERIFY2(!c.specialities.empty(), c.name.c_str());
            QVERIFY(!c.address.empty());
        }
        QCOMPARE(int(PlasticSpecialityNames(plastic).size()), 17);
        int offered = 0;
        for (int s = 0; s <= 16; ++s)
            offered += !PlasticSpecialityCentreLines(plastic, s).empty();
        QVERIFY(offered >= 14);
        QVERIFY(press("BotArtesEsp"));
        QCOMPARE(regionList()->count(), 17);
        QVERIFY(test::PressRow(regionList(), 0));
        QVERIFY(listSel()->count() > 4);
        if (lang == "cas")
            shot("arts-plastic-speciality");
        QVERIFY(press("BotArtesLug"));
        if (lang == "cas")
            shot("arts-plastic-map");
        QVERIFY(test::ClickRegion(w.get(), 1));
        QVERIFY(listSel()->count() > 4);
        if (lang == "cas")
            shot("arts-plastic-region");
        QVERIFY(press("BotRetroceder"));
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());

        // Masters text and other studies with their subjects.
        QVERIFY(test::PressInfoEntry(w.get(), "BotMaster"));
        QVERIFY(ctl<RichMemo>("RichSalidas")->lineCount() > 10);
        if (lang == "cas")
            shot("masters");
        QVERIFY(press("BotRetroceder"));
        QVERIFY(OtherStudyCount >= 6);
        QVERIFY(press("BotMenuDepor"));
        QCOMPARE(regionList()->count(), OtherStudyCount);
        QVERIFY(test::PressRow(regionList(), 1));
        QVERIFY(listSel()->count() > 3);
        if (lang == "cas")
            shot("other-studies");
        QVERIFY(press("BotRetroceder"));
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
        int withSubjects = 0;
        for (int i = 1; i <= OtherStudyCount; ++i)
            withSubjects += !OtherStudySubjectLines(i).empty();
        QVERIFY(withSubjects >= 5);

        // The explanation panel to its last step.
        auto* Timergrado = ctl<QTimer>("Timergrado");
        auto* Timerfrase = ctl<QTimer>("Timerfrase");
        QVERIFY(test::PressInfoEntry(w.get(), "botinfo1"));
        for (int step = 0; step <= 9; ++step) {
            for (int i = 0; i < 3000 && Timergrado->isActive(); ++i)
                w->TimergradoTimer();
            for (int i = 0; i < 400 && Timerfrase->isActive(); ++i)
                w->TimerfraseTimer();
            if (step == 3 && lang == "cas")
                shot("explanation-step3");
            if (step < 9)
                QVERIFY(press("BotAvanza"));
        }
        QVERIFY(!ctl<BitButton>("BotAvanza")->isEnabled());
        shot("explanation-" + lang);
        QVERIFY(press("BotAcabarG"));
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
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(press("BotImprimirN"));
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
