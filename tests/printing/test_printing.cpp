/*
 * Tests PrintLines, which lays PrintBuffer out on portrait pages, and PrintColumns, which lays it
 * out in three landscape columns or falls back to portrait lines for short lists. It also tests
 * the page header, the bold lines taken from BoldLines, PrintSession documents and the messages
 * for failures. init installs a RecordingPageSurface through SetPrintSurface, so each drawn text,
 * shape and picture can be checked in pixels; it also sets UI texts 175 and 750 to 758 to known
 * strings and sets the help picture. Some tests pass nullptr to SetPrintSurface to print on the
 * real printer into a PDF file named through RecordingDesktop, then read the file back with
 * pdftotext. PrintBuffer, BoldLines and PrintLineCount are shared globals that each test resets.
 */
#include "filesizelimit.h"
#include "languages.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/hardcopy.h"
#include "shared/pictures.h"
#include "shared/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace tavrino;
using test::RecordingPageSurface;
using Kind = RecordingPageSurface::Kind;

namespace {

QString lineName(int i)
{
    // Gives "L" followed by the number zero-padded to four digits, so 7 becomes "L0007"; linesOf
    // relies on that leading L.
    return QStringLiteral("L%1").arg(i, 4, 10, QChar('0'));
}

// PrintBuffer with a title and lines "L0001" .. count, padded with blanks as lists are.
void fillBuffer(int count, const std::string& title = "Titulo")
{
    // Index 0 holds the title, and the lines start at index 1.
    PrintBuffer[0] = title;
    // The loop stops at kPrintLineCapacity, but PrintLineCount keeps the count asked for, even
    // when that count is larger.
    for (int i = 1; i <= count && i <= kPrintLineCapacity; ++i)
        PrintBuffer[std::size_t(i)] = lineName(i).toStdString() + "      ";
    PrintLineCount = count;
}

void setBold(std::initializer_list<int> lines)
{
    // BoldLines[0] holds how many line numbers follow it, so setBold({3, 7}) stores 2, 3, 7.
    BoldLines[0] = int(lines.size());
    int k = 1;
    for (int l : lines)
        BoldLines[std::size_t(k++)] = l;
}

// The printed lines of a page (header texts left out), in drawing order.
QList<RecordingPageSurface::Item> linesOf(const RecordingPageSurface::Page& page)
{
    QList<RecordingPageSurface::Item> out;
    // Keeps only the texts that begin with 'L', as lineName makes them.
    for (const auto& t : page.texts())
        if (t.text.startsWith('L'))
            out << t;
    return out;
}

int count(const RecordingPageSurface::Page& page, Kind kind)
{
    // Counts the items of one kind, for example the rectangles that make header frames.
    return int(std::count_if(page.items.begin(), page.items.end(),
                             [kind](const auto& i) { return i.kind == kind; }));
}

// pdftotext's output for a PDF file (args before the file name).
QString pdfToText(const QString& pdf, const QStringList& args)
{
    QProcess p;
    // The "-" file name makes pdftotext write to standard output.
    p.start("pdftotext", args + QStringList{pdf, "-"});
    // A run longer than 30 seconds or a nonzero exit gives an empty string, so every later
    // contains check fails.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Where a test's PDF goes: TAVRINO_PRINT_OUT keeps it for a look, else a temporary folder.
QString pdfPath(const QTemporaryDir& tmp, const QString& name)
{
    const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
    // When the variable is set, the PDF is written into that folder and stays after the test ends.
    return (keep.isEmpty() ? tmp.path() : keep) + "/" + name;
}

// A picture 60 x 120 pixels: a figure on a coloured ground.
QImage figure()
{
    // The 60 x 120 size matches the tall picture whose header rectangle test_hardcopy works out.
    QImage img(60, 120, QImage::Format_RGB32);
    img.fill(QColor(250, 220, 160));
    QPainter p(&img);
    p.setBrush(QColor(200, 60, 60));
    p.drawEllipse(15, 5, 30, 30);
    p.setBrush(QColor(40, 90, 200));
    p.drawRect(12, 40, 36, 75);
    return img;
}

// Returns a pointer into page.items, or null when no item has that kind; some callers dereference
// it without checking.
const RecordingPageSurface::Item* firstOf(const RecordingPageSurface::Page& page, Kind kind)
{
    for (const auto& i : page.items)
        if (i.kind == kind)
            return &i;
    return nullptr;
}

int divPos(int size, double at, int divisions)
{
    // Gives the pixel at division 'at' of 'divisions' along a side, with nearbyint rounding halves
    // to even: divPos(6600, 6, 58) = 683.
    return int(std::nearbyint(double(size) * at / divisions));
}

// The print paths that can reach a file.
enum class Job { Lines, TwoPages, Columns, ShortColumns, Session };

bool printJob(Job job)
{
    setBold({1});
    switch (job) {
    case Job::Lines:
        fillBuffer(10);
        return PrintLines(PrintBuffer, 10, false, 12);
    case Job::TwoPages:
        fillBuffer(60);
        return PrintLines(PrintBuffer, 60, true, 12);
    case Job::Columns:
        fillBuffer(200);
        return PrintColumns(PrintBuffer, 200, false);
    case Job::ShortColumns:
        fillBuffer(30);
        return PrintColumns(PrintBuffer, 30, true);
    case Job::Session: {
        PrintSession session;
        fillBuffer(10, "Primera");
        // In the session both jobs run and end() is called even when the first job fails; the
        // result is true only if all three succeed.
        const bool first = PrintLines(PrintBuffer, 10, true, 12);
        fillBuffer(80, "Segunda");
        const bool second = PrintColumns(PrintBuffer, 80, false);
        return session.end() && first && second;
    }
    }
    // Reached only by an int cast to Job that matches none of the cases.
    return false;
}

}  // namespace

class TestPrinting : public QObject {
    Q_OBJECT

