#include "app/KeyDriver.h"

#include <algorithm>
#include <cmath>

namespace ostrivan {

namespace {

PointF Corner(const GameState& game, int n)
{
    return {game.controls[n].left(), game.controls[n].top()};
}

// The middle of a cell of piece n, in window pixels.
PointF CellCentre(const GameState& game, int n, CellPos cell)
{
    const int pitch = BoardGeometry(game.board).pitch();
    const PointF corner = Corner(game, n);
    return {corner.x + static_cast<float>(pitch * (cell.x - 1) + pitch / 2),
            corner.y + static_cast<float>(pitch * (cell.y - 1) + pitch / 2)};
}

// The window point nearest p that the mouse can reach: the virtual pointer never leaves the
// client area, so neither a key's release nor a piece it carries ends out of the mouse's reach.
PointF InClientArea(PointF p)
{
    return {std::clamp(p.x, 0.0F, static_cast<float>(kClientWidth - 1)),
            std::clamp(p.y, 0.0F, static_cast<float>(kClientHeight - 1))};
}

// Where the keys take hold of piece n: the middle of its first cell that lies in the client
// area, or the point of the area nearest its first cell when no cell's middle does (a piece a
// turn or a new game left mostly past an edge).
PointF HoldPoint(const GameState& game, int n)
{
    const PieceCells& cells = game.piece(n).Shape.cells;
    for (const CellPos& cell : cells) {
        const PointF centre = CellCentre(game, n, cell);
        if (InClientArea(centre) == centre)
            return centre;
    }
    return InClientArea(CellCentre(game, n, cells[0]));
}

bool OnCellOf(const GameState& game, int n, PointF p)
{
    const PointF corner = Corner(game, n);
    const auto pitch = static_cast<float>(BoardGeometry(game.board).pitch());
    const float x = p.x - corner.x;
    const float y = p.y - corner.y;
    if (x < 0 || y < 0)
        return false;
    const auto column = static_cast<std::int16_t>(std::floor(x / pitch) + 1);
    const auto row = static_cast<std::int16_t>(std::floor(y / pitch) + 1);
    for (const CellPos& cell : game.piece(n).Shape.cells) {
        if (cell.x == column && cell.y == row)
            return true;
    }
    return false;
}

} // namespace

bool KeyDriver::Act(GameState& game, MouseRouter& router, KeyAction action, bool mouseHeld)
{
    if (mouseHeld)
        return false;
    const auto cell = static_cast<float>(BoardGeometry(game.board).pitch());
    switch (action) {
    case KeyAction::Next:
        return select(game, router, 1);
    case KeyAction::Previous:
        return select(game, router, -1);
    case KeyAction::Left:
        return drag(game, router, -cell, 0);
    case KeyAction::Right:
        return drag(game, router, cell, 0);
    case KeyAction::Up:
        return drag(game, router, 0, -cell);
    case KeyAction::Down:
        return drag(game, router, 0, cell);
    case KeyAction::NudgeLeft:
        return drag(game, router, -1, 0);
    case KeyAction::NudgeRight:
        return drag(game, router, 1, 0);
    case KeyAction::NudgeUp:
        return drag(game, router, 0, -1);
    case KeyAction::NudgeDown:
        return drag(game, router, 0, 1);
    case KeyAction::Release:
        return release(game, router);
    case KeyAction::Turn:
        return turn(game, router, 0);
    case KeyAction::Mirror:
        return turn(game, router, mouse::kShift);
    case KeyAction::Deselect:
        return deselect(game, router);
    }
    return false;
}

bool KeyDriver::LetGo(GameState& game, MouseRouter& router)
{
    if (!m_holding)
        return false;
    m_holding = false;
    return router.WindowMouseUp(game, mouse::kLeft, 0, m_pointer.x, m_pointer.y);
}

PointF KeyDriver::grip(const GameState& game, int n) const
{
    const PointF corner = Corner(game, n);
    return {m_pointer.x - corner.x, m_pointer.y - corner.y};
}

void KeyDriver::keepPointerOn(const GameState& game)
{
    const int n = game.SelPiece;
    if (n != 0 && !OnCellOf(game, n, m_pointer))
        m_pointer = HoldPoint(game, n);
}

void KeyDriver::pressSelected(GameState& game, MouseRouter& router)
{
    const int n = game.SelPiece;
    const PointF at = grip(game, n);
    router.PieceMouseDown(game, n, mouse::kLeft, 0, at.x, at.y);
}

bool KeyDriver::select(GameState& game, MouseRouter& router, int step)
{
    // Another piece is chosen as a click would choose it; a piece still held is let go first.
    if (LetGo(game, router))
        return true;
    const int from = game.SelPiece != 0 ? game.SelPiece : m_last;
    int n = from == 0 ? (step > 0 ? 1 : kPieceCount) : from + step;
    if (n > kPieceCount)
        n = 1;
    if (n < 1)
        n = kPieceCount;
    m_last = n;

    // A left click on the piece, with the pointer on its first cell the mouse could reach.
    m_pointer = HoldPoint(game, n);
    const PointF at = grip(game, n);
    router.PieceMouseDown(game, n, mouse::kLeft, 0, at.x, at.y);
    const bool complete = router.WindowMouseUp(game, mouse::kLeft, 0, m_pointer.x, m_pointer.y);
    // A lift has moved the piece from under the pointer by the lift shift.
    if (game.SelPiece == n)
        m_pointer = HoldPoint(game, n);
    return complete;
}

bool KeyDriver::drag(GameState& game, MouseRouter& router, float dx, float dy)
{
    if (game.SelPiece == 0)
        return false;
    if (!m_holding) {
        keepPointerOn(game);
        pressSelected(game, router);
        m_holding = true;
    }
    // At an edge of the window the pointer stops, and the piece with it.
    m_pointer = InClientArea({m_pointer.x + dx, m_pointer.y + dy});
    router.WindowMouseMove(game, mouse::kLeft, 0, m_pointer.x, m_pointer.y);
    return false;
}

bool KeyDriver::release(GameState& game, MouseRouter& router)
{
    if (m_holding)
        return LetGo(game, router);
    if (game.SelPiece == 0)
        return false;
    // Nothing held: a click on the selected piece where it lies.
    keepPointerOn(game);
    pressSelected(game, router);
    return router.WindowMouseUp(game, mouse::kLeft, 0, m_pointer.x, m_pointer.y);
}

bool KeyDriver::turn(GameState& game, MouseRouter& router, int shift)
{
    const int n = game.SelPiece;
    if (n == 0)
        return false;
    keepPointerOn(game);
    // The right click goes to the piece itself even during a keyboard drag, where the mouse's
    // would reach the window and end the drag.
    const PointF at = grip(game, n);
    router.PieceMouseDown(game, n, mouse::kRight, shift, at.x, at.y);
    router.PieceMouseUp(game, n, mouse::kRight, shift, at.x, at.y);
    if (m_holding) {
        // The right press took the grip; take the turned piece again under the pointer so the
        // drag goes on from where it lies now.
        keepPointerOn(game);
        pressSelected(game, router);
    }
    return false;
}

bool KeyDriver::deselect(GameState& game, MouseRouter& router)
{
    // A press on the window background, and its release.
    m_holding = false;
    router.WindowMouseDown(game, mouse::kLeft, 0, m_pointer.x, m_pointer.y);
    return router.WindowMouseUp(game, mouse::kLeft, 0, m_pointer.x, m_pointer.y);
}

} // namespace ostrivan
