#pragma once

#include "problems/DailyProblem.h"

#include <optional>
#include <string>
#include <string_view>

namespace ostrivan {

// The longest time kept or shown: 99:59:59.
inline constexpr int kLongestSeconds = 99 * 3600 + 59 * 60 + 59;

// Which best time a finished problem competes for: its level's, or its day's.
struct ProblemKind
{
    enum class Source : std::uint8_t
    {
        None,
        Level,
        Daily
    };
    Source source = Source::None;
    ProblemLevel level = ProblemLevel::Easy;
    CalendarDate date{};
    friend bool operator==(const ProblemKind&, const ProblemKind&) = default;
};

// The settings key of the kind's best time ("BestTimes/Easy", "BestTimes/Daily-2026-12-20" on
// the standard board, "BestTimes-3x20/Easy" on another); empty for no problem.
std::string BestTimeKey(const ProblemKind& kind, const BoardShape& board = kStandardBoard);

// A stored best time: a plain count of seconds 0..kLongestSeconds, written as digits alone.
// Anything else (a sign, a fraction, letters, a number too large) is nothing, as if never kept.
std::optional<int> ParseBestTime(std::string_view text);

// "1:23", "12:05", "1:02:03": minutes and seconds, hours once there are any.
std::string FormatPlayTime(int seconds);

struct FinishResult
{
    enum class Kind : std::uint8_t
    {
        NewRecord, // no best yet, or faster than it: `seconds` becomes the best
        NotBetter, // `best` stays
        Hinted     // the hint helped: nothing kept
    };
    Kind kind = Kind::NewRecord;
    int seconds = 0;
    int best = 0;
    friend bool operator==(const FinishResult&, const FinishResult&) = default;
};

FinishResult JudgeFinish(int seconds, std::optional<int> best, bool hinted);

} // namespace ostrivan
