#include "shared/data/report.h"

#include <iostream>

namespace tavrino {
namespace {
MessageHandler& handler()
{
    static MessageHandler h;
    return h;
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

std::string MissingFileMessage(const std::string& path)
{
    return "Faltan ficheros (" + path + "). Vuelva a instalar el programa";
}

}  // namespace tavrino
