#include "platform/MenuFill.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace ostrivan {

void FillOnFirstShow(QMenu& menu, QWidget& window, std::vector<QAction*> items)
{
    QList<QPointer<QAction>> kept;
    for (QAction* item : items) {
        if (item == nullptr) {
            item = new QAction(&menu);
            item->setSeparator(true);
        } else if (!item->shortcuts().isEmpty()) {
            window.addAction(item);
        }
        kept.append(item);
    }
    QObject::connect(
        &menu, &QMenu::aboutToShow, &menu,
        [&menu, kept] {
            // An item that went meanwhile is left out.
            for (const QPointer<QAction>& item : kept) {
                if (item)
                    menu.addAction(item);
            }
        },
        Qt::SingleShotConnection);
}

void SubmenuOnFirstShow(QMenu& parent, QWidget& window, QAction& item, const char* objectName,
                        std::vector<QAction*> items, std::function<void(QMenu&)> made)
{
    // Their keys work from the start, as in any menu.
    for (QAction* action : items) {
        if (action != nullptr && !action->shortcuts().isEmpty())
            window.addAction(action);
    }
    QObject::connect(
        &parent, &QMenu::aboutToShow, &item,
        [&parent, &window, &item, name = QString::fromLatin1(objectName), items = std::move(items),
         made = std::move(made)] {
            auto* menu = new QMenu(&parent);
            menu->setObjectName(name);
            // The item becomes the menu's own action: its title is the item's text, worded
            // with it.
            item.setMenu(menu);
            FillOnFirstShow(*menu, window, items);
            if (made)
                made(*menu);
        },
        Qt::SingleShotConnection);
}

} // namespace ostrivan
