// The enumeration: how many tilings, that each is a cover of the board by the twelve pieces, and
// the placement table it is built on, against counts worked out by hand.
#include "TilingsFixture.h"

#include "history/Pattern.h"
#include "pieces/PieceInfo.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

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
        for (const BoardSymmetry s : kBoardSymmetries)
            ASSERT_EQ(table.image(table.image(p, s), s), p);
        ASSERT_EQ(table.image(table.image(p, BoardSymmetry::MirrorLR), BoardSymmetry::MirrorUD),
                  table.image(p, BoardSymmetry::Rotate180));
    }
}

} // namespace
} // namespace ostrivan::test
