// The itineraries window over a small data folder: what it loads at creation, the screening
// and complete questionnaires in the grid, results, studies panel, printing, saving, leaving.
//
// "cuestion": statements 1..35 yes/no of weight 5 ("52"), 36..40 graded of weight 3 ("33").
// Categories: itinerary c (1..13) statement c, itineraries 1..5 also statement 35 + c; advice
// areas 14..19 statements 2c - 7 and 2c - 6 (21..32). "itinerar": "Itin n", "Adv n", "Res n".
// "fp2": -Agraria, Jardinería, -|Artes, Alfarería, -!Deportes, Fútbol. "cuesgm": 11 areas,
// statements "12..." and "30...".
#include "fixture.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"

#include "guidance/itinerarios.h"
#include "shared/aviso.h"
#include "shared/data/degreedata.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "shared/savefile.h"
#include "shell/windowset.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;
using test::typeAndAnswer;

namespace {

std::string latin1(const QString& s) { return s.toLatin1().toStdString(); }

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

QString T(int n) { return QString::fromUtf8(UIText(n)); }

struct ItinerFixture {
    test::DataFixture fx;
    std::map<std::string, std::string> files;

    ItinerFixture()
    {
        std::vector<std::string> cuestion;
        for (int i = 1; i <= 40; ++i)
            cuestion.push_back((i <= 35 ? "52Frase " : "33Tarde ") + std::to_string(i));
        files["cas/cuestion"] = joinLines(cuestion);
        std::vector<std::string> cuesgm;
        for (int a = 1; a <= 11; ++a) cuesgm.push_back("Area " + std::to_string(a));
        cuesgm.push_back("12Estoy en dos");
        cuesgm.push_back("30Otra cosa");
        files["cas/cuesgm"] = joinLines(cuesgm);
        std::vector<std::string> itinerar;
        for (int n = 1; n <= 59; ++n)
            itinerar.push_back(n == 21 ? "RESULTADOS" : n <= 20 ? "Itin " + std::to_string(n)
                                                    : n <= 27 ? "Adv " + std::to_string(n)
                                                              : "Res " + std::to_string(n));
        files["cas/itinerar"] = joinLines(itinerar);
        files["cas/fp2"] = joinLines({"-Agraria", latin1(QString::fromUtf8("Jardinería")), "-|Artes",
                                      latin1(QString::fromUtf8("Alfarería")), "-!Deportes",
                                      latin1(QString::fromUtf8("Fútbol"))});
        std::vector<std::string> asigna;
        for (int t = 1; t <= 6; ++t) {
            asigna.push_back("*T" + std::to_string(t));
            for (int k = 1; k <= 25; ++k) asigna.push_back(k == 1 ? "Nivel" : "");
        }
        files["cas/asignagm"] = joinLines(asigna);
        files["datfpmphp"] = joinLines({"0;0;0;0;0;0;0", "1;0;0;3;1;0;0", "0;0;0;0;0;0;0",
                                        "1;0;0;5;2;0;0", "0;0;0;0;0;0;0", "1;0;0;1;1;2;0"});
        files["datluggmphp"] = "";
    }

