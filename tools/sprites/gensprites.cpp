// Draws the program's sprite strips into a folder (resources/sprites):
//   walk.png       8 frames 56 x 168   the walking figure of the main window (also the help character)
//   door.png       5 frames 56 x 168   the door that opens over a menu entry
//   iconos.png    44 icons  30 x 30    family, itinerary and statement icons
//   grados.png     6 icons  16 x 16    nodes and bullets of the degree lists
//   ramas.png      7 icons  40 x 40    branches of knowledge
//   bocadillo.png  195 x 140           the speech bubble
// Frames lie side by side in one strip. Only geometry is drawn (no text), so the output does
// not depend on the fonts of the machine.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// Lays count frames of w x h side by side on a transparent strip; each frame gets a fresh painter,
// clipped to its own cell and moved so the draw function works in local coordinates 0..w, 0..h. A
// new painter per frame means pen, brush and transforms left by one frame cannot leak into the
// next, and the clip stops wide strokes spilling into a neighbour. Example: 8 walking frames of 56
// x 168 give a 448 x 168 strip, frame 3 starting at x = 168.
QImage strip(int count, int w, int h, const std::function<void(QPainter&, int)>& draw)
{
    QImage img(count * w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int i = 0; i < count; ++i) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(i * w, 0, w, h);
        p.translate(i * w, 0);
        draw(p, i);
    }
    return img;
}

