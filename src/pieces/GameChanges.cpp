#include "pieces/GameChanges.h"

#include "board/BoardDrawing.h"
#include "pieces/Pieces.h"

namespace ostrivan {

GameSight SightOf(const GameState& game)
{
    GameSight sight;
    for (int n = 1; n <= kPieceCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        sight.looks[i] = game.pieceLook(n);
        sight.rects[i] = game.pieceRect(n);
        sight.corners[i] = {game.piece(n).Left, game.piece(n).Top};
    }
    sight.order = game.stacking();
    sight.cells = game.board.cells;
    sight.selected = game.SelPiece;
    sight.loose = PieceCountLoose(game);
    return sight;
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
    const GameSight now = SightOf(after);
    const auto repaint = [&changes](const PixelRect& r) {
        if (!r.empty())
            changes.rects.push_back(r);
    };
    for (std::size_t i = 0; i < now.rects.size(); ++i) {
        if (now.looks[i] != before.looks[i] || now.rects[i] != before.rects[i]) {
            repaint(before.rects[i]);
            repaint(now.rects[i]);
        }
        if (now.looks[i] != before.looks[i] || now.corners[i] != before.corners[i])
            changes.pieces |= static_cast<std::uint16_t>(1u << i);
    }
    if (now.order != before.order) {
        // Two pieces that changed places in the stacking change pixels only where they overlap.
        const auto rank = [](const std::array<std::int16_t, kPieceCount>& order) {
            std::array<int, kPieceCount> at{};
            for (std::size_t k = 0; k < order.size(); ++k)
                at[static_cast<std::size_t>(order[k] - 1)] = static_cast<int>(k);
            return at;
        };
        const std::array<int, kPieceCount> was = rank(before.order);
        const std::array<int, kPieceCount> is = rank(now.order);
        for (std::size_t a = 0; a < was.size(); ++a) {
            for (std::size_t b = a + 1; b < was.size(); ++b) {
                if ((was[a] < was[b]) != (is[a] < is[b])) {
                    repaint(now.rects[a].intersected(now.rects[b]));
                    repaint(before.rects[a].intersected(before.rects[b]));
                    changes.pieces |= static_cast<std::uint16_t>((1u << a) | (1u << b));
                }
            }
        }
    }
    const BoardShape& shape = after.board.outline();
    for (int row = 1; row <= shape.rows(); ++row) {
        for (int column = 1; column <= shape.columns(); ++column) {
            const auto k = static_cast<std::size_t>(shape.offset(column, row));
            if (now.cells[k] != before.cells[k]) {
                repaint(BoardCellArea(after.board, column, row));
                changes.cells = true;
            }
        }
    }
    changes.selection = now.selected != before.selected;
    changes.completed = before.loose > 0 && now.loose == 0;
    return changes;
}

} // namespace ostrivan