    void install(const std::vector<std::string>& without = {})
    {
        for (const auto& [name, bytes] : files)
            if (std::find(without.begin(), without.end(), name) == without.end())
                fx.write(name, bytes);
        QImage background(8, 8, QImage::Format_RGB32);
        background.fill(Qt::white);
        background.save(QString::fromStdString(fx.path("fondo.jpg").string()), "JPG");
        DataDir = fx.dir();
        LanguageFolder = "cas/";
        StartupFailed = 0;
        for (int n = 2; n <= 749; ++n) AssignUIText(n, "T" + std::to_string(n));
        for (int c = 1; c <= 4; ++c) centreCount(c) = 0;
        ProfessionCount = 5;  // the degrees window's list, which "datfpmphp" names
        for (auto& row : EsoQuestionCategories) row.fill(0);
        auto category = [](int c, std::initializer_list<int> s) {
            auto& row = EsoQuestionCategories[std::size_t(c)];
            int k = 0;
            for (int v : s) row[std::size_t(++k)] = std::uint8_t(v);
            row[0] = std::uint8_t(k);
        };
        for (int c = 1; c <= 13; ++c) {
            if (c <= 5) category(c, {c, 35 + c});
            else category(c, {c});
        }
        for (int c = 14; c <= 19; ++c) category(c, {2 * c - 7, 2 * c - 6});
        // What the degrees window loads before this window is created.
        DegreeCount = 3;
        DegreeNames[1] = "Medicina";
        DegreeNames[2] = "Física";
        DegreeNames[3] = "Química";
        DegreeRecords[1] = {0, 5, 1, 3, 0};
        DegreeRecords[2] = {0, 2, 0, 1, 4};
        DegreeRecords[3] = {0, 2, 0, 1, 1};
        HigherTitleCount = 3;
        HigherTitles[1] = "-Sanidad";
        HigherTitles[2] = "Laboratorio";
        HigherTitles[3] = "Higiene";
        HigherTitleRecords[1] = {};
        HigherTitleRecords[2] = {};
        HigherTitleRecords[2][1] = 1;
        HigherTitleRecords[2][3] = 1;
        HigherTitleRecords[3] = {};
        HigherTitleRecords[3][2] = 3;
    }
};

}  // namespace

class TestItinerarios : public QObject {
    Q_OBJECT

    std::unique_ptr<ItinerFixture> data;
    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TForm2> w;
    QStringList dataMessages;

    void create(const std::vector<std::string>& without = {})
    {
        w.reset();
        data->install(without);
        w = std::make_unique<TForm2>();
        w->show();
    }

    QTableWidget* grid() { return w->Gcuestio; }
    QString cell(int row, int col)
    {
        auto* i = grid()->item(row - 1, col);
        return i ? i->text() : QString("<none>");
    }
    void clickRow(int row, int times = 1)
    {
        const QRect r = grid()->visualRect(grid()->model()->index(row - 1, 0));
        for (int k = 0; k < times; ++k) {
            grid()->scrollToItem(grid()->item(row - 1, 0));
            const QRect v = grid()->visualRect(grid()->model()->index(row - 1, 0));
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, v.center());
        }
        Q_UNUSED(r);
    }
    // Yes to statements 1..yes of the screening, through the grid.
    void answerYes(int yes)
    {
        for (int i = 1; i <= yes; ++i) clickRow(i);
    }
    QStringList resultLines()
    {
        QStringList l;
        for (int i = 0; i < w->ListresCues->count(); ++i) l << w->ListresCues->item(i)->text();
        return l;
    }
    void tickHelp()
    {
        for (int k = 0; k < 9; ++k) w->TimerAyudaTimer();
    }

