#include "installer/unpack.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

#include <zip.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavrino::setup {

namespace {

// Entry names in messages are cut to this many characters.
constexpr int kNameShown = 64;

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

struct Entry {
    zip_uint64_t index = 0;
    QString name;     // as stored
    QString target;   // relative path below the base folder
    bool folder = false;
    std::uint64_t size = 0;
    bool executable = false;
};

UnpackResult refused(const QString& why)
{
    UnpackResult r;
    r.failure = UnpackResult::Failure::Refused;
    r.message = QStringLiteral(" ¡ Problemas con el archivo bajado de Internet ! \n ") + why;
    return r;
}

// What a libzip error means, in the installer's words.
QString zipTrouble(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("no es un archivo ZIP");
    case ZIP_ER_CRC:
        return QStringLiteral("sus datos no coinciden con su suma de control");
    case ZIP_ER_EXISTS:
        return QStringLiteral("tiene dos entradas con el mismo nombre");
    case ZIP_ER_INCONS:
        return QStringLiteral("su índice no concuerda con su contenido");
    case ZIP_ER_EOF:
#ifdef ZIP_ER_TRUNCATED_ZIP
    case ZIP_ER_TRUNCATED_ZIP:
#endif
        return QStringLiteral("está incompleto");
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("está dividido en varias partes");
    case ZIP_ER_COMPNOTSUPP:
        return QStringLiteral("usa un método de compresión desconocido");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("está cifrado");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return QStringLiteral("sus datos comprimidos no son válidos");
    case ZIP_ER_MEMORY:
        return QStringLiteral("no hay memoria suficiente para leerlo");
    default:
        return QStringLiteral("no se puede leer");
    }
}

// A damaged archive, said in Spanish; libzip's own text follows on a detail line.
UnpackResult damaged(const QString& entry, zip_error_t* error)
{
    QString why = QStringLiteral("El archivo está dañado");
    if (!entry.isEmpty())
        why += QStringLiteral(" en ") + ElidePath(entry, kNameShown);
    why += QStringLiteral(": ") + zipTrouble(zip_error_code_zip(error)) + QStringLiteral(". \n Detalle: ")
           + QString::fromUtf8(zip_error_strerror(error));
    return refused(why);
}

// A local failure: what could not be written, and why.
UnpackResult failed(const QString& path, const QString& why)
{
    UnpackResult r;
    r.failure = UnpackResult::Failure::Local;
    r.message = LocalTrouble(path, why);
    return r;
}

bool isLink(zip_t* z, zip_uint64_t i, bool* executable)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    *executable = false;
    if (zip_file_get_external_attributes(z, i, 0, &opsys, &attributes) != 0)
        return false;
    if (opsys != ZIP_OPSYS_UNIX)
        return false;
    const zip_uint32_t mode = attributes >> 16;
    *executable = (mode & 0111) != 0;
    return (mode & S_IFMT) == S_IFLNK;
}

// Whether folder, or the deepest part of it that exists, resolves below the base folder;
// a link already on disk must not carry an entry elsewhere.
bool insideFolder(const QString& canonicalBase, QString folder)
{
    while (!QFileInfo::exists(folder) && folder.size() > canonicalBase.size())
        folder = QFileInfo(folder).path();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty()
           && (canonical == canonicalBase || canonical.startsWith(canonicalBase + QLatin1Char('/')));
}

// Copies one regular file, never through a link: the source is opened without following one
// and must be a regular file; the copy is made new. False with why set when writing failed;
// true (nothing copied) when the source is not a regular file.
bool copyRegularFile(const QString& from, const QString& to, bool* copied, QString* why)
{
    *copied = false;
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return true;
    const auto closeIn = qScopeGuard([in] { ::close(in); });
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))
        return true;
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *why = out.errorString();
        return false;
    }
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Not readable: left behind, as it is no part of the install.
            out.remove();
            return true;
        }
        if (n == 0)
            break;
        if (!WriteAll(out, buffer.data(), n) ) {
            *why = out.errorString();
            return false;
        }
    }
    if (!out.flush()) {
        *why = out.errorString();
        return false;
    }
    out.close();
    ::chmod(QFile::encodeName(to).constData(), st.st_mode & 0777);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(to).constData(), times, AT_SYMLINK_NOFOLLOW);
    *copied = true;
    return true;
}

