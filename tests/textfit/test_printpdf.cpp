// Printouts on paper lose no text: every word of the printed lines is in the PDF, and no word
// runs into the next column or off the page. Long lines wrap inside their column; padded
// columns (marks) line up in a fixed-pitch font.
#include "../degrees/degreewindow.h"
#include "controls.h"
#include "pdfcheck.h"
#include "recordingdesktop.h"

#include "degrees/grados.h"
#include "dialogs/aviso.h"
#include "guidance/formconsejo.h"
#include "guidance/itinerarios.h"
#include "guidance/profeU.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "vocational/superiorviews.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/uitexts.h"
#include "shared/hardcopy.h"
#include "shared/printing.h"
#include "shared/startup.h"
#include "shell/windowset.h"
#include "languages.h"
#include "questionnaires.h"
#include "widgethelpers.h"
#include "widgets/bitbutton.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QSettings>

#include <QTemporaryDir>
#include <functional>
#include <QtTest>

using namespace tavrino;

namespace {

// A line of running text longer than any column, with accents.
std::string longLine(int i)
{
    // About ninety characters, with accented letters, so the printer has to wrap the line to fit
    // it into a column.
    return "Línea " + std::to_string(i) +
           ": máster universitario de formación del profesorado de educación secundaria";
}


// Every text of a list's rows, or of a grid's cells.
QStringList rowsOf(const QListWidget* l)
{
    return test::items(l);
}
QStringList cellsOf(const QTableWidget* g)
{
    // Cells are read row by row, left to right, and cells without an item are skipped.
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            if (const QTableWidgetItem* i = g->item(r, c))
                out << i->text();
    return out;
}

// A word without the marks a printout puts before or after it ("-", "<", ":").
QString bare(const QString& word)
{
    // Strips every leading and trailing character that is not a letter or a digit: "-Jaén:" gives
    // "Jaén", and a word made only of marks gives "".
    qsizetype a = 0;
    qsizetype b = word.size();
    while (a < b && !word[a].isLetterOrNumber())
        ++a;
    while (b > a && !word[b - 1].isLetterOrNumber())
        --b;
    return word.mid(a, b - a);
}

// A printed line as read back: its words left to right, on one page, in one column.
struct PdfLine {
    int page = 0;
    int column = 0;
    double top = 0;
    QList<test::PdfWord> words;
    double left() const { return words.first().box.left(); }
    double right() const { return words.last().box.right(); }
};

// The lines of a printout below its header, in reading order: a landscape page's words are
// told apart by the column they start in (the three columns of the fixed-pitch layout, which
// start at 2, 50 and 100 of 150 divisions of the printable width).
QList<PdfLine> pdfLines(const test::PdfText& text)
{
    QList<PdfLine> lines;
    // The landscape printable rectangle is always used here, but it is only applied to words on
    // pages that are wider than they are tall.
    QPageLayout layout = Printer().pageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    for (const test::PdfWord& w : text.words) {
        const QSizeF page = text.pages[w.page];
        // The header is measured from the top of the page, not from the printable area: 0.9 inch
        // is 64.8 pt.
        if (w.box.top() < 0.9 * 72)
            continue;  // the header
        int column = 0;
        if (page.width() > page.height())
            for (int d : {50, 100})
                column += w.box.left() >= paint.left() + paint.width() * d / 150 - 0.5 ? 1 : 0;
        PdfLine* line = nullptr;
        // Words join a line when they share its page and column and their tops differ by less than
        // 1 pt; when more than one line matches, the last one found wins.
        for (PdfLine& l : lines)
            if (l.page == w.page && l.column == column && std::abs(l.top - w.box.top()) < 1.0)
                line = &l;
        if (!line) {
            lines.append(PdfLine{w.page, column, w.box.top(), {}});
            // The pointer is used at once, before the next append could move the list's storage.
            line = &lines.last();
        }
        line->words << w;
    }
    for (PdfLine& l : lines)
        std::sort(l.words.begin(), l.words.end(),
                  [](const test::PdfWord& a, const test::PdfWord& b) { return a.box.left() < b.box.left(); });
    // Reading order: page first, then column, then top to bottom within the column.
    std::sort(lines.begin(), lines.end(), [](const PdfLine& a, const PdfLine& b) {
        return std::tie(a.page, a.column, a.top) < std::tie(b.page, b.column, b.top);
    });
    return lines;
}

// Lines of running text that end short: the next line goes on with the same sentence (it
// starts in lower case after a line without a closing mark) and its first word would have
// fitted at the end of this line, within the widest line of the column.
QStringList shortLines(const QList<PdfLine>& lines)
{
    // The rightmost end of any line in a page and column is taken as the width that running text
    // there can fill.
    QHash<QString, double> widest;  // page and column
    for (const PdfLine& l : lines) {
        const QString key = QStringLiteral("%1/%2").arg(l.page).arg(l.column);
        widest[key] = std::max(widest.value(key), l.right());
    }
    QStringList out;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const PdfLine& a = lines[i];
        const PdfLine& b = lines[i + 1];
        if (a.page != b.page || a.column != b.column)
            continue;
        const QString last = a.words.last().text;
        const test::PdfWord& next = b.words.first();
        // Only a line whose next line starts in lower case, and whose last word does not end in
        // ".", ":" or ";", is taken as a sentence that goes on.
        if (!next.text.front().isLower() || QStringLiteral(".:;").contains(last.back()))
            continue;
        // A blank is estimated as the average character width of the next word: a word 40 pt wide
        // with 8 characters gives 5 pt.
        const double blank = next.box.width() / std::max<qsizetype>(1, next.text.size());
        // For example, a line ending at 500 pt, a blank of 5 pt and a next word 40 pt wide reach
        // 545 pt; with the widest line of the column at 560 pt, that line is reported as short.
        if (a.right() + blank + next.box.width() <= widest.value(QStringLiteral("%1/%2").arg(a.page).arg(a.column))) {
            QStringList words;
            for (const test::PdfWord& w : a.words)
                words << w.text;
            out << QStringLiteral("\"%1\" ends short of \"%2\"").arg(words.join(' '), next.text);
        }
    }
    return out;
}

