// The professions questionnaire window: long statements, pages of short statements, the final
// choice, the results with their details, printing and leaving.
#include "profefixture.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "widgethelpers.h"

#include "guidance/profeU.h"
#include "shared/aviso.h"
#include "shared/data/professions.h"
#include "shared/frame.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "widgets/bitbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace tavrino;
using test::sendMouse;
using test::typeAndAnswer;

namespace {

QStringList texts(QListWidget* l)
{
    QStringList out;
    for (int k = 0; k < l->count(); ++k)
        out << l->item(k)->text();
    return out;
}

QList<int> selectedRows(QListWidget* l)
{
    QList<int> out;
    for (int k = 0; k < l->count(); ++k)
        if (l->item(k)->isSelected())
            out << k;
    return out;
}

bool shown(QWidget* w) { return !w->isHidden(); }

QImage icon(const ImageBox* box) { return box->picture().toImage().convertToFormat(QImage::Format_ARGB32); }
QImage icon(int index) { return MainIcons().image(index).convertToFormat(QImage::Format_ARGB32); }

// A click on row (0-based) of a list, as the mouse makes it.
void clickRow(QListWidget* l, int row)
{
    const QPoint p = l->visualItemRect(l->item(row)).center();
    sendMouse(l->viewport(), QEvent::MouseButtonPress, p);
    sendMouse(l->viewport(), QEvent::MouseButtonRelease, p);
}

// The mouse over row (1-based) of a result list, rows of height h.
void hover(QListWidget* l, int row, int h) { sendMouse(l->viewport(), QEvent::MouseMove, {10, (row - 1) * h + 2}); }
void clickAt(QListWidget* l, int row, int h)
{
    sendMouse(l->viewport(), QEvent::MouseButtonPress, {10, (row - 1) * h + 2});
    sendMouse(l->viewport(), QEvent::MouseButtonRelease, {10, (row - 1) * h + 2});
}

}  // namespace

class TestProfe : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProfeFixture> data;
    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<Tprofe> w;

    void create(const std::vector<std::string>& without = {})
    {
        w.reset();
        data->install(without);
        w = std::make_unique<Tprofe>();
        w->show();
    }

    // Answers the introduction and then the long statements in order (true = Yes).
    void answer(const QList<bool>& yes)
    {
        w->BotCuestioClick();
        QTest::mouseClick(w->BotSi, Qt::LeftButton);
        for (bool y : yes)
            QTest::mouseClick(y ? w->BotSi : w->BotNo, Qt::LeftButton);
    }

    // From the long statements to the final list: Ciencia and Salud, marks on each page.
    void toFinalList(const QList<int>& page1Marks, const QList<int>& page2Marks)
    {
        answer({true, true, false, false, false});
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        for (int r : page1Marks)
            clickRow(w->ListSel, r);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        for (int r : page2Marks)
            clickRow(w->ListSel, r);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
    }

