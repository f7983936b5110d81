#include "solver/TilingEnumeration.h"

#include "solver/TilingSearch.h"

#include <malloc.h>

namespace ostrivan {

TilingEnumeration::~TilingEnumeration()
{
    stop();
}

void TilingEnumeration::start(std::function<void()> ready)
{
    const std::lock_guard lock(m_mutex);
    if (m_started)
        return;
    m_started = true;
    m_worker = std::jthread([this, ready = std::move(ready)](std::stop_token stop) {
        std::optional<Tilings> made = MakeTilings(m_shape, m_threads, stop);
        // The search's tables and the helper threads' heaps are free by now, but the allocator
        // keeps freed pages of each thread's arena for reuse; the process has no further use for
        // them, so they go back to the system.
        malloc_trim(0);
        if (!made)
            return;
        {
            const std::lock_guard published(m_mutex);
            m_tilings = std::make_shared<const Tilings>(std::move(*made));
        }
        if (ready && !stop.stop_requested())
            ready();
    });
}

std::shared_ptr<const Tilings> TilingEnumeration::tilings() const
{
    const std::lock_guard lock(m_mutex);
    return m_tilings;
}

void TilingEnumeration::stop()
{
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
}

} // namespace ostrivan
