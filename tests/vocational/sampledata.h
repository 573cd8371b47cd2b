#pragma once
// The start of a test program over the sample data folder copied beside the built program.
#include "languages.h"
#include "recordingdesktop.h"

#include "shared/data/programsettings.h"
#include "shared/startup.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tavrino::test {

// A new recording desktop in desk, the shared data loaded from the sample folder, then the
// windows made by makeWindows. Empty when all went well, otherwise what went wrong.
inline QString StartOnSampleData(std::unique_ptr<RecordingDesktop>& desk,
                                 const std::function<void()>& makeWindows)
{
    desk = std::make_unique<RecordingDesktop>();
    if (!StartWithCastellanoSaved())
        return "the language setting could not be saved";
    InitSharedData(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString());
    if (StartupFailed)
        return "the sample data did not load: " + desk->messages.join('\n');
    makeWindows();
    if (StartupFailed || !desk->messages.isEmpty())
        return "the windows reported: " + desk->messages.join('\n');
    return {};
}

}  // namespace tavrino::test
