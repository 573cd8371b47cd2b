// The itineraries window over a small data folder: what it loads at creation, the screening
// and complete questionnaires in the grid, results, studies panel, printing, saving, leaving.
//
// "cuestion": statements 1..35 yes/no of weight 5 ("52"), 36..40 graded of weight 3 ("33").
// Categories: itinerary c (1..13) statement c, itineraries 1..5 also statement 35 + c; advice
// areas 14..19 statements 2c - 7 and 2c - 6 (21..32). "itinerar": "Itin n", "Adv n", "Res n".
// "fp2": -Agraria, Jardinería, -|Artes, Alfarería, -!Deportes, Fútbol. "cuesgm": 11 areas,
// statements "12..." and "30...".
#include "controls.h"
#include "fixture.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "widgethelpers.h"

#include "dialogs/aviso.h"
#include "guidance/itinerarios.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"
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
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace tavrino;
using test::sendMouse;
using test::typeAndAnswer;

namespace {

// Data files are written in Latin-1 bytes, so accented names are converted before they are joined
// into a file.
std::string latin1(const QString& s) { return s.toLatin1().toStdString(); }

// Each line gets "\r\n", the last included.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// Interface text n as a QString for comparisons with captions and list lines.
QString T(int n) { return QString::fromUtf8(UIText(n)); }

// Relative luminance and contrast ratio of two colours (1 = the same, 21 = black on white).
double luminance(QColor c)
{
    // Each channel is made linear: values up to 0.03928 are divided by 12.92, higher ones go
    // through the power 2.4. The weights make green count most: white gives 1 and black 0.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 added to each side keeps black from dividing by zero: black on white is 1.05 / 0.05
    // = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a button's caption with its body, as the button is drawn: the darkest pixel
// of its middle against the body at its left edge.
double captionContrast(QWidget* button)
{
    // The button is grabbed as painted, so the colours tested are those on screen, disabled state
    // included.
    const QImage pic = button->grab().toImage();
    const int mid = pic.height() / 2;
    // The body colour is taken 4 pixels in from the left edge at mid height, where no caption is
    // drawn.
    const QColor body = pic.pixelColor(4, mid);
    QColor darkest = body;
    // Only the middle half of the rows and all but 6 pixels at each side are searched, so the
    // border does not count as caption.
    for (int y = pic.height() / 4; y < pic.height() * 3 / 4; ++y)
        for (int x = 6; x < pic.width() - 6; ++x)
            if (luminance(pic.pixelColor(x, y)) < luminance(darkest)) darkest = pic.pixelColor(x, y);
    return contrast(darkest, body);
}

// The interface text n of a language folder of the sample data, as the program reads it.
std::string sampleText(const std::string& language, int n)
{
    // The lines come from the sample data's "textos" file of the language and are converted and
    // trimmed as the program does; a number outside the file gives an empty text.
    const auto lines = test::sampleDataLines(language + "/textos");
    return n >= 1 && n <= int(lines.size()) ? TrimTrailingBlanks(Latin1ToUtf8(lines[std::size_t(n - 1)])) : "";
}

// Holds the bytes of every data file by its path in the data folder; install writes them, so a
// test can change a file's bytes before the window is created again.
struct ItinerFixture {
    test::DataFixture fx;
    std::map<std::string, std::string> files;

    ItinerFixture()
    {
        std::vector<std::string> cuestion;
        // Statements 1..35 start "52", 36..40 start "33".
        for (int i = 1; i <= 40; ++i)
            cuestion.push_back((i <= 35 ? "52Frase " : "33Tarde ") + std::to_string(i));
        files["cas/cuestion"] = joinLines(cuestion);
        std::vector<std::string> cuesgm;
        // Eleven area lines come first, then two statements whose leading digits carry their
        // codes.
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
        // Six blocks, each a "*T" heading followed by 25 lines whose first reads "Nivel".
        for (int t = 1; t <= 6; ++t) {
            asigna.push_back("*T" + std::to_string(t));
            for (int k = 1; k <= 25; ++k) asigna.push_back(k == 1 ? "Nivel" : "");
        }
        files["cas/asignagm"] = joinLines(asigna);
        files["datfpmphp"] = joinLines({"0;0;0;0;0;0;0", "1;0;0;3;1;0;0", "0;0;0;0;0;0;0",
                                        "1;0;0;5;2;0;0", "0;0;0;0;0;0;0", "1;0;0;1;1;2;0"});
        // An empty file, written so that opening it succeeds.
        files["datluggmphp"] = "";
    }

    // Files named in without are not written, so a test can start the window with one file gone.
    void install(const std::vector<std::string>& without = {})
    {
        for (const auto& [name, bytes] : files)
            if (std::find(without.begin(), without.end(), name) == without.end())
                fx.write(name, bytes);
        // A small white fondo.jpg is written with the data files.
        QImage background(8, 8, QImage::Format_RGB32);
        background.fill(Qt::white);
        background.save(QString::fromStdString(fx.path("fondo.jpg").string()), "JPG");
        // The data folder and the "cas/" language folder are set before the window reads its
        // files.
        DataDir = fx.dir();
        LanguageFolder = "cas/";
        StartupFailed = 0;
        // Every interface text becomes "T<n>", so an expected caption is T(n) and a wrong number
        // shows in the failure.
        for (int n = kUITextFirstLine; n <= kUITextLastLine; ++n) AssignUIText(n, "T" + std::to_string(n));
        for (int c = 1; c <= 4; ++c) centreCount(c) = 0;
        ProfessionCount = 5;  // the degrees window's list, which "datfpmphp" names
        for (auto& row : EsoQuestionCategories) row.fill(0);
        // Same layout as the screening categories: element 0 holds the count, elements 1.. the
        // statements.
        auto category = [](int c, std::initializer_list<int> s) {
            auto& row = EsoQuestionCategories[std::size_t(c)];
            int k = 0;
            for (int v : s) row[std::size_t(++k)] = std::uint8_t(v);
            row[0] = std::uint8_t(k);
        };
        // Itineraries 1..5 hold statements c and 35 + c, 6..13 only c; advice areas 14..19 hold 2c
        // - 7 and 2c - 6, so area 14 has 21 and 22 and area 19 has 31 and 32.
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
    // A fresh desktop records messages, dialogs and save requests in every test.
    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TForm2> w;
    // Messages from data reading, collected by the handler set in init.
    QStringList dataMessages;

    // The old window goes first, then the files are written again and the given texts override the
    // T<n> ones, so the new TForm2 reads the current data.
    void create(const std::vector<std::string>& without = {}, const std::map<int, std::string>& texts = {})
    {
        w.reset();
        data->install(without);
        for (const auto& [n, text] : texts) AssignUIText(n, text);
        w = std::make_unique<TForm2>();
        w->show();
    }

    // The window's control called name.
    template <class T = QWidget>
    T* at(const char* name) const
    {
        // Controls are found by object name in the window under test.
        return test::control<T>(w.get(), name);
    }
    bool press(const char* name) const { return test::Press(w.get(), name); }
    // A questionnaire opened from the questionnaire menu.
    bool open(const char* questionnaire) const { return press("botCuestio") && press(questionnaire); }
    // Help lines are labels named LabelAyu1, LabelAyu2, ...
    QLabel* helpLine(int k) const { return at<QLabel>(qPrintable(QStringLiteral("LabelAyu%1").arg(k))); }

    QTableWidget* grid() { return at<QTableWidget>("Gcuestio"); }
    QString cell(int row, int col)
    {
        auto* i = grid()->item(row - 1, col);
        return i ? i->text() : QString("<none>");
    }
    // Each click goes to the statement's cell in column 0; the loop stops at the first press that
    // fails.
    bool clickRow(int row, int times = 1)
    {
        for (int k = 0; k < times; ++k)
            if (!test::PressCell(grid(), row - 1, 0))
                return false;
        return true;
    }
    // Yes to statements 1..yes of the screening, through the grid.
    bool answerYes(int yes)
    {
        for (int i = 1; i <= yes; ++i)
            if (!clickRow(i))
                return false;
        return true;
    }
    // The lines of the list called name, as it shows them.
    QStringList rows(const char* name) const { return test::items(at<QListWidget>(name)); }
    QStringList resultLines() const { return rows("ListresCues"); }
    // Nine ticks cover the longest bubble the tests read, eight lines shown one per tick.
    void tickHelp()
    {
        for (int k = 0; k < 9; ++k) w->TimerAyudaTimer();
    }

private slots:
    void init()
    {
        // State handed between windows is reset and a new desktop is made before each test.
        ResetHandOverState();
        desk = std::make_unique<test::RecordingDesktop>();
        dataMessages.clear();
        // Data messages are captured in a list instead of being shown, so tests can compare them.
        SetMessageHandler([this](const std::string& s) { dataMessages << QString::fromStdString(s); });
        AssistantActive = 0;
        StudentName.clear();
        // Set before the window is created; creationLoadsTheTables checks it stays 12 afterwards.
        ItineraryCount = 12;  // as the degrees window, created before this one, leaves it
        data = std::make_unique<ItinerFixture>();
        create();
    }
    void cleanup()
    {
        // The window goes first, then the registered windows are forgotten, the desktop dropped
        // and the handler, texts and print surface cleared, so no test sees another's state.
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
        // Loading the fixture must raise no data message and no desktop message.
        QCOMPARE(dataMessages.join(" | "), QString());
        QCOMPARE(desk->messages, QStringList());
        QCOMPARE(int(StartupFailed), 0);
        // "cuestion" has 40 lines.
        QCOMPARE(QuestionCount, 40);
        QCOMPARE(MediumQuestionnaireIntroCount, 11);
        QCOMPARE(MediumQuestionnaireIntro[11].str().substr(0, 7), std::string("Area 11"));
        QCOMPARE(MediumQuestionnaireCount, 2);
        QCOMPARE(MediumQuestionnaire[1].str().substr(0, 14), std::string("12Estoy en dos"));
        // Each code digit is read from the front of the statement: "12Estoy en dos" gives 1 and 2,
        // "30Otra cosa" gives 3 first.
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
        // Itinerary lines are padded to 54 characters.
        QCOMPARE(int(Itineraries[1].size()), 54);  // padded to 54 for later readers
        QCOMPARE(AdviceTexts[1].str().substr(0, 10), std::string("RESULTADOS"));
        QCOMPARE(int(AdviceTexts[7].size()), 35);
        QCOMPARE(ResultTexts[1].str().substr(0, 6), std::string("Res 30"));
        QCOMPARE(ResultTextCount, 30);
        // The program-wide count of itineraries stays 12 for the degrees window's tree.
        QCOMPARE(ItineraryCount, 12);
        QCOMPARE(ItinerarLineCount, 59);
        QCOMPARE(w->windowTitle(), T(338));
        QCOMPARE(at<GradientButton>("BotCuestio3")->text(), T(91));
        QCOMPARE(at<GradientButton>("BotCuestio3")->toolTip(), T(75));
        // The year label is T(175) and the school year on a second line.
        QCOMPARE(at<QLabel>("LabelAno")->text(), T(175) + "\n2025/26");
        // The questionnaire panel stays hidden until a questionnaire is opened.
        QVERIFY(at<Panel>("PanelCuestio")->isHidden());
    }

    void missingFile_data()
    {
        QTest::addColumn<QString>("file");
        // One row for each data file the window reads at creation.
        for (const char* f : {"cas/cuestion", "cas/cuesgm", "cas/itinerar", "cas/fp2", "cas/asignagm",
                              "datfpmphp"})
            QTest::newRow(f) << QString(f);
    }
    void missingFile()
    {
        QFETCH(QString, file);
        dataMessages.clear();
        // The file is removed from the folder and left out of install, so the window meets it
        // missing.
        std::filesystem::remove(data->fx.path(file.toStdString()));
        create({file.toStdString()});
        QVERIFY(!dataMessages.isEmpty());
        // The first message must be the missing-file message with the full path, and StartupFailed
        // is set to 1.
        QCOMPARE(dataMessages.first(),
                 QString::fromStdString(MissingFileMessage(data->fx.dir() + file.toStdString())));
        QCOMPARE(int(StartupFailed), 1);
    }

    void areaCodeNotADigit()
    {
        // Thirteen lines: eleven area lines and two statements, the second starting with "x", not
        // a digit.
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
        // The questionnaire button opens the questionnaire menu; BotCuestio3 opens the screening.
        QVERIFY(press("botCuestio"));
        QVERIFY(at<Panel>("PanelMenu2")->isVisible());
        QVERIFY(press("BotCuestio3"));
        QVERIFY(at<Panel>("PanelCuestio")->isVisible());
        QVERIFY(at<Panel>("PanelMenu2")->isHidden());
        QVERIFY(at<GradientButton>("BitAcabarLogse")->isHidden());
        QVERIFY(!at<GradientButton>("botCuestio")->isEnabled());
        // The screening shows only statements 1..35.
        QCOMPARE(grid()->rowCount(), 35);
        QCOMPARE(grid()->horizontalHeaderItem(0)->text(), T(52));
        // The score column's heading is the whole word, with room to spare.
        QCOMPARE(grid()->horizontalHeaderItem(2)->text(), QString("Nota"));
        // The heading must be wider than the word by more than 16 pixels.
        QVERIFY(grid()->horizontalHeader()->sectionSize(2)
                > grid()->horizontalHeader()->fontMetrics().horizontalAdvance("Nota") + 16);
        // The questionnaire button, disabled while a questionnaire is open, stays readable.
        QVERIFY(!at<GradientButton>("botCuestio")->isEnabled());
        // A contrast of at least 4.5 is required; the measured value is the failure message.
        QVERIFY2(captionContrast(at<GradientButton>("botCuestio")) >= 4.5,
                 qPrintable(QString::number(captionContrast(at<GradientButton>("botCuestio")))));
        QCOMPARE(cell(1, 0).trimmed(), QString("Frase 1"));
        QCOMPARE(cell(35, 0).trimmed(), QString("Frase 35"));
        QCOMPARE(cell(1, 1), QString());  // option 1 shows nothing until the first click
        QCOMPARE(at<QPushButton>("AcabarCues")->text(), T(222));
        // Help bubble, step 31: one line every tick, then it stops.
        QVERIFY(at<Panel>("payuda")->isVisible());
        QVERIFY(at<QTimer>("TimerAyuda")->isActive());
        tickHelp();
        QCOMPARE(helpLine(1)->text(), T(207));
        QCOMPARE(helpLine(6)->text(), T(212));
        // The screening's bubble has six lines, after which the timer stops.
        QCOMPARE(helpLine(7)->text(), QString());
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());
    }

    void answersCycleThroughTheOptions()
    {
        QVERIFY(open("BotCuestio1"));
        // Statement 1 is yes/no: one click shows T(141) and three stars, a second goes back to
        // T(140) with no stars.
        QVERIFY(clickRow(1));
        QCOMPARE(cell(1, 1), T(141));
        QCOMPARE(cell(1, 2), QString("***"));
        QVERIFY(clickRow(1));
        QCOMPARE(cell(1, 1), T(140));
        QCOMPARE(cell(1, 2), QString());
        // Statement 36 is graded: three clicks from option 1 reach option 4, T(139) with three
        // stars.
        QVERIFY(clickRow(36, 3));
        QCOMPARE(cell(36, 1), T(139));
        QCOMPARE(cell(36, 2), QString("***"));
        // Enter answers the current row; other keys do not.
        grid()->setCurrentCell(36, 0);
        QTest::keyClick(grid(), Qt::Key_Return);
        QCOMPARE(cell(37, 1), T(137));
        QTest::keyClick(grid(), Qt::Key_A);
        QCOMPARE(cell(37, 1), T(137));
    }

    void screeningVerdict_data()
    {
        QTest::addColumn<int>("yes");
        QTest::addColumn<QString>("line4");
        QTest::addColumn<QString>("line13");
        QTest::addColumn<bool>("passed");
        // 16 yes give 4.6, almost passed; 18 give 5.1, sufficient; 25 give about 7.1, high.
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
        QVERIFY(open("BotCuestio3"));
        QVERIFY(answerYes(yes));
        QVERIFY(press("BotResCues"));
        const QStringList lines = resultLines();
        // The verdict has 13 lines, as in the engine test.
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0].trimmed(), QString("RESULTADOS"));
        QCOMPARE(lines[3], line4);
        QCOMPARE(lines[12], line13);
        QVERIFY(at<QListWidget>("ListresCues")->isVisible());
        QVERIFY(grid()->isHidden());
        QVERIFY(at<QPushButton>("BotContinuar")->isVisible());
        // BotContinuar sits 4 pixels above AcabarCues and 10 pixels right of its right edge.
        QCOMPARE(at<QPushButton>("BotContinuar")->y(), at<QPushButton>("AcabarCues")->y() - 4);
        QCOMPARE(at<QPushButton>("BotContinuar")->x(),
                 at<QPushButton>("AcabarCues")->geometry().right() + 1 + 10);
        // A verdict cannot be printed or saved.
        QVERIFY(at<QPushButton>("ImpResul")->isHidden());
        QVERIFY(at<QPushButton>("grabar")->isHidden());
        // The verdict uses 13 points plus FontSizeCorrection; complete results use 11.
        QCOMPARE(at<QListWidget>("ListresCues")->font().pointSize(), 13 + FontSizeCorrection);
        QCOMPARE(at<QPushButton>("BotResCues")->text(), T(328));
        // No studies panel and no hint after a verdict.
        for (int row = 0; row < lines.size(); ++row) {
            QVERIFY(test::PressRow(at<QListWidget>("ListresCues"), row));
            QVERIFY(at<Panel>("PanelCar")->isHidden());
        }
        // Passed, it continues into the complete questionnaire; failed, it closes.
        QVERIFY(press("BotContinuar"));
        QCOMPARE(grid()->isVisible(), passed);
        QCOMPARE(grid()->rowCount(), passed ? 40 : 35);
    }

