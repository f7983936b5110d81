/*
 * Makes the menu action from the stored setting and keeps the view's router in step with it, at
 * creation and on every toggle.
 */
#include "app/KeepInsideOption.h"

#include "app/BoardView.h"
#include "app/SettingsFile.h"
#include "platform/Retranslate.h"

#include <QAction>
#include <QCoreApplication>

namespace ostrivan {

namespace {

constexpr const char* kKeepInsideKey = "Options/KeepPiecesInside";

} // namespace

QAction* NewKeepInsideOption(BoardView& view, const StoredSettings& stored)
{
    QAction* action = NewOptionAction(&view, "MenuKeepInside", QString(), stored, kKeepInsideKey);
    OnLanguageChange(&view, [action] {
        action->setText(
            QCoreApplication::translate("KeepInsideOption", "ピースを窓の中に収める(&K)"));
    });
    MouseRouter& router = view.router();
    // The toggled signal is connected only below, so the stored state has to be handed over here.
    router.setKeepWhollyInside(action->isChecked());
    QObject::connect(action, &QAction::toggled, &view,
                     [&router](bool on) { router.setKeepWhollyInside(on); });
    return action;
}

} // namespace ostrivan
