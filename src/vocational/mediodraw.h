#pragma once
// The section lines of the intermediate-level window: with the plain marker (1001) every line
// is drawn plainly; otherwise every "-" line is a heading on the highlight colour and the lines
// below a heading that do not start with a blank carry the bullet.
#include <QStyledItemDelegate>

#include <functional>

namespace tavrino {

class MediumSectionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MediumSectionDelegate(std::function<int()> markRow, QObject* parent = nullptr);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The marker in force when row is drawn: the last "-" row up to row, else start.
    static int markerAt(const QAbstractItemModel* model, int row, int start);

private:
    std::function<int()> markRow_;
};

}  // namespace tavrino
