/*
 * A small map window that floats over an owner window and blinks stars on the regions while a
 * timer runs. ShowMap moves the owner's event filter to the new owner, clears the picture and the
 * region label, places the window relative to the owner, and starts the timer. Hiding the owner,
 * HideMap or closing the window stops the timer. A click on a real region stores it in
 * SelectedRegion, then either emits it for the double-degrees view or emits the grid row of its
 * heading.
 */
#include "degrees/MapaEstrellas.h"

#include "frame/frame.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tabletypes.h"
#include "shared/pictures.h"
#include "shared/timers.h"
#include "widgets/regionmap.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace tavrino {

namespace {

constexpr int kStarInterval = 200;
// The region name under the mouse: black on yellow.
constexpr std::uint32_t kNameBackColour = kYellow;
// The map sits this far left of and above the window's client origin.
constexpr QPoint kMapOrigin(-15, -8);

}  // namespace

TForm7::TForm7(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    // Each timeout advances the stars by one step through TimerEstrellasTimer.
    TimerEstrellas = MakeTimer(this, "TimerEstrellas", kStarInterval, &TForm7::TimerEstrellasTimer);
    connect(MapaEstrellas, &RegionMap::clicked, this, &TForm7::MapaEstrellasClick);
    ApplyWindowBorder(this, WindowKind::TForm7);
    FormCreate();
}

TForm7::~TForm7() = default;

void TForm7::FormCreate()
{
    MapaEstrellas->useRegionMap();
    MapaEstrellas->setHoverLabel(PanelMapa);
    MapaEstrellas->move(kMapOrigin);
    QPalette pal = PanelMapa->palette();
    pal.setColor(QPalette::Window, toQColor(kNameBackColour));
    pal.setColor(QPalette::WindowText, toQColor(kBlack));
    PanelMapa->setPalette(pal);
    QFont f = PanelMapa->font();
    f.setFamilies({QString::fromStdString(FontMain)});
    PanelMapa->setFont(f);
    // The window is 10 pixels narrower and 20 pixels shorter than the map, which is itself shifted
    // left and up by kMapOrigin.
    resize(MapaEstrellas->width() - 10, MapaEstrellas->height() - 20);
    move(WindowWidth / 2 - MapaEstrellas->width() + 90, 0);
}

void TForm7::TimerEstrellasTimer()
{
    MapaEstrellas->starTick();
}

void TForm7::MapaEstrellasClick()
{
    // Values outside 1..kRegionCount mean the mouse is not over a region, so the click is ignored.
    if (RegionUnderMouse < 1 || RegionUnderMouse > kRegionCount)
        return;
    SelectedRegion = RegionUnderMouse;
    if (DoubleDegreesMode) {
        emit doubleDegreesRegionChosen(SelectedRegion);
        return;
    }
    const int row = RegionFirstRow[std::size_t(SelectedRegion)];
    // A row of 0 or less means the region has no heading in the grid, and nothing is emitted.
    if (row > 0)
        emit regionRowChosen(row);
}

void TForm7::ShowMap(QWidget* owner)
{
    // Only the current owner is filtered: the old one's filter goes before the new one's is
    // installed.
    if (owner != owner_) {
        if (owner_)
            owner_->removeEventFilter(this);
        owner_ = owner;
        if (owner_)
            owner_->installEventFilter(this);
    }
    MapaEstrellas->resetPicture();
    // The region name shown over the previous degree's map goes.
    PanelMapa->hide();
    PanelMapa->clear();
    // The offset is taken from the owner's top-left corner; without an owner it counts from (0,
    // 0).
    const QPoint origin = owner_ ? owner_->geometry().topLeft() : QPoint();
    move(origin + QPoint(WindowWidth / 2 - MapaEstrellas->width() + 90, 0));
    show();
    raise();
    TimerEstrellas->start();
}

void TForm7::HideMap()
{
    TimerEstrellas->stop();
    hide();
}

void TForm7::closeEvent(QCloseEvent* e)
{
    TimerEstrellas->stop();
    QWidget::closeEvent(e);
}

bool TForm7::eventFilter(QObject* watched, QEvent* event)
{
    // A Hide event alone is not enough; the owner must also be no longer visible before the map
    // hides with it.
    if (watched == owner_ && event->type() == QEvent::Hide && !owner_->isVisible())
        HideMap();
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
