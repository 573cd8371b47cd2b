/*
 * Builds the start-up splash: the constructor sets up the design, styles it through FormCreate and
 * then centres it on the primary screen's available area. FormCreate shows the cover read from the
 * data folder, or the picture BuiltInCover paints when that read leaves the image null, and
 * colours the background and the two labels. ShowProgress moves the bar and draws it at once.
 * BuiltInCover paints a fixed 500 by 500 picture: a sky gradient, five rising steps, a
 * mortarboard, the title with a drop shadow and a two-line subtitle.
 */
#include "dialogs/bienvenidaU.h"

#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScreen>

namespace tavrino {

namespace {

// Only the family changes, to FontMain, so the design's size and style stay; the colour goes
// through WindowText, the role a label draws its text with.
void setLabelStyle(QLabel& label, const QColor& colour)
{
    QFont f = label.font();
    f.setFamily(QString::fromStdString(FontMain));
    label.setFont(f);
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, colour);
    label.setPalette(pal);
}

}  // namespace

TBienvenida::TBienvenida(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setupUi(this);
    FormCreate();
    // With no primary screen the splash stays where the window system puts it. Otherwise its
    // rectangle's centre is moved onto the available area's centre: a 500 x 300 splash on an
    // available 1920 x 1040 area at 0,0 gets its top-left at (710, 370).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

TBienvenida::~TBienvenida() = default;

void TBienvenida::FormCreate()
{
    // The built-in cover is drawn only when the data folder has no usable one.
    QImage picture;
    // The loader's message is dropped: a missing cover is not reported here, the built-in one
    // simply takes its place.
    std::string unused;
    LoadPictureFile(DataDir + CoverPictureName, picture, unused);
    Image1->setPixmap(QPixmap::fromImage(picture.isNull() ? BuiltInCover() : std::move(picture)));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(ColourBackground));
    setPalette(pal);
    setAutoFillBackground(true);
    setLabelStyle(*Label1, toQColor(kWhite));
    setLabelStyle(*Label11, toQColor(ColourSplashText));
}

void TBienvenida::ShowProgress(int position)
{
    ProgressBar1->setValue(position);
    // repaint draws at once instead of queueing an update, so the bar moves even when the event
    // loop does not run between steps.
    ProgressBar1->repaint();
}

QImage TBienvenida::BuiltInCover()
{
    QImage cover(500, 500, QImage::Format_RGB32);
    QPainter p(&cover);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 500);
    sky.setColorAt(0, QColor(0x61, 0xB0, 0xF1));
    sky.setColorAt(1, QColor(0xD2, 0xE6, 0xEF));
    p.fillRect(cover.rect(), sky);

    // Steps rising to the right: the stages of study.
    const QColor stepColours[] = {QColor(0xF4, 0xA2, 0x61), QColor(0xE9, 0xC4, 0x6A),
                                  QColor(0x8A, 0xB1, 0x7D), QColor(0x2A, 0x9D, 0x8F),
                                  QColor(0x26, 0x46, 0x53)};
    for (int i = 0; i < 5; ++i) {
        // Step i is 84 wide at x = 40 + 84i, with its top at 420 - 50i and a height of 50 + 50i,
        // so every step ends at y = 470; the fifth (i = 4) spans x 376 to 460 from y 220.
        const QRectF step(40 + i * 84, 420 - i * 50, 84, 50 + i * 50);
        p.fillRect(step, stepColours[i]);
        p.setPen(QPen(QColor(255, 255, 255, 160), 2));
        p.drawLine(step.topLeft(), step.topRight());
    }

    // A mortarboard above the top step.
    const QPointF c(418, 150);
    // A diamond 124 wide and 56 high centred on c is the board; the rectangle drawn under it is
    // the cap, and the tassel runs from c to the right, then down to a small disc.
    QPainterPath board;
    board.moveTo(c.x() - 62, c.y());
    board.lineTo(c.x(), c.y() - 28);
    board.lineTo(c.x() + 62, c.y());
    board.lineTo(c.x(), c.y() + 28);
    board.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1D, 0x2B, 0x53));
    p.drawRect(QRectF(c.x() - 34, c.y() + 4, 68, 38));
    p.drawPath(board);
    p.setPen(QPen(QColor(0xF4, 0xC4, 0x30), 3));
    p.drawLine(c, QPointF(c.x() + 50, c.y() + 12));
    p.drawLine(QPointF(c.x() + 50, c.y() + 12), QPointF(c.x() + 50, c.y() + 52));
    p.setBrush(QColor(0xF4, 0xC4, 0x30));
    p.drawEllipse(QPointF(c.x() + 50, c.y() + 56), 5, 5);

    // The name and what it is for.
    QFont title(QStringLiteral("Sans"));
    title.setStyleHint(QFont::SansSerif);
    title.setBold(true);
    title.setPixelSize(64);
    p.setFont(title);
    const QRect titleBox(30, 190, 440, 80);
    p.setPen(QColor(0x1D, 0x2B, 0x53));
    // The dark copy is drawn first, 3 pixels right and down, so the white title drawn over it
    // keeps a drop shadow.
    p.drawText(titleBox.translated(3, 3), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tavrino"));
    p.setPen(Qt::white);
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tavrino"));

    QFont sub(QStringLiteral("Sans"));
    sub.setStyleHint(QFont::SansSerif);
    sub.setPixelSize(20);
    p.setFont(sub);
    p.setPen(QColor(0x1D, 0x2B, 0x53));
    p.drawText(QRect(34, 268, 440, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Orientaci\u00F3n acad\u00E9mica\ny profesional"));
    return cover;
}

}  // namespace tavrino
