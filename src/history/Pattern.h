#pragma once

#include "board/Board.h"

#include <array>
#include <cstddef>

namespace ostrivan {

// A snapshot of the whole board, laid out as `Board`, its shape included.
using Pattern = CellArray;

// The pattern under one of its board's symmetries (only those the board has).
Pattern PatternTransformed(const Pattern& source, BoardSymmetry symmetry);
Pattern PatternMirrorLR(const Pattern& source);
Pattern PatternMirrorUD(const Pattern& source);
Pattern PatternRotate180(const Pattern& source);
bool PatternEqual(const Pattern& a, const Pattern& b);

// Which form of a pattern another one is: itself, or its image under one of the board's
// symmetries. The order is the order registration compares them in.
enum class PatternForm
{
    Same,
    MirrorLR,
    Rotate180,
    MirrorUD,
    Rotate90,
    Rotate270,
    MirrorDiagonal,
    MirrorAntiDiagonal
};
constexpr PatternForm FormOf(BoardSymmetry symmetry)
{
    return static_cast<PatternForm>(static_cast<int>(symmetry) + 1);
}
// The cast above holds only while the two lists keep one order.
static_assert(FormOf(BoardSymmetry::MirrorLR) == PatternForm::MirrorLR &&
              FormOf(BoardSymmetry::Rotate180) == PatternForm::Rotate180 &&
              FormOf(BoardSymmetry::MirrorUD) == PatternForm::MirrorUD &&
              FormOf(BoardSymmetry::Rotate90) == PatternForm::Rotate90 &&
              FormOf(BoardSymmetry::Rotate270) == PatternForm::Rotate270 &&
              FormOf(BoardSymmetry::MirrorDiagonal) == PatternForm::MirrorDiagonal &&
              FormOf(BoardSymmetry::MirrorAntiDiagonal) == PatternForm::MirrorAntiDiagonal);

// A pattern's forms under its board's symmetry group, itself first: four on a rectangle, eight
// on a square.
struct PatternForms
{
    struct Item
    {
        PatternForm form = PatternForm::Same;
        Pattern pattern;
    };
    std::array<Item, kSymmetryKinds + 1> items{};
    std::size_t count = 0;

    const Item* begin() const { return items.data(); }
    const Item* end() const { return items.data() + count; }
    std::size_t size() const { return count; }
};
PatternForms PatternFormsOf(const Pattern& pattern);
// The least of the pattern's forms: the one key all of them share.
Pattern PatternLeastForm(const Pattern& pattern);

Pattern BoardGet(const BoardState& board);
// Copies the pattern into the board; false, and nothing changed, for a pattern of another board.
bool BoardShow(BoardState& board, const Pattern& pattern);

// True when every byte is a piece number and each piece lies on exactly five edge-connected
// cells.
bool PatternIsComplete(const Pattern& pattern);
// True when the pattern is complete and each number's five cells are one of the orientations of
// that number's piece: what a record written by registration always holds, and what the pieces
// can be laid out from without changing their shapes.
bool PatternHoldsThePieces(const Pattern& pattern);

} // namespace ostrivan
