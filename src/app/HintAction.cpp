#include "app/HintAction.h"

#include "app/RegisteredWatch.h"
#include "app/SolverStatus.h"
#include "app/TilingService.h"
#include "help/AppInfo.h"
#include "pieces/Pieces.h"
#include "platform/MessageBox.h"
#include "solver/GamePosition.h"
#include "solver/Hint.h"

#include <QAction>
#include <QWidget>

namespace ostrivan {

HintAction::HintAction(QWidget& window, GameState& game, RegisteredWatch& registered,
                       TilingService& service)
    : QObject(&window), m_window(window), m_game(game), m_registered(registered), m_service(service)
{
    m_action = new QAction(QStringLiteral("ヒント(&H)"), this);
    m_action->setObjectName(QStringLiteral("MenuHint"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(&m_service, &TilingService::ready, this, &HintAction::refresh);
    connect(&m_registered, &RegisteredWatch::scanned, this, &HintAction::refresh);
    refresh();
}

void HintAction::refresh()
{
    m_action->setEnabled(PieceCountLoose(m_game) > 0 &&
                         m_registered.current(m_service.tilings()) != nullptr);
}

HintAction::Outcome HintAction::lay(bool pressUnderWay)
{
    const std::shared_ptr<const Tilings> tilings = m_service.tilings();
    const std::shared_ptr<const RegisteredTilings> registered = m_registered.current(tilings);
    // A piece laid under a drag in progress would leave the press without its piece.
    if (!registered || PieceCountLoose(m_game) == 0 || pressUnderWay)
        return Outcome::NotAvailable;
    const std::optional<Hint> hint = ChooseHint(*tilings, *registered, PlacedPosition(m_game));
    if (!hint) {
        ShowMessage(&m_window, QString::fromUtf8(kAppTitle), NoCompletionText());
        return Outcome::NoCompletion;
    }
    if (!HintLay(m_game, *hint))
        return Outcome::NotAvailable;
    return PieceCountLoose(m_game) == 0 ? Outcome::Completed : Outcome::Laid;
}

} // namespace ostrivan
