/*
 * Chooses between an owned HistoryDirectory, whose files live as long as this object, and a
 * stretched list file in its own temporary directory.
 */
#include "HistoryListDirectory.h"

#include "history/PatternFiles.h"

#include <fstream>
#include <stdexcept>

namespace ostrivan::bench {

HistoryListDirectory::HistoryListDirectory(std::int64_t entries)
{
    if (entries <= kFullHistory) {
        m_history = std::make_unique<HistoryDirectory>(static_cast<std::size_t>(entries));
        m_path = m_history->path();
        return;
    }
    if (!m_dir.isValid()) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    m_path = m_dir.path().toStdString();
    const HistoryFiles files{m_path};
    std::ofstream(files.recordFile(), std::ios::binary).close();
    std::ofstream(files.listFile(), std::ios::binary).close();
    // resize_file needs an existing file, hence the creation above. The growth reads as zeros:
    // 13107200 entries give 104857600 bytes.
    std::filesystem::resize_file(files.listFile(), static_cast<std::uintmax_t>(entries) * 8u);
}

} // namespace ostrivan::bench
