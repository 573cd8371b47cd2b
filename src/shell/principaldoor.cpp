// The main window's door and zoom: a chosen entry's door rises and opens, the tile behind it
// grows over the window, then the entry's section opens.
#include "shell/principal.h"

#include "degrees/grados.h"
#include "frame/frame.h"
#include "guidance/itinerarios.h"
#include "guidance/profeU.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/imagelists.h"
#include "shared/pictures.h"
#include "shared/prepareshow.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "widgets/imagebox.h"

#include <QPainter>
#include <QTimer>
#include <optional>

namespace tavrino {

// The stretched tile of the zoom and the open door over it, drawn above every control. The
// layer covers only what it draws, so that a frame repaints no more of the window than that.
class Tform0::ZoomLayer : public QWidget {
public:
    explicit ZoomLayer(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void showZoom(const QRect& tile, QPoint door)
    {
        tile_ = tile;
        door_ = door;
        setGeometry(tile_ | QRect(door_, DoorFrames().size()));
        show();
        raise();
        update();
    }
    void clear()
    {
        tile_ = QRect();
        hide();
    }
    // In the window's client coordinates.
    QRect tile() const { return isVisible() ? tile_ : QRect(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.translate(-pos());
        p.drawImage(tile_, MenuTileBitmap);
        DoorFrames().draw(p, door_.x(), door_.y(), kOpenDoorFrame);
    }

private:
    static constexpr int kOpenDoorFrame = 4;
    QRect tile_;
    QPoint door_;
};

namespace {

constexpr int kDoorFrameCount = 5;
constexpr int kDoorInset = 14;         // the door's left edge right of its entry's label
constexpr int kUpperDoorY = 170;
constexpr int kLowerDoorY = 510;
constexpr int kUpperRowTop = 0;
constexpr int kZoomGrowth = 10;        // pixels the zoom grows a tick
constexpr int kZoomEnd = 100;          // the zoom stops growing here and the section opens
constexpr int kLowerRowColumnShift = 5;  // entry 7 stands under entry 2

// Entries 1..6 stand in the upper row.
bool upperRow(int choice) { return choice <= int(MenuEntry::BasicLevel); }

// The window each menu choice opens.
std::optional<WindowId> sectionWindow(int choice)
{
    switch (MenuEntry(choice)) {
    case MenuEntry::Degrees: return WindowId::Form1;
    case MenuEntry::Catalogue: return WindowId::FormCat;
    case MenuEntry::Itineraries: return WindowId::Form2;
    case MenuEntry::HigherLevel: return WindowId::Form8;
    case MenuEntry::IntermediateLevel: return WindowId::Form3;
    case MenuEntry::BasicLevel: return WindowId::FIniPro;
    case MenuEntry::Professions: return WindowId::profe;
    case MenuEntry::Counselling: return WindowId::FormCon;
    case MenuEntry::Questionnaires: return WindowId::Form2;
    case MenuEntry::Assistant: return WindowId::Form5;
    }
    return std::nullopt;
}

}  // namespace

void Tform0::createZoomLayer() { zoom_ = new ZoomLayer(FrameClient(this)); }

QRect Tform0::ZoomRect() const { return zoom_ ? zoom_->tile() : QRect(); }

void Tform0::OpenMenuChoice(QLabel* label)
{
    piloto->stop();
    TimerTexto->stop();
    Bocadillo1->hide();
    LabelBocadillo1->hide();
    labelBocadillo2->hide();
    SetBackgroundColour(label, ColourBackground);
    setHint(label, false);
    DoorX = label->x() + kDoorInset;
    DoorY = upperRow(MenuChoice) ? kUpperDoorY : kLowerDoorY;
    DoorTick = 0;
    AnimFrame = 0;
    chosen_ = label;
    transition_ = true;
    (void)DoorFrames();  // read now rather than in the door's first frame
    TimerPuerta->start();
}

void Tform0::TimerPuertaTimer()
{
    // While the door opens, the section's window is readied for its first paint.
    if (AnimFrame == 0)
        if (const auto section = sectionWindow(MenuChoice)) PrepareFirstShow(WindowOf(*section));
    LabelBocadillo1->hide();
    labelBocadillo2->hide();
    const int y = DoorY - DoorStep * DoorTick;
    anda->move(DoorX, y);
    anda->setPicture(DoorFrames().pixmap(AnimFrame));
    anda->show();
    DoorLastY = y;
    ++DoorTick;
    ++AnimFrame;
    if (AnimFrame >= kDoorFrameCount) {
        TimerPuerta->stop();
        TimerZoom->start();
        anda->hide();
    }
}

void Tform0::TimerZoomTimer()
{
    if (DoorTick < kZoomEnd) {
        DoorTick += kZoomGrowth;
        const bool upper = upperRow(MenuChoice);
        const int column = upper ? MenuChoice : MenuChoice - kLowerRowColumnShift;
        // The lower row stands on the second copy of the tile, one tile height down.
        const int top = upper ? kUpperRowTop : TileHeight;
        const int left = (column - 1) * TileWidth - DoorTick / 2;
        const int right = column * TileWidth + DoorTick / 2;
        const int bottom = TileHeight + top + DoorTick;
        zoom_->showZoom(QRect(left, top, right - left, bottom - top), QPoint(DoorX, DoorLastY));
        return;
    }
    TimerZoom->stop();
    if (chosen_) setHint(chosen_, true);
    openSection();
    endTransition();
}

void Tform0::endTransition()
{
    zoom_->clear();
    anda->hide();  // a door stopped half-open leaves the entry's card as it was
    transition_ = false;
}

void Tform0::openSection()
{
    const auto section = sectionWindow(MenuChoice);
    QWidget* w = section ? SectionOrNotAvailable(*section) : nullptr;
    if (!w) return;
    switch (MenuEntry(MenuChoice)) {
    case MenuEntry::Degrees:
        OpenAs(w, &TForm1::OpenForInformation);
        break;
    case MenuEntry::Itineraries:
        OpenAs(w, &TForm2::OpenForItineraries);
        break;
    case MenuEntry::HigherLevel:
        OpenAs(w, &TForm8::OpenForTitles, Opener::MainMenu);
        break;
    case MenuEntry::IntermediateLevel:
        MedioFromAssistant = 0;
        OpenAs(w, &TForm3::OpenForTitles, Opener::MainMenu);
        break;
    case MenuEntry::BasicLevel:
        BrowseByTitle = 1;
        BrowseByPlace = 0;
        HelpStep = 0;
        OpenAs(w, &TFIniPro::OpenForTitles);
        break;
    case MenuEntry::Professions:
        OpenAs(w, &Tprofe::OpenForQuestionnaire);
        break;
    case MenuEntry::Questionnaires:
        OpenAs(w, &TForm2::OpenForQuestionnaires, Opener::MainMenu);
        break;
    case MenuEntry::Assistant:
        AssistantActive = 1;
        break;
    case MenuEntry::Catalogue:
    case MenuEntry::Counselling:
        break;
    }
    ShowInstead(this, w);
}

}  // namespace tavrino