    RecordingPageSurface* page_ = nullptr;

private slots:
    void init()
    {
        page_ = new RecordingPageSurface;  // 8 x 11 inches at 600 pixels per inch
        // All print calls draw on this surface until cleanup removes it.
        SetPrintSurface(page_);
        // Clearing BoldLines and PrintBuffer keeps lines from an earlier test out of this one.
        BoldLines.fill(0);
        for (auto& l : PrintBuffer)
            l.clear();
        // Text 175 is the "Curso" caption of the header. Texts 750 to 758 become "T750" to "T758",
        // so failure messages can be compared as known strings.
        AssignUIText(175, "Curso");
        for (int n = 750; n <= 758; ++n)
            AssignUIText(n, "T" + std::to_string(n));
        // This picture is drawn at the top left of every header.
        HelpCharacterBitmap = figure();
    }
    void cleanup()
    {
        // The surface is unset before it is deleted, so no print call is left holding a pointer to
        // freed memory.
        SetPrintSurface(nullptr);
        delete page_;
        ClearUITexts();
        HelpCharacterBitmap = QImage();
    }

    void printLinesPaging_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("perPage");
        // At 12 points a page holds 51 lines, so the 52nd starts a second page.
        QTest::newRow("51 at 12: one page") << 12 << 51 << QList<int>{51};
        QTest::newRow("52 at 12: second page") << 12 << 52 << QList<int>{51, 1};
        QTest::newRow("103 at 12") << 12 << 103 << QList<int>{51, 51, 1};
        // At 10 points a page holds 71 lines.
        QTest::newRow("71 at 10: one page") << 10 << 71 << QList<int>{71};
        QTest::newRow("72 at 10") << 10 << 72 << QList<int>{71, 1};
        // Size 11 pages like size 10: 72 lines give 71 and 1.
        QTest::newRow("71 at 11 as at 10") << 11 << 72 << QList<int>{71, 1};
        // Zero lines still make one page, which carries the header.
        QTest::newRow("no lines: the header alone") << 12 << 0 << QList<int>{0};
    }
    void printLinesPaging()
    {
        QFETCH(int, fontSize);
        QFETCH(int, lines);
        QFETCH(QList<int>, perPage);
        fillBuffer(lines);
        QVERIFY(PrintLines(PrintBuffer, lines, false, fontSize));

        QCOMPARE(page_->title, QString("el Tavrino"));
        QCOMPARE(page_->orientation, QPageLayout::Portrait);
        QVERIFY(page_->ended);
        QCOMPARE(page_->pages.size(), perPage.size());
        // The rows are 50 at 12 points and 70 otherwise, plus 8 divisions. The first line is at
        // division 6, so at 12 points the page's lines are at divisions 6 to 56 of 58.
        const int divisions = (fontSize == 12 ? 50 : 70) + 8;
        // The left edge is 5 of 50 divisions of 4800, which is 480 at every size.
        const int x = divPos(4800, 5, 50);
        int next = 1;
        for (int p = 0; p < perPage.size(); ++p) {
            const auto printed = linesOf(page_->pages[p]);
            QCOMPARE(printed.size(), perPage[p]);
            for (int r = 0; r < printed.size(); ++r, ++next) {
                QCOMPARE(printed[r].text, lineName(next) + "      ");
                // The first line of every page at 6 divisions, each next one lower.
                QCOMPARE(printed[r].rect.topLeft(), QPoint(x, divPos(6600, r + 6, divisions)));
                QCOMPARE(printed[r].family, QString("Arial"));
                QCOMPARE(printed[r].pointSize, fontSize);
                QVERIFY(!printed[r].bold);
            }
            // The header (frame and captions) only on the first page.
            QCOMPARE(count(page_->pages[p], Kind::Rectangle), p == 0 ? 1 : 0);
            // The year caption, like the frame, is on the first page only.
            QCOMPARE(page_->pages[p].find("2025/26") != nullptr, p == 0);
        }
    }

