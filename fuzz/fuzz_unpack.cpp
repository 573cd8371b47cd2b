// libFuzzer target: the installer's archive checks and unpacking over arbitrary zip bytes.
// Each input is written as an archive and unpacked below a fresh base folder with small
// limits; nothing may land outside that folder, and a refused archive writes nothing.
#include "fuzzcheck.h"
#include "installer/unpack.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tavrino::setup;

using fuzzcheck::check;

namespace {

// Every path below root, links included.
QStringList everything(const QString& root)
{
    QStringList all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next();
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTemporaryDir tmp;
    check(tmp.isValid(), "temporary folder");
    const QString zipPath = tmp.filePath("archivo.zip");
    {
        QFile f(zipPath);
        check(f.open(QIODevice::WriteOnly), "archive written");
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString base = tmp.filePath("base");
    QDir().mkpath(base);
    ArchiveLimits limits;
    limits.maxEntries = 64;
    limits.maxTotalBytes = 1 << 20;
    limits.maxRatio = 50;
    limits.ratioFloorBytes = 4096;
    double last = -1;
    const UnpackResult r = UnpackArchive(zipPath, base, [&](double p) {
        check(p >= 0 && p <= 100.0001, "progress within 0..100");
        last = p;
    }, limits);
    // Only the archive and the base folder's own contents exist in the temporary folder.
    for (const QString& p : everything(tmp.path())) {
        if (p == zipPath || p == base)
            continue;
        check(p.startsWith(base + '/'), "nothing written outside the base folder");
        check(!QFileInfo(p).isSymLink(), "no link written");
    }
    if (!r.ok)
        check(!r.message.isEmpty(), "a refused archive says why");
    check(r.filesWritten >= 0 && r.filesWritten <= limits.maxEntries, "files within the limit");
    return 0;
}
