#pragma once
// Where the data layer sends what the user has to read (missing or unusable files).
// The program routes it to a message box; tests record it.
#include <functional>
#include <string>

namespace tavrino {

using MessageHandler = std::function<void(const std::string&)>;

// Replaces the handler; an empty handler restores the default (standard error).
void SetMessageHandler(MessageHandler handler);

void ShowDataMessage(const std::string& text);

// "Faltan ficheros (" + path + "). Vuelva a instalar el programa"
std::string MissingFileMessage(const std::string& path);

}  // namespace tavrino
