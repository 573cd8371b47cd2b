#pragma once
// The statistics window's chart read as it is painted: one row per bar shown, top down, with
// the texts left of the chart's origin (the bar's label) and right of it (the value box; on the
// chosen bar, once it grows, a second value drawn over it).
#include "paintedtext.h"

#include "shared/data/vocationalstats.h"

#include <QList>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace tavrino::test {

struct ChartRow {
    qreal y = 0;           // the baseline of the row's texts
    QString label;
    qreal labelX = -1;     // where the label starts
    QString value;         // the value box's text
    qreal valueX = -1;
    QString growing;       // the growing bar's value, on the chosen bar only
    qreal growingX = -1;
};

inline QList<ChartRow> ChartRows(QWidget* chart, int origin)
{
    QList<ChartRow> rows;
    for (const PaintedText& t : PaintedTexts(chart)) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const ChartRow& r) { return r.y == t.origin.y(); });
        if (row == rows.end()) {
            rows << ChartRow{};
            rows.back().y = t.origin.y();
            row = rows.end() - 1;
        }
        if (t.origin.x() < origin) {
            if (row->label.isEmpty())
                row->labelX = t.origin.x();
            row->label += t.text;
        } else if (row->valueX < 0) {
            row->value = t.text;
            row->valueX = t.origin.x();
        } else {
            row->growing = t.text;
            row->growingX = t.origin.x();
        }
    }
    return rows;
}

// The row whose label is label, or null when it does not show.
inline const ChartRow* FindRow(const QList<ChartRow>& rows, const QString& label)
{
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const ChartRow& r) { return r.label == label; });
    return it == rows.end() ? nullptr : &*it;
}

// The 1-based row of the growing bar, 0 when none shows.
inline int GrowingRow(const QList<ChartRow>& rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].growingX >= 0)
            return int(i) + 1;
    return 0;
}

// The label of the growing bar, "" when none shows.
inline QString GrowingLabel(const QList<ChartRow>& rows)
{
    const int row = GrowingRow(rows);
    return row ? rows[row - 1].label : QString();
}

// A bar's value is written a few pixels right of where the bar ends (the chart of the given
// origin): where a row's bar ends, and where its growing bar has got to.
inline int ValueInset(int origin) { return origin == kTitlesOrigin ? 21 : 18; }
inline int BarEnd(const ChartRow& row, int origin) { return int(row.valueX) - ValueInset(origin); }
inline int GrowingEnd(const ChartRow& row, int origin)
{
    return int(row.growingX) - ValueInset(origin);
}

// The scroll bar moved by steps items (down when positive) with the arrow keys.
inline void ScrollBy(QScrollBar* bar, int steps)
{
    for (int k = 0; k < std::abs(steps); ++k)
        QTest::keyClick(bar, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

}  // namespace tavrino::test
