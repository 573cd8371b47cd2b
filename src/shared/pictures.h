#pragma once
// The shared pictures, loaded at start-up from the data folder, and the scratch pictures
// that the animations size and draw into. They live until the shared data is released.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

namespace tavrino {

// Decodes picture bytes by their content and checks that the decoder read the whole picture:
// a decoder error, no picture, a size other than the header's, or bytes that end before the
// picture does (a Windows bitmap's pixel rows, a JPEG's end marker) make it unusable, with
// the reason in why.
bool DecodePicture(const QByteArray& bytes, QImage& image, std::string& why);

// Reads and decodes a picture file of the data folder. A missing file gives the missing-file
// message, an unusable one a message naming the file; the picture is then empty.
bool LoadPictureFile(const std::string& path, QImage& image, std::string& message);

extern QImage HelpFrameBitmap;      // scratch
extern QImage HelpCharacterBitmap;  // "chica.bmp"
extern QImage MenuTileBitmap;       // "parte"
extern QImage HelicopterBitmap;     // "heli.bmp"
extern QImage MapBitmap;            // "mapa"
extern QImage SubMapCBitmap;        // "mapac"
extern QImage SubMapMBitmap;        // "mapam"
extern QImage FrameBitmap;          // scratch
extern QImage DoorBitmap;           // scratch

// Makes the nine pictures empty and has FreeSharedData release them.
void CreateSharedPictures();

// Loads the six pictures of the data folder (by content: several are bitmaps without an
// extension). Each missing or unreadable file gets its message and sets StartupFailed;
// the others are still loaded.
void LoadSharedPictures();

}  // namespace tavrino
