#pragma once

#include "board/BoardShape.h"

#include <string>
#include <string_view>

namespace ostrivan {

// A board the game offers: its shape, the short name its files and settings know it by (rows x
// columns, as players name boards), and how many different packings of the twelve pieces it has
// when a packing and its images under the board's symmetries count as one.
struct BoardKind
{
    BoardShape shape;
    std::string_view tag;
    int tilings;
};

// In the order the game offers them, the standard board first.
inline constexpr BoardKind kBoardKinds[] = {{kStandardBoard, "6x10", 2339},
                                            {kBoard5x12, "5x12", 1010},
                                            {kBoard4x15, "4x15", 368},
                                            {kBoard3x20, "3x20", 2},
                                            {kBoard8x8Holed, "8x8", 65}};

// Nothing for a shape or name the game does not offer.
const BoardKind* FindBoardKind(const BoardShape& shape);
const BoardKind* FindBoardKind(std::string_view tag);

// The shape's name in file names: its catalogue tag, or rows x columns (and the blocked cells
// in hexadecimal when there are any) for a board the game does not offer.
std::string BoardTag(const BoardShape& shape);

} // namespace ostrivan
