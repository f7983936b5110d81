#include "platform/MenuFill.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>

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

} // namespace ostrivan
