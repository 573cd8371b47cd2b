// The decorative pictures of the data folder.
#pragma once

#include <QImage>

namespace tavrino::pictures {

QImage drawHelpCharacter();  // "chica.bmp"
QImage drawMenuTile();       // "parte"
QImage drawHelicopter();     // "heli.bmp"
QImage drawSign();           // "rotulon.bmp"
QImage drawBackground();     // "fondo.jpg"
QImage drawCover();          // "portada.jpg"

}  // namespace tavrino::pictures
