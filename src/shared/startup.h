#pragma once
// Start-up of the shared data: window size, tables, folders, language, interface texts,
// palette, pictures, region masks and the information lines. Runs once before any window.
#include <string>

namespace tavrino {

// Prepares the shared data. programDir is the program's folder (with or without a trailing
// separator); empty means the folder of the running executable. A missing or unusable
// required file gets its message and sets StartupFailed: the caller then ends the program.
void InitSharedData(const std::string& programDir = {});

// Names the application: message boxes are titled with the name, while every window's title
// bar shows its own caption alone.
void SetApplicationNames();

// Sets LanguageIndex and LanguageFolder from the saved setting; Castellano when nothing
// usable is saved.
void LoadLanguageSetting();

// Saves the language (0 cas, 1 val, 2 gal, 3 eus) for the next start. A setting that
// cannot be stored gets a message; returns whether it was stored.
bool SaveLanguageSetting(int languageIndex);

}  // namespace tavrino
