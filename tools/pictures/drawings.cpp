#include "drawings.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tavrino::pictures {

namespace {

// The panels' background colour of the program, behind the small pictures.
const QColor kPanel(210, 249, 244);
const QColor kTileTop(214, 234, 242);
const QColor kTileBottom(200, 228, 222);
const QColor kInk(58, 64, 92);

QImage canvas(int w, int h, const QColor &fill)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A picture of the given size and background, painted with antialiasing.
template <class Paint>
QImage painted(int w, int h, const QColor &fill, Paint paint)
{
    QImage image = canvas(w, h, fill);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(p);
    return image;
}

QLinearGradient vertical(double top, double bottom, const QColor &from, const QColor &to)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

// A friendly student: ponytail, green jumper, a blue book under the arm, rucksack straps.
void paintStudent(QPainter &p)
{
    const QColor skin(250, 214, 186), skinShade(236, 190, 160), hair(122, 74, 46), hairLight(150, 98, 62);
    const QColor jumper(96, 176, 150), jumperDark(70, 146, 122), trousers(70, 88, 140), shoe(64, 56, 70);

    // Shadow on the floor
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawEllipse(QRectF(18, 111, 54, 7));

    // Legs and shoes
    p.setBrush(trousers);
    p.drawRoundedRect(QRectF(32, 82, 11, 30), 4, 4);
    p.drawRoundedRect(QRectF(47, 82, 11, 30), 4, 4);
    p.setBrush(shoe);
    p.drawRoundedRect(QRectF(28, 108, 16, 7), 3.5, 3.5);
    p.drawRoundedRect(QRectF(46, 108, 16, 7), 3.5, 3.5);

    // Rucksack behind the body
    p.setBrush(QColor(236, 132, 96));
    p.drawRoundedRect(QRectF(22, 50, 46, 30), 9, 9);

    // Body
    QPainterPath body;
    body.moveTo(28, 88);
    body.cubicTo(26, 70, 28, 56, 45, 53);
    body.cubicTo(62, 56, 64, 70, 62, 88);
    body.closeSubpath();
    p.setBrush(vertical(53, 88, jumper, jumperDark));
    p.drawPath(body);
    // Collar
    p.setBrush(Qt::white);
    QPainterPath collar;
    collar.moveTo(38, 54);
    collar.quadTo(45, 62, 52, 54);
    collar.quadTo(45, 58, 38, 54);
    p.drawPath(collar);
    // Rucksack straps
    p.setPen(QPen(QColor(214, 108, 76), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(35, 56), QPointF(34, 76));
    p.drawLine(QPointF(55, 56), QPointF(56, 76));
    p.setPen(Qt::NoPen);

    // Arms: the left one waves, the right one holds the book
    p.setPen(QPen(jumperDark, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 60), QPointF(18, 46));
    p.drawLine(QPointF(59, 61), QPointF(64, 75));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(16, 43), 4.5, 4.5);
    // Book
    p.save();
    p.translate(62, 74);
    p.rotate(-12);
    p.setBrush(QColor(66, 118, 200));
    p.drawRoundedRect(QRectF(-6, -10, 14, 18), 2, 2);
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(6, -9, 2, 16));
    p.setBrush(QColor(250, 206, 90));
    p.drawRect(QRectF(-3, -6, 7, 3));
    p.restore();
    p.setBrush(skin);
    p.drawEllipse(QPointF(64, 77), 4, 4);

