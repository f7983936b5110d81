/*
 * Checks that each board shape keeps its own history of packings in one folder, running the same
 * tests over all the sample boards. A folder's HistoryFiles is narrowed to a board with forBoard,
 * and FileSave, FileGet and the counting functions then work on that board's record and list
 * files. Each board brings two packings that are not forms of one another, so the first two saves
 * must be numbered 1 and 2, and turned or mirrored copies must be refused. Tests without a board
 * parameter pin the file names, the coverage text and the rules for blocked cells.
 */
#include "history/PatternFiles.h"
#include "history/StoredRecords.h"
#include "pieces/BoardSolutions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

using testing::AllBoardSolutions;
using testing::BoardSolutions;
using Bytes = std::vector<std::uint8_t>;

// Whole days with the time of day as a fraction, so kDate + 1 is noon of the next day.
constexpr double kDate = 36586.5; // 1 March 2000, 12:00:00

// Every file of a folder with its bytes.
std::map<std::string, Bytes> FolderContents(const std::filesystem::path& folder)
{
    // Sorted by name, so two snapshots compare equal whatever order the directory is read in.
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = test::ReadBytes(entry.path());
    return files;
}

// m_dir must stay declared before m_files, whose initialiser uses the folder's path.
class BoardHistory : public ::testing::TestWithParam<BoardSolutions>
{
protected:
    test::TempDir m_dir;
    HistoryFiles m_files = HistoryFiles{m_dir.path()}.forBoard(GetParam().shape);
};

TEST_P(BoardHistory, RegistersEachPackingOnceAndRefusesEveryFormOfIt)
{
    const BoardSolutions& board = GetParam();
    EXPECT_EQ(FileSave(m_files, board.first, kDate), Registration::New(1));

    // Itself and one image per symmetry of the board: four on a rectangle, eight on the square,
    // each refused by its own form and the first record's number.
    const PatternForms forms = PatternFormsOf(board.first);
    EXPECT_EQ(forms.size(), board.shape.isSquare() ? 8u : 4u);
    // Each form is compared with those before it, so all pairs are covered: 6 for four forms, 28
    // for eight. Two equal forms would make the form reported for a duplicate ambiguous.
    std::vector<Pattern> seen;
    for (const PatternForms::Item& form : forms) {
        EXPECT_TRUE(PatternHoldsThePieces(form.pattern)) << static_cast<int>(form.form);
        for (const Pattern& other : seen)
            EXPECT_NE(form.pattern, other) << "forms of one packing are all different";
        seen.push_back(form.pattern);
        // The record is the new pattern turned back: a left quarter turn of the record is
        // found as the record being the new one turned right.
        const PatternForm found = form.form == PatternForm::Rotate90    ? PatternForm::Rotate270
                                  : form.form == PatternForm::Rotate270 ? PatternForm::Rotate90
                                                                        : form.form;
        // The later date plays no part in the match: the same packing on another day is still a
        // duplicate.
        EXPECT_EQ(FileSave(m_files, form.pattern, kDate + 1), Registration::Duplicate(1, found))
            << static_cast<int>(form.form);
    }

    // Getting number 2 shows that none of the refused forms above took a number.
    EXPECT_EQ(FileSave(m_files, board.second, kDate + 2), Registration::New(2));
    const auto cells = static_cast<std::uintmax_t>(board.shape.cellCount());
    // One byte per cell, blocked cells included: two records take 120 bytes on a 60-cell board and
    // 128 on the 8x8. The list takes 8 bytes per record, 16 for two.
    EXPECT_EQ(std::filesystem::file_size(m_files.recordFile()), 2 * cells);
    EXPECT_EQ(std::filesystem::file_size(m_files.listFile()), 16u);
    // The second's own forms now meet record 2.
    EXPECT_EQ(FileSave(m_files, PatternRotate180(board.second), kDate + 3),
              Registration::Duplicate(2, PatternForm::Rotate180));

    // Created without naming a board, so the shape checked below must have been set by FileGet.
    // Records are numbered from 1.
    Pattern read;
    ASSERT_TRUE(FileGet(m_files, 2, read));
    EXPECT_EQ(read, board.second);
    EXPECT_EQ(read.shape(), board.shape);
    EXPECT_EQ(RegisteredCount(m_files), 2);
    EXPECT_EQ(DistinctPatternCount(m_files), 2);
}

