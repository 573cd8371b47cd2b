#include "shared/printing.h"

#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/hardcopy.h"
#include "shared/pictures.h"

#include <QFont>
#include <QImage>
#include <QPrinter>

#include <algorithm>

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

// Clears BoldLines however the job ends.
struct BoldLinesReset {
    ~BoldLinesReset() { BoldLines[0] = 0; }
};

void reportPrinterFailure(const PageSurface& surface, bool page)
{
    const QString device = surface.deviceName().isEmpty() ? QStringLiteral("la impresora")
                                                          : surface.deviceName();
    desktop().showMessage(
        page ? QStringLiteral("No se ha podido empezar una página nueva en %1. "
                              "La impresión se ha cancelado.")
                   .arg(device)
             : QStringLiteral("No se ha podido empezar la impresión en %1.").arg(device));
}

bool beginJob(PageSurface& surface, QPageLayout::Orientation orientation)
{
    if (surface.beginDocument(kDocumentTitle, orientation))
        return true;
    reportPrinterFailure(surface, false);
    return false;
}

bool nextPage(PageSurface& surface)
{
    if (surface.newPage())
        return true;
    surface.abortDocument();
    reportPrinterFailure(surface, true);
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

}  // namespace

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
    return false;
}

void PrintPageHeader(HardCopy& hc, const QString& title)
{
    drawHeaderFrame(hc, kRightPortrait, kLeft + 0.3, kTop - 0.1, kLeft + 0.49,
                    kTop + 0.56);
    setFont(hc.surface(), 12, true);
    hc.HcMoveTo(kLeft + 0.5, kTop + 0.4);
    hc.HcTextOut(title);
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
    setFont(hc.surface(), 11, true);
    hc.HcMoveTo(kLeft + 0.5, kTop + 0.4);
    hc.HcTextOut(title);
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

    int row = 0;
    for (int i = 1; i <= count; ++i) {
        ++row;
        setFont(surface, fontSize, isBold(i));
        hc.HcMoveToDiv(5, row + 5);
        const QString text = lineText(table[std::size_t(i)]);
        if (!text.isEmpty())
            hc.HcTextOut(text);
        if (row > linesPerPage && i < count) {
            row = 0;
            if (!nextPage(surface))
                return false;
        }
    }
    surface.endDocument();
    return true;
}

bool PrintColumns(PrintLineTable& table, int count, bool courier)
{
    count = clampedCount(count);
    if (count < kColumnsThreshold)
        return PrintLines(table, count, true, 10);

    BoldLinesReset reset;
    emptyLinesAfter(table, count);
    const bool small = count < kSmallListLimit;
    const int xDivisions = courier ? 150 : 130;
    const int columnWidth = courier ? 50 : 40;
    const int offset = courier ? 0 : 2;
    int rows = 0;
    int pages = 1;
    if (small) {
        rows = (count + 2) / 3;
    } else if (courier) {
        rows = 50;
        pages = (count + 149) / 150;
    } else {
        const int blocks = (count + 49) / 50;
        rows = (count + blocks - 1) / blocks;
        pages = (blocks + 2) / 3;
    }
    const int columnX[3] = {offset + 2, columnWidth + 2 * offset, 2 * columnWidth + 3 * offset};

    PageSurface& surface = PrintSurface();
    if (!beginJob(surface, QPageLayout::Landscape))
        return false;
    surface.setFont(printFont(courier));
    HardCopy hc(surface);
    hc.HcInit(1, xDivisions, rows + 8);
    const QString title = lineText(table[0]);
    int page = small ? 0 : 1;
    PrintColumnsHeader(hc, title, page);

    int line = 1;
    for (;;) {
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < 3; ++c) {
                const int k = line + c * rows;
                const QString text =
                    k <= count
                        ? QString::fromStdString(TrimTrailingBlanks(table[std::size_t(k)].view()))
                        : QString();
                setFont(surface, 8, isBold(k));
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
    surface.endDocument();
    return true;
}

}  // namespace tavrino
