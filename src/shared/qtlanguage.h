#pragma once
// Qt's own texts (the print, page set-up, save and open dialogs, the buttons of message boxes)
// in the interface language, from the translations the system ships with Qt.
#include <QString>

namespace tavrino {

// The catalogue of Qt's texts for an interface language (0 cas, 1 val, 2 gal, 3 eus):
// "qtbase_es" for Castellano, Galego and Euskara, "qtbase_ca" for Valenciano.
QString QtCatalogueName(int languageIndex);

// Loads that catalogue from Qt's translations folder in place of the one loaded before.
// False when the system has none: Qt's texts then stay in English.
bool InstallQtTranslations(int languageIndex);

}  // namespace tavrino