private slots:
    void init()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        AssistantActive = 0;
        StudentName.clear();
        data = std::make_unique<test::ProfeFixture>();
        create();
    }
    void cleanup()
    {
        w.reset();
        ForgetWindows();
        desk.reset();
        ClearUITexts();
    }

    // ---- Creation ----

    void createsOverTheFixture()
    {
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QCOMPARE(ShortStatementCount, 8);
        QCOMPARE(LongStatementCount, 5);
        QCOMPARE(ActivityCount, 4);
        QCOMPARE(ProfessionCount, 5);
        QCOMPARE(DegreesByProfession[2].count, 2);
        QCOMPARE(w->windowTitle(), QString("T338"));
        QCOMPARE(FrameClient(w.get())->size(), QSize(1330, 750));
        QCOMPARE(w->BotSi->text(), QString("T141"));
        QCOMPARE(w->BotNo->text(), QString("T140"));
        QCOMPARE(w->LabelActi->text(), QString("T642 T643"));
        QCOMPARE(w->LabelTitExpli->text(), QString("T646\nT647"));
        QCOMPARE(w->PanelFraseTop, 224);
        QCOMPARE(w->PanelFraseHeight, 217);
        QVERIFY(w->ItemHeightProf > 4);
    }

    void missingFileIsReported_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"cas/fracortas", "cas/fralargas", "cas/activida", "cas/profesio"})
            QTest::newRow(f) << f;
    }
    void missingFileIsReported()
    {
        QFETCH(QString, file);
        data = std::make_unique<test::ProfeFixture>();
        create({file.toStdString()});
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].startsWith("Faltan ficheros ("));
        QVERIFY(desk->messages[0].contains(file));
        QCOMPARE(StartupFailed, std::uint8_t(1));
        StartupFailed = 0;
    }

    // ---- Long statements ----

    void introductionThenStatements()
    {
        StudentName = "Antes";
        w->BotCuestioClick();
        QCOMPARE(texts(w->ListCues).size(), 5);
        QCOMPARE(w->ListCues->item(0)->text(), QString("Me gusta la ciencia"));
        QVERIFY(!w->ListCues->isEnabled());
        QVERIFY(!w->BotFraSig->isEnabled());
        QVERIFY(StudentName.empty());
        QVERIFY(shown(w->PanelFrase));
        QCOMPARE(w->LabelFrase0->text(), QString("T631"));
        QCOMPARE(w->LabelFrase->text(), QString("T632\nT635\nT633"));
        QVERIFY(!shown(w->BotNo));
        QVERIFY(!shown(w->ImageIcono));

        QTest::mouseClick(w->BotSi, Qt::LeftButton);  // the introduction's Yes marks nothing
        QCOMPARE(w->StatementIndex, 0);
        QCOMPARE(w->LabelFrase0->text(), QString("T626"));
        QCOMPARE(w->LabelFrase->text(), QString("Me gusta la ciencia"));
        QVERIFY(shown(w->BotNo));
        QVERIFY(shown(w->ImageIcono));
        QCOMPARE(icon(w->ImageIcono), icon(2));
        QVERIFY(selectedRows(w->ListCues).isEmpty());

        QTest::mouseClick(w->BotSi, Qt::LeftButton);  // Yes to the first
        QCOMPARE(w->LabelFrase->text(), QString("Me gusta la salud"));
        QCOMPARE(icon(w->ImageIcono), icon(20));
        QCOMPARE(selectedRows(w->ListCues), QList<int>{0});
        QTest::mouseClick(w->BotNo, Qt::LeftButton);  // No to the second
        QCOMPARE(selectedRows(w->ListCues), QList<int>{0});
    }

    void closingMessage_data()
    {
        QTest::addColumn<QList<bool>>("yes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("pagesOpen");
        QTest::newRow("none") << QList<bool>{false, false, false, false, false} << "T637 T636" << QList<int>{}
                              << false;
        QTest::newRow("two") << QList<bool>{true, false, true, false, false} << "T637 T636" << QList<int>{0, 2}
                             << true;
        QTest::newRow("the last") << QList<bool>{false, false, false, false, true} << "T637 T636"
                                  << QList<int>{4} << true;
        QTest::newRow("four") << QList<bool>{true, true, true, true, false} << "T634 T635 T636"
                              << QList<int>{0, 1, 2, 3} << false;
    }
    void closingMessage()
    {
        QFETCH(QList<bool>, yes);
        QFETCH(QString, message);
        QFETCH(QList<int>, selected);
        QFETCH(bool, pagesOpen);
        answer(yes);
        QCOMPARE(w->LabelFrase0->text(), QString("T639"));
        QCOMPARE(w->LabelFrase->text(), message);
        QCOMPARE(selectedRows(w->ListCues), selected);
        QVERIFY(w->ListCues->isEnabled());
        QVERIFY(w->BotFraSig->isEnabled());
        QVERIFY(!shown(w->BotNo));
        QVERIFY(!shown(w->ImageIcono));

        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(shown(w->ListSel), pagesOpen);
        QCOMPARE(w->CurrentPage, pagesOpen ? 1 : 0);
        QCOMPARE(shown(w->PanelFrase), !pagesOpen);
        if (!pagesOpen)  // the same message again, nothing else changes
            QCOMPARE(w->LabelFrase->text(), message);
    }

    void okOnTheClosingMessageHidesIt()
    {
        answer({true, false, false, false, false});
        QTest::mouseClick(w->BotSi, Qt::LeftButton);
        QVERIFY(!shown(w->PanelFrase));
        QVERIFY(!w->TimerFrase->isActive());
    }

    void statementPanelGrowsBack()
    {
        w->BotCuestioClick();
        QCOMPARE(w->PanelFrase->geometry(), QRect(304, 332, 481, 10));
        QVERIFY(w->TimerFrase->isActive());
        int ticks = 0;
        while (w->TimerFrase->isActive() && ticks < 100) {
            w->TimerFraseTimer();
            ++ticks;
        }
        QCOMPARE(ticks, 22);
        QCOMPARE(w->PanelFrase->geometry(), QRect(304, 222, 481, 220));
    }

    void reviewClickTogglesOneStatement()
    {
        answer({false, false, false, false, true});
        clickRow(w->ListCues, 1);
        QCOMPARE(selectedRows(w->ListCues), QList<int>({1, 4}));  // the last stays selected
        clickRow(w->ListCues, 4);
        QCOMPARE(selectedRows(w->ListCues), QList<int>{1});
    }

    // ---- Pages ----

    void pagesMarksAndFinalList()
    {
        answer({true, true, false, false, false});
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(w->PageCount, 2);
        QCOMPARE(w->CollectedStatements, (std::vector<std::int32_t>{1, 3, 4, 5, 6}));
        QVERIFY(!shown(w->ListCues));
        QVERIFY(!shown(w->PanelFrase));
        QVERIFY(shown(w->PanelSelTit0));
        QCOMPARE(w->LabelTit0->text(), QString("T629"));
        QCOMPARE(w->LabelTit0->x(), 369);
        QCOMPARE(texts(w->ListSel), QStringList({"Investigar", "Curar heridas", "Enseñar a niños"}));

        clickRow(w->ListSel, 0);
        clickRow(w->ListSel, 1);
        clickRow(w->ListSel, 2);  // a third mark leaves only the clicked one
        QCOMPARE(selectedRows(w->ListSel), QList<int>{2});
        clickRow(w->ListSel, 0);
        QCOMPARE(selectedRows(w->ListSel), QList<int>({0, 2}));

        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(w->CurrentPage, 2);
        QCOMPARE(texts(w->ListSel), QStringList({"Cuidar enfermos", "Explicar"}));
        QVERIFY(selectedRows(w->ListSel).isEmpty());
        clickRow(w->ListSel, 1);

        QTest::mouseClick(w->BotFraRet, Qt::LeftButton);  // back: page 1 with its marks
        QCOMPARE(w->CurrentPage, 1);
        QCOMPARE(selectedRows(w->ListSel), QList<int>({0, 2}));
        clickRow(w->ListSel, 2);  // toggles that statement only
        QCOMPARE(selectedRows(w->ListSel), QList<int>{0});

        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QVERIFY(selectedRows(w->ListSel).isEmpty());  // the mark of page 2 was not kept
        clickRow(w->ListSel, 1);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(w->CurrentPage, 3);
        QCOMPARE(w->FinalReview, std::uint8_t(1));
        QCOMPARE(w->LabelTit0->text(), QString("T630"));
        QCOMPARE(w->FinalStatements, (std::vector<std::int32_t>{1, 5}));
        QCOMPARE(texts(w->ListSel), QStringList({"Investigar", "Explicar"}));

        clickRow(w->ListSel, 0);
        clickRow(w->ListSel, 1);  // a single choice
        QCOMPARE(selectedRows(w->ListSel), QList<int>{1});

        QTest::mouseClick(w->BotFraRet, Qt::LeftButton);  // back from the final list to page 2
        QCOMPARE(w->CurrentPage, 2);
        QCOMPARE(w->FinalReview, std::uint8_t(0));
        QCOMPARE(selectedRows(w->ListSel), QList<int>{1});
        QTest::mouseClick(w->BotFraRet, Qt::LeftButton);
        QTest::mouseClick(w->BotFraRet, Qt::LeftButton);  // page 0: the long statements again
        QCOMPARE(w->CurrentPage, 0);
        QVERIFY(shown(w->ListCues));
        QVERIFY(!shown(w->ListSel));
        QVERIFY(!shown(w->PanelSelTit0));
    }

    void titleSlidesIn()
    {
        toFinalList({0}, {});
        QCOMPARE(w->LabelTit0->x(), 369);
        QVERIFY(w->TimerAyu0->isActive());
        int ticks = 0;
        while (w->TimerAyu0->isActive() && ticks < 200) {
            w->TimerAyu0Timer();
            ++ticks;
        }
        QCOMPARE(w->LabelTit0->x(), 77);
        QCOMPARE(ticks, 74);  // 73 moves, then the stop
    }

    void seventeenStatementsOnFourPages()
    {
        std::vector<std::string> statements, professions;
        for (int s = 1; s <= 18; ++s)
            statements.push_back("AC01      Frase " + std::to_string(s));
        for (int p = 1; p <= 9; ++p) {
            char line[80];
            std::snprintf(line, sizeof line, "AC01      %-40s%3d%3d", ("Oficio " + std::to_string(p)).c_str(),
                          2 * p - 1, p == 9 ? 0 : 2 * p);
            professions.push_back(line);
        }
        data->files["cas/fracortas"] = test::joinLines(statements);
        data->files["cas/profesio"] = test::joinLines(professions);
        create();
        answer({true, false, false, false, false});
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(w->PageCount, 4);
        QCOMPARE(w->PageSize, 5);
        QList<int> sizes{w->ListSel->count()};
        for (int g = 2; g <= 4; ++g) {
            QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
            sizes << w->ListSel->count();
        }
        QCOMPARE(sizes, QList<int>({5, 4, 4, 4}));
        // statements 1, 3, ..., 17 then 2, 4, ..., 16, dealt slot by slot: page 4 holds the
        // 4th, 8th, 12th and 16th collected
        QCOMPARE(texts(w->ListSel), QStringList({"Frase 7", "Frase 15", "Frase 6", "Frase 14"}));
    }

    void noShortStatementsShowsAnEmptyPage()
    {
        answer({false, false, false, false, true});
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(w->PageCount, 0);
        QVERIFY(shown(w->ListSel));
        QCOMPARE(w->ListSel->count(), 0);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);  // the same empty page again
        QCOMPARE(w->CurrentPage, 1);
        QCOMPARE(w->ListSel->count(), 0);
        QCOMPARE(w->FinalReview, std::uint8_t(0));
        QTest::mouseClick(w->BotFraRet, Qt::LeftButton);
        QVERIFY(shown(w->ListCues));
    }

    // ---- Results ----

    void resultsOfTheChosenStatement()
    {
        toFinalList({0}, {1});  // Investigar (1) and Explicar (5)
        clickRow(w->ListSel, 0);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QVERIFY(shown(w->PanelResul));
        QVERIFY(shown(w->BotImp));
        QVERIFY(w->TimerAyu->isActive());
        // Ciencia 2.5 (chosen, first code), Salud 1.25 (chosen, second code), Enseñanza 1.0
        QCOMPARE(texts(w->ListResulAct), QStringList({"         T625", "1. Ciencia", "2. Salud"}));
        QCOMPARE(texts(w->ListResulProf), QStringList({"", "- Investigador"}));
        QCOMPARE(selectedRows(w->ListResulAct), QList<int>{1});
        QCOMPARE(selectedRows(w->ListResulProf), QList<int>{1});
        QVERIFY(shown(w->ListTit));
        QVERIFY(w->ListTit->toPlainText().isEmpty());  // nothing until the mouse comes
        QVERIFY(shown(w->ListResProf));
        QCOMPARE(w->ListResProf->count(), 0);
        QCOMPARE(w->LastProfessionRow, 1);
        QCOMPARE(w->LastActivityRow, 1);

        const int hp = w->ItemHeightProf, ha = w->ItemHeightAct;
        hover(w->ListResulProf, 1, hp);  // the empty first row changes nothing
        QVERIFY(w->ListTit->toPlainText().isEmpty());
        hover(w->ListResulProf, 2, hp);
        QCOMPARE(w->LabelTit3->text(), QString("- Investigador"));
        QCOMPARE(w->ListTit->toPlainText(), QString("      T627:\nFísica"));

        hover(w->ListResulAct, 3, ha);
        QCOMPARE(texts(w->ListResProf),
                 QStringList({"     T624 2.", "- Investigador", "- Médico", "- Maestro", "- Médico"}));
        QCOMPARE(selectedRows(w->ListResulAct), QList<int>{2});
        clickAt(w->ListResulAct, 3, ha);  // freezes the details
        QCOMPARE(w->DetailsFrozen, std::uint8_t(1));
        hover(w->ListResulAct, 2, ha);
        QCOMPARE(w->ListResProf->item(0)->text(), QString("     T624 2."));
        sendMouse(w->PanelResul, QEvent::MouseMove, {5, 5});  // the panel's background unfreezes
        QCOMPARE(w->DetailsFrozen, std::uint8_t(0));
        hover(w->ListResulAct, 2, ha);
        QCOMPARE(texts(w->ListResProf), QStringList({"     T624 1.", "- Investigador"}));

        emit w->degradeMapa2->mouseMoved({1, 1});  // the window's background hides the details
        QVERIFY(!shown(w->ListTit));
        QVERIFY(!shown(w->ListResProf));

        QTest::mouseClick(w->BotFraRet, Qt::LeftButton);  // back: the final list stays
        QVERIFY(!shown(w->PanelResul));
        QVERIFY(!shown(w->BotImp));
        QVERIFY(shown(w->ListSel));
        QCOMPARE(w->FinalReview, std::uint8_t(1));
    }

    void noChoiceListsNoProfession()
    {
        toFinalList({0}, {1});
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(w->ListResulProf->count(), 0);
        // Ciencia 1.0 and Enseñanza 1.0 in activity order, Salud 0.5
        QCOMPARE(texts(w->ListResulAct), QStringList({"         T625", "1. Ciencia", "2. Enseñanza"}));
        QVERIFY(!shown(w->ListTit));
    }

    void professionNamesOnce()
    {
        // Salud alone: page 1 holds 3, 1, 6 and page 2 holds 4, 5; statement 4 is chosen
        answer({false, true, false, false, false});
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(texts(w->ListSel), QStringList({"Curar heridas", "Explicar"}));
        clickRow(w->ListSel, 0);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        clickRow(w->ListSel, 0);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(texts(w->ListResulProf), QStringList({"", "- Investigador", "- Médico"}));
        QCOMPARE(texts(w->ListResulAct), QStringList({"         T625", "1. Salud", "2. Enseñanza"}));
        hover(w->ListResulProf, 3, w->ItemHeightProf);
        QCOMPARE(w->ListTit->toPlainText(), QString("      T627:\nMedicina\nMedicina\n      T47:\nCuidados Auxiliares"));
    }

    void labelsSlideIn()
    {
        toFinalList({0}, {});
        clickRow(w->ListSel, 0);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QCOMPARE(w->LabelTit1->x(), 729 / 3);
        QCOMPARE(w->LabelActi->x(), 729 / 2);
        int ticks = 0;
        while (w->TimerAyu->isActive() && ticks < 500) {
            w->TimerAyuTimer();
            ++ticks;
            if (ticks == 70)
                QCOMPARE(w->LabelActi->x(), 364);  // still waiting
        }
        QCOMPARE(w->LabelTit1->x(), 19);
        QCOMPARE(w->LabelActi->x(), 20);
        QCOMPARE(ticks, 156);
    }

    // ---- Printing ----

    void printsTheResults()
    {
        toFinalList({0}, {1});
        clickRow(w->ListSel, 0);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);

        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("r.pdf");
        desk->dialogAnswers.enqueue(typeAndAnswer("Lucía", kModalYes));
        QTest::mouseClick(w->BotImp, Qt::LeftButton);
        SetPrintSurface(nullptr);

        QCOMPARE(StudentName.str(), std::string("Lucía"));
        QCOMPARE(page.documents, 1);
        QCOMPARE(PrintLineCount, 16);
        QCOMPARE(PrintBuffer[0].str(), std::string("Lucía"));
        const QStringList printed = test::printLines();
        QCOMPARE(printed, QStringList({"T648", "", "T124", "T644", "      - T645", "- Investigador",
                                       "          T627:", "    - Física", "", "T642", "         T625",
                                       "1. Ciencia", "2. Salud", "", "     T624 1.:", " - Investigador"}));
        const auto* bold = page.pages[0].find("- Investigador");
        QVERIFY(bold && bold->bold);
        const auto* plain = page.pages[0].find("    - Física");
        QVERIFY(plain && !plain->bold);
        QCOMPARE(page.pages[0].find("T648")->family, QString("Arial"));
        QCOMPARE(page.pages[0].find("T648")->pointSize, 12);
        QCOMPARE(BoldLines[0], 0);  // cleared after the job
    }

    // A studies line longer than a print line goes on over the next line, whole; the lines
    // after it keep their bold.
    void longLinesWrapOnPaper()
    {
        DegreeNames[2] = "Física de los materiales avanzados y de la materia blanda I";  // 60 bytes
        QCOMPARE(DegreeNames[2].str().size(), std::size_t(60));
        toFinalList({0}, {1});
        clickRow(w->ListSel, 0);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);

        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->printToPdf = QDir::temp().filePath("tavrino-profe-long.pdf");
        desk->dialogAnswers.enqueue(typeAndAnswer("Lucía", kModalYes));
        QVERIFY(shown(w->BotImp));
        QTest::mouseClick(w->BotImp, Qt::LeftButton);
        SetPrintSurface(nullptr);

        QCOMPARE(PrintLineCount, 17);
        const QStringList strings = page.pages[0].strings();
        QVERIFY(strings.contains("    - Física de los materiales avanzados y de la materia blanda"));
        QVERIFY(strings.contains("    I"));
        for (const char* heading : {"- Investigador", "T642"}) {
            const auto* bold = page.pages[0].find(heading);
            QVERIFY2(bold && bold->bold, heading);
        }
    }

    void cancellingTheNamePrintsNothing()
    {
        toFinalList({0}, {1});
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->printToPdf = "/tmp/never.pdf";
        desk->dialogAnswers.enqueue(typeAndAnswer("Lucía", kModalNo));
        QTest::mouseClick(w->BotImp, Qt::LeftButton);
        SetPrintSurface(nullptr);
        QCOMPARE(page.documents, 0);
        QVERIFY(StudentName.empty());
    }

    // ---- Leaving ----

    void leaving_data()
    {
        QTest::addColumn<bool>("assistant");
        QTest::addColumn<bool>("fromStudies");
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("to");  // "", "main", "assistant"
        QTest::newRow("question, yes") << false << false << kModalYes << 1 << "main";
        QTest::newRow("question, no") << false << false << kModalNo << 1 << "";
        QTest::newRow("assistant, no question") << true << false << kModalNo << 0 << "assistant";
        QTest::newRow("studies list asks even for the assistant") << true << true << kModalYes << 1 << "main";
        QTest::newRow("studies list, no") << false << true << kModalNo << 1 << "";
    }
    void leaving()
    {
        QFETCH(bool, assistant);
        QFETCH(bool, fromStudies);
        QFETCH(int, reply);
        QFETCH(int, questions);
        QFETCH(QString, to);
        QWidget mainWindow, assistantWindow;
        SetWindow(WindowId::form0, &mainWindow);
        SetWindow(WindowId::Form5, &assistantWindow);
        AssistantActive = assistant;
        toFinalList({0}, {1});
        clickRow(w->ListSel, 0);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        hover(w->ListResulProf, 2, w->ItemHeightProf);
        w->show();

        QString question, second;
        desk->dialogAnswers.enqueue([&](QDialog& d) {
            question = d.findChild<QLabel*>("LabelNombre")->text();
            const auto* l2 = d.findChild<QLabel*>("LabelNombre2");
            second = l2->isVisibleTo(&d) ? l2->text() : QString();
            return reply;
        });
        if (fromStudies)
            sendMouse(w->ListTit->viewport(), QEvent::MouseButtonPress, {5, 5});
        else
            QTest::mouseClick(w->BotAcabar, Qt::LeftButton);

        QCOMPARE(desk->dialogs, questions);
        if (questions) {
            QCOMPARE(question, QString("T649"));
            QCOMPARE(second, fromStudies ? QString("T650") : QString());
        }
        QCOMPARE(w->FromStudiesList, std::uint8_t(0));
        QCOMPARE(w->isVisible(), to.isEmpty());
        QCOMPARE(mainWindow.isVisible(), to == "main");
        QCOMPARE(assistantWindow.isVisible(), to == "assistant");
        QCOMPARE(shown(w->PanelResul), to != "main");
        if (to == "main")
            for (QWidget* c : {(QWidget*)w->BotImp, (QWidget*)w->ListSel, (QWidget*)w->PanelSelTit0,
                               (QWidget*)w->ListCues, (QWidget*)w->ListResProf})
                QVERIFY(!shown(c));
        AssistantActive = 0;
    }

    void closeBoxAsksAndNoKeepsTheWindow()
    {
        toFinalList({0}, {1});
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        w->show();
        desk->answerDialog(kModalNo);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QVERIFY(!w->TimerAyu->isActive());
        QVERIFY(shown(w->PanelResul));
        desk->answerDialog(kModalYes);
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
    }

    void newQuestionnaireStartsClean()
    {
        AssistantActive = 1;
        toFinalList({0}, {1});
        clickRow(w->ListSel, 0);
        QTest::mouseClick(w->BotFraSig, Qt::LeftButton);
        QTest::mouseClick(w->BotAcabar, Qt::LeftButton);  // back to the assistant, nothing hidden
        AssistantActive = 0;
        w->BotCuestioClick();
        for (QWidget* c : {(QWidget*)w->PanelResul, (QWidget*)w->BotImp, (QWidget*)w->ListSel,
                           (QWidget*)w->PanelSelTit0})
            QVERIFY(!shown(c));
        QVERIFY(shown(w->ListCues));
        QVERIFY(selectedRows(w->ListCues).isEmpty());
        QCOMPARE(w->CurrentPage, 0);
    }

    // ---- The window set ----

    void joinsTheWindowSet()
    {
        w.reset();
        QVERIFY(CreateWindow(WindowId::profe));
        QVERIFY(profe);
        QCOMPARE(WindowOf(WindowId::profe), static_cast<QWidget*>(profe));
        QVERIFY(CallHandler(profe, "BotCuestioClick"));  // as the main menu and the assistant call it
        QVERIFY(shown(profe->PanelFrase));
        QCOMPARE(profe->LabelFrase0->text(), QString("T631"));
        DeleteWindow(WindowId::profe);
        QVERIFY(!profe);
    }
};

QTEST_MAIN(TestProfe)
#include "test_profe.moc"
