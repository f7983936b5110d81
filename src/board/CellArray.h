#pragma once

#include "board/BoardShape.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace ostrivan {

// One byte per cell of a board, row 1 first, each row left to right: 0 empty (and always 0 on a
// blocked cell), 1..12 the covering piece. The board's shape travels with the bytes, so two
// boards of sixty cells never compare equal by accident, and the size is that board's cells:
// ranges, size() and the record written from data() cover exactly those. Storage is fixed at
// kMaxShapeCells, the limit BoardShape sets.
class CellArray
{
public:
    using value_type = std::uint8_t;
    using iterator = std::uint8_t*;
    using const_iterator = const std::uint8_t*;

    // The standard board, empty.
    constexpr CellArray() = default;
    constexpr explicit CellArray(const BoardShape& shape) : m_shape(shape) {}
    // The standard board's cells in row order; what the list leaves out stays empty.
    constexpr CellArray(std::initializer_list<std::uint8_t> cells)
        : CellArray(kStandardBoard, cells)
    {
    }
    constexpr CellArray(const BoardShape& shape, std::initializer_list<std::uint8_t> cells)
        : m_shape(shape)
    {
        std::copy_n(cells.begin(), std::min(cells.size(), size()), m_bytes.begin());
    }

    constexpr const BoardShape& shape() const { return m_shape; }
    constexpr std::size_t size() const { return static_cast<std::size_t>(m_shape.cellCount()); }

    constexpr std::uint8_t* data() { return m_bytes.data(); }
    constexpr const std::uint8_t* data() const { return m_bytes.data(); }
    constexpr std::uint8_t* begin() { return m_bytes.data(); }
    constexpr std::uint8_t* end() { return m_bytes.data() + size(); }
    constexpr const std::uint8_t* begin() const { return m_bytes.data(); }
    constexpr const std::uint8_t* end() const { return m_bytes.data() + size(); }

    constexpr std::uint8_t& operator[](std::size_t k) { return m_bytes[k]; }
    constexpr std::uint8_t operator[](std::size_t k) const { return m_bytes[k]; }

    constexpr void fill(std::uint8_t value) { std::fill(begin(), end(), value); }

    // The shape first, then the bytes: an order only for sets and least forms.
    friend constexpr bool operator==(const CellArray& a, const CellArray& b)
    {
        return a.m_shape == b.m_shape && a.m_bytes == b.m_bytes;
    }
    friend constexpr std::strong_ordering operator<=>(const CellArray& a, const CellArray& b)
    {
        if (const auto order = a.m_shape.columns() <=> b.m_shape.columns(); order != 0)
            return order;
        if (const auto order = a.m_shape.rows() <=> b.m_shape.rows(); order != 0)
            return order;
        if (const auto order = a.m_shape.blocked() <=> b.m_shape.blocked(); order != 0)
            return order;
        return a.m_bytes <=> b.m_bytes;
    }

private:
    BoardShape m_shape = kStandardBoard;
    // Bytes past size() stay 0, so equality and order may look at all of them.
    std::array<std::uint8_t, kMaxShapeCells> m_bytes{};
};

} // namespace ostrivan
