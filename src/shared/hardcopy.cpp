/*
 * Drives printing. PrinterPageSurface carries PageSurface calls either to a QPrinter or, when the
 * printer is set to write a file, to a QPdfWriter that fills a memory buffer. A WholeFile then
 * writes that buffer at endDocument. A job runs beginDocument, then drawing and newPage calls,
 * then endDocument or abortDocument, and the destructor aborts anything left open. HardCopy works
 * over any surface: HcInit reads the page size and resolution once the document has begun. It then
 * turns inches and page divisions into device pixels with half-to-even rounding, keeping a current
 * position where text and shapes start.
 */
#include "shared/hardcopy.h"

#include "shared/savefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace tavrino {

int RoundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, by default to nearest with halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

// --- printer surface -------------------------------------------------------------------

PrinterPageSurface::PrinterPageSurface(QPrinter& printer) : printer_(printer) {}

PrinterPageSurface::~PrinterPageSurface()
{
    // A job still open when the surface is destroyed is dropped, and its file is cancelled.
    abortDocument();
}

QPagedPaintDevice& PrinterPageSurface::device() const
{
    // pdf_ exists only while a printout to a file is between beginDocument and endDocument.
    if (pdf_)
        return *pdf_;
    return printer_;
}

void PrinterPageSurface::dropFile()
{
    // The writer goes before the buffer it writes into, then the pending file is cancelled.
    pdf_.reset();
    pdfBytes_.reset();
    if (file_)
        file_->cancel();
    file_.reset();
}

bool PrinterPageSurface::beginDocument(const QString& title,
                                       QPageLayout::Orientation orientation)
{
    // Clearing leftover state and reason makes each job start fresh.
    failure_.clear();
    dropFile();
    const QString target = printer_.outputFileName();
    if (!target.isEmpty()) {
        // The file is opened first, so that a folder that cannot take it stops the job before
        // anything is drawn; the PDF is drawn in memory with the printer's settings.
        file_ = std::make_unique<WholeFile>(target);
        if (!file_->open()) {
            failure_ = file_->reason();
            file_.reset();
            return false;
        }
        pdfBytes_ = std::make_unique<QBuffer>();
        pdfBytes_->open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
        // Same resolution and PDF version as the printer, so page coordinates match those of a
        // printer job.
        pdf_->setResolution(printer_.resolution());
        pdf_->setPdfVersion(printer_.pdfVersion());
        QPageLayout layout = printer_.pageLayout();
        layout.setOrientation(orientation);
        pdf_->setPageLayout(layout);
        pdf_->setTitle(title);
        pdf_->setCreator(QCoreApplication::applicationName());
    } else {
        printer_.setDocName(title);
        printer_.setPageOrientation(orientation);
    }
    painter_ = std::make_unique<QPainter>();
    // device() is now the PDF writer when a target file was set, else the printer.
    if (!painter_->begin(&device())) {
        painter_.reset();
        dropFile();
        return false;
    }
    // One pixel of a 300 dpi printer: a fine line that still shows on paper.
    painter_->setPen(QPen(Qt::black, std::max(1, device().logicalDpiX() / 300)));
    painter_->setBrush(Qt::white);
    return true;
}

bool PrinterPageSurface::newPage()
{
    return painter_ && device().newPage();
}

bool PrinterPageSurface::newPage(QPageLayout::Orientation orientation)
{
    // The PDF writer can turn each page. The printer is only told when the orientation actually
    // changes.
    if (painter_ && pdf_)
        pdf_->setPageOrientation(orientation);
    // A printer that cannot turn its pages while printing goes on in the orientation it has.
    else if (painter_ && printer_.pageLayout().orientation() != orientation)
        printer_.setPageOrientation(orientation);
    return newPage();
}

bool PrinterPageSurface::endDocument()
{
    if (!painter_)
        return false;
    bool ok = painter_->end();
    painter_.reset();
    if (pdf_) {
        pdf_.reset();
        // The file is written and committed only when painting ended well. Any failure takes its
        // reason from the file.
        ok = ok && file_->write(pdfBytes_->data()) && file_->commit();
        if (!ok)
            failure_ = file_->reason();
        dropFile();
    } else {
        // A printer job counts as failed when the printer reports an error state.
        ok = ok && printer_.printerState() != QPrinter::Error;
    }
    return ok;
}

void PrinterPageSurface::abortDocument()
{
    if (!painter_) {
        dropFile();
        return;
    }
    // Only a printer job is aborted on the printer. A PDF in memory is simply discarded by
    // dropFile.
    if (!pdf_)
        printer_.abort();
    if (painter_->isActive())
        painter_->end();
    painter_.reset();
    dropFile();
}

int PrinterPageSurface::pageWidth() const
{
    return device().width();
}

int PrinterPageSurface::pageHeight() const
{
    return device().height();
}

int PrinterPageSurface::xResolution() const
{
    return device().logicalDpiX();
}

int PrinterPageSurface::yResolution() const
{
    return device().logicalDpiY();
}

void PrinterPageSurface::setFont(const QFont& font)
{
    if (painter_)
        painter_->setFont(font);
}

QFont PrinterPageSurface::font() const
{
    return painter_ ? painter_->font() : QFont();
}

void PrinterPageSurface::setBrushColor(const QColor& color)
{
    if (painter_)
        painter_->setBrush(color);
}

int PrinterPageSurface::textWidth(const QString& text) const
{
    if (!painter_)
        return 0;
    return painter_->fontMetrics().horizontalAdvance(text);
}

// Ignored: each drawing call carries its own position.
void PrinterPageSurface::moveTo(QPoint) {}

