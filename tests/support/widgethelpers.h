#pragma once
// Reading what windows show, for comparisons in tests.
#include <QLabel>  // before regionmap.h, whose inline code needs it whole

#include "widgets/regionmap.h"

#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QStringList>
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
