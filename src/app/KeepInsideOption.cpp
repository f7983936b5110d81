#include "app/KeepInsideOption.h"

#include "app/BoardView.h"
#include "app/SettingsFile.h"

#include <QAction>

namespace ostrivan {

namespace {

constexpr const char* kKeepInsideKey = "Options/KeepPiecesInside";

} // namespace

QAction* NewKeepInsideOption(BoardView& view, const std::filesystem::path& dataDirectory)
{
    QAction* action =
        NewOptionAction(&view, "MenuKeepInside", QStringLiteral("ピースを窓の中に収める(&K)"),
                        dataDirectory, kKeepInsideKey);
    MouseRouter& router = view.router();
    router.setKeepWhollyInside(action->isChecked());
    QObject::connect(action, &QAction::toggled, &view,
                     [&router](bool on) { router.setKeepWhollyInside(on); });
    return action;
}

} // namespace ostrivan
