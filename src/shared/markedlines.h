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
//
// The lines of detail and explanation lists (BulletLineDelegate) mark their kind otherwise:
//   "  "  a line in the list's detail colour;
//   "-"   an item: the bullet icon of the degree icons, its text from the second character on.
#include <QPixmap>
#include <QStyledItemDelegate>
#include <cstdint>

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

private:
    // The text of a line as it is drawn in option's rectangle (without its mark, elided to its
    // room), and the whole text.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    static QString wholeText(const QModelIndex& index);
    QFont fontOf(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    int indentOf(const QModelIndex& index) const;

    QPixmap bullet_;
    MarkedLineStyle style_;
};

// Where a BulletLineDelegate writes: offsets are pixels from the row's left.
struct BulletLineStyle {
    std::uint32_t detailColour = 0;  // $BBGGRR of a line that starts with two blanks
    int bulletLeft = 0;              // the bullet icon
    int bulletTextLeft = 0;          // the text of an item
    int plainTextLeft = 0;           // any other text
    int itemChars = 0;               // characters of an item's text after its "-"
    bool trimItems = false;          // an item's text without its outer blanks
    int rightInset = 0;              // pixels left free at the row's right
    int rowHeight = 0;               // 0: the list's own rows; else rows this high, 20 wider
};

class BulletLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    BulletLineDelegate(BulletLineStyle style, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    BulletLineStyle style_;
};

}  // namespace tavrino
