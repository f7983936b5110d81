// Two games over one data directory, registering in turn: each registration sees the other's
// records, numbers follow on across both, duplicates are found whoever stored the original, and
// the record and list files stay whole and in step.
#include "app/FormMain.h"
#include "history/OleDate.h"
#include "history/Pattern.h"
#include "history/PatternFiles.h"
#include "history/SolutionFixture.h"
#include "pieces/Pieces.h"
#include "support/HistoryListing.h"
#include "support/ModalBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace ostrivan;
using ostrivan::test::FileLst;
using ostrivan::test::HistoryListing;

namespace {

class TwoWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const std::filesystem::path dir(m_dir.path().toStdString());
        m_first = std::make_unique<FormMain>(dir);
        m_second = std::make_unique<FormMain>(dir);
        m_first->setClock([] { return 45000.25; });
        m_second->setClock([] { return 45001.75; });
        m_first->show();
        m_second->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_first.get()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_second.get()));
    }

    // Lays the board out as the history does, then chooses "登録(&S)"; answers the message.
    std::string registerOn(FormMain& window, const Pattern& board)
    {
        BoardShow(window.game().board, board);
        PieceLayoutFromBoard(window.game());
        const qsizetype before = m_boxes.texts.size();
        window.findChild<QAction*>(QStringLiteral("MenuPatternSave"))->trigger();
        if (m_boxes.texts.size() != before + 1)
            return "(no message)";
        return m_boxes.texts.back().toStdString();
    }

    QTemporaryDir m_dir;
    test::BoxAnswerer m_boxes;
    std::unique_ptr<FormMain> m_first;
    std::unique_ptr<FormMain> m_second;
};

TEST_F(TwoWindowsTest, RegisteringInTurnKeepsBothFilesWholeAndInStep)
{
    const std::string added = "番目の新しいパターンとして登録しました";
    const Pattern one = test::Solution();
    const Pattern two = test::Renumbered(one, 4);
    const Pattern three = test::Renumbered(one, 9);

    EXPECT_EQ(registerOn(*m_first, one), " 1" + added);
    EXPECT_EQ(registerOn(*m_second, two), " 2" + added);
    // The first window finds what the second stored, and the other way round.
    EXPECT_EQ(registerOn(*m_first, PatternMirrorLR(two)), "登録パターン( 2)の左右反転形と同一です");
    EXPECT_EQ(registerOn(*m_second, PatternRotate180(one)),
              "登録パターン( 1)の180度回転形と同一です");
    EXPECT_EQ(registerOn(*m_second, three), " 3" + added);
    EXPECT_EQ(registerOn(*m_first, PatternMirrorUD(three)),
              "登録パターン( 3)の上下反転形と同一です");

    const HistoryFiles& files = m_first->historyFiles();
    EXPECT_EQ(std::filesystem::file_size(files.recordFile()), 3u * 60u);
    EXPECT_EQ(std::filesystem::file_size(files.listFile()), 3u * 8u);
    const Pattern expected[] = {one, two, three};
    for (int n = 1; n <= 3; ++n) {
        Pattern p{};
        ASSERT_TRUE(FileGet(m_second->historyFiles(), n, p)) << n;
        EXPECT_EQ(p, expected[n - 1]) << n;
    }
    EXPECT_EQ(ReadListEntries(files), (std::vector<double>{45000.25, 45001.75, 45001.75}));
    const HistoryListing listing = FileLst(m_second->historyFiles());
    EXPECT_EQ(listing.count, " 3");
    EXPECT_EQ(listing.coverage, "( 12/ 9356)");
}

} // namespace
