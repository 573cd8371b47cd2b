#pragma once
// A window's controls as the user meets them: found by name, clicked only while they show and
// can be clicked.
#include <QCoreApplication>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

namespace tavrino::test {

// The control called name inside window (at any depth), of kind T. A test that names a
// control the window does not have is wrong, so it stops there with both names.
template <class T = QWidget>
T* control(const QObject* window, const char* name)
{
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("no %s called %s in %s", T::staticMetaObject.className(), name,
               window ? window->metaObject()->className() : "(no window)");
    return found;
}

// A double click as the window system delivers it: a click, then the double click and its
// release. (QTest::mouseDClick alone sends only the double click, which an item view takes
// for a press when no press came before it.)
inline void DoubleClickAt(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// A click on a control that shows and can be clicked now; false, and no click, otherwise.
inline bool Press(QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled())
        return false;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
    return true;
}

// The same for the control called name inside window.
inline bool Press(const QObject* window, const char* name)
{
    return Press(control(window, name));
}

// A click, or a double click, on the text of a row of a list.
inline bool PressRow(QListWidget* l, int row, bool twice = false)
{
    if (!l || !l->isVisible() || !l->isEnabled() || row < 0 || row >= l->count())
        return false;
    l->scrollToItem(l->item(row));
    const QRect r = l->visualItemRect(l->item(row));
    const QPoint at(r.left() + 20, r.center().y());
    if (twice)
        DoubleClickAt(l->viewport(), at);
    else
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    return true;
}

// A click, or a double click, on a cell of a grid that shows.
inline bool PressCell(QTableWidget* g, int row, int column, bool twice = false)
{
    if (!g || !g->isVisible() || !g->isEnabled() || row < 0 || row >= g->rowCount() || column < 0
        || column >= g->columnCount())
        return false;
    g->scrollToItem(g->item(row, column) ? g->item(row, column) : nullptr);
    const QRect r = g->visualRect(g->model()->index(row, column));
    if (twice)
        DoubleClickAt(g->viewport(), r.center());
    else
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QCoreApplication::processEvents();
    return true;
}

}  // namespace tavrino::test