// Ends the window set and frees the data however the test ends.
struct WindowSetEnd {
    // As a local object it ends the window set and frees the shared data even when a failing
    // QVERIFY returns from the test early.
    ~WindowSetEnd()
    {
        test::EndWindowSet();
        FreeSharedData();
    }
};

// The last line of table a printout filled (the printer empties the lines after its count).
int lastFilledLine(const PrintLineTable& table)
{
    // Scans down from the capacity, so the first non-empty line found is the last one filled; a
    // table with all lines empty gives 0.
    for (int i = kPrintLineCapacity; i >= 1; --i)
        if (!table[std::size_t(i)].view().empty())
            return i;
    return 0;
}

}  // namespace

// Each test function gets a new RecordingDesktop in init, whose constructor installs it, so dialog
// answers and the target PDF never carry over from one test to the next. PDFs are written to the
// temporary folder, or to the folder named by TAVRINO_PRINT_OUT.
class TestPrintPdf : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;
    std::unique_ptr<test::RecordingDesktop> desk_;

    // Prints through print() into a PDF named after the test row and checks it.
    void checkPrintout(const QString& name, const std::function<void()>& print)
    {
        // The PDF is named after the data row and the printout, and an old copy is removed, so
        // that the file existing afterwards shows that this print wrote it.
        desk_->printToPdf = pdf(QString::fromLatin1(QTest::currentDataTag()) + '-' + name);
        QFile::remove(desk_->printToPdf);
        print();
        QVERIFY2(QFileInfo::exists(desk_->printToPdf), qPrintable(name + " printed nothing"));
        QVERIFY2(PrintLineCount > 0, qPrintable(name));
        const QStringList problems =
            test::PrintoutProblems(desk_->printToPdf, PrintBuffer, PrintLineCount);
        QVERIFY2(problems.isEmpty(), qPrintable(name + ":\n" + problems.join('\n')));
    }

    QString pdf(const QString& name) const
    {
        // When TAVRINO_PRINT_OUT names a folder, the PDFs are kept there for looking at; otherwise
        // they go into the temporary folder, which is deleted with the test object.
        const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
        return QDir(keep.isEmpty() ? tmp_.path() : keep).filePath(name + QStringLiteral(".pdf"));
    }


    // Takes the window of printout to the printout as a user does and prints it; texts the
    // window showed that the printout copies go to shownTexts.
    void printFrom(const QString& printout, QStringList& shownTexts, bool* buffered)
    {
        // Hides every recorded window and shows only the asked one, then processes events so it is
        // laid out and visible before any clicks reach it.
        const auto show = [](WindowId id) {
            for (int i = 0; i < kWindowCount; ++i)
                if (QWidget* w = WindowOf(WindowId(i)))
                    w->hide();
            QWidget* w = WindowOf(id);
            w->show();
            QCoreApplication::processEvents();
            return w;
        };
        const auto region = [](RegionMap* map, int r) {
            // A failing QVERIFY here only leaves this lambda; the failure is still recorded, and
            // windowPrintouts checks for it after printFrom returns.
            QVERIFY(map && map->isVisible());
            // Clicks the first map point, scanning columns left to right, whose mask holds region
            // r.
            QTest::mouseClick(map, Qt::LeftButton, {}, test::pointOf(map, r));
            QCoreApplication::processEvents();
        };
        if (printout == QLatin1String("intermediate")) {
            MedioFromAssistant = 0;  // as the main menu opens it
            static_cast<TForm3*>(WindowOf(WindowId::Form3))->OpenForTitles(Opener::MainMenu);
            auto* w = static_cast<TForm3*>(show(WindowId::Form3));
            QVERIFY(test::Press(w, "botTit2"));
            QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListPreFam"), 0));
            QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListPreFam"), 1));
            QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListTit"), 0));
            QVERIFY(test::Press(test::control<QPushButton>(&*w, "BotImprimir")));
            if (test::control<Panel>(&*w, "PanelImp")->isVisible()) {  // long: the regions are chosen on the map
                for (int r : {1, 9, 13})
                    region(test::control<RegionMap>(&*w, "mapa"), r);
                // Accepting the panel prints the chosen regions.
                QVERIFY(test::Press(test::control<GradientButton>(&*w, "BotAceptar")));
            }
        } else if (printout == QLatin1String("places")) {
            MedioFromAssistant = 0;  // as the main menu opens it
            static_cast<TForm3*>(WindowOf(WindowId::Form3))->OpenForTitles(Opener::MainMenu);
            auto* w = static_cast<TForm3*>(show(WindowId::Form3));
            QVERIFY(test::Press(w, "botLug2"));
            region(test::control<RegionMap>(&*w, "mapa"), 1);
            QVERIFY(test::PressRow(test::control<QListWidget>(&*w, "ListSelLugFP"), 0));
            QVERIFY(test::PressRow(test::control<QListWidget>(&*w, "ListSelLugFP"), 1));
            QVERIFY(test::Press(test::control<QPushButton>(&*w, "BotImprimir")));
        } else if (printout == QLatin1String("basic") || printout == QLatin1String("basic places")) {
            static_cast<TFIniPro*>(WindowOf(WindowId::FIniPro))->OpenForTitles();
            auto* w = static_cast<TFIniPro*>(show(WindowId::FIniPro));
            if (printout == QLatin1String("basic")) {
                QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListSelFp"), 1));
                QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListPreFam"), 0));
                QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListTitFP"), 0));
                int r = 0;
                // Takes the first region with a nonzero entry in RegionStars; when no region has
                // one, r stays 0.
                for (int k = 1; k <= kRegionCount && !r; ++k)
                    r = RegionStars[std::size_t(k)] ? k : 0;
                region(test::control<RegionMap>(&*w, "mapa"), r);
                shownTexts << cellsOf(test::control<QTableWidget>(&*w, "reja"));
            } else {
                QVERIFY(test::Press(w, "BotLug"));
                region(test::control<RegionMap>(&*w, "mapa"), 13);
                QVERIFY(test::PressRow(test::control<QListWidget>(&*w, "ListSelLugFP"), 0));
                QVERIFY(test::PressRow(test::control<QListWidget>(&*w, "ListSelLugFP"), 0));
            }
            QVERIFY(test::Press(test::control<QPushButton>(&*w, "BotImprimir")));
        } else if (printout == QLatin1String("certificates")) {
            auto* w = static_cast<TCertifica*>(show(WindowId::Certifica));
            auto* families = test::control<QListWidget>(w, "ListTitFP");
            QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListSelFp"), 0));
            // The pointer is first moved over the centre of the first family row, and that row is
            // pressed afterwards.
            test::sendMouse(families->viewport(), QEvent::MouseMove,
                            families->visualItemRect(families->item(0)).center());
            QVERIFY(test::PressRow(families, 0));
            QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListFPExpli"), 0));
            shownTexts << test::control<QLabel>(w, "LabelTitulo")->text()
                       << test::control<QLabel>(w, "LabelRequisitos")->text().split('\n');
            QVERIFY(test::Press(w, "BotImprimir"));
        } else if (printout == QLatin1String("catalogue")) {
            auto* w = show(WindowId::FormCat);
            QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListFam"), 0));
            // The rows of the five lists ListCat1 to ListCat5 must all be on paper.
            for (int k = 1; k <= 5; ++k)
                shownTexts << rowsOf(test::control<QListWidget>(w, qPrintable(QString("ListCat%1").arg(k))));
            QVERIFY(test::Press(w, "BotImprimir"));
        } else if (printout.startsWith(QLatin1String("itinerar"))) {
            auto* w = static_cast<TForm2*>(show(WindowId::Form2));
            QVERIFY(test::AnswerItineraries(w, false));
            QVERIFY(test::Press(w, "BotResCues"));
            if (printout == QLatin1String("itineraries")) {
                shownTexts << rowsOf(test::control<QListWidget>(w, "ListresCues"));
                QVERIFY(test::Press(w, "ImpResul"));
            } else {
                QVERIFY(test::PressRow(test::control<QListWidget>(w, "ListresCues"), 16));
                shownTexts << rowsOf(test::control<QListWidget>(w, "ListCar"));
                QVERIFY(test::Press(w, "BotImpTit"));
            }
        } else if (printout == QLatin1String("professions")) {
            auto* w = static_cast<Tprofe*>(show(WindowId::profe));
            QVERIFY(test::AnswerProfessions(w));
            shownTexts << rowsOf(test::control<QListWidget>(w, "ListResulProf"))
                       << rowsOf(test::control<QListWidget>(w, "ListResulAct"));
            desk_->dialogAnswers.enqueue(test::TypedName(QStringLiteral("Ana")));  // a new questionnaire asks again
            QVERIFY(test::Press(w, "BotImp"));
        } else if (printout.startsWith(QLatin1String("counselling"))) {
            auto* w = static_cast<TFormCon*>(show(WindowId::FormCon));
            QVERIFY(test::AnswerCounsel(w));
            desk_->dialogAnswers.enqueue(test::TypedName(QStringLiteral("Ana")));
            // The rankings the window showed are on paper; with the studies asked for too, the
            // studies (the last part in PrintBuffer) follow them in the same file.
            const bool studies = printout != QLatin1String("counselling");
            // Yes to the question adds the studies to the printout; with No, buffered turns false,
            // so only the rankings shown in the window are checked against the paper and no print
            // table lines are.
            desk_->askAnswers.enqueue(studies ? QMessageBox::Yes : QMessageBox::No);
            shownTexts << cellsOf(test::control<QTableWidget>(w, "ListResul"));
            *buffered = studies;
            QVERIFY(test::Press(w, "ImpResul"));
        } else if (printout == QLatin1String("centres")) {
            auto* w = static_cast<TForm1*>(show(WindowId::Form1));
            QVERIFY(test::Press(w, "BotMenuUni"));
            region(test::control<RegionMap>(&*w, "mapa"), 1);
            QVERIFY(test::PressRow(test::control<QListWidget>(&*w, "ListComunidad"), 0));
            shownTexts << cellsOf(test::control<QTableWidget>(&*w, "GridNotas"));
            QVERIFY(test::Press(test::control<QPushButton>(&*w, "BotImprimir")));
        } else if (printout == QLatin1String("double degrees")) {
            auto* w = static_cast<TForm1*>(show(WindowId::Form1));
            QVERIFY(test::Press(w, "BotMenuDobles"));
            int row = 0;
            // Skips the leading rows that start with "-", then presses the row just after the
            // first row that does not.
            while (row < test::control<QListWidget>(&*w, "ListComunidad")->count() && test::control<QListWidget>(&*w, "ListComunidad")->item(row)->text().startsWith(QLatin1Char('-')))
                ++row;
            QVERIFY(test::PressRow(test::control<QListWidget>(&*w, "ListComunidad"), row + 1));
            shownTexts << rowsOf(test::control<QListWidget>(&*w, "listSel2"));
            QVERIFY(test::Press(test::control<QPushButton>(&*w, "BotImprimir")));
        } else {
            // An unknown printout name fails the test.
            QFAIL(qPrintable(printout));
        }
    }

