#include "pieces/GameChanges.h"

#include "board/BoardDrawing.h"
#include "pieces/Pieces.h"

#include <algorithm>

namespace ostrivan {

GameSight SightOf(const GameState& game)
{
    return {game.pieces, game.stacking(), game.board.cells, game.SelPiece};
}

GameChanges& GameChanges::operator+=(const GameChanges& more)
{
    rects.insert(rects.end(), more.rects.begin(), more.rects.end());
    pieces |= more.pieces;
    cells = cells || more.cells;
    selection = selection || more.selection;
    completed = completed || more.completed;
    return *this;
}

GameChanges ChangesBetween(const GameSight& before, const GameState& after)
{
    GameChanges changes;
    const auto repaint = [&changes](const PixelRect& r) {
        if (!r.empty())
            changes.rects.push_back(r);
    };
    const int cellSize = after.board.cellSize;
    const auto rectBefore = [&](std::size_t i) { return PieceRectOf(before.pieces[i], cellSize); };
    for (std::size_t i = 0; i < before.pieces.size(); ++i) {
        const PieceInfo& was = before.pieces[i];
        const PieceInfo& is = after.pieces[i];
        if (was == is)
            continue;
        changes.pieces |= static_cast<std::uint16_t>(1u << i);
        const PixelRect from = rectBefore(i);
        const PixelRect to = PieceRectOf(is, cellSize);
        const bool sameLook = was.Shape == is.Shape && was.Color == is.Color &&
                              was.Raised == is.Raised && was.Shadowed == is.Shadowed &&
                              was.Fixed == is.Fixed;
        if (!sameLook || from != to) {
            repaint(from);
            repaint(to);
        }
    }
    const std::array<std::int16_t, kPieceCount>& order = after.stacking();
    if (order != before.order) {
        // Two pieces that changed places in the stacking change pixels only where they overlap.
        const auto rank = [](const std::array<std::int16_t, kPieceCount>& stacking) {
            std::array<int, kPieceCount> at{};
            for (std::size_t k = 0; k < stacking.size(); ++k)
                at[static_cast<std::size_t>(stacking[k] - 1)] = static_cast<int>(k);
            return at;
        };
        const std::array<int, kPieceCount> was = rank(before.order);
        const std::array<int, kPieceCount> is = rank(order);
        for (std::size_t a = 0; a < was.size(); ++a) {
            for (std::size_t b = a + 1; b < was.size(); ++b) {
                if ((was[a] < was[b]) != (is[a] < is[b])) {
                    const auto n = [](std::size_t k) { return static_cast<int>(k) + 1; };
                    repaint(after.pieceRect(n(a)).intersected(after.pieceRect(n(b))));
                    repaint(rectBefore(a).intersected(rectBefore(b)));
                    changes.pieces |= static_cast<std::uint16_t>((1u << a) | (1u << b));
                }
            }
        }
    }
    if (after.board.cells != before.cells) {
        const BoardShape& shape = after.board.outline();
        for (int row = 1; row <= shape.rows(); ++row) {
            for (int column = 1; column <= shape.columns(); ++column) {
                const auto k = static_cast<std::size_t>(shape.offset(column, row));
                if (after.board.cells[k] != before.cells[k])
                    repaint(BoardCellArea(after.board, column, row));
            }
        }
        changes.cells = true;
    }
    changes.selection = after.SelPiece != before.selected;
    const auto loose = [](const std::array<PieceInfo, kPieceCount>& pieces) {
        return std::any_of(pieces.begin(), pieces.end(),
                           [](const PieceInfo& p) { return !p.OnBoard; });
    };
    changes.completed = loose(before.pieces) && !loose(after.pieces);
    return changes;
}

} // namespace ostrivan
