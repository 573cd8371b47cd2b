#pragma once
// Building small data files and folders in tests.
#include "fixture.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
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

// A row of a table whose element 0 counts the values after it.
inline std::array<std::uint8_t, 51> countedRow(std::initializer_list<int> values)
{
    std::array<std::uint8_t, 51> row{};
    row[0] = std::uint8_t(values.size());
    std::size_t k = 0;
    for (int v : values)
        row[++k] = std::uint8_t(v);
    return row;
}

// A small white "fondo.jpg", the background the windows load.
inline void writeBackground(const DataFixture& fx)
{
    QImage background(8, 8, QImage::Format_RGB32);
    background.fill(Qt::white);
    background.save(QString::fromStdString(fx.path("fondo.jpg").string()), "JPG");
}

}  // namespace tavrino::test
