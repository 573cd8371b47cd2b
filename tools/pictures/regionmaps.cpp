/*
 * Builds small region maps as a colour picture plus an integer mask of area numbers, rasterised
 * from a layered list of outlines. Each draw function fills a Scene with projected polygons (later
 * ones on top), the places that split land labelled -1 by nearest place, and one colour per area.
 * render builds a Grid that samples every pixel centre once against the shapes, then reads both
 * the mask and the pixels from that grid through edgeOf, which turns some area cells into
 * one-pixel border lines. colourAreas builds its own Grid from the same Scene, so it must run
 * after shapes and places are set and before render.
 */
#include "regionmaps.h"

#include "geography.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <set>

namespace tavrino::pictures {

namespace {

// Sea and Inset count as water when shading and Foreign and Land as land (see isLand); only
// Foreign turns a border into a frontier line.
enum class Surface { Sea, Foreign, Land, Inset };

struct Shape {
    QPolygonF outline;
    Surface surface;
    int label;  // area of the whole shape, or -1: the area of the nearest place
};

// A point in picture coordinates that claims the area of every -1 cell lying closer to it than to
// any other place.
struct AreaPlace {
    QPointF at;
    int area;
};

// A picture described by shapes (later ones on top) and the places that split the land.
struct Scene {
    int width = 0;
    int height = 0;
    std::vector<Shape> shapes;
    std::vector<AreaPlace> places;
    // Indexed directly by a cell label, so it needs an entry for every label in use plus index 0.
    std::vector<QColor> colours;  // by area
    QColor foreignLand{236, 233, 222};
};

// Plain equirectangular mapping: x grows east by sx pixels per degree of longitude and y grows
// south by sy pixels per degree of latitude, with (lon0, lat0) landing on (x0, y0); y is
// subtracted because latitude rises northwards while pixel rows rise downwards.
struct Projection {
    double x0, y0, lon0, lat0, sx, sy;
    QPointF operator()(GeoPoint p) const { return {x0 + sx * (p.lon - lon0), y0 - sy * (p.lat - lat0)}; }
    QPolygonF operator()(const GeoPolygon &poly) const
    {
        QPolygonF out;
        for (const GeoPoint &p : poly)
            out << (*this)(p);
        return out;
    }
};

// A projection whose scales keep shapes true at the given latitude.
Projection projectionAt(double x0, double y0, double lon0, double lat0, double pixelsPerDegreeLat)
{
    const double kDegToRad = 3.14159265358979323846 / 180.0;
    // The longitude scale shrinks by the cosine of the central latitude; at 41.69 degrees and 88
    // pixels per degree of latitude that is about 0.747 * 88 = 65.7 pixels per degree of
    // longitude.
    return {x0, y0, lon0, lat0, pixelsPerDegreeLat * std::cos(lat0 * kDegToRad), pixelsPerDegreeLat};
}

// Enlarges the surroundings of a point (a town with many small areas) and squeezes the ring
// around them; the mapping stays one to one.
struct Lens {
    QPointF centre;
    double radius;
    double strength;
    // Scales the offset from the centre by 1 + strength * exp(-(d / radius)^2): with strength 1.2
    // and radius 24, a point right beside the centre moves out 2.2 times, one 24 pixels away ends
    // about 24 * 1.44 = 34.6 pixels away, and far points barely move.
    QPointF operator()(QPointF p) const
    {
        const QPointF d = p - centre;
        const double u = (d.x() * d.x() + d.y() * d.y()) / (radius * radius);
        return centre + d * (1.0 + strength * std::exp(-u));
    }
    QPolygonF operator()(const QPolygonF &poly) const
    {
        QPolygonF out;
        for (const QPointF &p : poly)
            out << (*this)(p);
        return out;
    }
};

// A 24-sided polygon approximating a circle, fine enough at the 4.3 pixel radius used for the
// small round marks.
QPolygonF circle(QPointF centre, double radius)
{
    QPolygonF out;
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * 3.14159265358979323846 / 24;
        out << QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    return out;
}

// The default cell, sea with label 0, is what every point outside all shapes becomes.
struct Cell {
    Surface surface = Surface::Sea;
    int label = 0;
};

// Cells cover the picture plus one extra column and row, so that mask column `width`
// and row `height` (one past the last pixel) are defined too.
class Grid {
public:
    // Samples at pixel centres (x + 0.5, y + 0.5), so a shape covers a pixel only if it contains
    // that centre; the grid is built once and then read many times by edgeOf and the shading
    // loops.
    explicit Grid(const Scene &scene) : w_(scene.width + 1), h_(scene.height + 1), cells_(std::size_t(w_ * h_))
    {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                cells_[std::size_t(y * w_ + x)] = evaluate(scene, QPointF(x + 0.5, y + 0.5));
    }
    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    const Cell &at(int x, int y) const { return cells_[std::size_t(y * w_ + x)]; }

private:
    static Cell evaluate(const Scene &scene, QPointF p)
    {
        // Walking backwards lets the last pushed shape that contains the point win, which is how
        // later shapes sit on top; odd-even filling treats self-overlapping parts of an outline as
        // holes.
        for (auto it = scene.shapes.rbegin(); it != scene.shapes.rend(); ++it) {
            if (!it->outline.containsPoint(p, Qt::OddEvenFill))
                continue;
            Cell c{it->surface, it->label};
            // Only -1 labels are resolved by distance; a label of 0 stays 0 even on land.
            if (c.label < 0)
                c.label = nearestArea(scene, p);
            return c;
        }
        return {};
    }
    static int nearestArea(const Scene &scene, QPointF p)
    {
        // With no places at all the result stays 0, so a -1 shape then yields cells without an
        // area; ties keep the place listed first because the comparison is strict, and squared
        // distances order the same as true ones.
        int best = 0;
        double bestDistance = 1e300;
        for (const AreaPlace &place : scene.places) {
            const double dx = place.at.x() - p.x();
            const double dy = place.at.y() - p.y();
            const double d = dx * dx + dy * dy;
            if (d < bestDistance) {
                bestDistance = d;
                best = place.area;
            }
        }
        return best;
    }
    int w_, h_;
    std::vector<Cell> cells_;
};

enum class Edge { None, Inner, Coast, Frontier };

// A land cell is drawn as a border (and belongs to no area) where it meets the sea, foreign
// land or an area with a higher number; so every border line is one pixel wide.
Edge edgeOf(const Grid &grid, int x, int y)
{
    // Only area cells can become borders; the mask and the colour pass both ask this function, so
    // they agree pixel by pixel.
    const Cell &c = grid.at(x, y);
    if (c.label <= 0)
        return Edge::None;
    Edge edge = Edge::None;
    const int dx[] = {1, -1, 0, 0};
    const int dy[] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
        const int nx = x + dx[k], ny = y + dy[k];
        // Neighbours off the grid are ignored, so areas touching the picture edge get no border
        // there.
        if (!grid.inside(nx, ny))
            continue;
        const Cell &n = grid.at(nx, ny);
        if (n.label == c.label)
            continue;
        // Meeting any label-less cell (sea, inset, foreign land) returns at once, so coast and
        // frontier colours take priority over an inner border found earlier.
        if (n.label <= 0)
            return n.surface == Surface::Foreign ? Edge::Frontier : Edge::Coast;
        // Example: where areas 3 and 7 touch, the cells of 3 beside 7 become Inner while the cells
        // of 7 stay plain; a cell whose only differing neighbours are lower areas stays None.
        if (n.label > c.label)
            edge = Edge::Inner;
    }
    return edge;
}

// Linear blend per channel: t = 0 gives a, t = 1 gives b; the result is always opaque.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

bool isLand(const Cell &c) { return c.surface == Surface::Land || c.surface == Surface::Foreign; }

MaskedPicture render(const Scene &scene)
{
    const Grid grid(scene);
    MaskedPicture out;
    out.width = scene.width;
    out.height = scene.height;
    // Stored column by column, as MaskedPicture::at reads it: index (x - 1) * height + (y - 1) for
    // x in 1..width and y in 1..height, and mask column x reads grid cell x, which for x == width
    // is the extra grid column. Border cells get 0, so only area interiors carry a number.
    out.mask.assign(std::size_t(scene.width * scene.height), 0);
    for (int x = 1; x <= scene.width; ++x)
        for (int y = 1; y <= scene.height; ++y)
            out.mask[std::size_t((x - 1) * scene.height + (y - 1))] =
                edgeOf(grid, x, y) == Edge::None ? grid.at(x, y).label : 0;

    QImage image(scene.width, scene.height, QImage::Format_RGB32);
    const QColor seaTop(216, 236, 249), seaBottom(188, 219, 242), shallow(229, 243, 252);
    const QColor coastLine(62, 96, 132), innerLine(122, 128, 140), frontierLine(128, 112, 126);
    const QColor foreignCoast(150, 160, 172);
    for (int y = 0; y < scene.height; ++y) {
        // t runs from 0 on the top row to 1 on the bottom row and drives both the sea gradient and
        // how much area colours are lightened.
        const double t = double(y) / (scene.height - 1);
        const QColor sea = mix(seaTop, seaBottom, t);
        for (int x = 0; x < scene.width; ++x) {
            const Cell &c = grid.at(x, y);
            QColor colour;
            if (c.label > 0) {
                switch (edgeOf(grid, x, y)) {
                case Edge::Coast: colour = coastLine; break;
                case Edge::Frontier: colour = frontierLine; break;
                case Edge::Inner: colour = innerLine; break;
                case Edge::None:
                    // Area colours are lightened by up to 18 percent white at the top, fading to
                    // none at the bottom; at t = 0.5 that is 9 percent.
                    colour = mix(scene.colours[std::size_t(c.label)], Qt::white, 0.18 * (1.0 - t));
                    break;
                }
            } else if (c.surface == Surface::Foreign) {
                // Foreign land takes its coast colour if any of the eight surrounding cells is
                // water; both kinds of land count as land here, so its border with areas keeps the
                // plain foreign colour.
                bool coast = false;
                for (int k = -1; k <= 1 && !coast; ++k)
                    for (int j = -1; j <= 1 && !coast; ++j)
                        if (grid.inside(x + j, y + k) && !isLand(grid.at(x + j, y + k)))
                            coast = true;
                colour = coast ? foreignCoast : scene.foreignLand;
            } else {
                // Sea: a light band along the coasts and a soft shadow to the lower right of land.
                int nearest = 99;
                // Finds the Chebyshev distance to the nearest land cell within 3; 99 means none
                // was found.
                for (int k = -3; k <= 3; ++k)
                    for (int j = -3; j <= 3; ++j)
                        if (grid.inside(x + j, y + k) && isLand(grid.at(x + j, y + k)))
                            nearest = std::min(nearest, std::max(std::abs(j), std::abs(k)));
                colour = c.surface == Surface::Inset ? mix(sea, Qt::white, 0.25) : sea;
                if (nearest <= 3)
                    colour = mix(colour, shallow, 0.75 - 0.2 * nearest);
                // An area cell up and to the left darkens this water pixel slightly, which places
                // a one-pixel shadow to the lower right of the land.
                if (grid.inside(x - 1, y - 1) && grid.at(x - 1, y - 1).label > 0)
                    colour = mix(colour, coastLine, 0.22);
            }
            image.setPixel(x, y, colour.rgb());
        }
    }
    out.picture = image;
    return out;
}

// Neighbouring areas get different colours from a small soft palette.
std::vector<QColor> colourAreas(const Scene &scene, int areaCount)
{
    const std::vector<QColor> palette = {{246, 206, 150}, {186, 222, 170}, {207, 196, 236}, {247, 185, 170},
                                         {170, 214, 214}, {242, 226, 160}, {232, 186, 214}};
    Grid grid(scene);
    // Labels are used as indices, so every label must lie in 0..areaCount.
    std::vector<std::set<int>> neighbours(std::size_t(areaCount + 1));
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            const int a = grid.at(x, y).label;
            if (a <= 0)
                continue;
            // Looking one and two cells right and down finds areas that touch directly and also
            // areas separated by a single cell of another label; pairs are stored both ways so
            // either area sees the other.
            for (int k = 1; k <= 2; ++k) {
                const int pairs[2][2] = {{x + k, y}, {x, y + k}};
                for (const auto &q : pairs)
                    if (grid.inside(q[0], q[1])) {
                        const int b = grid.at(q[0], q[1]).label;
                        if (b > 0 && b != a) {
                            neighbours[std::size_t(a)].insert(b);
                            neighbours[std::size_t(b)].insert(a);
                        }
                    }
            }
        }
    std::vector<int> choice(std::size_t(areaCount + 1), -1);
    std::vector<QColor> colours(std::size_t(areaCount + 1), palette[0]);
    // Greedy colouring in area order: only neighbours already coloured (lower numbers) constrain
    // the pick, and each search starts at (a * 3) mod 7, e.g. area 1 at slot 3, area 2 at 6, area
    // 3 at 2, moving on one slot at a time past any used colour.
    for (int a = 1; a <= areaCount; ++a) {
        std::set<int> used;
        for (int b : neighbours[std::size_t(a)])
            if (choice[std::size_t(b)] >= 0)
                used.insert(choice[std::size_t(b)]);
        int pick = (a * 3) % int(palette.size());
        while (used.count(pick))
            pick = (pick + 1) % int(palette.size());
        choice[std::size_t(a)] = pick;
        colours[std::size_t(a)] = palette[std::size_t(pick)];
    }
    return colours;
}

