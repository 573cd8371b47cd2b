/*
 * Item delegates that paint the rows of the vocational browsers' lists and grids. Each one fills
 * the background, or the selection colour, may draw an icon or bullet, and writes a single line
 * cut with an ellipsis at the cell's right edge. ElidedTextDelegate shows the whole text as a
 * tooltip only when the subclass's textLeft gives a position and the fitted text differs from the
 * full text. The section, centre-grid and dash-heading delegates paint kPromptRole rows as
 * prompts. SetUpCentreGrid pairs a two-column table with CentreGridDelegate and a WholeRows
 * filter.
 */
#include "vocational/browserdraw.h"

#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/imagelists.h"
#include "shared/tooltip.h"

#include <QApplication>
#include <QHeaderView>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QPainter>
#include <QTableWidget>

#include <algorithm>

namespace tavrino {

namespace {

// The value markRow returns, or the default when it is empty, for a list with no marker and no
// highlighted rows; markerAt hands it back unchanged.
constexpr int kPlainMark = 1001;
constexpr int kBullet = 3;

// Selection overrides the given background, and the pen is set to match. Callers that paint their
// own background set their own pen.
void fillBack(QPainter* p, const QStyleOptionViewItem& o, const QColor& back)
{
    const bool selected = o.state & QStyle::State_Selected;
    p->fillRect(o.rect, selected ? o.palette.highlight().color() : back);
    p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
}

constexpr int kRightMargin = 2;

// Only trailing blanks go; leading blanks are kept because they mark detail rows.
QString withoutTrailingBlanks(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// The text as it fits from left to the right edge of rect: whole, or cut with an ellipsis.
QString fitted(const QFont& font, const QRect& rect, int left, const QString& s)
{
    // The room is clamped at 0. A cell 100 wide with text at 20 leaves 78 pixels.
    const QString t = withoutTrailingBlanks(s);
    return QFontMetrics(font).elidedText(t, Qt::ElideRight,
                                         std::max(rect.width() - left - kRightMargin, 0));
}

void text(QPainter* p, const QStyleOptionViewItem& o, QPoint at, const QString& s,
          int align = Qt::AlignTop)
{
    p->setFont(o.font);
    p->drawText(o.rect.adjusted(at.x(), at.y(), 0, 0),
                Qt::AlignLeft | align | Qt::TextSingleLine, fitted(o.font, o.rect, at.x(), s));
}

// A prompt row: the text in the emphasis colour on the list's own background.
bool paintPrompt(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i, QPoint at)
{
    // A prompt fills with the list's base colour, not the highlight, so a selected prompt doesn't
    // look selected.
    if (!i.data(kPromptRole).toBool())
        return false;
    p->save();
    p->fillRect(o.rect, o.palette.base().color());
    p->setPen(toQColor(ColourEmphasis));
    p->setFont(o.font);
    p->drawText(o.rect.adjusted(at.x(), at.y(), 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                fitted(o.font, o.rect, at.x(), i.data().toString()));
    p->restore();
    return true;
}

// Room for the text from left on, so that a list that scrolls sideways reaches its end.
QSize hintWithText(QSize hint, const QStyleOptionViewItem& o, int left, const QString& s)
{
    // With the text at 20 and a 150-pixel advance the width is at least 172; the height is kept.
    const int w = left + QFontMetrics(o.font).horizontalAdvance(withoutTrailingBlanks(s)) +
                  kRightMargin;
    return {std::max(hint.width(), w), hint.height()};
}

// Keeps a grid's visible area a whole number of rows high, so that a grid scrolled to its end
// (where the last row is aligned to the bottom) still starts with a whole row at the top.
class WholeRows : public QObject {
public:
    // designHeight_ is the grid's height at construction and remains the target afterwards. The
    // filter is a child of the grid and is deleted with it.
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
            // chrome is everything around the viewport. Design 200, chrome 4 and rows of 18 give
            // 196 / 18 = 10 rows and a height of 184. The resize this causes yields 184 again, so
            // it stops there.
            const int chrome = grid_->height() - viewport_->height();
            const int rows = std::max(designHeight_ - chrome, 0) / rowHeight_;
            const int height = std::max(chrome + rows * rowHeight_, 0);
            if (height != grid_->height())
                grid_->resize(grid_->width(), height);
        }
        // Never consumes the event, so the viewport still handles its own resize.
        return false;
    }

private:
    QWidget* grid_;
    QWidget* viewport_;
    int rowHeight_;
    int designHeight_;
};

}  // namespace

bool ElidedTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // A tooltip appears only for text that was cut. Passing option.rect makes the tip close when
    // the pointer leaves the cell; every other case goes to the base class.
    if (event && view && index.isValid() && event->type() == QEvent::ToolTip) {
        const QString s = displayedText(index);
        const int left = textLeft(index);
        // A negative textLeft marks cells the delegate doesn't write itself, so the base class
        // handles them.
        if (left >= 0 && fitted(option.font, option.rect, left, s) != withoutTrailingBlanks(s)) {
            QToolTip::showText(event->globalPos(), PlainToolTip(withoutTrailingBlanks(s)),
                               view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QString ElidedTextDelegate::displayedText(const QModelIndex& index) const
{
    return index.data().toString();
}

IconListDelegate::IconListDelegate(const ImageList& list, QPoint iconPos, QPoint textPos,
                                   int height, QObject* parent)
    : ElidedTextDelegate(parent), list_(list), iconPos_(iconPos), textPos_(textPos),
      height_(height)
{
}

// Rows keep the fixed height and grow wide enough for the whole text from textPos_.
QSize IconListDelegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    return hintWithText({QStyledItemDelegate::sizeHint(o, i).width(), height_}, o, textPos_.x(),
                        i.data().toString());
}

void IconListDelegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                             const QModelIndex& i) const
{
    p->save();
    fillBack(p, o, o.palette.base().color());
    text(p, o, textPos_, i.data().toString());
    bool ok = false;
    // Only a value that converts to an int of 0 or more draws an icon; the text is written either
    // way.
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
    : ElidedTextDelegate(parent), markRow_(std::move(markRow)), rules_(rules)
{
}

// The text starts 20 pixels in, the same offset paint uses.
QSize SectionLineDelegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    return hintWithText({QStyledItemDelegate::sizeHint(o, i).width(), rules_.rowHeight}, o, 20,
                        displayedText(i));
}

QString SectionLineDelegate::displayedText(const QModelIndex& i) const
{
    const QString s = i.data().toString();
    // With dashSecond, a line such as "A-Title" shows from its third character, at most ListWidth
    // characters: "Title".
    return rules_.dashSecond && s.size() > 1 && s[1] == '-' ? s.mid(2, ListWidth) : s;
}

// Returns the last row, from firstHeadingRow (never below 0) up to row, whose text starts with
// '-'. If there is none it returns start. The scan runs once for each painted row.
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
    if (paintPrompt(p, o, i, {20, 0}))
        return;
    const QString s = i.data().toString();
    const int row = i.row();
    const int start = markRow_ ? markRow_() : kPlainMark;
    const int mark = markerAt(i.model(), row, start, rules_.firstHeadingRow);
    // Never highlighted in a plain list. Otherwise row 0 is highlighted when firstRowHeading is
    // set, and so is every dash row from firstHeadingRow on.
    const bool highlighted =
        start != kPlainMark && ((rules_.firstRowHeading && row == 0) ||
                                (row >= rules_.firstHeadingRow && s.startsWith('-')));
    p->save();
    fillBack(p, o, highlighted ? toQColor(ColourListHighlight) : o.palette.base().color());
    const QPixmap bullet = DegreeIcons().pixmap(kBullet);
    // Bullets mark non-empty rows below the marker that do not start with a blank; dashSecond rows
    // get one too, at the same place.
    if (row > mark && !s.startsWith(' ') && !s.isEmpty())
        p->drawPixmap(o.rect.left() + 2, o.rect.top(), bullet);
    if (rules_.dashSecond && s.size() > 1 && s[1] == '-')
        p->drawPixmap(o.rect.left() + 2, o.rect.top(), bullet);
    text(p, o, {20, 0}, displayedText(i), int(rules_.vertical));
    p->restore();
}

// Mirrors paint: column 1 and rows with "---" in characters 2 to 4 are drawn by the style and
// return -1. Dash headings are written at 2 and other rows at 20.
int CentreGridDelegate::textLeft(const QModelIndex& i) const
{
    const QString s = i.data().toString();
    if (i.column() != 0 || s.mid(2, 3) == QLatin1String("---"))
        return -1;  // the grid's own drawing
    return s.startsWith('-') ? 2 : 20;
}

void CentreGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                               const QModelIndex& i) const
{
    if (paintPrompt(p, o, i, {20, 2}))
        return;
    const QString s = i.data().toString();
    if (i.column() != 0 || s.mid(2, 3) == QLatin1String("---")) {
        // The grid's own drawing, of the text without its padding: a cell of blanks (the row
        // that closes a province) stays empty instead of showing an ellipsis.
        QStyleOptionViewItem opt = o;
        initStyleOption(&opt, i);
        opt.text = withoutTrailingBlanks(opt.text);
        const QWidget* view = opt.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, view);
        return;
    }
    p->save();
    if (s.startsWith('-')) {
        // Heading rows ignore selection and always get this fill with white text.
        p->fillRect(o.rect, toQColor(0x000080));
        p->setPen(toQColor(kWhite));
        text(p, o, {2, 2}, s);
    } else {
        fillBack(p, o, o.palette.base().color());
        // A row of blanks gets no bullet.
        if (!s.trimmed().isEmpty())
            p->drawPixmap(o.rect.left(), o.rect.top() + 3, DegreeIcons().pixmap(kBullet));
        text(p, o, {20, 2}, s);
    }
    p->restore();
}

