// make_pictures OUTPUT_DIR [PREVIEW_DIR]
// Writes the maps, their masks ("puntos3"), the sub-map area lists and the pictures of the
// sample data folder. PREVIEW_DIR, when given, receives enlarged PNG copies for viewing.
#include "drawings.h"
#include "geography.h"
#include "regionmaps.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStringConverter>
#include <QTextStream>
#include <cstdio>

using namespace tavrino::pictures;

namespace {

// Set by fail and read only at the end of main, so every later check and write still runs after an
// error and the exit status alone reports it.
bool failed = false;

void fail(const QString &what)
{
    std::fprintf(stderr, "make_pictures: %s\n", qPrintable(what));
    failed = true;
}

// A negative quality leaves the writer's default; main passes 88 only for JPEG files.
void save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        fail(path + ": " + writer.errorString());
}

// Nothing is written when no preview folder was given. Each side is multiplied by zoom, so a
// 281-wide map at zoom 4 becomes 1124 pixels wide.
void preview(const QImage &image, const QString &dir, const QString &name, int zoom)
{
    if (dir.isEmpty())
        return;
    save(image.scaled(image.width() * zoom, image.height() * zoom), dir + "/" + name + ".png", "PNG");
}

// Every marker point, and the pixels around it, must lie in its own region.
void checkMarkers(const MaskedPicture &map)
{
    // Regions 18 and 19 are tested over a 3x3 square (reach 1), all others over 5x5 (reach 2), so
    // a marker within two pixels of a border fails.
    for (int region = 1; region <= 19; ++region) {
        const QPoint m = regionMarker(region);
        const int reach = region >= 18 ? 1 : 2;
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dy = -reach; dy <= reach; ++dy)
                if (map.at(m.x() + dx, m.y() + dy) != region)
                    fail(QString("region %1: mask at (%2, %3) is %4")
                             .arg(region)
                             .arg(m.x() + dx)
                             .arg(m.y() + dy)
                             .arg(map.at(m.x() + dx, m.y() + dy)));
    }
}

// Every area must own some pixels that a click can reach.
void checkAreas(const MaskedPicture &map, int count, const char *name)
{
    // Slot v counts pixels of area v; mask values of 0 or above count are ignored.
    std::vector<int> pixels(std::size_t(count + 1), 0);
    for (int v : map.mask)
        if (v > 0 && v <= count)
            ++pixels[std::size_t(v)];
    for (int a = 1; a <= count; ++a) {
        // A small area is reported as a failure yet still printed, so the whole table appears
        // either way.
        if (pixels[std::size_t(a)] < 12)
            fail(QString("%1: area %2 has only %3 pixels").arg(name).arg(a).arg(pixels[std::size_t(a)]));
        std::printf("%s area %2d: %5d pixels\n", name, a, pixels[std::size_t(a)]);
    }
}

