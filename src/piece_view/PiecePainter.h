#pragma once

#include "piece_view/PieceControlModel.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

class QImage;
class QPainter;

namespace ostrivan {

// Draws a piece's letter on one of its cells of a picture of the model: centred on the cell
// nearest the middle of the five, in black or white, whichever stands out more from the cell's
// colour there.
void DrawPieceLetter(QImage& picture, const PieceControlModel& model, char letter);
// Draws a letter centred in `cell` of the picture, black or white by the colour at its middle.
void DrawLetterInCell(QImage& picture, const QRect& cell, char letter);

// Paints one piece control's model at its place in its container. The picture is kept as an
// image and drawn again only when the model's picture has changed since; a move only copies.
// One painter serves one model.
class PiecePainter
{
public:
    // Draws the part of the model's picture, at the model's place, that falls inside `area`:
    // the pixels the model covers; every other pixel of its rectangle is left as it was.
    void paint(QPainter& painter, const PieceControlModel& model, const QRect& area);
    // Shows `letter` upright on one of the piece's cells, whichever way it is turned; 0 for
    // none, which leaves every pixel as the model draws it.
    void setLetter(char letter);
    char letter() const { return m_letter; }

private:
    void redraw(const PieceControlModel& model);

    // Opaque: every pixel the picture shows is opaque and every other one is left out, so the
    // covered parts are copied as they are instead of blended pixel by pixel.
    QImage m_image;
    // The covered pixels (the model's hit area) as disjoint rectangles, in the picture's
    // coordinates; a piece needs only a few.
    std::vector<QRect> m_covered;
    std::optional<std::uint32_t> m_drawn;
    char m_letter = 0;
};

} // namespace ostrivan
