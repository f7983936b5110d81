#include "pieces/PieceInfo.h"

namespace ostrivan {

// Cells are listed row by row, left to right, as a scan of the board would find them.
const std::array<PieceShape, kPieceCount> kPieceCatalogue = {{
    {3, 3, {{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}}},
    {5, 1, {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}},
    {3, 3, {{{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 3}}}},
    {3, 2, {{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}}}},
    {3, 3, {{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}}}},
    {3, 3, {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}}},
    {3, 3, {{{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}}},
    {4, 2, {{{4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}},
    {4, 2, {{{3, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}},
    {4, 2, {{{3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}}}},
    {3, 2, {{{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}}},
    {3, 3, {{{2, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}}},
}};

// Chosen so that, with the starting shapes, no tray piece reaches the board or another piece.
const std::array<PointF, kPieceCount> kTrayPositions = {{
    {470, 38},
    {13, 258},
    {361, 257},
    {192, 260},
    {472, 150},
    {472, 272},
    {12, 145},
    {383, 339},
    {131, 337},
    {20, 306},
    {273, 304},
    {11, 32},
}};

} // namespace ostrivan
