#include "shared/printing.h"

#include "shared/data/lists.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/hardcopy.h"
#include "shared/pictures.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>

namespace tavrino {
namespace {

const QString kDocumentTitle = QStringLiteral("el Tavrino");
const QString kSchoolYear = QStringLiteral("2025/26");

// Page geometry in inches: left, top, right of portrait and landscape, header height.
constexpr double kLeft = 0.5;
constexpr double kTop = 0.1;
constexpr double kRightPortrait = 7.3;
constexpr double kRightLandscape = 10.2;
constexpr double kHeaderHeight = 0.7;

constexpr int kColumnsThreshold = 75;   // from this many lines on, three columns
constexpr int kSmallListLimit = 151;    // below it, three columns fit one page

PageSurface* installedSurface = nullptr;

// The print session in force: how many are nested, and the surface whose document a job of
// the session began and left open.
int sessionDepth = 0;
PageSurface* sessionDocument = nullptr;
// A job of the session in force failed: the later ones print nothing.
bool sessionFailed = false;

// Lines of a print table that go on from the line before them (AppendParagraph), with the text
// each held when it was marked and whether it joins with a blank; a line that holds another
// text since is not joined.
struct Continuation {
    std::string text;
    bool blank = true;
};
std::map<int, Continuation> continuedLines;

QString lineText(const FixedText<65>& t)
{
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

QFont printFont(bool courier)
{
    QFont f(courier ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
    // Where the named font is missing, keep its role: fixed pitch for the columns.
    f.setStyleHint(courier ? QFont::TypeWriter : QFont::SansSerif);
    return f;
}

// The surface's font at another size and weight.
void setFont(PageSurface& surface, int pointSize, bool bold)
{
    QFont f = surface.font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    surface.setFont(f);
}

int clampedCount(int count)
{
    return std::clamp(count, 0, kPrintLineCapacity);
}

bool isBold(int line)
{
    const int n = std::clamp(BoldLines[0], 0, kBoldLineCapacity);
    return std::find(BoldLines.begin() + 1, BoldLines.begin() + 1 + n, line) !=
           BoldLines.begin() + 1 + n;
}

void emptyLinesAfter(PrintLineTable& table, int count)
{
    for (int i = count + 1; i <= kPrintLineCapacity; ++i)
        table[std::size_t(i)].clear();
}

// A printed row: a line of the table or a piece of it that wrapped.
struct PrintedRow {
    QString text;
    bool bold = false;
};

int leadingBlanks(const QString& s)
{
    int n = 0;
    while (n < s.size() && s[n] == QLatin1Char(' '))
        ++n;
    return n;
}

// The longest prefix of s (whole characters) no wider than width; at least one character.
int fittingLength(const PageSurface& surface, const QString& s, int width)
{
    int lo = 1;
    int hi = int(s.size());
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (surface.textWidth(s.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo < s.size() && s[lo].isLowSurrogate() && lo > 1)
        --lo;
    return lo;
}

// A padded line (blanks that line up a column of marks or hours) too wide for its row gives
// up blanks of its widest inner run, one at a time, before it is wrapped: in a fixed-pitch font
// lines padded alike lose alike and stay lined up.
QString squeezePadding(const PageSurface& surface, QString text, int width)
{
    while (surface.textWidth(text) > width) {
        const int first = leadingBlanks(text);
        int last = int(text.size());
        while (last > first && text[last - 1] == QLatin1Char(' '))
            --last;
        int bestAt = -1;
        int bestLength = 1;
        for (int i = first; i < last;) {
            int j = i;
            while (j < last && text[j] == QLatin1Char(' '))
                ++j;
            if (j - i > bestLength) {
                bestAt = i;
                bestLength = j - i;
            }
            i = j > i ? j : i + 1;
        }
        if (bestAt < 0)
            break;
        text.remove(bestAt, 1);
    }
    return text;
}

// text as rows no wider than width in the surface's current font: broken after the last
// blank that fits (inside a word only when none does); the rows after the first keep the
// line's indent, so a wrapped entry stays in its place in the column.
void wrapInto(std::vector<PrintedRow>& rows, const PageSurface& surface, QString text,
              int width, bool bold)
{
    // An indent wider than half the row is dropped from the continuation rows.
    QString pad(leadingBlanks(text), QLatin1Char(' '));
    if (surface.textWidth(pad) * 2 >= width)
        pad.clear();
    text = squeezePadding(surface, text, width);
    while (width > 0 && surface.textWidth(text) > width) {
        const int fit = fittingLength(surface, text, width);
        int cut = int(text.left(fit + 1).lastIndexOf(QLatin1Char(' ')));
        if (cut <= leadingBlanks(text))
            cut = fit;
        QString head = text.left(cut);
        while (head.endsWith(QLatin1Char(' ')))
            head.chop(1);
        if (head.trimmed().isEmpty())
            break;  // not even one character fits: printed as it is
        QString rest = text.mid(cut).trimmed();
        if (rest.isEmpty()) {
            text = head;
            break;
        }
        rows.push_back({head, bold});
        text = pad + rest;
    }
    rows.push_back({text, bold});
}

// The continuation mark of line i of table, when it still holds the text it was marked with.
const Continuation* continuation(const PrintLineTable& table, int i)
{
    const auto it = continuedLines.find(i);
    if (it == continuedLines.end() || table[std::size_t(i)].view() != it->second.text)
        return nullptr;
    return &it->second;
}

// Lines 1..count of table as printed rows of at most width pixels at pointSize.
std::vector<PrintedRow> printedRows(PageSurface& surface, const PrintLineTable& table, int count,
                                    int pointSize, int width, bool trimTrailing)
{
    std::vector<PrintedRow> rows;
    rows.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i) {
        const bool bold = isBold(i);
        setFont(surface, pointSize, bold);
        QString text = trimTrailing
                           ? QString::fromStdString(TrimTrailingBlanks(table[std::size_t(i)].view()))
                           : lineText(table[std::size_t(i)]);
        // The lines a paragraph went on over are joined again: it wraps to this column.
        while (i < count) {
            const Continuation* next = continuation(table, i + 1);
            if (!next)
                break;
            ++i;
            const std::string_view piece = table[std::size_t(i)].view();
            const std::size_t start = std::min(piece.find_first_not_of(' '), piece.size());
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            if (next->blank)
                text += QLatin1Char(' ');
            text += QString::fromStdString(TrimTrailingBlanks(piece.substr(start)));
        }
        wrapInto(rows, surface, text, width, bold);
    }
    return rows;
}

// Clears BoldLines however the job ends.
struct BoldLinesReset {
    ~BoldLinesReset()
    {
        BoldLines[0] = 0;
        continuedLines.clear();
    }
};

enum class Failure { Begin, Page, End };

// A job that did not reach its device: what failed, on which device, and why.
void reportPrinterFailure(const PageSurface& surface, Failure failure)
{
    const QString device = surface.deviceName();
    QStringList lines{QString(UIText(failure == Failure::Begin  ? 750
                                     : failure == Failure::Page ? 751
                                                                : 753)),
                      device.isEmpty() ? QString(UIText(754)) : QDir::toNativeSeparators(device)};
    if (!surface.failureReason().isEmpty())
        lines << surface.failureReason();
    if (failure == Failure::Page)
        lines << QString(UIText(752));
    desktop().showMessage(lines.join(QLatin1Char('\n')));
}

void abortJob(PageSurface& surface)
{
    surface.abortDocument();
    if (sessionDocument == &surface)
        sessionDocument = nullptr;
    if (sessionDepth > 0)
        sessionFailed = true;
}

bool beginJob(PageSurface& surface, QPageLayout::Orientation orientation)
{
    // After a failed job a session prints nothing more: its document is already dropped.
    if (sessionDepth > 0 && sessionFailed)
        return false;
    if (sessionDocument == &surface) {
        // A later job of the session: its first page follows the pages printed.
        if (surface.newPage(orientation))
            return true;
        abortJob(surface);
        reportPrinterFailure(surface, Failure::Page);
        return false;
    }
    if (!surface.beginDocument(kDocumentTitle, orientation)) {
        if (sessionDepth > 0)
            sessionFailed = true;
        reportPrinterFailure(surface, Failure::Begin);
        return false;
    }
    if (sessionDepth > 0)
        sessionDocument = &surface;
    return true;
}

// Ends the document, after a message when it did not reach the device.
bool endDocument(PageSurface& surface)
{
    if (surface.endDocument())
        return true;
    reportPrinterFailure(surface, Failure::End);
    return false;
}

// Ends the job's document, unless a session keeps it open for the next job.
bool endJob(PageSurface& surface)
{
    return sessionDocument == &surface || endDocument(surface);
}

bool nextPage(PageSurface& surface)
{
    if (surface.newPage())
        return true;
    abortJob(surface);
    reportPrinterFailure(surface, Failure::Page);
    return false;
}

// The frame, the picture and the two captions at the right shared by both headers.
void drawHeaderFrame(HardCopy& hc, double right, double pa, double pb, double pc, double pd)
{
    QFont bold = hc.surface().font();
    bold.setBold(true);
    hc.surface().setFont(bold);
    hc.HcRectangle(kLeft, kTop, right, kTop + kHeaderHeight);
    hc.HcPageFrame(HelpCharacterBitmap, pa, pb, pc, pd);
    hc.surface().setBrushColor(Qt::white);
    setFont(hc.surface(), 10, true);
    hc.HcMoveTo(right - 0.05, kTop + 0.1);
    hc.HcTextOutRight(QString::fromUtf8(UIText(175)));
    hc.HcMoveTo(right - 0.05, kTop + 0.4);
    hc.HcTextOutRight(kSchoolYear);
}

// The title of a header in bold at pointSize, or smaller (down to 7 points) where it would
// run into the school year at the right of the frame.
void drawHeaderTitle(HardCopy& hc, const QString& title, int pointSize, double right)
{
    PageSurface& surface = hc.surface();
    setFont(surface, 10, true);
    const int end = hc.HcToPixels(right - 0.15, 0).x() - surface.textWidth(kSchoolYear);
    const int width = end - hc.HcToPixels(kLeft + 0.5, 0).x();
    int size = pointSize;
    setFont(surface, size, true);
    while (size > 7 && surface.textWidth(title) > width)
        setFont(surface, --size, true);
    hc.HcMoveTo(kLeft + 0.5, kTop + 0.4);
    hc.HcTextOut(title);
}

// A row that heads the rows after it: bold, or starting "-" or "***" (a region, a province,
// a centre over its titles, a section).
bool headsItems(const PrintedRow& row)
{
    const QString t = row.text.trimmed();
    return !t.isEmpty() && (row.bold || t.startsWith(QLatin1Char('-')) ||
                            t.startsWith(QLatin1String("***")));
}

// The rows of a column of the three-column layout of count printed rows.
int columnRows(int count, bool courier)
{
    if (count < kSmallListLimit)
        return (count + 2) / 3;
    if (courier)
        return 50;
    const int blocks = (count + 49) / 50;
    return (count + blocks - 1) / blocks;
}

// The rows laid out in columns or pages of height(count) rows with no heading at the foot of
// one and its item at the top of the next: one or two headings (a region and its first
// province, with the blank rows between them) that end a column go to the top of the next,
// empty rows filling the foot. Headings followed by more headings (a list of "-" entries) stay
// where they are. The count grows and with it the height, so the layout is made again until
// the count it was made for is the count it gives.
std::vector<PrintedRow> keepHeadingsWithItems(const std::vector<PrintedRow>& rows,
                                              const std::function<int(int)>& height)
{
    const auto blank = [](const PrintedRow& r) { return r.text.trimmed().isEmpty(); };
    // From row i on: the headings before the first item (a row that is neither blank nor a
    // heading), or -1 when no item follows.
    std::vector<int> headingsToItem(rows.size() + 1, -1);
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (blank(rows[i]))
            headingsToItem[i] = headingsToItem[i + 1];
        else if (!headsItems(rows[i]))
            headingsToItem[i] = 0;
        else
            headingsToItem[i] = headingsToItem[i + 1] < 0 ? -1 : headingsToItem[i + 1] + 1;
    }
    std::vector<PrintedRow> out;
    std::size_t n = rows.size();
    for (int round = 0; round < 64; ++round) {
        const std::size_t h = std::size_t(std::max(1, height(int(n))));
        out.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            out.push_back(rows[i]);
            if (out.size() % h != 0 || headingsToItem[i + 1] < 0)
                continue;
            const std::size_t top = out.size() - h;
            std::size_t from = out.size();
            int headings = 0;
            while (from > top && (blank(out[from - 1]) || headsItems(out[from - 1]))) {
                headings += blank(out[from - 1]) ? 0 : 1;
                --from;
            }
            while (from < out.size() && blank(out[from]))
                ++from;
            if (headings < 1 || headings + headingsToItem[i + 1] > 2 || from == top)
                continue;
            std::vector<PrintedRow> moved(out.begin() + std::ptrdiff_t(from), out.end());
            out.resize(from);
            out.resize(top + h);
            out.insert(out.end(), moved.begin(), moved.end());
        }
        if (out.size() < n)
            out.resize(n);
        if (out.size() == n)
            break;
        n = out.size();
    }
    return out;
}

}  // namespace

namespace {

// PrintLinePieces, and for each piece after the first whether it was cut from the one before
// at a blank (false: inside a word).
std::vector<std::string> pieces(std::string_view text, std::vector<bool>* atBlank)
{
    constexpr std::size_t kBytes = PrintLineTable::value_type::kCapacity;
    std::vector<std::string> out;
    std::size_t indent = text.find_first_not_of(' ');
    if (indent == std::string_view::npos || indent * 2 >= kBytes)
        indent = 0;
    std::string rest(text);
    while (rest.size() > kBytes) {
        const std::size_t fit = utf8FitBytes(rest, kBytes);
        // The last blank that fits, or the blank right after the piece.
        std::size_t cut = rest.size() > fit && rest[fit] == ' ' ? fit : rest.rfind(' ', fit);
        if (cut == std::string::npos || rest.find_first_not_of(' ') >= cut)
            cut = fit;
        out.push_back(TrimTrailingBlanks(std::string_view(rest).substr(0, cut)));
        const std::size_t next = rest.find_first_not_of(' ', cut);
        if (next == std::string::npos)
            return out;
        if (atBlank)
            atBlank->push_back(next > cut || rest[cut] == ' ');
        rest = std::string(indent, ' ') + rest.substr(next);
    }
    out.push_back(rest);
    return out;
}

std::size_t indentOf(std::string_view line)
{
    return std::min(line.find_first_not_of(' '), line.size());
}

bool endsWithPunctuation(std::string_view line)
{
    const std::string t = TrimTrailingBlanks(line);
    return !t.empty() && std::string_view(".,;:").find(t.back()) != std::string_view::npos;
}

}  // namespace

namespace {

// whole when it fits a print line, otherwise name alone, cut at a word when it is too long.
std::string titleOrName(std::string whole, const std::string& name)
{
    if (whole.size() <= PrintLineTable::value_type::kCapacity)
        return whole;
    return PrintLinePieces(name).front();
}

}  // namespace

std::string PrintTitleWith(std::string_view name, std::string_view addition)
{
    const std::string trimmed = Trimmed(name);
    return titleOrName(trimmed + " (" + std::string(addition) + ")", trimmed);
}

std::string PrintTitleAfter(std::string_view lead, std::string_view name)
{
    const std::string trimmed = Trimmed(name);
    return titleOrName(std::string(lead) + ": " + trimmed, trimmed);
}

std::vector<std::string> PrintLinePieces(std::string_view text)
{
    return pieces(text, nullptr);
}

std::vector<std::string> JoinParagraphs(const std::vector<std::string>& lines,
                                        const std::function<bool(std::string_view)>& isHeading)
{
    constexpr std::size_t kTitleLength = 40;
    std::vector<std::string> out;
    bool open = false;          // the last paragraph of out may go on
    std::size_t paragraphIndent = 0;
    bool afterBlank = true;
    for (const std::string& raw : lines) {
        const std::string line = TrimTrailingBlanks(raw);
        if (IsBlank(line)) {
            out.emplace_back();
            open = false;
            afterBlank = true;
            continue;
        }
        const std::size_t indent = indentOf(line);
        const bool heading = (isHeading && isHeading(line)) ||
                             (afterBlank && utf8Length(line) - indent <= kTitleLength &&
                              !endsWithPunctuation(line));
        afterBlank = false;
        const bool goesOn = open && !heading &&
                            (paragraphIndent == 0 ? indent == 0 : indent > paragraphIndent);
        if (goesOn) {
            out.back() += ' ';
            out.back() += line.substr(indent);
            continue;
        }
        out.push_back(line);
        open = !heading;
        paragraphIndent = indent;
    }
    return out;
}

int AppendParagraph(std::string_view text)
{
    std::vector<bool> atBlank;
    const std::vector<std::string> lines = pieces(text, &atBlank);
    int first = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (PrintLineCount < 0 || PrintLineCount >= kPrintLineCapacity)
            break;
        PrintBuffer[std::size_t(++PrintLineCount)] = lines[k];
        if (first == 0) {
            first = PrintLineCount;
            continuedLines.erase(PrintLineCount);
        } else {
            continuedLines[PrintLineCount] = {PrintBuffer[std::size_t(PrintLineCount)].str(),
                                              k - 1 < atBlank.size() ? bool(atBlank[k - 1]) : true};
        }
    }
    return first;
}

