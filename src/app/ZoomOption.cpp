#include "app/ZoomOption.h"

#include "app/BoardView.h"
#include "app/SettingsFile.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace ostrivan {

namespace {

constexpr const char* kZoomKey = "Options/Zoom";

} // namespace

QMenu* NewZoomMenu(BoardView& view, const std::filesystem::path& dataDirectory, QWidget* parent)
{
    auto* menu = new QMenu(QMenu::tr("表示倍率(&Z)"), parent);
    menu->setObjectName(QStringLiteral("MenuZoom"));
    menu->setAccessibleName(QMenu::tr("表示倍率"));
    const int stored = SettingValue(dataDirectory, kZoomKey, QStringLiteral("1")).toInt();
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (int zoom = 1; zoom <= 3; ++zoom) {
        QAction* action = menu->addAction(QMenu::tr("×%1").arg(zoom));
        action->setObjectName(QStringLiteral("MenuZoom%1").arg(zoom));
        action->setCheckable(true);
        action->setChecked(zoom == stored || (zoom == 1 && (stored < 1 || stored > 3)));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &view, [&view, dataDirectory, zoom] {
            view.setZoom(zoom);
            StoreSettingValue(dataDirectory, kZoomKey, QString::number(zoom));
        });
    }
    view.setZoom(stored);
    return menu;
}

} // namespace ostrivan