// The first line of every manifest.
const QByteArray kManifestHeader = "# TavrinoSetup: lo que instaló en esta carpeta; lo demás es del usuario";

QByteArray escapeManifestLine(const QString& path)
{
    QByteArray out;
    for (const char c : path.toUtf8()) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

QString unescapeManifestLine(const QByteArray& line)
{
    QByteArray out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += line[i];
        }
    }
    return QString::fromUtf8(out);
}

// Lists every file and folder below newFolder, and the manifest itself, in the manifest.
bool writeManifest(const QString& newFolder, QString* why)
{
    QStringList paths{kManifestName};
    QDirIterator it(newFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir root(newFolder);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        paths << root.relativeFilePath(info.filePath()) + (info.isDir() ? QStringLiteral("/") : QString());
    }
    paths.sort();
    QByteArray text = kManifestHeader + '\n';
    for (const QString& path : paths)
        text += escapeManifestLine(path) + '\n';
    QFile out(root.filePath(kManifestName));
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !WriteAll(out, text.constData(), text.size())
        || !out.flush()) {
        *why = out.errorString();
        return false;
    }
    out.close();
    if (out.error() != QFileDevice::NoError) {
        *why = out.errorString();
        return false;
    }
    return true;
}

bool statNoFollow(const QString& path, struct stat* st)
{
    return ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

bool before(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Which files and folders of the old folder its install put there.
struct OldInstall {
    bool hasManifest = false;
    QSet<QString> listed;
    QStringList programPaths;
    bool hasMarker = false;
    timespec markerWritten{};

    OldInstall(const QString& oldFolder, const KnownLayout& layout) : programPaths(layout.programPaths)
    {
        hasManifest = ReadManifest(oldFolder + QLatin1Char('/') + kManifestName, &listed);
        struct stat st;
        if (!hasManifest && !layout.marker.isEmpty()
            && statNoFollow(oldFolder + QLatin1Char('/') + layout.marker, &st) && S_ISREG(st.st_mode)) {
            hasMarker = true;
            markerWritten = st.st_mtim;
        }
    }

    bool inLayout(const QString& rel) const
    {
        for (const QString& p : programPaths)
            if (rel == p || rel.startsWith(p + QLatin1Char('/')))
                return true;
        return false;
    }

    // Whether rel (at path in the old folder) was put there by the old install.
    bool installed(const QString& rel, const QString& path, bool folder) const
    {
        if (hasManifest)
            return listed.contains(folder ? rel + QLatin1Char('/') : rel);
        if (!inLayout(rel))
            return false;
        if (folder)
            return true;
        struct stat st;
        return hasMarker && statNoFollow(path, &st) && before(st.st_ctim, markerWritten);
    }
};

// Makes the folder rel below newFolder and those above it; false when one of them is there as
// something else, or cannot be made.
bool makeFolders(const QString& newFolder, const QString& rel)
{
    if (rel.isEmpty())
        return true;
    QString path = newFolder;
    for (const QString& part : rel.split(QLatin1Char('/'))) {
        path += QLatin1Char('/') + part;
        const QFileInfo there(path);
        if (there.isSymLink() || (there.exists() && !there.isDir()))
            return false;
        if (!there.exists() && !QDir().mkdir(path))
            return false;
    }
    return true;
}

struct Carry {
    Carry(const QString& oldFolder, const QString& newFolder, const QString& skip, const KnownLayout& layout)
        : oldFolder(oldFolder), newFolder(newFolder), skip(skip), old(oldFolder, layout)
    {
    }

    QString oldFolder, newFolder, skip;
    OldInstall old;
    int carried = 0;
    QString failedPath, why;

    // Copies into the new folder every regular file below rel of the old folder that the new
    // folder does not hold and the old install did not put there, in its sub-folder; a folder
    // of the user's own is made even when empty, one of the old install's only for what it
    // holds. Links and what lies below them stay behind. A path that the new folder holds as
    // something else keeps the new content. False, with the path and why, when a copy could
    // not be written.
    bool run(const QString& rel)
    {
        const QString from = rel.isEmpty() ? oldFolder : oldFolder + QLatin1Char('/') + rel;
        const QFileInfoList entries = QDir(from).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (entry.isSymLink())
                continue;
            const QString childRel = rel.isEmpty() ? entry.fileName() : rel + QLatin1Char('/') + entry.fileName();
            const QString target = newFolder + QLatin1Char('/') + childRel;
            const QFileInfo there(target);
            if (entry.isDir()) {
                if (there.isSymLink() || (there.exists() && !there.isDir()))
                    continue;
                if (!there.exists() && !old.installed(childRel, entry.filePath(), true) && !makeFolders(newFolder, childRel))
                    continue;
                if (!run(childRel))
                    return false;
            } else if (entry.isFile() && childRel != kManifestName
                       && QDir::cleanPath(entry.absoluteFilePath()) != skip && !there.exists() && !there.isSymLink()
                       && !old.installed(childRel, entry.filePath(), false) && makeFolders(newFolder, rel)) {
                bool copied = false;
                if (!copyRegularFile(entry.filePath(), target, &copied, &why)) {
                    failedPath = entry.filePath();
                    return false;
                }
                carried += copied;
            }
        }
        return true;
    }
};

enum class Exchange { Done, Unsupported, Failed };

// Swaps the folders at a and b in one step (Linux's renameat2 with RENAME_EXCHANGE).
// Unsupported where the file system or the system cannot (EINVAL, ENOSYS): the caller then
// swaps by two renames.
Exchange exchangeFolders(const QString& a, const QString& b)
{
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                    RENAME_EXCHANGE)
        == 0)
        return Exchange::Done;
    return errno == EINVAL || errno == ENOSYS ? Exchange::Unsupported : Exchange::Failed;
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
    return Exchange::Unsupported;
