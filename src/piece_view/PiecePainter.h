#pragma once

#include "piece_view/PieceControlModel.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace ostrivan {

// Paints one piece control's model at its place in its container. The picture is kept as an
// image and drawn again only when the model's picture has changed since; a move only copies.
// One painter serves one model.
class PiecePainter
{
public:
    // Draws the part of the model's picture, at the model's place, that falls inside `area`:
    // the pixels the model covers; every other pixel of its rectangle is left as it was.
    void paint(QPainter& painter, const PieceControlModel& model, const QRect& area);

private:
    void redraw(const PieceControlModel& model);

    // Opaque: every pixel the picture shows is opaque and every other one is left out, so the
    // covered parts are copied as they are instead of blended pixel by pixel.
    QImage m_image;
    // The covered pixels (the model's hit area) as disjoint rectangles, in the picture's
    // coordinates; a piece needs only a few.
    std::vector<QRect> m_covered;
    std::optional<std::uint32_t> m_drawn;
};

} // namespace ostrivan
