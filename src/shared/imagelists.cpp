/*
 * Cuts horizontal sprite strips from compiled-in resources into equal frames and serves them by
 * index. Each named list is a function-local static loaded on its first call. The resources are
 * registered once, before the first read.
 */
#include "shared/imagelists.h"

#include <QImageReader>
#include <QPainter>

// Resources of a static library are registered by hand.
static void initSpriteResources() { Q_INIT_RESOURCE(sprites); }

namespace tavrino {

ImageList::ImageList(const QImage& strip, QSize frame) : size_(frame)
{
    // An empty frame size leaves the list empty and avoids dividing by zero.
    if (frame.isEmpty()) return;
    // Only whole frames are kept: a strip 500 wide with 56-wide frames gives 8 frames, leaving 52
    // pixels unused. Each frame takes the strip's top frame.height rows.
    const int n = strip.width() / frame.width();
    for (int i = 0; i < n; ++i) frames_.push_back(strip.copy(i * frame.width(), 0, frame.width(), frame.height()));
}

QImage ImageList::image(int index) const
{
    // An index out of range gives a null image. draw and drawStretched instead draw nothing for
    // one.
    if (index < 0 || index >= count()) return {};
    return frames_[std::size_t(index)];
}

QPixmap ImageList::pixmap(int index) const
{
    return QPixmap::fromImage(image(index));
}

void ImageList::draw(QPainter& canvas, int x, int y, int index) const
{
    if (index < 0 || index >= count()) return;
    canvas.drawImage(QPoint(x, y), frames_[std::size_t(index)]);
}

void ImageList::drawStretched(QPainter& canvas, const QRect& target, int index) const
{
    if (index < 0 || index >= count()) return;
    canvas.drawImage(target, frames_[std::size_t(index)]);
}

namespace {

QImage sprite(const char* name)
{
    // The static's initializer runs once, so the resources are registered before the first read
    // and never again.
    static const bool registered = (initSpriteResources(), true);
    (void)registered;
    // A named format read without guessing: guessing loads every image format plugin.
    QImageReader reader(QStringLiteral(":/sprites/") + QLatin1String(name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

const ImageList& WalkingFrames()
{
    // Built on first call and shared afterwards. The other lists follow the same pattern, each
    // with its own frame size.
    static const ImageList list(sprite("walk.png"), QSize(56, 168));
    return list;
}

const ImageList& DoorFrames()
{
    static const ImageList list(sprite("door.png"), QSize(56, 168));
    return list;
}

const ImageList& MainIcons()
{
    static const ImageList list(sprite("iconos.png"), QSize(30, 30));
    return list;
}

const ImageList& DegreeIcons()
{
    static const ImageList list(sprite("grados.png"), QSize(16, 16));
    return list;
}

const ImageList& BranchIcons()
{
    static const ImageList list(sprite("ramas.png"), QSize(40, 40));
    return list;
}

QPixmap BubblePicture()
{
    // A single picture, not split into frames.
    return QPixmap::fromImage(sprite("bocadillo.png"));
}

}  // namespace tavrino