private slots:
    void init()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        dataMessages.clear();
        SetMessageHandler([this](const std::string& s) { dataMessages << QString::fromStdString(s); });
        AssistantActive = 0;
        StudentName.clear();
        ItineraryCount = 12;  // as the degrees window, created before this one, leaves it
        data = std::make_unique<ItinerFixture>();
        create();
    }
    void cleanup()
    {
        w.reset();
        ForgetWindows();
        desk.reset();
        SetMessageHandler({});
        ClearUITexts();
        SetPrintSurface(nullptr);
    }

    // ---- Creation ----

    void creationLoadsTheTables()
    {
        QCOMPARE(dataMessages.join(" | "), QString());
        QCOMPARE(desk->messages, QStringList());
        QCOMPARE(int(StartupFailed), 0);
        QCOMPARE(QuestionCount, 40);
        QCOMPARE(MediumQuestionnaireIntroCount, 11);
        QCOMPARE(MediumQuestionnaireIntro[11].str().substr(0, 7), std::string("Area 11"));
        QCOMPARE(MediumQuestionnaireCount, 2);
        QCOMPARE(MediumQuestionnaire[1].str().substr(0, 14), std::string("12Estoy en dos"));
        QCOMPARE(MediumQuestionCode1[1], 1);
        QCOMPARE(MediumQuestionCode2[1], 2);
        QCOMPARE(MediumQuestionCode1[2], 3);
        QCOMPARE(MediumTitleCount, 6);
        QCOMPARE(MediumHeadingCount, 3);
        QCOMPARE(MediumMarkerLines[1], 1);
        QCOMPARE(MediumMarkerLines[2], 3);
        QCOMPARE(MediumMarkerLines[3], 5);
        QCOMPARE(MediumHeadingLines[4], 7);
        QCOMPARE(MediumTitleRecords[4][4], 5);
        QCOMPARE(MediumSubjects[2][1].str().substr(0, 5), std::string("Nivel"));
        QCOMPARE(int(Itineraries[1].size()), 54);  // padded to 54 for later readers
        QCOMPARE(AdviceTexts[1].str().substr(0, 10), std::string("RESULTADOS"));
        QCOMPARE(int(AdviceTexts[7].size()), 35);
        QCOMPARE(ResultTexts[1].str().substr(0, 6), std::string("Res 30"));
        QCOMPARE(ResultTextCount, 30);
        // The program-wide count of itineraries stays 12 for the degrees window's tree.
        QCOMPARE(ItineraryCount, 12);
        QCOMPARE(ItinerarLineCount, 59);
        QCOMPARE(w->windowTitle(), T(338));
        QCOMPARE(w->BotCuestio3->text(), T(91));
        QCOMPARE(w->BotCuestio3->toolTip(), T(75));
        QCOMPARE(w->LabelAno->text(), T(175) + "\n2025/26");
        QCOMPARE(w->PanelMenu2->x(), w->PanelMenu->x() + w->PanelMenu->width() - 20);
        QVERIFY(!w->PanelCuestio->isVisible());
        QCOMPARE(int(w->Quest.SecondChance), 1);
    }

    void missingFile_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"cas/cuestion", "cas/cuesgm", "cas/itinerar", "cas/fp2", "cas/asignagm",
                              "datfpmphp"})
            QTest::newRow(f) << QString(f);
    }
    void missingFile()
    {
        QFETCH(QString, file);
        dataMessages.clear();
        std::filesystem::remove(data->fx.path(file.toStdString()));
        create({file.toStdString()});
        QVERIFY(!dataMessages.isEmpty());
        QCOMPARE(dataMessages.first(),
                 QString::fromStdString(MissingFileMessage(data->fx.dir() + file.toStdString())));
        QCOMPARE(int(StartupFailed), 1);
    }

    void areaCodeNotADigit()
    {
        data->files["cas/cuesgm"] = joinLines({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                               "11", "12Bien", "x0Mal"});
        dataMessages.clear();
        create();
        QCOMPARE(dataMessages.size(), 1);
        QVERIFY(dataMessages[0].contains("cuesgm"));
        QVERIFY(dataMessages[0].contains("13"));
        QCOMPARE(int(StartupFailed), 1);
        QCOMPARE(MediumQuestionCode1[1], 1);
    }

    // ---- The screening questionnaire ----

    void screeningOpensTheGrid()
    {
        QTest::mouseClick(w->botCuestio, Qt::LeftButton);
        QVERIFY(w->PanelMenu2->isVisible());
        QTest::mouseClick(w->BotCuestio3, Qt::LeftButton);
        QVERIFY(w->PanelCuestio->isVisible());
        QVERIFY(!w->PanelMenu2->isVisible());
        QVERIFY(!w->BitAcabarLogse->isVisible());
        QVERIFY(!w->botCuestio->isEnabled());
        QCOMPARE(grid()->rowCount(), 35);
        QCOMPARE(grid()->horizontalHeaderItem(0)->text(), T(52));
        QCOMPARE(grid()->horizontalHeaderItem(2)->text(), QString("Not"));
        QCOMPARE(cell(1, 0).trimmed(), QString("Frase 1"));
        QCOMPARE(cell(35, 0).trimmed(), QString("Frase 35"));
        QCOMPARE(cell(1, 1), QString());  // option 1 shows nothing until the first click
        QCOMPARE(w->AcabarCues->text(), T(222));
        // Help bubble, step 31: one line every tick, then it stops.
        QVERIFY(w->payuda->isVisible());
        QVERIFY(w->TimerAyuda->isActive());
        tickHelp();
        QCOMPARE(w->LabelAyu[1]->text(), T(207));
        QCOMPARE(w->LabelAyu[6]->text(), T(212));
        QCOMPARE(w->LabelAyu[7]->text(), QString());
        QVERIFY(!w->TimerAyuda->isActive());
    }

    void answersCycleThroughTheOptions()
    {
        w->BotCuestio1Click();
        clickRow(1);
        QCOMPARE(cell(1, 1), T(141));
        QCOMPARE(cell(1, 2), QString("***"));
        clickRow(1);
        QCOMPARE(cell(1, 1), T(140));
        QCOMPARE(cell(1, 2), QString());
        clickRow(36, 3);
        QCOMPARE(cell(36, 1), T(139));
        QCOMPARE(cell(36, 2), QString("***"));
        QCOMPARE(w->Quest.Answers[36], 4);
        // Enter answers the current row; other keys do not.
        grid()->setCurrentCell(36, 0);
        QTest::keyClick(grid(), Qt::Key_Return);
        QCOMPARE(cell(37, 1), T(137));
        QTest::keyClick(grid(), Qt::Key_A);
        QCOMPARE(w->Quest.Answers[37], 2);
    }

    void screeningVerdict_data()
    {
        QTest::addColumn<int>("yes");
        QTest::addColumn<QString>("line4");
        QTest::addColumn<QString>("line13");
        QTest::addColumn<bool>("passed");
        QTest::newRow("untouched") << 0 << "T150" << "T202" << false;
        QTest::newRow("almost") << 16 << "T146" << "" << false;
        QTest::newRow("sufficient") << 18 << "T144" << "T201" << true;
        QTest::newRow("high") << 25 << "T142" << "T201" << true;
    }
    void screeningVerdict()
    {
        QFETCH(int, yes);
        QFETCH(QString, line4);
        QFETCH(QString, line13);
        QFETCH(bool, passed);
        w->BotCuestio3Click();
        answerYes(yes);
        QTest::mouseClick(w->BotResCues, Qt::LeftButton);
        const QStringList lines = resultLines();
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0].trimmed(), QString("RESULTADOS"));
        QCOMPARE(lines[3], line4);
        QCOMPARE(lines[12], line13);
        QCOMPARE(bool(w->Quest.ScreeningPassed), passed);
        QVERIFY(w->ListresCues->isVisible());
        QVERIFY(!grid()->isVisible());
        QVERIFY(w->BotContinuar->isVisible());
        QCOMPARE(w->BotContinuar->y(), w->AcabarCues->y() - 4);
        QCOMPARE(w->BotContinuar->x(), w->AcabarCues->geometry().right() + 1 + 10);
        QVERIFY(!w->ImpResul->isVisible());
        QVERIFY(!w->grabar->isVisible());
        QCOMPARE(w->ListresCues->font().pointSize(), 13 + FontSizeCorrection);
        QCOMPARE(w->BotResCues->text(), T(328));
        // No studies panel and no hint after a verdict.
        w->ListresCuesClick(16);
        QVERIFY(!w->PanelCar->isVisible());
    }

    // The almost-passed verdict is shown once; then the plain low verdict.
    void almostPassedOnlyOnce()
    {
        w->BotCuestio3Click();
        answerYes(16);
        w->BotResCuesClick();
        QCOMPARE(resultLines()[3], T(146));
        w->BotResCuesClick();
        QVERIFY(grid()->isVisible());
        QCOMPARE(w->BotResCues->text(), T(45));
        w->BotResCuesClick();
        QCOMPARE(resultLines()[3], T(150));
        QCOMPARE(resultLines()[12], T(202));
    }

    // A passed screening continues into the complete questionnaire at statement 36 with the
    // screening answers kept.
    void passedScreeningContinues()
    {
        w->BotCuestio3Click();
        answerYes(20);
        w->BotResCuesClick();
        QTest::mouseClick(w->BotContinuar, Qt::LeftButton);
        QVERIFY(!w->BotContinuar->isVisible());
        QCOMPARE(grid()->rowCount(), 40);
        QCOMPARE(cell(20, 1), T(141));
        QCOMPARE(w->Quest.Answers[20], 2);
        QCOMPARE(cell(36, 0).trimmed(), QString("Tarde 36"));
        QCOMPARE(grid()->currentRow(), 35);
        QVERIFY(!w->Quest.ScreeningMode);
        QVERIFY(grid()->isVisible());
        clickRow(36, 3);
        w->BotResCuesClick();
        const QStringList lines = resultLines();
        QCOMPARE(w->Quest.ResultOrder[1], 1);  // statement 36 counts for itinerary 1
        QCOMPARE(lines[16].left(6), QString("Itin 1"));
        QVERIFY(w->ImpResul->isVisible());
        QVERIFY(w->grabar->isVisible());
        QCOMPARE(w->ListresCues->font().pointSize(), 11 + FontSizeCorrection);
        QCOMPARE(int(lines.size()), w->Quest.ResultLineCount);
    }

    // A failed screening leads to the intermediate-level questionnaire in place of this window,
    // which shows its menu again when it comes back.
    void failedScreeningLeadsOn()
    {
        QWidget medio;
        SetWindow(WindowId::Form3, &medio);
        MedioQuestionnaireMode = 0;
        w->BotCuestio3Click();
        w->BotResCuesClick();
        QTest::mouseClick(w->BotContinuar, Qt::LeftButton);
        QVERIFY(medio.isVisible());
        QVERIFY(!w->isVisible());
        QCOMPARE(int(MedioQuestionnaireMode), 1);
        QVERIFY(!w->PanelCuestio->isVisibleTo(w.get()));
        QVERIFY(w->PanelMenu2->isVisibleTo(w.get()));
        QVERIFY(w->BitAcabarLogse->isVisibleTo(w.get()));
        QCOMPARE(int(w->Quest.QuestionnaireFinished), 1);
    }

    // Reopening after the end asks whether to start again.
    void freshStartQuestion_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }
    void freshStartQuestion()
    {
        QFETCH(int, reply);
        w->BotCuestio3Click();
        answerYes(3);
        QTest::mouseClick(w->AcabarCues, Qt::LeftButton);
        QVERIFY(!w->PanelCuestio->isVisible());
        StudentName = "Ana";
        desk->dialogAnswers.enqueue([reply](QDialog&) { return reply == QMessageBox::Yes ? kModalYes : kModalNo; });
        QTest::mouseClick(w->botCuestio, Qt::LeftButton);
        QTest::mouseClick(w->BotCuestio3, Qt::LeftButton);
        QCOMPARE(desk->dialogs, 1);
        if (reply == QMessageBox::Yes) {
            QCOMPARE(grid()->rowCount(), 35);
            QCOMPARE(cell(2, 1), QString());
            QCOMPARE(w->Quest.Answers[2], 1);
            QVERIFY(StudentName.empty());
            QVERIFY(w->Quest.ScreeningMode);
        } else {
            // The complete questionnaire with the answers of before.
            QCOMPARE(grid()->rowCount(), 40);
            QCOMPARE(cell(2, 1), T(141));
            QCOMPARE(w->Quest.Answers[2], 2);
            QCOMPARE(cell(40, 0).trimmed(), QString("Tarde 40"));
            QVERIFY(!w->Quest.ScreeningMode);
            QCOMPARE(StudentName.str(), std::string("Ana"));
        }
    }

    // ---- Results of the complete questionnaire ----

    void completeResultsAndStudies()
    {
        w->BotCuestio1Click();
        clickRow(3, 1);      // itinerary 3 over the screening statements
        clickRow(38, 3);     // and the later ones
        w->BotResCuesClick();
        QCOMPARE(w->Quest.ResultOrder[1], 3);
        QCOMPARE(resultLines()[9].trimmed(), QString("Adv 26"));
        QCOMPARE(w->Quest.AdviceItinerary1, 3);
        tickHelp();
        QCOMPARE(w->LabelAyu[1]->text(), T(213));
        QCOMPARE(w->LabelAyu[8]->text(), T(220));
        // Line 16 opens nothing; line 17 the best itinerary.
        w->ListresCuesClick(15);
        QVERIFY(!w->PanelCar->isVisible());
        w->ListresCuesClick(16);
        QVERIFY(w->PanelCar->isVisible());
        QStringList car;
        for (int i = 0; i < w->ListCar->count(); ++i) car << w->ListCar->item(i)->text();
        QCOMPARE(car.size(), w->TitleLineCount);
        QCOMPARE(car, QStringList({"   " + QString("Itin 3").leftJustified(54), "", "- T80", "Higiene", "",
                                   "- T84 T46", "Medicina"}));
        // The second ranked (itinerary 1): a title named twice is listed twice.
        w->ListresCuesClick(17);
        car.clear();
        for (int i = 0; i < w->ListCar->count(); ++i) car << w->ListCar->item(i)->text();
        QCOMPARE(car.mid(2), QStringList({"- T80", "Laboratorio", "Laboratorio", "", "- T84 T46",
                                          QString::fromUtf8("Física"), QString::fromUtf8("Química")}));
        QTest::mouseClick(w->BotCerrar, Qt::LeftButton);
        QVERIFY(!w->PanelCar->isVisible());
        // Back to the grid: the answers stay.
        w->BotResCuesClick();
        QCOMPARE(cell(38, 1), T(139));
        QVERIFY(!w->ImpResul->isVisible());
    }

    void hintFollowsTheRanking()
    {
        w->BotCuestio1Click();
        w->BotResCuesClick();
        w->ListresCuesMouseMove(15 * 20);
        QVERIFY(!w->LabelAviso->isVisible());
        w->ListresCuesMouseMove(17 * 20);
        QVERIFY(w->LabelAviso->isVisible());
        // Beside the results, level with the row, where the studies panel opens.
        const QPoint row = w->ListresCues->viewport()->mapTo(w.get(), QPoint(0, 17 * 20));
        QCOMPARE(w->LabelAviso->y() + w->LabelAviso->height() / 2, row.y());
        QCOMPARE(w->LabelAviso->x(), w->PanelCar->x());
        QVERIFY(w->LabelAviso->x() > w->ListresCues->mapTo(w.get(), QPoint(w->ListresCues->width(), 0)).x());
        QCOMPARE(w->LabelAviso->caption(), T(707));
        w->degradeItiMouseMove();
        QVERIFY(!w->LabelAviso->isVisible());
    }

    // ---- Printing and saving ----

    void printsTheResults()
    {
        w->BotCuestio1Click();
        clickRow(3, 1);
        w->BotResCuesClick();
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("r.pdf");
        desk->dialogAnswers.enqueue(typeAndAnswer(QString::fromUtf8("Lucía"), kModalYes));
        QTest::mouseClick(w->ImpResul, Qt::LeftButton);
        SetPrintSurface(nullptr);
        QCOMPARE(StudentName.str(), std::string("Lucía"));
        QCOMPARE(page.documents, 1);
        const int n = 1 + w->Quest.ResultLineCount;
        QCOMPARE(PrintLineCount, n);
        QCOMPARE(PrintBuffer[0].str(), std::string("Lucía"));
        QCOMPARE(PrintBuffer[1].str(), std::string());
        QCOMPARE(PrintBuffer[11].str(), w->ListresCues->item(9)->text().toStdString());
        const auto* title = page.pages[0].find(w->ListresCues->item(0)->text());
        QVERIFY(title && title->bold);
        QCOMPARE(title->pointSize, 12);
        QVERIFY(title->fixedPitch);
        const auto* advice = page.pages[0].find(w->ListresCues->item(9)->text());
        QVERIFY(advice && advice->bold);
        const auto* plain = page.pages[0].find(w->ListresCues->item(2)->text());
        QVERIFY(plain && !plain->bold);
        QCOMPARE(BoldLines[0], 0);
    }

    void printingNeedsAName()
    {
        w->BotCuestio1Click();
        w->BotResCuesClick();
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana", kModalNo));
        w->ImpResulClick();
        QCOMPARE(page.documents, 0);
        QVERIFY(StudentName.empty());
    }

    void printsTheStudies()
    {
        w->BotCuestio1Click();
        clickRow(3, 1);
        w->BotResCuesClick();
        w->ListresCuesClick(16);
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("s.pdf");
        QTest::mouseClick(w->BotImpTit, Qt::LeftButton);
        QCOMPARE(page.documents, 1);
        QCOMPARE(PrintBuffer[0].str(), "   " + QString("Itin 3").leftJustified(54).toStdString());
        QCOMPARE(PrintBuffer[1].str(), std::string(13, ' ') + "T190");
        QCOMPARE(PrintBuffer[4].str(), std::string("Higiene"));
        const auto* item = page.pages[0].find("Higiene");
        QVERIFY(item && !item->bold);
        QCOMPARE(item->pointSize, 10);
    }

    void savesTheResults()
    {
        w->BotCuestio1Click();
        clickRow(3, 1);
        w->BotResCuesClick();
        QTemporaryDir tmp;
        const QString path = tmp.filePath("Luc.TXT");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents that are longer than nothing\n");
        }
        desk->dialogAnswers.enqueue(typeAndAnswer("Luc: a/b", kModalYes));
        desk->saveAs(path);
        desk->askAnswers.enqueue(QMessageBox::Yes);  // replace the old file
        QTest::mouseClick(w->grabar, Qt::LeftButton);
        QCOMPARE(desk->saveProposals.size(), 1);
        QCOMPARE(QFileInfo(desk->saveProposals[0]).fileName(), QString("Luc_ a_b.TXT"));
        QCOMPARE(desk->saveCaptions, QStringList{T(20)});
        QCOMPARE(desk->messages, QStringList{OverwriteQuestion(path)});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        QCOMPARE(lines[0], QString("Luc: a/b"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], w->ListresCues->item(0)->text());
        QCOMPARE(lines.size(), w->Quest.ResultLineCount + 3);  // the final line end
        QCOMPARE(w->ListCar->count(), w->Quest.ResultLineCount + 2);
        QCOMPARE(BoldLines[0], 0);
        tickHelp();
        QCOMPARE(w->LabelAyu[1]->text(), T(22));
        QCOMPARE(w->LabelAyu[7]->text(), T(28));
    }

    // Saved again under the same name, typed with or without its extension: the old file is
    // replaced only after a question.
    void savingAgainAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("without extension") << "Ana";
        QTest::newRow("with extension") << "Ana.TXT";
    }
    void savingAgainAsksBeforeReplacing()
    {
        QFETCH(QString, typed);
        w->BotCuestio1Click();
        w->BotResCuesClick();
        StudentName = "Ana";
        QTemporaryDir tmp;
        const QString path = tmp.filePath("Ana.TXT");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("first save\n");
        }
        desk->saveAs(tmp.filePath(typed));
        desk->askAnswers.enqueue(QMessageBox::No);
        QTest::mouseClick(w->grabar, Qt::LeftButton);
        QCOMPARE(desk->messages, QStringList{OverwriteQuestion(path)});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("first save\n"));
        QCOMPARE(w->ListCar->count(), 0);
    }

    void saveCancelledWritesNothing()
    {
        w->BotCuestio1Click();
        w->BotResCuesClick();
        StudentName = "Ana";
        w->grabarClick();  // the save dialog answers cancel
        QCOMPARE(desk->saveProposals.size(), 1);
        QCOMPARE(w->ListCar->count(), 0);
    }

    void unwritableFileIsReported()
    {
        w->BotCuestio1Click();
        w->BotResCuesClick();
        StudentName = "Ana";
        desk->saveAs(QDir::temp().filePath("no-such-folder-xyz/a.TXT"));
        w->grabarClick();
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("a.TXT"));
    }

    // ---- Leaving ----

    void escEndsTheQuestionnaire()
    {
        w->BotCuestio1Click();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(w->PanelCuestio->isVisible());  // not yet the cancel button
        w->acabarCuesClick();
        w->BotCuestio1Click();
        desk->dialogAnswers.clear();
        w->BotResCuesClick();
        w->ListresCuesClick(16);
        QVERIFY(w->PanelCar->isVisible());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->PanelCar->isVisible());
        QVERIFY(!w->PanelCuestio->isVisible());
    }

    void backRule_data()
    {
        QTest::addColumn<bool>("assistant");
        QTest::newRow("main window") << false;
        QTest::newRow("assistant") << true;
    }
    void backRule()
    {
        QFETCH(bool, assistant);
        QWidget mainWindow, assistantWindow;
        SetWindow(WindowId::form0, &mainWindow);
        SetWindow(WindowId::Form5, &assistantWindow);
        AssistantActive = assistant;
        QTest::mouseClick(w->BitAcabarLogse, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(mainWindow.isVisible(), !assistant);
        QCOMPARE(assistantWindow.isVisible(), assistant);
        // Ending a questionnaire returns to the assistant only while it is active.
        w->show();
        mainWindow.hide();
        assistantWindow.hide();
        w->BotCuestio1Click();
        QTest::mouseClick(w->AcabarCues, Qt::LeftButton);
        QCOMPARE(w->isVisible(), !assistant);
        QCOMPARE(assistantWindow.isVisible(), assistant);
        AssistantActive = 0;
    }

    void closeBoxAsksToQuit()
    {
        desk->answerDialog(kModalNo);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        desk->answerDialog(kModalYes);
        QVERIFY(w->close());
        StartupFailed = 0;
    }

    void intermediateQuestionnaireReplacesThisWindow()
    {
        QWidget medio;
        SetWindow(WindowId::Form3, &medio);
        StudentName = "Ana";
        w->botCuestioClick();
        QTest::mouseClick(w->BotCuestio2, Qt::LeftButton);
        QVERIFY(medio.isVisible());
        QVERIFY(!w->isVisible());
        QCOMPARE(int(MedioQuestionnaireMode), 1);
        QVERIFY(StudentName.empty());
        MedioQuestionnaireMode = 0;
    }

    void joinsTheWindowSet()
    {
        QVERIFY(FactoryOf(WindowId::Form2));
        // Left in the questionnaire view, the window comes back in the itineraries view.
        w->BotLOMCE->hide();
        w->botCuestio->show();
        w->OpenForItineraries();
        QVERIFY(w->BotLOMCE->isVisible());
        QVERIFY(!w->botCuestio->isVisible());
    }
};

QTEST_MAIN(TestItinerarios)
#include "test_itinerarios.moc"
