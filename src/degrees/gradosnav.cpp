// Moving inside the degrees window: the in-window back button, leaving the window, and the
// mouse over the menu and the background closing the sub-menus.
#include "degrees/grados.h"

#include "shared/data/degreedata.h"
#include "navigation/navigation.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"
#include "shared/data/handover.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableWidget>

#include <initializer_list>

namespace tavrino {

namespace {

// Null widgets are skipped, so a map or list that is not built can be passed.
void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        if (w)
            w->hide();
}

void showIf(QWidget* w)
{
    if (w)
        w->show();
}

// Shown by its own flag, as the window's views leave it.
bool shownFlag(const QWidget* w) { return w && !w->isHidden(); }

}  // namespace

// Steps back one level. The checks go in this order: the masters view, then the arts, then
// sections other than degrees and universities, then the degree or university section.
void TForm1::BotRetrocederClick()
{
    QWidget* map = PanelEstrellas;
    QWidget* regions = ListComunidad;
    QWidget* back = BotRetroceder;
    QWidget* print = BotImprimir;

    // A region's name left by the mouse on the map has nothing to name once back is pressed.
    hideAll({PanelMapa});

    // The masters view returns here, before the panels are moved back to their stored tops.
    if (MastersShown) {
        MastersShown = 0;
        hideAll({LabelMaster, LabelMaster2, PanelSel, PanelSelTit, RichSalidas,
                 back, print});
        hideStarMap();
        PanelMenu->show();
        return;
    }

    PrintMode = 0;
    ListSel->setCursor(Qt::ForbiddenCursor);
    // Puts the panels back at their stored tops, undoing any slide.
    PanelSel->move(PanelSel->x(), PanelSelTop);
    PanelSelTit->move(PanelSelTit->x(), PanelSelTitTop);
    PanelCarSel->move(PanelCarSel->x(), PanelCarSelTop);

    if (Arts.isOpen()) {
        Arts.close();
        hideAll({BotImprimirN, back, regions, BotArtesTit,
                 BotArtesEsp, BotArtesLug});
        ResetSelection();
        ListSel->unsetCursor();
    }

    if (!DegreeOrUniversitySection) {
        // In double degrees, with the region list shown outside DegreesSection, back only returns
        // to the map.
        if (DoubleDegreesMode && shownFlag(regions) && !DegreesSection) {
            regions->hide();
            showIf(map);
            return;
        }
        ListSel->setCursor(Qt::ForbiddenCursor);
        hideAll({PanelSel, PanelSelTit, ListSel, GridNotas, BotIntUni, print});
        setTitle({});
        ListSel->clear();
        hideStarMap();
        if (DoubleDegreesMode) {
            DoubleDegreesMode = 0;
            hideAll({map, regions, listSel2, back});
            PanelMenu->show();
        } else if (OtherStudiesMode) {
            OtherStudiesMode = 0;
            hideAll({regions, back});
            ListSel->clear();
            PanelMenu->show();
        } else {
            // Both checks can run on one press: a shown map gives way to the menu, and a shown
            // region list gives way to the map.
            if (shownFlag(map)) {
                hideAll({map, back});
                PanelMenu->show();
            }
            if (shownFlag(regions)) {
                regions->hide();
                showIf(map);
            }
        }
        return;
    }

    // In a degree or university section, a region list outside DegreesSection goes back to the
    // map. The prompt shows again if BrowserPrompt is still set.
    if (shownFlag(regions) && !DegreesSection) {
        regions->hide();
        showIf(map);
        if (BrowserPrompt)  // no university shown yet
            showBrowserPrompt(kChooseRegionPrompt);
        return;
    }
    // Otherwise the whole section closes, the menu returns and the section flag is cleared.
    hideAll({BotIntUni, print, BotUni, BotReq, BotSal, BotDoblesCar, BotPonde,
             BotCorte, BotImprimirN, PanelSel, PanelSelTit, PanelCarSel, ListSel,
             GridNotas, RichSalidas, back, regions, map});
    hideStarMap();
    ListSel->clear();
    setTitle({});
    PanelMenu->show();
    DegreeOrUniversitySection = 0;
}

void TForm1::BotMenuRetroClick()
{
    PanelMenu->hide();
    ReturnFromSection(this);
}

void TForm1::PanelMenu2MouseMove()
{
    PanelMenu2->show();
    PanelMenu4->hide();
}

void TForm1::BotMenuUniMouseMove()
{
    PanelMenu2->hide();
    PanelMenu4->hide();
}

void TForm1::degradeIniMouseMove()
{
    hideAll({PanelMapa, PanelMenu2, PanelMenu4});
}

void TForm1::PanelinicioMouseMove()
{
    hideAll({PanelMapa});
}

void TForm1::connectNavigation()
{
    connect(degradeini, &ImageBox::mouseMoved, this, &TForm1::degradeIniMouseMove);
    for (QWidget* w : {static_cast<QWidget*>(PanelMenu2), static_cast<QWidget*>(BotMenuUni),
                       static_cast<QWidget*>(Panelinicio)}) {
        // Mouse tracking makes moves without a pressed button reach the event filter.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

bool TForm1::navigationEvent(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    // Only a move over the control itself, not one passed up from a control on it.
    auto* w = qobject_cast<QWidget*>(watched);
    // A point over a child belongs to that child, so the event is left alone. A handled move
    // returns true and goes no further.
    if (!w || w->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
        return false;
    if (w == PanelMenu2)
        PanelMenu2MouseMove();
    else if (w == BotMenuUni)
        BotMenuUniMouseMove();
    else if (w == Panelinicio)
        PanelinicioMouseMove();
    else
        return false;
    return true;
}

}  // namespace tavrino
