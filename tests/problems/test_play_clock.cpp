/*
 * Checks the play clock and the best times kept from it. The clock takes the present time in
 * milliseconds as an argument, so the tests walk it from waiting through running to stopped
 * without delay, and resume it from stored values. The best-time tests work on whole seconds:
 * reading them from text, showing them, judging a finish against the record and choosing the
 * settings key.
 */
#include "problems/BestTime.h"
#include "problems/PlayClock.h"

#include <gtest/gtest.h>

namespace ostrivan {
namespace {

using Phase = PlayClock::Phase;

// The clock is read at whatever time the test says; nothing here waits.
TEST(PlayClock, StartsAtTheFirstMoveAndStopsAtCompletion)
{
    PlayClock clock;
    EXPECT_EQ(clock.phase(), Phase::Waiting);
    // Without a first move there is no start to count from, so whatever the present time, the
    // result is 0.
    EXPECT_EQ(clock.elapsed(50'000), 0);

    clock.moved(100'000);
    EXPECT_EQ(clock.phase(), Phase::Running);
    // Seconds are cut off, not rounded: 999 ms after the start is still 0, and 183'000 - 100'000 =
    // 83'000 ms is 83.
    EXPECT_EQ(clock.seconds(100'999), 0);
    EXPECT_EQ(clock.seconds(183'000), 83);
    // Later moves, undo and redo among them, leave the start where it was.
    clock.moved(150'000);
    EXPECT_EQ(clock.seconds(183'000), 83);

    clock.completed(183'400);
    EXPECT_EQ(clock.phase(), Phase::Stopped);
    // The time is frozen at 183'400 - 100'000 = 83'400, whatever present time is passed in later.
    EXPECT_EQ(clock.elapsed(999'000), 83'400);
    // An undo after the finish does not start it again.
    clock.moved(200'000);
    // A second completion must not move the end either; taken as the end, it would give 200'000.
    clock.completed(300'000);
    EXPECT_EQ(clock.elapsed(999'000), 83'400);

    clock.reset();
    EXPECT_EQ(clock.phase(), Phase::Waiting);
    EXPECT_EQ(clock.elapsed(999'000), 0);
}

TEST(PlayClock, ABoardCompleteBeforeAnyMoveStopsAtZero)
{
    PlayClock clock;
    // Completion straight from Waiting skips Running. The clock has run for nothing, and the move
    // that follows must not start it.
    clock.completed(5'000);
    EXPECT_EQ(clock.phase(), Phase::Stopped);
    clock.moved(6'000);
    EXPECT_EQ(clock.elapsed(60'000), 0);
}

TEST(PlayClock, NeverShowsLessThanNothing)
{
    PlayClock clock;
    // The present time may lie before the start, as when the system clock is set back. The
    // difference here would be -1'000 and is held at 0.
    clock.moved(10'000);
    EXPECT_EQ(clock.elapsed(9'000), 0);
}

TEST(PlayClock, ResumesWhatItHadRun)
{
    // Takes the phase, the time already run and the present time. The clock goes on as if started
    // at 917'000, so 2'000 ms later it reads 85'000.
    const PlayClock running = PlayClock::Resumed(Phase::Running, 83'000, 1'000'000);
    EXPECT_EQ(running.phase(), Phase::Running);
    EXPECT_EQ(running.elapsed(1'000'000), 83'000);
    EXPECT_EQ(running.elapsed(1'002'000), 85'000);

    const PlayClock stopped = PlayClock::Resumed(Phase::Stopped, 51'000, 1'000'000);
    // A stopped clock ignores the time that has passed since it was resumed.
    EXPECT_EQ(stopped.elapsed(5'000'000), 51'000);

    PlayClock waiting = PlayClock::Resumed(Phase::Waiting, 0, 1'000'000);
    EXPECT_EQ(waiting.elapsed(1'005'000), 0);
    // A waiting clock starts at its first move, not at the moment it was resumed: 1'007'000 -
    // 1'005'000 = 2'000.
    waiting.moved(1'005'000);
    EXPECT_EQ(waiting.elapsed(1'007'000), 2'000);
}

struct StoredCase
{
    const char* text;
    // Empty when the text must be refused.
    std::optional<int> seconds;
};

// A hand-edited or damaged settings file: only plain counts in range are times.
const StoredCase kStored[] = {
    {"58", 58},          {"0", 0},     {"359999", 359999}, {"0058", 58}, {"360000", {}},
    {"99999999999", {}}, {"-5", {}},   {"+5", {}},         {"12.5", {}}, {"1e3", {}},
    {" 12", {}},         {"12 ", {}},  {"", {}},           {"abc", {}},  {"0x10", {}},
    {"2147483648", {}},  {"1:23", {}},
};

TEST(BestTime, StoredValuesThatAreNotTimesAreIgnored)
{
    // The last value accepted is 359999, which is 99:59:59; 360000 is the first one refused.
    // Leading zeros are allowed, while signs, spaces, fractions and numbers too big for an int are
    // not.
    for (const StoredCase& c : kStored)
        EXPECT_EQ(ParseBestTime(c.text), c.seconds) << '"' << c.text << '"';
}

TEST(BestTime, Formats)
{
    // Hours appear from 3600 on, and only then are minutes padded: 3723 = 3600 + 2 * 60 + 3 gives
    // 1:02:03, but 83 gives 1:23. Values outside the range show as its nearest end.
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"},          {5, "0:05"},       {83, "1:23"},      {599, "9:59"},
        {3599, "59:59"},      {3600, "1:00:00"}, {3723, "1:02:03"}, {359999, "99:59:59"},
        {400000, "99:59:59"}, {-3, "0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatPlayTime(seconds), text) << seconds;
}

TEST(BestTime, FinishAgainstTheBest)
{
    using Kind = FinishResult::Kind;
    struct Case
    {
        int seconds;
        std::optional<int> best;
        bool hinted;
        // The kind, the time just played and the best time after judging. A new record therefore
        // carries its own time twice, and a hinted finish without a best has 0 as the third value.
        FinishResult want;
    };
    const Case cases[] = {
        {51, {}, false, {Kind::NewRecord, 51, 51}},
        {51, 58, false, {Kind::NewRecord, 51, 51}},
        {83, 58, false, {Kind::NotBetter, 83, 58}},
        // A tie keeps the record that was there first.
        {58, 58, false, {Kind::NotBetter, 58, 58}},
        {10, 58, true, {Kind::Hinted, 10, 58}},
        {10, {}, true, {Kind::Hinted, 10, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeFinish(c.seconds, c.best, c.hinted), c.want)
            << c.seconds << " against " << c.best.value_or(-1) << (c.hinted ? " hinted" : "");
    }
}

TEST(BestTime, EachLevelAndEachDayHasItsOwnKey)
{
    using Source = ProblemKind::Source;
    EXPECT_EQ(BestTimeKey({}), "");
    EXPECT_EQ(BestTimeKey({Source::Level, ProblemLevel::Easy, {}}), "BestTimes/Easy");
    EXPECT_EQ(BestTimeKey({Source::Level, ProblemLevel::Normal, {}}), "BestTimes/Normal");
    EXPECT_EQ(BestTimeKey({Source::Level, ProblemLevel::Hard, {}}), "BestTimes/Hard");
    // A daily key is built from the date and leaves the level out; a level's key has no date.
    EXPECT_EQ(BestTimeKey({Source::Daily, ProblemLevel::Normal, {2026, 12, 20}}),
              "BestTimes/Daily-2026-12-20");
    EXPECT_NE(BestTimeKey({Source::Daily, ProblemLevel::Normal, {2026, 12, 21}}),
              BestTimeKey({Source::Daily, ProblemLevel::Normal, {2026, 12, 20}}));
}

TEST(BestTime, AnotherBoardKeepsItsTimesApart)
{
    using Source = ProblemKind::Source;
    EXPECT_EQ(BestTimeKey({}, kBoard3x20), "");
    // Naming the standard board gives the same key as leaving the board out, as the test above
    // does.
    EXPECT_EQ(BestTimeKey({Source::Level, ProblemLevel::Easy, {}}, kStandardBoard),
              "BestTimes/Easy");
    // Other boards put their size into the group name, so the same level or day never shares a
    // record between boards.
    EXPECT_EQ(BestTimeKey({Source::Level, ProblemLevel::Easy, {}}, kBoard3x20),
              "BestTimes-3x20/Easy");
    EXPECT_EQ(BestTimeKey({Source::Daily, ProblemLevel::Normal, {2026, 12, 20}}, kBoard8x8Holed),
              "BestTimes-8x8/Daily-2026-12-20");
}

} // namespace
} // namespace ostrivan