    // The almost-passed verdict is shown once; then the plain low verdict.
    void almostPassedOnlyOnce()
    {
        // Sixteen yes give the almost-passed verdict the first time.
        QVERIFY(open("BotCuestio3"));
        QVERIFY(answerYes(16));
        QVERIFY(press("BotResCues"));
        QCOMPARE(resultLines()[3], T(146));
        // Pressing the results button again goes back to the grid, and its caption becomes T(45).
        QVERIFY(press("BotResCues"));
        QVERIFY(grid()->isVisible());
        QCOMPARE(at<QPushButton>("BotResCues")->text(), T(45));
        // The same answers now give the plain low verdict.
        QVERIFY(press("BotResCues"));
        QCOMPARE(resultLines()[3], T(150));
        QCOMPARE(resultLines()[12], T(202));
    }

    // "Continuar" goes with the verdict it follows: back on the questions it is gone, so changed
    // answers are not carried on by the verdict of before.
    void continueGoesWithItsVerdict()
    {
        // medio is registered as the Form3 window so its visibility can be checked.
        QWidget medio;
        SetWindow(WindowId::Form3, &medio);
        QVERIFY(open("BotCuestio3"));
        QVERIFY(press("BotResCues"));  // nothing answered: not passed
        QVERIFY(at<QPushButton>("BotContinuar")->isVisible());
        QVERIFY(press("BotResCues"));  // back to the questions
        QVERIFY(grid()->isVisible());
        QVERIFY(at<QPushButton>("BotContinuar")->isHidden());
        // Twenty yes give about 5.7, sufficient.
        QVERIFY(answerYes(20));
        QVERIFY(press("BotResCues"));
        QCOMPARE(resultLines()[3], T(144));
        QVERIFY(press("BotContinuar"));  // passed: on to the complete questionnaire
        // Passed, the intermediate-level window stays hidden and the complete questionnaire opens.
        QVERIFY(medio.isHidden());
        QCOMPARE(grid()->rowCount(), 40);
    }

