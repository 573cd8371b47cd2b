#pragma once
// The shared pictures, loaded at start-up from the data folder, and the scratch pictures
// that the animations size and draw into. They live until the shared data is released.
#include <QImage>

namespace tavrino {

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
