/*
 * Builds the settings key of a best time, reads its stored text, formats a time and judges a
 * finished one against the best. The functions hold no state and touch no settings; the caller
 * carries key, text and result between them.
 */
#include "problems/BestTime.h"

#include "board/BoardCatalogue.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace ostrivan {

std::string BestTimeKey(const ProblemKind& kind, const BoardShape& board)
{
    // Another board's problems are other puzzles: their times are kept apart.
    if (board != kStandardBoard) {
        // The inner call uses the standard board, giving for example "BestTimes/Easy", of which
        // "/Easy" is kept behind the tagged prefix. An empty key has no slash to cut at, so it is
        // returned first.
        std::string key = BestTimeKey(kind);
        return key.empty() ? key : "BestTimes-" + BoardTag(board) + key.substr(key.find('/'));
    }
    switch (kind.source) {
    case ProblemKind::Source::None:
        return {};
    case ProblemKind::Source::Level:
        switch (kind.level) {
        case ProblemLevel::Easy:
            return "BestTimes/Easy";
        case ProblemLevel::Normal:
            return "BestTimes/Normal";
        case ProblemLevel::Hard:
            return "BestTimes/Hard";
        }
        return {};
    case ProblemKind::Source::Daily: {
        char key[40];
        // Zero padding gives each date one fixed spelling: 7 March 2026 ends in 2026-03-07.
        std::snprintf(key, sizeof key, "BestTimes/Daily-%04d-%02d-%02d", kind.date.year,
                      kind.date.month, kind.date.day);
        return key;
    }
    }
    return {};
}

std::optional<int> ParseBestTime(std::string_view text)
{
    // from_chars alone would take a leading minus; a settings file edited by hand may hold
    // anything, so only digits pass.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Nine digits at most, so even 999999999 fits an int. Leading zeros pass: "007" reads as 7.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > kLongestSeconds)
        return std::nullopt;
    return value;
}

std::string FormatPlayTime(int seconds)
{
    // Out-of-range times are shown as the nearest limit: -5 gives "0:00", 360000 gives "99:59:59".
    seconds = std::clamp(seconds, 0, kLongestSeconds);
    char text[16];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
    else
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

FinishResult JudgeFinish(int seconds, std::optional<int> best, bool hinted)
{
    seconds = std::clamp(seconds, 0, kLongestSeconds);
    // Tested before the times are compared, so a hinted finish never becomes the record, however
    // fast. `best` is 0 here when none was kept.
    if (hinted)
        return {FinishResult::Kind::Hinted, seconds, best.value_or(0)};
    // Equalling the best is no record: 83 against 83 is NotBetter.
    if (!best || seconds < *best)
        return {FinishResult::Kind::NewRecord, seconds, seconds};
    return {FinishResult::Kind::NotBetter, seconds, *best};
}

} // namespace ostrivan