    // A passed screening continues into the complete questionnaire at statement 36 with the
    // screening answers kept.
    void passedScreeningContinues()
    {
        // Twenty yes on the screening, then on through its verdict.
        QVERIFY(open("BotCuestio3"));
        QVERIFY(answerYes(20));
        QVERIFY(press("BotResCues"));
        QVERIFY(press("BotContinuar"));
        QVERIFY(at<QPushButton>("BotContinuar")->isHidden());
        QCOMPARE(grid()->rowCount(), 40);
        // Screening answers are kept: statement 20 still reads yes.
        QCOMPARE(cell(20, 1), T(141));
        QCOMPARE(cell(36, 0).trimmed(), QString("Tarde 36"));
        // The current row is 35, counted from 0: statement 36, the first later one.
        QCOMPARE(grid()->currentRow(), 35);
        QVERIFY(grid()->isVisible());
        // Statement 36 at option 4 counts for itinerary 1.
        QVERIFY(clickRow(36, 3));
        QVERIFY(press("BotResCues"));
        const QStringList lines = resultLines();
        QCOMPARE(lines[16].left(6), QString("Itin 1"));  // statement 36 counts for itinerary 1
        QVERIFY(at<QPushButton>("ImpResul")->isVisible());
        QVERIFY(at<QPushButton>("grabar")->isVisible());
        // Complete results can be printed and saved and use the smaller font.
        QCOMPARE(at<QListWidget>("ListresCues")->font().pointSize(), 11 + FontSizeCorrection);
    }

