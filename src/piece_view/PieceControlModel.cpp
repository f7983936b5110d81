/*
 * Lays out a piece of five cells as squares, bevel bars, shadows and edge segments, and turns them
 * into pixels. arrange works out positions and visibility from the cells, then restack fixes the
 * drawing order; the other setters alter single traits of that layout. Drawing and hit testing
 * both take their rectangles from elementPixels, so the hit area matches what is painted. Public
 * setters finish in changed, which counts revisions.
 */
#include "piece_view/PieceControlModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ostrivan {

namespace {

// The layout is worked in 16-bit integers; a result that does not fit wraps instead of failing.
constexpr std::int16_t Wrap16(int v)
{
    return static_cast<std::int16_t>(v);
}

// Before the first Format: five cells touching only at corners, so every segment and bar shows.
constexpr PieceCells s_newCells{{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}};
constexpr std::int16_t s_newSize = 15;
constexpr std::int16_t s_newShadowOffset = 10;

int ToPixel(float v)
{
    return static_cast<int>(std::lrint(v));
}

// Cuts a rectangle to the control's area: {-3, 0, 5, 4} in a 10 by 10 control becomes {0, 0, 2,
// 4}. No overlap, or a control size of zero or less, gives the default rectangle.
PixelRect Clip(const PixelRect& r, int width, int height)
{
    const int x1 = std::max(r.x, 0);
    const int y1 = std::max(r.y, 0);
    const int x2 = std::min(r.x + r.width, width);
    const int y2 = std::min(r.y + r.height, height);
    if (x2 <= x1 || y2 <= y1) {
        return {};
    }
    return {x1, y1, x2 - x1, y2 - y1};
}

} // namespace

PieceControlModel::PieceControlModel()
{
    // Every element index must be in the stacking exactly once before arrange runs, because
    // restack searches for each one it moves.
    std::iota(m_stacking.begin(), m_stacking.end(), std::uint8_t{0});
    for (int k = 0; k < 5; ++k) {
        // These fills are set once and stay: arrange and ColorSet recolour only the cell squares.
        m_elements[ElementIndex(ElementArray::ShapeShadow, k)].fill = kShadowColour;
        m_elements[ElementIndex(ElementArray::FaceR, k)].fill = kBevelColour;
        m_elements[ElementIndex(ElementArray::FaceB, k)].fill = kBevelColour;
        for (const ElementArray line :
             {ElementArray::LineT, ElementArray::LineL, ElementArray::LineB, ElementArray::LineR}) {
            m_elements[ElementIndex(line, k)].fill = colours::kWindowText;
        }
    }
    // Calls arrange rather than Format, so building the model does not count as a change.
    arrange(s_newSize, s_newShadowOffset, kNewCellColour, s_newCells);
}

int PieceControlModel::pixelLeft() const
{
    return ToPixel(m_left);
}
int PieceControlModel::pixelTop() const
{
    return ToPixel(m_top);
}

void PieceControlModel::setLeft(float left)
{
    move(left, m_top);
}
void PieceControlModel::setTop(float top)
{
    move(m_left, top);
}

// Moves both coordinates as one change. The elements are placed relative to the control, so the
// picture revision stays as it is.
void PieceControlModel::move(float left, float top)
{
    if (left == m_left && top == m_top) {
        return;
    }
    m_left = left;
    m_top = top;
    changed(ControlChange::Geometry);
}

void PieceControlModel::setWidth(int width)
{
    if (width == m_width) {
        return;
    }
    m_width = width;
    // A new size cuts off or uncovers part of the picture, but changed raises the picture revision
    // for Picture alone, so it is raised here.
    ++m_pictureRevision;
    changed(ControlChange::Geometry);
}

// A negative height is stored as given; rect reports it as 0, and clipping and hit tests then find
// nothing.
void PieceControlModel::setHeight(int height)
{
    if (height == m_height) {
        return;
    }
    m_height = height;
    ++m_pictureRevision;
    changed(ControlChange::Geometry);
}

void PieceControlModel::setVisible(bool visible)
{
    if (visible == m_visible) {
        return;
    }
    m_visible = visible;
    changed(ControlChange::Visibility);
}

// Counts as a picture change even when the arguments repeat. Bars hidden by D2 come back on the
// free sides, so D2 has to follow Format; the shadows stay shown or hidden as they were.
void PieceControlModel::Format(std::int16_t size, std::int16_t shadowOffset,
                               std::int16_t /*pieceWidth*/, std::int16_t /*pieceHeight*/,
                               Colour colour, const PieceCells& cells)
{
    arrange(size, shadowOffset, colour, cells);
    changed(ControlChange::Picture);
}