void PrinterPageSurface::drawText(QPoint topLeft, const QString& text)
{
    if (!painter_)
        return;
    // QPainter puts the baseline at y; the page places text by its top.
    painter_->drawText(topLeft.x(), topLeft.y() + painter_->fontMetrics().ascent(), text);
}

void PrinterPageSurface::drawRectangle(QPoint corner1, QPoint corner2)
{
    if (painter_)
        painter_->drawRect(QRect(corner1, corner2).normalized());
}

void PrinterPageSurface::drawEllipse(QPoint corner1, QPoint corner2)
{
    if (painter_)
        painter_->drawEllipse(QRect(corner1, corner2).normalized());
}

void PrinterPageSurface::drawPicture(const QRect& target, const QImage& picture)
{
    if (painter_ && !picture.isNull() && target.isValid())
        painter_->drawImage(target, picture);
}

QString PrinterPageSurface::deviceName() const
{
    // A printout to a file is named by its file, else by the printer's name.
    if (!printer_.outputFileName().isEmpty())
        return printer_.outputFileName();
    return printer_.printerName();
}

QPrinter& Printer()
{
    // High resolution, kept for the process so the dialog's choices carry over between jobs.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// --- page state ------------------------------------------------------------------------

void HardCopy::HcInit(double unitsPerInch, int xDivisions, int yDivisions)
{
    pageWidth_ = surface_.pageWidth();
    pageHeight_ = surface_.pageHeight();
    xResolution_ = surface_.xResolution();
    yResolution_ = surface_.yResolution();
    // At 600 dpi with one unit per inch, a unit is 600 pixels.
    pixelsPerUnitX_ = xResolution_ / unitsPerInch;
    pixelsPerUnitY_ = yResolution_ / unitsPerInch;
    // At least one division each way, so HcMoveToDiv never divides by zero.
    xDivisions_ = std::max(1, xDivisions);
    yDivisions_ = std::max(1, yDivisions);
    currentX_ = 0;
    currentY_ = 0;
    surface_.moveTo(current());
}

QPoint HardCopy::HcToPixels(double x, double y) const
{
    return {RoundHalfEven(x * pixelsPerUnitX_), RoundHalfEven(y * pixelsPerUnitY_)};
}

void HardCopy::HcMoveTo(double x, double y)
{
    const QPoint p = HcToPixels(x, y);
    currentX_ = p.x();
    currentY_ = p.y();
    surface_.moveTo(p);
}

void HardCopy::HcMoveToDiv(double column, double row)
{
    // A page 4800 pixels wide with 12 divisions puts column 3 at 1200.
    currentX_ = RoundHalfEven(double(pageWidth_) * column / xDivisions_);
    currentY_ = RoundHalfEven(double(pageHeight_) * row / yDivisions_);
    surface_.moveTo(current());
}

void HardCopy::HcTextOut(const QString& s)
{
    surface_.drawText(current(), s);
}

void HardCopy::HcTextOutCentred(const QString& s)
{
    // The text is centred on the current x: a width of 301 gives a half of 150.
    const int half = std::max(0, surface_.textWidth(s)) / 2;
    surface_.drawText({currentX_ - half, currentY_}, s);
}

void HardCopy::HcTextOutRight(const QString& s)
{
    // The text ends at the current x.
    surface_.drawText({currentX_ - surface_.textWidth(s), currentY_}, s);
}

void HardCopy::HcRectangle(double x1, double y1, double x2, double y2)
{
    // The rectangle moves the current position to its first corner, and so does HcEllipse.
    HcMoveTo(x1, y1);
    surface_.drawRectangle(current(), HcToPixels(x2, y2));
}

void HardCopy::HcEllipse(double x1, double y1, double x2, double y2)
{
    HcMoveTo(x1, y1);
    surface_.drawEllipse(current(), HcToPixels(x2, y2));
}

QRect HardCopy::pageFrameRect(const QImage& picture, double a, double b, double c, double d) const
{
    // The edges are fixed fractions of the page: left in 14ths of the width, top in 8ths and
    // bottom in 9ths of the height, right in 23rds of the width. For example, on a page 4600 wide,
    // a = 7 gives 2300 and c = 10 gives 2000, which falls in the fallback below.
    const int left = RoundHalfEven(double(pageWidth_) * a / 14);
    const int top = RoundHalfEven(double(pageHeight_) * b / 8);
    const int right = RoundHalfEven(double(pageWidth_) * c / 23);
    const int bottom = RoundHalfEven(double(pageHeight_) * d / 9);
    const int y = std::min(top, bottom);
    // Top and bottom may come in either order.
    const int h = std::abs(bottom - top);
    if (right >= left)
        return QRect(left, y, right - left, h);
    // The page fractions can put the right edge left of the left edge, which would leave
    // a sliver: the picture then keeps the rectangle's height and its own proportions,
    // no wider than it is high, starting at the leftmost of the two edges.
    int w = h;
    // With h 900, a 300×600 picture gets width 450, while an 800×400 one would get 1800 and is
    // held to 900.
    if (!picture.isNull() && picture.height() > 0)
        w = std::min(h, RoundHalfEven(double(h) * picture.width() / picture.height()));
    return QRect(right, y, w, h);
}

void HardCopy::HcPageFrame(const QImage& picture, double a, double b, double c, double d)
{
    const QRect target = pageFrameRect(picture, a, b, c, d);
    // A null picture or an empty target draws nothing.
    if (picture.isNull() || target.isEmpty())
        return;
    surface_.drawPicture(target, picture);
}

}  // namespace tavrino