int AppendWrappedPrintLine(std::string_view text)
{
    int first = 0;
    for (const std::string& piece : PrintLinePieces(text)) {
        if (PrintLineCount < 0 || PrintLineCount >= kPrintLineCapacity)
            break;
        PrintBuffer[std::size_t(++PrintLineCount)] = piece;
        if (first == 0)
            first = PrintLineCount;
    }
    return first;
}

std::vector<std::string> TwoColumnPrintLines(std::string_view first, int width,
                                             std::string_view second)
{
    const std::string name = TrimTrailingBlanks(first);
    const std::size_t w = std::size_t(std::max(width, 1));
    const std::size_t length = utf8Length(name);
    if (length < w)
        return PrintLinePieces(name + std::string(w - length, ' ') + std::string(second));
    std::vector<std::string> out = PrintLinePieces(name);
    if (IsBlank(second))
        return out;  // nothing under the second column: no empty line
    for (std::string& l : PrintLinePieces(std::string(w, ' ') + std::string(second)))
        out.push_back(std::move(l));
    return out;
}

PrintSession::PrintSession()
{
    if (sessionDepth++ == 0)
        sessionFailed = false;
}

PrintSession::~PrintSession()
{
    end();
}

bool PrintSession::end()
{
    if (ended_)
        return result_;
    ended_ = true;
    if (--sessionDepth == 0 && sessionDocument) {
        PageSurface* document = std::exchange(sessionDocument, nullptr);
        if (!endDocument(*document))
            sessionFailed = true;
    }
    result_ = !sessionFailed;
    return result_;
}

