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

QMenu* NewZoomMenu(BoardView& view, const std::filesystem::path& dataDirectory, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("MenuZoom"));
    const int stored = SettingValue(dataDirectory, kZoomKey, QStringLiteral("1")).toInt();
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    std::vector<QAction*> zooms;
    for (int zoom = 1; zoom <= 3; ++zoom) {
        auto* action = new QAction(menu);
        zooms.push_back(action);
        action->setObjectName(QStringLiteral("MenuZoom%1").arg(zoom));
        action->setCheckable(true);
        action->setChecked(zoom == stored || (zoom == 1 && (stored < 1 || stored > 3)));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &view, [&view, dataDirectory, zoom] {
            view.setZoom(zoom);
            // The dialogs follow at their next opening.
            SetDialogZoom(zoom);
            StoreSettingValue(dataDirectory, kZoomKey, QString::number(zoom));
        });
    }
    OnLanguageChange(parent, [menu, zooms] {
        menu->setTitle(QCoreApplication::translate("ZoomOption", "表示倍率(&Z)"));
        menu->setAccessibleName(QCoreApplication::translate("ZoomOption", "表示倍率"));
        for (std::size_t i = 0; i < zooms.size(); ++i)
            zooms[i]->setText(QCoreApplication::translate("ZoomOption", "×%1").arg(i + 1));
    });
    FillOnFirstShow(*menu, *parent, std::move(zooms));
    view.setZoom(stored);
    SetDialogZoom(view.zoom());
    return menu;
}

} // namespace ostrivan