void writeMasks(const QString &path, const MaskedPicture &map, const MaskedPicture &subC, const MaskedPicture &subM)
{
    QByteArray bytes;
    // 281 columns times 196 + 220 + 220 = 636 values, four bytes each.
    bytes.reserve(281 * 636 * 4);
    // Least significant byte first, so a negative value keeps its two's-complement bits.
    auto put = [&bytes](int v) {
        for (int k = 0; k < 4; ++k)
            bytes.append(char((unsigned(v) >> (8 * k)) & 0xFF));
    };
    // Column by column: for each x, the main map's 196 rows, then Cataluña's 220, then Madrid's
    // 220, with coordinates counted from 1.
    for (int x = 1; x <= 281; ++x) {
        for (int y = 1; y <= 196; ++y)
            put(map.at(x, y));
        for (int y = 1; y <= 220; ++y)
            put(subC.at(x, y));
        for (int y = 1; y <= 220; ++y)
            put(subM.at(x, y));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(path + ": cannot write");
}

// A character above 0xFF is reported, but the conversion is still returned so writing goes on.
QByteArray latin1(const std::string &utf8)
{
    const QString s = QString::fromStdString(utf8);
    for (QChar c : s)
        if (c.unicode() > 0xFF)
            fail("not Latin-1: " + s);
    return s.toLatin1();
}

// With truncation on, a too-long name is cut to width after being reported; callers trim the
// padding again, so width only caps the length.
QByteArray padded(const std::string &utf8, int width)
{
    QByteArray text = latin1(utf8);
    if (text.size() > width)
        fail(QString("name longer than %1: %2").arg(width).arg(QString::fromStdString(utf8)));
    return text.leftJustified(width, ' ', true);
}

// Two digits with a leading zero: area 7 gives "07", area 41 stays "41".
QByteArray areaNumber(int area) { return QByteArray::number(area).rightJustified(2, '0'); }

// "comarcas": lines 1..41 code, area, name (20); then the further places of area 37,
// code and name (30).
void writeComarcas(const QString &path)
{
    QByteArray out;
    for (const AreaEntry &a : comarcaAreas())
        out += a.code.c_str() + areaNumber(a.area) + padded(a.names.front(), 20).trimmed() + "\r\n";
    for (const AreaEntry &a : barcelonaPlaces())
        out += a.code.c_str() + padded(a.names.front(), 30).trimmed() + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        fail(path + ": cannot write");
}

// "comarcasm": one line per name: code, area, name (25).
void writeComarcasM(const QString &path)
{
    QByteArray out;
    for (const AreaEntry &a : madridAreas())
        for (const std::string &name : a.names)
            out += a.code.c_str() + areaNumber(a.area) + padded(name, 25).trimmed() + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        fail(path + ": cannot write");
}

}  // namespace

int main(int argc, char **argv)
{
    // Created before any drawing, since QFont and text painting in drawCover need a GUI
    // application.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exit code 2 marks a usage error, apart from 1 for failed checks or writes.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_DIR [PREVIEW_DIR]\n");
        return 2;
    }
    const QString out = args[1];
    const QString previewDir = args.size() > 2 ? args[2] : QString();
    QDir().mkpath(out);
    if (!previewDir.isEmpty())
        QDir().mkpath(previewDir);

    const MaskedPicture map = drawSpainMap();
    const MaskedPicture subC = drawCataloniaMap();
    const MaskedPicture subM = drawMadridMap();
    // The checks report but never stop the run: the files below are written even after a failure.
    checkMarkers(map);
    checkAreas(map, 19, "mapa");
    checkAreas(subC, 41, "mapac");
    checkAreas(subM, 28, "mapam");
    // The map files have no extension, so the format is named explicitly.
    save(map.picture, out + "/mapa", "BMP");
    save(subC.picture, out + "/mapac", "BMP");
    save(subM.picture, out + "/mapam", "BMP");
    writeMasks(out + "/puntos3", map, subC, subM);
    writeComarcas(out + "/comarcas");
    writeComarcasM(out + "/comarcasm");
    preview(map.picture, previewDir, "mapa", 4);
    preview(subC.picture, previewDir, "mapac", 4);
    preview(subM.picture, previewDir, "mapam", 4);

    const struct {
        QImage image;
        const char *name;
        const char *format;
        int zoom;
    } pictures[] = {
        {drawHelpCharacter(), "chica.bmp", "BMP", 4},  {drawMenuTile(), "parte", "BMP", 2},
        {drawHelicopter(), "heli.bmp", "BMP", 6},      {drawSign(), "rotulon.bmp", "BMP", 6},
        {drawBackground(), "fondo.jpg", "JPEG", 1},    {drawCover(), "portada.jpg", "JPEG", 1},
    };
    for (const auto &p : pictures) {
        save(p.image, out + "/" + p.name, p.format, QByteArray(p.format) == "JPEG" ? 88 : -1);
        // The preview name drops everything from the first dot: "chica.bmp" becomes "chica.png".
        preview(p.image, previewDir, QString(p.name).section('.', 0, 0), p.zoom);
    }
    return failed ? 1 : 0;
}