PageSurface& PrintSurface()
{
    if (installedSurface)
        return *installedSurface;
    static PrinterPageSurface printer(Printer());
    return printer;
}

void SetPrintSurface(PageSurface* surface)
{
    installedSurface = surface;
}

bool RunPrintDialog(QWidget* parent)
{
    if (desktop().printDialog(Printer(), parent))
        return true;
    BoldLines[0] = 0;
    continuedLines.clear();
    return false;
}

void PrintPageHeader(HardCopy& hc, const QString& title)
{
    drawHeaderFrame(hc, kRightPortrait, kLeft + 0.3, kTop - 0.1, kLeft + 0.49,
                    kTop + 0.56);
    drawHeaderTitle(hc, title, 12, kRightPortrait);
}

void PrintColumnsHeader(HardCopy& hc, const QString& title, int page)
{
    const double r = kRightLandscape;
    drawHeaderFrame(hc, r, kLeft + 0.1, kTop + 0.03, kLeft + 0.45, kTop + 0.58);
    hc.HcEllipse(r + 0.2, kTop, r + kHeaderHeight + 0.2, kTop + kHeaderHeight);
    setFont(hc.surface(), 16, true);
    hc.HcMoveTo(r + 0.5, kTop + 0.2);
    if (page != 0)
        hc.HcTextOut(QString::number(page));
    drawHeaderTitle(hc, title, 11, r);
}

