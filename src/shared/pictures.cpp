#include "shared/pictures.h"

#include "shared/data/comunes.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"

#include <QFileInfo>
#include <QImageReader>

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

void releasePictures()
{
    for (QImage* p : {&HelpFrameBitmap, &HelpCharacterBitmap, &MenuTileBitmap, &HelicopterBitmap,
                      &MapBitmap, &SubMapCBitmap, &SubMapMBitmap, &FrameBitmap, &DoorBitmap})
        *p = QImage();
}

}  // namespace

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
        const std::string path = DataDir + picture.name;
        const QString file = QString::fromStdString(path);
        if (!QFileInfo(file).isFile()) {
            ShowDataMessage(MissingFileMessage(path));
            StartupFailed = 1;
            continue;
        }
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        if (!reader.read(picture.bitmap)) {
            ShowDataMessage(dataErrorMessage(path, 0, "no es una imagen v\xC3\xA1lida"));
            StartupFailed = 1;
        }
    }
}

}  // namespace tavrino