// Round caps and joins, so thick limb lines end in rounded stumps and meet smoothly at knees and
// elbows.
QPen pen(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// ---- Walking figure ---------------------------------------------------------------------------

const QColor kSkin(0xf2, 0xc2, 0x9b);
const QColor kHair(0x5a, 0x3a, 0x22);
const QColor kShirt(0x2f, 0x80, 0xc8);
// The dark variants paint the far arm and leg so they read as lying behind the body.
const QColor kShirtDark(0x22, 0x5f, 0x96);
const QColor kTrousers(0x2d, 0x3e, 0x50);
const QColor kTrousersDark(0x1e, 0x2a, 0x37);
const QColor kShoe(0x3b, 0x2a, 0x20);
const QColor kBag(0xe6, 0x7e, 0x22);
const QColor kOutline(0x33, 0x22, 0x18);

// Angle 0 points straight down and positive angles turn towards +x, forward to the right: 90
// degrees gives (len, 0), -90 gives (-len, 0) and 180 points straight up.
QPointF polar(QPointF from, qreal len, qreal degFromDown)
{
    const qreal r = qDegreesToRadians(degFromDown);
    return from + QPointF(len * qSin(r), len * qCos(r));
}

// Thigh 34 and shin 32 pixels long; both angles are absolute from straight down, not relative to
// the thigh. The shoe always points right, from 2 pixels behind the ankle to 9 in front.
void drawLeg(QPainter& p, QPointF hip, qreal thigh, qreal shin, const QColor& c)
{
    const QPointF knee = polar(hip, 34, thigh);
    const QPointF ankle = polar(knee, 32, shin);
    p.setPen(pen(c, 10));
    p.drawLine(hip, knee);
    p.setPen(pen(c, 9));
    p.drawLine(knee, ankle);
    p.setPen(pen(kShoe, 7));
    p.drawLine(ankle + QPointF(-2, 0), ankle + QPointF(9, 1));
}

// Upper arm 25 and forearm 22 pixels, angles measured as in polar. Leaves the painter with no pen
// and a skin brush, so callers set their own pen afterwards.
void drawArm(QPainter& p, QPointF shoulder, qreal upper, qreal fore, const QColor& sleeve)
{
    const QPointF elbow = polar(shoulder, 25, upper);
    const QPointF hand = polar(elbow, 22, fore);
    p.setPen(pen(sleeve, 8));
    p.drawLine(shoulder, elbow);
    p.setPen(pen(kSkin, 6));
    p.drawLine(elbow, hand);
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    p.drawEllipse(hand, 4, 4);
}

// Side view facing right: eye and mouth sit on the +x side and the ear just behind the centre,
// drawn last so it lies over the hair.
void drawSideHead(QPainter& p, QPointF c)
{
    p.setPen(pen(kOutline, 1.2));
    p.setBrush(kSkin);
    p.drawEllipse(c, 13, 14);
    // hair over the top and the back of the head
    QPainterPath hair;
    hair.moveTo(c + QPointF(-13, 4));
    // The three curves close on their start point and trace a cap over the crown and down the back
    // of the head.
    hair.cubicTo(c + QPointF(-16, -12), c + QPointF(-4, -20), c + QPointF(10, -12));
    hair.cubicTo(c + QPointF(6, -9), c + QPointF(-2, -8), c + QPointF(-5, -2));
    hair.cubicTo(c + QPointF(-7, 2), c + QPointF(-9, 6), c + QPointF(-13, 4));
    p.setBrush(kHair);
    p.drawPath(hair);
    p.setBrush(kOutline);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c + QPointF(7, -1), 1.8, 2.2);
    p.setPen(pen(kOutline, 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counterclockwise from 3 o'clock; 200 to 320
    // degrees is the lower part of the rectangle, a small smile.
    p.drawArc(QRectF(c + QPointF(3, 3), QSizeF(8, 6)), 200 * 16, 120 * 16);
    p.setBrush(kSkin);
    p.drawEllipse(c + QPointF(-3, 1), 2.5, 3.5);  // ear
}

void drawFrontHead(QPainter& p, QPointF c)
{
    p.setPen(pen(kOutline, 1.2));
    p.setBrush(kSkin);
    // The ears are drawn before the face, so the face covers their inner halves.
    p.drawEllipse(c + QPointF(-14, 0), 2.5, 4);
    p.drawEllipse(c + QPointF(14, 0), 2.5, 4);
    p.drawEllipse(c, 13, 14);
    QPainterPath hair;
    hair.moveTo(c + QPointF(-13, -1));
    hair.cubicTo(c + QPointF(-14, -18), c + QPointF(14, -18), c + QPointF(13, -1));
    hair.cubicTo(c + QPointF(8, -9), c + QPointF(-2, -10), c + QPointF(-13, -1));
    p.setBrush(kHair);
    p.drawPath(hair);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(c + QPointF(-5, 0), 1.8, 2.2);
    p.drawEllipse(c + QPointF(5, 0), 1.8, 2.2);
    p.setPen(pen(kOutline, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c + QPointF(-5, 2), QSizeF(10, 7)), 200 * 16, 140 * 16);
    // Cheeks are round 2-pixel pen dots.
    p.setPen(pen(QColor(0xe8, 0x90, 0x80), 2));
    p.drawPoint(c + QPointF(-8, 5));
    p.drawPoint(c + QPointF(8, 5));
}

void drawWalkFrame(QPainter& p, int frame)
{
    if (frame < 6) {
        // side view, walking to the right; frames 0-5 are one step cycle
        const qreal t = 2 * M_PI * (frame + 0.5) / 6.0;
        const qreal swing = 24 * qSin(t);
        // bob is 2|cos t|: 0 at full swing (frames 1 and 4) and about 1.73 in the other frames,
        // pushing the whole body down since y grows downwards.
        const qreal bob = 2 * qAbs(qCos(t));
        const QPointF hip(28, 96 + bob);
        const QPointF shoulder(28, 47 + bob);
        // back limbs first
        drawArm(p, shoulder, 0.8 * swing, 0.8 * swing - 20 + 10 * qCos(t), kShirtDark);
        // A knee bends only during its half of the cycle, the back leg when cos t is negative and
        // the front leg when it is positive, by up to 22 degrees.
        drawLeg(p, hip, -swing, -swing - 22 * qMax(0.0, -qCos(t)), kTrousersDark);
        // backpack and body
        p.setPen(pen(kOutline, 1.2));
        p.setBrush(kBag);
        p.drawRoundedRect(QRectF(8, 47 + bob, 12, 34), 4, 4);
        p.setBrush(kShirt);
        p.drawRoundedRect(QRectF(18, 40 + bob, 21, 58), 8, 8);
        // The brown line is the backpack strap across the shirt.
        p.setPen(pen(QColor(0x8a, 0x4a, 0x12), 2.5));
        p.drawLine(QPointF(22, 43 + bob), QPointF(19, 60 + bob));
        // Front leg, head and front arm follow in that order so each covers what lies behind it.
        drawLeg(p, hip, swing, swing - 22 * qMax(0.0, qCos(t)), kTrousers);
        drawSideHead(p, QPointF(29, 22 + bob));
        drawArm(p, shoulder, -0.8 * swing, -0.8 * swing - 20 - 10 * qCos(t), kShirt);
        return;
    }
    // frames 6 and 7: turned to the user, standing; 7 waves
    const QPointF c(28, 22);
    p.setPen(pen(kOutline, 1.2));
    p.setBrush(kBag);
    p.drawRoundedRect(QRectF(12, 44, 32, 30), 5, 5);  // backpack behind the shoulders
    // Legs spread 2 degrees each way from straight down; both shoes still point right, as drawLeg
    // draws them.
    drawLeg(p, QPointF(22, 96), 2, 2, kTrousers);
    p.setPen(pen(kShoe, 7));
    drawLeg(p, QPointF(34, 96), -2, -2, kTrousers);
    p.setPen(pen(kOutline, 1.2));
    p.setBrush(kShirt);
    p.drawRoundedRect(QRectF(15, 40, 26, 58), 9, 9);
    p.setPen(pen(QColor(0x8a, 0x4a, 0x12), 2.5));
    p.drawLine(QPointF(20, 42), QPointF(20, 66));
    p.drawLine(QPointF(36, 42), QPointF(36, 66));
    // Frame 6 lets both arms hang 12 degrees out; frame 7 raises the right arm with the upper arm
    // at 150 and the forearm at 185 degrees, so the elbow sits up and out and the hand nearly
    // straight above it.
    drawArm(p, QPointF(17, 47), -12, -4, kShirt);
    if (frame == 6)
        drawArm(p, QPointF(39, 47), 12, 4, kShirt);
    else
        drawArm(p, QPointF(39, 47), 150, 185, kShirt);
    // The head goes on last so it overlaps the top of the body.
    drawFrontHead(p, c);
}

// ---- Door -------------------------------------------------------------------------------------

void drawDoorFrame(QPainter& p, int frame)
{
    // The lit opening spans x 5..51 and y 5..168 of the 56 x 168 frame; the jambs and lintel drawn
    // at the end cover its edges.
    const QRectF opening(5, 5, 46, 163);
    // the light behind the door
    QLinearGradient light(0, 5, 0, 168);
    light.setColorAt(0, QColor(0xff, 0xfb, 0xe0));
    light.setColorAt(1, QColor(0xff, 0xe0, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(opening);
    // the leaf turns on its left hinge towards the user
    const qreal angle = qDegreesToRadians(std::array<qreal, 5>{0, 35, 55, 72, 84}[frame]);
    // The leaf's visible width shrinks with the cosine while its free edge grows by 10 *
    // sin(angle) above and below, a perspective effect as it swings towards the viewer: frame 0 is
    // the closed 46-pixel leaf, frame 2 (55 degrees) is about 26.4 wide and grows 8.2, frame 4 (84
    // degrees) is only 4.8 wide.
    const qreal w = 46 * qCos(angle);
    const qreal grow = 10 * qSin(angle);
    QPolygonF leaf;
    leaf << QPointF(5, 5) << QPointF(5 + w, 5 - grow) << QPointF(5 + w, 168 + grow) << QPointF(5, 168);
    // qMax keeps the gradient at least one pixel long.
    QLinearGradient wood(5, 0, 5 + qMax(w, 1.0), 0);
    wood.setColorAt(0, QColor(0x9c, 0x5a, 0x2c));
    wood.setColorAt(1, QColor(0xb8, 0x74, 0x3c));
    p.setPen(pen(QColor(0x5a, 0x30, 0x14), 1.5));
    p.setBrush(wood);
    p.drawPolygon(leaf);
    // Panels and knob are skipped once the leaf is 8 pixels or narrower, which only frame 4
    // reaches.
    if (w > 8) {
        // two sunk panels and the knob, squeezed with the leaf
        auto at = [&](qreal fx, qreal y) {
            const qreal x = 5 + fx * w;
            return QPointF(x, y + (y < 86 ? -1 : 1) * grow * fx * qAbs(y - 86) / 82);
        };
        p.setPen(pen(QColor(0x6e, 0x3a, 0x18), 1.2));
        p.setBrush(QColor(0x8a, 0x4c, 0x22));
        for (auto [top, bottom] : {std::pair{16.0, 78.0}, std::pair{94.0, 156.0}}) {
            QPolygonF panel;
            panel << at(0.18, top) << at(0.82, top) << at(0.82, bottom) << at(0.18, bottom);
            p.drawPolygon(panel);
        }
        p.setPen(pen(QColor(0x7a, 0x5a, 0x10), 1));
        p.setBrush(QColor(0xf0, 0xc8, 0x30));
        // The knob's horizontal radius narrows with the leaf, from 3.8 pixels when closed towards
        // 1.
        p.drawEllipse(at(0.86, 88), 2.8 * w / 46 + 1, 3);
    }
    // the frame
    p.setPen(Qt::NoPen);
    // The frame goes on last, so the lintel hides the part of the leaf that grows above y = 5;
    // there is no sill, and growth below 168 falls outside the image.
    p.setBrush(QColor(0x5a, 0x30, 0x14));
    p.drawRect(QRectF(0, 0, 56, 5));
    p.drawRect(QRectF(0, 0, 5, 168));
    p.drawRect(QRectF(51, 0, 5, 168));
}

// ---- Icons --------------------------------------------------------------------------------------
// Each icon is drawn on a 30 x 30 grid; the branch icons reuse some at a larger scale.

QPainterPath star(QPointF c, qreal r1, qreal r2, int points)
{
    // Alternates outer radius r1 and inner radius r2 over 2 * points vertices, starting straight
    // up and turning by 180 / points degrees each step; five points give ten vertices 36 degrees
    // apart.
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const qreal r = i % 2 ? r2 : r1;
        const QPointF pt = c + QPointF(r * qCos(a), r * qSin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

void gear(QPainter& p, QPointF c, qreal r, const QColor& col)
{
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = i * 2 * M_PI / (teeth * 4);
        // Of every four consecutive vertices two sit on the rim and two at 78 percent of the
        // radius, giving 8 flat-topped teeth from 32 vertices 11.25 degrees apart.
        const qreal rr = (i % 4 < 2) ? r : r * 0.78;
        const QPointF pt = c + QPointF(rr * qCos(a), rr * qSin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    // The hub circle added under odd-even filling becomes a hole through which the background
    // shows.
    path.addEllipse(c, r * 0.32, r * 0.32);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(col.darker(140), 1));
    p.setBrush(col);
    p.drawPath(path);
}

// Draws icon i on a 30 x 30 cell; the ink pen set first applies to every case that does not set
// its own. The strip asks for 44 icons, one per case 0..43, and branchIcon reuses a few of them.
void icon(QPainter& p, int i)
{
    const QColor ink(0x30, 0x30, 0x40);
    p.setPen(pen(ink, 1.5));
    switch (i) {
    case 0:  // gear: mechanical manufacturing
        gear(p, {15, 15}, 12, QColor(0x8a, 0x9b, 0xab));
        break;
    case 1: {  // leaf under a magnifier: agriculture and nature, and the scientific itinerary
        QPainterPath leaf;
        leaf.moveTo(3, 23);
        leaf.cubicTo(2, 9, 12, 3, 21, 3);
        leaf.cubicTo(22, 12, 16, 23, 3, 23);
        p.setBrush(QColor(0x4c, 0xaf, 0x50));
        p.setPen(pen(QColor(0x2e, 0x7d, 0x32), 1.2));
        p.drawPath(leaf);
        // The same dark green pen draws the midrib and two veins over the filled leaf.
        p.drawLine(QPointF(3, 23), QPointF(17, 8));
        p.drawLine(QPointF(9, 17), QPointF(9, 11));
        p.drawLine(QPointF(12, 14), QPointF(17, 15));
        // The handle is drawn before the lens, so the translucent glass (alpha 150) lies over its
        // inner end and over the leaf.
        p.setPen(pen(QColor(0x45, 0x5a, 0x64), 3));
        p.drawLine(QPointF(23.5, 23.5), QPointF(28, 28));
        p.setPen(pen(QColor(0x45, 0x5a, 0x64), 1.6));
        p.setBrush(QColor(0xb3, 0xe5, 0xfc, 150));
        p.drawEllipse(QPointF(19.5, 19.5), 5.5, 5.5);
        break;
    }
    case 2:  // sheet with lines: administration
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 16, 23));
        p.setPen(pen(QColor(0x1e, 0x6f, 0xc8), 1.5));
        // Four text lines at y 9, 13, 17 and 21.
        for (int y = 9; y <= 21; y += 4) p.drawLine(QPointF(10, y), QPointF(20, y));
        p.setBrush(QColor(0xf4, 0xb4, 0x00));
        p.setPen(pen(ink, 1));
        // A small yellow square over the lower right corner of the sheet.
        p.drawRect(QRectF(17, 18, 9, 9));
        break;
    case 3:  // shopping cart: commerce
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(0xc6, 0x28, 0x28), 2));
        // Handle and bottom rail form one open polyline; the basket is then filled in the same red
        // pen.
        p.drawPolyline(QPolygonF() << QPointF(3, 6) << QPointF(7, 6) << QPointF(11, 20) << QPointF(24, 20));
        p.setBrush(QColor(0xef, 0x9a, 0x9a));
        p.drawPolygon(QPolygonF() << QPointF(8, 9) << QPointF(27, 9) << QPointF(24, 17) << QPointF(10, 17));
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 25), 2.5, 2.5);
        p.drawEllipse(QPointF(22, 25), 2.5, 2.5);
        break;
    case 4:  // plug and screen: electricity, electronics and computing
        p.setBrush(QColor(0x37, 0x47, 0x4f));
        p.drawRoundedRect(QRectF(3, 4, 19, 14), 2, 2);
        p.setBrush(QColor(0x81, 0xd4, 0xfa));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(5, 6, 15, 10));
        p.setPen(pen(ink, 1.5));
        p.drawLine(QPointF(12.5, 18), QPointF(12.5, 22));
        p.drawLine(QPointF(8, 23), QPointF(17, 23));
        p.setBrush(QColor(0xff, 0xc1, 0x07));
        p.setPen(pen(QColor(0xe6, 0x51, 0x00), 1));
        // The bolt overlaps the screen's right edge.
        p.drawPolygon(QPolygonF() << QPointF(22, 10) << QPointF(16, 20) << QPointF(21, 20) << QPointF(18, 28)
                                  << QPointF(27, 17) << QPointF(22, 17) << QPointF(26, 10));
        break;
    case 5:  // globe
        p.setBrush(QColor(0x42, 0xa5, 0xf5));
        p.drawEllipse(QPointF(15, 15), 12, 12);
        p.setBrush(QColor(0x66, 0xbb, 0x6a));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(11, 11), 5, 4);
        p.drawEllipse(QPointF(19, 19), 5, 6);
        p.setPen(pen(QColor(0x0d, 0x47, 0xa1), 1));
        p.setBrush(Qt::NoBrush);
        // A meridian ellipse and the equator go over the continents.
        p.drawEllipse(QPointF(15, 15), 5, 12);
        p.drawLine(QPointF(3, 15), QPointF(27, 15));
        break;
    case 6:  // musical note
        p.setBrush(ink);
        p.drawEllipse(QPointF(9, 23), 4.5, 3.5);
        p.drawEllipse(QPointF(21, 20), 4.5, 3.5);
        p.setPen(pen(ink, 2));
        p.drawLine(QPointF(13, 23), QPointF(13, 6));
        p.drawLine(QPointF(25, 20), QPointF(25, 3));
        p.setPen(pen(ink, 4));
        // The thick line is the beam joining both stems.
        p.drawLine(QPointF(13, 6), QPointF(25, 3));
        break;
    case 7:  // mountain and pick: extractive industries
        p.setBrush(QColor(0x8d, 0x6e, 0x63));
        p.drawPolygon(QPolygonF() << QPointF(2, 27) << QPointF(12, 8) << QPointF(17, 16) << QPointF(21, 11)
                                  << QPointF(28, 27));
        p.setPen(pen(QColor(0x45, 0x5a, 0x64), 2.5));
        p.drawLine(QPointF(9, 25), QPointF(22, 12));
        p.setPen(pen(QColor(0x90, 0xa4, 0xae), 2.5));
        p.drawArc(QRectF(14, 5, 16, 16), 100 * 16, 140 * 16);
        break;
    case 8:  // car: transport and vehicles
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        p.drawRoundedRect(QRectF(3, 13, 24, 9), 3, 3);
        p.drawPolygon(QPolygonF() << QPointF(8, 13) << QPointF(11, 7) << QPointF(20, 7) << QPointF(23, 13));
        p.setBrush(QColor(0xbb, 0xde, 0xfb));
        p.drawPolygon(QPolygonF() << QPointF(11, 12) << QPointF(13, 9) << QPointF(19, 9) << QPointF(21, 12));
        p.setBrush(ink);
        p.drawEllipse(QPointF(9, 22), 3, 3);
        p.drawEllipse(QPointF(21, 22), 3, 3);
        break;
    case 9: {  // palette and ball: arts and crafts, and the statement about creating
        QPainterPath pal;
        pal.addEllipse(QRectF(1, 2, 22, 17));
        QPainterPath hole;
        hole.addEllipse(QRectF(13, 11, 5, 4));
        p.setBrush(QColor(0xd7, 0xb8, 0x8c));
        // Subtracting the hole leaves a real gap for the thumb instead of a painted spot.
        p.drawPath(pal.subtracted(hole));
        p.setPen(Qt::NoPen);
        const QColor dots[] = {QColor(0xe5, 0x39, 0x35), QColor(0x1e, 0x88, 0xe5), QColor(0xfd, 0xd8, 0x35),
                               QColor(0x43, 0xa0, 0x47)};
        const QPointF at[] = {{6, 8}, {11, 6}, {17, 7}, {6, 14}};
        for (int k = 0; k < 4; ++k) {
            p.setBrush(dots[k]);
            p.drawEllipse(at[k], 2.2, 2.2);
        }
        // a basketball at the lower right
        p.setBrush(QColor(0xfb, 0x8c, 0x00));
        p.setPen(pen(QColor(0x5d, 0x2c, 0x0c), 1.2));
        p.drawEllipse(QPointF(21.5, 21.5), 7, 7);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(14.5, 21.5), QPointF(28.5, 21.5));
        p.drawLine(QPointF(21.5, 14.5), QPointF(21.5, 28.5));
        // Two side arcs, facing each other, complete the ball's seams.
        p.drawArc(QRectF(11, 15.5, 7, 12), -60 * 16, 120 * 16);
        p.drawArc(QRectF(25, 15.5, 7, 12), 120 * 16, 120 * 16);
        break;
    }
    case 10:  // magnifier over a place mark: looking for centres
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        {
            QPainterPath mark;
            mark.moveTo(11, 24);
            mark.cubicTo(4, 15, 4, 5, 11, 5);
            mark.cubicTo(18, 5, 18, 15, 11, 24);
            p.drawPath(mark);
        }
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(11, 11), 2.5, 2.5);
        // Translucent white glass over the mark.
        p.setBrush(QColor(255, 255, 255, 150));
        p.setPen(pen(QColor(0x37, 0x47, 0x4f), 2));
        p.drawEllipse(QPointF(19, 17), 6, 6);
        p.setPen(pen(QColor(0x37, 0x47, 0x4f), 3));
        p.drawLine(QPointF(23.5, 21.5), QPointF(28, 26));
        break;
    case 11:  // calculator
        p.setBrush(QColor(0x54, 0x6e, 0x7a));
        p.drawRoundedRect(QRectF(7, 3, 16, 24), 2, 2);
        p.setBrush(QColor(0xc5, 0xe1, 0xa5));
        p.drawRect(QRectF(9, 5, 12, 5));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) p.drawRect(QRectF(9.5 + c * 4, 12.5 + r * 4.5, 3, 3));
        break;
    case 12:  // computer: computing and communications
        p.setBrush(QColor(0x37, 0x47, 0x4f));
        p.drawRoundedRect(QRectF(3, 4, 24, 17), 2, 2);
        p.setBrush(QColor(0x4f, 0xc3, 0xf7));
        p.drawRect(QRectF(5.5, 6.5, 19, 12));
        p.setBrush(QColor(0x37, 0x47, 0x4f));
        p.drawRect(QRectF(12, 21, 6, 3));
        p.drawRoundedRect(QRectF(7, 24, 16, 3), 1, 1);
        break;
    case 13:  // atom
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(0x00, 0x89, 0x7b), 1.6));
        for (int a = 0; a < 3; ++a) {
            // Each orbit is the same ellipse turned by 0, 60 and 120 degrees about the centre;
            // save and restore undo each turn before the next one.
            p.save();
            p.translate(15, 15);
            p.rotate(a * 60);
            p.drawEllipse(QPointF(0, 0), 12, 4.5);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        p.drawEllipse(QPointF(15, 15), 3, 3);
        break;
    case 14:  // two people: community services
        p.setBrush(QColor(0xff, 0x8f, 0x00));
        p.drawEllipse(QPointF(10, 9), 4, 4);
        // Upper halves of ellipses serve as shoulders; the lower halves are never drawn.
        p.drawPie(QRectF(3, 15, 14, 20), 0, 180 * 16);
        p.setBrush(QColor(0x00, 0x96, 0x88));
        p.drawEllipse(QPointF(20, 9), 4, 4);
        p.drawPie(QRectF(13, 15, 14, 20), 0, 180 * 16);
        break;
    case 15:  // scales
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(0x79, 0x55, 0x48), 1.8));
        p.drawLine(QPointF(15, 4), QPointF(15, 25));
        p.drawLine(QPointF(9, 26), QPointF(21, 26));
        p.drawLine(QPointF(5, 8), QPointF(25, 8));
        p.drawLine(QPointF(5, 8), QPointF(2, 17));
        p.drawLine(QPointF(5, 8), QPointF(8, 17));
        p.drawLine(QPointF(25, 8), QPointF(22, 17));
        p.drawLine(QPointF(25, 8), QPointF(28, 17));
        p.setBrush(QColor(0xff, 0xca, 0x28));
        // Lower-half chords form the two pans.
        p.drawChord(QRectF(1, 12, 8, 9), 180 * 16, 180 * 16);
        p.drawChord(QRectF(21, 12, 8, 9), 180 * 16, 180 * 16);
        break;
    case 16:  // cross: health
        p.setPen(pen(QColor(0xb7, 0x1c, 0x1c), 1));
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        p.drawPolygon(QPolygonF() << QPointF(11, 3) << QPointF(19, 3) << QPointF(19, 11) << QPointF(27, 11)
                                  << QPointF(27, 19) << QPointF(19, 19) << QPointF(19, 27) << QPointF(11, 27)
                                  << QPointF(11, 19) << QPointF(3, 19) << QPointF(3, 11) << QPointF(11, 11));
        break;
    case 17: {  // blackboard and a pupil: the educational and social itinerary
        p.setPen(pen(QColor(0x8d, 0x6e, 0x63), 1.5));
        p.setBrush(QColor(0x2e, 0x7d, 0x32));
        p.drawRect(QRectF(2, 3, 22, 15));
        p.setPen(pen(Qt::white, 1.2));
        // "a b c" in chalk
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(7, 11), 2, 2);
        p.drawLine(QPointF(9, 9), QPointF(9, 13));
        p.drawLine(QPointF(12, 7), QPointF(12, 13));
        p.drawEllipse(QPointF(14, 11), 2, 2);
        p.drawArc(QRectF(17, 9, 4, 4), 45 * 16, 270 * 16);
        // the pupil in front of the board
        p.setPen(pen(QColor(0x6d, 0x2c, 0x0c), 1));
        p.setBrush(QColor(0xff, 0xcc, 0x80));
        p.drawEllipse(QPointF(23, 17), 3.5, 3.5);
        p.setBrush(QColor(0xe9, 0x1e, 0x63));
        p.drawPie(QRectF(16, 21, 14, 14), 0, 180 * 16);
        p.setPen(pen(ink, 2));
        p.drawLine(QPointF(2, 27), QPointF(15, 27));
        break;
    }
    case 18:  // chef's hat: hospitality and tourism
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 11), 6, 6);
        p.drawEllipse(QPointF(20, 11), 6, 6);
        p.drawEllipse(QPointF(15, 8), 6, 6);
        p.setPen(Qt::NoPen);
        // A pen-less white rectangle covers the lower outlines of the three puffs so they read as
        // one cap; the band is then outlined below it.
        p.drawRect(QRectF(9, 12, 12, 8));
        p.setPen(pen(ink, 1.5));
        p.drawRect(QRectF(9, 18, 12, 7));
        break;
    case 19: {  // wheat ear: food industries
        p.setPen(pen(QColor(0x9e, 0x7b, 0x1e), 1.6));
        p.drawLine(QPointF(15, 28), QPointF(15, 4));
        p.setBrush(QColor(0xf9, 0xa8, 0x25));
        p.setPen(pen(QColor(0x9e, 0x7b, 0x1e), 1));
        // Four pairs of grains, 4.5 pixels apart up the stalk, each grain turned 35 degrees out
        // from its attachment point.
        for (int k = 0; k < 4; ++k) {
            const qreal y = 8 + k * 4.5;
            p.save();
            p.translate(15, y);
            p.rotate(-35);
            p.drawEllipse(QPointF(-5, 0), 4, 2.2);
            p.restore();
            p.save();
            p.translate(15, y);
            p.rotate(35);
            p.drawEllipse(QPointF(5, 0), 4, 2.2);
            p.restore();
        }
        break;
    }
    case 20:  // pencil
        p.save();
        p.translate(15, 15);
        // Drawn upright around the origin and turned 45 degrees about the icon centre: the body,
        // then the tip below it and the eraser above it.
        p.rotate(45);
        p.setBrush(QColor(0xfb, 0xc0, 0x2d));
        p.drawRect(QRectF(-3.5, -12, 7, 18));
        p.setBrush(QColor(0xff, 0xe0, 0xb2));
        p.drawPolygon(QPolygonF() << QPointF(-3.5, 6) << QPointF(3.5, 6) << QPointF(0, 12));
        p.setBrush(QColor(0xf4, 0x8f, 0xb1));
        p.drawRect(QRectF(-3.5, -14, 7, 3));
        p.restore();
        break;
    case 21:  // flask: chemistry, and the statement about the laboratory
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(12, 3) << QPointF(18, 3) << QPointF(18, 11) << QPointF(26, 26)
                                  << QPointF(4, 26) << QPointF(12, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7c, 0xb3, 0x42));
        // The liquid fills the lower part of the flask, inside its walls.
        p.drawPolygon(QPolygonF() << QPointF(8.5, 18) << QPointF(21.5, 18) << QPointF(24.5, 24.5)
                                  << QPointF(5.5, 24.5));
        break;
    case 22: {  // theatre mask
        QPainterPath mask;
        mask.moveTo(5, 5);
        mask.cubicTo(12, 8, 18, 8, 25, 5);
        mask.cubicTo(27, 18, 21, 27, 15, 27);
        mask.cubicTo(9, 27, 3, 18, 5, 5);
        p.setBrush(QColor(0xff, 0xd5, 0x4f));
        p.drawPath(mask);
        p.setBrush(ink);
        p.drawEllipse(QPointF(11, 13), 2.2, 1.6);
        p.drawEllipse(QPointF(19, 13), 2.2, 1.6);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(10, 15, 10, 7), 200 * 16, 140 * 16);
        break;
    }
    case 23:  // open book and quill: humanities
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(15, 11) << QPointF(3, 8) << QPointF(3, 25) << QPointF(15, 28));
        p.drawPolygon(QPolygonF() << QPointF(15, 11) << QPointF(27, 8) << QPointF(27, 25) << QPointF(15, 28));
        p.setPen(pen(QColor(0x8d, 0x6e, 0x63), 1));
        // Text lines on both pages at y 15, 19 and 23, each sloping down towards the spine.
        for (int y = 15; y <= 23; y += 4) {
            p.drawLine(QPointF(5, y - 2), QPointF(13, y));
            p.drawLine(QPointF(17, y), QPointF(25, y - 2));
        }
        p.setPen(pen(ink, 1));
        p.setBrush(QColor(0x90, 0xca, 0xf9));
        {
            QPainterPath feather;
            feather.moveTo(14, 14);
            feather.cubicTo(16, 8, 21, 3, 27, 2);
            feather.cubicTo(25, 8, 20, 12, 14, 14);
            p.drawPath(feather);
        }
        break;
    case 24:  // speech bubbles: languages and communication
        p.setBrush(QColor(0x81, 0xd4, 0xfa));
        p.drawRoundedRect(QRectF(2, 3, 17, 12), 4, 4);
        // Each bubble has a small triangular tail; the second bubble overlaps the first.
        p.drawPolygon(QPolygonF() << QPointF(6, 14) << QPointF(5, 19) << QPointF(10, 14));
        p.setBrush(QColor(0xff, 0xcc, 0x80));
        p.drawRoundedRect(QRectF(11, 12, 17, 12), 4, 4);
        p.drawPolygon(QPolygonF() << QPointF(23, 23) << QPointF(25, 28) << QPointF(19, 23));
        p.setPen(pen(ink, 1.2));
        p.drawLine(QPointF(6, 8), QPointF(15, 8));
        p.drawLine(QPointF(15, 17), QPointF(24, 17));
        break;
    case 25:  // briefcase and coin: economy and business
        p.setBrush(QColor(0x6d, 0x4c, 0x41));
        p.drawRoundedRect(QRectF(2, 9, 21, 15), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(9, 5, 7, 5), 1.5, 1.5);
        p.setBrush(QColor(0xff, 0xca, 0x28));
        p.setPen(pen(QColor(0xf5, 0x7f, 0x17), 1.2));
        p.drawEllipse(QPointF(22, 21), 6.5, 6.5);
        p.setPen(pen(QColor(0xf5, 0x7f, 0x17), 1.5));
        // An open arc crossed by two short bars is drawn on the coin.
        p.drawArc(QRectF(19, 17, 6, 8), 60 * 16, 240 * 16);
        p.drawLine(QPointF(18.5, 20), QPointF(23, 20));
        p.drawLine(QPointF(18.5, 22.5), QPointF(23, 22.5));
        break;
    case 26: {  // musical note and mask: music and performing arts
        p.setBrush(ink);
        p.drawEllipse(QPointF(7, 24), 4, 3);
        p.setPen(pen(ink, 2));
        p.drawLine(QPointF(10.5, 24), QPointF(10.5, 5));
        p.drawLine(QPointF(10.5, 5), QPointF(16, 9));
        QPainterPath mask;
        mask.moveTo(14, 13);
        mask.cubicTo(19, 15, 23, 15, 28, 13);
        mask.cubicTo(29, 23, 25, 28, 21, 28);
        mask.cubicTo(17, 28, 13, 23, 14, 13);
        p.setPen(pen(ink, 1.2));
        p.setBrush(QColor(0xff, 0xd5, 0x4f));
        p.drawPath(mask);
        p.setBrush(ink);
        p.drawEllipse(QPointF(18, 18), 1.5, 1.1);
        p.drawEllipse(QPointF(24, 18), 1.5, 1.1);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(17.5, 19, 7, 5), 200 * 16, 140 * 16);
        break;
    }
    case 27:  // brush and pencil on a canvas: plastic arts and design
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 3, 18, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        p.drawEllipse(QPointF(9, 9), 3, 3);
        p.setBrush(QColor(0x1e, 0x88, 0xe5));
        p.drawRect(QRectF(11, 12, 7, 6));
        p.setPen(pen(QColor(0x8d, 0x5a, 0x2b), 2.5));
        p.drawLine(QPointF(12, 27), QPointF(25, 12));
        p.setPen(pen(ink, 1));
        p.setBrush(QColor(0x43, 0xa0, 0x47));
        p.drawEllipse(QPointF(26, 10.5), 2.5, 2.5);
        p.setPen(pen(QColor(0xfd, 0xd8, 0x35), 2.5));
        p.drawLine(QPointF(20, 28), QPointF(28, 19));
        break;
    case 28: {  // plan of a house and a pencil: building and civil works, and the applied arts
        p.setPen(pen(QColor(0x15, 0x65, 0xc0), 1));
        p.setBrush(QColor(0x42, 0xa5, 0xf5));
        p.drawRect(QRectF(2, 3, 20, 24));
        p.setPen(pen(Qt::white, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF() << QPointF(5, 14) << QPointF(12, 7) << QPointF(19, 14));
        p.drawRect(QRectF(7, 14, 10, 9));
        p.drawRect(QRectF(10.5, 17.5, 3, 5.5));
        // the pencil across the lower right corner
        p.save();
        p.translate(21, 19);
        p.rotate(45);
        p.setPen(pen(QColor(0x5d, 0x40, 0x37), 1));
        p.setBrush(QColor(0xff, 0xc1, 0x07));
        p.drawRect(QRectF(-2.5, -9, 5, 12));
        p.setBrush(QColor(0xf8, 0xbb, 0xd0));
        p.drawRect(QRectF(-2.5, -11, 5, 2));
        p.setBrush(QColor(0xff, 0xe0, 0xb2));
        p.drawPolygon(QPolygonF() << QPointF(-2.5, 3) << QPointF(2.5, 3) << QPointF(0, 8));
        p.restore();
        break;
    }
    case 29:  // building with columns: law and politics
        p.setBrush(QColor(0xcf, 0xd8, 0xdc));
        p.drawPolygon(QPolygonF() << QPointF(2, 10) << QPointF(15, 3) << QPointF(28, 10));
        p.drawRect(QRectF(3, 10, 24, 3));
        p.drawRect(QRectF(2, 24, 26, 3));
        p.setPen(pen(QColor(0x54, 0x6e, 0x7a), 2.5));
        // Columns at x 7, 12, 17 and 22.
        for (int x = 7; x <= 23; x += 5) p.drawLine(QPointF(x, 14), QPointF(x, 23));
        break;
    case 30:  // light bulb
        p.setBrush(QColor(0xff, 0xee, 0x58));
        p.drawEllipse(QPointF(15, 12), 8, 8);
        p.setBrush(QColor(0x90, 0xa4, 0xae));
        p.drawRect(QRectF(11, 19, 8, 7));
        break;
    case 31:  // ball: physical activities and sport, and the sports itinerary
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(15, 15), 12, 12);
        p.setBrush(ink);
        // The filled star at the centre, then five lines from its outer points out to near the
        // rim.
        p.drawPath(star({15, 15}, 5, 3, 5));
        p.setPen(pen(ink, 1));
        for (int k = 0; k < 5; ++k) {
            // Same angles as the star's outer points, so each line starts at one of its tips.
            const qreal a = -M_PI / 2 + k * 2 * M_PI / 5;
            p.drawLine(QPointF(15 + 5 * qCos(a), 15 + 5 * qSin(a)), QPointF(15 + 11 * qCos(a), 15 + 11 * qSin(a)));
        }
        break;
    case 32:  // printer: graphic arts
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 12, 9));
        p.setBrush(QColor(0x60, 0x7d, 0x8b));
        p.drawRoundedRect(QRectF(3, 11, 24, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 18, 12, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0xbc, 0xd4));
        p.drawRect(QRectF(11, 21, 3, 3));
        p.setBrush(QColor(0xe9, 0x1e, 0x63));
        p.drawRect(QRectF(14, 21, 3, 3));
        p.setBrush(QColor(0xff, 0xeb, 0x3b));
        p.drawRect(QRectF(17, 21, 3, 3));
        break;
    case 33:  // lightning: electricity and electronics
        p.setPen(pen(QColor(0xf5, 0x7f, 0x17), 1));
        p.setBrush(QColor(0xff, 0xd6, 0x00));
        p.drawPolygon(QPolygonF() << QPointF(18, 2) << QPointF(6, 17) << QPointF(14, 17) << QPointF(11, 28)
                                  << QPointF(24, 12) << QPointF(16, 12));
        break;
    case 34:  // sun and drop: energy and water
        p.setPen(pen(QColor(0xff, 0x8f, 0x00), 1.5));
        p.setBrush(QColor(0xff, 0xca, 0x28));
        p.drawEllipse(QPointF(10, 10), 5, 5);
        // Eight rays 45 degrees apart, from 7 to 9.5 pixels out, in the sun's outline pen.
        for (int k = 0; k < 8; ++k) {
            const qreal a = k * M_PI / 4;
            p.drawLine(QPointF(10 + 7 * qCos(a), 10 + 7 * qSin(a)), QPointF(10 + 9.5 * qCos(a), 10 + 9.5 * qSin(a)));
        }
        {
            QPainterPath drop;
            drop.moveTo(21, 12);
            drop.cubicTo(24, 18, 27, 21, 27, 23);
            drop.cubicTo(27, 30, 15, 30, 15, 23);
            drop.cubicTo(15, 21, 18, 18, 21, 12);
            p.setPen(pen(QColor(0x15, 0x65, 0xc0), 1));
            p.setBrush(QColor(0x42, 0xa5, 0xf5));
            p.drawPath(drop);
        }
        break;
    case 35: {  // wrench: installation and maintenance
        QPainterPath w;
        w.addEllipse(QPointF(21, 9), 7, 7);
        QPainterPath jaw;
        jaw.addRect(QRectF(19, 1, 5, 8));
        // Cutting a slot out of the top of the head gives the open jaw.
        w = w.subtracted(jaw);
        p.save();
        p.setBrush(QColor(0x78, 0x90, 0x9c));
        p.setPen(pen(ink, 1));
        p.drawPath(w);
        p.setPen(pen(QColor(0x78, 0x90, 0x9c), 5));
        // The handle is a thick line in the head's colour.
        p.drawLine(QPointF(16, 14), QPointF(5, 25));
        p.restore();
        break;
    }
    case 36:  // camera: image and sound
        p.setBrush(QColor(0x42, 0x42, 0x42));
        p.drawRoundedRect(QRectF(3, 9, 24, 16), 3, 3);
        p.drawRect(QRectF(10, 6, 9, 4));
        p.setBrush(QColor(0x90, 0xca, 0xf9));
        p.drawEllipse(QPointF(15, 17), 5.5, 5.5);
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(23, 12), 1.5, 1.5);
        break;
    case 37:  // scissors: personal image
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(0xd8, 0x1b, 0x60), 2));
        p.drawEllipse(QPointF(8, 22), 4, 4);
        p.drawEllipse(QPointF(22, 22), 4, 4);
        p.setPen(pen(QColor(0x78, 0x90, 0x9c), 2.2));
        p.drawLine(QPointF(11, 19), QPointF(22, 3));
        p.drawLine(QPointF(19, 19), QPointF(8, 3));
        break;
    case 38:  // tree: wood and furniture
        p.setBrush(QColor(0x79, 0x55, 0x48));
        p.drawRect(QRectF(13, 18, 4, 10));
        p.setBrush(QColor(0x38, 0x8e, 0x3c));
        p.drawEllipse(QPointF(15, 12), 10, 9);
        break;
    case 39:  // anchor: sea and fishing
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(0x15, 0x65, 0xc0), 2.2));
        p.drawEllipse(QPointF(15, 5), 2.5, 2.5);
        p.drawLine(QPointF(15, 8), QPointF(15, 26));
        p.drawLine(QPointF(10, 12), QPointF(20, 12));
        // The lower half of an ellipse forms the flukes.
        p.drawArc(QRectF(5, 12, 20, 15), 180 * 16, 180 * 16);
        break;
    case 40: {  // shield: safety and environment
        QPainterPath s;
        s.moveTo(15, 2);
        s.lineTo(26, 6);
        s.cubicTo(26, 17, 22, 24, 15, 28);
        s.cubicTo(8, 24, 4, 17, 4, 6);
        s.closeSubpath();
        p.setBrush(QColor(0x43, 0xa0, 0x47));
        p.drawPath(s);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Qt::white, 2.5));
        // A white check mark over the shield.
        p.drawPolyline(QPolygonF() << QPointF(10, 15) << QPointF(14, 19) << QPointF(21, 10));
        break;
    }
    case 41:  // shirt: textiles
        p.setBrush(QColor(0xab, 0x47, 0xbc));
        p.drawPolygon(QPolygonF() << QPointF(10, 3) << QPointF(15, 6) << QPointF(20, 3) << QPointF(28, 8)
                                  << QPointF(25, 13) << QPointF(22, 11) << QPointF(22, 27) << QPointF(8, 27)
                                  << QPointF(8, 11) << QPointF(5, 13) << QPointF(2, 8));
        break;
    case 42:  // vase: glass and ceramics
        p.setBrush(QColor(0x26, 0xa6, 0x9a));
        {
            QPainterPath v;
            v.moveTo(11, 3);
            v.lineTo(19, 3);
            v.cubicTo(18, 8, 26, 12, 25, 19);
            v.cubicTo(24, 25, 20, 27, 15, 27);
            v.cubicTo(10, 27, 6, 25, 5, 19);
            v.cubicTo(4, 12, 12, 8, 11, 3);
            p.drawPath(v);
        }
        p.setPen(pen(QColor(0xb2, 0xdf, 0xdb), 1.5));
        p.drawLine(QPointF(7, 18), QPointF(23, 18));
        break;
    case 43:  // back arrow
        p.setPen(pen(QColor(0x1e, 0x88, 0xe5), 1));
        p.setBrush(QColor(0x64, 0xb5, 0xf6));
        // The arrow points left, its tip at x 3.
        p.drawPolygon(QPolygonF() << QPointF(3, 15) << QPointF(14, 4) << QPointF(14, 10) << QPointF(27, 10)
                                  << QPointF(27, 20) << QPointF(14, 20) << QPointF(14, 26));
        break;
    }
}

