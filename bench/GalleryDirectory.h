#pragma once

#include "HistoryDirectory.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>

namespace ostrivan::bench {

// A record file far longer than any history registration can make, as a copied or planted
// one may be.
inline constexpr std::int64_t kLongRecordFile = 100000;

// The record counts the gallery is measured over: none, the full history, and the long file.
inline void GallerySizes(benchmark::internal::Benchmark* b)
{
    for (const std::int64_t n : {std::int64_t{0}, std::int64_t{kFullHistory}, kLongRecordFile})
        b->Arg(n);
    b->ArgName("records");
}

// A data directory whose record and list files hold `records` records, each with its date: the
// benchmark history up to the full one, past it the same patterns over again.
class GalleryDirectory
{
public:
    explicit GalleryDirectory(std::int64_t records);

    const std::filesystem::path& path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_path;
};

} // namespace ostrivan::bench
