#include "pieces/PieceInfo.h"

namespace ostrivan {

const std::array<PieceShape, kPieceCount> kPieceCatalogue = kStandardShapes;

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
