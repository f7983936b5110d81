#pragma once

// A started game driven as the main window drives it: mouse gestures and keys through the
// router, each gesture one step of the undo history, and the window's picture composed from the
// board's drawing and the pieces' drawings in their stacking order.

#include "app/KeyDriver.h"
#include "app/MouseRouting.h"
#include "board/BoardDrawing.h"
#include "pieces/GameFixture.h"
#include "support/FilledPicture.h"
#include "undo/PositionSnapshot.h"
#include "undo/UndoHistory.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace ostrivan::testing {

class PlayFixture : public GameFixture
{
public:
    using GameFixture::firstCellGrip;
    using GameFixture::game;

    // A left press on piece n at `grip` inside its control; the pointer is then corner + grip.
    void press(int n, PointF grip)
    {
        m_pointer = {corner(n).x + grip.x, corner(n).y + grip.y};
        router.PieceMouseDown(game, n, mouse::kLeft, 0, grip.x, grip.y);
    }
    void press(int n) { press(n, firstCellGrip(n)); }
    void moveTo(PointF at, int buttons = mouse::kLeft)
    {
        m_pointer = at;
        router.WindowMouseMove(game, buttons, 0, at.x, at.y);
    }
    void moveCornerTo(PointF to) { moveTo({to.x + game.GripX, to.y + game.GripY}); }
    bool release(int button = mouse::kLeft)
    {
        return router.WindowMouseUp(game, button, 0, m_pointer.x, m_pointer.y).completionQuestion;
    }
    void windowPress(int button = mouse::kLeft)
    {
        router.WindowMouseDown(game, button, 0, m_pointer.x, m_pointer.y);
    }
    void click(int n)
    {
        press(n);
        release();
    }
    // Drags piece n by its first cell so its corner goes to `to`, and lets go there.
    bool dragTo(int n, PointF to)
    {
        press(n);
        moveCornerTo(to);
        return release();
    }
    void rightClick(int n, PointF at, int shift = 0)
    {
        router.PieceMouseDown(game, n, mouse::kRight, shift, at.x, at.y);
        router.PieceMouseUp(game, n, mouse::kRight, shift, at.x, at.y);
    }
    int cellsOf(int n) const
    {
        return static_cast<int>(std::count(game.board.cells.begin(), game.board.cells.end(), n));
    }
    bool key(KeyAction action) { return keys.Act(game, router, action).completionQuestion; }
    void type(std::initializer_list<KeyAction> actions)
    {
        for (const KeyAction a : actions)
            key(a);
    }

    // The action as one step; true when it was recorded.
    bool step(const std::function<void()>& act)
    {
        undo.Begin(PositionCapture(game));
        act();
        return undo.End(PositionCapture(game));
    }
    bool undoStep()
    {
        const auto back = undo.Undo(PositionCapture(game));
        if (back)
            PositionRestore(game, *back);
        return back.has_value();
    }
    bool redoStep()
    {
        const auto forward = undo.Redo(PositionCapture(game));
        if (forward)
            PositionRestore(game, *forward);
        return forward.has_value();
    }

    // What the window shows: the board, then every piece back to front.
    std::vector<std::uint32_t> screen() const
    {
        FilledPicture picture(game.layout.clientWidth, game.layout.clientHeight,
                              colours::kWindowBackground);
        picture.fill(BoardDrawing(game.board));
        for (const std::int16_t n : game.stacking()) {
            const PixelRect r = game.pieceRect(n);
            picture.fill(PieceDrawing(game.pieceLook(n)), r.x, r.y);
        }
        std::vector<std::uint32_t> out;
        out.reserve(static_cast<std::size_t>(game.layout.clientWidth) * game.layout.clientHeight);
        for (int y = 0; y < game.layout.clientHeight; ++y) {
            for (int x = 0; x < game.layout.clientWidth; ++x)
                out.push_back(ColourToArgb(picture.pixel(x, y)));
        }
        return out;
    }

    MouseRouter router;
    KeyDriver keys;
    UndoHistory undo;
    PointF m_pointer{};
};

} // namespace ostrivan::testing
