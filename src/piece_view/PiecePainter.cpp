#include "piece_view/PiecePainter.h"

#include "platform/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <array>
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

// The letter's cell: the one nearest the middle of the five, the same cell of the shape however
// it is turned, except where two lie equally near, and never one at the tip of an arm.
QRect LetterCell(const PieceLook& look)
{
    std::array<QRect, 5> cells{};
    double cx = 0;
    double cy = 0;
    for (int k = 0; k < 5; ++k) {
        const PixelRect r = PieceCellSquare(look, k);
        cells[static_cast<std::size_t>(k)] = QRect(r.x, r.y, r.width, r.height);
        cx += r.x + r.width / 2.0;
        cy += r.y + r.height / 2.0;
    }
    cx /= 5;
    cy /= 5;
    QRect cell;
    double best = std::numeric_limits<double>::max();
    for (const QRect& c : cells) {
        const double dx = c.x() + c.width() / 2.0 - cx;
        const double dy = c.y() + c.height() / 2.0 - cy;
        if (dx * dx + dy * dy < best - 1e-9) {
            best = dx * dx + dy * dy;
            cell = c;
        }
    }
    return cell;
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
    {
        QPainter painter(&image);
        for (const FilledRect& part : PieceDrawing(look)) {
            const PixelRect& r = part.rect;
            painter.fillRect(QRect(r.x, r.y, r.width, r.height),
                             QColor::fromRgb(ColourToArgb(part.colour)));
        }
    }
    if (letter != 0)
        DrawLetterInCell(image, LetterCell(look), letter);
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
