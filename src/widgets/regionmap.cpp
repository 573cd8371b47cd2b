/*
 * Paints a map picture through a private canvas and answers which mask area lies under a widget
 * point; each use* method installs one map's picture, mask lookup, last area, label width, caption
 * rule and star table through setMap. Mouse moves run hoverAt, which sets RegionUnderMouse and
 * updates the shared label, and a left press plus release inside the widget runs clickAt. starTick
 * paints rings onto the canvas, where they stay until resetPicture copies the picture back.
 */
#include "widgets/regionmap.h"

#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/pictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tavrino {

namespace {

constexpr int kSubMapCLastArea = 41;
constexpr int kSubMapMLastArea = 28;
constexpr int kSubMapMLabelWidth = 250;

// Mask value of a [x][y] table, 0 outside it.
template <class Mask>
int tableValue(const Mask& mask, int x, int y)
{
    // Index 0 in either direction counts as outside, as does anything past the table; the column
    // count is read from row 0.
    if (x < 1 || x >= int(mask.size()) || y < 1 || y >= int(mask[0].size()))
        return 0;
    return mask[std::size_t(x)][std::size_t(y)];
}

QString subMapMName(int line)
{
    // A group line index outside SubMapMAreaNames gives an empty name.
    if (line < 0 || line >= int(SubMapMAreaNames.size()))
        return {};
    return QString::fromStdString(SubMapMAreaNames[std::size_t(line)]);
}

// pos, moved left and up as far as needed for the label to stay inside its parent.
QPoint keptInside(const QLabel& label, QPoint pos)
{
    const QWidget* parent = label.parentWidget();
    if (!parent)
        return pos;
    // Clamps into [0, parent size - label size]: a 200-wide label at x 500 in a 600-wide parent
    // moves to 400, and a label wider than its parent goes to 0.
    return QPoint(std::max(0, std::min(pos.x(), parent->width() - label.width())),
                  std::max(0, std::min(pos.y(), parent->height() - label.height())));
}

}  // namespace

