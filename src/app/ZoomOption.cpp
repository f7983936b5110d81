#include "app/ZoomOption.h"

#include "app/BoardView.h"
#include "app/SettingsFile.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace ostrivan {

namespace {

constexpr const char* kZoomKey = "Options/Zoom";

} // namespace

QMenu* NewZoomMenu(BoardView& view, const std::filesystem::path& dataDirectory, QWidget* parent)
{
    auto* menu = new QMenu(QMenu::tr("表示倍率(&Z)"), parent);
    menu->setObjectName(QStringLiteral("MenuZoom"));
    menu->setAccessibleName(QMenu::tr("表示倍率"));
    const QString path = SettingsFilePath(dataDirectory);
    const int stored = QSettings(path, QSettings::IniFormat).value(QLatin1String(kZoomKey), 1).toInt();
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (int zoom = 1; zoom <= 3; ++zoom) {
        QAction* action = menu->addAction(QMenu::tr("×%1").arg(zoom));
        action->setObjectName(QStringLiteral("MenuZoom%1").arg(zoom));
        action->setCheckable(true);
        action->setChecked(zoom == stored || (zoom == 1 && (stored < 1 || stored > 3)));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &view, [&view, path, zoom] {
            view.setZoom(zoom);
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QLatin1String(kZoomKey), zoom);
            settings.sync();
        });
    }
    view.setZoom(stored);
    return menu;
}

} // namespace ostrivan
