// The folder of the game's files is the one that holds the program, whatever bytes its name is
// made of. tests/platform/odd_folder.sh runs this binary again from inside a folder whose name
// is no valid UTF-8, with the working directory elsewhere.
#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "history/SolutionFixture.h"
#include "platform/ProgramDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace ostrivan {
namespace {

TEST(ProgramDirectory, IsTheFolderThatHoldsTheProgram)
{
    const std::filesystem::path dir = ProgramDirectory();
    ASSERT_TRUE(dir.is_absolute()) << dir;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "test_program_dir")) << dir;

    // A registration there lands beside the program, not in the working directory.
    const HistoryFiles files{dir};
    std::filesystem::remove(files.recordFile());
    std::filesystem::remove(files.listFile());
    EXPECT_EQ(FileSave(files, test::Solution(), 45000.0), Registration::New(1));
    EXPECT_EQ(std::filesystem::file_size(files.recordFile()), 60u);
    EXPECT_EQ(std::filesystem::file_size(files.listFile()), 8u);
    std::filesystem::remove(files.recordFile());
    std::filesystem::remove(files.listFile());
}

} // namespace
} // namespace ostrivan