// Degree list icons, 16 x 16: 0 and 2 selected nodes, 1 degree node, 3 bullet, 4 heading node,
// 5 a place (the places lists of the vocational windows).
void degreeIcon(QPainter& p, int i)
{
    const QColor ink(0x30, 0x30, 0x40);
    switch (i) {
    case 0:
    case 2: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xe0, 0x82));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        // Selected nodes draw the highlight square and then fall through to the mortarboard.
        [[fallthrough]];
    }
    case 1:
        // mortarboard
        p.setPen(pen(ink, 0.8));
        // Only case 2 paints the board red; cases 0 and 1 share the dark blue.
        p.setBrush(i == 2 ? QColor(0xc6, 0x28, 0x28) : QColor(0x1a, 0x23, 0x7e));
        p.drawPolygon(QPolygonF() << QPointF(8, 3) << QPointF(15, 6.5) << QPointF(8, 10) << QPointF(1, 6.5));
        p.drawRect(QRectF(4.5, 8, 7, 4));
        p.setPen(pen(QColor(0xff, 0xb3, 0x00), 1));
        // The gold line hangs from the board's right end as the tassel.
        p.drawLine(QPointF(13, 7), QPointF(13, 12));
        break;
    case 3:
        p.setPen(pen(QColor(0x0d, 0x47, 0xa1), 0.8));
        p.setBrush(QColor(0x42, 0xa5, 0xf5));
        p.drawPolygon(QPolygonF() << QPointF(4, 3) << QPointF(13, 8) << QPointF(4, 13));
        break;
    case 4:
        p.setPen(pen(QColor(0xbf, 0x8f, 0x00), 0.8));
        p.setBrush(QColor(0xff, 0xca, 0x28));
        // A tab at the upper left over a wider body.
        p.drawPolygon(QPolygonF() << QPointF(1, 3) << QPointF(6, 3) << QPointF(7.5, 5) << QPointF(15, 5)
                                  << QPointF(15, 14) << QPointF(1, 14));
        break;
    case 5: {
        // map pin
        QPainterPath pin;
        pin.moveTo(8, 15);
        pin.cubicTo(5, 10.5, 3, 8.5, 3, 6);
        // Starting at 180 degrees with a sweep of -180 runs clockwise over the top of the 10-pixel
        // circle, joining the two side curves into the pin's head.
        pin.arcTo(QRectF(3, 1, 10, 10), 180, -180);
        pin.cubicTo(13, 8.5, 11, 10.5, 8, 15);
        p.setPen(pen(QColor(0x8e, 0x00, 0x00), 0.8));
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        p.drawPath(pin);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 6), 2, 2);
        break;
    }
    }
}