    // A failed screening leads to the intermediate-level questionnaire in place of this window,
    // which shows its menu again when it comes back.
    void failedScreeningLeadsOn()
    {
        QWidget medio;
        // medio is registered as the Form3 window so the hand-over can be seen.
        SetWindow(WindowId::Form3, &medio);
        // The mode is cleared first so the 1 seen afterwards comes from this hand-over.
        MedioQuestionnaireMode = 0;
        QVERIFY(open("BotCuestio3"));
        QVERIFY(press("BotResCues"));
        QVERIFY(press("BotContinuar"));
        QVERIFY(medio.isVisible());
        QVERIFY(w->isHidden());
        QCOMPARE(int(MedioQuestionnaireMode), 1);
        QVERIFY(at<Panel>("PanelCuestio")->isHidden());
        // The window is hidden, so its panels are checked with isVisibleTo.
        QVERIFY(at<Panel>("PanelMenu2")->isVisibleTo(w.get()));
        QVERIFY(at<GradientButton>("BitAcabarLogse")->isVisibleTo(w.get()));
        // Ended: opened again, it asks whether to start again.
        w->show();
        QVERIFY(open("BotCuestio1"));
        // Opening a questionnaire again asks one question.
        QCOMPARE(desk->dialogs, 1);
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
        QVERIFY(open("BotCuestio3"));
        // Three yes answers are given, then the questionnaire is ended.
        QVERIFY(answerYes(3));
        QVERIFY(press("AcabarCues"));
        QVERIFY(at<Panel>("PanelCuestio")->isHidden());
        // A name is set so the test can see whether starting again clears it.
        StudentName = "Ana";
        // The queued answer replies to that question.
        desk->dialogAnswers.enqueue([reply](QDialog&) { return reply == QMessageBox::Yes ? kModalYes : kModalNo; });
        QVERIFY(press("botCuestio"));
        QVERIFY(press("BotCuestio3"));
        QCOMPARE(desk->dialogs, 1);
        if (reply == QMessageBox::Yes) {
            // Yes starts over with the screening: answers and name are gone.
            QCOMPARE(grid()->rowCount(), 35);
            QCOMPARE(cell(2, 1), QString());
            QVERIFY(StudentName.empty());
        } else {
            // The complete questionnaire with the answers of before.
            QCOMPARE(grid()->rowCount(), 40);
            QCOMPARE(cell(2, 1), T(141));
            QCOMPARE(cell(40, 0).trimmed(), QString("Tarde 40"));
            QCOMPARE(StudentName.str(), std::string("Ana"));
        }
    }

