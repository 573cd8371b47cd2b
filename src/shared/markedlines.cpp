#include "shared/markedlines.h"

#include "shared/colours.h"

#include <QPainter>

namespace tavrino {

LineMark lineMarkOf(const QString& line)
{
    if (line.startsWith(QLatin1Char('-')))
        return LineMark::Heading;
    if (line.startsWith(QLatin1Char('<')))
        return LineMark::Bullet;
    return LineMark::Plain;
}

MarkedLineDelegate::MarkedLineDelegate(const QPixmap& bullet, MarkedLineStyle style,
                                       QObject* parent)
    : QStyledItemDelegate(parent), bullet_(bullet), style_(style)
{
}

void MarkedLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const LineMark mark = lineMarkOf(text);
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;

    painter->save();
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    QFont font = option.font;
    QColor colour = selected ? option.palette.highlightedText().color()
                             : option.palette.text().color();
    if (mark == LineMark::Heading) {
        colour = toQColor(kMarkedHeadingColour);
        if (style_.boldHeadings)
            font.setBold(true);
    }
    painter->setFont(font);
    painter->setPen(colour);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (mark == LineMark::Bullet) {
        if (!bullet_.isNull())
            painter->drawPixmap(r.left() + 2, r.top(), bullet_);
        painter->drawText(r.adjusted(20, 0, 0, 0), flags, text.mid(1));
    } else {
        painter->drawText(r.adjusted(style_.plainIndent, 0, 0, 0), flags, text);
    }
    painter->restore();
}

}  // namespace tavrino
