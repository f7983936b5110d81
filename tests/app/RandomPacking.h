/*
 * Builds random complete boards for tests by backtracking, with one complete board as the source
 * of every piece's shape. The constructor turns that board into a table of orientations for each
 * piece, and each call to next runs a fresh recursive search over an empty board, drawing on the
 * caller's generator. A placement is first checked for stranded regions, then searched deeper, and
 * taken back when it leads nowhere. The table is only read after construction, so one call affects
 * another only through the generator's state.
 */
#pragma once

#include "board/Board.h"
#include "history/Pattern.h"
#include "support/StandardBoard.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace ostrivan::test {

// Random packings of the twelve pieces, found by a small search that fills the first empty cell
// with a random piece in a random orientation. The pieces' shapes are read off a known packing.
class RandomPacking
{
public:
    // The known board must hold every number from 1 to 12: Orientations takes the first cell of
    // its list, and an empty list has none.
    explicit RandomPacking(const Pattern& known)
    {
        for (int n = 1; n <= 12; ++n) {
            Cells cells;
            for (int k = 0; k < kColumns * kRows; ++k) {
                if (known[static_cast<std::size_t>(k)] == n)
                    cells.push_back({k % kColumns, k / kColumns});
            }
            m_orientations[static_cast<std::size_t>(n - 1)] = Orientations(cells);
        }
    }

    // A packing, or nothing when the search ran out of patience (rare; ask again).
    std::optional<Pattern> next(std::mt19937_64& rng)
    {
        Pattern board{};
        std::array<bool, 12> used{};
        // Counts calls of fill that still find an empty cell, over the whole recursion, so an
        // unlucky start cannot run on for long.
        long long budget = 200000;
        if (fill(board, used, rng, budget))
            return board;
        return std::nullopt;
    }

private:
    using Cells = std::vector<std::pair<int, int>>; // column, row from 0

    // Every distinct turn and mirror of a shape, each ordered row by row from its first cell.
    static std::vector<Cells> Orientations(const Cells& shape)
    {
        std::vector<Cells> out;
        // The three bits of t choose negate x, negate y and swap, which together give all eight
        // symmetries. With t = 5, (2, 1) becomes (-2, 1) and then (1, -2).
        for (int t = 0; t < 8; ++t) {
            Cells c;
            for (auto [x, y] : shape) {
                if (t & 1)
                    x = -x;
                if (t & 2)
                    y = -y;
                if (t & 4)
                    std::swap(x, y);
                c.emplace_back(x, y);
            }
            std::sort(c.begin(), c.end(), [](auto a, auto b) {
                return std::pair(a.second, a.first) < std::pair(b.second, b.first);
            });
            // Moving the first cell to (0, 0) makes equal shapes compare equal below. Later cells
            // never have a negative row, but may have a negative column.
            const auto first = c.front();
            for (auto& [x, y] : c) {
                x -= first.first;
                y -= first.second;
            }
            if (std::find(out.begin(), out.end(), c) == out.end())
                out.push_back(c);
        }
        return out;
    }

    // No empty region whose size five-cell pieces cannot fill: prunes most dead ends early.
    static bool Fillable(const Pattern& board)
    {
        std::array<bool, kColumns * kRows> seen{};
        std::array<int, kColumns * kRows> stack{};
        for (int start = 0; start < kColumns * kRows; ++start) {
            if (board[static_cast<std::size_t>(start)] != 0 ||
                seen[static_cast<std::size_t>(start)])
                continue;
            int size = 0;
            int top = 0;
            stack[0] = start;
            // Marking a cell when it is pushed, not when popped, keeps it from being pushed twice,
            // so the stack never outgrows the board.
            seen[static_cast<std::size_t>(start)] = true;
            ++top;
            while (top > 0) {
                const int k = stack[static_cast<std::size_t>(--top)];
                ++size;
                const int c = k % kColumns;
                const int r = k / kColumns;
                const std::array<std::pair<int, int>, 4> around = {
                    {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}}};
                for (const auto& [x, y] : around) {
                    const int n = x + kColumns * y;
                    if (x >= 0 && x < kColumns && y >= 0 && y < kRows &&
                        board[static_cast<std::size_t>(n)] == 0 &&
                        !seen[static_cast<std::size_t>(n)]) {
                        seen[static_cast<std::size_t>(n)] = true;
                        stack[static_cast<std::size_t>(top++)] = n;
                    }
                }
            }
            // A region of 7 cells fails here. Passing is necessary but not sufficient: a region of
            // 10 may still fit no two pieces left.
            if (size % 5 != 0)
                return false;
        }
        return true;
    }

    // Returns true with the board complete, or false with board and used as they were on entry.
    bool fill(Pattern& board, std::array<bool, 12>& used, std::mt19937_64& rng,
              long long& budget) const
    {
        const auto empty = std::find(board.begin(), board.end(), 0);
        if (empty == board.end())
            return true;
        if (--budget < 0)
            return false;
        const int k = static_cast<int>(empty - board.begin());
        const int column = k % kColumns;
        const int row = k / kColumns;
        std::array<int, 12> order{};
        for (int i = 0; i < 12; ++i)
            order[static_cast<std::size_t>(i)] = i;
        std::shuffle(order.begin(), order.end(), rng);
        for (const int piece : order) {
            if (used[static_cast<std::size_t>(piece)])
                continue;
            const std::vector<Cells>& turns = m_orientations[static_cast<std::size_t>(piece)];
            // Only the first turns.size() entries are shuffled and read, so each index is valid
            // for a piece with fewer than eight orientations.
            std::array<std::size_t, 8> which{0, 1, 2, 3, 4, 5, 6, 7};
            std::shuffle(which.begin(), which.begin() + static_cast<std::ptrdiff_t>(turns.size()),
                         rng);
            for (std::size_t w = 0; w < turns.size(); ++w) {
                const Cells& cells = turns[which[w]];
                bool fits = true;
                for (const auto& [x, y] : cells) {
                    const int c = column + x;
                    const int r = row + y;
                    // Column and row are tested before the board is indexed. The row needs no
                    // lower bound, as no cell lies above the anchor.
                    fits = fits && c >= 0 && c < kColumns && r < kRows &&
                           board[static_cast<std::size_t>(c + kColumns * r)] == 0;
                }
                if (!fits)
                    continue;
                for (const auto& [x, y] : cells)
                    board[static_cast<std::size_t>(column + x + kColumns * (row + y))] =
                        static_cast<std::uint8_t>(piece + 1);
                used[static_cast<std::size_t>(piece)] = true;
                if (Fillable(board) && fill(board, used, rng, budget))
                    return true;
                used[static_cast<std::size_t>(piece)] = false;
                for (const auto& [x, y] : cells)
                    board[static_cast<std::size_t>(column + x + kColumns * (row + y))] = 0;
                // The placement is already undone here, so running out of budget unwinds the
                // recursion without trying other pieces.
                if (budget < 0)
                    return false;
            }
        }
        return false;
    }

    // Indexed by piece number less one; fill adds the one back when it writes to the board.
    std::array<std::vector<Cells>, 12> m_orientations;
};

} // namespace ostrivan::test
