// The enumeration: how many tilings, that each is a cover of the board by the twelve pieces, and
// the placement table it is built on, against counts worked out by hand.
#include "TilingsFixture.h"
#include "support/StandardBoard.h"

#include "history/Pattern.h"
#include "pieces/PieceInfo.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ostrivan::test {
namespace {

using CellSet = std::set<std::pair<int, int>>;

CellSet Normalised(const CellSet& cells)
{
    int minX = 99;
    int minY = 99;
    for (const auto& [x, y] : cells) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    CellSet out;
    for (const auto& [x, y] : cells)
        out.emplace(x - minX, y - minY);
    return out;
}

// The catalogue shape of piece n in its eight turns and mirrors.
std::set<CellSet> ShapesOf(int n)
{
    CellSet shape;
    for (const CellPos& c : kPieceCatalogue[static_cast<std::size_t>(n - 1)].cells)
        shape.emplace(c.x, c.y);
    std::set<CellSet> all;
    for (int mirror = 0; mirror < 2; ++mirror) {
        CellSet s;
        for (const auto& [x, y] : shape)
            s.emplace(mirror ? -x : x, y);
        for (int turn = 0; turn < 4; ++turn) {
            all.insert(Normalised(s));
            CellSet t;
            for (const auto& [x, y] : s)
                t.emplace(y, -x);
            s = t;
        }
    }
    return all;
}

CellSet CellsOf(const Pattern& pattern, int n)
{
    CellSet cells;
    for (int k = 0; k < kCellCount; ++k) {
        if (pattern[static_cast<std::size_t>(k)] == n)
            cells.emplace(k % kColumns, k / kColumns);
    }
    return cells;
}

Pattern Canonical(const Pattern& p)
{
    return std::min({p, PatternMirrorLR(p), PatternRotate180(p), PatternMirrorUD(p)});
}

// Where a symmetry takes cell (x, y), 0-based, worked out here rather than by the board: the
// three of a rectangle, and for a square the quarter turns and the two diagonal mirrors.
std::vector<std::pair<int, int>> Images(int x, int y, int w, int h)
{
    std::vector<std::pair<int, int>> images = {
        {w - 1 - x, y}, {x, h - 1 - y}, {w - 1 - x, h - 1 - y}};
    if (w == h) {
        for (const auto& image : std::vector<std::pair<int, int>>{
                 {y, x}, {w - 1 - y, w - 1 - x}, {y, w - 1 - x}, {w - 1 - y, x}})
            images.push_back(image);
    }
    return images;
}

// The least of a tiling's cell bytes and those of its images that are tilings of the same board
// (a blocked cell must land on a blocked cell).
std::vector<std::uint8_t> LeastImage(const BoardShape& shape,
                                     const std::vector<std::uint8_t>& cells)
{
    const int w = shape.columns();
    const int h = shape.rows();
    std::vector<std::uint8_t> least = cells;
    for (std::size_t k = 0; k < Images(0, 0, w, h).size(); ++k) {
        std::vector<std::uint8_t> image(cells.size());
        bool fits = true;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const auto [ix, iy] = Images(x, y, w, h)[k];
                const std::uint8_t v = cells[static_cast<std::size_t>(x + w * y)];
                image[static_cast<std::size_t>(ix + w * iy)] = v;
                fits = fits && (v == 0) == !shape.isOpen(ix + 1, iy + 1);
            }
        }
        if (fits)
            least = std::min(least, image);
    }
    return least;
}

struct BoardCase
{
    const char* name;
    BoardShape shape;
    std::size_t distinct;
    std::size_t all;
};

class EveryBoard : public ::testing::TestWithParam<BoardCase>
{
};

