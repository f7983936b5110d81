#pragma once

#include "piece_view/PieceControlModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ostrivan::testing {

inline constexpr Colour kTestCellColour = RgbColour(200, 40, 10);

// A control laid out the way the game's callers do it: sized to the piece's box plus the shadow
// offset, then formatted.
inline PieceControlModel FormattedControl(std::int16_t size, std::int16_t pieceWidth,
                                          std::int16_t pieceHeight, const PieceCells& cells,
                                          std::int16_t shadowOffset = 10)
{
    PieceControlModel model;
    model.setWidth((size + 1) * pieceWidth + shadowOffset);
    model.setHeight((size + 1) * pieceHeight + shadowOffset);
    model.Format(size, shadowOffset, pieceWidth, pieceHeight, kTestCellColour, cells);
    return model;
}

// Lays a control out the way the game does: hidden, sized, formatted without shadow, moved to
// (left, top), shown again.
inline void LayOut(PieceControlModel& model, float left, float top, std::int16_t size,
                   std::int16_t pieceWidth, std::int16_t pieceHeight, const PieceCells& cells)
{
    model.setVisible(false);
    model.setWidth((size + 1) * pieceWidth + 10);
    model.setHeight((size + 1) * pieceHeight + 10);
    model.Format(size, 10, pieceWidth, pieceHeight, kTestCellColour, cells);
    model.UnShadow();
    model.move(left, top);
    model.setVisible(true);
}

inline std::vector<std::uint32_t> Render(const PieceControlModel& model)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(model.width() * model.height()), 0u);
    model.renderCovered(pixels.data(), model.width() * 4);
    return pixels;
}

// One character a pixel: '.' uncovered, '#' outline, 'c' cell, 'b' bevel, 's' shadow.
inline std::vector<std::string> Picture(const PieceControlModel& model)
{
    const std::vector<std::uint32_t> pixels = Render(model);
    std::vector<std::string> rows;
    for (int y = 0; y < model.height(); ++y) {
        std::string row;
        for (int x = 0; x < model.width(); ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * model.width() + x)];
            if (p == 0) {
                row += '.';
            } else if (p == ColourToArgb(colours::kWindowText)) {
                row += '#';
            } else if (p == ColourToArgb(kTestCellColour)) {
                row += 'c';
            } else if (p == ColourToArgb(kBevelColour)) {
                row += 'b';
            } else if (p == ColourToArgb(kShadowColour)) {
                row += 's';
            } else {
                row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace ostrivan::testing
