/*
 * Paints list and grid rows whose first character names their kind. MarkedLineDelegate sorts each
 * line with lineMarkOf, draws headings in the heading colour and items after the bullet pixmap at
 * a 20-pixel indent, and elides the text to the room left; helpEvent uses the same text and font
 * to decide whether a tool tip is needed. BulletLineDelegate reads its own marks and places text
 * by the pixel offsets of its BulletLineStyle.
 */
#include "shared/markedlines.h"

#include "shared/colours.h"
#include "shared/fittext.h"
#include "shared/imagelists.h"
#include "shared/tooltip.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace tavrino {

// Only the first character counts, so an empty line is plain and a "+ " line falls through to
// plain.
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
    MarkOwnRowTips(this);
}

QString MarkedLineDelegate::wholeText(const QModelIndex& index)
{
    QString text = index.data(Qt::DisplayRole).toString();
    // Only the "<" mark is dropped; a heading keeps its "-" in both the drawn and the tool tip
    // text.
    if (lineMarkOf(text) == LineMark::Bullet)
        text.remove(0, 1);
    // Trailing blanks are cut so that padding alone never makes a line look elided.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QFont MarkedLineDelegate::fontOf(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QFont font = option.font;
    if (style_.boldHeadings && lineMarkOf(index.data(Qt::DisplayRole).toString()) == LineMark::Heading)
        font.setBold(true);
    return font;
}

int MarkedLineDelegate::indentOf(const QModelIndex& index) const
{
    return lineMarkOf(index.data(Qt::DisplayRole).toString()) == LineMark::Bullet ? 20 : style_.plainIndent;
}

QString MarkedLineDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // For example a 200-pixel row holding an item leaves 200 - 20 - 2 = 178 pixels for its text.
    const int room = option.rect.width() - indentOf(index) - 2;
    return QFontMetrics(fontOf(option, index)).elidedText(wholeText(index), Qt::ElideRight, room);
}

bool MarkedLineDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid() &&
        index.data(Qt::ToolTipRole).toString().isEmpty()) {
        const QString whole = wholeText(index);
        // Only a line that was actually elided gets the whole text as its tip; returning true
        // marks the event handled.
        if (shownText(option, index) != whole) {
            QToolTip::showText(event->globalPos(), PlainToolTip(whole), view ? view->viewport() : nullptr,
                               option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void MarkedLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const LineMark mark = lineMarkOf(text);
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;

    painter->save();
    // The row is filled first because drawText paints no background.
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    QColor colour = selected ? option.palette.highlightedText().color()
                             : option.palette.text().color();
    // The heading colour replaces even the highlighted text colour of a selected row.
    if (mark == LineMark::Heading)
        colour = toQColor(kMarkedHeadingColour);
    painter->setFont(fontOf(option, index));
    painter->setPen(colour);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // With a null bullet an item is still indented by 20 pixels, only without its icon.
    if (mark == LineMark::Bullet && !bullet_.isNull())
        painter->drawPixmap(r.left() + 2, r.top(), bullet_);
    painter->drawText(r.adjusted(indentOf(index), 0, 0, 0), flags, shownText(option, index));
    painter->restore();
}

namespace {

constexpr int kBulletIcon = 3;  // of the degree icons

}  // namespace

BulletLineDelegate::BulletLineDelegate(BulletLineStyle style, QObject* parent)
    : QStyledItemDelegate(parent), style_(style)
{
}

void BulletLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QString text = index.data(Qt::DisplayRole).toString();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    QColor pen = selected ? option.palette.highlightedText().color() : option.palette.text().color();
    // This test comes before the "-" test, so a detail line is never taken for an item.
    if (text.startsWith(QLatin1String("  ")))
        pen = toQColor(style_.detailColour);
    int left = r.left() + style_.plainTextLeft;
    if (text.startsWith(QLatin1Char('-'))) {
        DegreeIcons().draw(*painter, r.left() + style_.bulletLeft, r.top(), kBulletIcon);
        // itemChars caps the item text: "-Madrid" with itemChars 3 gives "Mad".
        text = text.mid(1, style_.itemChars);
        if (style_.trimItems)
            text = text.trimmed();
        left = r.left() + style_.bulletTextLeft;
    }
    painter->setFont(option.font);
    painter->setPen(pen);
    // r.right() + 1 is the row's exclusive right edge: a row at 0 that is 300 wide, with
    // bulletTextLeft 20 and rightInset 5, gives 300 - 5 - 20 = 275 pixels for the text.
    painter->drawText(QRect(left, r.top(), r.right() + 1 - style_.rightInset - left, r.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

QSize BulletLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QSize own = QStyledItemDelegate::sizeHint(option, index);
    // With rowHeight 0 the base hint is kept unchanged; otherwise the height is fixed and the
    // width grows by 20.
    if (style_.rowHeight == 0)
        return own;
    return {own.width() + 20, style_.rowHeight};
}

}  // namespace tavrino
