#pragma once
// Tests that run once for each interface language over the sample data beside the program.
#include "shared/data/comunes.h"
#include "shared/startup.h"

#include <QtTest>

namespace tavrino::test {

// Rows "cas", "val", "gal", "eus" with their language index in the column "language".
inline void addLanguageRows()
{
    QTest::addColumn<int>("language");
    QTest::newRow("cas") << 0;
    QTest::newRow("val") << 1;
    QTest::newRow("gal") << 2;
    QTest::newRow("eus") << 3;
}

// The program folder of the built tavrino, with its data folder beside it.
inline std::string builtProgramDir()
{
    return qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString();
}

// The program started in language over the data beside the built program: the language
// saved and the shared data read. False when the setting was not saved or the start failed.
inline bool StartInLanguage(int language)
{
    if (!SaveLanguageSetting(language))
        return false;
    InitSharedData(builtProgramDir());
    return StartupFailed == 0;
}

}  // namespace tavrino::test
