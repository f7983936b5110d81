#include "app/KeyDriver.h"

#include "pieces/PieceTidy.h"
#include "pieces/Pieces.h"

#include <algorithm>

namespace ostrivan {

namespace {

// Where the keys turn piece n about, in its own coordinates: the middle of its first cell that
// lies in the client area, so the turn keeps that cell where the player sees it; the first cell
// when none does.
PointF Pivot(const GameState& game, int n)
{
    const PieceInfo& piece = game.piece(n);
    const int pitch = BoardGeometry(game.board).pitch();
    const auto centre = [&](const CellPos& cell) {
        return PointF{static_cast<float>(pitch * (cell.x - 1) + pitch / 2),
                      static_cast<float>(pitch * (cell.y - 1) + pitch / 2)};
    };
    for (const CellPos& cell : piece.Shape.cells) {
        const PointF at = centre(cell);
        if (game.inClientArea(piece.Left + at.x, piece.Top + at.y))
            return at;
    }
    return centre(piece.Shape.cells[0]);
}

} // namespace

int KeyDriver::TabOrder(const GameState& game, std::array<int, kPieceCount>& order)
{
    int count = 0;
    for (const bool placed : {false, true}) {
        for (int n = 1; n <= kPieceCount; ++n) {
            const PieceInfo& piece = game.piece(n);
            if (piece.OnBoard == placed && !piece.Fixed)
                order[static_cast<std::size_t>(count++)] = n;
        }
    }
    return count;
}

GameChanges KeyDriver::Act(GameState& game, MouseRouter& router, KeyAction action, bool mouseHeld)
{
    if (mouseHeld)
        return {};
    const auto cell = static_cast<float>(BoardGeometry(game.board).pitch());
    switch (action) {
    case KeyAction::Next:
        return choose(game, router, 1);
    case KeyAction::Previous:
        return choose(game, router, -1);
    case KeyAction::Left:
        return step(game, router, -cell, 0);
    case KeyAction::Right:
        return step(game, router, cell, 0);
    case KeyAction::Up:
        return step(game, router, 0, -cell);
    case KeyAction::Down:
        return step(game, router, 0, cell);
    case KeyAction::NudgeLeft:
        return step(game, router, -1, 0);
    case KeyAction::NudgeRight:
        return step(game, router, 1, 0);
    case KeyAction::NudgeUp:
        return step(game, router, 0, -1);
    case KeyAction::NudgeDown:
        return step(game, router, 0, 1);
    case KeyAction::Release:
        return drop(game, router);
    case KeyAction::Turn:
        return turn(game, router, false);
    case KeyAction::Mirror:
        return turn(game, router, true);
    case KeyAction::Deselect:
        return deselect(game, router);
    }
    return {};
}

GameChanges KeyDriver::LetGo(GameState& game, MouseRouter& router)
{
    if (m_holding)
        return drop(game, router);
    // A placed piece chosen by key is no selection the mouse knows: a press on it lifts it as
    // a press on any placed piece does.
    if (game.SelPiece != 0 && game.piece(game.SelPiece).OnBoard)
        return PieceRelease(game);
    return {};
}

std::optional<BoardFit> KeyDriver::dropTarget(const GameState& game) const
{
    if (!m_holding)
        return std::nullopt;
    return PieceDropTarget(game);
}

GameChanges KeyDriver::choose(GameState& game, MouseRouter& router, int step)
{
    // A piece still moved by keys is let go first.
    GameChanges changes;
    if (m_holding) {
        changes = drop(game, router);
        if (changes.completionQuestion)
            return changes;
    }
    std::array<int, kPieceCount> order{};
    const int count = TabOrder(game, order);
    if (count == 0)
        return changes;
    const int* begin = order.data();
    const int* end = begin + count;
    int index = step > 0 ? 0 : count - 1;
    if (game.SelPiece != 0) {
        const int* at = std::find(begin, end, static_cast<int>(game.SelPiece));
        if (at != end)
            index = (static_cast<int>(at - begin) + step + count) % count;
    } else if (m_last != 0) {
        // The piece chosen last was let go (and maybe placed): go on with the loose piece whose
        // number comes after it, or before it for Shift+Tab.
        for (int k = 0; k < count; ++k) {
            const int i = step > 0 ? k : count - 1 - k;
            const int n = order[static_cast<std::size_t>(i)];
            if (game.piece(n).OnBoard)
                continue;
            if (step > 0 ? n > m_last : n < m_last) {
                index = i;
                break;
            }
        }
    }
    const int n = order[static_cast<std::size_t>(index)];
    m_last = n;
    changes += PieceChoose(game, n);
    return changes;
}

GameChanges KeyDriver::step(GameState& game, MouseRouter& /*router*/, float dx, float dy)
{
    if (game.SelPiece == 0)
        return {};
    m_holding = true;
    return PieceStep(game, dx, dy);
}

GameChanges KeyDriver::drop(GameState& game, MouseRouter& router)
{
    m_holding = false;
    const int n = game.SelPiece;
    if (n == 0 || game.piece(n).OnBoard)
        return {};
    const PieceInfo& piece = game.piece(n);
    const float reach = BoardGeometry(game.board).snapReach();
    if (PieceOverBoard(game)) {
        if (std::optional<GameChanges> dropped =
                PieceDrop(game, piece.Left + reach, piece.Top + reach)) {
            GameChanges changes = std::move(*dropped);
            changes += PieceRelease(game);
            // Let go by Enter as by a left release: the last piece asks the question.
            changes.completionQuestion = PieceCountLoose(game) == 0;
            return changes;
        }
    }
    // Refused, or let go off the board: it stays selected where it lies.
    if (router.keepWhollyInside())
        return PieceKeepInside(game, n);
    return {};
}

GameChanges KeyDriver::turn(GameState& game, MouseRouter& router, bool mirror)
{
    const int n = game.SelPiece;
    if (n == 0)
        return {};
    const PointF pivot = Pivot(game, n);
    GameChanges changes =
        mirror ? PieceMirror(game, n, pivot.x, pivot.y) : PieceRotate(game, n, pivot.x, pivot.y);
    if (router.keepWhollyInside())
        changes += PieceKeepInside(game, n);
    return changes;
}

GameChanges KeyDriver::deselect(GameState& game, MouseRouter& router)
{
    m_holding = false;
    const int n = game.SelPiece;
    // As a press on the window: the piece goes down where it lies when it fits there, and asks
    // nothing.
    GameChanges changes = PieceRelease(game);
    if (router.keepWhollyInside())
        changes += PieceKeepInside(game, n);
    return changes;
}

} // namespace ostrivan
