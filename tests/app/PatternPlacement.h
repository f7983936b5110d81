#pragma once

// Where each piece of a pattern goes, and how a right click turns or mirrors a shape: the moves
// a test makes to lay a known solution.

#include "board/Board.h"
#include "history/Pattern.h"
#include "pieces/PieceInfo.h"
#include "support/StandardBoard.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace ostrivan::test {

using Shape = std::set<std::pair<int, int>>;

struct Orientation
{
    std::int16_t width;
    std::int16_t height;
    PieceCells cells;
};

inline Shape ShapeOf(const PieceCells& cells)
{
    Shape s;
    for (const CellPos& c : cells)
        s.emplace(c.x, c.y);
    return s;
}

// What a right click does to a shape, worked out from the turn's and the mirror's rules.
inline Orientation TurnedLeft(const Orientation& o)
{
    Orientation t{o.height, o.width, o.cells};
    for (CellPos& c : t.cells)
        c = {c.y, static_cast<std::int16_t>(o.width + 1 - c.x)};
    return t;
}
inline Orientation Mirrored(const Orientation& o)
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

inline Placement PlacementOf(const Pattern& pattern, int n)
{
    const int columns = pattern.shape().columns();
    const int cellCount = pattern.shape().cellCount();
    int minColumn = columns;
    int minRow = pattern.shape().rows();
    for (int k = 0; k < cellCount; ++k) {
        if (pattern[static_cast<std::size_t>(k)] == n) {
            minColumn = std::min(minColumn, k % columns + 1);
            minRow = std::min(minRow, k / columns + 1);
        }
    }
    Placement p{{}, minColumn, minRow};
    for (int k = 0; k < cellCount; ++k) {
        if (pattern[static_cast<std::size_t>(k)] == n)
            p.shape.emplace(k % columns + 1 - minColumn + 1, k / columns + 1 - minRow + 1);
    }
    return p;
}

// The mirror (first, or not) and the number of turns that bring the piece to `shape`.
inline std::optional<std::pair<bool, int>> ClicksFor(const PieceInfo& piece, const Shape& shape)
{
    for (const bool mirror : {false, true}) {
        Orientation o{piece.Shape.width, piece.Shape.height, piece.Shape.cells};
        if (mirror)
            o = Mirrored(o);
        for (int turns = 0; turns < 4; ++turns) {
            if (ShapeOf(o.cells) == shape)
                return std::pair(mirror, turns);
            o = TurnedLeft(o);
        }
    }
    return std::nullopt;
}

} // namespace ostrivan::test
