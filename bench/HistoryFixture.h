#pragma once

#include "history/Pattern.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace ostrivan::bench {

// The largest history there can be: every stored pattern stands for four of the 9356
// arrangements.
inline constexpr int kFullHistory = 2339;

// `count` complete patterns, no two of them equal in any of the four forms. Always the same
// ones for the same count, so runs compare like with like.
std::vector<Pattern> DistinctPatterns(std::size_t count);

// The full history plus one pattern more, made once per process: record kFullHistory (0-based)
// is the pattern a benchmark registers, new against any prefix of the others.
const std::vector<Pattern>& BenchPatterns();

// The bytes of a record file and a list file holding the first `count` patterns.
struct HistoryBytes
{
    std::vector<std::uint8_t> records;
    std::vector<std::uint8_t> list;
};
HistoryBytes MakeHistory(const std::vector<Pattern>& patterns, std::size_t count);

// Writes both files into `directory`, replacing what was there.
void WriteHistory(const std::filesystem::path& directory, const HistoryBytes& history);

} // namespace ostrivan::bench
