#include "pieces/PieceTidy.h"

#include "pieces/Pieces.h"

#include <algorithm>

namespace ostrivan {

bool PieceKeepInside(GameState& game, int n)
{
    if (!IsPieceNumber(n) || game.piece(n).OnBoard)
        return false;
    PieceControlModel& control = game.controls[n];
    const auto inside = [](float at, int extent, int room) {
        return std::clamp(at, 0.0f, static_cast<float>(room - extent));
    };
    const float left = inside(control.left(), control.width(), kClientWidth);
    const float top = inside(control.top(), control.height(), kClientHeight);
    if (left == control.left() && top == control.top())
        return false;
    control.move(left, top);
    return true;
}

void PieceTidy(GameState& game)
{
    if (game.SelPiece > 0)
        game.controls[game.SelPiece].UnShadow();
    game.SelPiece = 0;
    game.Lifted = false;
    for (int n = 1; n <= kPieceCount; ++n) {
        PieceInfo& info = game.piece(n);
        if (info.OnBoard)
            continue;
        info.Shape = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
        PieceFormat(game, n);
        game.controls[n].D3();
        const PointF& tray = kTrayPositions[static_cast<std::size_t>(n - 1)];
        PieceShow(game, n, tray.x, tray.y, false);
    }
    game.controls.SetAllEnabled(true);
}

} // namespace ostrivan
