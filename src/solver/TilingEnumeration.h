#pragma once

#include "solver/Tilings.h"

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace ostrivan {

// One board's tilings made once on a worker thread of their own. Destroying it mid-search stops
// the search and waits for the worker, so nothing outlives its owner.
class TilingEnumeration
{
public:
    // `threads` search threads in all, the worker included.
    explicit TilingEnumeration(unsigned threads, const BoardShape& shape = kStandardBoard)
        : m_threads(threads), m_shape(shape)
    {
    }
    TilingEnumeration(const TilingEnumeration&) = delete;
    TilingEnumeration& operator=(const TilingEnumeration&) = delete;
    ~TilingEnumeration();

    // Starts the worker unless it has been started; `ready` runs on the worker once the tilings
    // can be had, and not at all when the enumeration is stopped.
    void start(std::function<void()> ready);
    const BoardShape& shape() const { return m_shape; }
    // Null until the tilings are ready; from then on the same shared, immutable tilings.
    std::shared_ptr<const Tilings> tilings() const;
    // Stops the search and waits for the worker; safe to call more than once.
    void stop();

private:
    const unsigned m_threads;
    const BoardShape m_shape;
    mutable std::mutex m_mutex;
    std::shared_ptr<const Tilings> m_tilings;
    bool m_started = false;
    // Declared last, so it is joined before the members it uses go.
    std::jthread m_worker;
};

} // namespace ostrivan
