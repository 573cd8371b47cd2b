#pragma once
// Rows that may not fit their view: elided with the whole text in a tool tip.
#include <QString>

class QAbstractItemDelegate;
class QAbstractItemView;

namespace tavrino {

// Rows and cells of the view that are wider than their room (Qt elides them) show their whole
// text as a tool tip. Idempotent.
void InstallElidedRowTips(QAbstractItemView* view);
bool HasElidedRowTips(const QAbstractItemView* view);

// The cells of one column of the view end in an ellipsis when they are too wide (trailing
// padding blanks left out), whatever the view's own elide mode (which may keep figures of
// narrow columns from ending in one).
void ElideColumn(QAbstractItemView* view, int column);

// Marks a delegate that elides what it draws and gives its rows' tool tips itself: the elided
// row tips leave its rows alone.
void MarkOwnRowTips(QAbstractItemDelegate* delegate);

// A text cut with an ellipsis that carries the whole text in its tool tip.
bool IsElidedWithTip(const QString& text, const QString& toolTip);

}  // namespace tavrino