    // ---- Results of the complete questionnaire ----

    void completeResultsAndStudies()
    {
        QVERIFY(open("BotCuestio1"));
        // Statement 3 answered yes gives itinerary 3 points over the screening statements.
        QVERIFY(clickRow(3, 1));      // itinerary 3 over the screening statements
        // Statement 38, three clicks to option 4, gives itinerary 3 points over the later
        // statements.
        QVERIFY(clickRow(38, 3));     // and the later ones
        QVERIFY(press("BotResCues"));
        QCOMPARE(resultLines()[16].left(6), QString("Itin 3"));
        QCOMPARE(resultLines()[9].trimmed(), QString("Adv 26"));
        tickHelp();
        // The results bubble shows T(213) through T(220), eight lines.
        QCOMPARE(helpLine(1)->text(), T(213));
        QCOMPARE(helpLine(8)->text(), T(220));
        // Line 16 opens nothing; line 17 the best itinerary.
        QVERIFY(test::PressRow(at<QListWidget>("ListresCues"), 15));
        QVERIFY(at<Panel>("PanelCar")->isHidden());
        QVERIFY(test::PressRow(at<QListWidget>("ListresCues"), 16));
        QVERIFY(at<Panel>("PanelCar")->isVisible());
        QStringList car = rows("ListCar");
        // The panel opens with the itinerary's name, indented three spaces and padded to 54, then
        // its titles under headed groups.
        QCOMPARE(car, QStringList({"   " + QString("Itin 3").leftJustified(54), "", "- T80", "Higiene", "",
                                   "- T84 T46", "Medicina"}));
        // The second ranked (itinerary 1): a title named twice is listed twice.
        QVERIFY(test::PressRow(at<QListWidget>("ListresCues"), 17));
        car = rows("ListCar");
        // Laboratorio appears twice because its record names this itinerary twice.
        QCOMPARE(car.mid(2), QStringList({"- T80", "Laboratorio", "Laboratorio", "", "- T84 T46",
                                          QString::fromUtf8("Física"), QString::fromUtf8("Química")}));
        QVERIFY(press("BotCerrar"));
        QVERIFY(at<Panel>("PanelCar")->isHidden());
        // Back to the grid: the answers stay.
        QVERIFY(press("BotResCues"));
        // Answers are kept after the panel closes and the grid returns.
        QCOMPARE(cell(38, 1), T(139));
        QVERIFY(at<QPushButton>("ImpResul")->isHidden());
    }

    // The line of the best itinerary over the later statements shows that itinerary's icon, also
    // when it gave no second advice (here because itinerary 1 is first over all statements).
    void laterBestLineShowsItsOwnIcon()
    {
        QVERIFY(open("BotCuestio1"));
        // Itinerary 1 gains on statement 1, itinerary 3 on statement 38.
        QVERIFY(clickRow(1, 1));   // itinerary 1 over the screening statements
        QVERIFY(clickRow(38, 3));  // itinerary 3 over the later ones
        QVERIFY(press("BotResCues"));
        auto* results = at<QListWidget>("ListresCues");
        QCOMPARE(results->item(16)->text().left(6), QString("Itin 1"));
        QCOMPARE(results->item(24)->text().left(6), QString("Itin 3"));
        QVERIFY(results->item(10)->text().trimmed().isEmpty());  // no second advice
        // Rows 16 to 21 are searched for itinerary 3's ranked line.
        int ranked = -1;  // the ranked line of itinerary 3
        for (int row = 16; row <= 21; ++row)
            if (results->item(row)->text().startsWith(QLatin1String("Itin 3"))) ranked = row;
        QVERIFY(ranked > 16);
        // The list is scrolled to row 24, and all three rows must be in view so the picture holds
        // their icons.
        results->scrollToItem(results->item(24));
        for (int row : {16, ranked, 24})
            QVERIFY2(results->viewport()->rect().contains(results->visualItemRect(results->item(row))),
                     qPrintable(QString::number(row)));
        const QImage shot = results->viewport()->grab().toImage();
        // Only the first 20 pixels of each row are compared, where the icon is drawn.
        auto iconBeside = [&](int row) {
            const QRect r = results->visualItemRect(results->item(row));
            return shot.copy(QRect(QPoint(r.left(), r.top()), QPoint(20, r.bottom())));
        };
        // Rows 16 and ranked show different itineraries, so their icons must differ; row 24 must
        // match ranked.
        QVERIFY(iconBeside(16) != iconBeside(ranked));  // the two itineraries' icons differ
        QCOMPARE(iconBeside(24), iconBeside(ranked));
    }

