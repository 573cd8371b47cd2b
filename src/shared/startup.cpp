/*
 * Builds the program's shared state at start-up. InitSharedData sets window and list sizes, works
 * out the program and data folders, reads the saved language, loads that language's interface
 * texts, then the pictures, the region masks and the information lines. A failed step ends the
 * sequence early: StartupFailed is checked after the texts load, and a false from the masks skips
 * the information lines. The language is kept in the user's native settings store under one key,
 * and two parallel arrays map its text code to LanguageIndex and LanguageFolder.
 */
#include "shared/startup.h"

#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/masks.h"
#include "shared/data/references.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/pictures.h"
#include "shared/qtlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace tavrino {
namespace {

// Parallel to kLanguageCodes: entry i is code i followed by '/', and is appended to DataDir to
// build the path of each language-dependent file.
constexpr const char* kLanguageFolders[] = {"cas/", "val/", "gal/", "eus/"};
constexpr const char* kLanguageCodes[] = {"cas", "val", "gal", "eus"};
const QString kLanguageKey = QStringLiteral("language");

QSettings languageSettings()
{
    // The same organisation and application names on every call, so the load and the save reach
    // one store in the user's scope.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavrino"),
                     QStringLiteral("tavrino"));
}

std::string programFolder(const std::string& given)
{
    // An empty argument falls back to the folder of the running executable.
    std::string dir = given.empty()
                          ? QCoreApplication::applicationDirPath().toStdString()
                          : given;
    // Guarantees a trailing '/' so that names can be appended directly, e.g. "/opt/t" becomes
    // "/opt/t/"; an empty result becomes "/".
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// "puntos3": the three masks; false when it is missing or unusable (already reported).
bool loadMasks()
{
    // Depends on DataDir, so it is only valid after InitSharedData has set that folder.
    const std::string path = DataDir + "puntos3";
    RegionMaskValues values;
    if (!LoadRegionMasks(path, values))
        return false;
    SplitRegionMasks(values, MapMask, SubMapCMask, SubMapMMask);
    return true;
}

}  // namespace

void SetApplicationNames()
{
    // The name only: a display name would be appended to every window's title.
    QCoreApplication::setApplicationName(QStringLiteral("Tavrino"));
}

void LoadLanguageSetting()
{
    const QString code = languageSettings().value(kLanguageKey).toString();
    // A missing or unknown code keeps index 0. The codes are distinct, so at most one matches:
    // "gal" gives index 2 and folder "gal/".
    LanguageIndex = 0;
    for (int i = 0; i < 4; ++i)
        if (code == QLatin1String(kLanguageCodes[i]))
            LanguageIndex = i;
    LanguageFolder = kLanguageFolders[LanguageIndex];
}

bool SaveLanguageSetting(int languageIndex)
{
    // Rejected before either array is indexed.
    if (languageIndex < 0 || languageIndex > 3)
        return false;
    QSettings settings = languageSettings();
    settings.setValue(kLanguageKey, QLatin1String(kLanguageCodes[languageIndex]));
    // sync writes the value now, so status() reports a storage failure here rather than later.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    // The message carries the settings file's path with native separators, so the user can find
    // it.
    ShowDataMessage(std::string(UIText(702)) + "\n" +
                    QDir::toNativeSeparators(settings.fileName()).toStdString());
    return false;
}

void InitSharedData(const std::string& programDir)
{
    WindowWidth = 1330;
    WindowHeight = 750;
    CreateSharedTables();
    // primaryScreen is only asked for under a QGuiApplication; a console-only application gets a
    // ScreenHeight of 0.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    ScreenHeight = screen ? screen->geometry().height() : 0;
    SmallScreenLimit = 700;
    ListWidth = 60;
    ShortListWidth = 55;
    TitleListWidth = 60;
    WideListWidth = 90;
    // The program folder must be set before DataDir, which is built on it.
    ProgramDir = programFolder(programDir);
    StartupFailed = 0;
    DataDir = ProgramDir + "tavrino25_26/";
    // Must come before the text path below, which uses LanguageFolder.
    LoadLanguageSetting();
    // Without the system's catalogue Qt's dialogs stay in English; nothing else is lost.
    InstallQtTranslations(LanguageIndex);

    // Every line starts empty, so no text from an earlier load remains.
    for (auto& line : UITextTable)
        line.clear();
    UITextCount = 0;
    LoadUITexts(DataDir + LanguageFolder + "textos", UITextTable);
    if (StartupFailed)
        return;
    // Texts are assigned only after a load that did not set StartupFailed.
    AssignUITexts();

    CentreWindows = 1;
    ResetHandOverState();
    // Fonts, picture names and the palette keep the values they are defined with.
    RegionPanelWidth = 115;
    CreateSharedPictures();
    LoadSharedPictures();

    FillRegionPositions();
    if (!loadMasks())
        return;

    // Both files are loaded with the current ListWidth. The sections are cross-checked only when
    // both loaded.
    const bool info =
        LoadInfoLines(DataDir + LanguageFolder + "informa_l", InfoLines, InfoLineCount, ListWidth);
    const bool subjects = LoadInfoLines(DataDir + LanguageFolder + "materias_l", SubjectInfoLines,
                                        SubjectInfoLineCount, ListWidth);
    if (info && subjects)
        CheckInfoLineSections();
}

}  // namespace tavrino
