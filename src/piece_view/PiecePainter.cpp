#include "piece_view/PiecePainter.h"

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

// The look's parts written straight into an image whose other pixels are already set: every
// part is opaque, so its pixel is the colour itself, the pixels QPainter's fillRect would give,
// without a painter for each of the twelve pictures a window's first frame draws.
void FillParts(QImage& image, const std::vector<FilledRect>& parts)
{
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const FilledRect& part : parts) {
        const PixelRect& r = part.rect;
        const QRect area = QRect(r.x, r.y, r.width, r.height) & image.rect();
        if (area.isEmpty())
            continue;
        const qsizetype left = area.left() * qsizetype{sizeof(QRgb)};
        uchar* const first = bits + area.top() * stride + left;
        std::fill_n(reinterpret_cast<QRgb*>(first), area.width(), ColourToArgb(part.colour));
        // The other rows copied from the first: a copy of a row is many pixels at a time.
        const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
        for (int y = area.top() + 1; y <= area.bottom(); ++y)
            std::memcpy(bits + y * stride + left, first, rowBytes);
    }
}

// The pixels the parts cover, as disjoint rectangles: the parts' edges cut the picture into
// bands, each band's covered runs are merged, and a band with the same runs as the one above
// joins it. QRegion gives the same rectangles, at several times the cost for the dozens of
// small parts of a piece, and a window's first frame makes twelve.
std::vector<QRect> CoveredRects(const std::vector<FilledRect>& parts, const QRect& bounds)
{
    std::vector<QRect> rects;
    rects.reserve(parts.size());
    std::vector<int> edges;
    edges.reserve(2 * parts.size());
    for (const FilledRect& part : parts) {
        const QRect r = QRect(part.rect.x, part.rect.y, part.rect.width, part.rect.height) & bounds;
        if (r.isEmpty())
            continue;
        rects.push_back(r);
        edges.push_back(r.top());
        edges.push_back(r.bottom() + 1);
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

// The look's picture with its letter; the pixels no part covers are 0, which is transparent in
// a format with alpha and black, never shown, in one without.
QImage Picture(const PieceLook& look, const std::vector<FilledRect>& parts, QImage::Format format,
               char letter)
{
    QImage image(std::max(PieceWidth(look), 0), std::max(PieceHeight(look), 0), format);
    if (image.isNull())
        return image;
    image.fill(0);
    FillParts(image, parts);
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