bool PrintLines(PrintLineTable& table, int count, bool courier, int fontSize)
{
    BoldLinesReset reset;
    count = clampedCount(count);
    emptyLinesAfter(table, count);
    const int linesPerPage = fontSize == 12 ? 50 : 70;

    PageSurface& surface = PrintSurface();
    if (!beginJob(surface, QPageLayout::Portrait))
        return false;
    surface.setFont(printFont(courier));
    HardCopy hc(surface);
    hc.HcInit(1, 50, linesPerPage + 8);
    PrintPageHeader(hc, lineText(table[0]).trimmed());

    // A line wider than the page wraps onto the next rows, up to the header's right edge.
    const int left = RoundHalfEven(double(hc.pageWidth()) * 5 / 50);
    const int right = std::min(hc.pageWidth(), hc.HcToPixels(kRightPortrait, 0).x());
    const std::vector<PrintedRow> rows =
        keepHeadingsWithItems(printedRows(surface, table, count, fontSize, right - left, false),
                              [linesPerPage](int) { return linesPerPage + 1; });
    const int rowCount = int(rows.size());

    int row = 0;
    for (int i = 1; i <= rowCount; ++i) {
        ++row;
        const PrintedRow& printed = rows[std::size_t(i - 1)];
        setFont(surface, fontSize, printed.bold);
        hc.HcMoveToDiv(5, row + 5);
        if (!printed.text.isEmpty())
            hc.HcTextOut(printed.text);
        if (row > linesPerPage && i < rowCount) {
            row = 0;
            if (!nextPage(surface))
                return false;
        }
    }
    return endJob(surface);
}

