#include "shared/data/report.h"

#include "shared/data/programsettings.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace tavrino {
namespace {
MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}
// The files whose faults the current failed start has shown.
std::set<std::string>& faultyFiles()
{
    static std::set<std::string> files;
    return files;
}
}  // namespace

void SetMessageHandler(MessageHandler h)
{
    handler() = std::move(h);
}

void ShowDataMessage(const std::string& text)
{
    if (handler())
        handler()(text);
    else
        std::cerr << text << '\n';
}

bool ShowStartupFault(const std::vector<std::string>& blamed, const std::string& text,
                      const std::vector<std::string>& others)
{
    std::set<std::string>& known = faultyFiles();
    // A start that has not failed yet: what an earlier start reported is gone.
    if (!StartupFailed)
        known.clear();
    StartupFailed = 1;
    const auto reported = [&](const std::string& f) { return known.count(f) > 0; };
    if (std::any_of(blamed.begin(), blamed.end(), reported) ||
        std::any_of(others.begin(), others.end(), reported))
        return false;
    known.insert(blamed.begin(), blamed.end());
    ShowDataMessage(text);
    return true;
}

std::string MissingFileMessage(const std::string& path)
{
    return "Faltan ficheros (" + path + "). Vuelva a instalar el programa";
}

}  // namespace tavrino
