// Registration end to end on the real main window: a whole solution laid with real right clicks
// and drags, the completion question, the menu's registration and the history dialog.
#include "app/PatternPlayer.h"
#include "history/DialogHist.h"
#include "history/Pattern.h"
#include "history/PatternFiles.h"
#include "pieces/GameFixture.h"
#include "support/StandardBoard.h"

#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace ostrivan::test {
namespace {

const Pattern kSolved = ostrivan::testing::kSolution;

const QString kQuestion = QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？");
const QString kIncomplete = QStringLiteral("未完成です");
const QString kFirstNew = QStringLiteral(" 1番目の新しいパターンとして登録しました");
const QString kTitle = QStringLiteral("Ostrivan Packing");

// 36586.5 as a little-endian double.
const std::vector<std::uint8_t> kFixedNowBytes = {0x00, 0x00, 0x00, 0x00, 0x50, 0xDD, 0xE1, 0x40};

class Registration : public PatternPlayer
{
protected:
    void choose(const char* action) { this->action(action)->trigger(); }

    // Runs `body` inside the history dialog's own modal loop once "参照(&R)" has shown it, then
    // closes it with "閉じる".
    void withHistory(const std::function<void(DialogHist&)>& body)
    {
        bool ran = false;
        m_boxes.onDialog([&](QDialog& shown) {
            auto* dialog = qobject_cast<DialogHist*>(&shown);
            ASSERT_NE(dialog, nullptr);
            ran = true;
            body(*dialog);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")),
                              Qt::LeftButton);
        });
        choose("MenuPatternRef");
        m_boxes.onDialog({});
        EXPECT_TRUE(ran);
    }

