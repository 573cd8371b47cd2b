#include "vocational/browserdraw.h"

#include "shared/colours.h"
#include "shared/data/comunes.h"
#include "shared/imagelists.h"

#include <QHeaderView>
#include <QEvent>
#include <QPainter>
#include <QTableWidget>

#include <algorithm>

namespace tavrino {

namespace {

constexpr int kPlainMark = 1001;
constexpr int kBullet = 3;

void fillBack(QPainter* p, const QStyleOptionViewItem& o, const QColor& back)
{
    const bool selected = o.state & QStyle::State_Selected;
    p->fillRect(o.rect, selected ? o.palette.highlight().color() : back);
    p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
}

void text(QPainter* p, const QStyleOptionViewItem& o, QPoint at, const QString& s)
{
    p->setFont(o.font);
    p->drawText(o.rect.adjusted(at.x(), at.y(), 0, 0),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
}

// Keeps a grid's visible area a whole number of rows high, so that a grid scrolled to its end
// (where the last row is aligned to the bottom) still starts with a whole row at the top.
class WholeRows : public QObject {
public:
    WholeRows(QTableWidget* grid, int rowHeight)
        : QObject(grid), grid_(grid), viewport_(grid->viewport()), rowHeight_(rowHeight),
          designHeight_(grid->height())
    {
        viewport_->installEventFilter(this);
    }

protected:
    // Only QWidget calls here: the viewport still gets events while the grid is destroyed,
    // when the grid is no longer a table.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == viewport_ && event->type() == QEvent::Resize) {
            const int chrome = grid_->height() - viewport_->height();
            const int rows = std::max(designHeight_ - chrome, 0) / rowHeight_;
            const int height = std::max(chrome + rows * rowHeight_, 0);
            if (height != grid_->height())
                grid_->resize(grid_->width(), height);
        }
        return false;
    }

private:
    QWidget* grid_;
    QWidget* viewport_;
    int rowHeight_;
    int designHeight_;
};

}  // namespace

IconListDelegate::IconListDelegate(const ImageList& list, QPoint iconPos, QPoint textPos,
                                   int height, QObject* parent)
    : QStyledItemDelegate(parent), list_(list), iconPos_(iconPos), textPos_(textPos),
      height_(height)
{
}

QSize IconListDelegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    return {QStyledItemDelegate::sizeHint(o, i).width(), height_};
}

void IconListDelegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                             const QModelIndex& i) const
{
    p->save();
    fillBack(p, o, o.palette.base().color());
    text(p, o, textPos_, i.data().toString());
    bool ok = false;
    const int icon = i.data(kIconRole).toInt(&ok);
    if (ok && icon >= 0)
        list_.draw(*p, o.rect.left() + iconPos_.x(), o.rect.top() + iconPos_.y(), icon);
    p->restore();
}

SectionLineDelegate::SectionLineDelegate(std::function<int()> markRow, QObject* parent)
    : SectionLineDelegate(std::move(markRow), Rules{}, parent)
{
}

SectionLineDelegate::SectionLineDelegate(std::function<int()> markRow, Rules rules,
                                         QObject* parent)
    : QStyledItemDelegate(parent), markRow_(std::move(markRow)), rules_(rules)
{
}

QSize SectionLineDelegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    return {QStyledItemDelegate::sizeHint(o, i).width(), rules_.rowHeight};
}

int SectionLineDelegate::markerAt(const QAbstractItemModel* model, int row, int start,
                                  int firstHeadingRow)
{
    if (start == kPlainMark)
        return start;
    int mark = start;
    for (int r = std::max(firstHeadingRow, 0); r <= row; ++r)
        if (model->index(r, 0).data().toString().startsWith('-'))
            mark = r;
    return mark;
}

void SectionLineDelegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                                const QModelIndex& i) const
{
    const QString s = i.data().toString();
    const int row = i.row();
    const int start = markRow_ ? markRow_() : kPlainMark;
    const int mark = markerAt(i.model(), row, start, rules_.firstHeadingRow);
    const bool highlighted =
        start != kPlainMark && ((rules_.firstRowHeading && row == 0) ||
                                (row >= rules_.firstHeadingRow && s.startsWith('-')));
    p->save();
    fillBack(p, o, highlighted ? toQColor(ColourListHighlight) : o.palette.base().color());
    const QPixmap bullet = DegreeIcons().pixmap(kBullet);
    if (row > mark && !s.startsWith(' ') && !s.isEmpty())
        p->drawPixmap(o.rect.left() + 2, o.rect.top(), bullet);
    p->setFont(o.font);
    const QRect at = o.rect.adjusted(20, 0, 0, 0);
    const int align = int(Qt::AlignLeft | rules_.vertical) | Qt::TextSingleLine;
    if (rules_.dashSecond && s.size() > 1 && s[1] == '-') {
        p->drawPixmap(o.rect.left() + 2, o.rect.top(), bullet);
        p->drawText(at, align, s.mid(2, ListWidth));
    } else {
        p->drawText(at, align, s);
    }
    p->restore();
}

void CentreGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                               const QModelIndex& i) const
{
    const QString s = i.data().toString();
    if (i.column() != 0 || s.mid(2, 3) == QLatin1String("---")) {
        QStyledItemDelegate::paint(p, o, i);
        return;
    }
    p->save();
    if (s.startsWith('-')) {
        p->fillRect(o.rect, toQColor(0x000080));
        p->setPen(toQColor(kWhite));
        text(p, o, {2, 2}, s);
    } else {
        fillBack(p, o, o.palette.base().color());
        if (!s.trimmed().isEmpty())
            p->drawPixmap(o.rect.left(), o.rect.top() + 3, DegreeIcons().pixmap(kBullet));
        text(p, o, {20, 2}, s);
    }
    p->restore();
}

void SetUpCentreGrid(QTableWidget* grid, int firstWidth)
{
    grid->setColumnCount(2);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setColumnWidth(0, firstWidth);
    grid->setColumnWidth(1, 80);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setItemDelegate(new CentreGridDelegate(grid));
    new WholeRows(grid, 18);
}

QSize DashHeadingDelegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    return {QStyledItemDelegate::sizeHint(o, i).width(), QFontMetrics(o.font).height() + 2};
}

void DashHeadingDelegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                                const QModelIndex& i) const
{
    const QString s = i.data().toString();
    p->save();
    fillBack(p, o, o.palette.base().color());
    if (s.startsWith('-')) {
        DegreeIcons().draw(*p, o.rect.left(), o.rect.top(), kBullet);
        text(p, o, {18, 0}, s.mid(1, TitleListWidth).trimmed());
    } else {
        if (s.startsWith(' ') && !(o.state & QStyle::State_Selected))
            p->setPen(toQColor(ColourDetailText));
        text(p, o, {18, 0}, s);
    }
    p->restore();
}

}  // namespace tavrino
