/*
 * Offers the hint command and carries it out on the shared game state. Both the enabled check and
 * the hint look up the tilings of the current board first, then the registered records that go
 * with them. A hint lays one piece or, when no completion is left, names pieces to take off and
 * remembers them together with the position for the next call.
 */
#include "app/HintAction.h"

#include "app/BoardTilings.h"
#include "app/RegisteredWatch.h"
#include "app/SolverStatus.h"
#include "app/TilingService.h"
#include "board/BoardReading.h"
#include "help/AppInfo.h"
#include "pieces/Pieces.h"
#include "platform/MessageBox.h"
#include "platform/Retranslate.h"
#include "problems/DeadPosition.h"
#include "problems/ProblemSetup.h"
#include "solver/GamePosition.h"
#include "solver/Hint.h"

#include <QAction>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace ostrivan {

HintAction::HintAction(QWidget& window, GameState& game, RegisteredWatch& registered,
                       TilingService& service)
    : QObject(&window), m_window(window), m_game(game), m_registered(registered), m_service(service)
{
    m_action = new QAction(this);
    m_action->setObjectName(QStringLiteral("MenuHint"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    OnLanguageChange(&m_window, [this] { m_action->setText(tr("ヒント(&H)")); });
    connect(&m_service, &TilingService::ready, this, &HintAction::refresh);
    connect(&m_registered, &RegisteredWatch::scanned, this, &HintAction::refresh);
    refresh();
}

void HintAction::refresh()
{
    // While the records are not known the item stays disabled, until one of the two signals
    // connected in the constructor runs this again.
    m_action->setEnabled(PieceCountLoose(m_game) > 0 &&
                         m_registered.current(TilingsOfBoard(m_service, m_game)) != nullptr);
}

HintAction::Outcome HintAction::lay(bool pressUnderWay, PieceSet fixed)
{
    const std::shared_ptr<const Tilings> tilings = TilingsOfBoard(m_service, m_game);
    const std::shared_ptr<const RegisteredTilings> registered = m_registered.current(tilings);
    // A piece laid under a drag in progress would leave the press without its piece.
    if (!registered || PieceCountLoose(m_game) == 0 || pressUnderWay)
        return Outcome::NotAvailable;
    const Position position = PlacedPosition(m_game);
    // The remembered names are used up here whichever way the call goes on, so they serve one
    // further hint at most; the early return above leaves them in place.
    std::optional<Named> named = std::exchange(m_named, std::nullopt);
    if (named && named->position == position) {
        PiecesBackToTray(m_game, named->pieces);
        return Outcome::Removed;
    }
    const std::optional<Hint> hint = ChooseHint(*tilings, *registered, position);
    if (!hint) {
        QString text = NoCompletionText();
        // When no removal is found the message stands alone and nothing is remembered, so asking
        // again shows it again.
        if (const std::optional<Removal> removal = FewestToRemove(*tilings, position, fixed)) {
            QStringList pieces;
            for (int n = 1; n <= kPieceCount; ++n) {
                if (removal->pieces & PieceBit(n))
                    pieces << tr("ピース %1 (%2)").arg(n).arg(QLatin1Char(PieceLetter(n)));
            }
            // %n, so that a translation can say "1 way" and "12 ways".
            text += QLatin1Char('\n') +
                    tr("%1 を外すと %n 通りに完成できます", nullptr, removal->completions)
                        .arg(pieces.join(tr("、")));
            m_named = Named{position, removal->pieces};
        }
        ShowMessage(&m_window, QString::fromUtf8(kAppTitle), text);
        return Outcome::NoCompletion;
    }
    if (!HintLay(m_game, *hint))
        return Outcome::NotAvailable;
    // Counted after the piece is laid: with one loose piece before, none is left and the answer is
    // Completed; with two, it is Laid.
    return PieceCountLoose(m_game) == 0 ? Outcome::Completed : Outcome::Laid;
}

} // namespace ostrivan
