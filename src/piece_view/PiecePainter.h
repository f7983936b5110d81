#pragma once

#include "piece_view/PieceControlModel.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>

class QPainter;

namespace ostrivan {

// Paints one piece control's model at its place in its container. The picture is kept as an
// image and drawn again only when the model's picture has changed since; a move only blits.
// One painter serves one model.
class PiecePainter
{
public:
    // Draws the part of the model's picture, at the model's place, that falls inside `area`.
    void paint(QPainter& painter, const PieceControlModel& model, const QRect& area);
    // The model's picture as it stands: cell squares, outline, bevel and shadow opaque, every
    // other pixel fully transparent.
    const QImage& image(const PieceControlModel& model);

private:
    QImage m_image;
    std::optional<std::uint32_t> m_drawn;
};

} // namespace ostrivan
