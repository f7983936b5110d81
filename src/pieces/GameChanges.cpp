/*
 * Finds which window rectangles, pieces and cells differ between an earlier and the present state
 * of a game. The single-part reports compare the game with one saved part, while a comparison of
 * whole sights covers pieces, stacking, cells and selection; both go through the same difference
 * helpers, which add to one report. The earlier values must be copied before the game is changed,
 * as the game holds only the present ones.
 */
#include "pieces/GameChanges.h"

#include "board/BoardDrawing.h"
#include "pieces/Pieces.h"

#include <algorithm>
#include <utility>

namespace ostrivan {

namespace {

void Repaint(GameChanges& changes, const PixelRect& r)
{
    // Overlaps of pieces that lie apart come here empty, so callers need not test for that.
    if (!r.empty())
        changes.rects.push_back(r);
}

std::uint16_t Bit(std::size_t index)
{
    return static_cast<std::uint16_t>(1u << index);
}

// Piece `index` changed from `was` to `is`: its bit, and where it was and is when its pixels
// changed (a change of its place on or off the board alone changes none).
void PieceDifference(GameChanges& changes, std::size_t index, const PieceInfo& was,
                     const PieceInfo& is, int cellSize)
{
    changes.pieces |= Bit(index);
    const PixelRect from = PieceRectOf(was, cellSize);
    const PixelRect to = PieceRectOf(is, cellSize);
    // The look leaves out the place, so a plain move shows only in the rectangles.
    if (PieceLookOf(was, cellSize) != PieceLookOf(is, cellSize) || from != to) {
        Repaint(changes, from);
        Repaint(changes, to);
    }
}

// Two pieces that changed places in the stacking change pixels only where they overlap:
// `overlap(a, b)` reports where pieces a and b (indexes) do.
template <typename Overlap>
void StackingDifference(GameChanges& changes, const std::array<std::int16_t, kPieceCount>& was,
                        const std::array<std::int16_t, kPieceCount>& is, Overlap&& overlap)
{
    if (was == is)
        return;
    // Turns piece numbers in back-to-front order into each piece's position: 3, 1, 2 gives piece 1
    // position 1, piece 2 position 2 and piece 3 position 0. Each number must occur exactly once.
    const auto rank = [](const std::array<std::int16_t, kPieceCount>& stacking) {
        std::array<int, kPieceCount> at{};
        for (std::size_t k = 0; k < stacking.size(); ++k)
            at[static_cast<std::size_t>(stacking[k] - 1)] = static_cast<int>(k);
        return at;
    };
    const std::array<int, kPieceCount> before = rank(was);
    const std::array<int, kPieceCount> after = rank(is);
    for (std::size_t a = 0; a < before.size(); ++a) {
        for (std::size_t b = a + 1; b < before.size(); ++b) {
            // Only a pair whose relative order flipped counts. Bringing piece 1 to the front of 1,
            // 2, 3 flips it against 2 and 3, but not 2 against 3. Both bits are set even if the
            // two do not overlap.
            if ((before[a] < before[b]) != (after[a] < after[b])) {
                overlap(a, b);
                changes.pieces |= static_cast<std::uint16_t>(Bit(a) | Bit(b));
            }
        }
    }
}

void CellsDifference(GameChanges& changes, const CellArray& was, const BoardState& board)
{
    if (board.cells == was)
        return;
    const BoardShape& shape = board.outline();
    for (int row = 1; row <= shape.rows(); ++row) {
        for (int column = 1; column <= shape.columns(); ++column) {
            const auto k = static_cast<std::size_t>(shape.offset(column, row));
            if (board.cells[k] != was[k])
                Repaint(changes, BoardCellArea(board, column, row));
        }
    }
    changes.cells = true;
}

std::int8_t Loose(const std::array<PieceInfo, kPieceCount>& pieces)
{
    return static_cast<std::int8_t>(
        std::count_if(pieces.begin(), pieces.end(), [](const PieceInfo& p) { return !p.OnBoard; }));
}

void Complete(GameChanges& changes)
{
    // An unknown count of -1 before fails the first test, so a report without counts never
    // completes the board.
    changes.completed = changes.looseBefore > 0 && changes.looseAfter == 0;
}

} // namespace

GameChanges& GameChanges::operator+=(const GameChanges& more)
{
    rects.insert(rects.end(), more.rects.begin(), more.rects.end());
    pieces |= more.pieces;
    cells = cells || more.cells;
    selection = selection || more.selection;
    completionQuestion = completionQuestion || more.completionQuestion;
    // The earliest known count before and the latest known count after survive. Adding 2 to 1 and
    // 1 to 0 gives 2 to 0, which is complete; adding 1 to 0 and 0 to 1 gives 1 to 1, which is not.
    if (looseBefore < 0)
        looseBefore = more.looseBefore;
    if (more.looseAfter >= 0)
        looseAfter = more.looseAfter;
    Complete(*this);
    return *this;
}

GameChanges& GameChanges::operator+=(GameChanges&& more)
{
    if (rects.empty())
        rects = std::move(more.rects);
    else
        rects.insert(rects.end(), more.rects.begin(), more.rects.end());
    // The rectangles are already taken over, so the copying overload must find none here or it
    // would add them twice.
    more.rects.clear();
    return *this += std::as_const(more);
}

GameChanges PieceChanged(const GameState& game, int n, const PieceInfo& was)
{
    GameChanges changes;
    const auto index = static_cast<std::size_t>(n - 1);
    const PieceInfo& is = game.pieces[index];
    if (is == was)
        return changes;
    PieceDifference(changes, index, was, is, game.board.cellSize);
    if (is.OnBoard != was.OnBoard) {
        changes.looseAfter = Loose(game.pieces);
        // Only this piece changed sides, so the earlier count is one away: placing the last loose
        // piece gives 0 after and 1 before.
        changes.looseBefore = static_cast<std::int8_t>(changes.looseAfter + (is.OnBoard ? 1 : -1));
        Complete(changes);
    }
    return changes;
}

GameChanges StackingChanged(const GameState& game, const std::array<std::int16_t, kPieceCount>& was)
{
    GameChanges changes;
    StackingDifference(changes, was, game.stacking(), [&](std::size_t a, std::size_t b) {
        const auto n = [](std::size_t k) { return static_cast<int>(k) + 1; };
        Repaint(changes, game.pieceRect(n(a)).intersected(game.pieceRect(n(b))));
    });
    return changes;
}

GameChanges CellsChanged(const GameState& game, const CellArray& was)
{
    GameChanges changes;
    CellsDifference(changes, was, game.board);
    return changes;
}

GameSight SightOf(const GameState& game)
{
    // These are copies, so the sight keeps its values while a command rewrites the game.
    return {game.pieces, game.stacking(), game.board.cells, game.SelPiece};
}

GameChanges ChangesBetween(const GameSight& before, const GameState& after)
{
    GameChanges changes;
    // A sight stores no cell size, so the old records are measured at the present one too.
    const int cellSize = after.board.cellSize;
    for (std::size_t i = 0; i < before.pieces.size(); ++i) {
        if (before.pieces[i] != after.pieces[i])
            PieceDifference(changes, i, before.pieces[i], after.pieces[i], cellSize);
    }
    StackingDifference(changes, before.order, after.stacking(), [&](std::size_t a, std::size_t b) {
        const auto n = [](std::size_t k) { return static_cast<int>(k) + 1; };
        Repaint(changes, after.pieceRect(n(a)).intersected(after.pieceRect(n(b))));
        // The pieces may have moved as well as changed order, so their old overlap needs
        // repainting besides the new one.
        Repaint(changes, PieceRectOf(before.pieces[a], cellSize)
                             .intersected(PieceRectOf(before.pieces[b], cellSize)));
    });
    CellsDifference(changes, before.cells, after.board);
    changes.selection = after.SelPiece != before.selected;
    changes.looseBefore = Loose(before.pieces);
    changes.looseAfter = Loose(after.pieces);
    Complete(changes);
    return changes;
}

} // namespace ostrivan