    static void clickLine(DialogHist& dialog, int line)
    {
        auto* list = dialog.findChild<QListView*>(QStringLiteral("ListHist"));
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->model()->rowCount(), line);
        const QRect r = list->visualRect(list->model()->index(line - 1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    static void command(DialogHist& dialog, int index)
    {
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(index));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // All twelve pieces flat on the pattern's cells: each cell's whole interior in its piece's
    // colour (a raised piece would cast its bevel into the neighbour's cells, a shadow would
    // darken them), and nothing grey beyond the board's right and bottom edges.
    void expectLaidFlat(const Pattern& pattern)
    {
        EXPECT_EQ(game().board.cells, pattern);
        EXPECT_EQ(game().SelPiece, 0);
        for (int n = 1; n <= kPieceCount; ++n) {
            EXPECT_TRUE(game().piece(n).OnBoard) << n;
            EXPECT_FALSE(raised(n)) << n;
            EXPECT_FALSE(shadowShown(n)) << n;
        }
        const QImage image = grabSurface();
        int wrong = 0;
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c <= kColumns; ++c) {
                const Rgb fill = pieceRgb(pattern[static_cast<std::size_t>(CellOffset(c, r))]);
                const int x0 = kBoardX + 1 + (c - 1) * kPitchPx;
                const int y0 = kBoardY + 1 + (r - 1) * kPitchPx;
                for (int y = y0; y < y0 + kCell; ++y) {
                    for (int x = x0; x < x0 + kCell; ++x)
                        wrong += at(image, x, y) == fill ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "cell pixels not in their piece's colour";
        for (int y = 41; y <= 232; ++y) {
            ASSERT_EQ(at(image, 449, y), kEmptyRgb) << y;
            ASSERT_EQ(at(image, 450, y), kGreenRgb) << y;
            ASSERT_EQ(at(image, 451, y), kGreenRgb) << y;
        }
        for (int x = 129; x <= 448; ++x) {
            ASSERT_EQ(at(image, x, 233), kEmptyRgb) << x;
            ASSERT_EQ(at(image, x, 234), kGreenRgb) << x;
            ASSERT_EQ(at(image, x, 235), kGreenRgb) << x;
        }
    }

    std::uintmax_t recordSize()
    {
        const auto file = m_dir.path() / kRecordFileName;
        return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
    }
};

TEST_F(Registration, CompletedBoardIsRegisteredItsMirrorRefusedAndTheHistoryShowsIt)
{
    m_boxes.plan(QMessageBox::Ok); // the completion question
    m_boxes.plan(QMessageBox::Ok); // the outcome
    playPattern(kSolved);
    ASSERT_TRUE(m_boxes.waitForTexts(2));
    EXPECT_EQ(m_boxes.texts, (QStringList{kQuestion, kFirstNew}));
    EXPECT_EQ(m_boxes.captions, (QStringList{kTitle, kTitle}));
    EXPECT_EQ(ReadBytes(m_dir.path() / kRecordFileName),
              std::vector<std::uint8_t>(kSolved.begin(), kSolved.end()));
    EXPECT_EQ(ReadBytes(m_dir.path() / kListFileName), kFixedNowBytes);

    // The left-right mirror, laid out from the history dialog's "⇔", is the same solution.
    withHistory([&](DialogHist& dialog) {
        clickLine(dialog, 1);
        command(dialog, 0);
        EXPECT_EQ(game().board.cells, PatternMirrorLR(kSolved));
    });
    expectLaidFlat(PatternMirrorLR(kSolved));
    choose("MenuPatternSave");
    ASSERT_TRUE(m_boxes.waitForTexts(3));
    EXPECT_EQ(m_boxes.texts.back(), QStringLiteral("登録パターン( 1)の左右反転形と同一です"));
    EXPECT_EQ(recordSize(), 60u);

    // Line 1 puts the stored pattern back, every piece flat on its cells; "Ζ" turns the board.
    withHistory([&](DialogHist& dialog) {
        clickLine(dialog, 1);
        expectLaidFlat(kSolved);
        command(dialog, 2);
        expectLaidFlat(PatternRotate180(kSolved));
    });
    EXPECT_EQ(game().board.cells, PatternRotate180(kSolved));
    EXPECT_EQ(m_boxes.texts.size(), 3);
}

TEST_F(Registration, CancelledQuestionLeavesTheBoardForTheMenuToRegister)
{
    m_boxes.plan(QMessageBox::Cancel);
    playPattern(kSolved);
    ASSERT_TRUE(m_boxes.waitForTexts(1));
    EXPECT_EQ(m_boxes.texts, QStringList{kQuestion});
    EXPECT_EQ(recordSize(), 0u);

    // A lifted piece is off the board: the menu will not register.
    const QPoint on5 = pointOn(5);
    click(on5);
    ASSERT_FALSE(game().piece(5).OnBoard);
    choose("MenuPatternSave");
    ASSERT_TRUE(m_boxes.waitForTexts(2));
    EXPECT_EQ(m_boxes.texts.back(), kIncomplete);
    EXPECT_EQ(recordSize(), 0u);

    // Put back by a click, it completes the board again: the question once more, cancelled.
    m_boxes.plan(QMessageBox::Cancel);
    click(on5);
    ASSERT_TRUE(m_boxes.waitForTexts(3));
    EXPECT_EQ(m_boxes.texts.back(), kQuestion);
    EXPECT_EQ(game().board.cells, kSolved);

    choose("MenuPatternSave");
    ASSERT_TRUE(m_boxes.waitForTexts(4));
    EXPECT_EQ(m_boxes.texts.back(), kFirstNew);
    EXPECT_EQ(ReadBytes(m_dir.path() / kRecordFileName),
              std::vector<std::uint8_t>(kSolved.begin(), kSolved.end()));
    EXPECT_EQ(ReadBytes(m_dir.path() / kListFileName), kFixedNowBytes);
}

TEST_F(Registration, MenuWithPiecesInTheTraySaysIncomplete)
{
    drag(2, SnapPoint(1, 1));
    ASSERT_TRUE(game().piece(2).OnBoard);
    choose("MenuPatternSave");
    ASSERT_TRUE(m_boxes.waitForTexts(1));
    EXPECT_EQ(m_boxes.texts, QStringList{kIncomplete});
    EXPECT_EQ(m_boxes.captions, QStringList{kTitle});
    EXPECT_EQ(recordSize(), 0u);
}

} // namespace
} // namespace ostrivan::test
