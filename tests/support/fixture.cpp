/*
 * Writes a test's data files into the fixture's temporary directory and finds the sample data
 * folder through the TAVRINO_SOURCE_DIR environment variable. write first creates any missing
 * parent folders, so a name like "cas/fp" lands in a subfolder. writeLines builds the whole text
 * in memory and hands it to write.
 */
#include "fixture.h"

#include "shared/data/lists.h"

#include <QtGlobal>
#include <fstream>

namespace tavrino::test {

DataFixture::DataFixture() = default;

std::string DataFixture::dir() const
{
    return tmp_.path().toStdString() + "/";
}

std::filesystem::path DataFixture::path(const std::string& name) const
{
    return std::filesystem::path(tmp_.path().toStdString()) / name;
}

void DataFixture::write(const std::string& name, const std::string& bytes) const
{
    const auto p = path(name);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

void DataFixture::writeLines(const std::string& name, std::initializer_list<std::string> lines,
                             const std::string& eol, bool lastEol) const
{
    std::string all;
    std::size_t i = 0;
    for (const auto& line : lines) {
        all += line;
        // With lines {"a","b"} and eol "\r\n", lastEol false gives "a\r\nb" and lastEol true gives
        // "a\r\nb\r\n"; an empty list writes an empty file.
        if (++i < lines.size() || lastEol)
            all += eol;
    }
    write(name, all);
}

std::filesystem::path sampleDataDir()
{
    const QByteArray src = qgetenv("TAVRINO_SOURCE_DIR");
    return std::filesystem::path(src.toStdString()) / "data" / "tavrino25_26";
}

std::string sampleDataFolder()
{
    return qEnvironmentVariable("TAVRINO_SOURCE_DIR").toStdString() + "/data/tavrino25_26/";
}

std::vector<std::string> sampleDataLines(const std::string& name)
{
    std::vector<std::string> lines;
    if (!readDataLines(sampleDataFolder() + name, lines))
        qWarning("cannot read %s", name.c_str());
    return lines;
}

}  // namespace tavrino::test
