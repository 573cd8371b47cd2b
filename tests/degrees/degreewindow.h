#pragma once
// The degrees window as its tests meet it: the program-wide state each test starts from, and
// the ways a user reaches its views, clicking only what shows and can be clicked.
#include "controls.h"
#include "widgethelpers.h"

#include "degrees/grados.h"
#include "degrees/gradosdelegados.h"
#include "degrees/gradosexplica.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"

#include <QListWidget>
#include <QString>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace tavrino::test {

// A test's degrees window, its controls by name, and a click on one of them that shows.
struct DegreeWindowUser {
    std::unique_ptr<TForm1> w;

    template <class T = QWidget>
    T* ctl(const char* name) const
    {
        return control<T>(w.get(), name);
    }
    bool press(const char* name) const { return Press(w.get(), name); }
    // The window's explanation panel, whose timer ticks a test steps.
    DegreesExplanation* explanation() const
    {
        auto* e = w->findChild<DegreesExplanation*>();
        if (!e)
            qFatal("no explanation panel in the degrees window");
        return e;
    }

    // A new window over the data in place, its animation timers held; shown unless told not to.
    void makeWindow(bool show = true);
};

// The window's animation timers tick only when the test steps them.
inline void HoldTimers(TForm1* w)
{
    for (const char* name : {"TimerSlide", "Timergrado", "Timerfrase"})
        control<QTimer>(w, name)->setInterval(24 * 3600 * 1000);
}

inline void DegreeWindowUser::makeWindow(bool show)
{
    w = std::make_unique<TForm1>();
    HoldTimers(w.get());
    if (show)
        w->show();
}

// An entry of a sub-menu: its menu button pressed, then the entry.
inline bool PressInfoEntry(TForm1* w, const char* entry)
{
    return Press(w, "BotMenuInfo") && Press(w, entry);
}
inline bool PressArtsEntry(TForm1* w, const char* entry)
{
    return Press(w, "BotMenuArtes") && Press(w, entry);
}

// The arts entries in menu order: plastic arts, music, dance, drama (kind 1 to 4).
inline const char* ArtsEntry(int kind)
{
    static const char* const entries[] = {"BotArtesPlas", "BotMusica", "BotDanza", "BotDramatico"};
    return entries[kind - 1];
}

// The row of a list whose text, without its padding, is text; -1 when there is none.
inline int RowWithText(const QListWidget* l, const QString& text)
{
    for (int r = 0; r < l->count(); ++r)
        if (l->item(r)->text().trimmed() == text.trimmed())
            return r;
    return -1;
}
inline int RowWithText(const QTableWidget* g, const QString& text, int column = 0)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, column) && g->item(r, column)->text().trimmed() == text.trimmed())
            return r;
    return -1;
}

// The name of degree d as its rows show it.
inline QString DegreeRowText(int d)
{
    return QString::fromStdString(DegreeNames[std::size_t(d)].str()).trimmed();
}

// The branches list opened from the menu, or brought back with the window's back button.
inline bool OpenBranches(TForm1* w)
{
    if (control<QWidget>(w, "PanelMenu")->isVisible())
        return Press(w, "BotMenuGrados");
    return Press(w, "ButtonRetroN") && control<QListWidget>(w, "Listramas")->isVisible();
}

// Degree d chosen as the user chooses it: the degrees entry (or the branches again), its
// branch, then its row.
inline bool OpenDegree(TForm1* w, int d)
{
    if (!OpenBranches(w))
        return false;
    if (!PressRow(control<QListWidget>(w, "Listramas"), DegreeBranch[std::size_t(d)] - 1))
        return false;
    auto* grid = control<QTableWidget>(w, "listgrados");
    const int row = RowWithText(grid, DegreeRowText(d));
    return PressCell(grid, row, 0) && SelectedDegree == d;
}

// A click on region r of the window's map, which shows (the regions' mask must hold r).
inline bool ClickRegion(TForm1* w, int r)
{
    auto* map = control<RegionMap>(w, "mapa");
    const QPoint at = pointOf(map, r);
    if (!map->isVisible() || at.isNull())
        return false;
    QTest::mouseClick(map, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    return true;
}

// A node of the tree with this text, at any level; nullptr when there is none.
inline QTreeWidgetItem* TreeNode(const QTreeWidget* tree, const QString& text)
{
    const auto found = tree->findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive);
    for (QTreeWidgetItem* n : found)
        if (n->text(0).trimmed() == text.trimmed())
            return n;
    return nullptr;
}

// A click on a node of the tree that shows.
inline bool PressNode(QTreeWidget* tree, QTreeWidgetItem* node)
{
    if (!tree || !node || !tree->isVisible() || !tree->isEnabled())
        return false;
    tree->scrollToItem(node);
    const QRect r = tree->visualItemRect(node);
    if (r.isEmpty())
        return false;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    QCoreApplication::processEvents();
    return true;
}

}  // namespace tavrino::test