    // Neck and head
    p.setBrush(skinShade);
    p.drawRoundedRect(QRectF(41, 44, 8, 10), 3, 3);
    // Ponytail
    QPainterPath tail;
    tail.moveTo(60, 22);
    tail.cubicTo(76, 20, 78, 38, 70, 46);
    tail.cubicTo(72, 36, 68, 30, 58, 30);
    tail.closeSubpath();
    p.setBrush(hair);
    p.drawPath(tail);
    p.setBrush(QColor(240, 96, 120));
    p.drawEllipse(QPointF(60, 25), 3.2, 3.2);
    // Face
    p.setBrush(skin);
    p.drawEllipse(QRectF(27, 12, 36, 36));
    // Hair with a fringe
    QPainterPath top;
    top.moveTo(26, 32);
    top.cubicTo(22, 10, 44, 2, 56, 8);
    top.cubicTo(66, 12, 67, 24, 63, 32);
    top.cubicTo(58, 22, 52, 20, 46, 22);
    top.cubicTo(40, 18, 34, 20, 26, 32);
    top.closeSubpath();
    p.setBrush(vertical(4, 32, hairLight, hair));
    p.drawPath(top);
    // Eyes
    p.setBrush(kInk);
    p.drawEllipse(QPointF(38.5, 31), 2.6, 3.1);
    p.drawEllipse(QPointF(51.5, 31), 2.6, 3.1);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(39.4, 29.9), 0.9, 0.9);
    p.drawEllipse(QPointF(52.4, 29.9), 0.9, 0.9);
    // Cheeks
    p.setBrush(QColor(244, 150, 150, 120));
    p.drawEllipse(QPointF(34, 37), 3.2, 2.2);
    p.drawEllipse(QPointF(56, 37), 3.2, 2.2);
    // Smile
    p.setPen(QPen(QColor(170, 70, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(40, 39);
    smile.quadTo(45, 44, 50, 39);
    p.drawPath(smile);
    p.setPen(Qt::NoPen);
}

// A small helicopter flying to the right.
void paintHelicopter(QPainter &p)
{
    const QColor bodyTop(255, 196, 84), bodyBottom(238, 140, 52), dark(70, 76, 100);
    p.setPen(Qt::NoPen);
    // Tail boom and fin
    p.setBrush(vertical(9, 16, bodyTop, bodyBottom));
    QPainterPath boom;
    boom.moveTo(44, 10);
    boom.lineTo(12, 11);
    boom.lineTo(12, 14);
    boom.lineTo(44, 17);
    boom.closeSubpath();
    p.drawPath(boom);
    QPainterPath fin;
    fin.moveTo(6, 4);
    fin.lineTo(12, 4);
    fin.lineTo(16, 12);
    fin.lineTo(10, 15);
    fin.closeSubpath();
    p.drawPath(fin);
    // Tail rotor
    p.setBrush(QColor(120, 130, 150, 150));
    p.drawEllipse(QPointF(8, 12), 4.5, 4.5);
    p.setBrush(dark);
    p.drawEllipse(QPointF(8, 12), 1.2, 1.2);
    // Skids
    p.setPen(QPen(dark, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 22), QPointF(48, 25));
    p.drawLine(QPointF(62, 22), QPointF(60, 25));
    p.drawLine(QPointF(40, 25.5), QPointF(70, 25.5));
    p.drawLine(QPointF(70, 25.5), QPointF(73, 23.5));
    p.setPen(Qt::NoPen);
    // Cabin
    p.setBrush(vertical(6, 23, bodyTop, bodyBottom));
    p.drawRoundedRect(QRectF(38, 6, 40, 17), 8.5, 8.5);
    // Windows
    QPainterPath glass;
    glass.moveTo(60, 8);
    glass.cubicTo(70, 8, 76, 12, 76, 16);
    glass.lineTo(60, 16);
    glass.closeSubpath();
    QLinearGradient sky(60, 8, 76, 16);
    sky.setColorAt(0, QColor(220, 244, 255));
    sky.setColorAt(1, QColor(110, 176, 226));
    p.setBrush(sky);
    p.drawPath(glass);
    p.drawRoundedRect(QRectF(46, 9, 10, 7), 2, 2);
    // Stripe
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(QRectF(40, 18, 34, 2), 1, 1);
    // Mast and main rotor
    p.setBrush(dark);
    p.drawRect(QRectF(56, 3, 3, 4));
    p.setBrush(QColor(70, 76, 100, 200));
    p.drawRoundedRect(QRectF(24, 1.2, 66, 2.4), 1.2, 1.2);
    p.setBrush(dark);
    p.drawEllipse(QPointF(57.5, 2.4), 2.2, 1.6);
}

// A signpost board: box's left corners rounded by radius, its right side drawn to a point
// at tipX halfway down.
QPainterPath signBoard(const QRectF &box, qreal tipX, qreal radius)
{
    const qreal l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    QPainterPath board;
    board.moveTo(l + radius, t);
    board.lineTo(r, t);
    board.lineTo(tipX, (t + b) / 2);
    board.lineTo(r, b);
    board.lineTo(l + radius, b);
    board.quadTo(l, b, l, b - radius);
    board.lineTo(l, t + radius);
    board.quadTo(l, t, l + radius, t);
    return board;
}

}  // namespace

QImage drawHelpCharacter()
{
    return painted(90, 120, Qt::white, paintStudent);
}

QImage drawMenuTile()
{
    // The main window (1330 x 750) tiles this picture from (0, 0) and zooms one copy of it
    // out of the chosen entry's column. At 375 rows the window holds exactly two rows of
    // copies and no part-row: copy row 1 carries the upper menu entries (labels at y 90-134)
    // and row 2 the lower ones (labels at y 480-561, so y 105-186 in the copy). One card per
    // copy, at y 76-200, holds both places, so each entry stands on a card of its own and no
    // card is left empty. Across, the labels take x 69-179 of their 225-wide column; the card
    // (shadow included) ends before x 205, where the window cuts its sixth column. The exit
    // sign and the back button (y 312-354) stand on the plain band between the rows. The
    // background runs from one colour at the top to another in the middle and back, so the
    // copies meet without a seam.
    return painted(225, 375, kTileTop, [](QPainter &p) {
        QLinearGradient band(0, 0, 0, 375);
        band.setColorAt(0, kTileTop);
        band.setColorAt(0.5, kTileBottom);
        band.setColorAt(1, kTileTop);
        p.fillRect(QRect(0, 0, 225, 375), band);
        const QRectF card(50, 76, 144, 124);
        p.setPen(Qt::NoPen);
        for (int k = 5; k >= 1; --k) {
            p.setBrush(QColor(60, 100, 110, 10));
            p.drawRoundedRect(card.translated(1.5, 2.5).adjusted(-k, -k, k, k), 14 + k, 14 + k);
        }
        p.setBrush(vertical(int(card.top()), int(card.bottom()), QColor(255, 253, 247),
                            QColor(244, 250, 243)));
        p.setPen(QPen(QColor(190, 214, 214), 1));
        p.drawRoundedRect(card, 14, 14);
        // A gentle arc across the top of the card.
        QPainterPath arc;
        const double l = card.left() + 14, r = card.right() - 14, t = card.top() + 6;
        arc.moveTo(l, t + 5);
        arc.quadTo((l + r) / 2, t - 3, r, t + 5);
        p.setPen(QPen(QColor(240, 200, 140, 110), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
    });
}

QImage drawHelicopter()
{
    return painted(83, 28, kPanel, paintHelicopter);
}

QImage drawSign()
{
    return painted(97, 42, kTileTop, [](QPainter &p) {
        // A signpost board pointing to the right.
        const QPainterPath board = signBoard(QRectF(2, 3, 80, 36), 95, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawPath(board.translated(1, 1.5));
        p.setBrush(vertical(3, 39, QColor(250, 200, 110), QColor(232, 150, 60)));
        p.drawPath(board);
        const QPainterPath inner = signBoard(QRectF(5.5, 6.5, 75, 29), 91, 4.5);
        p.setBrush(vertical(6, 36, QColor(255, 252, 238), QColor(250, 238, 206)));
        p.drawPath(inner);
        // Nail heads
        p.setBrush(QColor(190, 120, 50));
        p.drawEllipse(QPointF(9.5, 21), 1.4, 1.4);
        p.drawEllipse(QPointF(86, 21), 1.4, 1.4);
    });
}

QImage drawBackground()
{
    return painted(1330, 750, Qt::white, [](QPainter &p) {
        QLinearGradient base(0, 0, 1330, 750);
        base.setColorAt(0, QColor(232, 244, 252));
        base.setColorAt(0.55, QColor(246, 250, 244));
        base.setColorAt(1, QColor(252, 246, 232));
        p.fillRect(QRect(0, 0, 1330, 750), base);
        // Soft light circles
        struct Glow {
            double x, y, r;
            QColor c;
        };
        const Glow glows[] = {
            {180, 120, 260, QColor(255, 255, 255, 150)}, {1150, 140, 220, QColor(214, 236, 250, 150)},
            {980, 620, 300, QColor(255, 236, 206, 120)}, {320, 660, 240, QColor(216, 240, 222, 120)},
            {700, 360, 340, QColor(255, 255, 255, 90)},
        };
        p.setPen(Qt::NoPen);
        for (const Glow &g : glows) {
            QRadialGradient rg(QPointF(g.x, g.y), g.r);
            rg.setColorAt(0, g.c);
            QColor edge = g.c;
            edge.setAlpha(0);
            rg.setColorAt(1, edge);
            p.setBrush(rg);
            p.drawEllipse(QPointF(g.x, g.y), g.r, g.r);
        }
        // Two gentle waves along the bottom
        const struct {
            double base, amp;
            QColor c;
        } waves[] = {{640, 18, QColor(186, 222, 240, 70)}, {676, 14, QColor(200, 230, 206, 80)}};
        for (const auto &w : waves) {
            QPainterPath path;
            path.moveTo(0, 750);
            path.lineTo(0, w.base);
            for (int x = 0; x <= 1330; x += 10)
                path.lineTo(x, w.base + w.amp * std::sin(x / 1330.0 * 2 * 3.14159265358979 * 1.5));
            path.lineTo(1330, 750);
            path.closeSubpath();
            p.setBrush(w.c);
            p.drawPath(path);
        }
    });
}

QImage drawCover()
{
    return painted(500, 500, Qt::white, [](QPainter &p) {
        p.fillRect(QRect(0, 0, 500, 500), vertical(0, 500, QColor(206, 232, 250), QColor(250, 246, 232)));
        p.setPen(Qt::NoPen);
        // Sun behind the hills, upper left; the top right stays calm for the school year.
        QRadialGradient sun(QPointF(110, 150), 90);
        sun.setColorAt(0, QColor(255, 236, 170));
        sun.setColorAt(0.5, QColor(255, 226, 150, 160));
        sun.setColorAt(1, QColor(255, 226, 150, 0));
        p.setBrush(sun);
        p.drawEllipse(QPointF(110, 150), 90, 90);
        p.setBrush(QColor(255, 232, 160));
        p.drawEllipse(QPointF(110, 150), 34, 34);
        // Hills
        const struct {
            double y;
            QColor top, bottom;
        } hills[] = {{250, QColor(176, 220, 180), QColor(150, 204, 160)},
                     {300, QColor(142, 200, 150), QColor(118, 180, 132)}};
        for (int i = 0; i < 2; ++i) {
            QPainterPath hill;
            hill.moveTo(0, 500);
            hill.lineTo(0, hills[i].y + 20);
            hill.cubicTo(120, hills[i].y - 40 + 30 * i, 300, hills[i].y + 50 - 20 * i, 500, hills[i].y - 10);
            hill.lineTo(500, 500);
            hill.closeSubpath();
            p.setBrush(vertical(hills[i].y - 40, 500, hills[i].top, hills[i].bottom));
            p.drawPath(hill);
        }
        // A winding path from the front to the horizon
        QPainterPath road;
        road.moveTo(170, 500);
        road.cubicTo(230, 420, 380, 400, 300, 340);
        road.cubicTo(260, 310, 300, 292, 330, 285);
        road.lineTo(338, 286);
        road.cubicTo(314, 296, 290, 312, 324, 340);
        road.cubicTo(420, 410, 300, 440, 300, 500);
        road.closeSubpath();
        p.setBrush(vertical(285, 500, QColor(250, 236, 200), QColor(240, 214, 160)));
        p.drawPath(road);
        // Signpost by the path
        p.setBrush(QColor(150, 104, 70));
        p.drawRoundedRect(QRectF(392, 300, 7, 90), 3, 3);
        const struct {
            double y;
            bool right;
            QColor c;
        } arrows[] = {{304, true, QColor(240, 150, 90)}, {328, false, QColor(96, 168, 214)}, {352, true, QColor(246, 200, 96)}};
        for (const auto &a : arrows) {
            QPainterPath arrow;
            if (a.right) {
                arrow.moveTo(384, a.y);
                arrow.lineTo(440, a.y);
                arrow.lineTo(452, a.y + 9);
                arrow.lineTo(440, a.y + 18);
                arrow.lineTo(384, a.y + 18);
            } else {
                arrow.moveTo(408, a.y);
                arrow.lineTo(352, a.y);
                arrow.lineTo(340, a.y + 9);
                arrow.lineTo(352, a.y + 18);
                arrow.lineTo(408, a.y + 18);
            }
            arrow.closeSubpath();
            p.setBrush(a.c);
            p.drawPath(arrow);
        }
        // Open book in the foreground with a graduation cap above it
        p.save();
        p.translate(130, 400);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawEllipse(QRectF(-70, 42, 140, 16));
        for (int side : {-1, 1}) {
            QPainterPath page;
            page.moveTo(0, 8);
            page.cubicTo(side * 20, -6, side * 46, -6, side * 64, 0);
            page.lineTo(side * 64, 42);
            page.cubicTo(side * 46, 36, side * 20, 36, 0, 50);
            page.closeSubpath();
            p.setBrush(QColor(90, 120, 200));
            p.drawPath(page.translated(0, 4));
            p.setBrush(vertical(-6, 50, QColor(255, 255, 250), QColor(238, 236, 226)));
            p.drawPath(page);
            p.setPen(QPen(QColor(190, 196, 210), 1.2));
            for (int l = 0; l < 4; ++l) {
                const double y = 10 + l * 8;
                p.drawLine(QPointF(side * 12, y + 2), QPointF(side * 52, y - 1));
            }
            p.setPen(Qt::NoPen);
        }
        p.restore();
        // Graduation cap
        p.save();
        p.translate(130, 372);
        p.setBrush(QColor(52, 58, 86));
        p.drawRoundedRect(QRectF(-22, 0, 44, 18), 6, 6);
        QPainterPath board;
        board.moveTo(0, -14);
        board.lineTo(44, 0);
        board.lineTo(0, 14);
        board.lineTo(-44, 0);
        board.closeSubpath();
        p.setBrush(QColor(66, 74, 108));
        p.drawPath(board);
        p.setPen(QPen(QColor(246, 196, 80), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(30, 8));
        p.drawLine(QPointF(30, 8), QPointF(30, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 196, 80));
        p.drawEllipse(QPointF(30, 28), 3.5, 3.5);
        p.restore();
        // Birds
        p.setPen(QPen(QColor(90, 110, 140), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (const QPointF &b : {QPointF(250, 150), QPointF(282, 134), QPointF(300, 166)}) {
            QPainterPath bird;
            bird.moveTo(b + QPointF(-10, 0));
            bird.quadTo(b + QPointF(-5, -6), b);
            bird.quadTo(b + QPointF(5, -6), b + QPointF(10, 0));
            p.drawPath(bird);
        }
        // Title on a soft ribbon
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(215, 428, 260, 54), 27, 27);
        QFont font("DejaVu Sans");
        font.setPixelSize(38);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(40, 70, 130));
        p.drawText(QRectF(215, 428, 260, 54), Qt::AlignCenter, "Tavrino");
    });
}

}  // namespace tavrino::pictures
