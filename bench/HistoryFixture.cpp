/*
 * Makes reproducible histories for the benchmarks. One solution is relabelled at random into
 * patterns that differ in all four forms, MakeHistory encodes a prefix of such patterns with dates
 * as the bytes of two files, and WriteHistory puts those bytes on disk. BenchPatterns keeps its
 * set for the life of the process, so the search for it runs once.
 */
#include "HistoryFixture.h"

#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "history/SolutionFixture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace ostrivan::bench {

namespace {

// One character per cell, so equal keys mean equal patterns and the standard string hash can serve
// the set of forms.
std::string Key(const Pattern& p)
{
    return {p.begin(), p.end()};
}

void Append(std::vector<std::uint8_t>& bytes, const void* data, std::size_t size)
{
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state too, so this one test covers it.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

std::vector<Pattern> DistinctPatterns(std::size_t count)
{
    // Relabelling the pieces of one real solution keeps every piece on five connected cells;
    // a relabelling can only meet another's mirror or turn if the solution's own mirror or turn
    // were a relabelling of it, which the set of all four forms below rules out anyway.
    const Pattern solution = test::Solution();
    // The fixed seed repeats the same shuffles on every run with the same standard library;
    // std::shuffle may order differently under another.
    std::mt19937 random(20240601u);
    std::array<std::uint8_t, 13> labels{};
    std::iota(labels.begin(), labels.end(), std::uint8_t{0});

    std::vector<Pattern> patterns;
    patterns.reserve(count);
    std::unordered_set<std::string> forms;
    while (patterns.size() < count) {
        // Starting at index 1 keeps label 0 in place, so a 0 cell stays 0 while 1 to 12 are
        // permuted. If labels[3] becomes 7, every 3 in the solution turns into 7.
        std::shuffle(labels.begin() + 1, labels.end(), random);
        Pattern p{};
        std::transform(solution.begin(), solution.end(), p.begin(),
                       [&labels](std::uint8_t v) { return labels[v]; });
        const std::array<Pattern, 4> four = {p, PatternMirrorLR(p), PatternRotate180(p),
                                             PatternMirrorUD(p)};
        // One match in any form rejects the candidate, and the next shuffle carries on from the
        // current labels.
        if (std::any_of(four.begin(), four.end(),
                        [&forms](const Pattern& f) { return forms.contains(Key(f)); })) {
            continue;
        }
        // All four forms are stored, so a later candidate that is merely a mirror or turn of this
        // one is caught.
        for (const Pattern& f : four) {
            forms.insert(Key(f));
        }
        patterns.push_back(p);
    }
    return patterns;
}

const std::vector<Pattern>& BenchPatterns()
{
    static const std::vector<Pattern> s_patterns = DistinctPatterns(kFullHistory + 1);
    return s_patterns;
}

HistoryBytes MakeHistory(const std::vector<Pattern>& patterns, std::size_t count)
{
    if (count > patterns.size()) {
        throw std::invalid_argument("not enough patterns");
    }
    HistoryBytes history;
    history.records.reserve(count * kRecordSize);
    history.list.reserve(count * kEntrySize);
    // One registration a minute from the first of March 2000 on.
    const double first = OleDateFromParts({2000, 3, 1, 9, 5, 0});
    for (std::size_t i = 0; i < count; ++i) {
        Append(history.records, patterns[i].data(), patterns[i].size());
        // Dates count in days, so a minute is 1/1440: record 1440 falls one day after record 0.
        const double date = first + static_cast<double>(i) / (24.0 * 60.0);
        const auto bits = std::bit_cast<std::uint64_t>(date);
        std::array<std::uint8_t, kEntrySize> entry{};
        for (std::size_t b = 0; b < entry.size(); ++b) {
            // Writes the lowest byte first whatever the host's byte order. The value 1.0,
            // 3FF0000000000000 in hex, would become six zero bytes, then F0 and 3F.
            entry[b] = static_cast<std::uint8_t>((bits >> (8 * b)) & 0xFFu);
        }
        Append(history.list, entry.data(), entry.size());
    }
    return history;
}

void WriteHistory(const std::filesystem::path& directory, const HistoryBytes& history)
{
    const HistoryFiles files{directory};
    WriteFile(files.recordFile(), history.records);
    WriteFile(files.listFile(), history.list);
}

} // namespace ostrivan::bench