    void pageHeaderIsFramedAndTitled()
    {
        fillBuffer(3, "   Mi titulo  ");
        QVERIFY(PrintLines(PrintBuffer, 3, true, 12));
        const auto& p = page_->pages[0];
        const auto* caption = p.find("Curso");
        QVERIFY(caption);
        // The caption ends at 4350 pixels, or 7.25 inches, and its top is at 120 pixels, or 0.2
        // inch.
        QCOMPARE(caption->rect.left() + caption->rect.width(), 4350);
        QCOMPARE(caption->rect.top(), 120);
        QCOMPARE(caption->pointSize, 10);
        const auto* year = p.find("2025/26");
        QVERIFY(year);
        // Right-aligned 0.05 inch inside the frame's right edge, 0.4 inch below the top.
        QCOMPARE(year->rect.left() + year->rect.width(), 4350);
        QCOMPARE(year->rect.top(), 300);
        QCOMPARE(year->pointSize, 10);
        QVERIFY(year->bold);
        const auto* title = p.find("Mi titulo");  // trimmed at both ends
        QVERIFY(title);
        // The title starts at (1, 0.5) inches.
        QCOMPARE(title->rect.topLeft(), QPoint(600, 300));
        QCOMPARE(title->pointSize, 12);
        QVERIFY(title->bold);
        QCOMPARE(title->family, QString("Courier New"));
        const auto* frame = firstOf(p, Kind::Rectangle);
        // The frame runs from (0.5, 0.1) to (7.3, 0.8) inches, the rectangle used in
        // test_hardcopy.
        QCOMPARE(frame->rect.topLeft(), QPoint(300, 60));
        QCOMPARE(frame->rect.bottomRight(), QPoint(4380, 480));
        // The picture at the top left, as high as the page fractions say, in its proportions.
        QCOMPARE(firstOf(p, Kind::Picture)->rect, QRect(207, 0, 242, 484));
    }

