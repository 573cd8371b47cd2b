// libFuzzer target: the pictures of the data folder through Qt's decoders, as the program
// reads them (by content, with the check that the whole picture was read). A picture that is
// accepted has the size its header announces.
#include "fuzzcheck.h"
#include "shared/pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tavrino;

using fuzzcheck::check;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    QImageReader::setAllocationLimit(256);  // megabytes, as a picture of the folder needs far less
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QImage image;
    std::string why;
    const bool ok = DecodePicture(bytes, image, why);
    check(ok != image.isNull(), "an accepted picture is never empty, a refused one always");
    check(ok == why.empty(), "a refused picture says why");
    if (ok) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        const QSize announced = reader.size();
        check(!announced.isValid() || announced == image.size(), "the announced size");
    }
    return 0;
}