// Entry 0 is only a filler so that region numbers 1..19 index the table directly.
const QPoint kRegionMarkers[20] = {
    {0, 0},     {102, 141}, {156, 73}, {82, 41},  {221, 100}, {204, 162}, {111, 42},
    {128, 108}, {100, 68},  {188, 64}, {77, 111}, {58, 49},   {131, 60},  {114, 89},
    {148, 133}, {143, 52},  {160, 107}, {130, 47}, {83, 171},  {136, 174},
};

// Used both as a shape, to tint the water inside the box, and as the outline drawn over the
// finished picture.
const QRectF kCanaryInset(162.5, 128.5, 114, 58);

}  // namespace

QPoint regionMarker(int region) { return kRegionMarkers[region]; }

MaskedPicture drawSpainMap()
{
    Scene scene;
    scene.width = 281;
    scene.height = 196;
    // Fixed per-axis scales rather than projectionAt; the island projections use their own origins
    // and larger scales so those islands land at chosen spots in the same picture.
    const Projection spain{114.5, 89.5, -3.7, 40.45, 13.8, 17.5};
    // The Balearic Islands are drawn larger and a little east of their true place, the Canary
    // Islands in an inset box, Ceuta and Melilla as small round marks on the African coast.
    const Projection balearic{221.5, 100.5, 2.95, 39.62, 17.9, 22.75};
    const Projection canary{204.5, 162.5, -16.62, 28.27, 21.4, 27.1};

    // Order matters because later shapes cover earlier ones: Andorra is pushed after the mainland
    // so it cuts through it, and the Canary islands after the inset box so they sit on its tinted
    // water.
    scene.shapes.push_back({spain(africa()), Surface::Foreign, 0});
    scene.shapes.push_back({spain(portugal()), Surface::Foreign, 0});
    scene.shapes.push_back({spain(france()), Surface::Foreign, 0});
    scene.shapes.push_back({spain(spainMainland()), Surface::Land, -1});
    scene.shapes.push_back({spain(andorra()), Surface::Foreign, 0});
    for (const GeoPolygon &island : balearicIslands())
        scene.shapes.push_back({balearic(island), Surface::Land, 4});
    // Areas 18 and 19 are plain circles with fixed labels; these and the islands never use the
    // places, which only split the -1 mainland.
    scene.shapes.push_back({circle(QPointF(83.5, 171.5), 4.3), Surface::Land, 18});
    scene.shapes.push_back({circle(QPointF(136.5, 174.5), 4.3), Surface::Land, 19});
    scene.shapes.push_back({QPolygonF(kCanaryInset), Surface::Inset, 0});
    for (const GeoPolygon &island : canaryIslands())
        scene.shapes.push_back({canary(island), Surface::Land, 5});

    for (const Place &p : regionPlaces())
        scene.places.push_back({spain(GeoPoint{p.lon, p.lat}), p.area});

    // Colours are fixed here instead of coming from colourAreas, indexed by label with an empty
    // entry at 0.
    scene.colours = {
        {},
        {190, 224, 160},  // 1 Andalucía
        {245, 210, 150},  // 2 Aragón
        {242, 190, 200},  // 3 Asturias
        {245, 180, 160},  // 4 Illes Balears
        {247, 214, 132},  // 5 Canarias
        {176, 222, 204},  // 6 Cantabria
        {242, 228, 166},  // 7 Castilla-La Mancha
        {206, 198, 236},  // 8 Castilla y León
        {247, 184, 160},  // 9 Cataluña
        {246, 202, 158},  // 10 Extremadura
        {168, 214, 184},  // 11 Galicia
        {232, 182, 216},  // 12 La Rioja
        {244, 166, 166},  // 13 Madrid
        {212, 192, 240},  // 14 Murcia
        {192, 226, 160},  // 15 Navarra
        {166, 218, 210},  // 16 Comunitat Valenciana
        {247, 206, 140},  // 17 País Vasco
        {244, 166, 166},  // 18 Ceuta
        {232, 182, 216},  // 19 Melilla
    };
    MaskedPicture out = render(scene);

    QPainter painter(&out.picture);
    painter.setPen(QColor(62, 96, 132));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines an integer rectangle one pixel wider and taller than its size, so
    // shrinking it by one keeps the frame on the box's own pixels.
    painter.drawRect(kCanaryInset.toRect().adjusted(0, 0, -1, -1));
    return out;
}