    void printColumnsLayouts_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("courier");
        QTest::addColumn<int>("xDivisions");
        QTest::addColumn<QList<int>>("columnX");
        QTest::addColumn<int>("rows");
        // Per page: the first and last line of each column, "" for an empty column.
        QTest::addColumn<QList<QStringList>>("layout");
        QTest::addColumn<QStringList>("pageNumbers");
        // In landscape, column positions are divisions of the 6600 wide side (130 for Arial, 150
        // for Courier) and rows are divisions of the 4800 high side. 75 lines fit in three columns
        // of 25.
        QTest::newRow("75 Arial: one page of 25 rows")
            << 75 << false << 130 << QList<int>{4, 44, 86} << 25
            << QList<QStringList>{{"1-25", "26-50", "51-75"}} << QStringList{""};
        QTest::newRow("150 Courier: still one page")
            << 150 << true << 150 << QList<int>{2, 50, 100} << 50
            << QList<QStringList>{{"1-50", "51-100", "101-150"}} << QStringList{""};
        // A page takes three blocks, so 4 blocks of 40 rows put 120 lines on page 1 and 40 on page
        // 2, which leaves two columns empty.
        QTest::newRow("160 Arial: 4 blocks of 40, 2 pages")
            << 160 << false << 130 << QList<int>{4, 44, 86} << 40
            << QList<QStringList>{{"1-40", "41-80", "81-120"}, {"121-160", "", ""}}
            << QStringList{"1", "2"};
        QTest::newRow("160 Courier: 50 rows, 2 pages")
            << 160 << true << 150 << QList<int>{2, 50, 100} << 50
            << QList<QStringList>{{"1-50", "51-100", "101-150"}, {"151-160", "", ""}}
            << QStringList{"1", "2"};
        QTest::newRow("301 Courier: 3 pages of 50 rows")
            << 301 << true << 150 << QList<int>{2, 50, 100} << 50
            << QList<QStringList>{{"1-50", "51-100", "101-150"},
                                  {"151-200", "201-250", "251-300"},
                                  {"301-301", "", ""}}
            << QStringList{"1", "2", "3"};
        // 7 blocks of 43 hold exactly 301 lines: three blocks on each of two pages and one block
        // on the third.
        QTest::newRow("301 Arial: 7 blocks of 43, 3 pages")
            << 301 << false << 130 << QList<int>{4, 44, 86} << 43
            << QList<QStringList>{{"1-43", "44-86", "87-129"},
                                  {"130-172", "173-215", "216-258"},
                                  {"259-301", "", ""}}
            << QStringList{"1", "2", "3"};
    }
    void printColumnsLayouts()
    {
        QFETCH(int, lines);
        QFETCH(bool, courier);
        QFETCH(int, xDivisions);
        QFETCH(QList<int>, columnX);
        QFETCH(int, rows);
        QFETCH(QList<QStringList>, layout);
        QFETCH(QStringList, pageNumbers);
        fillBuffer(lines, "Lista larga  ");
        QVERIFY(PrintColumns(PrintBuffer, lines, courier));

        QCOMPARE(page_->orientation, QPageLayout::Landscape);
        QCOMPARE(page_->pages.size(), layout.size());
        for (int p = 0; p < layout.size(); ++p) {
            const auto& page = page_->pages[p];
            const auto printed = linesOf(page);
            for (int c = 0; c < 3; ++c) {
                QList<RecordingPageSurface::Item> column;
                for (const auto& t : printed)
                    if (t.rect.left() == divPos(6600, columnX[c], xDivisions))
                        column << t;
                const QString want = layout[p][c];
                if (want.isEmpty()) {
                    QVERIFY2(column.isEmpty(), qPrintable(QString("page %1 column %2").arg(p).arg(c)));
                    continue;
                }
                const int first = want.section('-', 0, 0).toInt();
                const int last = want.section('-', 1, 1).toInt();
                QCOMPARE(column.size(), last - first + 1);
                for (int r = 0; r < column.size(); ++r) {
                    QCOMPARE(column[r].text, lineName(first + r));  // trailing blanks removed
                    // Rows use the landscape height 4800 with rows + 8 divisions, and the first
                    // row is at division 6.
                    QCOMPARE(column[r].rect.top(), divPos(4800, r + 6, rows + 8));
                    QCOMPARE(column[r].pointSize, 8);
                    QCOMPARE(column[r].family, QString(courier ? "Courier New" : "Arial"));
                }
            }
            // Every page has the header, the circle and the title as stored.
            QCOMPARE(count(page, Kind::Rectangle), 1);
            QCOMPARE(count(page, Kind::Ellipse), 1);
            // The landscape header places the picture differently from the portrait one, at (273,
            // 78) rather than (207, 0).
            QCOMPARE(firstOf(page, Kind::Picture)->rect, QRect(273, 78, 142, 285));
            QVERIFY(page.find("Curso"));
            QVERIFY(page.find("2025/26"));
            QVERIFY(page.find("Lista larga  "));
            const auto* number = page.find(pageNumbers[p]);
            // A list that fits on one page has no page number, so no text on it may be at 16
            // points.
            if (pageNumbers[p].isEmpty()) {
                for (const auto& t : page.texts())
                    QVERIFY2(t.pointSize != 16, qPrintable(t.text));
            } else {
                QVERIFY(number);
                QCOMPARE(number->pointSize, 16);
                QCOMPARE(number->rect.topLeft(), QPoint(6420, 180));  // (10.7, 0.3) inches
            }
        }
    }

    // A heading that would end a column, its items at the top of the next, starts the next
    // column instead: a bold region with its province, a province, a centre over its titles.
    void headingsStayWithTheirItems_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("courier");
        QTest::addColumn<int>("heading");   // the line of the heading that ends a column
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("last");      // the last line of its heading block
        QTest::addColumn<bool>("columns");  // PrintColumns, else PrintLines at 12 points
        QTest::newRow("region and province") << 90 << true << 30 << "***  ANDALUCIA  ***" << true << 32 << true;
        QTest::newRow("province") << 120 << true << 40 << "- Almeria" << false << 40 << true;
        QTest::newRow("centre, second column") << 90 << true << 60 << "-Nijar  Centro FP" << false << 60 << true;
        QTest::newRow("page of 50 rows") << 200 << true << 50 << "- Cadiz" << false << 50 << true;
        QTest::newRow("Arial blocks") << 200 << false << 50 << "- Cadiz" << false << 50 << true;
        QTest::newRow("portrait page") << 70 << true << 51 << "-Madrid  IES Mariana Pineda" << false << 51 << false;
        QTest::newRow("portrait page, bold") << 70 << false << 50 << "Cualidades" << true << 52 << false;
    }
    void headingsStayWithTheirItems()
    {
        QFETCH(int, lines);
        QFETCH(bool, courier);
        QFETCH(int, heading);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(int, last);
        QFETCH(bool, columns);
        fillBuffer(lines);
        PrintBuffer[std::size_t(heading)] = text.toStdString();
        // For a block longer than one line, the line after the heading is blanked and the block's
        // last line becomes a province, which makes a heading, blank, province group.
        if (last > heading) {
            PrintBuffer[std::size_t(heading + 1)] = "";
            PrintBuffer[std::size_t(last)] = "- Almeria";
        }
        if (bold)
            setBold({heading});
        QVERIFY(columns ? PrintColumns(PrintBuffer, lines, courier)
                        : PrintLines(PrintBuffer, lines, courier, 12));

        // The line after the heading block is below it in the same column.
        bool found = false;
        for (const auto& page : page_->pages) {
            const auto* h = page.find(text);
            if (!h)
                continue;
            found = true;
            QCOMPARE(h->bold, bold);
            const RecordingPageSurface::Item* next = nullptr;
            for (const auto& t : page.items)
                if (t.kind == Kind::Text && t.text.trimmed() == lineName(last + 1))
                    next = &t;
            // The line after the block must be on the same page as the heading, in its column and
            // below it.
            QVERIFY2(next, "the line after the heading is on another page");
            QCOMPARE(next->rect.left(), h->rect.left());
            QVERIFY(next->rect.top() > h->rect.top());
        }
        QVERIFY(found);
        // Every line is printed once.
        int printed = 0;
        for (const auto& page : page_->pages)
            printed += int(linesOf(page).size());
        // No line of the heading block starts with 'L', so linesOf skips all last - heading + 1 of
        // them: 90 lines with the block 30 to 32 give 87.
        QCOMPARE(printed, lines - 1 - (last - heading));
    }

    void shortListsPrintAsLinesInFixedPitch_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("courier");
        QTest::addColumn<int>("pages");
        // Short lists print in portrait as lines in Courier at 10 points, whichever font was asked
        // for. 74 lines take two pages because a page holds 71.
        QTest::newRow("0 lines") << 0 << false << 1;
        QTest::newRow("74 lines, Arial asked") << 74 << false << 2;
        QTest::newRow("74 lines, Courier asked") << 74 << true << 2;
    }
    void shortListsPrintAsLinesInFixedPitch()
    {
        QFETCH(int, lines);
        QFETCH(bool, courier);
        QFETCH(int, pages);
        fillBuffer(lines);
        QVERIFY(PrintColumns(PrintBuffer, lines, courier));
        QCOMPARE(page_->orientation, QPageLayout::Portrait);
        QCOMPARE(page_->pages.size(), pages);
        QCOMPARE(linesOf(page_->pages[0]).size(), std::min(lines, 71));
        for (const auto& p : page_->pages)
            for (const auto& t : linesOf(p)) {
                QCOMPARE(t.family, QString("Courier New"));
                QVERIFY(t.fixedPitch);
                QCOMPARE(t.pointSize, 10);
            }
    }

    void boldLinesHoldForOneJob_data()
    {
        QTest::addColumn<bool>("columns");
        QTest::addColumn<int>("lines");
        QTest::newRow("lines") << false << 10;
        QTest::newRow("columns") << true << 90;
    }
    void boldLinesHoldForOneJob()
    {
        QFETCH(bool, columns);
        QFETCH(int, lines);
        fillBuffer(lines);
        auto print = [&] {
            return columns ? PrintColumns(PrintBuffer, lines, false)
                           : PrintLines(PrintBuffer, lines, false, 12);
        };
        setBold({3, 7});
        QVERIFY(print());
        // A job clears BoldLines once it ends, so the second print of the same buffer has no bold
        // line.
        QCOMPARE(BoldLines[0], 0);
        QStringList bold;
        for (const auto& t : linesOf(page_->pages[0]))
            if (t.bold)
                bold << t.text.trimmed();
        QCOMPARE(bold, (QStringList{lineName(3), lineName(7)}));

        QVERIFY(print());
        for (const auto& t : linesOf(page_->pages[0]))
            QVERIFY2(!t.bold, qPrintable(t.text));
    }

    void cancelledDialogClearsBoldLines()
    {
        test::RecordingDesktop desk;  // no PDF file set: the dialog is cancelled
        fillBuffer(5);
        setBold({2});
        // The cancelled dialog returns false, clears the bold lines and begins no document.
        QVERIFY(!RunPrintDialog(nullptr));
        QCOMPARE(BoldLines[0], 0);
        QCOMPARE(page_->documents, 0);
        QVERIFY(PrintLines(PrintBuffer, 5, false, 12));
        for (const auto& t : linesOf(page_->pages[0]))
            QVERIFY2(!t.bold, qPrintable(t.text));
    }

    // A job that fails is reported in the interface language: what failed, the device and why.
    void printerFailuresAreReported_data()
    {
        QTest::addColumn<bool>("columns");
        QTest::addColumn<int>("failure");  // 0 the job, 1 the second page, 2 the end
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("message");
        // A message holds the UI text for what failed, the device name the recording surface
        // gives, and the reason set below.
        const QStringList job{"T750", "recording", "sin sitio"};
        const QStringList page{"T751", "recording", "sin sitio", "T752"};
        const QStringList end{"T753", "recording", "sin sitio"};
        QTest::newRow("lines, no job") << false << 0 << 10 << job;
        QTest::newRow("lines, no second page") << false << 1 << 60 << page;
        QTest::newRow("lines, not finished") << false << 2 << 60 << end;
        QTest::newRow("columns, no job") << true << 0 << 200 << job;
        QTest::newRow("columns, no second page") << true << 1 << 200 << page;
        QTest::newRow("columns, not finished") << true << 2 << 200 << end;
    }
    void printerFailuresAreReported()
    {
        QFETCH(bool, columns);
        QFETCH(int, failure);
        QFETCH(int, lines);
        QFETCH(QStringList, message);
        test::RecordingDesktop desk;
        page_->failBegin = failure == 0;
        // The failure is on the second page, so the rows that test it use 60 or 200 lines, which
        // need more than one page.
        page_->failPage = failure == 1 ? 2 : 0;
        page_->failEnd = failure == 2;
        page_->reason = "sin sitio";
        fillBuffer(lines);
        setBold({1});
        const bool ok = columns ? PrintColumns(PrintBuffer, lines, true)
                                : PrintLines(PrintBuffer, lines, true, 12);
        QVERIFY(!ok);
        QCOMPARE(desk.messages, QStringList{message.join('\n')});
        QCOMPARE(BoldLines[0], 0);
        // Only a failure at the end leaves the document ended, and only a failed page aborts it.
        QCOMPARE(page_->ended, failure == 2);
        QCOMPARE(page_->aborted, failure == 1);
    }

    // A session whose first job fails prints nothing more and says so once; one whose document
    // does not reach the device ends false.
    void failedSessionsEndFalse_data()
    {
        QTest::addColumn<int>("failure");  // 0 the first job, 2 the end
        QTest::newRow("first job") << 0;
        QTest::newRow("end") << 2;
    }
    void failedSessionsEndFalse()
    {
        QFETCH(int, failure);
        test::RecordingDesktop desk;
        page_->failBegin = failure == 0;
        page_->failEnd = failure == 2;
        PrintSession session;
        fillBuffer(10, "Primera");
        // After a first job fails, the second job also returns false without adding a message.
        QCOMPARE(PrintLines(PrintBuffer, 10, true, 12), failure != 0);
        fillBuffer(200, "Segunda");
        QCOMPARE(PrintColumns(PrintBuffer, 200, false), failure != 0);
        // In both rows one document is begun, and the session's second job does not begin another.
        QCOMPARE(page_->documents, 1);
        QVERIFY(!session.end());
        // A second end() returns false again and adds no second message.
        QVERIFY(!session.end());
        QCOMPARE(desk.messages.size(), 1);
        QVERIFY(desk.messages[0].startsWith(failure == 0 ? "T750\n" : "T753\n"));
    }

    // Two jobs of one session make one document: the second goes on with a page of its own
    // orientation; the document ends with the session. Without one, each job is a document.
    void jobsOfASessionMakeOneDocument()
    {
        {
            // The session ends the document when it is destroyed at the close of this block.
            PrintSession session;
            fillBuffer(10, "Primera");
            QVERIFY(PrintLines(PrintBuffer, 10, true, 12));
            QVERIFY(!page_->ended);
            fillBuffer(200, "Segunda");
            QVERIFY(PrintColumns(PrintBuffer, 200, false));
            QVERIFY(!page_->ended);
        }
        QVERIFY(page_->ended);
        QCOMPARE(page_->documents, 1);
        // The 10 lines fill one portrait page and the 200 columns lines fill two landscape pages.
        QCOMPARE(page_->pages.size(), 3);
        QCOMPARE(page_->pages[0].orientation, QPageLayout::Portrait);
        QVERIFY(page_->pages[0].find("Primera"));
        QCOMPARE(page_->pages[1].orientation, QPageLayout::Landscape);
        QVERIFY(page_->pages[1].find("Segunda"));
        QCOMPARE(page_->pages[2].orientation, QPageLayout::Landscape);

        // Outside a session the job is a document of its own and ends it.
        fillBuffer(10, "Tercera");
        QVERIFY(PrintLines(PrintBuffer, 10, true, 12));
        QCOMPARE(page_->documents, 2);
        QVERIFY(page_->ended);
    }

    // Printed to a PDF file, the pages of both jobs of a session are in the file.
    void sessionReachesAPdfFileWhole()
    {
        SetPrintSurface(nullptr);
        QTemporaryDir tmp;
        test::RecordingDesktop desk;
        desk.printToPdf = pdfPath(tmp, "session.pdf");
        // With printToPdf set, the dialog returns true and the printer writes to that file.
        QVERIFY(RunPrintDialog(nullptr));
        {
            PrintSession session;
            fillBuffer(10, "Primera parte");
            QVERIFY(PrintLines(PrintBuffer, 10, true, 12));
            fillBuffer(80, "Segunda parte");
            QVERIFY(PrintColumns(PrintBuffer, 80, false));
        }
        QVERIFY(desk.messages.isEmpty());
        // Splitting at form feeds also gives the piece after the last page break, hence three
        // pieces for two pages.
        const QStringList pages = pdfToText(desk.printToPdf, {"-layout"}).split('\f');
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages[0].contains("Primera parte"));
        QVERIFY(pages[1].contains("Segunda parte"));
        QVERIFY(pages[1].contains(lineName(80)));
    }

    void linesAfterCountAreEmptied()
    {
        fillBuffer(20);
        QVERIFY(PrintLines(PrintBuffer, 12, false, 10));
        QCOMPARE(PrintBuffer[12].view(), std::string_view("L0012      "));
        QVERIFY(PrintBuffer[13].empty());
        QVERIFY(PrintBuffer[20].empty());
        QCOMPARE(linesOf(page_->pages[0]).size(), 12);
    }

    void countsBeyondCapacityAreCut()
    {
        fillBuffer(kPrintLineCapacity);
        BoldLines[0] = 5000;  // more than the 200 entries
        QVERIFY(PrintColumns(PrintBuffer, 9999, true));
        QCOMPARE(page_->pages.size(), 10);
        QCOMPARE(linesOf(page_->pages.last()).last().text, lineName(1500));
        QCOMPARE(BoldLines[0], 0);
    }

    void printsLinesToAPdfFile()
    {
        SetPrintSurface(nullptr);  // the real printer, sent to a PDF file
        // Fails at once, with this message, when pdftotext cannot be found.
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
                 "pdftotext (poppler-utils) is needed");
        QTemporaryDir tmp;
        test::RecordingDesktop desk;
        desk.printToPdf = pdfPath(tmp, "lines.pdf");
        // The accented letters check that text reaches the PDF in UTF-8.
        PrintBuffer[0] = "  Informe de Lucía  ";
        for (int i = 1; i <= 60; ++i)
            PrintBuffer[std::size_t(i)] = QString("Línea %1 del niño").arg(i).toStdString();
        setBold({1});
        QVERIFY(RunPrintDialog(nullptr));
        QVERIFY(PrintLines(PrintBuffer, 60, false, 12));
        QVERIFY(desk.messages.isEmpty());
        QCOMPARE(BoldLines[0], 0);

        const QStringList pages = pdfToText(desk.printToPdf, {"-layout"}).split('\f');
        QCOMPARE(pages.size(), 3);  // two pages and what follows the last page break
        QVERIFY(pages[0].contains("Informe de Lucía"));
        QVERIFY(pages[0].contains("2025/26"));
        QVERIFY(pages[0].contains("Curso"));
        QVERIFY(pages[0].contains("Línea 1 del niño"));
        QVERIFY(pages[0].contains("Línea 51 del niño"));
        QVERIFY(!pages[0].contains("Línea 52 "));
        QVERIFY(pages[1].contains("Línea 52 del niño"));
        QVERIFY(pages[1].contains("Línea 60 del niño"));
        QVERIFY(!pages[1].contains("2025/26"));  // no header after the first page

        // Text hangs from its position: the top of line 1 is 6/58 of the page down.
        const QString boxes = pdfToText(desk.printToPdf, {"-bbox", "-f", "1", "-l", "1"});
        // Captures xMin, yMin and yMax of the first "Línea" word on page 1, in points.
        const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">Línea</word>)re");
        const auto m = word.match(boxes);
        QVERIFY2(m.hasMatch(), qPrintable(boxes.left(2000)));
        QPrinter& printer = Printer();
        const QRectF paint = printer.pageLayout().paintRectPoints();
        // The size of one device pixel in points, at 72 points to the inch.
        const double pixel = 72.0 / printer.resolution();
        // The expected top is the paint rectangle's top plus 6/58 of the printer height, rounded
        // to whole pixels and then turned into points; the checks allow 1.5 points either way.
        const double top = paint.top() + std::nearbyint(printer.height() * 6.0 / 58) * pixel;
        const double left = paint.left() + std::nearbyint(printer.width() * 5.0 / 50) * pixel;
        QVERIFY2(std::abs(m.captured(2).toDouble() - top) < 1.5,
                 qPrintable(QString("top %1, expected %2").arg(m.captured(2)).arg(top)));
        QVERIFY2(std::abs(m.captured(1).toDouble() - left) < 1.5,
                 qPrintable(QString("left %1, expected %2").arg(m.captured(1)).arg(left)));
    }

    void unwritablePdfFileIsReported()
    {
        SetPrintSurface(nullptr);
        QTemporaryDir tmp;
        test::RecordingDesktop desk;
        // The folder does not exist, so the file cannot be created: the message must name the
        // path, and no file may be left.
        desk.printToPdf = tmp.path() + "/missing-folder/out.pdf";
        fillBuffer(3);
        setBold({2});
        QVERIFY(RunPrintDialog(nullptr));
        QVERIFY(!PrintLines(PrintBuffer, 3, false, 12));
        QCOMPARE(desk.messages.size(), 1);
        QVERIFY2(desk.messages[0].contains("missing-folder/out.pdf"), qPrintable(desk.messages[0]));
        QCOMPARE(BoldLines[0], 0);
        QVERIFY(!QFile::exists(desk.printToPdf));
    }

    // Every printout can go to a file. One that cannot be written whole (a full disk, a folder
    // that is a file) is reported and returns false; a file of that name keeps its bytes and
    // nothing else is left in the folder.
    void failedPdfFileKeepsTheOldOne_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("folderIsAFile");
        QTest::newRow("lines, full disk") << int(Job::Lines) << true << false;
        QTest::newRow("lines over two pages, full disk") << int(Job::TwoPages) << true << false;
        QTest::newRow("three columns, full disk") << int(Job::Columns) << true << false;
        QTest::newRow("short list of columns, full disk") << int(Job::ShortColumns) << true << false;
        QTest::newRow("session of two jobs, full disk") << int(Job::Session) << true << false;
        QTest::newRow("lines, full disk, new file") << int(Job::Lines) << false << false;
        QTest::newRow("session, full disk, new file") << int(Job::Session) << false << false;
        QTest::newRow("lines, folder is a file") << int(Job::Lines) << false << true;
        QTest::newRow("columns, folder is a file") << int(Job::Columns) << false << true;
        QTest::newRow("session, folder is a file") << int(Job::Session) << false << true;
    }
    void failedPdfFileKeepsTheOldOne()
    {
        QFETCH(int, job);
        QFETCH(bool, exists);
        QFETCH(bool, folderIsAFile);
        SetPrintSurface(nullptr);
        QTemporaryDir tmp;
        const QByteArray old = "%PDF-1.4 old report\n%%EOF\n";
        // Makes a plain file named "folder", so that "folder/r.pdf" has a file where its folder
        // should be.
        QFile(tmp.filePath("folder")).open(QIODevice::WriteOnly);
        const QString path = tmp.filePath(folderIsAFile ? "folder/r.pdf" : "r.pdf");
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        test::RecordingDesktop desk;
        desk.printToPdf = path;
        QVERIFY(RunPrintDialog(nullptr));
        bool ok = true;
        {
            // Limits written files to 1024 bytes for this block, so a PDF cannot be written whole;
            // when the folder is a file no limit is set, since the file cannot even be created.
            test::FileSizeLimit disk(folderIsAFile ? RLIM_INFINITY : 1024);
            QVERIFY(disk.active());
            ok = printJob(Job(job));
        }
        QVERIFY(!ok);
        QCOMPARE(desk.messages.size(), 1);
        const QStringList message = desk.messages[0].split('\n');
        QCOMPARE(message.size(), 3);
        // A folder that is a file fails when the job begins (T750, reason T758). A full disk fails
        // when the document ends (T753, with a reason that is not empty).
        QCOMPARE(message[0], QString(folderIsAFile ? "T750" : "T753"));
        QCOMPARE(message[1], path);
        if (folderIsAFile)
            QCOMPARE(message[2], QString("T758"));
        else
            QVERIFY2(!message[2].isEmpty(), qPrintable(desk.messages[0]));
        QStringList left = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        // Only "folder" and any old r.pdf may remain, so no partial or temporary file is left
        // behind.
        QCOMPARE(left, exists ? QStringList({"folder", "r.pdf"}) : QStringList{"folder"});
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
        }
        QCOMPARE(BoldLines[0], 0);

        // The same printout with room on the disk replaces the file whole.
        if (!folderIsAFile) {
            desk.messages.clear();
            QVERIFY(printJob(Job(job)));
            QVERIFY(desk.messages.isEmpty());
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray pdf = f.readAll();
            // The new file is a whole PDF and larger than the earlier 1024-byte limit.
            QVERIFY(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF") && pdf.size() > 1024);
        }
    }

    // A printout that cannot reach its file says so in the language in use, reason included.
    void failureSpeaksTheLanguageInUse_data() { test::addLanguageRows(); }
    void failureSpeaksTheLanguageInUse()
    {
        QFETCH(int, language);
        test::LanguageRun run;
        QVERIFY(test::StartInLanguage(language));
        HelpCharacterBitmap = figure();
        SetPrintSurface(nullptr);
        QTemporaryDir tmp;
        QFile(tmp.filePath("folder")).open(QIODevice::WriteOnly);
        test::RecordingDesktop desk;
        desk.printToPdf = tmp.filePath("folder/r.pdf");
        QVERIFY(RunPrintDialog(nullptr));
        QVERIFY(!printJob(Job::Lines));
        // The message is texts 750 and 758 in the chosen language, with the path between them.
        const QStringList expected{QString(UIText(750)), desk.printToPdf, QString(UIText(758))};
        QVERIFY(!expected[0].isEmpty() && !expected[2].isEmpty());
        QCOMPARE(desk.messages, QStringList{expected.join('\n')});
        FreeSharedData();
    }

    void printsColumnsToAPdfFile()
    {
        SetPrintSurface(nullptr);
        QTemporaryDir tmp;
        test::RecordingDesktop desk;
        desk.printToPdf = pdfPath(tmp, "columns.pdf");
        PrintBuffer[0] = "Centros que imparten el título";
        for (int i = 1; i <= 160; ++i)
            PrintBuffer[std::size_t(i)] =
                i % 20 == 1 ? QString("***  REGIÓN %1  ***").arg(i / 20 + 1).toStdString()
                            : QString("%1 IES Número %2 (Almería)").arg(i, 3).arg(i).toStdString();
        BoldLines[0] = 0;
        for (int i = 1; i <= 160; i += 20)
            BoldLines[std::size_t(++BoldLines[0])] = i;
        QVERIFY(RunPrintDialog(nullptr));
        QVERIFY(PrintColumns(PrintBuffer, 160, false));

        const QStringList pages = pdfToText(desk.printToPdf, {"-layout"}).split('\f');
        QCOMPARE(pages.size(), 3);
        for (int p = 0; p < 2; ++p) {
            QVERIFY(pages[p].contains("Centros que imparten el título"));
            // Each of the two pages carries its number alone on a line.
            QVERIFY(pages[p].contains(QRegularExpression(QString("^\\s*%1\\s*$").arg(p + 1),
                                                         QRegularExpression::MultilineOption)));
        }
        QVERIFY(pages[0].contains("120 IES Número 120 (Almería)"));
        QVERIFY(pages[1].contains("REGIÓN 7"));
        QVERIFY(pages[1].contains("160 IES Número 160 (Almería)"));
        QVERIFY(!pages[1].contains("IES Número 120 "));
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
