/*
 * Brings loose, unfixed pieces back into view, either one by the shortest move or all of them to
 * their tray places.
 */
#include "pieces/PieceTidy.h"

#include "pieces/Pieces.h"

#include <algorithm>

namespace ostrivan {

GameChanges PieceKeepInside(GameState& game, int n)
{
    if (!IsPieceNumber(n) || game.piece(n).OnBoard || game.piece(n).Fixed)
        return {};
    const PieceInfo& piece = game.piece(n);
    const PixelRect box = game.pieceRect(n);
    // With a box 60 wide in a client area of 400, a left of 370 becomes 340 and one of -5 becomes
    // 0.
    const auto inside = [](float at, int extent, int room) {
        return std::clamp(at, 0.0f, static_cast<float>(room - extent));
    };
    const float left = inside(piece.Left, box.width, game.layout.clientWidth);
    const float top = inside(piece.Top, box.height, game.layout.clientHeight);
    if (left == piece.Left && top == piece.Top)
        return {};
    return PiecePlace(game, n, left, top);
}

GameChanges PieceTidy(GameState& game)
{
    // Tidying may move and turn every loose piece: the comparison is the simplest whole report.
    return Tracked(game, [&game] {
        // The shadow goes first, while SelPiece still names the piece that has it.
        if (game.SelPiece > 0)
            PieceShadowSet(game, game.SelPiece, false);
        game.SelPiece = 0;
        game.Lifted = false;
        for (int n = 1; n <= kPieceCount; ++n) {
            PieceInfo& info = game.piece(n);
            if (info.OnBoard || info.Fixed)
                continue;
            // PieceToTray keeps the current shape, so turns and mirrorings are undone here.
            info.Shape = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
            PieceFormat(game, n);
            PieceToTray(game, n);
        }
        game.Dragging = false;
    });
}

} // namespace ostrivan
