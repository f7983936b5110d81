/*
 * Makes the history bytes once in memory and writes them out, so restore can rewrite identical
 * files without generating them again.
 */
#include "HistoryDirectory.h"

#include <stdexcept>

namespace ostrivan::bench {

HistoryDirectory::HistoryDirectory(std::size_t count)
    : m_path(m_dir.path().toStdString()), m_bytes(MakeHistory(BenchPatterns(), count))
{
    if (!m_dir.isValid()) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    restore();
}

} // namespace ostrivan::bench
