/*
 * Paints the degrees window's list views. The branch delegate uses fixed 40-pixel rows, each with
 * an icon. The grid delegate tells heading rows from degree rows through kRoleHeading and draws
 * the marks column as a boxed label. The tree delegate only recolours text before the default
 * painting runs. Icons come from the shared image lists through degreeIcon and branchIcon. Each
 * paint saves and restores the painter, so fonts, pens and fills set for one item never carry into
 * the next.
 */
#include "degrees/gradosdelegados.h"

#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/imagelists.h"

#include <QPainter>

namespace tavrino {

QPixmap degreeIcon(int index)
{
    return DegreeIcons().pixmap(index);
}

namespace {

// TForm1.ImageListRamas (40 x 40).
QPixmap branchIcon(int index)
{
    return BranchIcons().pixmap(index);
}

}  // namespace

// Fixed 40-pixel rows, the height of the branch icons.
QSize BranchDelegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    return {QStyledItemDelegate::sizeHint(o, i).width(), 40};
}

void BranchDelegate::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // Rows 0 to 5 map to branch images in this order. Rows outside that range get text only.
    static constexpr int kIcon[6] = {0, 5, 1, 4, 2, 3};
    const bool selected = o.state & QStyle::State_Selected;
    p->save();
    p->fillRect(o.rect, selected ? o.palette.highlight() : o.palette.base());
    p->setFont(o.font);
    p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
    // The text is offset 65 right and 10 down so it clears the icon drawn at left + 10.
    p->drawText(o.rect.adjusted(65, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                i.data().toString());
    if (i.row() >= 0 && i.row() < 6)
        p->drawPixmap(o.rect.left() + 10, o.rect.top(), branchIcon(kIcon[i.row()]));
    p->restore();
}

void DegreeGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const QString text = i.data().toString();
    // A row without kRoleHeading data reads as not a heading.
    const bool heading = i.data(kRoleHeading).toBool();
    const bool selected = o.state & QStyle::State_Selected;
    const QRect r = o.rect;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    p->save();
    QFont f = o.font;
    if (i.column() == 0) {
        if (heading) {
            p->fillRect(r, toQColor(ColourHeadingBack));
            f.setBold(true);
            p->setFont(f);
            p->setPen(toQColor(kWhite));
            p->drawText(r, flags, text);
        } else {
            p->fillRect(r, selected ? o.palette.highlight() : o.palette.base());
            p->drawPixmap(r.left() + 2, r.top(), degreeIcon(3));
            p->setFont(f);
            p->setPen(selected ? o.palette.highlightedText().color()
                               : o.palette.text().color());
            p->drawText(r.adjusted(20, 0, 0, 0), flags, text);
        }
    } else {
        // The second column never highlights heading rows. Non-empty text gets a blue box sized to
        // the text by boundingRect, so an empty cell shows only the background.
        p->fillRect(r, selected && !heading ? o.palette.highlight() : o.palette.base());
        if (!text.isEmpty()) {
            p->setFont(f);
            const QRect box = p->boundingRect(r, flags, text);
            p->fillRect(box, toQColor(kBlue));
            p->setPen(toQColor(kWhite));
            p->drawText(box, flags, text);
        }
    }
    p->restore();
}

void TreeDelegate::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const
{
    QStyledItemDelegate::initStyleOption(o, i);
    const bool level1 = i.parent().isValid();
    // A heading is a top-level item with children; any item with a parent is level 1.
    const bool heading = !level1 && i.model()->hasChildren(i);
    std::uint32_t c = kNavy;
    // The heading colour wins over the hover colour.
    if (heading)
        c = kBlue;
    else if (o->state & QStyle::State_MouseOver)
        c = kRed;
    o->palette.setColor(QPalette::Text, toQColor(c));
    // Selected text is always white, whatever the item's kind.
    o->palette.setColor(QPalette::HighlightedText, toQColor(kWhite));
}

}  // namespace tavrino
