/*
 * Paints a board pattern into a 32-bit image pixel by pixel, then optionally puts a letter on each
 * piece. Each pixel is mapped back to its cell by dividing by the pitch, and the cell lookup turns
 * that into a piece number, 0 or the outside mark. Grid pixels also consult the neighbours to the
 * left and above, which decides between outline and inner shade. The size function supplies the
 * same geometry, with one extra pixel for the closing line.
 */
#include "history/PatternPicture.h"

#include "board/BoardReading.h"
#include "piece_view/PiecePainter.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace ostrivan {

namespace {

// What lies at one side of a grid line: a piece, an empty cell, or beyond the board (a blocked
// cell included, so the hole gets the board's outline).
constexpr int kOutside = -1;

// Takes 0-based columns and rows, while the shape counts from 1. The result is -1 to 12, so once
// -1 is ruled out it can index the 13-entry shade tables.
int CellAt(const Pattern& pattern, int column, int row)
{
    if (!pattern.shape().isOpen(column + 1, row + 1))
        return kOutside;
    const int piece =
        pattern[static_cast<std::size_t>(pattern.shape().offset(column + 1, row + 1))];
    return piece >= 1 && piece <= kPieceCount ? piece : 0;
}

std::uint32_t Darker(Colour colour)
{
    // Multiplying before dividing matters in integers: 200 * 5 / 8 gives 125, whereas 5 / 8 alone
    // would be 0.
    return ColourToArgb(RgbColour(ColourRed(colour) * 5 / 8, ColourGreen(colour) * 5 / 8,
                                  ColourBlue(colour) * 5 / 8));
}

void DrawLetters(QImage& image, const Pattern& pattern, int pitch)
{
    for (int n = 1; n <= kPieceCount; ++n) {
        std::vector<std::pair<int, int>> cells;
        double cx = 0;
        double cy = 0;
        for (int row = 0; row < pattern.shape().rows(); ++row) {
            for (int column = 0; column < pattern.shape().columns(); ++column) {
                if (CellAt(pattern, column, row) == n) {
                    cells.emplace_back(column, row);
                    cx += column;
                    cy += row;
                }
            }
        }
        // Without this, an absent piece would divide by zero and dereference the end iterator
        // below.
        if (cells.empty())
            continue;
        cx /= static_cast<double>(cells.size());
        cy /= static_cast<double>(cells.size());
        const auto distance = [cx, cy](const std::pair<int, int>& c) {
            return (c.first - cx) * (c.first - cx) + (c.second - cy) * (c.second - cy);
        };
        // The mean may fall in a gap, so only the piece's own cells compete. For cells (0,0),
        // (2,0), (0,1), (1,1), (2,1) the mean is (1, 0.6), and (1,1) wins at squared distance
        // 0.16.
        const auto nearest =
            std::min_element(cells.begin(), cells.end(), [&distance](const auto& a, const auto& b) {
                return distance(a) < distance(b);
            });
        DrawLetterInCell(
            image,
            QRect(nearest->first * pitch + 1, nearest->second * pitch + 1, pitch - 1, pitch - 1),
            PieceLetter(n));
    }
}

} // namespace

QSize PatternPictureSize(int pitch, const BoardShape& board)
{
    return {board.columns() * pitch + 1, board.rows() * pitch + 1};
}

QImage PatternPicture(const Pattern& pattern, const std::array<Colour, kPieceCount>& colours,
                      int pitch, bool letters)
{
    // Zero would divide by zero below, and at 1 every pixel would be a grid line.
    pitch = std::max(pitch, 2);
    QImage image(PatternPictureSize(pitch, pattern.shape()), QImage::Format_RGB32);
    const std::uint32_t outline = ColourToArgb(colours::kFrameDark);
    const std::uint32_t grid = ColourToArgb(colours::kGridLine);
    const std::uint32_t empty = ColourToArgb(colours::kEmptyCell);
    std::array<std::uint32_t, kPieceCount + 1> fill{};
    std::array<std::uint32_t, kPieceCount + 1> inner{};
    fill[0] = empty;
    inner[0] = grid;
    for (int n = 1; n <= kPieceCount; ++n) {
        fill[static_cast<std::size_t>(n)] = ColourToArgb(colours[static_cast<std::size_t>(n - 1)]);
        inner[static_cast<std::size_t>(n)] = Darker(colours[static_cast<std::size_t>(n - 1)]);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const int row = y / pitch;
        const bool onRowLine = y % pitch == 0;
        for (int x = 0; x < image.width(); ++x) {
            const int column = x / pitch;
            const bool onColumnLine = x % pitch == 0;
            // A pixel of a grid line touches the cells on both sides of it (four at a crossing);
            // it takes the inner shade only when they all belong to the same piece.
            int first = CellAt(pattern, column, row);
            // Starting outside counts as different at once, which keeps -1 out of the table
            // indexes and outlines the closing lines, where column or row is one past the board.
            bool same = first != kOutside;
            for (int dc = onColumnLine ? -1 : 0; dc <= 0 && same; ++dc) {
                for (int dr = onRowLine ? -1 : 0; dr <= 0 && same; ++dr)
                    same = CellAt(pattern, column + dc, row + dr) == first;
            }
            if (!same)
                line[x] = outline;
            else if (onColumnLine || onRowLine)
                line[x] = inner[static_cast<std::size_t>(first)];
            else
                line[x] = fill[static_cast<std::size_t>(first)];
        }
    }
    // Letters come last, since the pixel loop overwrites the whole image.
    if (letters)
        DrawLetters(image, pattern, pitch);
    return image;
}

} // namespace ostrivan
