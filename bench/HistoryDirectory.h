#pragma once

#include "HistoryFixture.h"

#include <QTemporaryDir>

#include <filesystem>

namespace ostrivan::bench {

// A temporary data directory whose record and list files hold the first `count` benchmark
// patterns; removed with everything in it when it goes.
class HistoryDirectory
{
public:
    explicit HistoryDirectory(std::size_t count);

    const std::filesystem::path& path() const { return m_path; }
    const HistoryBytes& bytes() const { return m_bytes; }
    // Puts the files back as they were made: registration appends to them.
    void restore() const { WriteHistory(m_path, m_bytes); }

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_path;
    HistoryBytes m_bytes;
};

} // namespace ostrivan::bench