    // Over the first ranked line scrolled to the top of the list, the hint stays below the
    // school year.
    void hintStaysBelowTheYear()
    {
        QVERIFY(open("BotCuestio1"));
        QVERIFY(press("BotResCues"));
        auto* results = at<QListWidget>("ListresCues");
        results->verticalScrollBar()->setValue(16);  // the user scrolls: line 17 on top
        QCOMPARE(results->indexAt(QPoint(5, 5)).row(), 16);
        sendMouse(results->viewport(), QEvent::MouseMove, {5, 5});
        auto* hint = at<Panel>("LabelAviso");
        QVERIFY(hint->isVisible());
        auto* year = at<QLabel>("LabelAno");
        // The year label is mapped into the window, where the hint's geometry is given.
        const QRect yearRect(year->mapTo(w.get(), QPoint(0, 0)), year->size());
        QVERIFY2(!hint->geometry().intersects(yearRect),
                 qPrintable(QStringLiteral("hint at y %1, year down to %2").arg(hint->y()).arg(yearRect.bottom())));
    }

    void hintFollowsTheRanking()
    {
        QVERIFY(open("BotCuestio1"));
        QVERIFY(press("BotResCues"));
        auto* results = at<QListWidget>("ListresCues");
        auto* hint = at<Panel>("LabelAviso");
        // Rows are 20 pixels high: y 300 is row 15, where no hint shows; y 340 is row 17, a ranked
        // line.
        sendMouse(results->viewport(), QEvent::MouseMove, {5, 15 * 20});
        QVERIFY(hint->isHidden());
        sendMouse(results->viewport(), QEvent::MouseMove, {5, 17 * 20});
        QVERIFY(hint->isVisible());
        // Beside the results, level with the row, where the studies panel opens.
        const QPoint row = results->viewport()->mapTo(w.get(), QPoint(0, 17 * 20));
        // The hint is centred on the top of the row under the pointer.
        QCOMPARE(hint->y() + hint->height() / 2, row.y());
        QCOMPARE(hint->x(), at<Panel>("PanelCar")->x());
        // The hint stands left-aligned with PanelCar and right of the results list.
        QVERIFY(hint->x() > results->mapTo(w.get(), QPoint(results->width(), 0)).x());
        QCOMPARE(hint->caption(), T(707));
        // Moving over degradeIti hides the hint.
        sendMouse(at<ImageBox>("degradeIti"), QEvent::MouseMove, {5, 5});
        QVERIFY(hint->isHidden());
    }