// Branches of knowledge, 40 x 40, in the order the degrees window draws them (branch 1 -> 0,
// 2 -> 5, 3 -> 1, 4 -> 4, 5 -> 2, all -> 3): 0 arts and humanities, 1 social and legal,
// 2 health, 3 all degrees, 4 engineering and architecture, 5 sciences, 6 anything else.
// A bridge: the engineering branch.
void bridge(QPainter& p)
{
    // An upper half circle of radius 11 centred at (15, 20) forms the arch, with the deck at y 20,
    // hangers at x 8, 13 and 18, and a blue water line below; drawn on the 30 x 30 icon grid like
    // the reused icons.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(0x37, 0x47, 0x4f), 2));
    p.drawArc(QRectF(4, 9, 22, 22), 0, 180 * 16);
    p.drawLine(QPointF(2, 20), QPointF(28, 20));
    for (int x = 8; x <= 22; x += 5) p.drawLine(QPointF(x, 13), QPointF(x, 20));
    p.setPen(pen(QColor(0x29, 0x79, 0xff), 2));
    p.drawLine(QPointF(2, 26), QPointF(28, 26));
}

void branchIcon(QPainter& p, int i)
{
    const QColor back[] = {QColor(0xf3, 0xe5, 0xf5), QColor(0xef, 0xeb, 0xe9), QColor(0xff, 0xeb, 0xee),
                           QColor(0xff, 0xf8, 0xe1), QColor(0xe3, 0xf2, 0xfd), QColor(0xe0, 0xf2, 0xf1),
                           QColor(0xee, 0xee, 0xee)};
    // Every tile starts from its own pale rounded background outlined 30 percent darker; tiles 3
    // and 6 are drawn here, 4 is the bridge and the rest reuse a 30 x 30 icon.
    p.setPen(pen(back[i].darker(130), 1));
    p.setBrush(back[i]);
    p.drawRoundedRect(QRectF(1, 1, 38, 38), 8, 8);
    if (i == 3) {
        const QColor cols[] = {QColor(0xab, 0x47, 0xbc), QColor(0x42, 0xa5, 0xf5), QColor(0xef, 0x53, 0x50),
                               QColor(0x26, 0xa6, 0x9a)};
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 4; ++k) {
            p.setBrush(cols[k]);
            // Four 11-pixel squares in a 2 x 2 grid starting at 8 and 21, leaving a 2-pixel gap.
            p.drawRoundedRect(QRectF(8 + (k % 2) * 13, 8 + (k / 2) * 13, 11, 11), 2, 2);
        }
        return;
    }
    if (i == 6) {
        p.setPen(pen(QColor(0xf9, 0xa8, 0x25), 1));
        p.setBrush(QColor(0xff, 0xd5, 0x4f));
        p.drawPath(star({20, 21}, 14, 6, 5));
        return;
    }
    // Tile 0 uses icon 22, 1 uses 15, 2 uses 16 and 5 uses 13; the -1 entries belong to tiles 3
    // and 4, which never reach this table.
    const int source[] = {22, 15, 16, -1, -1, 13};
    // The 5-pixel shift centres a 30 x 30 icon in the 40 x 40 tile.
    p.translate(5, 5);
    if (i == 4)
        bridge(p);
    else
        icon(p, source[i]);
}