private slots:
    void initTestCase()
    {
        // Settings the program saves during the tests go into the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp_.filePath("settings"));
    }
    void init()
    {
        // Each test starts with the hand-over state reset, a new recording desktop installed and
        // BoldLines[0] at 0; longLinesStayInTheirColumn sets BoldLines[0] to 1 and BoldLines[1] to
        // 2.
        ResetHandOverState();
        desk_ = std::make_unique<test::RecordingDesktop>();
        BoldLines[0] = 0;
    }
    // Destroying the desktop ends its installation before the next test makes another one.
    void cleanup() { desk_.reset(); }

    void printLinePieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("fits") << "uno dos" << QStringList{"uno dos"};
        // The expected pieces show a limit of 65 bytes: 60 "a", a blank and "bbbb" make 65, so
        // "cc" starts a new piece.
        const QString a = QString(60, QLatin1Char('a'));
        QTest::newRow("at the last blank") << a + " bbbb cc" << QStringList{a + " bbbb", "cc"};
        // The three leading blanks start the continuation piece too.
        QTest::newRow("indent kept") << "   " + a + " bbbbbb"
                                     << QStringList{"   " + a, "   bbbbbb"};
        // 40 of these characters are 80 bytes in UTF-8; 32 of them (64 bytes) fit, and a 33rd
        // would make 66, so a character is never split between pieces.
        const QString e = QString(40, QChar(0xE9));  // two bytes each
        QTest::newRow("whole characters") << e << QStringList{QString(32, QChar(0xE9)), QString(8, QChar(0xE9))};
        // Without a blank the line is cut at exactly 65 characters.
        QTest::newRow("no blank") << QString(70, QLatin1Char('x'))
                                  << QStringList{QString(65, QLatin1Char('x')), QString(5, QLatin1Char('x'))};
    }
    void printLinePieces()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QStringList got;
        for (const std::string& p : PrintLinePieces(text.toStdString()))
            got << QString::fromStdString(p);
        QCOMPARE(got, pieces);
    }

    void twoColumnRows_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("lines");
        // With a first column 10 wide, "IES Sur" (7 characters) is padded with 3 blanks; "Centro
        // Integrado" (16) is too long, so "Jaén" moves to a line of its own, indented by 10
        // blanks.
        QTest::newRow("short") << "IES Sur" << "Jaén" << QStringList{"IES Sur" + QString(3, ' ') + "Jaén"};
        QTest::newRow("long") << "Centro Integrado" << "Jaén"
                              << QStringList{"Centro Integrado", QString(10, ' ') + "Jaén"};
        // A long title with nothing beside it takes no empty line after it.
        QTest::newRow("long, nothing beside") << "Centro Integrado" << "" << QStringList{"Centro Integrado"};
        QTest::newRow("long, blanks beside") << "Centro Integrado" << "   " << QStringList{"Centro Integrado"};
    }
    void twoColumnRows()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, lines);
        QStringList got;
        for (const std::string& p : TwoColumnPrintLines(first.toStdString(), 10, second.toStdString()))
            got << QString::fromStdString(p);
        QCOMPARE(got, lines);
    }

    // The two layouts, both fonts, lines longer than a column or the page.
    void longLinesStayInTheirColumn_data()
    {
        QTest::addColumn<bool>("columns");
        QTest::addColumn<bool>("courier");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        // size is passed only to PrintLines; the rows with columns print through PrintColumns,
        // which takes no size.
        QTest::newRow("lines courier 10") << false << true << 10 << 40;
        QTest::newRow("lines arial 12") << false << false << 12 << 40;
        QTest::newRow("lines courier 12") << false << true << 12 << 60;
        QTest::newRow("columns courier") << true << true << 8 << 120;
        QTest::newRow("columns arial") << true << false << 8 << 400;
    }
    void longLinesStayInTheirColumn()
    {
        QFETCH(bool, columns);
        QFETCH(bool, courier);
        QFETCH(int, size);
        QFETCH(int, count);
        desk_->printToPdf = pdf(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        PrintBuffer[0] = "Listado de prueba";
        PrintLineCount = 0;
        // Every third line is a short indented "Universidad" line and the others are long lines
        // that must wrap.
        for (int i = 1; i <= count; ++i)
            AppendWrappedPrintLine(i % 3 ? longLine(i) : "   Universidad " + std::to_string(i));
        BoldLines[0] = 1;
        BoldLines[1] = 2;
        // The recording desktop accepts the print dialog because printToPdf is set, so the output
        // goes to that PDF.
        QVERIFY(RunPrintDialog(nullptr));
        QVERIFY(columns ? PrintColumns(PrintBuffer, PrintLineCount, courier)
                        : PrintLines(PrintBuffer, PrintLineCount, courier, size));
        const QStringList problems =
            test::PrintoutProblems(desk_->printToPdf, PrintBuffer, PrintLineCount);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The degrees window's printouts over the sample data, in each language.
    void degreesWindowPrintouts_data() { test::addLanguageRows(); }
    void degreesWindowPrintouts()
    {
        QFETCH(int, language);
        QVERIFY(test::StartInLanguage(language));
        auto w = std::make_unique<TForm1>();
        // No messages means that starting in this language raised no error.
        QVERIFY2(desk_->messages.isEmpty(), qPrintable(desk_->messages.join('\n')));
        w->show();

        // The first, the middle and the last degree.
        for (int d : {1, DegreeCount / 2, DegreeCount}) {
            QVERIFY2(test::OpenDegree(w.get(), d), qPrintable(QString::number(d)));
            checkPrintout(QStringLiteral("degree%1").arg(d), [&] { QVERIFY(test::Press(w.get(), "BotImprimirN")); });
            // The marks of the universities line up: their right edges are one. They stand in
            // the first of three columns of a landscape page, or in the left half of a portrait
            // one (a short printout).
            const test::PdfText text = test::ReadPdfWords(desk_->printToPdf);
            QVERIFY(!text.pages.isEmpty());
            const QSizeF page = text.pages.first();
            // Marks are looked for left of 250 pt on a landscape page, or in the left half of a
            // portrait one.
            const double firstColumn = page.width() > page.height() ? 250 : page.width() / 2;
            // A mark is digits, a comma and one digit, such as "12,5".
            static const QRegularExpression mark(QStringLiteral("^\\d+,\\d$"));
            QList<double> rights;
            for (const test::PdfWord& word : text.words)
                if (word.page == 0 && mark.match(word.text).hasMatch() && word.box.left() < firstColumn)
                    rights << word.box.right();
            // More than two marks are needed for the alignment check to mean anything.
            QVERIFY(rights.size() > 2);
            for (double r : rights)
                QVERIFY2(std::abs(r - rights.first()) < 0.6,
                         qPrintable(QStringLiteral("degree %1: marks end at %2 and %3").arg(d).arg(rights.first()).arg(r)));
        }
        // Back to the menu: out of the degree, then out of the branches.
        QVERIFY(test::Press(w.get(), "ButtonRetroN"));
        QVERIFY(test::Press(w.get(), "ButtonRetroN"));
        // The four arts entries give the PDFs arts0 to arts3.
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(test::PressArtsEntry(w.get(), test::ArtsEntry(k)));
            checkPrintout(QStringLiteral("arts%1").arg(k - 1), [&] { QVERIFY(test::Press(w.get(), "BotImprimirN")); });
            QVERIFY(test::Press(w.get(), "BotRetroceder"));
        }
        QVERIFY(test::PressInfoEntry(w.get(), "BotMaster"));
        checkPrintout(QStringLiteral("masters"), [&] { QVERIFY(test::Press(w.get(), "BotImprimir")); });
        QVERIFY(test::Press(w.get(), "BotRetroceder"));
        QVERIFY(test::Press(w.get(), "BotMenuDepor"));
        for (int row = 0; row < test::control<QListWidget>(&*w, "ListComunidad")->count(); ++row) {
            // The count is reset so that a row which prints nothing leaves no old lines to check.
            PrintLineCount = 0;
            desk_->printToPdf = pdf(QStringLiteral("other"));
            QFile::remove(desk_->printToPdf);
            QVERIFY(test::PressRow(test::control<QListWidget>(&*w, "ListComunidad"), row));
            // A line that leads to a web page, or a heading, has nothing to print.
            if (!test::Press(w.get(), "BotImprimir"))
                continue;
            if (!QFileInfo::exists(desk_->printToPdf))
                continue;
            const QStringList problems =
                test::PrintoutProblems(desk_->printToPdf, PrintBuffer, PrintLineCount);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            // The title names the study whole, after "Otros estudios: " when both fit.
            const std::string name = Trimmed(OtherStudies[std::size_t(SelectedDegree)].view());
            const std::string title = PrintBuffer[0].str();
            QVERIFY2(title == std::string(UIText(290)) + ": " + name || title == name,
                     qPrintable(QString::fromStdString(title + " is not " + name)));
        }
        w.reset();
        FreeSharedData();
    }

    // Running text on paper (the masters text, a degree's description) is wrapped as
    // paragraphs: no line ends short while the next word of its sentence would have fitted.
    void runningTextFillsItsLines_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("masters");
        // Languages 0 and 3, tagged "cas" and "eus", each with both printouts.
        for (int language : {0, 3}) {
            const char* tag = language == 0 ? "cas" : "eus";
            QTest::newRow(qPrintable(QStringLiteral("masters %1").arg(tag))) << language << true;
            QTest::newRow(qPrintable(QStringLiteral("description %1").arg(tag))) << language << false;
        }
    }
    void runningTextFillsItsLines()
    {
        QFETCH(int, language);
        QFETCH(bool, masters);
        QVERIFY(test::StartInLanguage(language));
        test::StartWindowSet();
        const WindowSetEnd end;
        auto* w = static_cast<TForm1*>(WindowOf(WindowId::Form1));
        w->show();
        QCoreApplication::processEvents();
        desk_->printToPdf = pdf(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        QFile::remove(desk_->printToPdf);
        if (masters) {
            QVERIFY(test::Press(test::control<GradientButton>(&*w, "BotMenuInfo")));
            QVERIFY(test::Press(test::control<GradientButton>(&*w, "BotMaster")));
            QVERIFY(test::Press(test::control<QPushButton>(&*w, "BotImprimir")));
        } else {
            QVERIFY(test::Press(test::control<GradientButton>(&*w, "BotMenuGrados")));
            // The first branch, then its first degree (the first row that is no heading).
            QVERIFY(test::PressRow(test::control<QListWidget>(&*w, "Listramas"), 0));
            auto* grid = test::control<QTableWidget>(&*w, "listgrados");
            int row = 0;
            // Rows marked with kRoleHeading are branch headings and are skipped.
            while (row < grid->rowCount() && grid->item(row, 0)->data(kRoleHeading).toBool())
                ++row;
            QVERIFY(test::PressCell(grid, row, 0));
            QVERIFY(SelectedDegree > 0);
            QVERIFY(test::Press(test::control<GradientButton>(&*w, "BotImprimirN")));
        }
        QVERIFY(QFileInfo::exists(desk_->printToPdf));
        QList<PdfLine> lines = pdfLines(test::ReadPdfWords(desk_->printToPdf));
        if (!masters) {  // the description, under its heading after the requirements
            const QString heading = QString::fromUtf8(UIText(278)).trimmed();
            const auto text = [](const PdfLine& l) {
                QStringList words;
                for (const test::PdfWord& w : l.words)
                    words << w.text;
                return words.join(' ');
            };
            // Lines before the heading are dropped; when the heading never appears, no lines
            // remain and the next check fails.
            while (!lines.isEmpty() && text(lines.first()) != heading)
                lines.removeFirst();
        }
        // More than ten lines are needed so that the paragraph check covers real running text.
        QVERIFY(lines.size() > 10);
        const QStringList problems = shortLines(lines);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The music schools' web addresses are printed whole.
    void musicAddressesAreWhole()
    {
        QVERIFY(test::StartInLanguage(0));
        test::StartWindowSet();
        const WindowSetEnd end;
        auto* w = static_cast<TForm1*>(WindowOf(WindowId::Form1));
        w->show();
        QCoreApplication::processEvents();
        desk_->printToPdf = pdf(QStringLiteral("music"));
        QFile::remove(desk_->printToPdf);
        QVERIFY(test::Press(test::control<GradientButton>(&*w, "BotMenuArtes")));
        QVERIFY(test::Press(test::control<GradientButton>(&*w, "BotMusica")));
        QVERIFY(test::Press(test::control<GradientButton>(&*w, "BotImprimirN")));
        QStringList addresses;
        static const QRegularExpression address(QStringLiteral("http\\S+"));
        ArtsLines music;
        std::string message;
        // The addresses are taken from the music list file itself, in the data folder of the
        // current language.
        QVERIFY(ReadArtsList(DataDir + LanguageFolder + "musica", WideListWidth, music, message));
        for (const std::string& l : music)
            for (auto it = address.globalMatch(QString::fromStdString(l)); it.hasNext();)
                addresses << it.next().captured();
        QVERIFY(addresses.size() > 5);
        const test::PdfText text = test::ReadPdfWords(desk_->printToPdf);
        QStringList onPaper;
        for (const test::PdfWord& word : text.words)
            onPaper << word.text;
        for (const QString& a : addresses)
            QVERIFY2(onPaper.contains(a), qPrintable(a + " is not on paper whole"));
    }

    // The higher-level title sheets over the sample data: three titles, every region, in
    // three columns.
    void titleSheets_data() { test::addLanguageRows(); }
    void titleSheets()
    {
        QFETCH(int, language);
        QVERIFY(test::StartInLanguage(language));
        auto form1 = std::make_unique<TForm1>();
        auto w = std::make_unique<TForm8>();
        // Registering the form lets the program's code reach it through the window set; it is
        // unregistered before being destroyed.
        SetWindow(WindowId::Form8, w.get());
        QVERIFY2(desk_->messages.isEmpty(), qPrintable(desk_->messages.join('\n')));
        std::vector<int> regions;
        for (int r = 1; r <= kRegionCount; ++r)
            regions.push_back(r);
        std::vector<int> titles;
        // Near the first, the middle and the last title, steps back to the nearest title that is
        // not a "-" heading; the same title may be picked more than once.
        for (int t : {1, HigherTitleCount / 2, HigherTitleCount})
            for (int k = t; k >= 1; --k)
                if (HigherTitles[std::size_t(k)].view().substr(0, 1) != "-") {
                    titles.push_back(k);
                    break;
                }
        QVERIFY(!titles.empty());
        for (int t : titles) {
            checkPrintout(QStringLiteral("title%1").arg(t), [&] {
                PlaceBrowseState places;
                BuildTitleSheet(t, regions, places);
                MarkRegionHeadingsBold();
                QVERIFY(PrintLineCount > 10);
                // Columns are printed only when the print dialog was accepted.
                if (RunPrintDialog(nullptr))
                    PrintColumns(PrintBuffer, PrintLineCount, true);
            });
            // The header names the title whole: with its level when both fit the title line,
            // otherwise alone; never cut inside a word, nor over the school year at its right.
            const test::PdfText text = test::ReadPdfWords(desk_->printToPdf);
            QList<test::PdfWord> header;
            for (const test::PdfWord& word : text.words)
                if (word.page == 0 && word.box.top() < 0.9 * 72)
                    header << word;
            for (const test::PdfWord& a : header)
                for (const test::PdfWord& b : header)
                    QVERIFY2(&a == &b || !a.box.intersects(b.box),
                             qPrintable(a.text + QStringLiteral(" is printed over ") + b.text));
            static const QRegularExpression pageNumber(QStringLiteral("^\\d+$"));
            // Removes the fixed parts of the header (UIText(175), the school year and page
            // numbers), so the remaining words read left to right must be the title's name.
            header.removeIf([](const test::PdfWord& w) {
                return w.text == QString::fromUtf8(UIText(175)) || w.text == QLatin1String("2025/26") ||
                       pageNumber.match(w.text).hasMatch();
            });
            std::sort(header.begin(), header.end(), [](const test::PdfWord& a, const test::PdfWord& b) {
                return a.box.left() < b.box.left();
            });
            QStringList words;
            for (const test::PdfWord& word : header)
                words << word.text;
            const QString name = QString::fromStdString(Trimmed(HigherTitles[std::size_t(t)].view()));
            const QString withLevel = name + QStringLiteral(" (") + QString::fromUtf8(UIText(47)) + ')';
            QVERIFY2(words.join(' ') == withLevel || words.join(' ') == name,
                     qPrintable(words.join(' ') + QStringLiteral(" is not ") + withLevel));
        }
        SetWindow(WindowId::Form8, nullptr);
        w.reset();
        form1.reset();
        FreeSharedData();
    }

    // Each printout of the other windows over the sample data, reached through the window
    // set as a user reaches it. Words of what the window showed are on paper too, where the
    // printout copies a list or grid of the screen.
    void windowPrintouts_data()
    {
        QTest::addColumn<QString>("printout");
        for (const char* p : {"intermediate", "places", "basic", "basic places", "certificates",
                              "catalogue", "itineraries", "itinerary studies", "professions",
                              "counselling", "counselling studies", "centres", "double degrees"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void windowPrintouts()
    {
        QFETCH(QString, printout);
        QVERIFY(test::StartInLanguage(0));
        test::StartWindowSet();
        QVERIFY2(desk_->messages.isEmpty(), qPrintable(desk_->messages.join('\n')));
        StudentName = "Ana";
        desk_->printToPdf = pdf(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        QFile::remove(desk_->printToPdf);
        for (int i = 0; i <= kPrintLineCapacity; ++i)
            PrintBuffer[std::size_t(i)] = "";
        QStringList shownTexts;
        bool buffered = true;  // PrintBuffer holds what went on paper last
        printFrom(printout, shownTexts, &buffered);
        // A QVERIFY that failed inside printFrom only returned from it, so the checks are skipped
        // when the test has already failed.
        if (!QTest::currentTestFailed()) {
            QVERIFY2(QFileInfo::exists(desk_->printToPdf), qPrintable(printout + " printed nothing"));
            // With buffered false, no print table lines are checked, only the columns of the PDF.
            const int count = buffered ? lastFilledLine(PrintBuffer) : 0;
            QVERIFY2(count > 2 || !buffered, qPrintable(printout));
            QStringList problems = test::PrintoutProblems(desk_->printToPdf, PrintBuffer, count);
            // Each word the window showed is on paper as often as the window showed it.
            const test::PdfText text = test::ReadPdfWords(desk_->printToPdf);
            QHash<QString, int> onPaper;
            for (const test::PdfWord& w : text.words)
                ++onPaper[bare(w.text)];
            for (const QString& t : shownTexts)
                for (const QString& word : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (bare(word).isEmpty())
                        continue;
                    else if (onPaper.value(bare(word)) > 0)
                        --onPaper[bare(word)];
                    else
                        problems << QStringLiteral("\"%1\" of \"%2\" is not on paper").arg(word, t.trimmed());
            // Columns padded with blanks line up only in a fixed-pitch font.
            static const QRegularExpression padded(QStringLiteral("\\S {3,}\\S"));
            // The font check runs at most once, on the first line with three or more blanks
            // between two non-blank characters.
            for (int i = 1; i <= count; ++i) {
                const QString line = QString::fromUtf8(PrintBuffer[std::size_t(i)].view().data(),
                                                       qsizetype(PrintBuffer[std::size_t(i)].view().size()));
                if (!padded.match(line).hasMatch())
                    continue;
                const QStringList fonts = test::PdfFonts(desk_->printToPdf);
                const bool fixedPitch = std::any_of(fonts.begin(), fonts.end(), [](const QString& f) {
                    // A font name containing "Mono" or "Courier" is taken as fixed pitch.
                    return f.contains(QLatin1String("Mono")) || f.contains(QLatin1String("Courier"));
                });
                if (!fixedPitch)
                    problems << QStringLiteral("line %1 is padded (\"%2\") but printed in %3")
                                    .arg(i).arg(line, fonts.join(QLatin1String(", ")));
                break;
            }
            // The titles of a place's centre follow one another: an empty line comes only
            // before the next centre.
            if (printout.endsWith(QLatin1String("places")))
                for (int i = 1; i < count; ++i)
                    if (IsBlank(PrintBuffer[std::size_t(i)].view()) &&
                        !IsBlank(PrintBuffer[std::size_t(i + 1)].view()) &&
                        PrintBuffer[std::size_t(i + 1)].view().substr(0, 1) != "-")
                        problems << QStringLiteral("an empty line %1 before \"%2\"")
                                        .arg(i).arg(QString::fromStdString(PrintBuffer[std::size_t(i + 1)].str()));
            // Only the centres printout is checked for bullet markers and for marks that end in
            // one column.
            if (printout == QLatin1String("centres")) {
                // The screen's bullet markers are not printed, and every mark (a degree's or a
                // double degree's) ends in one column.
                static const QRegularExpression mark(QStringLiteral("^\\d+,\\d$"));
                QList<double> rights;
                for (const test::PdfWord& w : text.words) {
                    if (w.text.startsWith(QLatin1Char('<')))
                        problems << QStringLiteral("\"%1\" is printed with its marker").arg(w.text);
                    // Only marks starting past the first third of the page width count, and they
                    // must all end within 0.6 pt of the first.
                    if (mark.match(w.text).hasMatch() && w.box.left() > text.pages[w.page].width() / 3)
                        rights << w.box.right();
                }
                QVERIFY(rights.size() > 10);
                for (double r : rights)
                    if (std::abs(r - rights.first()) > 0.6)
                        problems << QStringLiteral("a mark ends at %1, another at %2").arg(r).arg(rights.first());
            }
            // At most 30 problems are shown in the message.
            QVERIFY2(problems.isEmpty(), qPrintable(printout + ":\n" + problems.mid(0, 30).join('\n')));
        }
        // Ends the window set, clears the student's name and frees the data that StartInLanguage
        // loaded.
        test::EndWindowSet();
        StudentName.clear();
        FreeSharedData();
    }
};

QTEST_MAIN(TestPrintPdf)
#include "test_printpdf.moc"
