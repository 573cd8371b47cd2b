#pragma once
// What both installer tests use: folders of the test for the user's documents and desktop,
// and reading a whole file.
#include "installer/places.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tavrino::setup::test {

class TempPlaces : public Places {
public:
    QString documents, desktop;
    QString folder(SpecialFolder which) const override
    {
        return which == SpecialFolder::Documents ? documents : desktop;
    }
};

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace tavrino::setup::test
