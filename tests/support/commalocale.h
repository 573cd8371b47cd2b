#pragma once
// A C library numeric locale with a decimal comma, as a Spanish desktop gives the program, for
// the lifetime of the object: es_ES.UTF-8 when the machine has it, otherwise one generated with
// localedef into a temporary folder (once per test program).
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <memory>
#include <string>

namespace tavrino::test {

class CommaLocale {
public:
    CommaLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr))
    {
        if (use())
            return;
        static std::unique_ptr<QTemporaryDir> generated;
        if (!generated) {
            generated = std::make_unique<QTemporaryDir>();
            QProcess::execute("localedef", {"-i", "es_ES", "-f", "UTF-8",
                                            generated->filePath("es_ES.UTF-8")});
        }
        qputenv("LOCPATH", QFile::encodeName(generated->path()));
        use();
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    bool active() const { return active_; }

private:
    bool use()
    {
        active_ = std::setlocale(LC_NUMERIC, "es_ES.UTF-8") &&
                  std::string(std::localeconv()->decimal_point) == ",";
        return active_;
    }
    std::string previous_;
    bool active_ = false;
};

}  // namespace tavrino::test
