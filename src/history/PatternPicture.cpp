#include "history/PatternPicture.h"

#include <algorithm>
#include <cstdint>

namespace ostrivan {

namespace {

// What lies at one side of a grid line: a piece, an empty cell, or beyond the board.
constexpr int kOutside = -1;

int CellAt(const Pattern& pattern, int column, int row)
{
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
        return kOutside;
    const int piece = pattern[static_cast<std::size_t>(column + kColumns * row)];
    return piece >= 1 && piece <= kPieceCount ? piece : 0;
}

std::uint32_t Darker(Colour colour)
{
    return ColourToArgb(RgbColour(ColourRed(colour) * 5 / 8, ColourGreen(colour) * 5 / 8,
                                  ColourBlue(colour) * 5 / 8));
}

} // namespace

QSize PatternPictureSize(int pitch)
{
    return {kColumns * pitch + 1, kRows * pitch + 1};
}

QImage PatternPicture(const Pattern& pattern, const std::array<Colour, kPieceCount>& colours,
                      int pitch)
{
    pitch = std::max(pitch, 2);
    QImage image(PatternPictureSize(pitch), QImage::Format_RGB32);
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
    return image;
}

} // namespace ostrivan
