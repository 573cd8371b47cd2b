#pragma once
// The drawing of display lines that carry their kind in the first character, shared by every
// list and grid that shows such lines:
//   "-"   a heading, written in $000080 (bold where the view says so);
//   "<"   an item: the bullet icon at (left + 2, top), its text from the second character on
//         at (left + 20, top);
//   "+ "  a double-degree line, and any other line: written plain at (left + indent, top).
// A text wider than its room ends in an ellipsis and shows whole in its tool tip.
// Install one delegate on a QListWidget or QTableWidget:
//     list->setItemDelegate(new MarkedLineDelegate(bullet, {.boldHeadings = false}, list));
#include <QPixmap>
#include <QStyledItemDelegate>

namespace tavrino {

inline constexpr std::uint32_t kMarkedHeadingColour = 0x000080;  // $BBGGRR

struct MarkedLineStyle {
    bool boldHeadings = false;
    int plainIndent = 0;  // pixels before a plain line
};

// The kind of a display line.
enum class LineMark { Heading, Bullet, Plain };
LineMark lineMarkOf(const QString& line);

class MarkedLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MarkedLineDelegate(const QPixmap& bullet, MarkedLineStyle style, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The text of a line as it is drawn in option's rectangle (without its mark, elided to its
    // room), and the whole text.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    static QString wholeText(const QModelIndex& index);

private:
    QFont fontOf(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    int indentOf(const QModelIndex& index) const;

    QPixmap bullet_;
    MarkedLineStyle style_;
};

}  // namespace tavrino
