#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace ostrivan::test {

// Opens `menu` below `where` and closes it again, and so each submenu in it, as a player looking
// through them would: a menu's items are put in when it first opens.
inline void OpenMenu(QMenu& menu, QPoint where)
{
    menu.popup(where);
    QCoreApplication::processEvents();
    for (QAction* item : menu.actions()) {
        if (QMenu* submenu = item->menu())
            OpenMenu(*submenu, menu.mapToGlobal(menu.actionGeometry(item).topRight()));
    }
    menu.hide();
}

// Every menu of the window's bar, and every submenu, opened once.
inline void OpenEachMenu(QWidget* window)
{
    auto* bar = window->findChild<QMenuBar*>();
    if (bar == nullptr)
        return;
    for (QAction* a : bar->actions()) {
        if (QMenu* menu = a->menu())
            OpenMenu(*menu, bar->mapToGlobal(bar->actionGeometry(a).bottomLeft()));
    }
}

} // namespace ostrivan::test