RegionMap::RegionMap(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void RegionMap::useRegionMap()
{
    setMap(MapBitmap, [](int x, int y) { return tableValue(MapMask, x, y); }, kMapWidth,
           kMapHeight, kRegionCount);
    hoverWidth_ = RegionPanelWidth;
    captionRule_ = [](int r) { return HoverText{RegionName(r), 0}; };
    stars_ = &RegionStars;
}

void RegionMap::useSubMapC()
{
    setMap(SubMapCBitmap, [](int x, int y) { return tableValue(SubMapCMask, x, y); },
           kMapWidth, kSubMapHeight, kSubMapCLastArea);
    hoverWidth_ = RegionPanelWidth;
    captionRule_ = [](int area) {
        return HoverText{QString::fromStdString(SubMapCAreaNames[std::size_t(area)]), 0};
    };
    stars_ = nullptr;
}

void RegionMap::useSubMapM()
{
    setMap(SubMapMBitmap, [](int x, int y) { return tableValue(SubMapMMask, x, y); },
           kMapWidth, kSubMapHeight, kSubMapMLastArea);
    // 0 keeps the label's current width away from areas, while areas get 250 from the caption
    // rule.
    hoverWidth_ = 0;
    captionRule_ = [](int area) {
        const auto& lines = SubMapMGroupLines[std::size_t(area)];
        // Entries 1 and 2 of the area's group line are always joined; entry 3 is added only when
        // it is non-zero.
        QString caption = subMapMName(lines[1]) + " - " + subMapMName(lines[2]);
        if (lines[3] != 0)
            caption += " - " + subMapMName(lines[3]);
        return HoverText{caption, kSubMapMLabelWidth};
    };
    stars_ = nullptr;
}

void RegionMap::setMap(const QImage& picture, MaskLookup mask, int maskWidth, int maskHeight,
                       int lastArea)
{
    picture_ = picture;
    mask_ = std::move(mask);
    maskWidth_ = maskWidth;
    maskHeight_ = maskHeight;
    lastArea_ = lastArea;
    // Without a picture the widget still takes the mask's size, so hit tests have room.
    resize(picture_.isNull() ? QSize(maskWidth, maskHeight) : picture_.size());
    resetPicture();
}

void RegionMap::resetPicture()
{
    // starTick paints on canvas_; QImage detaches on painting, so picture_ stays clean for the
    // next reset.
    canvas_ = picture_.convertToFormat(QImage::Format_RGB32);
    starPen_ = kBlack;
    starBrush_ = kWhite;
    update();
}

bool RegionMap::onMap(QPoint p) const
{
    return p.x() > 0 && p.x() <= maskWidth_ && p.y() > 0 && p.y() <= maskHeight_;
}

int RegionMap::maskAt(QPoint p) const
{
    if (!onMap(p) || !mask_)
        return -1;
    return mask_(p.x(), p.y());
}

void RegionMap::setHoverLabel(QLabel* label, QPoint offset)
{
    label_ = label;
    labelOffset_ = offset;
}

void RegionMap::setAreaCursor(bool on)
{
    areaCursor_ = on;
    if (on)
        setCursor(Qt::ArrowCursor);
}

QString RegionMap::RegionName(int r)
{
    if (r < 1 || r > kRegionCount)
        return {};
    const std::string_view line = RegionNames[std::size_t(r)].view();
    return QString::fromStdString(TrimTrailingBlanks(utf8Mid(line, 3, std::size_t(ListWidth))));
}

void RegionMap::hoverAt(QPoint p)
{
    const int value = maskAt(p);
    // Off the map nothing changes, not even the label.
    if (value < 0)
        return;
    const bool area = isArea(value);
    RegionUnderMouse = value;
    if (label_) {
        const HoverText text = area && captionRule_ ? captionRule_(value) : HoverText{};
        label_->setText(text.caption);
        // The width comes from the caption rule first, then hoverWidth_, then the label's current
        // width.
        int width = text.width > 0 ? text.width : hoverWidth_;
        if (width <= 0)
            width = label_->width();
        // A name longer than the label widens it rather than being cut.
        label_->resize(std::max(width, label_->sizeHint().width()), label_->height());
        label_->move(keptInside(*label_, labelOffset_ + p));
        label_->show();
        label_->raise();
    }
    if (areaCursor_)
        setCursor(area ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RegionMap::starTick()
{
    ++StarPhaseX;
    ++StarPhaseY;
    if (stars_ && !canvas_.isNull()) {
        QPainter p(&canvas_);
        p.setPen(toQColor(starPen_));
        p.setBrush(toQColor(starBrush_));
        for (int g = 1; g <= kRegionCount; ++g) {
            if ((*stars_)[std::size_t(g)] != 1)
                continue;
            // The phase is incremented before drawing and wrapped after it, so from phase 0 the
            // radii run 1, 2, 3, then 1 again; only regions whose star entry is exactly 1 get a
            // ring.
            p.drawEllipse(QPoint(RegionX[std::size_t(g)], RegionY[std::size_t(g)]), StarPhaseX,
                          StarPhaseY);
        }
    }
    // The pen and brush set here are used on the next tick, the brush chosen by the phase just
    // drawn.
    starPen_ = kWhite;
    switch (StarPhaseX) {
    case 1: starBrush_ = 0x00FFFF; break;
    case 2: starBrush_ = 0x800000; break;
    case 3: starBrush_ = 0x000080; break;
    default: break;
    }
    // Both phases go back to 0 after 3, and a negative phase is reset too.
    if (StarPhaseX >= 3 || StarPhaseX < 0)
        StarPhaseX = 0;
    if (StarPhaseY >= 3 || StarPhaseY < 0)
        StarPhaseY = 0;
    update();
}

void RegionMap::clickAt(QPoint p)
{
    hoverAt(p);
    // areaClicked then tests RegionUnderMouse, which on an off-map point keeps the value from the
    // last hover on the map.
    emit clicked();
    if (isArea(RegionUnderMouse))
        emit areaClicked(RegionUnderMouse);
}

void RegionMap::paintEvent(QPaintEvent*)
{
    if (canvas_.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
}

void RegionMap::mouseMoveEvent(QMouseEvent* e)
{
    hoverAt(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void RegionMap::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        leftDown_ = true;
}

void RegionMap::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !leftDown_)
        return;
    leftDown_ = false;
    const QPoint pos = e->position().toPoint();
    // Releasing outside the widget cancels the click.
    if (rect().contains(pos))
        clickAt(pos);
}

}  // namespace tavrino
