/*
 * Builds three mutually exclusive zoom actions from the stored setting and hands them to a submenu
 * filled later. Picking one passes the factor to the view, the dialogs and the settings file in
 * turn; start-up applies the stored factor without writing it back.
 */
#include "app/ZoomOption.h"

#include "app/BoardView.h"
#include "app/SettingsFile.h"
#include "platform/DialogZoom.h"
#include "platform/MenuFill.h"
#include "platform/Retranslate.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <utility>
#include <vector>

namespace ostrivan {

namespace {

constexpr const char* kZoomKey = "Options/Zoom";

} // namespace

QAction* NewZoomItem(BoardView& view, const StoredSettings& settings, QMenu& options,
                     QWidget& window)
{
    const int stored = settings.value(kZoomKey, QStringLiteral("1")).toInt();
    const std::filesystem::path& dataDirectory = settings.directory();
    auto* choices = new QObject(&options);
    auto* group = new QActionGroup(choices);
    group->setExclusive(true);
    std::vector<QAction*> zooms;
    for (int zoom = 1; zoom <= 3; ++zoom) {
        auto* action = new QAction(choices);
        zooms.push_back(action);
        action->setObjectName(QStringLiteral("MenuZoom%1").arg(zoom));
        action->setCheckable(true);
        // A stored value outside 1 to 3, such as 7 or text that toInt turns into 0, ticks the
        // first action.
        action->setChecked(zoom == stored || (zoom == 1 && (stored < 1 || stored > 3)));
        group->addAction(action);
        // The path is captured by copy, so the handler does not need `settings` later; the
        // connection ends with the view, its context object.
        QObject::connect(action, &QAction::triggered, &view, [&view, dataDirectory, zoom] {
            view.setZoom(zoom);
            // The dialogs follow at their next opening.
            SetDialogZoom(zoom);
            StoreSettingValue(dataDirectory, kZoomKey, QString::number(zoom));
        });
    }
    const auto name = [] { return QCoreApplication::translate("ZoomOption", "表示倍率"); };
    auto* item = new QAction(&options);
    SubmenuOnFirstShow(options, window, *item, "MenuZoom", zooms,
                       [name](QMenu& menu) { menu.setAccessibleName(name()); });
    OnLanguageChange(&window, [item, zooms, name] {
        item->setText(QCoreApplication::translate("ZoomOption", "表示倍率(&Z)"));
        // Before the submenu exists there is nothing to name here; the callback above does it
        // then.
        if (QMenu* menu = item->menu())
            menu->setAccessibleName(name());
        for (std::size_t i = 0; i < zooms.size(); ++i)
            zooms[i]->setText(QCoreApplication::translate("ZoomOption", "×%1").arg(i + 1));
    });
    view.setZoom(stored);
    // The dialogs take the factor the view reports, not the raw stored one.
    SetDialogZoom(view.zoom());
    return item;
}

} // namespace ostrivan
