#include "piece_view/PiecePainter.h"

#include "piece_view/RectFill.h"
#include "platform/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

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

// The pixels the parts cover, as disjoint rectangles: the parts' edges cut the picture into
// bands, each band's covered runs are merged, and a band with the same runs as the one above
// joins it. QRegion gives the same rectangles, at several times the cost for the dozens of
// small parts of a piece, and a window's first frame makes twelve.
std::vector<QRect> CoveredRects(const std::vector<FilledRect>& parts, const QRect& bounds)
{
    const PixelRect picture{bounds.x(), bounds.y(), bounds.width(), bounds.height()};
    std::vector<PixelRect> kept;
    kept.reserve(parts.size());
    for (const FilledRect& part : parts) {
        const PixelRect r = part.rect.intersected(picture);
        if (r.empty())
            continue;
        // An outline or a mark lies inside its cell's square: it adds no pixel, and leaving it
        // out halves the bands and the rectangles each band is tried against.
        const bool inside = std::any_of(kept.begin(), kept.end(), [&r](const PixelRect& k) {
            return r.x >= k.x && r.y >= k.y && r.x + r.width <= k.x + k.width &&
                   r.y + r.height <= k.y + k.height;
        });
        if (!inside)
            kept.push_back(r);
    }
    std::vector<QRect> rects;
    rects.reserve(kept.size());
    std::vector<int> edges;
    edges.reserve(2 * kept.size());
    for (const PixelRect& r : kept) {
        rects.emplace_back(r.x, r.y, r.width, r.height);
        edges.push_back(r.y);
        edges.push_back(r.y + r.height);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<QRect> out;
    std::vector<std::pair<int, int>> runs;
    std::vector<std::pair<int, int>> above;
    std::size_t aboveFrom = 0;
    for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
        const int top = edges[b];
        const int bottom = edges[b + 1] - 1;
        runs.clear();
        for (const QRect& r : rects) {
            if (r.top() <= top && r.bottom() >= bottom)
                runs.emplace_back(r.left(), r.right());
        }
        std::sort(runs.begin(), runs.end());
        std::size_t merged = 0;
        for (const auto& run : runs) {
            if (merged > 0 && run.first <= runs[merged - 1].second + 1)
                runs[merged - 1].second = std::max(runs[merged - 1].second, run.second);
            else
                runs[merged++] = run;
        }
        runs.resize(merged);
        if (!runs.empty() && runs == above && out.size() > aboveFrom &&
            out.back().bottom() + 1 == top) {
            for (std::size_t k = aboveFrom; k < out.size(); ++k)
                out[k].setBottom(bottom);
            continue;
        }
        aboveFrom = out.size();
        for (const auto& run : runs)
            out.emplace_back(QPoint(run.first, top), QPoint(run.second, bottom));
        above = runs;
    }
    return out;
}

// The look's picture with its letter. In a format with alpha the pixels no part covers are 0,
// transparent; in one without they are left as they come, since only the covered rectangles
// are ever copied from it, and writing them would be a pass over the whole picture for nothing.
QImage Picture(const PieceLook& look, const std::vector<FilledRect>& parts, QImage::Format format,
               char letter)
{
    QImage image(std::max(PieceWidth(look), 0), std::max(PieceHeight(look), 0), format);
    if (image.isNull())
        return image;
    if (image.hasAlphaChannel())
        image.fill(0);
    FillRects(image, parts);
    if (letter != 0) {
        const PixelRect cell = PieceCellSquare(look, PieceLetterCell(look));
        DrawLetterInCell(image, QRect(cell.x, cell.y, cell.width, cell.height), letter);
    }
    return image;
}

} // namespace

QImage PieceImage(const PieceLook& look, char letter)
{
    return Picture(look, PieceDrawing(look), QImage::Format_ARGB32_Premultiplied, letter);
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

void PiecePainter::setLetter(char letter)
{
    if (letter == m_letter)
        return;
    m_letter = letter;
    m_drawn.reset();
}

void PiecePainter::paint(QPainter& painter, const PieceLook& look, QPoint at, const QRect& area)
{
    if (m_drawn != look) {
        // Opaque, and drawn only where the piece covers: a copy of rows, where a picture with
        // transparent corners would be blended pixel by pixel.
        const std::vector<FilledRect> parts = PieceDrawing(look);
        m_picture = QPixmap::fromImage(Picture(look, parts, QImage::Format_RGB32, m_letter));
        m_covered = CoveredRects(parts, m_picture.rect());
        m_drawn = look;
    }
    // Only the part inside the area is copied: a drag step repaints a sliver of the pieces it
    // passes, not each of them whole.
    for (const QRect& part : m_covered) {
        const QRect target = part.translated(at) & area;
        if (!target.isEmpty())
            painter.drawPixmap(target, m_picture, target.translated(-at));
    }
}

} // namespace ostrivan