void PieceControlModel::arrange(std::int16_t size, std::int16_t shadowOffset, Colour colour,
                                const PieceCells& cells)
{
    const auto at = [this](ElementArray array, int k) -> Element& {
        return m_elements[ElementIndex(array, k)];
    };
    // Squares are one pixel wider than the step between cells, so neighbours overlap on their
    // common edge. With size 15 the step is 16 and the square 17: cell 1 covers columns 0 to 16,
    // cell 2 columns 16 to 32.
    const std::int16_t pitch = Wrap16(size + 1);
    const std::int16_t square = Wrap16(size + 2);
    for (int k = 0; k < 5; ++k) {
        const CellPos c = cells[static_cast<std::size_t>(k)];
        const std::int16_t l = Wrap16((c.x - 1) * pitch);
        const std::int16_t t = Wrap16((c.y - 1) * pitch);
        const std::int16_t far = Wrap16(size + 1);

        Element& mino = at(ElementArray::ShapeMino, k);
        mino.left = l;
        mino.top = t;
        mino.width = square;
        mino.height = square;
        mino.fill = colour;

        // The bar starts on the square's last row and lies behind it, so two of its three rows
        // show. For size 15 and row 1 it covers rows 16 to 18, with 17 and 18 in sight. It is two
        // pixels wider than the square to fill the corner with the right-hand bar.
        Element& faceB = at(ElementArray::FaceB, k);
        faceB.left = l;
        faceB.top = Wrap16(c.y * pitch);
        faceB.width = Wrap16(size + 4);
        faceB.height = 3;

        Element& faceR = at(ElementArray::FaceR, k);
        faceR.left = Wrap16(c.x * pitch);
        faceR.top = t;
        faceR.width = 3;
        faceR.height = Wrap16(size + 4);

        Element& shadow = at(ElementArray::ShapeShadow, k);
        shadow.left = Wrap16(l + shadowOffset);
        shadow.top = Wrap16(t + shadowOffset);
        shadow.width = square;
        shadow.height = square;

        for (const ElementArray a :
             {ElementArray::FaceR, ElementArray::FaceB, ElementArray::LineT, ElementArray::LineL,
              ElementArray::LineR, ElementArray::LineB}) {
            // The neighbour scan below only hides, so flags left by the previous shape must be
            // reset first.
            at(a, k).visible = true;
        }

        // Sides shared by two cells lose their edge. For cells (1,1) and (2,1) the first hides its
        // right segment and bar and the second its left segment. A cell never matches itself, as
        // each test needs a difference of one.
        for (const CellPos& n : cells) {
            if (n.x == c.x - 1 && n.y == c.y) {
                at(ElementArray::LineL, k).visible = false;
            }
            if (n.x == c.x + 1 && n.y == c.y) {
                at(ElementArray::LineR, k).visible = false;
                at(ElementArray::FaceR, k).visible = false;
            }
            if (n.y == c.y - 1 && n.x == c.x) {
                at(ElementArray::LineT, k).visible = false;
            }
            if (n.y == c.y + 1 && n.x == c.x) {
                at(ElementArray::LineB, k).visible = false;
                at(ElementArray::FaceB, k).visible = false;
            }
        }

        // A hidden segment keeps its old end points: only the visible ones are laid out anew.
        const auto place = [&](ElementArray a, int x1, int y1, int x2, int y2) {
            Element& e = at(a, k);
            if (!e.visible) {
                return;
            }
            e.left = Wrap16(x1);
            e.top = Wrap16(y1);
            e.x2 = Wrap16(x2);
            e.y2 = Wrap16(y2);
        };
        // Both end points belong to the segment, so with size 15 the top edge runs from 0 to 16,
        // the full width of the square. This must follow the scan, since place reads the visible
        // flags.
        place(ElementArray::LineT, l, t, l + far, t);
        place(ElementArray::LineL, l, t, l, t + far);
        place(ElementArray::LineB, l, t + far, l + far, t + far);
        place(ElementArray::LineR, l + far, t, l + far, t + far);
    }
    restack();
}

void PieceControlModel::restack()
{
    // Each step moves one element past all others, so elements never moved (the cell squares)
    // end up between the bars and the segments, whatever the order before.
    for (int i = 0; i < 5; ++i) {
        toBack(ElementIndex(ElementArray::FaceR, i));
        toBack(ElementIndex(ElementArray::FaceB, i));
    }
    // Shadows go to the back after the bars and so end up behind them. From back to front the
    // order is shadows, bars, squares, segments.
    for (int i = 0; i < 5; ++i) {
        toBack(ElementIndex(ElementArray::ShapeShadow, i));
    }
    for (int i = 0; i < 5; ++i) {
        for (const ElementArray a :
             {ElementArray::LineT, ElementArray::LineL, ElementArray::LineB, ElementArray::LineR}) {
            toFront(ElementIndex(a, i));
        }
    }
}

void PieceControlModel::toBack(int index)
{
    const auto it = std::find(m_stacking.begin(), m_stacking.end(), index);
    // The array runs from back to front. Moving 2 in {0, 1, 2, 3} gives {2, 0, 1, 3}; the others
    // keep their order. The index must be present, or it + 1 would pass the end.
    std::rotate(m_stacking.begin(), it, it + 1);
}

void PieceControlModel::toFront(int index)
{
    const auto it = std::find(m_stacking.begin(), m_stacking.end(), index);
    // Moving 1 in {0, 1, 2, 3} gives {0, 2, 3, 1}, so that element is painted last.
    std::rotate(it, it + 1, m_stacking.end());
}

