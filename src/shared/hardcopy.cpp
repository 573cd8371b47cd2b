#include "shared/hardcopy.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace tavrino {

int RoundHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// --- printer surface -------------------------------------------------------------------

PrinterPageSurface::PrinterPageSurface(QPrinter& printer) : printer_(printer) {}

PrinterPageSurface::~PrinterPageSurface()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

bool PrinterPageSurface::beginDocument(const QString& title,
                                       QPageLayout::Orientation orientation)
{
    printer_.setDocName(title);
    printer_.setPageOrientation(orientation);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        return false;
    }
    // One pixel of a 300 dpi printer: a fine line that still shows on paper.
    painter_->setPen(QPen(Qt::black, std::max(1, printer_.logicalDpiX() / 300)));
    painter_->setBrush(Qt::white);
    return true;
}

bool PrinterPageSurface::newPage()
{
    return painter_ && printer_.newPage();
}

bool PrinterPageSurface::newPage(QPageLayout::Orientation orientation)
{
    // A printer that cannot turn its pages while printing goes on in the orientation it has.
    if (painter_ && printer_.pageLayout().orientation() != orientation)
        printer_.setPageOrientation(orientation);
    return newPage();
}

void PrinterPageSurface::endDocument()
{
    if (painter_)
        painter_->end();
    painter_.reset();
}

void PrinterPageSurface::abortDocument()
{
    if (!painter_)
        return;
    printer_.abort();
    if (painter_->isActive())
        painter_->end();
    painter_.reset();
}

int PrinterPageSurface::pageWidth() const
{
    return printer_.width();
}

int PrinterPageSurface::pageHeight() const
{
    return printer_.height();
}

int PrinterPageSurface::xResolution() const
{
    return printer_.logicalDpiX();
}

int PrinterPageSurface::yResolution() const
{
    return printer_.logicalDpiY();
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
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        return printer_.outputFileName();
    return printer_.printerName();
}

QPrinter& Printer()
{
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
    pixelsPerUnitX_ = xResolution_ / unitsPerInch;
    pixelsPerUnitY_ = yResolution_ / unitsPerInch;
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
    const int half = std::max(0, surface_.textWidth(s)) / 2;
    surface_.drawText({currentX_ - half, currentY_}, s);
}

void HardCopy::HcTextOutRight(const QString& s)
{
    surface_.drawText({currentX_ - surface_.textWidth(s), currentY_}, s);
}

void HardCopy::HcRectangle(double x1, double y1, double x2, double y2)
{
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
    const int left = RoundHalfEven(double(pageWidth_) * a / 14);
    const int top = RoundHalfEven(double(pageHeight_) * b / 8);
    const int right = RoundHalfEven(double(pageWidth_) * c / 23);
    const int bottom = RoundHalfEven(double(pageHeight_) * d / 9);
    const int y = std::min(top, bottom);
    const int h = std::abs(bottom - top);
    if (right >= left)
        return QRect(left, y, right - left, h);
    // The page fractions can put the right edge left of the left edge, which would leave
    // a sliver: the picture then keeps the rectangle's height and its own proportions,
    // no wider than it is high, starting at the leftmost of the two edges.
    int w = h;
    if (!picture.isNull() && picture.height() > 0)
        w = std::min(h, RoundHalfEven(double(h) * picture.width() / picture.height()));
    return QRect(right, y, w, h);
}

void HardCopy::HcPageFrame(const QImage& picture, double a, double b, double c, double d)
{
    const QRect target = pageFrameRect(picture, a, b, c, d);
    if (picture.isNull() || target.isEmpty())
        return;
    surface_.drawPicture(target, picture);
}

}  // namespace tavrino
