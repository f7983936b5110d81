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

// The square of the look's letter cell, cut to the picture, with its rectangles and the letter.
QImage LetterCell(const PieceLook& look, const std::vector<FilledRect>& parts, char letter,
                  QPoint& at)
{
    const PixelRect square = PieceCellSquare(look, PieceLetterCell(look));
    const QRect cell = QRect(square.x, square.y, square.width, square.height) &
                       QRect(0, 0, PieceWidth(look), PieceHeight(look));
    if (cell.isEmpty())
        return {};
    QImage image(cell.size(), QImage::Format_RGB32);
    FillRects(image, parts, cell.topLeft());
    DrawLetterInCell(image, image.rect(), letter);
    at = cell.topLeft();
    return image;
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
        m_parts = PieceDrawing(look);
        m_letterCell = m_letter != 0 ? LetterCell(look, m_parts, m_letter, m_letterAt) : QImage();
        m_drawn = look;
    }
    // Only the part inside the area: a drag step repaints a sliver of the pieces it passes, not
    // each of them whole.
    PaintRects(painter, m_parts, at, area);
    if (m_letterCell.isNull())
        return;
    // The letter's cell is copied from a picture of its own: laying the text out again at
    // every drag step cost more than the rest of the step.
    const QPoint cellAt = m_letterAt + at;
    const QRect target = QRect(cellAt, m_letterCell.size()) & area;
    if (!target.isEmpty())
        painter.drawImage(target, m_letterCell, target.translated(-cellAt));
}

} // namespace ostrivan
