/*
 * Builds a temporary history of any requested length by cycling through the full history's
 * patterns before the shared fixture functions date and write them.
 */
#include "GalleryDirectory.h"

#include "HistoryFixture.h"

#include <stdexcept>

namespace ostrivan::bench {

GalleryDirectory::GalleryDirectory(std::int64_t records)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary directory");
    m_path = m_dir.path().toStdString();
    const std::vector<Pattern>& distinct = BenchPatterns();
    std::vector<Pattern> patterns;
    patterns.reserve(static_cast<std::size_t>(records));
    // Record 2339 wraps round to pattern 0, so the spare pattern at index kFullHistory is not used
    // here.
    for (std::int64_t i = 0; i < records; ++i)
        patterns.push_back(distinct[static_cast<std::size_t>(i % kFullHistory)]);
    WriteHistory(m_path, MakeHistory(patterns, patterns.size()));
}

} // namespace ostrivan::bench
