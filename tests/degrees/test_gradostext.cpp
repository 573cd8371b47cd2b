#include "controls.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "textfixture.h"
#include "widgethelpers.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "shared/data/arts.h"
#include "degrees/pasarelaFP.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/printing.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

namespace {

using test::qlines;
using test::items;

using test::rtrimmed;

// Every text drawn on the printed pages, in drawing order, and those drawn bold.
struct Printed {
    QStringList all, bold;
};
Printed printedTexts(const test::RecordingPageSurface& surface)
{
    Printed p;
    for (const auto& page : surface.pages)
        for (const auto& t : page.texts()) {
            p.all << t.text;
            if (t.bold)
                p.bold << t.text;
        }
    return p;
}

QString pdfToText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestGradosText : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TextFixture> data;
    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TForm1> w;
    std::unique_ptr<test::RecordingPageSurface> surface;
    QTemporaryDir tmp;

    void create(const std::vector<std::string>& without = {})
    {
        w.reset();
        data = std::make_unique<test::TextFixture>();
        data->install(without);
        w = std::make_unique<TForm1>();
    }

    QListWidget* regionList() { return test::control<QListWidget>(w.get(), "ListComunidad"); }

    void acceptPrinting()
    {
        surface = std::make_unique<test::RecordingPageSurface>();
        SetPrintSurface(surface.get());
        desk->printToPdf = tmp.filePath("accepted.pdf");
    }

private slots:
    void init()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        AssistantActive = 0;
        ReturnDegreePending = 0;
        PrintMode = 0;
        create();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }
    void cleanup()
    {
        w.reset();
        SetPrintSurface(nullptr);
        surface.reset();
        Form6 = nullptr;
        Form7 = nullptr;
        desk.reset();
    }

    // ---- Arts lists ----

    void artsEntryShowsTitles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("plastic") << 1 << "Títulos de Artes"
                                 << QStringList{"ARTES PLASTICAS", "Ciclos de grado medio"};
        QTest::newRow("music") << 2 << "Enseñanzas de Música" << QStringList{"MUSICA"};
        QTest::newRow("dance") << 3 << "Enseñanzas de Danza" << QStringList{"DANZA"};
        QTest::newRow("drama") << 4 << "Arte Dramático" << QStringList{"DRAMA"};
    }
    void artsEntryShowsTitles()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, titles);
        test::control<GradientButton>(w.get(), "BotMenuArtes")->click();
        QList<GradientButton*> entries{test::control<GradientButton>(w.get(), "BotArtesPlas"), test::control<GradientButton>(w.get(), "BotMusica"), test::control<GradientButton>(w.get(), "BotDanza"), test::control<GradientButton>(w.get(), "BotDramatico")};
        entries[kind - 1]->click();
        QCOMPARE(w->ArtsListShown, std::uint8_t(1));
        QCOMPARE(int(w->PlasticArtsMode) + w->MusicMode + w->DanceMode + w->DramaMode, 1);
        QCOMPARE(test::control<Panel>(w.get(), "PanelCarSel")->caption(), caption);
        QVERIFY(!test::control<Panel>(w.get(), "PanelMenu")->isVisibleTo(w.get()));
        for (QWidget* b : {static_cast<QWidget*>(test::control<GradientButton>(w.get(), "BotArtesTit")), static_cast<QWidget*>(test::control<GradientButton>(w.get(), "BotArtesEsp")),
                           static_cast<QWidget*>(test::control<GradientButton>(w.get(), "BotArtesLug")), static_cast<QWidget*>(test::control<GradientButton>(w.get(), "BotImprimirN"))})
            QVERIFY(b->isVisibleTo(w.get()));
        QCOMPARE(rtrimmed(items(test::control<QListWidget>(w.get(), "ListSel"))), titles);
        QVERIFY(desk->messages.isEmpty());
    }

    void musicButtonsSwitchSections()
    {
        w->BotMusicaClick();
        w->BotArtesEspClick();
        QCOMPARE(items(test::control<QListWidget>(w.get(), "ListSel")), (QStringList{"Piano", "Canto"}));
        w->BotArtesLugClick();
        QCOMPARE(items(test::control<QListWidget>(w.get(), "ListSel")).size(), 6);
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->cursor().shape(), Qt::PointingHandCursor);
        w->ListSelMouseMove();
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->toolTip(), QString("Clic~Clic - Ver en Internet"));
        // A double click opens an address line and nothing else.
        test::control<QListWidget>(w.get(), "ListSel")->setCurrentRow(1);
        w->ListSelDblClick();
        QVERIFY(desk->urls.isEmpty());
        test::control<QListWidget>(w.get(), "ListSel")->setCurrentRow(2);
        w->ListSelDblClick();
        QCOMPARE(desk->urls, (QList<QUrl>{QUrl("http://www.sevilla.es")}));
        w->BotArtesTitClick();
        QCOMPARE(rtrimmed(items(test::control<QListWidget>(w.get(), "ListSel"))), (QStringList{"MUSICA"}));
        QVERIFY(test::control<QListWidget>(w.get(), "ListSel")->cursor().shape() != Qt::PointingHandCursor);
    }

    void missingArtsListIsReportedAndShowsNothing()
    {
        create({"cas/danza"});
        w->BotDanzaClick();
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages.first().contains("danza"));
        QVERIFY(desk->messages.first().startsWith("Faltan ficheros ("));
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->count(), 0);
        w->BotArtesLugClick();
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->count(), 0);
    }

    void plasticArtsSpecialitiesAndPlaces()
    {
        QListWidget* list = regionList();
        w->BotArtesPlasClick();
        w->BotArtesEspClick();
        QCOMPARE(list->count(), 17);
        QCOMPARE(list->item(1)->text(), QString("Ilustración"));
        QVERIFY(list->isVisibleTo(w.get()));

        list->setCurrentRow(1);
        w->ListComunidadClick();
        QCOMPARE(SelectedDegree, 1);
        QCOMPARE(test::control<Panel>(w.get(), "PanelSelTit")->caption(), QString("Ilustración"));
        QCOMPARE(items(test::control<QListWidget>(w.get(), "ListSel")).first(), QString("- Andalucía"));
        QVERIFY(w->TimerSlide->isActive());
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->cursor().shape(), Qt::PointingHandCursor);

        // Offered nowhere: the list is only emptied, without the slide.
        w->TimerSlide->stop();
        w->PlasticArtsSpecialityClick(5);
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->count(), 0);
        QVERIFY(!w->TimerSlide->isActive());

        w->BotArtesLugClick();
        QVERIFY(!list->isVisibleTo(w.get()));
        QVERIFY(test::control<Panel>(w.get(), "PanelEstrellas")->isVisibleTo(w.get()));
        RegionUnderMouse = 13;
        w->mapaClick();
        QCOMPARE(test::control<Panel>(w.get(), "PanelSelTit")->caption(), QString("Madrid"));
        QCOMPARE(items(test::control<QListWidget>(w.get(), "ListSel")).first(), QString("-  Escuela Dos  -  Tel. 555000002"));
    }

    void backFromAnArtsList()
    {
        w->BotDramaticoClick();
        w->BotArtesLugClick();
        w->BotRetrocederClick();
        QCOMPARE(int(w->ArtsListShown) + w->PlasticArtsMode + w->MusicMode + w->DanceMode +
                     w->DramaMode,
                 0);
        for (QWidget* b : {static_cast<QWidget*>(test::control<GradientButton>(w.get(), "BotArtesTit")), static_cast<QWidget*>(test::control<GradientButton>(w.get(), "BotArtesEsp")),
                           static_cast<QWidget*>(test::control<GradientButton>(w.get(), "BotArtesLug")), static_cast<QWidget*>(test::control<GradientButton>(w.get(), "BotImprimirN")),
                           static_cast<QWidget*>(test::control<Panel>(w.get(), "PanelSel")), static_cast<QWidget*>(test::control<QListWidget>(w.get(), "ListSel"))})
            QVERIFY(!b->isVisibleTo(w.get()));
        QVERIFY(test::control<Panel>(w.get(), "PanelMenu")->isVisibleTo(w.get()));
    }

    // ---- Masters, other studies, web links ----

    void mastersView()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        test::control<GradientButton>(w.get(), "BotMenuInfo")->click();
        test::control<GradientButton>(w.get(), "BotMaster")->click();
        QCOMPARE(w->MastersShown, std::uint8_t(1));
        QCOMPARE(test::control<Panel>(w.get(), "PanelSelTit")->caption(), QString("Másteres"));
        QVERIFY(test::control<QLabel>(w.get(), "LabelMaster2")->isVisibleTo(w.get()));
        QVERIFY(!test::control<Panel>(w.get(), "PanelMenu")->isVisibleTo(w.get()));
        QCOMPARE(test::control<RichMemo>(w.get(), "RichSalidas")->lines(),
                 (QStringList{"-MÁSTERES", "Texto uno", "", "-Acceso", "Texto dos", ""}));
        QCOMPARE(test::control<RichMemo>(w.get(), "RichSalidas")->y(), test::control<QLabel>(w.get(), "LabelMaster2")->y() + test::control<QLabel>(w.get(), "LabelMaster2")->height() + 5);
        QTest::mouseClick(test::control<QLabel>(w.get(), "LabelMaster2"), Qt::LeftButton);
        QCOMPARE(desk->urls.size(), 1);
        QCOMPARE(desk->urls.first().path(), QString("/ListadoTitulos/"));
        QCOMPARE(desk->urls.first().toString(), test::control<QLabel>(w.get(), "LabelMaster2")->text());

        w->BotRetrocederClick();
        QCOMPARE(w->MastersShown, std::uint8_t(0));
        QVERIFY(!test::control<RichMemo>(w.get(), "RichSalidas")->isVisibleTo(w.get()));
        QVERIFY(!test::control<QLabel>(w.get(), "LabelMaster2")->isVisibleTo(w.get()));
        QVERIFY(test::control<Panel>(w.get(), "PanelMenu")->isVisibleTo(w.get()));
    }

    void mastersPrintout()
    {
        acceptPrinting();
        w->BotMasterClick();
        QVERIFY(test::control<GradientButton>(w.get(), "BotImprimir")->isVisibleTo(w.get()));
        w->BotImprimirClick();
        QCOMPARE(PrintMode, std::uint8_t(0));
        QCOMPARE(surface->documents, 1);
        QCOMPARE(PrintLineCount, 5);  // the memo's last, empty line is not printed
        const Printed p = printedTexts(*surface);
        QVERIFY(p.all.contains("Másteres"));
        QVERIFY(p.all.contains("Texto dos"));
        QVERIFY(p.bold.contains("-MÁSTERES"));
        QVERIFY(p.bold.contains("-Acceso"));
        QVERIFY(!p.bold.contains("Texto uno"));
        QCOMPARE(BoldLines[0], 0);
    }

    void missingMastersFile()
    {
        create({"cas/master.txt"});
        acceptPrinting();
        w->PrintMasters();
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages.first().contains("master.txt"));
        QCOMPARE(StartupFailed, std::uint8_t(0));
        QCOMPARE(surface->documents, 0);
        QCOMPARE(PrintMode, std::uint8_t(0));
        QCOMPARE(test::control<RichMemo>(w.get(), "RichSalidas")->toPlainText(), QString());
    }

    void webLinks()
    {
        test::control<GradientButton>(w.get(), "botinfo2")->click();
        test::control<GradientButton>(w.get(), "botinfo3")->click();
        QCOMPARE(desk->urls.size(), 2);
        QCOMPARE(desk->urls[0].path(), QString("/tavrino/index.php"));
        QCOMPARE(desk->urls[0].query(), QString("id=universidad"));
        QCOMPARE(desk->urls[1].query(), QString("id=becas"));
    }

    void otherStudiesList()
    {
        QListWidget* list = regionList();
        test::control<GradientButton>(w.get(), "BotMenuDepor")->click();
        QCOMPARE(w->OtherStudiesMode, std::uint8_t(1));
        QCOMPARE(list->count(), 6);
        QVERIFY(list->isVisibleTo(w.get()));

        list->setCurrentRow(1);
        w->ListComunidadClick();
        QCOMPARE(SelectedDegree, 2);
        QVERIFY(test::control<GradientButton>(w.get(), "BotImprimir")->isVisibleTo(w.get()));
        QCOMPARE(test::control<Panel>(w.get(), "PanelSelTit")->caption(), QString("Idiomas"));
        // One blank line keeps both groups; two in a row end the list.
        QCOMPARE(rtrimmed(items(test::control<QListWidget>(w.get(), "ListSel"))),
                 (QStringList{"-Niveles", "Básico", "", "-Idiomas", "Inglés"}));

        // A sub-heading only hides the print button.
        list->setCurrentRow(0);
        w->ListComunidadClick();
        QVERIFY(!test::control<GradientButton>(w.get(), "BotImprimir")->isVisibleTo(w.get()));
        QCOMPARE(test::control<Panel>(w.get(), "PanelSelTit")->caption(), QString("Idiomas"));
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->count(), 5);

        w->BotRetrocederClick();
        QCOMPARE(w->OtherStudiesMode, std::uint8_t(0));
        QVERIFY(!list->isVisibleTo(w.get()));
        QVERIFY(test::control<Panel>(w.get(), "PanelMenu")->isVisibleTo(w.get()));
    }

    void otherStudiesLinks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("url");
        // A web page goes to the browser, whatever the document opener would say.
        QTest::newRow("sports") << 2 << true << "" << "/ensenanzas/deportivas.html";
        QTest::newRow("sports, no document opener") << 2 << false << ""
                                                    << "/ensenanzas/deportivas.html";
        QTest::newRow("directory") << 4 << true << "" << "/cursos-formacion/";
        QTest::newRow("non-regulated") << 5 << true << ""
                                       << "/centros/centros-estudios-no-reglados/";
    }
    void otherStudiesLinks()
    {
        QFETCH(int, index);
        QFETCH(bool, opens);
        QFETCH(QString, document);
        QFETCH(QString, url);
        desk->documentOpens = opens;
        w->BotMenuDeporClick();
        w->OtherStudiesListClick(index);
        QCOMPARE(desk->documents.size(), document.isEmpty() ? 0 : 1);
        if (!document.isEmpty())
            QVERIFY(desk->documents.first().endsWith(document));
        QCOMPARE(desk->urls.size(), url.isEmpty() ? 0 : 1);
        if (!url.isEmpty())
            QCOMPARE(desk->urls.first().path(), url);
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->count(), 0);
    }

    void otherStudySubjects()
    {
        SelectedDegree = 4;
        QCOMPARE(OtherStudySubjectLines(4).size(), std::size_t(50));
        QVERIFY(OtherStudySubjectLines(0).empty());
        QVERIFY(OtherStudySubjectLines(7).empty());
        QVERIFY(OtherStudySubjectLines(1).empty());
    }

    void otherStudyPrintout()
    {
        acceptPrinting();
        QListWidget* list = regionList();
        w->BotMenuDeporClick();
        list->setCurrentRow(1);
        w->BotImprimirClick();
        QCOMPARE(surface->documents, 1);
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), QString("Otros estudios: Idiomas"));
        QCOMPARE(PrintLineCount, 5);
        const Printed p = printedTexts(*surface);
        QVERIFY(p.bold.contains("-Niveles"));
        QVERIFY(p.all.contains("Inglés"));
        QVERIFY(!p.bold.contains("Básico"));
    }

    // ---- Explanation panel ----

    void explanationOpens()
    {
        test::control<GradientButton>(w.get(), "BotMenuInfo")->click();
        test::control<GradientButton>(w.get(), "botinfo1")->click();
        auto* panel = w->PanelGradosT;
        QVERIFY(panel->isVisibleTo(w.get()));
        QCOMPARE(panel->geometry(), QRect(0, 0, 1330, 750));
        QVERIFY(!test::control<Panel>(w.get(), "PanelMenu2")->isVisibleTo(w.get()));
        QCOMPARE(w->findChild<QLabel*>("LabelG2")->text(), QString("4 años"));
        QCOMPARE(w->findChild<QLabel*>("LabelG12")->text(), QString("60 a 120 créditos"));
        QCOMPARE(test::control<BitButton>(w.get(), "BotAcabarG")->text(), QString("Terminar"));
        QCOMPARE(w->LabelGTexto->text(), QString("Paso cero"));
        QVERIFY(w->Timergrado->isActive());
        // The gradient: white at the top.
        const QImage bg = test::control<ImageBox>(w.get(), "ImageGrados")->picture().toImage();
        QCOMPARE(bg.pixelColor(0, 0), QColor(Qt::white));
        QVERIFY(bg.pixelColor(0, bg.height() - 1).green() > bg.pixelColor(0, bg.height() - 1).red());
    }

    void explanationSteps()
    {
        w->botinfo1Click();
        QList<QRect> covers;
        for (int c = 1; c <= 7; ++c)
            covers << w->PanelMueve[std::size_t(c)]->geometry();
        Panel* cover1 = w->PanelMueve[1];
        const int x1 = cover1->x(), width1 = cover1->width();
        // Step 0 does not wait: the sentence at once, one pixel uncovered.
        w->TimergradoTimer();
        QVERIFY(!w->Timergrado->isActive());
        QCOMPARE(w->LabelGTexto->width(), 0);
        QVERIFY(w->Timerfrase->isActive());
        QCOMPARE(cover1->x(), x1 + 1);
        QCOMPARE(cover1->width(), width1 - 1);
        // The sentence grows by 2 and stops past 600.
        int ticks = 0;
        while (w->Timerfrase->isActive() && ticks < 1000) {
            w->TimerfraseTimer();
            ++ticks;
        }
        QCOMPARE(w->LabelGTexto->width(), 602);
        QCOMPARE(ticks, 301);

        w->BotAvanzaClick();
        w->BotAvanzaClick();
        w->TimergradoTimer();  // step 2
        QCOMPARE(w->LabelGTexto->text(), QString("Paso dos y más"));
        // Step 3 waits for its cover to be wiped.
        w->BotAvanzaClick();
        w->TimergradoTimer();
        QCOMPARE(w->LabelGTexto->text(), QString("Paso dos y más"));
        QVERIFY(w->Timergrado->isActive());
        // Pressed again while wiping: step 4 clears covers 1 and 2 at once.
        w->BotAvanzaClick();
        w->TimergradoTimer();
        QCOMPARE(w->PanelMueve[1]->width(), 0);
        QCOMPARE(w->PanelMueve[2]->width(), 0);
        QVERIFY(w->PanelMueve[3]->width() > 0);
        int guard = 0;
        while (w->Timergrado->isActive() && guard++ < 5000)
            w->TimergradoTimer();
        QCOMPARE(w->PanelMueve[3]->width(), 0);
        QCOMPARE(w->LabelGTexto->text(), QString("Paso cuatro"));

        // Step 7 wipes three pixels a tick.
        for (int s = 5; s <= 7; ++s)
            w->BotAvanzaClick();
        const int width6 = w->PanelMueve[6]->width();
        w->TimergradoTimer();
        QCOMPARE(w->PanelMueve[5]->width(), 0);
        QCOMPARE(w->PanelMueve[6]->width(), width6 - 3);

        w->BotAvanzaClick();
        w->BotAvanzaClick();  // step 9
        w->TimergradoTimer();
        QCOMPARE(w->PanelMueve[7]->width(), 0);
        QVERIFY(!test::control<BitButton>(w.get(), "BotAvanza")->isEnabled());
        const QString sentence = w->LabelGTexto->text();
        w->TimergradoTimer();
        QCOMPARE(w->LabelGTexto->text(), sentence);

        w->BotAcabarGClick();
        QVERIFY(!w->PanelGradosT->isVisibleTo(w.get()));
        QVERIFY(test::control<BitButton>(w.get(), "BotAvanza")->isEnabled());
        // Opened again: step 0 with every cover back in place, so the sequence can be followed
        // again.
        test::control<GradientButton>(w.get(), "BotMenuInfo")->click();
        test::control<GradientButton>(w.get(), "botinfo1")->click();
        QCOMPARE(w->ExplanationStep, 0);
        for (int c = 1; c <= 7; ++c)
            QCOMPARE(w->PanelMueve[std::size_t(c)]->geometry(), covers[c - 1]);
    }

    void closeBoxStopsTheExplanationTimers()
    {
        w->show();
        w->botinfo1Click();
        w->TimergradoTimer();
        QVERIFY(w->Timerfrase->isActive());
        w->BotAvanzaClick();
        QVERIFY(w->Timergrado->isActive());
        QVERIFY(!w->close());  // the quit question answered No
        QVERIFY(w->isVisible());
        QVERIFY(!w->Timergrado->isActive());
        QVERIFY(!w->Timerfrase->isActive());
    }

    // ---- Printing a degree or an arts list ----

    void wrapToWidth_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "uno dos" << 7 << QStringList{"uno dos"};
        QTest::newRow("at a blank") << "uno dos tres" << 7 << QStringList{"uno dos", "tres"};
        QTest::newRow("accents count as one") << "canción más allá" << 11
                                              << QStringList{"canción más", "allá"};
        QTest::newRow("long word") << "abcdefghij xy" << 4 << QStringList{"abcd", "efgh", "ij", "xy"};
        QTest::newRow("empty") << "" << 5 << QStringList{""};
    }
    void wrapToWidth()
    {
        QFETCH(QString, line);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(qlines(WrapToWidth(line.toStdString(), width)), lines);
    }

    void degreePrintout()
    {
        acceptPrinting();
        SelectedDegree = 1;  // Medicina: regions 13, 1, 13, 9
        w->BotImprimirNClick();
        QCOMPARE(PrintMode, std::uint8_t(0));
        QCOMPARE(surface->documents, 1);
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), QString("Grado: Medicina"));
        const QStringList lines = test::printLines();
        QCOMPARE(lines[0], "-" + QString(17, ' ') + "Universidades");
        QCOMPARE(lines[1], QString("Not."));
        QCOMPARE(lines[2], QString("- Andalucía"));
        QVERIFY(lines[3].startsWith(" Universidad de Sevilla"));
        QVERIFY(lines[3].endsWith(" 9,5"));
        const int req = int(lines.indexOf(QRegularExpression("^-\\s+Requisitos$")));
        const int desc = int(lines.indexOf(QString(13, ' ') + "Salidas"));
        QVERIFY(req > 3 && desc > req);
        QCOMPARE(lines[req - 1], QString());
        QCOMPARE(lines[desc + 1], QString("Medicina: primera línea"));
        QCOMPARE(lines.last(), QString("en hospitales"));
        const Printed p = printedTexts(*surface);
        QVERIFY(p.bold.contains(lines[0]));
        QVERIFY(p.bold.contains(lines[req]));
        QVERIFY(p.bold.contains(lines[desc]));
        QVERIFY(!p.bold.contains(lines[3]));
        QVERIFY(!p.bold.contains(lines[2]));
        // The description is the view left on screen.
        QVERIFY(test::control<RichMemo>(w.get(), "RichSalidas")->isVisibleTo(w.get()));
        QVERIFY(!test::control<QTableWidget>(w.get(), "GridNotas")->isVisibleTo(w.get()));
        QCOMPARE(BoldLines[0], 0);
    }

    void degreePrintoutTitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("short") << "Medicina" << "Grado: Medicina";
        // Trimmed names of 49 and 50 bytes (accented letters take two).
        const QString name49 = "Ingeniería " + QString(37, 'x');
        const QString name50 = name49 + "x";
        QTest::newRow("49 bytes") << name49 + "   " << "Grado: " + name49;
        QTest::newRow("50 bytes") << name50 + "   " << name50;
    }
    void degreePrintoutTitle()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        DegreeNames[1] = name.toStdString();
        SelectedDegree = 1;
        w->BotImprimirNClick();  // cancelled: nothing printed, the buffer built
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), title);
        QCOMPARE(BoldLines[0], 0);
    }

    void noDegreeNoPrintout()
    {
        acceptPrinting();
        SelectedDegree = 0;
        w->BotImprimirNClick();
        QCOMPARE(surface->documents, 0);
        QCOMPARE(PrintMode, std::uint8_t(0));
    }

    void artsPrintout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("music") << 2 << "Enseñanzas de Música"
                               << QStringList{"", "MUSICA", "Piano", "Canto", "Andalucía",
                                              QString("Cons. de Sevilla").leftJustified(28) +
                                                  "http://www.sevilla.es",
                                              QString("Madrid  Cons. de Madrid").leftJustified(28) +
                                                  "http://www.madrid.es",
                                              "sin web"};
        QTest::newRow("dance") << 3 << "Enseñanzas de Danza"
                               << QStringList{"", "DANZA", "Clásica", "-MADRID", "  Conservatorio"};
        QTest::newRow("drama") << 4 << "Arte Dramático"
                               << QStringList{"", "DRAMA", "Especialidades",
                                              QString("-ESAD Uno").leftJustified(25) + "Arte Dramático",
                                              "   Interpretación", "   Dirección", "Tel. 555000001",
                                              "http://www.uno.es", "",
                                              QString("-ESAD Dos").leftJustified(25) + "Arte Dramático",
                                              "   Escenografía", "Tel. 555000002"};
    }
    void artsPrintout()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, expected);
        acceptPrinting();
        QList<void (TForm1::*)()> entries{&TForm1::BotArtesPlasClick, &TForm1::BotMusicaClick,
                                          &TForm1::BotDanzaClick, &TForm1::BotDramaticoClick};
        (w.get()->*entries[kind - 1])();
        w->BotImprimirNClick();
        QCOMPARE(QString::fromStdString(PrintBuffer[0].str()), title);
        const QStringList lines = test::printLines();
        // Music places from their third character.
        QCOMPARE(lines, expected);
        // The list shows the printout, title included.
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->item(0)->text(), title);
        QCOMPARE(test::control<QListWidget>(w.get(), "ListSel")->count(), PrintLineCount + 1);
        QCOMPARE(surface->documents, 1);
        const Printed p = printedTexts(*surface);
        for (const QString& l : expected)
            if (l.startsWith('-'))
                QVERIFY2(p.bold.contains(l.trimmed()) || p.bold.contains(l), qPrintable(l));
    }

    void plasticArtsPrintout()
    {
        acceptPrinting();
        w->BotArtesPlasClick();
        w->BotImprimirNClick();
        const QStringList lines = test::printLines();
        QCOMPARE(lines.mid(0, 4), (QStringList{"", "ARTES PLASTICAS", "Ciclos de grado medio",
                                               "- Andalucía"}));
        // The item mark prints as a blank.
        QVERIFY(lines.contains("   Diseño gráfico"));
        QCOMPARE(lines.filter(QRegularExpression("^- ")).size(), 3);
        QCOMPARE(test::control<Panel>(w.get(), "PanelSelTit")->caption(), QString());
    }

    void degreePrintoutToPdf()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is needed");
        SetPrintSurface(nullptr);
        const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
        desk->printToPdf = (keep.isEmpty() ? tmp.path() : keep) + "/degree.pdf";
        SelectedDegree = 1;
        w->BotImprimirNClick();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        const QString text = pdfToText(desk->printToPdf);
        QVERIFY2(text.contains("Grado: Medicina"), qPrintable(text));
        QVERIFY(text.contains("Universidad de Sevilla"));
        QVERIFY(text.contains("10,5"));
        QVERIFY(text.contains("Medicina: primera línea"));
        QVERIFY(!text.contains("<Universidad"));
    }
};

QTEST_MAIN(TestGradosText)
#include "test_gradostext.moc"
