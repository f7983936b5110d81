#pragma once

// Laying a pattern's pieces onto the board of the real main window with real mouse events, as a
// player does: each piece selected, mirrored and turned by right clicks, then dragged to its
// place.

#include "app/PlayWindowFixture.h"
#include "history/Pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace ostrivan::test {

using Shape = std::set<std::pair<int, int>>;

struct Orientation
{
    std::int16_t width;
    std::int16_t height;
    PieceCells cells;
};

Shape ShapeOf(const PieceCells& cells)
{
    Shape s;
    for (const CellPos& c : cells)
        s.emplace(c.x, c.y);
    return s;
}

// What a right click does to a shape, worked out from the turn's and the mirror's rules.
Orientation TurnedLeft(const Orientation& o)
{
    Orientation t{o.height, o.width, o.cells};
    for (CellPos& c : t.cells)
        c = {c.y, static_cast<std::int16_t>(o.width + 1 - c.x)};
    return t;
}
Orientation Mirrored(const Orientation& o)
{
    Orientation m = o;
    for (CellPos& c : m.cells)
        c.x = static_cast<std::int16_t>(o.width + 1 - c.x);
    return m;
}

struct Placement
{
    Shape shape; // normalised
    int column;  // of the box's top-left cell
    int row;
};

Placement PlacementOf(const Pattern& pattern, int n)
{
    int minColumn = kColumns;
    int minRow = kRows;
    for (int k = 0; k < kCellCount; ++k) {
        if (pattern[static_cast<std::size_t>(k)] == n) {
            minColumn = std::min(minColumn, k % kColumns + 1);
            minRow = std::min(minRow, k / kColumns + 1);
        }
    }
    Placement p{{}, minColumn, minRow};
    for (int k = 0; k < kCellCount; ++k) {
        if (pattern[static_cast<std::size_t>(k)] == n)
            p.shape.emplace(k % kColumns + 1 - minColumn + 1, k / kColumns + 1 - minRow + 1);
    }
    return p;
}

// The real main window, with pieces laid where a pattern wants them by real events.
class PatternPlayer : public PlayWindow
{
protected:
    // Lays the whole pattern with real events, piece by piece in number order.
    void playPattern(const Pattern& pattern)
    {
        for (int n = 1; n <= kPieceCount; ++n) {
            layPiece(pattern, n);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        ASSERT_EQ(game().board.cells, pattern);
    }

    // Lays piece n where the pattern has it: selected, mirrored with Shift and a right click
    // and turned with plain right clicks as its place needs, then dragged there.
    void layPiece(const Pattern& pattern, int n)
    {
        {
            SCOPED_TRACE("piece " + std::to_string(n));
            const Placement place = PlacementOf(pattern, n);
            const PieceInfo& piece = game().piece(n);
            std::optional<std::pair<bool, int>> clicks; // mirror first?, then how many turns
            for (const bool mirror : {false, true}) {
                Orientation o{piece.Shape.width, piece.Shape.height, piece.Shape.cells};
                if (mirror)
                    o = Mirrored(o);
                for (int turns = 0; turns < 4 && !clicks; ++turns) {
                    if (ShapeOf(o.cells) == place.shape)
                        clicks = std::pair(mirror, turns);
                    o = TurnedLeft(o);
                }
            }
            ASSERT_TRUE(clicks.has_value());

            const QPoint at = pointOn(n);
            ASSERT_FALSE(at.isNull());
            if (clicks->first || clicks->second > 0) {
                click(at);
                ASSERT_EQ(game().SelPiece, n);
                if (clicks->first)
                    click(at, Qt::RightButton, Qt::ShiftModifier);
                for (int t = 0; t < clicks->second; ++t)
                    click(at, Qt::RightButton);
                ASSERT_EQ(ShapeOf(piece.Shape.cells), place.shape);
                // The clicked cell stays under the pointer, so the same point still holds it.
                ASSERT_EQ(game().controls.PieceAt(float(at.x()), float(at.y())), n);
            }
            dragFrom(n, at, SnapPoint(place.column, place.row));
            ASSERT_TRUE(piece.OnBoard);
        }
    }
};

} // namespace ostrivan::test
