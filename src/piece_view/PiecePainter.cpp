#include "piece_view/PiecePainter.h"

#include "platform/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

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

QImage PieceImage(const PieceLook& look, char letter)
{
    const int w = std::max(PieceWidth(look), 0);
    const int h = std::max(PieceHeight(look), 0);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    // Every part is opaque, so its premultiplied pixel is the colour itself: written straight
    // into the rows, the pixels QPainter's fillRect would give, without a painter for each of
    // the twelve pictures a window's first frame draws.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const FilledRect& part : PieceDrawing(look)) {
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
    if (letter != 0) {
        const PixelRect cell = PieceCellSquare(look, PieceLetterCell(look));
        DrawLetterInCell(image, QRect(cell.x, cell.y, cell.width, cell.height), letter);
    }
    return image;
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
        m_picture = QPixmap::fromImage(PieceImage(look, m_letter));
        m_drawn = look;
    }
    // Only the part inside the area is copied: a drag step repaints a sliver of the pieces it
    // passes, not each of them whole.
    const QRect target = QRect(at, m_picture.size()) & area;
    if (!target.isEmpty())
        painter.drawPixmap(target, m_picture, target.translated(-at));
}

} // namespace ostrivan
