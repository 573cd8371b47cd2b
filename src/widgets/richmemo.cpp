/*
 * Turns a read-only QTextEdit into a line-oriented memo whose positions are character offsets into
 * its document. addLine appends text and then a block break, so each added line is followed by a
 * new empty block. setSelection and setTextAttributes clamp their ranges to [0, endPos()].
 * emphasiseEvery combines search, textAttributes and setTextAttributes while it walks the caret
 * forward.
 */
#include "widgets/richmemo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tavrino {

RichMemo::RichMemo(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

int RichMemo::endPos() const
{
    // characterCount() includes the paragraph separator after the last block.
    return document()->characterCount() - 1;
}

void RichMemo::addLine(const QString& line)
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    // A default-constructed format sets no properties, so the new text does not inherit formatting
    // given to the text at the end.
    const QTextCharFormat plain;  // the document's font and the palette's colour
    c.setCharFormat(plain);
    c.insertText(line, plain);
    c.insertBlock(QTextBlockFormat(), plain);
}

int RichMemo::lineCount() const
{
    // An empty document still holds one block, so it counts as 0 lines; after one addLine it has 2
    // blocks.
    return document()->isEmpty() ? 0 : document()->blockCount();
}

QString RichMemo::line(int index) const
{
    if (index < 0 || index >= lineCount())
        return {};
    return document()->findBlockByNumber(index).text();
}

QStringList RichMemo::lines() const
{
    QStringList out;
    for (int i = 0; i < lineCount(); ++i)
        out << line(i);
    return out;
}

void RichMemo::setTextColour(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

int RichMemo::caretPos() const { return textCursor().position(); }

void RichMemo::setCaretPos(int pos) { setSelection(pos, 0); }

int RichMemo::selStart() const { return textCursor().selectionStart(); }

int RichMemo::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichMemo::setSelection(int start, int length)
{
    const int end = endPos();
    start = std::clamp(start, 0, end);
    // The end never precedes start or passes the document's end: with endPos 10, setSelection(8,
    // 5) selects 8..10.
    const int stop = std::clamp(start + std::max(0, length), start, end);
    QTextCursor c(document());
    c.setPosition(start);
    c.setPosition(stop, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

int RichMemo::search(const QString& text, int start, int length, int options) const
{
    if (text.isEmpty() || start < 0 || start > endPos())
        return -1;
    QTextDocument::FindFlags flags;
    if (options & MatchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (options & WholeWord)
        flags |= QTextDocument::FindWholeWords;
    const QTextCursor hit = document()->find(text, start, flags);
    if (hit.isNull())
        return -1;
    // find searches to the end of the document, so a hit that ends past start + length is rejected
    // afterwards; with start 0 and length 4, a match at 3..5 gives -1.
    if (length >= 0 && hit.selectionEnd() > start + length)
        return -1;
    return hit.selectionStart();
}

TextAttributes RichMemo::textAttributes(int pos) const
{
    QTextCursor c(document());
    const int end = endPos();
    // Clamped to the last character, so a one-character range can follow it.
    pos = std::clamp(pos, 0, std::max(0, end - 1));
    c.setPosition(pos);
    if (pos < end)
        c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    // The format of the character before the cursor's position: the one at pos.
    const QTextCharFormat fmt = c.charFormat();
    const QFont f = fmt.font().resolve(document()->defaultFont());
    TextAttributes a;
    a.fontName = f.family();
    a.size = f.pointSize();
    a.bold = f.bold();
    a.italic = f.italic();
    a.underline = f.underline();
    // Text with no colour of its own reports the palette's text colour.
    a.colour = fmt.hasProperty(QTextFormat::ForegroundBrush) ? fmt.foreground().color()
                                                              : palette().color(QPalette::Text);
    return a;
}

void RichMemo::setTextAttributes(int start, int length, const TextAttributes& attrs)
{
    const int end = endPos();
    start = std::clamp(start, 0, end);
    const int stop = std::clamp(start + std::max(0, length), start, end);
    // A range that is empty after clamping changes nothing.
    if (stop == start)
        return;
    QTextCursor c(document());
    c.setPosition(start);
    c.setPosition(stop, QTextCursor::KeepAnchor);
    QTextCharFormat fmt;
    if (!attrs.fontName.isEmpty())
        fmt.setFontFamilies({attrs.fontName});
    if (attrs.size > 0)
        fmt.setFontPointSize(attrs.size);
    // Bold, italic and underline are always written, so they clear as well as set; name, size and
    // colour change only when given.
    fmt.setFontWeight(attrs.bold ? QFont::Bold : QFont::Normal);
    fmt.setFontItalic(attrs.italic);
    fmt.setFontUnderline(attrs.underline);
    if (attrs.colour.isValid())
        fmt.setForeground(attrs.colour);
    c.mergeCharFormat(fmt);
}

void RichMemo::emphasiseEvery(const QString& text, const QColor& colour)
{
    if (text.isEmpty())
        return;
    // The attributes are read once, at the caret on entry, and applied to every match.
    TextAttributes a = textAttributes(caretPos());
    a.colour = colour;
    a.bold = true;
    for (int at = search(text, caretPos()); at >= 0; at = search(text, caretPos())) {
        setTextAttributes(at, int(text.size()), a);
        // Moving the caret past each match makes the next search start after it, so the loop ends
        // when no match remains.
        setCaretPos(at + int(text.size()));
    }
}

}  // namespace tavrino
