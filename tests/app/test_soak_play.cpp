// A long random game reaching completions by free play: random packings laid piece by piece with
// real clicks and drags, in a random order, among random moves, background clicks and pieces
// lifted off the board again. Every completion is registered, through the completion question
// or the menu, and every registration's message and both files are checked against a small
// model of the history: the patterns stored so far, in order.
//
// OSTRIVAN_SOAK_SEED and OSTRIVAN_SOAK_ROUNDS choose the run; a failure names the seed and the
// round, so the run can be repeated exactly.
#include "app/PatternPlayer.h"
#include "app/RandomPacking.h"
#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "pieces/GameFixture.h"
#include "pieces/MoreSolutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ostrivan::test {
namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text == nullptr || *text == '\0' ? fallback : std::strtoull(text, nullptr, 0);
}

const QString kQuestion = QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？");

// The stored patterns, and what a registration of a board must answer.
class HistoryModel
{
public:
    QString registerBoard(const Pattern& board)
    {
        const std::array<std::pair<Pattern, const char*>, 4> forms = {{
            {board, ")と同一です"},
            {PatternMirrorLR(board), ")の左右反転形と同一です"},
            {PatternRotate180(board), ")の180度回転形と同一です"},
            {PatternMirrorUD(board), ")の上下反転形と同一です"},
        }};
        for (std::size_t n = 0; n < stored.size(); ++n) {
            for (const auto& [form, suffix] : forms) {
                if (stored[n] == form)
                    return QString::fromStdString(
                        "登録パターン(" + NumberText(static_cast<long long>(n) + 1) + suffix);
            }
        }
        stored.push_back(board);
        return QString::fromStdString(NumberText(static_cast<long long>(stored.size())) +
                                      "番目の新しいパターンとして登録しました");
    }

    std::vector<Pattern> stored;
};

class FreePlaySoak : public PatternPlayer
{
protected:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

    // A point of the field that no piece covers and that lies off the board.
    QPoint background()
    {
        const QSize field = surface()->size();
        for (;;) {
            const QPoint p(pick(0, field.width() - 1), pick(0, field.height() - 1));
            const bool onBoard =
                QRect(kBoardX, kBoardY, 10 * kPitchPx + 1, 6 * kPitchPx + 1).contains(p);
            if (!onBoard && game().pieceAt(float(p.x()), float(p.y())) == 0)
                return p;
        }
    }

    // Something a player might do between two pieces; answers the piece it took off the board,
    // or 0.
    int interfere()
    {
        const int roll = pick(0, 9);
        if (roll < 4) {
            for (int i = pick(1, 4); i > 0; --i)
                move(background());
        } else if (roll == 4) {
            click(background());
        } else if (roll == 5) {
            std::vector<int> placed;
            for (int n = 1; n <= kPieceCount; ++n) {
                if (game().piece(n).OnBoard)
                    placed.push_back(n);
            }
            if (placed.empty())
                return 0;
            const int n = placed[static_cast<std::size_t>(pick(0, int(placed.size()) - 1))];
            const QPoint at = pointOn(n);
            if (at.isNull())
                return 0;
            // Off the board into the tray below it, then let go of the selection.
            const QSize field = surface()->size();
            const QRect box = rectOf(n);
            const int top = kBoardY + 6 * kPitchPx + 8;
            const QPoint to(pick(0, std::max(0, field.width() - box.width())),
                            pick(top, std::max(top, field.height() - box.height())));
            dragFrom(n, at, to);
            click(background());
            return game().piece(n).OnBoard ? 0 : n;
        }
        return 0;
    }

    std::mt19937_64 m_rng;
    HistoryModel m_model;
};