void drawBubble(QPainter& p)
{
    QPainterPath body;
    // The tail triangle starts under the body and reaches down to (4, 137); uniting it with the
    // body gives one outline, so the stroke does not cross the joint.
    body.addRoundedRect(QRectF(2, 2, 190, 108), 34, 34);
    QPainterPath tail;
    tail.moveTo(34, 100);
    tail.lineTo(4, 137);
    tail.lineTo(64, 104);
    tail.closeSubpath();
    const QPainterPath shape = body.united(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // A translucent black copy shifted 2 pixels down and right goes first as a shadow; it still
    // fits the 195 x 140 image, the body ending at 194 and the tail tip at (6, 139).
    p.drawPath(shape.translated(2, 2));
    p.setPen(pen(QColor(0x50, 0x50, 0x60), 2));
    p.setBrush(Qt::white);
    p.drawPath(shape);
}

bool save(const QImage& img, const QString& dir, const char* name)
{
    // Writes a PNG into dir, printing the written path on stdout or an error on stderr; the result
    // lets main stop at the first failure.
    const QString path = dir + '/' + QLatin1String(name);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exactly one argument, the output folder; a wrong count exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: gensprites OUTPUT_FOLDER\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // The bubble is a single image, so it is painted directly; its painter lives in its own block
    // so it has finished before the image is saved.
    QImage bubble(195, 140, QImage::Format_ARGB32);
    bubble.fill(Qt::transparent);
    {
        QPainter p(&bubble);
        p.setRenderHint(QPainter::Antialiasing);
        drawBubble(p);
    }
    // The && chain stops at the first file that cannot be written, leaving the later ones
    // unwritten, and exit code 1 then reports it.
    const bool ok = save(strip(8, 56, 168, drawWalkFrame), dir, "walk.png")
                    && save(strip(5, 56, 168, drawDoorFrame), dir, "door.png")
                    && save(strip(44, 30, 30, icon), dir, "iconos.png")
                    && save(strip(6, 16, 16, degreeIcon), dir, "grados.png")
                    && save(strip(7, 40, 40, branchIcon), dir, "ramas.png")
                    && save(bubble, dir, "bocadillo.png");
    return ok ? 0 : 1;
}
