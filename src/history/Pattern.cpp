#include "history/Pattern.h"

#include "board/PieceShape.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ostrivan {

namespace {

constexpr int kPieceCellCount = 5;

} // namespace

Pattern PatternTransformed(const Pattern& source, BoardSymmetry symmetry)
{
    const BoardShape& shape = source.shape();
    Pattern result(shape);
    // Every symmetry moves a cell by fixed steps for each column and row it lies along, so three
    // of its values give them all: reading a history maps every record this way, and a division
    // for each cell made that scan half as slow again.
    const int origin = shape.map(symmetry, 0);
    const int across = shape.map(symmetry, 1) - origin;
    const int down = shape.map(symmetry, shape.columns()) - origin;
    std::size_t k = 0;
    for (int row = 0; row < shape.rows(); ++row) {
        for (int column = 0; column < shape.columns(); ++column, ++k)
            result[static_cast<std::size_t>(origin + across * column + down * row)] = source[k];
    }
    return result;
}

Pattern PatternMirrorLR(const Pattern& source)
{
    return PatternTransformed(source, BoardSymmetry::MirrorLR);
}

Pattern PatternMirrorUD(const Pattern& source)
{
    return PatternTransformed(source, BoardSymmetry::MirrorUD);
}

Pattern PatternRotate180(const Pattern& source)
{
    return PatternTransformed(source, BoardSymmetry::Rotate180);
}

PatternForms PatternFormsOf(const Pattern& pattern)
{
    PatternForms forms;
    forms.items[forms.count++] = {PatternForm::Same, pattern};
    for (const BoardSymmetry symmetry : pattern.shape().symmetries())
        forms.items[forms.count++] = {FormOf(symmetry), PatternTransformed(pattern, symmetry)};
    return forms;
}

Pattern PatternLeastForm(const Pattern& pattern)
{
    Pattern least = pattern;
    for (const BoardSymmetry symmetry : pattern.shape().symmetries())
        least = std::min(least, PatternTransformed(pattern, symmetry));
    return least;
}

bool PatternEqual(const Pattern& a, const Pattern& b)
{
    return a == b;
}

Pattern BoardGet(const BoardState& board)
{
    return board.cells;
}

bool BoardShow(BoardState& board, const Pattern& pattern)
{
    // A pattern of another board would spill its cells over the wrong places.
    if (pattern.shape() != board.outline())
        return false;
    board.cells = pattern;
    return true;
}

namespace {

// A blocked cell holds 0 and nothing else; every other cell a piece.
bool HoldsWhatItMay(const BoardShape& shape, int k, std::uint8_t v)
{
    const bool blocked = ((shape.blocked() >> k) & 1u) != 0;
    return blocked ? v == 0 : v >= 1 && v <= kPieceCount;
}

} // namespace

bool PatternIsComplete(const Pattern& pattern)
{
    const BoardShape& shape = pattern.shape();
    const int cellCount = shape.cellCount();
    std::array<int, kPieceCount + 1> count{};
    for (int k = 0; k < cellCount; ++k) {
        const std::uint8_t v = pattern[static_cast<std::size_t>(k)];
        if (!HoldsWhatItMay(shape, k, v)) {
            return false;
        }
        ++count[v];
    }
    for (int n = 1; n <= kPieceCount; ++n) {
        if (count[static_cast<std::size_t>(n)] != kPieceCellCount) {
            return false;
        }
    }

    // Each piece's five cells must form one edge-connected group: flood from its first cell.
    std::array<bool, kMaxShapeCells> seen{};
    for (int start = 0; start < cellCount; ++start) {
        const std::uint8_t n = pattern[static_cast<std::size_t>(start)];
        if (seen[static_cast<std::size_t>(start)] || n == 0) {
            continue;
        }
        std::array<int, kMaxShapeCells> stack{};
        int top = 0;
        int reached = 0;
        stack[static_cast<std::size_t>(top++)] = start;
        seen[static_cast<std::size_t>(start)] = true;
        while (top > 0) {
            const int k = stack[static_cast<std::size_t>(--top)];
            ++reached;
            const int column = k % shape.columns() + 1;
            const int row = k / shape.columns() + 1;
            constexpr std::array<std::array<int, 2>, 4> steps = {
                {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
            for (const auto& step : steps) {
                const int c = column + step[0];
                const int r = row + step[1];
                if (!shape.contains(c, r)) {
                    continue;
                }
                const auto next = static_cast<std::size_t>(shape.offset(c, r));
                if (!seen[next] && pattern[next] == n) {
                    seen[next] = true;
                    stack[static_cast<std::size_t>(top++)] = static_cast<int>(next);
                }
            }
        }
        if (reached != kPieceCellCount) {
            return false;
        }
    }
    return true;
}

bool PatternHoldsThePieces(const Pattern& pattern)
{
    // One pass over the cells and a look-up of each piece's cells, without the flood of
    // PatternIsComplete: five cells in one of a piece's orientations are one connected group.
    // Every record of a history is checked so whenever it is counted.
    static const std::array<std::array<std::uint32_t, 8>, kPieceCount> kForms = [] {
        std::array<std::array<std::uint32_t, 8>, kPieceCount> forms{};
        for (std::size_t n = 0; n < forms.size(); ++n)
            forms[n] = OrientationMasks(kStandardShapes[n]);
        return forms;
    }();
    const BoardShape& shape = pattern.shape();
    std::array<PieceCells, kPieceCount> cells{};
    std::array<std::size_t, kPieceCount> found{};
    int k = 0;
    for (std::int16_t row = 1; row <= shape.rows(); ++row) {
        for (std::int16_t column = 1; column <= shape.columns(); ++column, ++k) {
            const std::uint8_t v = pattern[static_cast<std::size_t>(k)];
            if (!HoldsWhatItMay(shape, k, v)) {
                return false;
            }
            if (v == 0)
                continue;
            const auto n = static_cast<std::size_t>(v - 1);
            if (found[n] == kPieceCellCount) {
                return false;
            }
            cells[n][found[n]++] = {column, row};
        }
    }
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const std::array<std::uint32_t, 8>& forms = kForms[n];
        if (found[n] != kPieceCellCount ||
            std::find(forms.begin(), forms.end(), CellsMask(cells[n])) == forms.end()) {
            return false;
        }
    }
    return true;
}

} // namespace ostrivan
