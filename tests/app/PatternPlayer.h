#pragma once

// Laying a pattern's pieces onto the board of the real main window with real mouse events, as a
// player does: each piece selected, mirrored and turned by right clicks, then dragged to its
// place.

#include "app/PatternPlacement.h"
#include "app/PlayWindowFixture.h"
#include "history/Pattern.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace ostrivan::test {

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
        SCOPED_TRACE("piece " + std::to_string(n));
        const Placement place = PlacementOf(pattern, n);
        const PieceInfo& piece = game().piece(n);
        const std::optional<std::pair<bool, int>> clicks = ClicksFor(piece, place.shape);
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
            ASSERT_EQ(game().pieceAt(float(at.x()), float(at.y())), n);
        }
        // Where the board in use puts a box's corner, wherever its layout has the board.
        const PointF snap = BoardGeometry(game().board).snapPosition(place.column, place.row);
        dragFrom(n, at, QPoint(static_cast<int>(snap.x), static_cast<int>(snap.y)));
        ASSERT_TRUE(piece.OnBoard);
    }
};

} // namespace ostrivan::test
