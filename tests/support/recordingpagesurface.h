#pragma once
// A page surface for tests: records every page and what was drawn on it.
#include "shared/hardcopy.h"

#include <QList>
#include <QStringList>

namespace tavrino::test {

class RecordingPageSurface final : public PageSurface {
public:
    enum class Kind { Text, Rectangle, Ellipse, Picture };
    struct Item {
        Kind kind = Kind::Text;
        QRect rect;          // text: top left and width; shapes and pictures: their box
        QString text;
        QString family;      // font family asked for (text only)
        int pointSize = 0;
        bool bold = false;
        bool fixedPitch = false;  // the font asks for a fixed-pitch fallback
        QColor brush;
    };
    struct Page {
        QList<Item> items;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QList<Item> texts() const;
        QStringList strings() const;
        // The text item whose string is s; nullptr when none.
        const Item* find(const QString& s) const;
    };

    // A page of widthInches x heightInches (portrait) at dpi pixels per inch.
    explicit RecordingPageSurface(double widthInches = 8.0, double heightInches = 11.0,
                                  int dpi = 600);

    // Makes beginDocument fail, newPage fail when starting page failPage (2 = second), or
    // endDocument fail (the document did not reach the device, for failureReason).
    bool failBegin = false;
    int failPage = 0;
    bool failEnd = false;
    QString reason;

    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<Page> pages;
    int documents = 0;   // documents begun
    bool ended = false;  // the last document was ended
    bool aborted = false;

    // Text width rule: half an em per character.
    int widthOf(const QString& text, int pointSize) const;

    bool beginDocument(const QString& title, QPageLayout::Orientation orientation) override;
    bool newPage() override;
    bool newPage(QPageLayout::Orientation o) override;
    bool endDocument() override;
    void abortDocument() override;
    QString failureReason() const override { return reason; }
    int pageWidth() const override;
    int pageHeight() const override;
    int xResolution() const override { return dpi_; }
    int yResolution() const override { return dpi_; }
    void setFont(const QFont& font) override { font_ = font; }
    QFont font() const override { return font_; }
    void setBrushColor(const QColor& color) override { brush_ = color; }
    int textWidth(const QString& text) const override;
    void moveTo(QPoint) override {}
    void drawText(QPoint topLeft, const QString& text) override;
    void drawRectangle(QPoint corner1, QPoint corner2) override;
    void drawEllipse(QPoint corner1, QPoint corner2) override;
    void drawPicture(const QRect& target, const QImage& picture) override;
    QString deviceName() const override { return QStringLiteral("recording"); }

private:
    static Item shape(Kind kind, const QRect& rect);
    void add(Item item);
    int portraitWidth_;
    int portraitHeight_;
    int dpi_;
    QFont font_;
    QColor brush_ = Qt::white;
};

}  // namespace tavrino::test
