#pragma once
// The drawing of the vocational browsers' lists and grids, shared by the three title windows:
//   IconListDelegate   an icon (from the item's IconRole, -1 none) and the text beside it;
//   SectionLineDelegate the lines of a section: the first line and the "-" headings below
//                      row 6 on a highlight, the bullet before the lines under a heading;
//   CentreGridDelegate  the centre grid: "-" rows white on maroon, separators plain, other
//                      rows with the bullet;
//   DashHeadingDelegate lines of a section: a "-" line is a heading with the bullet, shown
//                      without its dash; a line that starts with a blank is a detail line.
// Each draws its text cut with an ellipsis where it does not fit, and shows the whole text as
// the row's tool tip.
#include <QPixmap>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <functional>

class QTableWidget;

namespace tavrino {

class ImageList;

// Item data role holding the icon index of an IconListDelegate item.
inline constexpr int kIconRole = Qt::UserRole + 10;

// Adds an item with the icon index an IconListDelegate draws.
inline void AddIconItem(QListWidget* list, const QString& text, int icon)
{
    auto* item = new QListWidgetItem(text);
    item->setData(kIconRole, icon);
    list->addItem(item);
}

// Item data role marking a prompt: a row that says what to choose, drawn plain in the
// emphasis colour (no icon, no heading), in a list or grid that has nothing else to show.
inline constexpr int kPromptRole = Qt::UserRole + 11;

// The list emptied, showing only the prompt text.
inline void ShowPrompt(QListWidget* list, const QString& text)
{
    list->clear();
    auto* item = new QListWidgetItem(text);
    item->setData(kPromptRole, true);
    item->setFlags(Qt::ItemIsEnabled);
    list->addItem(item);
}

// A delegate that draws a row's text from a left offset and cuts it with an ellipsis where it
// does not fit; the row's tool tip then holds the whole text.
class ElidedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    // The text drawn for index, and where it starts in its row (-1: not drawn by this rule).
    virtual QString displayedText(const QModelIndex& index) const;
    virtual int textLeft(const QModelIndex& index) const = 0;
};

class IconListDelegate : public ElidedTextDelegate {
    Q_OBJECT
public:
    // Icons from list at iconPos; text at textPos; rows height pixels high.
    IconListDelegate(const ImageList& list, QPoint iconPos, QPoint textPos, int height,
                     QObject* parent = nullptr);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    int textLeft(const QModelIndex&) const override { return textPos_.x(); }

private:
    const ImageList& list_;
    QPoint iconPos_, textPos_;
    int height_;
};

class SectionLineDelegate : public ElidedTextDelegate {
    Q_OBJECT
public:
    // What differs between the levels' section lists.
    struct Rules {
        int rowHeight = 17;
        int firstHeadingRow = 7;      // "-" lines from this row on are headings
        bool firstRowHeading = true;  // the first line is drawn as a heading too
        bool dashSecond = true;       // a line whose second character is "-" carries the bullet
                                      // and shows its text from the third
        Qt::Alignment vertical = Qt::AlignTop;
    };
    // markRow gives the section's starting marker: 1001 draws every line plain, any other
    // value lets the headings move it.
    SectionLineDelegate(std::function<int()> markRow, QObject* parent = nullptr);
    SectionLineDelegate(std::function<int()> markRow, Rules rules, QObject* parent);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The marker in force when row is drawn (rows drawn top to bottom): the last heading up to
    // row from firstHeadingRow on, else start.
    static int markerAt(const QAbstractItemModel* model, int row, int start,
                        int firstHeadingRow = 7);

protected:
    QString displayedText(const QModelIndex& index) const override;
    int textLeft(const QModelIndex&) const override { return 20; }

private:
    std::function<int()> markRow_;
    Rules rules_;
};

class CentreGridDelegate : public ElidedTextDelegate {
    Q_OBJECT
public:
    using ElidedTextDelegate::ElidedTextDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    int textLeft(const QModelIndex& index) const override;
};

// A centre grid: two columns (the first firstWidth pixels, the second 80), rows 18 pixels high,
// no headers, lines or editing, one row selected at a time, drawn by CentreGridDelegate. Its
// visible area is kept a whole number of rows high (at most its design height), so that every
// scroll position starts with a whole row.
void SetUpCentreGrid(QTableWidget* grid, int firstWidth);

class DashHeadingDelegate : public ElidedTextDelegate {
    Q_OBJECT
public:
    using ElidedTextDelegate::ElidedTextDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    QString displayedText(const QModelIndex& index) const override;
    int textLeft(const QModelIndex&) const override { return 18; }
};

}  // namespace tavrino