TEST_P(BoardHistory, BlockedCellsAreStoredAsZero)
{
    const BoardSolutions& board = GetParam();
    ASSERT_EQ(FileSave(m_files, board.first, kDate), Registration::New(1));
    const Bytes record = test::ReadBytes(m_files.recordFile());
    ASSERT_EQ(record.size(), static_cast<std::size_t>(board.shape.cellCount()));
    for (int k = 0; k < board.shape.cellCount(); ++k) {
        // Bit k of the mask belongs to cell k, in the order the record stores them. The comparison
        // works both ways: a blocked cell must be zero and an open one must not be.
        const bool blocked = ((board.shape.blocked() >> k) & 1u) != 0;
        EXPECT_EQ(record[static_cast<std::size_t>(k)] == 0, blocked) << k;
    }
}

TEST_P(BoardHistory, PlayingOneBoardLeavesEveryOtherBoardsFilesAlone)
{
    const BoardSolutions& played = GetParam();
    // Every other board has a history of its own already.
    for (const BoardSolutions& other : AllBoardSolutions()) {
        if (other.shape != played.shape) {
            ASSERT_EQ(FileSave(m_files.forBoard(other.shape), other.first, kDate),
                      Registration::New(1));
        }
    }
    // Taken before the played board has any file, so it holds just the other boards' histories.
    const std::map<std::string, Bytes> before = FolderContents(m_dir.path());

    // Number 1 again, although the other boards have records in the same folder: the numbering is
    // separate for each board. A refused save and the reading calls follow, since those must leave
    // the other files alone too.
    ASSERT_EQ(FileSave(m_files, played.first, kDate + 1), Registration::New(1));
    ASSERT_EQ(FileSave(m_files, PatternMirrorLR(played.first), kDate + 2),
              Registration::Duplicate(1, PatternForm::MirrorLR));
    Pattern read;
    EXPECT_TRUE(FileGet(m_files, 1, read));
    EXPECT_EQ(ReadListEntries(m_files).size(), 1u);

    std::map<std::string, Bytes> after = FolderContents(m_dir.path());
    // An erase count of 1 proves the file was written, and taking it out leaves only what should
    // equal the earlier snapshot.
    EXPECT_EQ(after.erase(RecordFileName(played.shape)), 1u);
    EXPECT_EQ(after.erase(ListFileName(played.shape)), 1u);
    EXPECT_EQ(after, before);
}

TEST_P(BoardHistory, RefusesAPackingOfAnotherBoard)
{
    const BoardSolutions& board = GetParam();
    for (const BoardSolutions& other : AllBoardSolutions()) {
        if (other.shape == board.shape)
            continue;
        EXPECT_EQ(FileSave(m_files, other.first, kDate), Registration::OtherBoard()) << other.name;
    }
    // A refusal must come before any file is created, so not even an empty one is left behind.
    EXPECT_FALSE(std::filesystem::exists(m_files.recordFile()));
    EXPECT_FALSE(std::filesystem::exists(m_files.listFile()));
}

