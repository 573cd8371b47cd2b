#pragma once
// Tests that run once for each interface language over the sample data beside the program.
#include "recordingdesktop.h"

#include "frame/frame.h"
#include "shared/data/programsettings.h"
#include "shared/startup.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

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

// For tests that read the sample data's Castellano texts: a settings folder of the test program's
// own with Castellano saved, so the language a machine has stored is never read (or changed).
inline bool StartWithCastellanoSaved()
{
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return SaveLanguageSetting(0);
}

// What a test of a window's texts in each language holds for its whole run: a settings folder
// of its own (the language each row saves is never the user's) and a screen large enough for
// the window's design size.
class LanguageRun {
public:
    LanguageRun()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        SetFrameScreen(ScreenArea{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 96});
    }
    ~LanguageRun() { SetFrameScreen(std::nullopt); }

private:
    QTemporaryDir settings_;
};

// The program started in language and a new window of kind W shown over its data; nullptr
// (and a warning with the messages) when the start failed or said anything.
template <class W>
std::unique_ptr<W> ShowInLanguage(int language, const RecordingDesktop& desk)
{
    std::unique_ptr<W> window;
    if (StartInLanguage(language) && desk.messages.isEmpty()) {
        window = std::make_unique<W>();
        window->show();
    }
    if (!window || !desk.messages.isEmpty()) {
        qWarning("start in language %d: %s", language, qPrintable(desk.messages.join(QLatin1Char('\n'))));
        return nullptr;
    }
    return window;
}

}  // namespace tavrino::test
