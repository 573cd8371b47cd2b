#pragma once
// The drawing of the degrees window's lists: the branches of knowledge, the degree grid and the
// trees, and the degree icons they draw.
#include <QPixmap>
#include <QStyledItemDelegate>

namespace tavrino {

// Whether a row of the degree grid is a heading (bool).
constexpr int kRoleHeading = Qt::UserRole + 1;

// TForm1.ImageList1: 1 degree node, 4 heading node, 0 and 2 selected nodes, 3 the bullet.
QPixmap degreeIcon(int index);

// The branches of knowledge: icon at (left + 10, top), text at (left + 65, top + 10).
class BranchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

// The degree grid: headings white and bold on ColourHeadingBack; degrees with the bullet;
// the note mark white on blue behind its text only.
class DegreeGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

// The tree: headings (not of level 1, with children) blue, other nodes navy, red under the
// mouse; the focused node in white.
class TreeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override;
};

}  // namespace tavrino
