#pragma once
// The page-drawing unit: places text and shapes on printed pages by inches and by
// equal divisions of the page, over an abstract page surface.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace tavrino {

class WholeFile;

// Where pages are drawn: the printer, or a recording in tests. Coordinates are device
// pixels of the printable page; text is placed by its top left corner.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    // Starts a document; false when the device cannot start the job.
    virtual bool beginDocument(const QString& title, QPageLayout::Orientation orientation) = 0;
    // Starts the next page; false when the device cannot.
    virtual bool newPage() = 0;
    // Starts the next page of the document begun, in another orientation; false when the
    // device cannot.
    virtual bool newPage(QPageLayout::Orientation orientation) = 0;
    // Ends the document; false when it did not reach the device whole (a file that could not
    // be written).
    virtual bool endDocument() = 0;
    // Drops a document that failed part-way.
    virtual void abortDocument() = 0;
    // Why the last document could not begin, go on or end, in the interface language; empty
    // when the device does not say.
    virtual QString failureReason() const { return {}; }

    // Printable page size in pixels and pixels per inch; valid once the document began.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int xResolution() const = 0;
    virtual int yResolution() const = 0;

    virtual void setFont(const QFont& font) = 0;
    virtual QFont font() const = 0;
    virtual void setBrushColor(const QColor& color) = 0;
    virtual int textWidth(const QString& text) const = 0;
    virtual void moveTo(QPoint p) = 0;
    virtual void drawText(QPoint topLeft, const QString& text) = 0;
    // Rectangles and ellipses from corner 1 to corner 2, filled with the brush.
    virtual void drawRectangle(QPoint corner1, QPoint corner2) = 0;
    virtual void drawEllipse(QPoint corner1, QPoint corner2) = 0;
    virtual void drawPicture(const QRect& target, const QImage& picture) = 0;
    // What the device is, for messages ("HP LaserJet", "/home/x/a.pdf").
    virtual QString deviceName() const = 0;
};

// A page surface over a QPrinter set up by the print dialog. A printout to a file (a PDF) is
// drawn in memory with the printer's page layout and written whole at the end of the
// document, or not at all: a file of that name keeps what it held when the new one cannot
// be written.
class PrinterPageSurface final : public PageSurface {
public:
    explicit PrinterPageSurface(QPrinter& printer);
    ~PrinterPageSurface() override;

    bool beginDocument(const QString& title, QPageLayout::Orientation orientation) override;
    bool newPage() override;
    bool newPage(QPageLayout::Orientation orientation) override;
    bool endDocument() override;
    void abortDocument() override;
    QString failureReason() const override { return failure_; }
    int pageWidth() const override;
    int pageHeight() const override;
    int xResolution() const override;
    int yResolution() const override;
    void setFont(const QFont& font) override;
    QFont font() const override;
    void setBrushColor(const QColor& color) override;
    int textWidth(const QString& text) const override;
    void moveTo(QPoint p) override;
    void drawText(QPoint topLeft, const QString& text) override;
    void drawRectangle(QPoint corner1, QPoint corner2) override;
    void drawEllipse(QPoint corner1, QPoint corner2) override;
    void drawPicture(const QRect& target, const QImage& picture) override;
    QString deviceName() const override;

private:
    // What the pages are drawn on: the PDF of a printout to a file, else the printer.
    QPagedPaintDevice& device() const;
    void dropFile();

    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<WholeFile> file_;
    std::unique_ptr<QBuffer> pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    QString failure_;
};

// The program's printer, chosen in the print dialog and kept between jobs.
QPrinter& Printer();

// The page state of one print job: positions in units (inches) and in divisions of
// the page, kept in printer pixels.
class HardCopy {
public:
    explicit HardCopy(PageSurface& surface) : surface_(surface) {}

    // Reads the page size and resolution; call after the document has begun.
    void HcInit(double unitsPerInch, int xDivisions, int yDivisions);
    QPoint HcToPixels(double x, double y) const;
    void HcMoveTo(double x, double y);
    void HcMoveToDiv(double column, double row);
    void HcTextOut(const QString& s);
    void HcTextOutCentred(const QString& s);
    void HcTextOutRight(const QString& s);
    void HcRectangle(double x1, double y1, double x2, double y2);
    void HcEllipse(double x1, double y1, double x2, double y2);
    void HcPageFrame(const QImage& picture, double a, double b, double c, double d);

    // The rectangle HcPageFrame draws into for the given page fractions.
    QRect pageFrameRect(const QImage& picture, double a, double b, double c, double d) const;

    QPoint current() const { return {currentX_, currentY_}; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    PageSurface& surface() { return surface_; }

private:
    PageSurface& surface_;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    int xResolution_ = 0;
    int yResolution_ = 0;
    double pixelsPerUnitX_ = 0;
    double pixelsPerUnitY_ = 0;
    int xDivisions_ = 1;
    int yDivisions_ = 1;
    int currentX_ = 0;
    int currentY_ = 0;
};

// Round to the nearest integer, halves to even.
int RoundHalfEven(double v);

}  // namespace tavrino