    // Leaving a questionnaire, by "Terminar" or by "Continuar" to the intermediate-level
    // questionnaire and back, leaves the menu without the questionnaire's help.
    void helpGoesWithTheQuestionnaire_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Terminar on the grid") << "grid";
        QTest::newRow("Terminar on the results") << "results";
        QTest::newRow("Continuar to FP Medio and back") << "continue";
    }
    void helpGoesWithTheQuestionnaire()
    {
        QFETCH(QString, way);
        QWidget medio;
        SetWindow(WindowId::Form3, &medio);
        // The continue way takes the screening, which fails unanswered; the others take the
        // complete questionnaire.
        QVERIFY(open(way == "continue" ? "BotCuestio3" : "BotCuestio1"));
        QVERIFY(at<Panel>("payuda")->isVisible());
        if (way != "grid") QVERIFY(press("BotResCues"));
        if (way == "continue") {
            QVERIFY(press("BotContinuar"));  // the screening failed: on to FP Medio
            QVERIFY(medio.isVisible() && w->isHidden());
            medio.hide();  // its "Salir" shows this window again
            w->show();
        } else {
            QVERIFY(press("AcabarCues"));
        }
        QVERIFY(at<Panel>("PanelMenu2")->isVisible());
        QVERIFY(at<Panel>("payuda")->isHidden());
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());
        // Set back to 0 because the continue way changes it.
        MedioQuestionnaireMode = 0;
    }

    // The menu's buttons that show stand one under the other from the top, with no hole, in a
    // panel as tall as they need; the questionnaire menu opens beside the questionnaire button.
    void menuHasNoHoles_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("itineraries") << "itineraries";
        QTest::newRow("questionnaires") << "questionnaires";
        QTest::newRow("questionnaire open") << "open";
        QTest::newRow("questionnaire ended") << "ended";
    }
    void menuHasNoHoles()
    {
        QFETCH(QString, view);
        // Two views come from OpenForItineraries and OpenForQuestionnaires, then menu presses
        // reach the others.
        if (view == "itineraries") {
            w->OpenForItineraries();
        } else {
            w->OpenForQuestionnaires(Opener::MainMenu);
            QVERIFY(press("botCuestio"));
            if (view != "questionnaires") QVERIFY(press("BotCuestio1"));
            if (view == "ended") QVERIFY(press("AcabarCues"));
        }
        auto* menu = at<Panel>("PanelMenu");
        QList<QWidget*> shownButtons;
        for (const char* name : {"botCuestio", "BotLOMCE", "BitAcabarLogse"})
            if (!at(name)->isHidden()) shownButtons << at(name);
        std::sort(shownButtons.begin(), shownButtons.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        // One button shows while a questionnaire is open, two in the other views.
        QCOMPARE(shownButtons.size(), view == "itineraries" || view == "ended" || view == "questionnaires" ? 2 : 1);
        // The first button's distance from the top is the margin, between 1 and 16 pixels; each
        // gap between buttons must equal it.
        const int margin = shownButtons.first()->y();
        QVERIFY(margin > 0 && margin <= 16);
        for (int k = 1; k < shownButtons.size(); ++k)
            QCOMPARE(shownButtons[k]->y() - shownButtons[k - 1]->geometry().bottom() - 1, margin);
        // The panel ends no more than one margin below its last button.
        QVERIFY(menu->height() - shownButtons.last()->geometry().bottom() - 1 <= margin);
        auto* button = at<GradientButton>("botCuestio");
        // botCuestio is mapped into the menu's parent, where PanelMenu2's geometry is given.
        const QRect buttonRect(button->mapTo(menu->parentWidget(), QPoint(0, 0)), button->size());
        QVERIFY(!at<Panel>("PanelMenu2")->geometry().intersects(buttonRect));
    }

    // Under the questionnaire, each button shows its longest caption with room on either side,
    // the buttons side by side within the grid's width: in every language.
    void questionnaireButtonsHaveRoom_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"cas", "val", "gal", "eus"}) QTest::newRow(l) << QString(l);
    }
    void questionnaireButtonsHaveRoom()
    {
        QFETCH(QString, language);
        std::map<int, std::string> texts;
        // These interface texts are read from the language's sample data; each must exist.
        for (int n : {20, 45, 222, 273, 328, 511}) {
            texts[n] = sampleText(language.toStdString(), n);
            QVERIFY(!texts[n].empty());
        }
        create({}, texts);
        QVERIFY(open("BotCuestio1"));
        QVERIFY(press("BotResCues"));
        const QList<QPushButton*> row{at<QPushButton>("BotResCues"), at<QPushButton>("AcabarCues"),
                                      at<QPushButton>("ImpResul"), at<QPushButton>("grabar")};
        // Each button must start at or right of the previous one's end, beginning at the grid's
        // left edge.
        int right = grid()->x();
        for (QPushButton* b : row) {
            QVERIFY(b->isVisible());
            QVERIFY(b->x() >= right);
            int caption = b->fontMetrics().horizontalAdvance(b->text());
            if (b == row.first())  // it also reads "Resultados"
                caption = std::max(caption, b->fontMetrics().horizontalAdvance(T(45)));
            // Each button must keep at least 16 pixels beside its caption.
            QVERIFY2(b->width() - caption >= 16, qPrintable(b->objectName() + ": " + b->text()));
            right = b->geometry().right() + 1;
        }
        // The last button ends within the grid's width.
        QVERIFY(right <= grid()->geometry().right() + 1);
    }

    // ---- Printing and saving ----

    void printsTheResults()
    {
        QVERIFY(open("BotCuestio1"));
        // One yes on statement 3.
        QVERIFY(clickRow(3, 1));
        QVERIFY(press("BotResCues"));
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("r.pdf");
        // The name dialog is answered by typing Lucía and accepting.
        desk->dialogAnswers.enqueue(typeAndAnswer(QString::fromUtf8("Lucía"), kModalYes));
        QVERIFY(press("ImpResul"));
        SetPrintSurface(nullptr);
        QCOMPARE(StudentName.str(), std::string("Lucía"));
        QCOMPARE(page.documents, 1);
        // PrintLineCount is the last index used: the name at 0, an empty line at 1, results from
        // 2, so 1 plus the number of results.
        const int n = 1 + int(resultLines().size());
        QCOMPARE(PrintLineCount, n);
        QCOMPARE(PrintBuffer[0].str(), std::string("Lucía"));
        QCOMPARE(PrintBuffer[1].str(), std::string());
        QCOMPARE(PrintBuffer[11].str(), at<QListWidget>("ListresCues")->item(9)->text().toStdString());
        const auto* title = page.pages[0].find(at<QListWidget>("ListresCues")->item(0)->text());
        QVERIFY(title && title->bold);
        // The title is printed bold, 12 points, fixed pitch; the advice bold too, other lines not.
        QCOMPARE(title->pointSize, 12);
        QVERIFY(title->fixedPitch);
        const auto* advice = page.pages[0].find(at<QListWidget>("ListresCues")->item(9)->text());
        QVERIFY(advice && advice->bold);
        const auto* plain = page.pages[0].find(at<QListWidget>("ListresCues")->item(2)->text());
        QVERIFY(plain && !plain->bold);
        // BoldLines[0] is 0 after printing.
        QCOMPARE(BoldLines[0], 0);
    }

    void printingNeedsAName()
    {
        QVERIFY(open("BotCuestio1"));
        QVERIFY(press("BotResCues"));
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        // Refusing the name dialog prints nothing and keeps no name.
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana", kModalNo));
        QVERIFY(press("ImpResul"));
        QCOMPARE(page.documents, 0);
        QVERIFY(StudentName.empty());
    }

    void printsTheStudies()
    {
        QVERIFY(open("BotCuestio1"));
        QVERIFY(clickRow(3, 1));
        QVERIFY(press("BotResCues"));
        // Row 16 opens the studies of itinerary 3.
        QVERIFY(test::PressRow(at<QListWidget>("ListresCues"), 16));
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("s.pdf");
        QVERIFY(press("BotImpTit"));
        QCOMPARE(page.documents, 1);
        QCOMPARE(PrintBuffer[0].str(), "   " + QString("Itin 3").leftJustified(54).toStdString());
        // The second printed line is T(190) after 13 spaces.
        QCOMPARE(QString::fromStdString(PrintBuffer[1].str()), QString(13, ' ') + "T190");
        QCOMPARE(PrintBuffer[4].str(), std::string("Higiene"));
        const auto* item = page.pages[0].find("Higiene");
        QVERIFY(item && !item->bold);
        // Titles are printed plain at 10 points.
        QCOMPARE(item->pointSize, 10);
    }

    void savesTheResults()
    {
        QVERIFY(open("BotCuestio1"));
        QVERIFY(clickRow(3, 1));
        QVERIFY(press("BotResCues"));
        QTemporaryDir tmp;
        const QString path = tmp.filePath("Luc.TXT");
        {
            // An older file is written first, to be replaced.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents that are longer than nothing\n");
        }
        // The typed name has ":" and "/", which the proposed file name turns into "_".
        desk->dialogAnswers.enqueue(typeAndAnswer("Luc: a/b", kModalYes));
        desk->saveAs(path);
        // Yes to the question about replacing the old file.
        desk->askAnswers.enqueue(QMessageBox::Yes);  // replace the old file
        QVERIFY(press("grabar"));
        QCOMPARE(desk->saveProposals.size(), 1);
        QCOMPARE(QFileInfo(desk->saveProposals[0]).fileName(), QString("Luc_ a_b.TXT"));
        QCOMPARE(desk->saveCaptions, QStringList{T(20)});
        QCOMPARE(desk->messages, QStringList{OverwriteQuestion(path)});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        QCOMPARE(lines[0], QString("Luc: a/b"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], at<QListWidget>("ListresCues")->item(0)->text());
        // Name, empty line and results, plus one empty piece after the last line end.
        QCOMPARE(lines.size(), resultLines().size() + 3);  // the final line end
        // ListCar holds the name, an empty line and every result line after saving.
        QCOMPARE(at<QListWidget>("ListCar")->count(), resultLines().size() + 2);
        QCOMPARE(BoldLines[0], 0);
        tickHelp();
        // The save bubble shows T(22) through T(28).
        QCOMPARE(helpLine(1)->text(), T(22));
        QCOMPARE(helpLine(7)->text(), T(28));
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
        QVERIFY(open("BotCuestio1"));
        QVERIFY(press("BotResCues"));
        StudentName = "Ana";
        QTemporaryDir tmp;
        const QString path = tmp.filePath("Ana.TXT");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("first save\n");
        }
        desk->saveAs(tmp.filePath(typed));
        // No to replacing: the first save stays as it was and ListCar stays empty.
        desk->askAnswers.enqueue(QMessageBox::No);
        QVERIFY(press("grabar"));
        QCOMPARE(desk->messages, QStringList{OverwriteQuestion(path)});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("first save\n"));
        QCOMPARE(at<QListWidget>("ListCar")->count(), 0);
    }

    void saveCancelledWritesNothing()
    {
        QVERIFY(open("BotCuestio1"));
        QVERIFY(press("BotResCues"));
        StudentName = "Ana";
        // One file name is proposed even when the save is cancelled.
        QVERIFY(press("grabar"));  // the save dialog answers cancel
        QCOMPARE(desk->saveProposals.size(), 1);
        QCOMPARE(at<QListWidget>("ListCar")->count(), 0);
    }

    void unwritableFileIsReported()
    {
        QVERIFY(open("BotCuestio1"));
        QVERIFY(press("BotResCues"));
        StudentName = "Ana";
        // A path in a folder that does not exist cannot be written.
        desk->saveAs(QDir::temp().filePath("no-such-folder-xyz/a.TXT"));
        QVERIFY(press("grabar"));
        // One message naming the file reports the failure.
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("a.TXT"));
    }

    // ---- Leaving ----

    void escEndsTheQuestionnaire()
    {
        QVERIFY(open("BotCuestio1"));
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(at<Panel>("PanelCuestio")->isVisible());  // not yet the cancel button
        QVERIFY(press("AcabarCues"));
        QVERIFY(open("BotCuestio1"));
        // No dialog answers are left queued.
        desk->dialogAnswers.clear();
        QVERIFY(press("BotResCues"));
        QVERIFY(test::PressRow(at<QListWidget>("ListresCues"), 16));
        QVERIFY(at<Panel>("PanelCar")->isVisible());
        // With the studies panel open, Esc closes both the panel and the questionnaire.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(at<Panel>("PanelCar")->isHidden());
        QVERIFY(at<Panel>("PanelCuestio")->isHidden());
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
        // Plain widgets are registered as the main and assistant windows so their visibility can
        // be checked.
        SetWindow(WindowId::form0, &mainWindow);
        SetWindow(WindowId::Form5, &assistantWindow);
        AssistantActive = assistant;
        // BitAcabarLogse hides this window and shows the assistant while it is active, the main
        // window otherwise.
        QVERIFY(press("BitAcabarLogse"));
        QVERIFY(w->isHidden());
        QCOMPARE(mainWindow.isVisible(), !assistant);
        QCOMPARE(assistantWindow.isVisible(), assistant);
        // Ending a questionnaire returns to the assistant only while it is active.
        w->show();
        mainWindow.hide();
        assistantWindow.hide();
        QVERIFY(open("BotCuestio1"));
        QVERIFY(press("AcabarCues"));
        // After AcabarCues this window stays visible only without the assistant.
        QCOMPARE(w->isVisible(), !assistant);
        QCOMPARE(assistantWindow.isVisible(), assistant);
        AssistantActive = 0;
    }

    void closeBoxAsksToQuit()
    {
        // Refusing the quit question keeps the window open; accepting it lets it close.
        desk->answerDialog(kModalNo);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        desk->answerDialog(kModalYes);
        QVERIFY(w->close());
        // StartupFailed is put back to 0 after the accepted close.
        StartupFailed = 0;
    }

    void intermediateQuestionnaireReplacesThisWindow()
    {
        QWidget medio;
        SetWindow(WindowId::Form3, &medio);
        StudentName = "Ana";
        QVERIFY(press("botCuestio"));
        // BotCuestio2 hands over to the intermediate-level window in mode 1 and clears the name.
        QVERIFY(press("BotCuestio2"));
        QVERIFY(medio.isVisible());
        QVERIFY(w->isHidden());
        QCOMPARE(int(MedioQuestionnaireMode), 1);
        QVERIFY(StudentName.empty());
        // Set back to 0 for later tests.
        MedioQuestionnaireMode = 0;
    }

    void opensInTheViewOfItsEntry()
    {
        // Left in the questionnaire view, the window comes back in the itineraries view.
        w->OpenForQuestionnaires(Opener::MainMenu);
        // The questionnaire view shows botCuestio and hides BotLOMCE; the itineraries view shows
        // the reverse.
        QVERIFY(at<GradientButton>("BotLOMCE")->isHidden());
        QVERIFY(at<GradientButton>("botCuestio")->isVisible());
        w->OpenForItineraries();
        QVERIFY(at<GradientButton>("BotLOMCE")->isVisible());
        QVERIFY(at<GradientButton>("botCuestio")->isHidden());
    }
};

// QTEST_MAIN creates an application object, which the window and its widgets need.
QTEST_MAIN(TestItinerarios)
#include "test_itinerarios.moc"
