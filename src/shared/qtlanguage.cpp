/*
 * Replaces Qt's own translation catalogue with the one for the interface language, keeping at most
 * one installed translator, owned by a static pointer.
 */
#include "shared/qtlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavrino {

QString QtCatalogueName(int languageIndex)
{
    // Only index 1 picks Catalan; every other value, even one outside 0..3, gets Spanish.
    return languageIndex == 1 ? QStringLiteral("qtbase_ca") : QStringLiteral("qtbase_es");
}

bool InstallQtTranslations(int languageIndex)
{
    static QTranslator* installed = nullptr;
    if (!QCoreApplication::instance())
        return false;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    auto* translator = new QTranslator;
    if (!translator->load(QtCatalogueName(languageIndex),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The old translator is already gone, so a failed load leaves Qt's texts untranslated.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace tavrino