#endif
}

bool renameNoFollow(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The working folders that unpacking into baseFolder makes beside it.
QString workTemplate(const QString& finalFolder)
{
    return finalFolder + QStringLiteral(".tmp-XXXXXX");
}

// The longest name and the longest path the file system takes where folder lies.
void nameLimits(QString folder, long* nameMax, long* pathMax)
{
    while (!QFileInfo::exists(folder) && QFileInfo(folder).path() != folder)
        folder = QFileInfo(folder).path();
    const QByteArray f = QFile::encodeName(folder);
    errno = 0;
    *nameMax = ::pathconf(f.constData(), _PC_NAME_MAX);
    if (*nameMax <= 0)
        *nameMax = NAME_MAX;
    *pathMax = ::pathconf(f.constData(), _PC_PATH_MAX);
    if (*pathMax <= 0)
        *pathMax = PATH_MAX;
}

}  // namespace

void RecoverInstallFolder(const QString& baseFolder)
{
    const QString finalFolder = QDir::cleanPath(baseFolder);
    const QFileInfo finalInfo(finalFolder);
    // Newest first: a stranded old folder comes back from the latest run.
    const QFileInfoList leftovers = QDir(finalInfo.path()).entryInfoList(
        {finalInfo.fileName() + QStringLiteral(".tmp-*")},
        QDir::Dirs | QDir::NoSymLinks | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo& work : leftovers) {
        if (work.isSymLink())
            continue;
        const QFileInfo old(work.filePath() + QStringLiteral("/anterior"));
        if (old.isDir() && !old.isSymLink()) {
            // An empty base folder may have been made since; the old content takes its place.
            const QFileInfo now(finalFolder);
            if (now.isDir() && !now.isSymLink() && QDir(finalFolder).isEmpty())
                QDir().rmdir(finalFolder);
            if (!QFileInfo(finalFolder).exists() && !QFileInfo(finalFolder).isSymLink())
                renameNoFollow(old.filePath(), finalFolder);
        }
        QDir(work.filePath()).removeRecursively();
    }
}

