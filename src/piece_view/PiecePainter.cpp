#include "piece_view/PiecePainter.h"

#include "board/RectUnion.h"

#include <QPainter>

#include <algorithm>

namespace ostrivan {

void PiecePainter::redraw(const PieceControlModel& model)
{
    const int w = std::max(model.width(), 0);
    const int h = std::max(model.height(), 0);
    if (m_image.width() != w || m_image.height() != h)
        m_image = QImage(w, h, QImage::Format_RGB32);
    if (!m_image.isNull()) {
        // The model writes 0xFFRRGGBB where it covers a pixel, which is what RGB32 holds; the
        // other pixels are never shown, so they are not cleared either.
        model.renderCovered(reinterpret_cast<std::uint32_t*>(m_image.bits()),
                            static_cast<int>(m_image.bytesPerLine()));
    }
    // The render fills exactly the visible elements clipped to the control, which are the hit
    // rectangles; their union is a few disjoint ones.
    m_covered.clear();
    for (const PixelRect& r : DisjointUnion(model.hitRects()))
        m_covered.emplace_back(r.x, r.y, r.width, r.height);
    m_drawn = model.pictureRevision();
}

void PiecePainter::paint(QPainter& painter, const PieceControlModel& model, const QRect& area)
{
    if (m_drawn != model.pictureRevision())
        redraw(model);
    const QPoint at(model.pixelLeft(), model.pixelTop());
    // Only the part inside the area is copied: a drag step repaints a sliver of the pieces it
    // passes, not each of them whole.
    for (const QRect& part : m_covered) {
        const QRect target = part.translated(at) & area;
        if (!target.isEmpty())
            painter.drawImage(target, m_image, target.translated(-at));
    }
}

} // namespace ostrivan
