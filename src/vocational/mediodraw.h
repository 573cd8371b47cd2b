#pragma once
// The section lines of the intermediate-level window: with the plain marker (1001) every line
// is drawn plainly; otherwise every "-" line is a heading on the highlight colour and the lines
// below a heading that do not start with a blank carry the bullet.
#include "vocational/browserdraw.h"

namespace tavrino {

class MediumSectionDelegate : public SectionLineDelegate {
    Q_OBJECT
public:
    MediumSectionDelegate(std::function<int()> markRow, QObject* parent = nullptr)
        : SectionLineDelegate(std::move(markRow), {18, 0, false, false, Qt::AlignVCenter}, parent)
    {
    }
    // The marker in force when row is drawn: the last "-" row up to row, else start.
    static int markerAt(const QAbstractItemModel* model, int row, int start)
    {
        return SectionLineDelegate::markerAt(model, row, start, 0);
    }
};

}  // namespace tavrino