// The published counts of each classic board, distinct up to its symmetries and in all, every
// tiling a cover of the board's open cells by the twelve pieces, each in one of its shapes, and
// the tilings in ascending order.
TEST_P(EveryBoard, HasItsPublishedTilingsEachACoverByTheTwelvePieces)
{
    const BoardCase& board = GetParam();
    const std::optional<Tilings> tilings = MakeTilings(board.shape, 4);
    ASSERT_TRUE(tilings);
    ASSERT_EQ(tilings->size(), board.all);
    std::array<std::set<CellSet>, kPieceCount> shapes;
    for (int n = 1; n <= kPieceCount; ++n)
        shapes[static_cast<std::size_t>(n - 1)] = ShapesOf(n);
    std::set<std::vector<std::uint8_t>> seen;
    std::set<std::vector<std::uint8_t>> classes;
    const int w = board.shape.columns();
    for (std::size_t i = 0; i < tilings->size(); ++i) {
        const std::vector<std::uint8_t> cells = tilings->cells(i);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(w * board.shape.rows()));
        std::array<CellSet, kPieceCount> pieces;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const int x = static_cast<int>(k) % w;
            const int y = static_cast<int>(k) / w;
            if (!board.shape.isOpen(x + 1, y + 1)) {
                ASSERT_EQ(cells[k], 0) << "tiling " << i << " covers blocked cell " << k;
                continue;
            }
            ASSERT_TRUE(IsPieceNumber(cells[k])) << "tiling " << i << " cell " << k;
            pieces[cells[k] - 1u].emplace(x, y);
        }
        for (std::size_t p = 0; p < pieces.size(); ++p)
            ASSERT_TRUE(shapes[p].count(Normalised(pieces[p])))
                << "tiling " << i << " piece " << p + 1;
        ASSERT_EQ(tilings->find(cells), i);
        if (i > 0) {
            ASSERT_LT((*tilings)[i - 1], (*tilings)[i]) << "tilings not ascending at " << i;
        }
        seen.insert(cells);
        classes.insert(LeastImage(board.shape, cells));
    }
    EXPECT_EQ(seen.size(), board.all);
    EXPECT_EQ(classes.size(), board.distinct);
}

