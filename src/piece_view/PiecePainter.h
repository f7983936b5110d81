#pragma once

#include "pieces/PieceLook.h"

#include <QImage>
#include <QRect>

#include <optional>
#include <vector>

class QPainter;

namespace ostrivan {

// A piece's picture at its own size: the look's drawing on a transparent background, with the
// letter when one is given (0 for none).
QImage PieceImage(const PieceLook& look, char letter = 0);
// Draws a letter centred in `cell` of the picture, black or white by the colour at its middle.
void DrawLetterInCell(QImage& picture, const QRect& cell, char letter);

// Paints one piece from its look: its rectangles and the letter's cell, worked out again only
// when the look or the letter has changed. One painter serves one piece.
class PiecePainter
{
public:
    // Draws the part of the piece that falls inside `area` (inside what the painter may paint),
    // its picture's top-left corner at `at`: the pixels the piece covers; every other pixel is
    // left as it was.
    void paint(QPainter& painter, const PieceLook& look, QPoint at, const QRect& area);
    // Shows `letter` upright on one of the piece's cells, whichever way it is turned; 0 for
    // none, which leaves every pixel as the look draws it.
    void setLetter(char letter);
    char letter() const { return m_letter; }

private:
    std::vector<FilledRect> m_parts;
    // The letter's cell with the letter, and its place in the picture; null without a letter.
    QImage m_letterCell;
    QPoint m_letterAt;
    std::optional<PieceLook> m_drawn;
    char m_letter = 0;
};

} // namespace ostrivan