// The 18-pixel row height is shared with WholeRows. ElideNone leaves eliding to the delegate, and
// per-item scrolling keeps a whole row at the top. The delegate and WholeRows are both parented to
// the grid.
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
    return hintWithText({QStyledItemDelegate::sizeHint(o, i).width(),
                         QFontMetrics(o.font).height() + 2},
                        o, 18, displayedText(i));
}

QString DashHeadingDelegate::displayedText(const QModelIndex& i) const
{
    const QString s = i.data().toString();
    // A dash heading drops the dash, keeps at most TitleListWidth characters and is trimmed.
    return s.startsWith('-') ? s.mid(1, TitleListWidth).trimmed() : s;
}

void DashHeadingDelegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                                const QModelIndex& i) const
{
    if (paintPrompt(p, o, i, {18, 0}))
        return;
    const QString s = i.data().toString();
    p->save();
    fillBack(p, o, o.palette.base().color());
    // Dash rows get a bullet. Rows starting with a blank take the detail colour unless selected,
    // where fillBack's highlighted pen is kept.
    if (s.startsWith('-'))
        DegreeIcons().draw(*p, o.rect.left(), o.rect.top(), kBullet);
    else if (s.startsWith(' ') && !(o.state & QStyle::State_Selected))
        p->setPen(toQColor(ColourDetailText));
    text(p, o, {18, 0}, displayedText(i));
    p->restore();
}

}  // namespace tavrino
