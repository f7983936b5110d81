// The hint: which completion and which piece it chooses, and how that piece is laid.
#include "TilingsFixture.h"

#include "history/Pattern.h"
#include "pieces/GameFixture.h"
#include "solver/GamePosition.h"
#include "solver/Hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace ostrivan::test {
namespace {

// The loose piece with the fewest distinct placements over the given completions, the lowest
// number among equals: the rule, counted the slow way.
int MostConstrained(const Tilings& tilings, const std::vector<TilingIndex>& completions,
                    const Position& position)
{
    int best = 0;
    std::size_t fewest = 0;
    for (int n = 1; n <= kPieceCount; ++n) {
        const auto p = static_cast<std::size_t>(n - 1);
        if (position[p] != 0)
            continue;
        std::set<CellMask> places;
        for (const TilingIndex i : completions)
            places.insert(tilings.placements()[tilings[i][p]].cells);
        if (best == 0 || places.size() < fewest) {
            best = n;
            fewest = places.size();
        }
    }
    return best;
}

CellMask CellsIn(const Tilings& tilings, std::size_t tiling, int n)
{
    return tilings.placements()[tilings[tiling][static_cast<std::size_t>(n - 1)]].cells;
}

TEST(ChooseHint, OnRandomPositionsLaysTheMostConstrainedPieceOfTheFirstCompletion)
{
    const Tilings& tilings = AllTilings();
    std::mt19937 random(77);
    for (int round = 0; round < 30; ++round) {
        const std::size_t tiling = random() % tilings.size();
        const Position position =
            Keeping(tilings, tiling, RandomPieces(random, static_cast<int>(round % 10)));
        const std::vector<TilingIndex> completions = Completions(tilings, position);
        const std::optional<Hint> hint = ChooseHint(tilings, RegisteredTilings(tilings), position);
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->tiling, completions.front());
        EXPECT_EQ(hint->piece, MostConstrained(tilings, completions, position));
        EXPECT_EQ(hint->cells, CellsIn(tilings, hint->tiling, hint->piece));
    }
}

TEST(ChooseHint, PrefersCompletionsNotYetRegistered)
{
    const Tilings& tilings = AllTilings();
    std::mt19937 random(5);
    int checked = 0;
    for (int round = 0; round < 200 && checked < 10; ++round) {
        const std::size_t tiling = random() % tilings.size();
        const Position position = Keeping(tilings, tiling, RandomPieces(random, 5));
        const std::vector<TilingIndex> completions = Completions(tilings, position);
        if (completions.size() < 3)
            continue;
        ++checked;
        RegisteredTilings registered(tilings);
        registered.mark(tilings, PatternFormsOf(tilings.pattern(completions.front())));
        std::vector<TilingIndex> open;
        for (const TilingIndex i : completions) {
            if (!registered.contains(i))
                open.push_back(i);
        }
        if (open.empty())
            continue;
        const std::optional<Hint> hint = ChooseHint(tilings, registered, position);
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->tiling, open.front());
        EXPECT_EQ(hint->piece, MostConstrained(tilings, open, position));
    }
    EXPECT_EQ(checked, 10);
}

TEST(ChooseHint, FallsBackToARegisteredCompletionWhenAllAre)
{
    const Tilings& tilings = AllTilings();
    const Position position = Keeping(tilings, 42, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    RegisteredTilings registered(tilings);
    registered.mark(tilings, PatternFormsOf(tilings.pattern(42)));
    const std::optional<Hint> hint = ChooseHint(tilings, registered, position);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->tiling, 42);
    EXPECT_EQ(hint->piece, 12);
}

TEST(ChooseHint, NothingWithoutACompletionOrWithoutALoosePiece)
{
    const Tilings& tilings = AllTilings();
    Position cutCorner{};
    cutCorner[0] = CellBit(2, 1) | CellBit(1, 2) | CellBit(2, 2) | CellBit(3, 2) | CellBit(2, 3);
    EXPECT_FALSE(ChooseHint(tilings, RegisteredTilings(tilings), cutCorner));
    const Position full = Keeping(tilings, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_FALSE(ChooseHint(tilings, RegisteredTilings(tilings), full));
}

// ---------------------------------------------------------------------------------------------
// Laying the hint on the game

class HintOnGame : public ostrivan::testing::GameFixture
{
protected:
    // Puts the kept pieces of the tiling on the board as the history viewer does; the others
    // go to the tray, loose.
    void keep(std::size_t tiling, const std::vector<int>& kept)
    {
        const Pattern all = tilings.pattern(tiling);
        Pattern board{};
        for (std::size_t k = 0; k < board.size(); ++k) {
            if (std::find(kept.begin(), kept.end(), all[k]) != kept.end())
                board[k] = all[k];
        }
        BoardShow(game.board, board);
        PieceLayoutFromBoard(game);
    }

    const Tilings& tilings = AllTilings();
};

TEST_F(HintOnGame, WithOneCompletionLaysTheRightPieceOnTheRightCells)
{
    // Find a position with one completion and several loose pieces.
    std::size_t tiling = 0;
    std::vector<int> kept;
    for (std::size_t t = 0; t < tilings.size() && kept.empty(); t += 97) {
        const std::vector<int> candidate = {1, 2, 3, 4, 5, 6, 7, 8};
        if (Completions(tilings, Keeping(tilings, t, candidate)).size() == 1) {
            tiling = t;
            kept = candidate;
        }
    }
    ASSERT_FALSE(kept.empty());
    keep(tiling, kept);
    const Position position = PlacedPosition(game);
    ASSERT_EQ(position, Keeping(tilings, tiling, kept));

    // Every loose piece has one place in the only completion: the lowest number is laid.
    const std::optional<Hint> hint = ChooseHint(tilings, RegisteredTilings(tilings), position);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->piece, 9);
    const CellMask expected = CellsIn(tilings, tiling, 9);
    EXPECT_EQ(hint->cells, expected);
    ASSERT_TRUE(HintLay(game, *hint));
    EXPECT_EQ(CellsHolding(game.board.cells, 9), expected);
    EXPECT_TRUE(game.piece(9).OnBoard);
    EXPECT_EQ(PieceCountLoose(game), 3);
}

