// Unpacks an archive into a base folder and dies (SIGKILL) when the unpacking reaches the
// given step, as a process killed at that moment would.
//   unpack_until ARCHIVE BASE STEP [two-renames]
#include "installer/unpack.h"

#include <QString>

#include <csignal>
#include <cstdio>
#include <cstring>

using namespace tavrino::setup;

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const struct {
        const char* name;
        UnpackStep step;
    } steps[] = {{"FolderMade", UnpackStep::FolderMade},   {"EntryWritten", UnpackStep::EntryWritten},
                 {"Completed", UnpackStep::Completed},     {"Carried", UnpackStep::Carried},
                 {"OldSetAside", UnpackStep::OldSetAside},
                 {"Swapped", UnpackStep::Swapped}};
    UnpackStep stop{};
    bool known = false;
    for (const auto& s : steps) {
        if (std::strcmp(s.name, argv[3]) == 0) {
            stop = s.step;
            known = true;
        }
    }
    if (!known)
        return 2;
    UnpackControl control;
    control.twoRenames = argc > 4 && std::strcmp(argv[4], "two-renames") == 0;
    control.reached = [stop](UnpackStep step) {
        if (step == stop)
            std::raise(SIGKILL);
    };
    const UnpackResult r = UnpackArchive(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), {}, {}, {},
                                         control);
    std::fprintf(stderr, "%s\n", qPrintable(r.message));
    return r.ok ? 0 : 1;
}
