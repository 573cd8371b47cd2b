#pragma once
// Where the data layer sends what the user has to read (missing or unusable files).
// The program routes it to a message box; tests record it.
#include <functional>
#include <string>
#include <vector>

namespace tavrino {

using MessageHandler = std::function<void(const std::string&)>;

// Replaces the handler; an empty handler restores the default (standard error).
void SetMessageHandler(MessageHandler handler);

void ShowDataMessage(const std::string& text);

// A fault of a file the start cannot do without: sets StartupFailed and shows text, unless
// the start has already failed on one of the files the message names (blamed, then others).
// A file is read by several loaders and windows, and a check between two files follows from
// a fault of either: the user sees each fault once. The files blamed are remembered until
// StartupFailed is cleared. Returns whether the text was shown.
bool ShowStartupFault(const std::vector<std::string>& blamed, const std::string& text,
                      const std::vector<std::string>& others = {});

// "Faltan ficheros (" + path + "). Vuelva a instalar el programa"
std::string MissingFileMessage(const std::string& path);

}  // namespace tavrino