MaskedPicture drawCataloniaMap()
{
    Scene scene;
    scene.width = 281;
    scene.height = 220;
    const Projection cat = projectionAt(141.0, 110.5, 1.74, 41.69, 88.0);
    const GeoPolygon outline = catalonia();
    // The sea: east of the coast from the French border down to beyond the Sénia.
    GeoPolygon sea = {{0.35, 39.80}, {0.30, 40.30}, {0.45, 40.45}};
    for (int i = cataloniaCoastFirst(); i <= cataloniaCoastLast(); ++i)
        sea.push_back(outline[std::size_t(i)]);
    for (GeoPoint p : std::vector<GeoPoint>{{3.17, 42.44}, {3.05, 42.80}, {3.10, 43.30}, {4.50, 43.30}, {4.50, 39.80}})
        sea.push_back(p);

    // A foreign-land backdrop 10 pixels larger than the picture on every side, so any cell not
    // covered by sea or the regional outline is foreign.
    scene.shapes.push_back({QPolygonF(QRectF(-10, -10, 301, 240)), Surface::Foreign, 0});
    scene.shapes.push_back({cat(sea), Surface::Sea, 0});
    scene.shapes.push_back({cat(outline), Surface::Land, -1});
    scene.shapes.push_back({cat(andorra()), Surface::Foreign, 0});
    for (const Place &p : comarcaPlaces())
        scene.places.push_back({cat(GeoPoint{p.lon, p.lat}), p.area});
    // Coloured automatically for 41 areas, after shapes and places are set because colourAreas
    // samples the scene.
    scene.colours = colourAreas(scene, 41);
    return render(scene);
}

MaskedPicture drawMadridMap()
{
    Scene scene;
    scene.width = 281;
    scene.height = 220;
    const Projection mad = projectionAt(140.5, 110.5, -3.82, 40.53, 158.0);
    // Both the outline and every place go through the same lens, so nearest-place labels are
    // computed in the same distorted space.
    const Lens city{mad(GeoPoint{-3.69, 40.42}), 24.0, 1.2};
    scene.shapes.push_back({QPolygonF(QRectF(-10, -10, 301, 240)), Surface::Foreign, 0});
    scene.shapes.push_back({city(mad(madrid())), Surface::Land, -1});
    for (const Place &p : madridPlaces())
        scene.places.push_back({city(mad(GeoPoint{p.lon, p.lat})), p.area});
    scene.colours = colourAreas(scene, 28);
    return render(scene);
}

}  // namespace tavrino::pictures
