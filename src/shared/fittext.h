#pragma once
// Texts that may not fit their control: shown whole when they fit, otherwise elided with the
// whole text in a tool tip.
#include <QString>

class QAbstractItemView;
class QLabel;

namespace tavrino {

// Sets text on the label: whole when it fits the label (word wrap taken into account),
// otherwise cut with an ellipsis at the end of the last line that fits and the whole text as
// the tool tip. A text that fits clears a tool tip an earlier cut set.
void SetFittedText(QLabel* label, const QString& text);

// Rows and cells of the view that are wider than their room (Qt elides them) show their whole
// text as a tool tip. Idempotent.
void InstallElidedRowTips(QAbstractItemView* view);
bool HasElidedRowTips(const QAbstractItemView* view);

// The cells of one column of the view end in an ellipsis when they are too wide (trailing
// padding blanks left out), whatever the view's own elide mode (which may keep figures of
// narrow columns from ending in one).
void ElideColumn(QAbstractItemView* view, int column);

// A text cut by SetFittedText (or by hand) that carries the whole text in its tool tip.
bool IsElidedWithTip(const QString& text, const QString& toolTip);

}  // namespace tavrino
