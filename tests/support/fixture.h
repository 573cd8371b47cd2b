#pragma once
// A small data folder in a temporary directory, written file by file by a test.
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrino::test {

class DataFixture {
public:
    DataFixture();
    // The folder with a trailing separator, as DataDir is kept.
    std::string dir() const;
    std::filesystem::path path(const std::string& name) const;
    // Writes bytes exactly as given (write Latin-1 with "\xE9" escapes).
    void write(const std::string& name, const std::string& bytes) const;
    // Writes lines joined by eol, with a final eol when lastEol is set.
    void writeLines(const std::string& name, std::initializer_list<std::string> lines,
                    const std::string& eol = "\r\n", bool lastEol = true) const;

private:
    QTemporaryDir tmp_;
};

// The sample data folder of the source tree.
std::filesystem::path sampleDataDir();
// The same as the loaders take it, with a trailing separator.
std::string sampleDataFolder();
// The raw lines of a file of the sample data folder ("cas/fp"); none, with a warning, when
// it cannot be read.
std::vector<std::string> sampleDataLines(const std::string& name);

}  // namespace tavrino::test
