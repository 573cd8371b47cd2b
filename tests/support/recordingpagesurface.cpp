/*
 * Records, page by page, every text, shape and picture drawn through the PageSurface interface, so
 * tests can read back a printout without a printer. beginDocument resets the recorded state and
 * opens the first page, and each newPage appends a page in the current or a given orientation.
 * Every draw call builds an Item and hands it to add, which stamps it with the current brush and
 * appends it to the last page. The public fail flags let a test make beginDocument, a given
 * newPage or endDocument fail. Page width and height swap with orientation, and text width comes
 * from a per-character rule rather than real font metrics.
 */
#include "recordingpagesurface.h"

#include <cmath>

namespace tavrino::test {

QList<RecordingPageSurface::Item> RecordingPageSurface::Page::texts() const
{
    QList<Item> out;
    for (const Item& i : items)
        if (i.kind == Kind::Text)
            out << i;
    return out;
}

QStringList RecordingPageSurface::Page::strings() const
{
    QStringList out;
    for (const Item& i : items)
        if (i.kind == Kind::Text)
            out << i.text;
    return out;
}

const RecordingPageSurface::Item* RecordingPageSurface::Page::find(const QString& s) const
{
    for (const Item& i : items)
        if (i.kind == Kind::Text && i.text == s)
            return &i;
    return nullptr;
}

// Portrait size in device pixels, rounded to the nearest pixel: the defaults of 8 x 11 inches at
// 600 dpi give 4800 x 6600.
RecordingPageSurface::RecordingPageSurface(double widthInches, double heightInches, int dpi)
    : portraitWidth_(int(std::lround(widthInches * dpi))),
      portraitHeight_(int(std::lround(heightInches * dpi))),
      dpi_(dpi)
{
}

int RecordingPageSurface::widthOf(const QString& text, int pointSize) const
{
    // Half an em per character: a point is 1/72 inch, so half of it is pointSize/144 inch, times
    // dpi in pixels. For example 10 characters at 12 pt and 600 dpi give 10 * 12 * 600 / 144 =
    // 500. The division truncates, and size() counts UTF-16 units, not visible characters.
    return int(text.size()) * pointSize * dpi_ / 144;
}

bool RecordingPageSurface::beginDocument(const QString& t, QPageLayout::Orientation o)
{
    // The state is reset before failBegin is checked, so a failed begin still counts as a document
    // begun and leaves no pages behind.
    title = t;
    orientation = o;
    pages.clear();
    ended = false;
    aborted = false;
    ++documents;
    if (failBegin)
        return false;
    pages << Page{{}, o};
    return true;
}

bool RecordingPageSurface::newPage()
{
    // failPage is the number the new page would have: with one page recorded, failPage 2 makes
    // this call fail. The default 0 never matches, because pages.size() + 1 is at least 1.
    if (failPage == pages.size() + 1)
        return false;
    pages << Page{{}, orientation};
    return true;
}

bool RecordingPageSurface::newPage(QPageLayout::Orientation o)
{
    if (failPage == pages.size() + 1)
        return false;
    // The new orientation becomes the current one, so later calls to newPage(), pageWidth and
    // pageHeight follow it.
    orientation = o;
    pages << Page{{}, o};
    return true;
}

bool RecordingPageSurface::endDocument()
{
    // ended is set even when failEnd makes the call report failure.
    ended = true;
    return !failEnd;
}

void RecordingPageSurface::abortDocument()
{
    aborted = true;
}

int RecordingPageSurface::pageWidth() const
{
    // In landscape the portrait sides swap: with the defaults the width becomes 6600.
    return orientation == QPageLayout::Portrait ? portraitWidth_ : portraitHeight_;
}

int RecordingPageSurface::pageHeight() const
{
    return orientation == QPageLayout::Portrait ? portraitHeight_ : portraitWidth_;
}

int RecordingPageSurface::textWidth(const QString& text) const
{
    return widthOf(text, font_.pointSize());
}

RecordingPageSurface::Item RecordingPageSurface::shape(Kind kind, const QRect& rect)
{
    Item i;
    i.kind = kind;
    i.rect = rect;
    return i;
}

void RecordingPageSurface::add(Item item)
{
    item.brush = brush_;
    // A page made here keeps the default portrait orientation whatever orientation currently
    // holds.
    if (pages.isEmpty())
        pages << Page{};  // drawing outside a document still shows up
    pages.last().items << item;
}

void RecordingPageSurface::drawText(QPoint topLeft, const QString& text)
{
    Item i;
    i.kind = Kind::Text;
    // Only the top left and the width mean anything for text; the height of 1 is a placeholder.
    i.rect = QRect(topLeft, QSize(textWidth(text), 1));
    i.text = text;
    i.family = font_.family();
    i.pointSize = font_.pointSize();
    i.bold = font_.bold();
    // Fixed pitch is read from the font's style hint, not from its family name.
    i.fixedPitch = font_.styleHint() == QFont::TypeWriter;
    add(i);
}

void RecordingPageSurface::drawRectangle(QPoint corner1, QPoint corner2)
{
    add(shape(Kind::Rectangle, QRect(corner1, corner2)));
}

void RecordingPageSurface::drawEllipse(QPoint corner1, QPoint corner2)
{
    add(shape(Kind::Ellipse, QRect(corner1, corner2)));
}

void RecordingPageSurface::drawPicture(const QRect& target, const QImage&)
{
    add(shape(Kind::Picture, target));
}

}  // namespace tavrino::test