bool PrintColumns(PrintLineTable& table, int count, bool courier)
{
    count = clampedCount(count);
    if (count < kColumnsThreshold)
        return PrintLines(table, count, true, 10);

    BoldLinesReset reset;
    emptyLinesAfter(table, count);
    const int xDivisions = courier ? 150 : 130;
    const int columnWidth = courier ? 50 : 40;
    const int offset = courier ? 0 : 2;
    const int columnX[3] = {offset + 2, columnWidth + 2 * offset, 2 * columnWidth + 3 * offset};

    PageSurface& surface = PrintSurface();
    if (!beginJob(surface, QPageLayout::Landscape))
        return false;
    surface.setFont(printFont(courier));
    HardCopy hc(surface);
    hc.HcInit(1, xDivisions, 1);

    // A line wider than its column wraps onto the next rows of the column, so that no text
    // runs into the next column or off the page: the narrowest column less a gap of one
    // division.
    const auto divisionX = [&hc, xDivisions](int d) {
        return RoundHalfEven(double(hc.pageWidth()) * d / xDivisions);
    };
    const int gap = divisionX(1);
    const int lastRight = hc.pageWidth();
    const int width = std::min({divisionX(columnX[1]) - divisionX(columnX[0]),
                                divisionX(columnX[2]) - divisionX(columnX[1]),
                                lastRight - divisionX(columnX[2]) + gap}) -
                      gap;
    const std::vector<PrintedRow> printed =
        keepHeadingsWithItems(printedRows(surface, table, count, 8, width, true),
                              [courier](int n) { return columnRows(n, courier); });
    count = int(printed.size());

    const bool small = count < kSmallListLimit;
    const int rows = columnRows(count, courier);
    int pages = 1;
    if (!small)
        pages = courier ? (count + 149) / 150 : ((count + 49) / 50 + 2) / 3;
    hc.HcInit(1, xDivisions, rows + 8);
    const QString title = lineText(table[0]);
    int page = small ? 0 : 1;
    PrintColumnsHeader(hc, title, page);

    int line = 1;
    for (;;) {
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < 3; ++c) {
                const int k = line + c * rows;
                const bool inList = k >= 1 && k <= count;
                const QString text = inList ? printed[std::size_t(k - 1)].text : QString();
                setFont(surface, 8, inList && printed[std::size_t(k - 1)].bold);
                hc.HcMoveToDiv(columnX[c], r + 5);
                if (!text.isEmpty())
                    hc.HcTextOut(text);
            }
            ++line;
        }
        if (small || page >= pages)
            break;
        line = rows * page * 3 + 1;
        ++page;
        if (!nextPage(surface))
            return false;
        PrintColumnsHeader(hc, title, page);
    }
    return endJob(surface);
}

}  // namespace tavrino
