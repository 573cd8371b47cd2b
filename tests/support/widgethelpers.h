#pragma once
// Reading what windows show and print, for comparisons in tests.
#include <QLabel>  // before regionmap.h, whose inline code needs it whole

#include "shared/data/tables.h"
#include "widgets/regionmap.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <string>
#include <vector>

namespace tavrino::test {

// The texts of a list's items.
inline QStringList items(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

inline QStringList qlines(const std::vector<std::string>& v)
{
    QStringList out;
    for (const auto& s : v)
        out << QString::fromStdString(s);
    return out;
}

// Column c of a grid, a row without a cell there as "".
inline QStringList column(const QTableWidget* g, int c)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return out;
}

// Lines 1 to count of a print table, as they were put there.
inline QStringList printLines(const PrintLineTable& table, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QString::fromStdString(table[std::size_t(i)].str());
    return out;
}

// The lines of the print buffer.
inline QStringList printLines() { return printLines(PrintBuffer, PrintLineCount); }

// The same readings without the blanks the windows pad their rows, cells and lines with.
namespace trimmed {

inline QStringList all(QStringList l)
{
    for (QString& s : l)
        s = s.trimmed();
    return l;
}

inline QStringList items(const QListWidget* l) { return all(test::items(l)); }
inline QStringList qlines(const std::vector<std::string>& v) { return all(test::qlines(v)); }
inline QStringList printLines(const PrintLineTable& table, int count)
{
    return all(test::printLines(table, count));
}
inline QStringList printLines() { return all(test::printLines()); }
inline QStringList column(const QTableWidget* g, int c) { return all(test::column(g, c)); }

}  // namespace trimmed

// A mouse event of type at pos sent straight to target: a press holds the left button, a
// release lets it go, a move holds none.
inline void sendMouse(QWidget* target, QEvent::Type type, QPoint pos)
{
    QMouseEvent e(type, pos, target->mapToGlobal(pos),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton
                                                                                   : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A point of the map whose mask holds value.
inline QPoint pointOf(const RegionMap* map, int value)
{
    for (int x = 1; x <= map->width(); ++x)
        for (int y = 1; y <= map->height(); ++y)
            if (map->maskAt({x, y}) == value)
                return {x, y};
    return {};
}

}  // namespace tavrino::test
