/*
 * Paints the lines of the intermediate-level section list. On each paint the markRow callback
 * gives the start marker. markerAt finds the last "-" row up to the painted row, and paint fills
 * the background, adds the bullet icon under a heading and draws the text.
 */
#include "vocational/mediodraw.h"

#include "shared/colours.h"
#include "shared/data/comunes.h"
#include "shared/imagelists.h"

#include <QPainter>

namespace tavrino {

namespace {
// With this marker every line is drawn plainly.
constexpr int kPlainMark = 1001;
constexpr int kBullet = 3;
}  // namespace

MediumSectionDelegate::MediumSectionDelegate(std::function<int()> markRow, QObject* parent)
    : QStyledItemDelegate(parent), markRow_(std::move(markRow))
{
}

QSize MediumSectionDelegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // Every section line is 18 pixels high, whatever the font.
    return {QStyledItemDelegate::sizeHint(o, i).width(), 18};
}

int MediumSectionDelegate::markerAt(const QAbstractItemModel* model, int row, int start)
{
    if (start == kPlainMark)
        return start;
    int mark = start;
    // Scans from row 0 on each call. For example, with start 100 and "-" at row 2, rows 2 and up
    // get mark 2, while rows 0 and 1 keep 100.
    for (int r = 0; r <= row; ++r)
        if (model->index(r, 0).data().toString().startsWith('-'))
            mark = r;
    return mark;
}

void MediumSectionDelegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                                  const QModelIndex& i) const
{
    const QString s = i.data().toString();
    const int row = i.row();
    // With no callback, lines are drawn plainly.
    const int start = markRow_ ? markRow_() : kPlainMark;
    const int mark = markerAt(i.model(), row, start);
    const bool heading = start != kPlainMark && s.startsWith('-');
    const bool selected = o.state & QStyle::State_Selected;
    p->save();
    QColor back = heading ? toQColor(ColourListHighlight) : o.palette.base().color();
    if (selected)
        back = o.palette.highlight().color();
    p->fillRect(o.rect, back);
    p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
    // A bullet needs a row below the marker that is neither empty nor blank-led. With mark 2, row
    // 3 "Maths" gets one; with mark 100, row 1 gets none.
    if (row > mark && !s.isEmpty() && !s.startsWith(' '))
        p->drawPixmap(o.rect.left() + 2, o.rect.top(), DegreeIcons().pixmap(kBullet));
    p->setFont(o.font);
    // The text starts 20 pixels in, after the bullet's place.
    p->drawText(o.rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                s);
    p->restore();
}

}  // namespace tavrino
