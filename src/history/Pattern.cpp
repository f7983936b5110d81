#include "history/Pattern.h"

#include "board/PieceShape.h"

#include <array>
#include <cstddef>

namespace ostrivan {

namespace {

constexpr int kPieceCellCount = 5;

} // namespace

Pattern PatternMirrorLR(const Pattern& source)
{
    Pattern result{};
    for (int k = 0; k < kCellCount; ++k) {
        result[static_cast<std::size_t>(k)] = source[static_cast<std::size_t>(
            kColumns * (k / kColumns) + kColumns - 1 - k % kColumns)];
    }
    return result;
}

Pattern PatternMirrorUD(const Pattern& source)
{
    Pattern result{};
    for (int k = 0; k < kCellCount; ++k) {
        result[static_cast<std::size_t>(k)] =
            source[static_cast<std::size_t>(kColumns * (kRows - 1 - k / kColumns) + k % kColumns)];
    }
    return result;
}

Pattern PatternRotate180(const Pattern& source)
{
    Pattern result{};
    for (int k = 0; k < kCellCount; ++k) {
        result[static_cast<std::size_t>(k)] = source[static_cast<std::size_t>(kCellCount - 1 - k)];
    }
    return result;
}

bool PatternEqual(const Pattern& a, const Pattern& b)
{
    return a == b;
}

Pattern BoardGet(const BoardState& board)
{
    return board.cells;
}

void BoardShow(BoardState& board, const Pattern& pattern)
{
    board.cells = pattern;
}

bool PatternIsComplete(const Pattern& pattern)
{
    std::array<int, kPieceCount + 1> count{};
    for (const std::uint8_t v : pattern) {
        if (v < 1 || v > kPieceCount) {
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
    std::array<bool, kCellCount> seen{};
    for (int start = 0; start < kCellCount; ++start) {
        if (seen[static_cast<std::size_t>(start)]) {
            continue;
        }
        const std::uint8_t n = pattern[static_cast<std::size_t>(start)];
        std::array<int, kCellCount> stack{};
        int top = 0;
        int reached = 0;
        stack[static_cast<std::size_t>(top++)] = start;
        seen[static_cast<std::size_t>(start)] = true;
        while (top > 0) {
            const int k = stack[static_cast<std::size_t>(--top)];
            ++reached;
            const int column = k % kColumns + 1;
            const int row = k / kColumns + 1;
            constexpr std::array<std::array<int, 2>, 4> steps = {
                {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
            for (const auto& step : steps) {
                const int c = column + step[0];
                const int r = row + step[1];
                if (!CellOnBoard(c, r)) {
                    continue;
                }
                const auto next = static_cast<std::size_t>(CellOffset(c, r));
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
    if (!PatternIsComplete(pattern)) {
        return false;
    }
    std::array<PieceCells, kPieceCount> cells{};
    std::array<std::size_t, kPieceCount> found{};
    for (int k = 0; k < kCellCount; ++k) {
        const auto n = static_cast<std::size_t>(pattern[static_cast<std::size_t>(k)] - 1);
        cells[n][found[n]++] = {static_cast<std::int16_t>(k % kColumns + 1),
                                static_cast<std::int16_t>(k / kColumns + 1)};
    }
    for (std::size_t n = 0; n < cells.size(); ++n) {
        if (!IsOrientationOf(kStandardShapes[n], cells[n])) {
            return false;
        }
    }
    return true;
}

} // namespace ostrivan
