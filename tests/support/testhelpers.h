#pragma once
// Building small data files and folders in tests.
#include "fixture.h"

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace tavrino::test {

// UTF-8 source text as the Latin-1 bytes of a data file.
inline std::string latin1(const char* utf8)
{
    return QString::fromUtf8(utf8).toLatin1().toStdString();
}

// Lines as a data file holds them, each ended by CR LF.
inline std::string joinLines(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines)
        s += l + "\r\n";
    return s;
}

// A small white "fondo.jpg", the background the windows load.
inline void writeBackground(const DataFixture& fx)
{
    QImage background(8, 8, QImage::Format_RGB32);
    background.fill(Qt::white);
    background.save(QString::fromStdString(fx.path("fondo.jpg").string()), "JPG");
}

}  // namespace tavrino::test