TEST_F(HintOnGame, LaysThePieceTurnedSnappedFlatBehindAndUnselected)
{
    // Piece 8 from its starting shape ...# / #### onto four cells down column 10 and one
    // left of the top one: ## / .# / .# / .#, which takes a turn and a mirror.
    const CellMask cells =
        CellBit(9, 3) | CellBit(10, 3) | CellBit(10, 4) | CellBit(10, 5) | CellBit(10, 6);
    PointF grip = firstCellGrip(8);
    grip = ostrivan::testing::SelectHeldAt(game, 8, grip); // selected, shadowed, in front
    PieceDragEnd(game);
    grip = firstCellGrip(3);
    grip = ostrivan::testing::SelectHeldAt(game, 3, grip); // now piece 3 is the selected one
    PieceDragEnd(game);
    const PointF corner3 = corner(3);

    const GameSight sight = SightOf(game);
    const std::optional<GameChanges> laid = HintLay(game, Hint{8, cells, 0});
    ASSERT_TRUE(laid);
    // The report holds every rectangle a comparison of the whole game finds.
    const GameChanges found = ChangesBetween(sight, game);
    for (const PixelRect& r : found.rects) {
        EXPECT_TRUE(std::any_of(laid->rects.begin(), laid->rects.end(),
                                [&r](const PixelRect& told) { return told.intersected(r) == r; }))
            << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    EXPECT_EQ(laid->pieces & found.pieces, found.pieces);
    EXPECT_TRUE(laid->cells);
    EXPECT_TRUE(laid->selection);
    EXPECT_FALSE(laid->completed);
    const PieceInfo& info = game.piece(8);
    EXPECT_EQ(info.Shape.width, 2);
    EXPECT_EQ(info.Shape.height, 4);
    EXPECT_EQ(ostrivan::testing::Picture(info), "## / .# / .# / .#");
    EXPECT_TRUE(ostrivan::testing::RowByRow(info.Shape.cells));
    EXPECT_EQ(CellsHolding(game.board.cells, 8), cells);
    EXPECT_TRUE(info.OnBoard);
    EXPECT_EQ(corner(8), ostrivan::testing::SnapOf(9, 3));
    EXPECT_EQ(control(8).width(), 2 * 32 + 10);
    EXPECT_EQ(control(8).height(), 4 * 32 + 10);
    EXPECT_FALSE(raised(8));
    EXPECT_FALSE(shadowShown(8));
    EXPECT_EQ(backPiece(), 8);
    // The piece selected before stays loose where it was, without its shadow.
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_FALSE(shadowShown(3));
    EXPECT_FALSE(game.piece(3).OnBoard);
    EXPECT_EQ(corner(3), corner3);
    EXPECT_TRUE(piecesTakePresses(true));
}

TEST_F(HintOnGame, RefusesCellsTakenOrAPieceAlreadyPlaced)
{
    ASSERT_TRUE(place(2, ostrivan::testing::SnapOf(1, 1))); // row of five along the top
    const CellArray before = game.board.cells;
    const CellMask overlapping =
        CellBit(1, 1) | CellBit(1, 2) | CellBit(1, 3) | CellBit(1, 4) | CellBit(1, 5);
    EXPECT_FALSE(HintLay(game, Hint{4, overlapping, 0}));
    const CellMask free =
        CellBit(1, 2) | CellBit(2, 2) | CellBit(3, 2) | CellBit(4, 2) | CellBit(5, 2);
    EXPECT_FALSE(HintLay(game, Hint{2, free, 0}));
    // A fixed piece is never laid, not even on free cells that fit it.
    PieceFixedSet(game, 4, true);
    EXPECT_FALSE(HintLay(game, Hint{4, free, 0}));
    EXPECT_EQ(game.board.cells, before);
    EXPECT_FALSE(game.piece(4).OnBoard);
}

} // namespace
} // namespace ostrivan::test
