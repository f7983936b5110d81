// Registrations from more than one running game over the same folder, through real files and
// real locks: one waits for the other, sees its records and numbers on from them.
#include "history/PatternFiles.h"
#include "history/SolutionFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

// The k-th of as many different boards as needed: the solution with its numbers permuted. No
// two permutations give the same board or a mirror or turn of each other, since no form of a
// packing of twelve different pieces is a renumbering of itself.
Pattern Board(int k)
{
    std::array<std::uint8_t, 12> numbers{};
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    for (int i = 0; i < k; ++i)
        std::next_permutation(numbers.begin(), numbers.end());
    Pattern p = test::Solution();
    for (auto& v : p)
        v = numbers[static_cast<std::size_t>(v - 1)];
    return p;
}

// The date a board is registered with names the board, so each entry can be matched to its
// record.
double DateOf(int k)
{
    return 45000.0 + k / 1000.0;
}

TEST(RegistrationLock, HeldElsewhereGivesTheMessageAndWritesNothing)
{
    test::TempDir dir;
    HistoryFiles files{dir.path()};
    files.lockPatience = std::chrono::milliseconds(100);
    ASSERT_EQ(FileSave(files, Board(1), DateOf(1)), Registration::New(1));
    // Another open of the file holds the lock, as another running game would.
    const int other = ::open(files.recordFile().c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    EXPECT_EQ(FileSave(files, Board(2), DateOf(2)), Registration::Busy());
    EXPECT_EQ(std::filesystem::file_size(files.recordFile()), 60u);
    EXPECT_EQ(std::filesystem::file_size(files.listFile()), 8u);

    ::close(other);
    EXPECT_EQ(FileSave(files, Board(2), DateOf(2)), Registration::New(2));
}

// Registers boards first, first + 2, first + 4, ... (so the two processes interleave on one
// list of boards); exits 0 when every message was a new registration with a rising number.
[[noreturn]] void RegisterInChild(const HistoryFiles& files, int first, int count, int startPipe)
{
    char go = 0;
    const bool started = ::read(startPipe, &go, 1) == 1;
    int last = 0;
    bool ok = started;
    for (int i = 0; i < count && ok; ++i) {
        const int k = first + 2 * i;
        const Registration result = FileSave(files, Board(k), DateOf(k));
        ok = result.outcome == Registration::Outcome::New && result.number > last;
        last = static_cast<int>(result.number);
    }
    ::_exit(ok ? 0 : 1);
}

TEST(RegistrationLock, TwoProcessesRegisteringAtOnceStayInStep)
{
    test::TempDir dir;
    HistoryFiles files{dir.path()};
    files.lockPatience = std::chrono::seconds(30);
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (const int first : {1, 2}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            RegisterInChild(files, first, 50, start[0]);
        children.push_back(pid);
    }
    // Both go at the same moment.
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "a registration was lost or numbered wrongly";
    }

    EXPECT_EQ(std::filesystem::file_size(files.recordFile()), 100u * 60u);
    EXPECT_EQ(std::filesystem::file_size(files.listFile()), 100u * 8u);
    const std::vector<double> dates = ReadListEntries(files);
    ASSERT_EQ(dates.size(), 100u);
    std::set<int> boards;
    for (int n = 1; n <= 100; ++n) {
        Pattern p{};
        ASSERT_TRUE(FileGet(files, n, p)) << n;
        const int k = static_cast<int>(
            std::lround((dates[static_cast<std::size_t>(n - 1)] - 45000.0) * 1000.0));
        EXPECT_EQ(p, Board(k)) << "entry " << n << " belongs to another record";
        boards.insert(k);
    }
    EXPECT_EQ(boards.size(), 100u);
}

} // namespace
} // namespace ostrivan