TEST_P(BoardHistory, CountsAFormWrittenByAnotherProgramOnce)
{
    // Files written by something else may hold every form of one packing; the progress counts
    // them as the one packing they are.
    const BoardSolutions& board = GetParam();
    Bytes records;
    Bytes list;
    for (const PatternForms::Item& form : PatternFormsOf(board.first)) {
        records.insert(records.end(), form.pattern.begin(), form.pattern.end());
        // One 8-byte list entry for each record keeps the two files in step: four forms on a
        // rectangle give 240 bytes of records and 32 of list. They are written directly because
        // FileSave would refuse all but the first.
        list.insert(list.end(), 8, 0);
    }
    test::WriteBytes(m_files.recordFile(), records);
    test::WriteBytes(m_files.listFile(), list);
    EXPECT_EQ(DistinctPatternCount(m_files), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, BoardHistory, ::testing::ValuesIn(AllBoardSolutions()),
                         [](const auto& test) { return "board" + test.param.name; });

TEST(BoardHistoryFiles, TheStandardBoardKeepsItsNamesAndTheOthersGetTheirOwn)
{
    const struct
    {
        BoardShape shape;
        const char* record;
        const char* list;
        int recordSize;
    } cases[] = {
        {kStandardBoard, "Ostrivan.rec", "Ostrivan.lst", 60},
        {kBoard5x12, "Ostrivan-5x12.rec", "Ostrivan-5x12.lst", 60},
        {kBoard4x15, "Ostrivan-4x15.rec", "Ostrivan-4x15.lst", 60},
        {kBoard3x20, "Ostrivan-3x20.rec", "Ostrivan-3x20.lst", 60},
        {kBoard8x8Holed, "Ostrivan-8x8.rec", "Ostrivan-8x8.lst", 64},
    };
    for (const auto& c : cases) {
        // Only paths are built here; nothing is read from or written to the folder.
        const HistoryFiles files = HistoryFiles{"/game"}.forBoard(c.shape);
        EXPECT_EQ(files.recordFile(), std::filesystem::path("/game") / c.record);
        EXPECT_EQ(files.listFile(), std::filesystem::path("/game") / c.list);
        EXPECT_EQ(files.recordSize(), c.recordSize);
    }
}

TEST(BoardHistoryFiles, CoverageCountsTheBoardsArrangements)
{
    // Both numbers count arrangements, that is packings times the board's forms: 5 entries on the
    // standard board give 5 x 4 = 20 of 2339 x 4 = 9356. The first is held at the total, so 369
    // entries on 4x15 show 1472, not 1476, and 1000 on the 8x8 show 520.
    const struct
    {
        BoardShape shape;
        std::int64_t entries;
        const char* text;
    } cases[] = {
        {kStandardBoard, 5, "( 20/ 9356)"},  {kStandardBoard, 2339, "( 9356/ 9356)"},
        {kBoard5x12, 0, "( 0/ 4040)"},       {kBoard5x12, 1010, "( 4040/ 4040)"},
        {kBoard4x15, 3, "( 12/ 1472)"},      {kBoard4x15, 369, "( 1472/ 1472)"},
        {kBoard3x20, 1, "( 4/ 8)"},          {kBoard3x20, 2, "( 8/ 8)"},
        {kBoard3x20, 3, "( 8/ 8)"},          {kBoard8x8Holed, 1, "( 8/ 520)"},
        {kBoard8x8Holed, 65, "( 520/ 520)"}, {kBoard8x8Holed, 1000, "( 520/ 520)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoverageText(c.entries, c.shape), c.text) << BoardTag(c.shape) << c.entries;
    EXPECT_EQ(DistinctPackingCount(kBoard3x20), 2);
    EXPECT_EQ(DistinctPackingCount(kBoard8x8Holed), 65);
}

TEST(BoardPattern, ABlockedCellHoldsNothingAndEveryOtherCellAPiece)
{
    const Pattern solved = testing::SolutionsOf(kBoard8x8Holed).first;
    ASSERT_TRUE(PatternHoldsThePieces(solved));
    const BoardShape& board = solved.shape();

    // A piece moved onto the hole is no packing, nor is the hole's cell left empty elsewhere.
    Pattern onHole = solved;
    // A swap keeps all the values and how often each occurs, so only their places can make the
    // pattern incomplete.
    std::swap(onHole[static_cast<std::size_t>(board.offset(4, 4))],
              onHole[static_cast<std::size_t>(board.offset(3, 4))]);
    EXPECT_FALSE(PatternIsComplete(onHole));

    // The same bytes read as another board's are another pattern.
    Pattern other(kStandardBoard);
    // The standard board has 60 cells and the 8x8 has 64, so just the first 60 bytes are copied;
    // more would run past the end.
    std::copy(solved.begin(), solved.begin() + 60, other.begin());
    EXPECT_NE(other, solved);
    EXPECT_FALSE(PatternIsComplete(other));
}

} // namespace
} // namespace ostrivan
