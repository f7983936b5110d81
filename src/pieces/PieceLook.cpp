#include "pieces/PieceLook.h"

#include "board/BoardGeometry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>

namespace ostrivan {

namespace {

// Which of a cell's four sides another cell of the piece lies against.
enum Side : unsigned
{
    kRight = 1,
    kBelow = 2,
    kAbove = 4,
    kLeft = 8
};

// Each cell's sides with a neighbour, in one pass over the pairs: every side of every cell is
// asked for when the picture is drawn, and a piece's pictures are drawn at each start.
std::array<unsigned, std::tuple_size_v<PieceCells>> Neighbours(const PieceCells& cells)
{
    std::array<unsigned, std::tuple_size_v<PieceCells>> sides{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const int dx = cells[j].x - cells[i].x;
            const int dy = cells[j].y - cells[i].y;
            if (dy == 0 && dx == 1)
                sides[i] |= kRight;
            else if (dy == 0 && dx == -1)
                sides[i] |= kLeft;
            else if (dx == 0 && dy == 1)
                sides[i] |= kBelow;
            else if (dx == 0 && dy == -1)
                sides[i] |= kAbove;
        }
    }
    return sides;
}

// The cell that carries a fixed piece's mark: the first in reading order apart from the one
// that carries the letter, so the two never meet.
std::size_t MarkedCell(const PieceCells& cells, int letterCell)
{
    std::size_t best = cells.size();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (static_cast<int>(k) == letterCell)
            continue;
        const CellPos& c = cells[k];
        if (best == cells.size() || c.y < cells[best].y ||
            (c.y == cells[best].y && c.x < cells[best].x))
            best = k;
    }
    return best;
}

// Hands every filled rectangle of the picture, back to front and cut to it, to `out`.
template <typename Out> void Draw(const PieceLook& look, Out&& out)
{
    const int size = look.cellSize;
    const int pitch = size + 1;
    const int square = size + 2;
    const PixelRect picture{0, 0, PieceWidth(look), PieceHeight(look)};
    const auto fill = [&](int x, int y, int w, int h, Colour colour) {
        const PixelRect r = PixelRect{x, y, w, h}.intersected(picture);
        if (!r.empty())
            out(FilledRect{r, colour});
    };
    const PieceCells& cells = look.shape.cells;
    const auto sides = Neighbours(cells);
    if (look.shadowed) {
        for (const CellPos& c : cells) {
            fill((c.x - 1) * pitch + kShadowOffset, (c.y - 1) * pitch + kShadowOffset, square,
                 square, kShadowColour);
        }
    }
    if (look.raised) {
        // Each bar starts on its cell's last outline row or column and runs two pixels past the
        // square's far corner, so that the bars of a cell meet at its lower-right corner.
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const CellPos& c = cells[k];
            const int l = (c.x - 1) * pitch;
            const int t = (c.y - 1) * pitch;
            if ((sides[k] & kRight) == 0)
                fill(c.x * pitch, t, 3, size + 4, kBevelColour);
            if ((sides[k] & kBelow) == 0)
                fill(l, c.y * pitch, size + 4, 3, kBevelColour);
        }
    }
    for (const CellPos& c : cells)
        fill((c.x - 1) * pitch, (c.y - 1) * pitch, square, square, look.colour);
    // The outline lies on the outermost pixel ring of each square, except against a neighbour.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const CellPos& c = cells[k];
        const int l = (c.x - 1) * pitch;
        const int t = (c.y - 1) * pitch;
        if ((sides[k] & kAbove) == 0)
            fill(l, t, square, 1, colours::kWindowText);
        if ((sides[k] & kLeft) == 0)
            fill(l, t, 1, square, colours::kWindowText);
        if ((sides[k] & kBelow) == 0)
            fill(l, t + size + 1, square, 1, colours::kWindowText);
        if ((sides[k] & kRight) == 0)
            fill(l + size + 1, t, 1, square, colours::kWindowText);
    }
    if (look.fixed && size > 0) {
        // A round dot of about a quarter of a cell, in the middle of its interior: two crossed
        // bars, so it is drawn in whole pixels at any cell size.
        const CellPos c = cells[MarkedCell(cells, PieceLetterCell(look))];
        const int d = std::max(3, size / 4);
        const int x = (c.x - 1) * pitch + 1 + (size - d) / 2;
        const int y = (c.y - 1) * pitch + 1 + (size - d) / 2;
        fill(x, y + 1, d, d - 2, kFixedMarkColour);
        fill(x + 1, y, d - 2, d, kFixedMarkColour);
    }
}

} // namespace

std::vector<FilledRect> PieceDrawing(const PieceLook& look)
{
    std::vector<FilledRect> out;
    out.reserve(40);
    Draw(look, [&out](const FilledRect& r) { out.push_back(r); });
    return out;
}

bool PieceCovers(const PieceLook& look, int x, int y)
{
    bool covered = false;
    Draw(look, [&](const FilledRect& r) { covered = covered || r.rect.contains(x, y); });
    return covered;
}

int PieceLetterCell(const PieceLook& look)
{
    // Twice the middle of the five cells, in cell units, so that everything stays whole.
    int sx = 0;
    int sy = 0;
    for (const CellPos& c : look.shape.cells) {
        sx += 2 * c.x;
        sy += 2 * c.y;
    }
    int best = 0;
    int bestDistance = 0;
    for (int k = 0; k < 5; ++k) {
        const CellPos& c = look.shape.cells[static_cast<std::size_t>(k)];
        const int dx = 10 * c.x - sx;
        const int dy = 10 * c.y - sy;
        const int distance = dx * dx + dy * dy;
        if (k == 0 || distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

PixelRect PieceCellSquare(const PieceLook& look, int k)
{
    const CellPos c = look.shape.cells[static_cast<std::size_t>(k)];
    const int pitch = look.cellSize + 1;
    return {(c.x - 1) * pitch, (c.y - 1) * pitch, look.cellSize + 2, look.cellSize + 2};
}

} // namespace ostrivan