TEST_P(EveryBoard, OneThreadFindsTheSameTilingsInTheSameOrderAsMany)
{
    const BoardCase& board = GetParam();
    const std::optional<Tilings> single = MakeTilings(board.shape, 1);
    const std::optional<Tilings> many = MakeTilings(board.shape, 7);
    ASSERT_TRUE(single && many);
    ASSERT_EQ(single->size(), many->size());
    for (std::size_t i = 0; i < many->size(); ++i)
        ASSERT_EQ((*single)[i], (*many)[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Classic, EveryBoard,
                         ::testing::Values(BoardCase{"6x10", kStandardBoard, 2339, 9356},
                                           BoardCase{"5x12", kBoard5x12, 1010, 4040},
                                           BoardCase{"4x15", kBoard4x15, 368, 1472},
                                           BoardCase{"3x20", kBoard3x20, 2, 8},
                                           BoardCase{"8x8_holed", kBoard8x8Holed, 65, 520}),
                         [](const ::testing::TestParamInfo<BoardCase>& param) {
                             return std::string(param.param.name);
                         });

// Boards no tiling fits: too few or too many open cells, or sixty cells in two rows, too narrow
// for the cross.
TEST(Tilings, BoardsWithoutATilingHaveNone)
{
    for (const BoardShape& shape : {BoardShape{8, 7}, BoardShape{8, 8}, BoardShape{30, 2}}) {
        const std::optional<Tilings> tilings = MakeTilings(shape, 2);
        ASSERT_TRUE(tilings);
        EXPECT_EQ(tilings->size(), 0u);
    }
}

TEST(Tilings, ThereAre9356Of2339UpToTheBoardsSymmetries)
{
    const Tilings& tilings = AllTilings();
    ASSERT_EQ(tilings.size(), 9356u);
    std::set<Pattern> patterns;
    std::set<Pattern> classes;
    for (std::size_t i = 0; i < tilings.size(); ++i) {
        patterns.insert(tilings.pattern(i));
        classes.insert(Canonical(tilings.pattern(i)));
    }
    EXPECT_EQ(patterns.size(), 9356u);
    EXPECT_EQ(classes.size(), 2339u);
}

TEST(Tilings, EachCoversTheBoardWithEveryPieceOnceInOneOfItsShapes)
{
    const Tilings& tilings = AllTilings();
    std::array<std::set<CellSet>, kPieceCount> shapes;
    for (int n = 1; n <= kPieceCount; ++n)
        shapes[static_cast<std::size_t>(n - 1)] = ShapesOf(n);
    for (std::size_t i = 0; i < tilings.size(); ++i) {
        const Pattern pattern = tilings.pattern(i);
        ASSERT_TRUE(PatternIsComplete(pattern)) << i;
        for (int n = 1; n <= kPieceCount; ++n) {
            ASSERT_TRUE(
                shapes[static_cast<std::size_t>(n - 1)].count(Normalised(CellsOf(pattern, n))))
                << "tiling " << i << " piece " << n;
        }
        ASSERT_EQ(tilings.find(pattern), i);
    }
}

TEST(Tilings, OneThreadFindsTheSameAsMany)
{
    const std::optional<Tilings> single = MakeTilings(1);
    ASSERT_TRUE(single);
    const Tilings& many = AllTilings();
    ASSERT_EQ(single->size(), many.size());
    for (std::size_t i = 0; i < many.size(); ++i)
        ASSERT_EQ((*single)[i], many[i]) << i;
}

// The helper threads are the process's: enumerations started at once from several threads, with
// different thread counts and boards, each get their own whole result.
TEST(Tilings, EnumerationsAtOnceShareTheHelpersAndEachGetsItsOwn)
{
    const BoardShape shapes[] = {kStandardBoard, kBoard5x12, kBoard8x8Holed, kStandardBoard};
    const unsigned threads[] = {5, 3, 8, 1};
    std::array<std::optional<Tilings>, 4> made;
    {
        std::vector<std::jthread> callers;
        for (std::size_t k = 0; k < made.size(); ++k)
            callers.emplace_back([&, k] { made[k] = MakeTilings(shapes[k], threads[k]); });
    }
    const std::size_t expected[] = {9356, 4040, 520, 9356};
    for (std::size_t k = 0; k < made.size(); ++k) {
        ASSERT_TRUE(made[k]) << k;
        EXPECT_EQ(made[k]->size(), expected[k]) << k;
    }
    for (std::size_t i = 0; i < made[0]->size(); ++i)
        ASSERT_EQ((*made[0])[i], (*made[3])[i]) << i;
}

TEST(Tilings, AStopRequestedBeforehandGivesNothing)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(MakeTilings(4, stop.get_token()));
}

TEST(Tilings, PatternsThatAreNoTilingOfTheGamesPiecesAreNotFound)
{
    const Tilings& tilings = AllTilings();
    Pattern renumbered = tilings.pattern(0);
    for (auto& v : renumbered)
        v = static_cast<std::uint8_t>(v % kPieceCount + 1);
    Pattern empty{};
    Pattern outOfRange = tilings.pattern(0);
    outOfRange[0] = 13;
    for (const Pattern& p : {renumbered, empty, outOfRange})
        EXPECT_FALSE(tilings.find(p));
}

// Placements of each piece counted by hand: a box of w x h fits (11 - w) x (7 - h) ways, for
// each distinct orientation of the shape.
TEST(PlacementTable, HoldsEveryPlaceOfEveryPieceOnce)
{
    struct Case
    {
        int piece;
        std::size_t count;
    };
    const Case cases[] = {
        {1, 8 * 4},                  // cross: one 3 x 3 orientation
        {2, 6 * 6 + 10 * 2},         // row of five: 5 x 1 and 1 x 5
        {3, 4 * 8 * 4},              // four 3 x 3 orientations each
        {4, 2 * 8 * 5 + 2 * 9 * 4},  // two 3 x 2, two 2 x 3
        {5, 4 * 8 * 4},              //
        {6, 4 * 8 * 4},              //
        {7, 4 * 8 * 4},              //
        {8, 4 * 7 * 5 + 4 * 9 * 3},  // four 4 x 2, four 2 x 4
        {9, 4 * 7 * 5 + 4 * 9 * 3},  //
        {10, 4 * 7 * 5 + 4 * 9 * 3}, //
        {11, 4 * 8 * 5 + 4 * 9 * 4}, // four 3 x 2, four 2 x 3
        {12, 8 * 8 * 4},             // eight 3 x 3
    };
    const PlacementTable table;
    std::size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        EXPECT_EQ(std::size_t{table.first(c.piece + 1)} - table.first(c.piece), c.count);
        std::set<CellMask> seen;
        for (PlacementId id = table.first(c.piece); id < table.first(c.piece + 1); ++id) {
            EXPECT_EQ(table[id].piece, c.piece);
            EXPECT_EQ(std::popcount(table[id].cells), 5);
            EXPECT_TRUE(seen.insert(table[id].cells).second);
            EXPECT_EQ(table.find(c.piece, table[id].cells), id);
        }
        total += c.count;
    }
    EXPECT_EQ(table.size(), total);
    EXPECT_FALSE(table.find(1, CellBit(1, 1) | CellBit(2, 1) | CellBit(3, 1) | CellBit(4, 1) |
                                   CellBit(5, 1)));
    EXPECT_FALSE(table.find(2, 0));
}

