#pragma once
// A map picture with a mask behind it: every pixel of the picture belongs to an area (a region
// of the map, or an area of a regional map) or to none. The widget
//   - tells the area under a point (hit test: 0 < x <= width and 0 < y <= height, widget
//     pixel x reads mask column x, so column 0 is never hit),
//   - runs the hover rule on a name label that belongs to the window (shown, sized, moved to
//     the pointer plus an offset, caption = the area's name or empty; RegionUnderMouse := the
//     mask value; outside the map nothing changes; the label is kept inside its parent),
//   - draws the blinking stars on the regions of a star table, one ring a tick, on the shared
//     phase StarPhaseX/StarPhaseY (the stars stay on the picture until resetPicture()),
//   - reports clicks.
// The region map, the Catalan and the Madrid maps are set up with useRegionMap(),
// useSubMapC() and useSubMapM(); a window chooses the cursor rule.
//
// A window with a region map and the two regional maps sharing one name label shown 220
// pixels below the pointer, the hand cursor only over areas:
//     mapa->useRegionMap();  mapac->useSubMapC();  mapam->useSubMapM();
//     for (RegionMap* m : {mapa, mapac, mapam}) {
//         m->setHoverLabel(PanelMapa, QPoint(0, 220));
//         m->setAreaCursor(true);
//     }
//     connect(mapa, &RegionMap::areaClicked, this, [this](int region) { ... });
//     connect(TimerEstrellas, &QTimer::timeout, mapa, &RegionMap::starTick);
// and before the map is shown again: mapa->resetPicture().
//
// In Qt Designer: promote a QWidget to tavrino::RegionMap, header "widgets/regionmap.h".
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;

namespace tavrino {

class RegionMap : public QWidget {
    Q_OBJECT

public:
    explicit RegionMap(QWidget* parent = nullptr);

    // The region map: MapBitmap, MapMask, regions 1..19, region names, stars of RegionStars
    // at RegionX/RegionY, label width RegionPanelWidth.
    void useRegionMap();
    // The Catalan map: SubMapCBitmap, SubMapCMask, areas 1..41 named by SubMapCAreaNames,
    // label width RegionPanelWidth, no stars.
    void useSubMapC();
    // The Madrid map: SubMapMBitmap, SubMapMMask, areas 1..28 named by their "comarcasm"
    // lines, label width 250 over an area and unchanged elsewhere, no stars.
    void useSubMapM();
    // ---- Picture ----
    // Draws the clean picture again, wiping the stars.
    void resetPicture();
    // What the map shows now (picture and stars).
    const QImage& canvas() const { return canvas_; }

    // ---- Hit test ----
    // Whether a widget point lies on the map.
    bool onMap(QPoint p) const;
    // The mask value under p, or -1 off the map.
    int maskAt(QPoint p) const;
    // Whether a mask value is an area (1..lastArea).
    bool isArea(int value) const { return value >= 1 && value <= lastArea_; }
    int lastArea() const { return lastArea_; }

    // ---- Hover ----
    // The name label and where it goes: its top-left corner at offset + the pointer, in the
    // label's parent coordinates, moved back inside the parent where it would cross its edge.
    void setHoverLabel(QLabel* label, QPoint offset = {});
    // true: hand cursor over an area, default cursor elsewhere; false: the widget's cursor
    // stays as set (a hand everywhere by default).
    void setAreaCursor(bool on);
    // The hover rule at a widget point (what a mouse move does).
    void hoverAt(QPoint p);
    // The name of region r (1..19): its RegionNames line from character 3, at most ListWidth
    // characters, trailing blanks removed; empty for any other r.
    static QString RegionName(int r);

    // ---- Stars ----
    // One tick of the blinking stars on the shared phase.
    void starTick();

    // ---- Clicks ----
    // What a left click at p does: the hover rule at p, then clicked(), then areaClicked()
    // when RegionUnderMouse is an area.
    void clickAt(QPoint p);

signals:
    void clicked();
    void areaClicked(int area);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // Mask value at picture column x (1..width), row y (1..height).
    using MaskLookup = std::function<int(int x, int y)>;
    // The caption and, when not 0, the label width for an area in range.
    struct HoverText {
        QString caption;
        int width = 0;
    };
    using CaptionRule = std::function<HoverText(int area)>;
    // The star table read at every tick (nullptr: no stars), indexed by region 1..19.
    using StarTable = std::array<std::uint8_t, 20>;

    // Any picture and mask; areas 1..lastArea count, other values are no area.
    void setMap(const QImage& picture, MaskLookup mask, int maskWidth, int maskHeight,
                int lastArea);

    QImage picture_;
    QImage canvas_;
    MaskLookup mask_;
    int maskWidth_ = 0;
    int maskHeight_ = 0;
    int lastArea_ = 0;
    QPointer<QLabel> label_;
    QPoint labelOffset_;
    // Label width set on every move over the map; 0 keeps the label's width. A caption that
    // does not fit widens the label.
    int hoverWidth_ = 0;
    CaptionRule captionRule_;
    bool areaCursor_ = false;
    const StarTable* stars_ = nullptr;
    // The canvas's pen and brush between ticks ($BBGGRR).
    std::uint32_t starPen_ = 0x000000;
    std::uint32_t starBrush_ = 0xFFFFFF;
    bool leftDown_ = false;
};

}  // namespace tavrino
