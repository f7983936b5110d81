#pragma once

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Surface.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ostrivan {

// The eight arrays of five elements a piece control draws with; element k serves cell k.
enum class ElementArray : std::uint8_t
{
    ShapeMino,   // the cell square
    ShapeShadow, // shadow square
    FaceR,       // right bevel bar
    FaceB,       // bottom bevel bar
    LineT,
    LineL,
    LineB,
    LineR,
};
inline constexpr int kElementArrays = 8;
inline constexpr int kElementCount = kElementArrays * 5;

inline constexpr Colour kShadowColour = RgbColour(64, 64, 64);
inline constexpr Colour kBevelColour = RgbColour(96, 96, 96);
inline constexpr Colour kNewCellColour = RgbColour(255, 255, 255);

// Index of element k of an array in 0..39; the stacking order lists these.
constexpr int ElementIndex(ElementArray array, int k)
{
    return static_cast<int>(array) * 5 + k;
}
constexpr ElementArray ElementArrayOf(int index)
{
    return static_cast<ElementArray>(index / 5);
}
constexpr bool IsSegmentArray(ElementArray array)
{
    return array >= ElementArray::LineT;
}

// A retained element: a filled rectangle (left, top, width, height) or a 1-pixel segment from
// (left, top) to (x2, y2). A rectangle covers width x height pixels from (left, top); a segment,
// always horizontal or vertical here, covers both of its end points.
struct Element
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float x2 = 0;
    float y2 = 0;
    Colour fill = 0;
    bool visible = true;
};

enum class ControlChange : std::uint8_t
{
    Geometry,   // left, top, width or height
    Visibility, // the control shown or hidden
    Picture,    // any element
};

// One piece's picture apart from any window system: where it lies in its container, whether it
// is shown, and the forty elements it is drawn with. The game writes it from its piece table.
class PieceControlModel
{
public:
    PieceControlModel();

    float left() const { return m_left; }
    float top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool visible() const { return m_visible; }
    // Where a window shows the control: left and top rounded to whole pixels, a half to even.
    int pixelLeft() const;
    int pixelTop() const;
    void setLeft(float left);
    void setTop(float top);
    void move(float left, float top);
    void setWidth(int width);
    void setHeight(int height);
    void setVisible(bool visible);

    // Lays out all forty elements for the five cells, colours the squares and restores the
    // raised look; size, position, visibility and the shadow switch stay as they are.
    void Format(std::int16_t size, std::int16_t shadowOffset, std::int16_t pieceWidth,
                std::int16_t pieceHeight, Colour colour, const PieceCells& cells);
    void Shadow();
    void UnShadow();
    void D3();
    void D2();
    void ColorSet(Colour colour);

    const Element& element(ElementArray array, int k) const
    {
        return m_elements[ElementIndex(array, k)];
    }
    // Element indices from back to front.
    const std::array<std::uint8_t, kElementCount>& stacking() const { return m_stacking; }

    // True when a visible element covers the pixel (x, y) of the control: the control's hit area.
    bool covers(int x, int y) const;
    // Paints the visible elements back to front into a width() x height() image of 0xFFRRGGBB
    // pixels; the pixels no element covers keep what they held. Nothing outside the control is
    // drawn.
    void renderCovered(std::uint32_t* pixels, int bytesPerLine) const;
    // The hit area as rectangles: the pixels of each visible element, clipped to the control.
    std::vector<PixelRect> hitRects() const;
    // The pixels an element covers, not clipped; empty when it covers none.
    PixelRect elementPixels(int index) const;

    // Where the control lies in its container, in whole pixels; the size never below 0.
    PixelRect rect() const;
    // Grows with every change a view must show: place, size, visibility or picture.
    std::uint32_t revision() const { return m_revision; }
    // Grows with every change of the picture itself (its elements or its size), so a view
    // keeps one drawn image and redraws it only when this has moved on.
    std::uint32_t pictureRevision() const { return m_pictureRevision; }

private:
    void changed(ControlChange change);
    void setBarsVisible(bool visible);
    void arrange(std::int16_t size, std::int16_t shadowOffset, Colour colour,
                 const PieceCells& cells);
    void restack();
    void toBack(int index);
    void toFront(int index);

    float m_left = 0;
    float m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    std::array<Element, kElementCount> m_elements{};
    std::array<std::uint8_t, kElementCount> m_stacking{};
    std::uint32_t m_revision = 0;
    std::uint32_t m_pictureRevision = 0;
};

} // namespace ostrivan
