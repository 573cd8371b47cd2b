/*
 * Makes cut-off text in item views readable. A RowTips event filter on the viewport answers
 * tool-tip events with a row's whole display text when that text is wider than its cell. It leaves
 * alone items that have their own tool tips and delegates marked as giving their own.
 * ElidingDelegate forces right-hand elision on one column and drops trailing blanks before Qt
 * measures the text. Dynamic properties on the view and on delegates record the install and the
 * opt-out, which keeps installing idempotent.
 */
#include "shared/fittext.h"

#include "shared/tooltip.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace tavrino {
namespace {

const char* const kTipsProperty = "tavrinoElidedRowTips";
const char* const kOwnTipsProperty = "tavrinoOwnRowTips";
// U+2026, the single ellipsis character.
const QChar kEllipsis(0x2026);

// Shows the whole text of a row that does not fit its cell.
class RowTips final : public QObject {
public:
    // Parented to the view, so it is deleted with it.
    explicit RowTips(QAbstractItemView* view) : QObject(view), view_(view) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        // An item with its own ToolTipRole text keeps it: returning false lets the view show that
        // tip.
        if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
            return false;  // the view's own tips
        if (const QAbstractItemDelegate* d = view_->itemDelegateForIndex(index);
            d && d->property(kOwnTipsProperty).toBool())
            return false;  // a delegate that elides what it draws and gives its own tips
        QString text = index.data(Qt::DisplayRole).toString();
        // Trailing padding blanks are trimmed so that padded text is not counted as overflowing.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        const QVariant f = index.data(Qt::FontRole);
        const QFontMetrics fm(f.isValid() ? f.value<QFont>() : view_->font());
        // The cell is clipped to the visible viewport, so a cell that is partly scrolled away is
        // judged by its visible width.
        const QRect cell = view_->visualRect(index) & view_->viewport()->rect();
        // The text must be wider than the cell less 6 pixels. In a 100-pixel cell, text 95 pixels
        // wide gets a tip and text 94 pixels wide does not.
        if (text.isEmpty() || fm.horizontalAdvance(text) <= cell.width() - 6)
            return false;
        // Passing the cell as the tip's area hides the tip once the pointer leaves the cell.
        QToolTip::showText(help->globalPos(), PlainToolTip(text), view_->viewport(), cell);
        // Returning true consumes the event, so the view does not also show its own tip.
        return true;
    }

private:
    QAbstractItemView* view_;
};

class ElidingDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideRight;
        // Padding blanks at the end are not text: a padded name that fits shows no ellipsis.
        while (option->text.endsWith(QLatin1Char(' ')))
            option->text.chop(1);
    }
};

}  // namespace

void ElideColumn(QAbstractItemView* view, int column)
{
    // The delegate is parented to the view, which deletes it.
    if (view)
        view->setItemDelegateForColumn(column, new ElidingDelegate(view));
}

void InstallElidedRowTips(QAbstractItemView* view)
{
    // The property check means a second call installs no second filter.
    if (!view || HasElidedRowTips(view))
        return;
    view->setTextElideMode(Qt::ElideRight);
    view->viewport()->installEventFilter(new RowTips(view));
    view->setProperty(kTipsProperty, true);
}

bool HasElidedRowTips(const QAbstractItemView* view)
{
    return view && view->property(kTipsProperty).toBool();
}

void MarkOwnRowTips(QAbstractItemDelegate* delegate)
{
    // delegate must not be null.
    delegate->setProperty(kOwnTipsProperty, true);
}

bool IsElidedWithTip(const QString& text, const QString& toolTip)
{
    return text.contains(kEllipsis) && !toolTip.isEmpty();
}

}  // namespace tavrino
