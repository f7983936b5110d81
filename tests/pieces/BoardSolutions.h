/*
 * Gives tests two ready packings for each of five board shapes, so a test can fill a board without
 * running a search. The table is built once, on first use, and handed out by reference; the lookup
 * by shape walks it and returns the matching entry. The grids are written row by row from the top
 * left, each cell holding the number of the piece that covers it, with 0 for the hole in the
 * middle of the 8x8 board.
 */
#pragma once

#include "board/BoardCatalogue.h"
#include "history/Pattern.h"
#include "pieces/MoreSolutions.h"

#include <array>
#include <string>

namespace ostrivan::testing {

// Packings of the twelve pieces on each board the game offers, two a board in different classes
// (neither is a mirror or turn of the other), found once by the solver and kept here.
struct BoardSolutions
{
    // Rows come before columns: "5x12" has 5 rows of 12 cells.
    std::string name;
    BoardShape shape;
    // Twelve pieces of five cells cover 60 cells. The 8x8 grids have 64 entries, so four of them
    // are 0, at columns 4 and 5 of rows 4 and 5.
    Pattern first;
    // The second packing may differ from the first in a small area. On 4x15 pieces 4 and 8 fill
    // the same ten cells at the left end in another way, and the other ten pieces lie as before.
    Pattern second;
};

inline const std::array<BoardSolutions, 5>& AllBoardSolutions()
{
    // A function-local static lives until the program ends, so references to its entries stay
    // valid in the tests. The 6x10 board has to stay first, because SolutionsOf falls back on
    // index 0.
    static const std::array<BoardSolutions, 5> s_boards = {{
        {"6x10", kStandardBoard, kSolution2, kSolution3},
        {"5x12", kBoard5x12,
         Pattern(kBoard5x12,
                 {
                     8,  8,  1,  2, 2,  2,  2,  2, 3,  4,  4,  9,  //
                     8,  1,  1,  1, 7,  7,  3,  3, 3,  4,  9,  9,  //
                     8,  12, 1,  5, 5,  7,  7,  6, 3,  4,  4,  9,  //
                     8,  12, 12, 5, 11, 11, 7,  6, 10, 10, 10, 9,  //
                     12, 12, 5,  5, 11, 11, 11, 6, 6,  6,  10, 10, //
                 }),
         Pattern(kBoard5x12,
                 {
                     4,  4,  1,  2, 2, 2, 2, 2,  5,  3,  3,  3, //
                     4,  1,  1,  1, 7, 6, 5, 5,  5,  12, 3,  8, //
                     4,  4,  1,  7, 7, 6, 5, 12, 12, 12, 3,  8, //
                     11, 11, 7,  7, 9, 6, 6, 6,  12, 10, 10, 8, //
                     11, 11, 11, 9, 9, 9, 9, 10, 10, 10, 8,  8, //
                 })},
        {"4x15", kBoard4x15,
         Pattern(kBoard4x15,
                 {
                     4, 4, 1, 12, 12, 2,  2, 2, 2,  2,  3,  9,  9,  9,  9, //
                     4, 1, 1, 1,  12, 12, 7, 5, 5,  11, 3,  3,  3,  9,  6, //
                     4, 4, 1, 8,  12, 7,  7, 5, 11, 11, 3,  10, 10, 10, 6, //
                     8, 8, 8, 8,  7,  7,  5, 5, 11, 11, 10, 10, 6,  6,  6, //
                 }),
         Pattern(kBoard4x15,
                 {
                     8, 8, 1, 12, 12, 2,  2, 2, 2,  2,  3,  9,  9,  9,  9, //
                     8, 1, 1, 1,  12, 12, 7, 5, 5,  11, 3,  3,  3,  9,  6, //
                     8, 4, 1, 4,  12, 7,  7, 5, 11, 11, 3,  10, 10, 10, 6, //
                     8, 4, 4, 4,  7,  7,  5, 5, 11, 11, 10, 10, 6,  6,  6, //
                 })},
        {"3x20", kBoard3x20,
         Pattern(kBoard3x20,
                 {
                     4, 4, 1, 2,  2,  2,  2, 2, 5, 7, 7, 3, 3, 3,  12, 8,  8,  8,  8, 6, //
                     4, 1, 1, 1,  11, 11, 5, 5, 5, 9, 7, 7, 3, 12, 12, 12, 10, 10, 8, 6, //
                     4, 4, 1, 11, 11, 11, 5, 9, 9, 9, 9, 7, 3, 12, 10, 10, 10, 6,  6, 6, //
                 }),
         Pattern(kBoard3x20,
                 {
                     4, 4, 1, 2,  2,  2,  2, 2,  10, 10, 10, 12, 3, 7, 9, 9, 9, 9, 5, 6, //
                     4, 1, 1, 1,  11, 11, 8, 10, 10, 12, 12, 12, 3, 7, 7, 9, 5, 5, 5, 6, //
                     4, 4, 1, 11, 11, 11, 8, 8,  8,  8,  12, 3,  3, 3, 7, 7, 5, 6, 6, 6, //
                 })},
        {"8x8", kBoard8x8Holed,
         Pattern(kBoard8x8Holed,
                 {
                     4, 4,  1,  2,  2,  2,  2,  2,  //
                     4, 1,  1,  1,  12, 3,  3,  3,  //
                     4, 4,  1,  12, 12, 12, 3,  6,  //
                     8, 8,  10, 0,  0,  12, 3,  6,  //
                     8, 10, 10, 0,  0,  6,  6,  6,  //
                     8, 10, 7,  7,  5,  5,  11, 11, //
                     8, 10, 9,  7,  7,  5,  11, 11, //
                     9, 9,  9,  9,  7,  5,  5,  11, //
                 }),
         Pattern(kBoard8x8Holed,
                 {
                     4, 4, 1, 2,  2,  2,  2,  2, //
                     4, 1, 1, 1,  10, 10, 10, 3, //
                     4, 4, 1, 10, 10, 3,  3,  3, //
                     6, 6, 6, 0,  0,  11, 11, 3, //
                     6, 5, 5, 0,  0,  11, 11, 8, //
                     6, 5, 7, 7,  12, 12, 11, 8, //
                     5, 5, 9, 7,  7,  12, 12, 8, //
                     9, 9, 9, 9,  7,  12, 8,  8, //
                 })},
    }};
    return s_boards;
}

// The match is on the shape itself, not on the name. A shape that is not in the table gives the
// 6x10 entry instead of an error, so a test for a new board needs its own entry above.
inline const BoardSolutions& SolutionsOf(const BoardShape& shape)
{
    for (const BoardSolutions& board : AllBoardSolutions()) {
        if (board.shape == shape)
            return board;
    }
    return AllBoardSolutions()[0];
}

} // namespace ostrivan::testing