TEST_F(FreePlaySoak, CompletionsByPlayRegisterAsTheHistoryModelSays)
{
    const std::uint64_t seed = EnvNumber("OSTRIVAN_SOAK_SEED", 20240607);
    const std::uint64_t rounds = EnvNumber("OSTRIVAN_SOAK_ROUNDS", 40);
    m_rng.seed(seed);
    const std::array<Pattern, 3> packings = {
        ostrivan::testing::kSolution, ostrivan::testing::kSolution2, ostrivan::testing::kSolution3};
    RandomPacking search(ostrivan::testing::kSolution);
    int restarts = 0;
    for (std::uint64_t round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round));
        // Mostly a packing never seen before; now and then a known one, so that some boards
        // repeat, in any of the four forms.
        std::optional<Pattern> found;
        if (pick(0, 2) != 0) {
            while (!found)
                found = search.next(m_rng);
        }
        Pattern target = found ? *found : packings[static_cast<std::size_t>(pick(0, 2))];
        switch (pick(0, 3)) {
        case 1:
            target = PatternMirrorLR(target);
            break;
        case 2:
            target = PatternRotate180(target);
            break;
        case 3:
            target = PatternMirrorUD(target);
            break;
        default:
            break;
        }
        const bool byQuestion = pick(0, 3) != 0;

        std::deque<int> todo;
        const auto startOver = [&] {
            action("GameNew")->trigger();
            std::vector<int> order(kPieceCount);
            for (int n = 1; n <= kPieceCount; ++n)
                order[static_cast<std::size_t>(n - 1)] = n;
            std::shuffle(order.begin(), order.end(), m_rng);
            todo.assign(order.begin(), order.end());
        };
        startOver();
        const qsizetype boxesBefore = m_boxes.texts.size();
        int steps = 0;
        while (!todo.empty()) {
            ASSERT_LT(++steps, 400) << "the packing was never finished";
            if (todo.size() > 1) {
                if (const int lifted = interfere(); lifted != 0)
                    todo.push_back(lifted);
            }
            const int n = todo.front();
            todo.pop_front();
            if (game().piece(n).OnBoard)
                continue;
            if (pointOn(n).isNull()) {
                // Buried under pieces lifted onto it: begin the packing again.
                ++restarts;
                startOver();
                continue;
            }
            ASSERT_EQ(m_boxes.texts.size(), boxesBefore) << "a box came before the board was full";
            if (todo.empty())
                m_boxes.plan(byQuestion ? QMessageBox::Ok : QMessageBox::Cancel);
            layPiece(target, n);
            if (HasFatalFailure())
                return;
        }
        ASSERT_EQ(game().board.cells, target);
        ASSERT_TRUE(m_boxes.waitForTexts(boxesBefore + 1));
        EXPECT_EQ(m_boxes.texts.at(boxesBefore), kQuestion) << "the last drop asks";
        if (!byQuestion)
            action("MenuPatternSave")->trigger();
        ASSERT_TRUE(m_boxes.waitForTexts(boxesBefore + 2));
        EXPECT_EQ(m_boxes.texts.at(boxesBefore + 1), m_model.registerBoard(target));
        ASSERT_EQ(m_boxes.texts.size(), boxesBefore + 2) << m_boxes.texts.join(" | ").toStdString();

        // Both files hold exactly the model's patterns, each with its date.
        const HistoryFiles files{m_dir.path()};
        ASSERT_EQ(std::filesystem::file_size(files.recordFile()), 60u * m_model.stored.size());
        const std::vector<double> dates = ReadListEntries(files);
        ASSERT_EQ(dates.size(), m_model.stored.size());
        for (std::size_t k = 0; k < m_model.stored.size(); ++k) {
            Pattern p{};
            ASSERT_TRUE(FileGet(files, static_cast<std::int64_t>(k) + 1, p));
            EXPECT_EQ(p, m_model.stored[k]) << "record " << k + 1;
            EXPECT_EQ(dates[k], kFixedNow) << "entry " << k + 1;
        }
    }
    std::cout << "free-play soak: " << rounds << " packings, seed " << seed << ", "
              << m_model.stored.size() << " registered, " << restarts << " begun again\n";
}

} // namespace
} // namespace ostrivan::test