TEST(PlacementTable, ImagesAreTheBoardsSymmetries)
{
    const PlacementTable table;
    // Piece 2 along the top row, columns 1 to 5: mirrored it lies in columns 6 to 10.
    CellMask top = 0;
    CellMask topRight = 0;
    CellMask bottom = 0;
    for (int c = 1; c <= 5; ++c) {
        top |= CellBit(c, 1);
        topRight |= CellBit(c + 5, 1);
        bottom |= CellBit(c, 6);
    }
    const PlacementId id = *table.find(2, top);
    EXPECT_EQ(table[table.image(id, BoardSymmetry::MirrorLR)].cells, topRight);
    EXPECT_EQ(table[table.image(id, BoardSymmetry::MirrorUD)].cells, bottom);
    for (PlacementId p = 0; p < table.size(); ++p) {
        for (const BoardSymmetry s : kStandardBoard.symmetries())
            ASSERT_EQ(table.image(table.image(p, s), s), p);
        ASSERT_EQ(table.image(table.image(p, BoardSymmetry::MirrorLR), BoardSymmetry::MirrorUD),
                  table.image(p, BoardSymmetry::Rotate180));
    }
}

// On the square the images follow the group's own rules: a quarter turn twice is the half turn,
// a quarter turn and its inverse cancel, a diagonal mirror after a quarter turn is a mirror of
// the rectangle; and no place covers the blocked middle.
TEST(PlacementTable, ImagesOnTheSquareComposeAsItsSymmetriesDo)
{
    const PlacementTable table(kBoard8x8Holed);
    ASSERT_GT(table.size(), 0u);
    for (PlacementId p = 0; p < table.size(); ++p) {
        ASSERT_EQ(table[p].cells & kBoard8x8Holed.blocked(), 0u);
        const PlacementId turned = table.image(p, BoardSymmetry::Rotate90);
        ASSERT_EQ(table.image(turned, BoardSymmetry::Rotate90),
                  table.image(p, BoardSymmetry::Rotate180));
        ASSERT_EQ(table.image(turned, BoardSymmetry::Rotate270), p);
        ASSERT_EQ(table.image(table.image(p, BoardSymmetry::MirrorDiagonal),
                              BoardSymmetry::MirrorDiagonal),
                  p);
        // (x, y) turns to (y, 7 - x), mirrored in the diagonal to (7 - x, y).
        ASSERT_EQ(table.image(turned, BoardSymmetry::MirrorDiagonal),
                  table.image(p, BoardSymmetry::MirrorLR));
        ASSERT_EQ(table[turned].piece, table[p].piece);
    }
}

} // namespace
} // namespace ostrivan::test
