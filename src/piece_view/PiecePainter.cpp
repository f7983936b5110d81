#include "piece_view/PiecePainter.h"

#include "board/RectUnion.h"
#include "platform/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrivan {

namespace {

// Relative luminance of an sRGB colour, as contrast ratios are reckoned.
double Luminance(QRgb rgb)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

} // namespace

void DrawPieceLetter(QImage& picture, const PieceControlModel& model, char letter)
{
    std::array<QRect, 5> cells{};
    double cx = 0;
    double cy = 0;
    int found = 0;
    for (int k = 0; k < 5; ++k) {
        const PixelRect r = model.elementPixels(ElementIndex(ElementArray::ShapeMino, k));
        if (r.empty())
            continue;
        cells[static_cast<std::size_t>(k)] = QRect(r.x, r.y, r.width, r.height);
        cx += r.x + r.width / 2.0;
        cy += r.y + r.height / 2.0;
        ++found;
    }
    if (found == 0)
        return;
    cx /= found;
    cy /= found;
    // The cell nearest the middle: the same cell of the shape however it is turned, except where
    // two lie equally near, and never one at the tip of an arm.
    QRect cell;
    double best = std::numeric_limits<double>::max();
    for (const QRect& c : cells) {
        if (c.isEmpty())
            continue;
        const double dx = c.x() + c.width() / 2.0 - cx;
        const double dy = c.y() + c.height() / 2.0 - cy;
        if (dx * dx + dy * dy < best - 1e-9) {
            best = dx * dx + dy * dy;
            cell = c;
        }
    }
    DrawLetterInCell(picture, cell, letter);
}

void DrawLetterInCell(QImage& picture, const QRect& area, char letter)
{
    const QRect cell = area & picture.rect();
    if (cell.isEmpty())
        return;
    const double l = Luminance(picture.pixel(cell.center()));
    const bool black = (l + 0.05) / 0.05 >= 1.05 / (l + 0.05);
    QFont font = LayoutFont();
    font.setBold(true);
    // Plain black or white pixels, as crisp as the outlines around them.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(std::max(6, cell.height() * 2 / 3));
    QPainter painter(&picture);
    painter.setClipRect(cell);
    painter.setFont(font);
    painter.setPen(black ? Qt::black : Qt::white);
    painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(letter)));
}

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
    if (m_letter != 0 && !m_image.isNull())
        DrawPieceLetter(m_image, model, m_letter);
    m_drawn = model.pictureRevision();
}

void PiecePainter::setLetter(char letter)
{
    if (letter == m_letter)
        return;
    m_letter = letter;
    m_drawn.reset();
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
