#include "pieces/BoardLayout.h"

#include "board/BoardCatalogue.h"
#include "pieces/PieceInfo.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <numeric>
#include <vector>

namespace ostrivan {

namespace {

// The main window's hand-made layout of the standard board.
constexpr int kStandardClientWidth = 589;
constexpr int kStandardClientHeight = 428;

// Room kept free: between a tray piece and the window's edge, between two tray pieces (beyond
// the shadow room each control already has), and between a piece and the board's frame.
constexpr int kEdge = 8;
constexpr int kBetween = 4;
constexpr int kFrameGap = 8;
// The board's bevelled frame lies this far outside its rectangle.
constexpr int kFrame = 4;
// The position scan's step: fine enough to pack closely, coarse enough to be quick.
constexpr int kStep = 2;

struct Box
{
    int left;
    int top;
    int right; // exclusive
    int bottom;

    bool meets(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

BoardLayout Laid(const BoardShape& shape)
{
    // The standard layout's cell size, as BoardInit finds it there, for every board.
    const int cellSize = FittedCellSize(kStandardBoardRect, kStandardBoard);
    const int pitch = cellSize + 1;
    const int boardWidth = pitch * shape.columns() + 1;
    const int boardHeight = pitch * shape.rows() + 1;
    const int top = static_cast<int>(kStandardBoardRect.top);

    BoardLayout layout;
    layout.clientWidth =
        std::max(kStandardClientWidth, boardWidth + 2 * (kFrame + kFrameGap + kEdge));
    const int left = (layout.clientWidth - boardWidth) / 2;
    layout.board = FloatRect{static_cast<float>(left), static_cast<float>(top),
                             static_cast<float>(boardWidth), static_cast<float>(boardHeight)};

    // The frame's pixels run to one past the rectangle's far edge (the fill's extra line).
    const Box frame{left - kFrame - kFrameGap, top - kFrame - kFrameGap,
                    left + boardWidth + 1 + kFrame + kFrameGap,
                    top + boardHeight + 1 + kFrame + kFrameGap};
    std::vector<Box> taken;

    // The tallest pieces first, each at the first place from the top, then from the left, where
    // it keeps its distance from the board and from every piece laid before.
    std::array<int, kPieceCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        const PieceShape& pa = kPieceCatalogue[static_cast<std::size_t>(a)];
        const PieceShape& pb = kPieceCatalogue[static_cast<std::size_t>(b)];
        return pa.height != pb.height ? pa.height > pb.height : pa.width > pb.width;
    });
    int bottom = frame.bottom;
    for (const int n : order) {
        const PieceShape& piece = kPieceCatalogue[static_cast<std::size_t>(n)];
        const int width = pitch * piece.width + kShadowOffset;
        const int height = pitch * piece.height + kShadowOffset;
        bool placed = false;
        for (int y = kEdge; !placed; y += kStep) {
            for (int x = kEdge; x + width + kEdge <= layout.clientWidth;) {
                const Box box{x, y, x + width, y + height};
                const Box apart{x - kBetween, y - kBetween, x + width + kBetween,
                                y + height + kBetween};
                // Past whatever is in the way, rather than a step at a time across it.
                int next = box.meets(frame) ? frame.right : x;
                for (const Box& other : taken) {
                    if (apart.meets(other))
                        next = std::max(next, other.right + kBetween);
                }
                if (next == x) {
                    taken.push_back(box);
                    layout.tray[static_cast<std::size_t>(n)] =
                        PointF{static_cast<float>(x), static_cast<float>(y)};
                    bottom = std::max(bottom, box.bottom);
                    placed = true;
                    break;
                }
                x = std::max(next, x + kStep);
            }
        }
    }
    layout.clientHeight = bottom + kEdge;
    return layout;
}

} // namespace

BoardLayout LayoutFor(const BoardShape& shape)
{
    if (shape == kStandardBoard)
        return BoardLayout{kStandardBoardRect, kStandardClientWidth, kStandardClientHeight,
                           kTrayPositions};
    // The boards the game offers are laid out once each, on first use.
    constexpr std::size_t kKinds = std::size(kBoardKinds);
    static std::array<std::once_flag, kKinds> s_once;
    static std::array<BoardLayout, kKinds> s_layouts;
    for (std::size_t i = 0; i < kKinds; ++i) {
        if (kBoardKinds[i].shape == shape) {
            std::call_once(s_once[i], [&] { s_layouts[i] = Laid(shape); });
            return s_layouts[i];
        }
    }
    return Laid(shape);
}

} // namespace ostrivan
