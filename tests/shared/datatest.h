#pragma once
// Collects what the data layer reports and clears StartupFailed, for one test.
#include "shared/data/programsettings.h"
#include "shared/data/report.h"

#include <QByteArray>
#include <QStringList>
#include <string>
#include <string_view>

namespace tavrino::test {

class DataMessages {
public:
    DataMessages()
    {
        StartupFailed = 0;
        SetMessageHandler([this](const std::string& s) { list << QString::fromStdString(s); });
    }
    ~DataMessages() { SetMessageHandler({}); }
    QStringList list;
};

inline QByteArray bytes(std::string_view s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

}  // namespace tavrino::test
