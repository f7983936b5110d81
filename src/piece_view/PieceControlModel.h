#pragma once

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Surface.h"
#include "piece_view/ControlProperties.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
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
    Enabled,
};

// One piece control apart from any window system: where it lies in its container, whether it is
// shown and takes input, its forty elements and its appearance properties.
class PieceControlModel
{
public:
    explicit PieceControlModel(const StoredSettings& stored = {});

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
    void Refresh() {}
    void Cls() {}

    const Element& element(ElementArray array, int k) const
    {
        return m_elements[ElementIndex(array, k)];
    }
    // Element indices from back to front.
    const std::array<std::uint8_t, kElementCount>& stacking() const { return m_stacking; }

    // True when a visible element covers the pixel (x, y) of the control: the control's hit area.
    bool covers(int x, int y) const;
    // Paints the visible elements back to front into a width() x height() image of 0xAARRGGBB
    // pixels; uncovered pixels become 0 (transparent). Nothing outside the control is drawn.
    void render(std::uint32_t* pixels, int bytesPerLine) const;
    // The same without clearing first: the pixels no element covers keep what they held. For a
    // view that shows only the covered pixels, which then writes only those.
    void renderCovered(std::uint32_t* pixels, int bytesPerLine) const;
    // The hit area as rectangles: the pixels of each visible element, clipped to the control.
    std::vector<PixelRect> hitRects() const;
    // The pixels an element covers, not clipped; empty when it covers none.
    PixelRect elementPixels(int index) const;

    // The thirteen properties; every write tells the property listener the property's name.
    const ControlProperties& properties() const { return m_props; }
    bool Enabled() const { return m_props.Enabled; }
    void setEnabled(bool enabled);
    // Writes any other property, e.g. set(&ControlProperties::DrawWidth, std::int16_t{2}).
    template <typename T> void set(T ControlProperties::*member, T value)
    {
        m_props.*member = value;
        propertyChanged(PropertyName(member));
    }
    StoredSettings save() const { return WriteProperties(m_props); }

    // Where the control lies in its container, in whole pixels; the size never below 0.
    PixelRect rect() const;
    // Grows with every change a view must show: place, size, visibility or picture.
    std::uint32_t revision() const { return m_revision; }
    // Grows with every change of the picture itself (its elements or its size), so a view
    // keeps one drawn image and redraws it only when this has moved on.
    std::uint32_t pictureRevision() const { return m_pictureRevision; }

    // For a host that watches one control (the property notifications are the control's
    // contract); the game's views do not listen, they compare revisions.
    void setChangeListener(std::function<void(ControlChange)> listener);
    void setPropertyListener(std::function<void(std::string_view)> listener);

private:
    void changed(ControlChange change);
    void propertyChanged(std::string_view name) const;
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
    ControlProperties m_props;
    std::uint32_t m_revision = 0;
    std::uint32_t m_pictureRevision = 0;
    std::function<void(ControlChange)> m_changed;
    std::function<void(std::string_view)> m_propertyChanged;
};

} // namespace ostrivan
