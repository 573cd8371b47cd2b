#pragma once
// A read-only rich-text memo: lines are added as plain text (never parsed as markup),
// then found, selected and given colours and styles over character ranges.
//
// Positions count characters of the memo's text, with one character for every line break.
// Like the memo it stands in for, every added line ends with a line break, so after adding
// n lines the memo has n + 1 lines, the last one empty.
//
// In Qt Designer: promote a QTextEdit to tavrino::RichMemo, header "widgets/richmemo.h".
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextEdit>

namespace tavrino {

struct TextAttributes {
    QString fontName;
    int size = 0;  // points
    QColor colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TextAttributes&) const = default;
};

class RichMemo : public QTextEdit {
    Q_OBJECT
public:
    enum SearchOption { MatchCase = 1, WholeWord = 2 };

    explicit RichMemo(QWidget* parent = nullptr);

    // Appends one line of plain text in the memo's own font and colour.
    void addLine(const QString& line);
    int lineCount() const;
    QString line(int index) const;
    QStringList lines() const;

    // The colour of text that was given none (the palette's text colour).
    void setTextColour(const QColor& c);

    // The caret, without a selection.
    int caretPos() const;
    void setCaretPos(int pos);
    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);

    // The first position at or after start where text occurs, looking no further than
    // start + length (length < 0: to the end); -1 when it does not occur.
    // Without MatchCase the search ignores case.
    int search(const QString& text, int start, int length = -1, int options = 0) const;

    // The attributes of the character at pos (the last character when pos is at the end).
    TextAttributes textAttributes(int pos) const;
    // Gives every character of [start, start + length) these attributes.
    void setTextAttributes(int start, int length, const TextAttributes& attrs);
    // Makes every occurrence of text from the caret on (ignoring case) bold in colour, keeping
    // the font at the caret; leaves the caret after the last one.
    void emphasiseEvery(const QString& text, const QColor& colour);

private:
    int endPos() const;
};

}  // namespace tavrino
