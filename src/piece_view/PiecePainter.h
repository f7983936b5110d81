#pragma once

#include "pieces/PieceLook.h"

#include <QImage>
#include <QPixmap>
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

// Paints one piece from its look. The picture is kept as a pixmap and drawn again only when the
// look or the letter has changed since; a move only copies. One painter serves one piece.
class PiecePainter
{
public:
    // Draws the part of the picture that falls inside `area`, its top-left corner at `at`: the
    // pixels the piece covers; every other pixel is left as it was.
    void paint(QPainter& painter, const PieceLook& look, QPoint at, const QRect& area);
    // Shows `letter` upright on one of the piece's cells, whichever way it is turned; 0 for
    // none, which leaves every pixel as the look draws it.
    void setLetter(char letter);
    char letter() const { return m_letter; }

private:
    QPixmap m_picture;
    // The picture's pixels that are the piece's, as disjoint rectangles.
    std::vector<QRect> m_covered;
    std::optional<PieceLook> m_drawn;
    char m_letter = 0;
};

} // namespace ostrivan
