#include "shared/pictures.h"

#include "shared/data/programsettings.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace tavrino {

QImage HelpFrameBitmap;
QImage HelpCharacterBitmap;
QImage MenuTileBitmap;
QImage HelicopterBitmap;
QImage MapBitmap;
QImage SubMapCBitmap;
QImage SubMapMBitmap;
QImage FrameBitmap;
QImage DoorBitmap;

namespace {

std::uint32_t le32(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

// Why the bytes end before the picture they announce does; empty when they do not.
std::string cutShort(const QByteArray& bytes)
{
    constexpr const char* kCut = "la imagen está incompleta";
    if (bytes.startsWith("BM") && bytes.size() >= 54) {
        // An uncompressed Windows bitmap: its pixel rows follow the offset.
        const std::uint32_t offset = le32(bytes, 10);
        const auto width = static_cast<std::int32_t>(le32(bytes, 18));
        const auto height = static_cast<std::int32_t>(le32(bytes, 22));
        const unsigned bits = unsigned(static_cast<unsigned char>(bytes[28])) |
                              unsigned(static_cast<unsigned char>(bytes[29])) << 8;
        const std::uint32_t compression = le32(bytes, 30);
        if (compression == 0 || compression == 3) {
            const std::uint64_t stride = (std::uint64_t(std::abs(std::int64_t(width))) * bits + 31) / 32 * 4;
            const std::uint64_t need = offset + stride * std::uint64_t(std::abs(std::int64_t(height)));
            if (std::uint64_t(bytes.size()) < need)
                return kCut;
        }
    } else if (bytes.startsWith("\xFF\xD8")) {
        // A JPEG ends with its end marker after the scan; the scan data never holds one.
        const qsizetype scan = bytes.indexOf("\xFF\xDA");
        if (scan < 0 || bytes.lastIndexOf("\xFF\xD9") < scan)
            return kCut;
    }
    return {};
}

void releasePictures()
{
    for (QImage* p : {&HelpFrameBitmap, &HelpCharacterBitmap, &MenuTileBitmap, &HelicopterBitmap,
                      &MapBitmap, &SubMapCBitmap, &SubMapMBitmap, &FrameBitmap, &DoorBitmap})
        *p = QImage();
}

// The most pixels a picture may have: a screen of 3840 x 2400.
constexpr qint64 kPictureMaxPixels = 3840LL * 2400;

// The format a picture's signature names, or empty when it is none of the usual ones.
QByteArray pictureFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("BM"))
        return "bmp";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    return {};
}

}  // namespace

bool DecodePicture(const QByteArray& bytes, QImage& image, std::string& why)
{
    image = QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Naming the format from the file's first bytes lets Qt use that one decoder; asking it
    // to guess loads and tries every image format plugin on the system.
    const QByteArray format = pictureFormat(bytes);
    QImageReader reader(&buffer, format);
    if (format.isEmpty())
        reader.setDecideFormatFromContent(true);
    else
        reader.setAutoDetectImageFormat(false);
    const QSize announced = reader.size();
    // A picture of the data folder fills a screen at most; a few damaged bytes can announce
    // millions of pixels, which would be made and filled before the damage shows.
    if (announced.isValid() && qint64(announced.width()) * announced.height() > kPictureMaxPixels) {
        why = "la imagen es demasiado grande (" + std::to_string(announced.width()) + " x " +
              std::to_string(announced.height()) + " puntos)";
        return false;
    }
    QImage read;
    if (!reader.read(&read) || read.isNull()) {
        why = "no es una imagen válida";
        if (!reader.errorString().isEmpty())
            why += " (" + reader.errorString().toStdString() + ")";
        return false;
    }
    why = cutShort(bytes);
    if (why.empty() && announced.isValid() && read.size() != announced)
        why = "la imagen está incompleta";
    if (!why.empty())
        return false;
    image = std::move(read);
    return true;
}

bool LoadPictureFile(const std::string& path, QImage& image, std::string& message)
{
    image = QImage();
    std::string bytes, reason;
    const FileRead read = readFileBytes(path, bytes, reason);
    if (read != FileRead::Read) {
        message = fileReadMessage(path, read, reason);
        return false;
    }
    std::string why;
    if (!DecodePicture(QByteArray(bytes.data(), qsizetype(bytes.size())), image, why)) {
        message = dataErrorMessage(path, 0, why);
        return false;
    }
    message.clear();
    return true;
}

void CreateSharedPictures()
{
    releasePictures();
    SetFreeSharedDataHook(releasePictures);
}

void LoadSharedPictures()
{
    struct Picture {
        const char* name;
        QImage* bitmap;
    };
    const Picture pictures[] = {
        {"chica.bmp", &HelpCharacterBitmap}, {"parte", &MenuTileBitmap},
        {"heli.bmp", &HelicopterBitmap},     {"mapa", &MapBitmap},
        {"mapac", &SubMapCBitmap},           {"mapam", &SubMapMBitmap},
    };
    for (const Picture& picture : pictures) {
        std::string message;
        if (!LoadPictureFile(DataDir + picture.name, *picture.bitmap, message)) {
            ShowDataMessage(message);
            StartupFailed = 1;
        }
    }
}

}  // namespace tavrino
