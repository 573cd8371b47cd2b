#include "drawings.h"

#include <QPainter>

namespace tavrino::pictures {

QImage drawHelpCharacter() { QImage i(90, 120, QImage::Format_RGB32); i.fill(Qt::white); return i; }
QImage drawMenuTile() { QImage i(225, 305, QImage::Format_RGB32); i.fill(Qt::white); return i; }
QImage drawHelicopter() { QImage i(83, 28, QImage::Format_RGB32); i.fill(Qt::white); return i; }
QImage drawSign() { QImage i(97, 42, QImage::Format_RGB32); i.fill(Qt::white); return i; }
QImage drawBackground() { QImage i(1330, 750, QImage::Format_RGB32); i.fill(Qt::white); return i; }
QImage drawCover() { QImage i(500, 500, QImage::Format_RGB32); i.fill(Qt::white); return i; }

}  // namespace tavrino::pictures
