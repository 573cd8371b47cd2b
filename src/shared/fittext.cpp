#include "shared/fittext.h"

#include "shared/tooltip.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace tavrino {
namespace {

const char* const kTipsProperty = "tavrinoElidedRowTips";
const char* const kFittedTipProperty = "tavrinoFittedTip";
const QChar kEllipsis(0x2026);

int textFlags(const QLabel* l)
{
    return int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
}

QRect textRoom(const QLabel* l)
{
    const int m = l->margin() + std::max(l->indent(), 0);
    return l->contentsRect().adjusted(m, 0, -m, 0);
}

bool fitsIn(const QFontMetrics& fm, const QRect& room, int flags, const QString& text)
{
    const QRect used = fm.boundingRect(room, flags, text);
    return used.width() <= room.width() + 1 && used.height() <= room.height() + 1;
}

// Shows the whole text of a row that does not fit its cell.
class RowTips final : public QObject {
public:
    explicit RowTips(QAbstractItemView* view) : QObject(view), view_(view) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
            return false;  // the view's own tips
        QString text = index.data(Qt::DisplayRole).toString();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        const QVariant f = index.data(Qt::FontRole);
        const QFontMetrics fm(f.isValid() ? f.value<QFont>() : view_->font());
        const QRect cell = view_->visualRect(index) & view_->viewport()->rect();
        if (text.isEmpty() || fm.horizontalAdvance(text) <= cell.width() - 6)
            return false;
        QToolTip::showText(help->globalPos(), PlainToolTip(text), view_->viewport(), cell);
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
    if (view)
        view->setItemDelegateForColumn(column, new ElidingDelegate(view));
}

void SetFittedText(QLabel* label, const QString& text)
{
    const QFontMetrics fm(label->font());
    const QRect room = textRoom(label);
    const int flags = textFlags(label);
    const bool hadCutTip = label->property(kFittedTipProperty).toBool();
    if (fitsIn(fm, room, flags, text) || room.width() <= 0) {
        label->setText(text);
        if (hadCutTip) {
            label->setToolTip(QString());
            label->setProperty(kFittedTipProperty, false);
        }
        return;
    }
    QString cut;
    if (!label->wordWrap()) {
        cut = fm.elidedText(text, Qt::ElideRight, room.width());
    } else {
        // The longest prefix (at a blank where there is one) that fits with the ellipsis.
        int lo = 0;
        int hi = int(text.size());
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (fitsIn(fm, room, flags, text.left(mid).trimmed() + kEllipsis))
                lo = mid;
            else
                hi = mid - 1;
        }
        const int blank = int(text.left(lo + 1).lastIndexOf(QLatin1Char(' ')));
        cut = text.left(blank > lo / 2 ? blank : lo).trimmed() + kEllipsis;
    }
    label->setText(cut);
    label->setToolTip(PlainToolTip(text));
    label->setProperty(kFittedTipProperty, true);
}

void InstallElidedRowTips(QAbstractItemView* view)
{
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

bool IsElidedWithTip(const QString& text, const QString& toolTip)
{
    return text.contains(kEllipsis) && !toolTip.isEmpty();
}

}  // namespace tavrino