// Visible shadows also count in hitRects and covers, so this enlarges the hit area along with the
// picture.
void PieceControlModel::Shadow()
{
    for (int i = 0; i < 5; ++i) {
        m_elements[ElementIndex(ElementArray::ShapeShadow, i)].visible = true;
    }
    changed(ControlChange::Picture);
}

// arrange goes on placing hidden shadows, so a later Shadow call shows them in the right place
// without a new layout.
void PieceControlModel::UnShadow()
{
    for (int i = 0; i < 5; ++i) {
        m_elements[ElementIndex(ElementArray::ShapeShadow, i)].visible = false;
    }
    changed(ControlChange::Picture);
}

void PieceControlModel::setBarsVisible(bool visible)
{
    // Sets every bar, including those arrange hid on sides shared by two cells.
    for (int i = 0; i < 5; ++i) {
        m_elements[ElementIndex(ElementArray::FaceB, i)].visible = visible;
        m_elements[ElementIndex(ElementArray::FaceR, i)].visible = visible;
    }
    changed(ControlChange::Picture);
}

void PieceControlModel::D3()
{
    setBarsVisible(true);
}
void PieceControlModel::D2()
{
    setBarsVisible(false);
}

// The colour lasts until the next Format, which brings its own.
void PieceControlModel::ColorSet(Colour colour)
{
    for (int i = 0; i < 5; ++i) {
        m_elements[ElementIndex(ElementArray::ShapeMino, i)].fill = colour;
    }
    changed(ControlChange::Picture);
}

PixelRect PieceControlModel::elementPixels(int index) const
{
    const Element& e = m_elements[static_cast<std::size_t>(index)];
    if (IsSegmentArray(ElementArrayOf(index))) {
        const int x1 = ToPixel(std::min(e.left, e.x2));
        const int y1 = ToPixel(std::min(e.top, e.y2));
        const int x2 = ToPixel(std::max(e.left, e.x2));
        const int y2 = ToPixel(std::max(e.top, e.y2));
        // The ends are inclusive, hence the added one: a segment from (0, 0) to (16, 0) is 17 by 1
        // pixels. Taking the minimum and maximum allows ends in either order.
        return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
    }
    const PixelRect r{ToPixel(e.left), ToPixel(e.top), ToPixel(e.width), ToPixel(e.height)};
    return r.empty() ? PixelRect{} : r;
}

// The rectangles are relative to the control and may overlap, so a caller has to unite them rather
// than add up their areas.
std::vector<PixelRect> PieceControlModel::hitRects() const
{
    std::vector<PixelRect> rects;
    for (int index = 0; index < kElementCount; ++index) {
        if (!m_elements[static_cast<std::size_t>(index)].visible) {
            continue;
        }
        const PixelRect r = Clip(elementPixels(index), m_width, m_height);
        if (!r.empty()) {
            rects.push_back(r);
        }
    }
    return rects;
}

bool PieceControlModel::covers(int x, int y) const
{
    // This bounds test stands in for the clipping in hitRects, so both give the same answer for a
    // point.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return false;
    }
    for (int index = 0; index < kElementCount; ++index) {
        if (!m_elements[static_cast<std::size_t>(index)].visible) {
            continue;
        }
        const PixelRect r = elementPixels(index);
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) {
            return true;
        }
    }
    return false;
}

// Writes only pixels under visible elements; the rest of the buffer keeps what it held, so it must
// be cleared beforehand if those are to be blank.
void PieceControlModel::renderCovered(std::uint32_t* pixels, int bytesPerLine) const
{
    auto* bytes = reinterpret_cast<unsigned char*>(pixels);
    const auto row = [&](int y) {
        // Rows are stepped in bytes because a line may be padded beyond its pixels.
        return reinterpret_cast<std::uint32_t*>(bytes +
                                                static_cast<std::ptrdiff_t>(y) * bytesPerLine);
    };
    // Painting from back to front lets later elements overwrite earlier ones, which is how squares
    // hide the inner parts of bars and shadows.
    for (const std::uint8_t index : m_stacking) {
        const Element& e = m_elements[index];
        if (!e.visible) {
            continue;
        }
        const PixelRect r = Clip(elementPixels(index), m_width, m_height);
        const std::uint32_t argb = ColourToArgb(e.fill);
        for (int y = r.y; y < r.y + r.height; ++y) {
            FillPixels(row(y) + r.x, static_cast<std::size_t>(r.width), argb);
        }
    }
}

PixelRect PieceControlModel::rect() const
{
    return {pixelLeft(), pixelTop(), std::max(m_width, 0), std::max(m_height, 0)};
}

void PieceControlModel::changed(ControlChange change)
{
    ++m_revision;
    // Moves and visibility raise the general revision alone, so an unchanged picture revision
    // means a drawn picture still fits.
    if (change == ControlChange::Picture) {
        ++m_pictureRevision;
    }
}

} // namespace ostrivan