QString ElidePath(const QString& path, int max)
{
    if (path.size() <= max)
        return path;
    const QString dots = QStringLiteral("...");
    const int head = (max - dots.size()) / 2;
    const int tail = max - dots.size() - head;
    return path.left(head) + dots + path.right(tail);
}

QString LocalTrouble(const QString& path, const QString& why)
{
    return QStringLiteral(" No se puede escribir en ") + ElidePath(QDir::toNativeSeparators(path))
           + QStringLiteral(" \n (") + why + QStringLiteral(") ");
}

bool WriteAll(QIODevice& out, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 n = out.write(data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

QString SafeEntryPath(const QString& entryName)
{
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':'))
        || name.contains(QChar(0)))
        return {};
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return {};
    }
    return parts.join(QLatin1Char('/'));
}

bool ReadManifest(const QString& manifestPath, QSet<QString>* paths)
{
    paths->clear();
    const int fd = ::open(QFile::encodeName(manifestPath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    QFile in;
    struct stat st;
    // Far more than any archive's entries take.
    constexpr off_t kLargest = off_t(64) << 20;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargest
        || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QByteArray header = in.readLine();
    if (header.endsWith('\n'))
        header.chop(1);
    if (header != kManifestHeader)
        return false;
    while (!in.atEnd()) {
        QByteArray line = in.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (!line.isEmpty())
            paths->insert(unescapeManifestLine(line));
    }
    return in.error() == QFileDevice::NoError;
}

UnpackResult UnpackArchive(const QString& zipPath, const QString& baseFolder,
                           const std::function<void(double)>& progress, const ArchiveLimits& limits,
                           const std::function<QString(const QString&)>& complete, const UnpackControl& control)
{
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> zip(
        zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const UnpackResult r = damaged(QString(), &ze);
        zip_error_fini(&ze);
        return r;
    }

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || count > limits.maxEntries)
        return refused(QStringLiteral("El archivo tiene demasiadas entradas (%1).").arg(count));

    // Every entry is checked before the first byte is written. Names are written below the
    // work folder "<base>.tmp-XXXXXX/nuevo/", whose path is the longest they take.
    const QString finalFolder = QDir::cleanPath(baseFolder);
    long nameMax = NAME_MAX, pathMax = PATH_MAX;
    nameLimits(QFileInfo(finalFolder).path(), &nameMax, &pathMax);
    const qsizetype prefixBytes = QFile::encodeName(workTemplate(finalFolder) + QStringLiteral("/nuevo/")).size();
    const std::uint64_t archiveBytes = std::uint64_t(std::max<qint64>(QFileInfo(zipPath).size(), 0));
    const std::uint64_t totalBound = std::max(limits.ratioFloorBytes, limits.maxTotalRatio * archiveBytes);
    std::vector<Entry> entries;
    QSet<QString> files, folders;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
            return refused(QStringLiteral("El archivo está dañado."));
        Entry e;
        e.index = zip_uint64_t(i);
        e.name = QString::fromUtf8(st.name);
        e.target = SafeEntryPath(e.name);
        // The manifest's place is the installer's.
        if (e.target.isEmpty() || e.target == kManifestName || e.target.startsWith(kManifestName + QLatin1Char('/')))
            return refused(QStringLiteral("El archivo contiene una ruta no permitida: ") + ElidePath(e.name, kNameShown));
        const QByteArray encoded = QFile::encodeName(e.target);
        bool tooLong = prefixBytes + encoded.size() >= pathMax;
        for (const QByteArray& part : encoded.split('/'))
            tooLong = tooLong || part.size() > nameMax;
        if (tooLong)
            return refused(QStringLiteral("El archivo contiene un nombre demasiado largo: ") + ElidePath(e.name, kNameShown));
        if (isLink(zip.get(), e.index, &e.executable))
            return refused(QStringLiteral("El archivo contiene un enlace: ") + ElidePath(e.name, kNameShown));
        e.folder = e.name.endsWith(QLatin1Char('/')) || e.name.endsWith(QLatin1Char('\\'));
        // One path is one file or one folder: a file "a" beside "a/" or "a/b" would
        // fail half-way through.
        for (qsizetype slash = e.target.indexOf(QLatin1Char('/')); slash >= 0;
             slash = e.target.indexOf(QLatin1Char('/'), slash + 1)) {
            if (files.contains(e.target.left(slash)))
                return refused(QStringLiteral("El archivo contiene dos entradas en ") + ElidePath(e.target.left(slash), kNameShown));
            folders.insert(e.target.left(slash));
        }
        if (files.contains(e.target) || (!e.folder && folders.contains(e.target)))
            return refused(QStringLiteral("El archivo contiene dos entradas en ") + ElidePath(e.target, kNameShown));
        (e.folder ? folders : files).insert(e.target);
        e.size = st.size;
        if (e.size >= limits.ratioFloorBytes && e.size / std::max<zip_uint64_t>(st.comp_size, 1) > limits.maxRatio)
            return refused(QStringLiteral("El archivo tiene una compresión sospechosa: ") + ElidePath(e.name, kNameShown));
        total += e.size;
        if (total > limits.maxTotalBytes)
            return refused(QStringLiteral("El archivo es demasiado grande al descomprimirlo."));
        if (total > totalBound)
            return refused(QStringLiteral("El archivo tiene una compresión sospechosa: ") + ElidePath(e.name, kNameShown));
        if (!e.folder && e.target.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
            continue;
        entries.push_back(e);
    }

    // The new content goes into a temporary sibling of the base folder.
    const QFileInfo finalInfo(finalFolder);
    if (finalInfo.isSymLink())
        return failed(finalFolder, QStringLiteral("es un enlace"));
    if (finalInfo.exists() && !finalInfo.isDir())
        return failed(finalFolder, QStringLiteral("existe y no es una carpeta"));
    const QString parent = finalInfo.path();
    if (!QDir().mkpath(parent))
        return failed(parent, QStringLiteral("no se puede crear la carpeta"));
    QTemporaryDir work(workTemplate(finalFolder));
    if (!work.isValid())
        return failed(parent, work.errorString());
    const QString newFolder = work.filePath(QStringLiteral("nuevo"));
    QDir base(newFolder);
    if (!base.mkpath(QStringLiteral(".")))
        return failed(parent, QStringLiteral("no se puede crear la carpeta"));
    QFile::setPermissions(newFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                         | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QString canonicalBase = QFileInfo(newFolder).canonicalFilePath();
    const auto reached = [&control](UnpackStep step) {
        if (control.reached)
            control.reached(step);
    };
    const auto stopped = [&control] { return control.stopRequested && control.stopRequested(); };
    UnpackResult stop;
    stop.failure = UnpackResult::Failure::Stopped;
    reached(UnpackStep::FolderMade);

    UnpackResult result;
    std::uint64_t written = 0;
    std::vector<char> buffer(1 << 16);
    for (const Entry& e : entries) {
        const QString shown = QDir(finalFolder).filePath(e.target);
        const QString path = base.filePath(e.target);
        const QString folder = e.folder ? path : QFileInfo(path).path();
        if (!insideFolder(canonicalBase, folder) || !base.mkpath(folder) || !insideFolder(canonicalBase, folder))
            return failed(e.folder ? shown : QFileInfo(shown).path(), QStringLiteral("no se puede crear la carpeta"));
        if (e.folder)
            continue;
        std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(zip.get(), e.index, 0));
        if (!in)
            return damaged(e.name, zip_get_error(zip.get()));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return failed(shown, out.errorString());
        std::uint64_t entryBytes = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
            if (n < 0)
                return damaged(e.name, zip_file_get_error(in.get()));
            if (n == 0)
                break;
            entryBytes += std::uint64_t(n);
            if (entryBytes > e.size)
                return refused(QStringLiteral("El archivo está dañado en ") + ElidePath(e.name, kNameShown)
                               + QStringLiteral(": tiene más datos de los que declara."));
            if (!WriteAll(out, buffer.data(), n))
                return failed(shown, out.errorString());
            written += std::uint64_t(n);
            if (progress && total > 0)
                progress(100.0 * double(written) / double(total));
            if (stopped())
                return stop;
        }
        if (!out.flush())
            return failed(shown, out.errorString());
        out.close();
        if (out.error() != QFileDevice::NoError)
            return failed(shown, out.errorString());
        QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        if (e.executable)
            perms |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QFile::setPermissions(path, perms);
        ++result.filesWritten;
        reached(UnpackStep::EntryWritten);
    }
    if (complete) {
        const QString why = complete(newFolder);
        if (!why.isEmpty()) {
            UnpackResult r;
            r.failure = UnpackResult::Failure::Local;
            r.message = why;
            return r;
        }
    }
    reached(UnpackStep::Completed);

    // The list of what this install put there, then the user's own files of the old folder.
    {
        QString why;
        if (!writeManifest(newFolder, &why))
            return failed(QDir(finalFolder).filePath(kManifestName), why);
    }
    if (QFileInfo(finalFolder).isDir() && !QFileInfo(finalFolder).isSymLink()) {
        Carry carry(finalFolder, newFolder, QDir::cleanPath(QFileInfo(zipPath).absoluteFilePath()), control.layout);
        if (!carry.run(QString()))
            return failed(carry.failedPath, carry.why);
        result.filesCarried = carry.carried;
        reached(UnpackStep::Carried);
    }
    if (stopped())
        return stop;

    // Everything is written: the new content and the old one swap places in one step, and the
    // old one goes with the temporary folder. Where the file system cannot exchange, the old
    // folder steps aside into the temporary folder ("anterior") and the new one is renamed in;
    // a process killed between the two leaves no base folder, and RecoverInstallFolder puts
    // "anterior" back at the next start.
    const QFileInfo now(finalFolder);
    if (now.isSymLink() || (now.exists() && !now.isDir()))
        return failed(finalFolder, QStringLiteral("no se puede reemplazar la carpeta"));
    if (!now.exists()) {
        if (!renameNoFollow(newFolder, finalFolder))
            return failed(finalFolder, QStringLiteral("no se puede reemplazar la carpeta"));
    } else {
        const Exchange exchange = control.twoRenames ? Exchange::Unsupported : exchangeFolders(newFolder, finalFolder);
        if (exchange == Exchange::Failed)
            return failed(finalFolder, QStringLiteral("no se puede reemplazar la carpeta"));
        if (exchange == Exchange::Unsupported) {
            const QString oldFolder = work.filePath(QStringLiteral("anterior"));
            if (!renameNoFollow(finalFolder, oldFolder))
                return failed(finalFolder, QStringLiteral("no se puede reemplazar la carpeta"));
            reached(UnpackStep::OldSetAside);
            if (!renameNoFollow(newFolder, finalFolder)) {
                renameNoFollow(oldFolder, finalFolder);
                return failed(finalFolder, QStringLiteral("no se puede reemplazar la carpeta"));
            }
        }
    }
    reached(UnpackStep::Swapped);
    if (progress)
        progress(100.0);
    result.ok = true;
    return result;
}

}  // namespace tavrino::setup
