/*
 * Lays a problem on the board, sends pieces back to the tray, and converts a game to and from its
 * saved form. SaveGame and RestoreGame share one convention: a piece on the board is stored by
 * cell, one in the tray by its window position. RestoreGame gathers a whole PositionSnapshot
 * before PositionRestore applies it, so a refused save is turned down before any piece is changed.
 */
#include "problems/ProblemSetup.h"

#include "pieces/PieceTidy.h"
#include "pieces/Pieces.h"
#include "solver/GamePosition.h"
#include "undo/PositionSnapshot.h"

#include <algorithm>

namespace ostrivan {

void ProblemLay(GameState& game, const Problem& problem)
{
    GameReset(game);
    // A new game keeps the pieces' orientations; a problem starts from the starting shapes.
    PieceTidy(game);
    for (int n = 1; n <= kPieceCount; ++n) {
        const CellMask cells = problem.laid[static_cast<std::size_t>(n - 1)];
        // Loose pieces have no cells and are skipped. A piece is fixed only once HintLay reports
        // success, so one that could not be laid is not locked.
        if (cells != 0 && HintLay(game, Hint{n, cells, problem.finish}))
            PieceFixedSet(game, n, true);
    }
}

void PiecesBackToTray(GameState& game, PieceSet pieces)
{
    // The shadow goes first, while SelPiece still tells whose it is. The selection is dropped even
    // when the selected piece is not among `pieces`.
    if (game.SelPiece > 0)
        PieceShadowSet(game, game.SelPiece, false);
    game.SelPiece = 0;
    game.Lifted = false;
    for (int n = 1; n <= kPieceCount; ++n) {
        // Fixed pieces stay where they are, even when the caller names them.
        if ((pieces & PieceBit(n)) == 0 || PieceIsFixed(game, n))
            continue;
        PieceInfo& info = game.piece(n);
        // Pieces already in the tray skip only the removal; they too get their catalogue shape
        // back and are placed anew.
        if (info.OnBoard)
            BoardRemove(game.board, n);
        info.OnBoard = false;
        info.Shape = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
        PieceFormat(game, n);
        PieceToTray(game, n);
    }
    game.Dragging = false;
}

SavedGame SaveGame(const GameState& game)
{
    SavedGame saved;
    for (int n = 1; n <= kPieceCount; ++n) {
        const PieceInfo& info = game.piece(n);
        SavedPiece& piece = saved.pieces[static_cast<std::size_t>(n - 1)];
        piece.shape = info.Shape;
        piece.onBoard = info.OnBoard;
        // A piece off the board is never saved as fixed, whatever its flag says.
        piece.fixed = info.OnBoard && info.Fixed;
        if (info.OnBoard) {
            // The box's top-left cell: the least column and row its cells take.
            const BoardShape& board = game.board.outline();
            int column = board.columns();
            int row = board.rows();
            for (int r = 1; r <= board.rows(); ++r) {
                for (int c = 1; c <= board.columns(); ++c) {
                    if (game.board.at(c, r) == n) {
                        column = std::min(column, c);
                        row = std::min(row, r);
                    }
                }
            }
            // Columns and rows count from 1 here, whereas the tray branch stores Left and Top
            // unchanged.
            piece.x = static_cast<float>(column);
            piece.y = static_cast<float>(row);
        } else {
            piece.x = info.Left;
            piece.y = info.Top;
        }
    }
    saved.stacking = game.stacking();
    return saved;
}

bool RestoreGame(GameState& game, const SavedGame& saved)
{
    const BoardGeometry geometry(game.board);
    PositionSnapshot position;
    for (int n = 1; n <= kPieceCount; ++n) {
        const SavedPiece& piece = saved.pieces[static_cast<std::size_t>(n - 1)];
        PieceSnapshot& shown = position.pieces[static_cast<std::size_t>(n - 1)];
        shown.shape = piece.shape;
        shown.onBoard = piece.onBoard;
        shown.raised = !piece.onBoard;
        shown.fixed = piece.fixed;
        if (piece.onBoard) {
            // The cell becomes a position through the current board's geometry; SaveGame wrote
            // whole numbers, so the casts lose nothing.
            const PointF corner =
                geometry.snapPosition(static_cast<int>(piece.x), static_cast<int>(piece.y));
            shown.left = corner.x;
            shown.top = corner.y;
        } else {
            const auto width = static_cast<float>(geometry.controlExtent(piece.shape.width));
            const auto height = static_cast<float>(geometry.controlExtent(piece.shape.height));
            // Refuses a tray piece lying wholly outside the client area, where the player could
            // not see it. One that shows partly passes: at width 90, x = -90 is refused and x =
            // -89 is accepted.
            if (piece.x + width <= 0 || piece.y + height <= 0 ||
                piece.x >= static_cast<float>(game.layout.clientWidth) ||
                piece.y >= static_cast<float>(game.layout.clientHeight))
                return false;
            shown.left = piece.x;
            shown.top = piece.y;
        }
    }
    position.stacking = saved.stacking;
    position.cells = SavedCells(saved, game.board.outline());
    // Comes last, once every piece has passed the checks above.
    PositionRestore(game, position);
    return true;
}

std::optional<SavedGame> ResumeSavedGame(GameState& game, FileSystem& system,
                                         const std::filesystem::path& file)
{
    std::optional<SavedGame> saved = ReadSavedGame(system, file, game.board.outline());
    // The read is tested first, so RestoreGame runs only with a game to restore. A failed read and
    // a refused position both give nothing, and the caller cannot tell them apart.
    if (!saved || !RestoreGame(game, *saved))
        return std::nullopt;
    return saved;
}

} // namespace ostrivan
