#include "piece_view/PiecePainter.h"

#include <QPainter>

#include <algorithm>

namespace ostrivan {

const QImage& PiecePainter::image(const PieceControlModel& model)
{
    if (m_drawn == model.pictureRevision())
        return m_image;
    const int w = std::max(model.width(), 0);
    const int h = std::max(model.height(), 0);
    if (m_image.width() != w || m_image.height() != h)
        m_image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    if (!m_image.isNull()) {
        // Every pixel is either opaque or 0, so the premultiplied form needs no conversion.
        model.render(reinterpret_cast<std::uint32_t*>(m_image.bits()),
                     static_cast<int>(m_image.bytesPerLine()));
    }
    m_drawn = model.pictureRevision();
    return m_image;
}

void PiecePainter::paint(QPainter& painter, const PieceControlModel& model, const QRect& area)
{
    const QImage& picture = image(model);
    const QPoint at(model.pixelLeft(), model.pixelTop());
    // Only the part inside the area is blended: a drag step repaints a sliver of the pieces it
    // passes, not each of them whole.
    const QRect target = QRect(at, picture.size()) & area;
    if (!target.isEmpty())
        painter.drawImage(target, picture, target.translated(-at));
}

} // namespace ostrivan
