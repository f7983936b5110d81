#include "piece_view/PiecePainter.h"

#include "piece_view/RectFill.h"
#include "platform/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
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

// Draws a letter centred in `cell`, cut to `clip`, black or white by `under`, the colour at the
// cell's middle.
void DrawLetter(QPainter& painter, const QRect& cell, const QRect& clip, char letter, QRgb under)
{
    const double l = Luminance(under);
    const bool black = (l + 0.05) / 0.05 >= 1.05 / (l + 0.05);
    QFont font = LayoutFont();
    font.setBold(true);
    // Plain black or white pixels, as crisp as the outlines around them.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(std::max(6, cell.height() * 2 / 3));
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(black ? Qt::black : Qt::white);
    painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(letter)));
    painter.restore();
}

} // namespace

QImage PieceImage(const PieceLook& look, char letter)
{
    QImage image(std::max(PieceWidth(look), 0), std::max(PieceHeight(look), 0),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(0);
    FillRects(image, PieceDrawing(look));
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
    QPainter painter(&picture);
    DrawLetter(painter, cell, cell, letter, picture.pixel(cell.center()));
}

void PiecePainter::paint(QPainter& painter, const PieceLook& look, QPoint at, const QRect& area)
{
    if (m_drawn != look) {
        m_parts = PieceDrawing(look);
        m_drawn = look;
    }
    // Only the part inside the area: a drag step repaints a sliver of the pieces it passes, not
    // each of them whole.
    PaintRects(painter, m_parts, at, area);
    if (m_letter == 0)
        return;
    const PixelRect square = PieceCellSquare(look, PieceLetterCell(look));
    const QRect cell = QRect(square.x, square.y, square.width, square.height) &
                       QRect(0, 0, PieceWidth(look), PieceHeight(look));
    const QRect clip = cell.translated(at) & area;
    if (clip.isEmpty())
        return;
    // The colour the picture has at the cell's middle: the last rectangle there.
    const QPoint middle = cell.center();
    QRgb under = 0;
    for (const FilledRect& part : m_parts) {
        if (part.rect.contains(middle.x(), middle.y()))
            under = ColourToArgb(part.colour);
    }
    DrawLetter(painter, cell.translated(at), clip, m_letter, under);
}

} // namespace ostrivan
