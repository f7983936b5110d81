#pragma once

#include "HistoryDirectory.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace ostrivan::bench {

// A list file of 100 MB: far more than any history, as a damaged or planted file may be.
inline constexpr std::int64_t kHugeListEntries = 100 * 1024 * 1024 / 8;

// The sizes of the history list measured: none, the full history, and the 100 MB file.
inline void HistoryListSizes(benchmark::internal::Benchmark* b)
{
    for (const std::int64_t n : {std::int64_t{0}, std::int64_t{kFullHistory}, kHugeListEntries}) {
        b->Arg(n);
    }
    b->ArgName("entries");
}

// A data directory whose list file holds `entries` entries: the benchmark history for up to
// the full one, else a sparse list file of that many zero dates beside an empty record file.
class HistoryListDirectory
{
public:
    explicit HistoryListDirectory(std::int64_t entries);

    const std::filesystem::path& path() const { return m_path; }

private:
    std::unique_ptr<HistoryDirectory> m_history;
    QTemporaryDir m_dir;
    std::filesystem::path m_path;
};

} // namespace ostrivan::bench
