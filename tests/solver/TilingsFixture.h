#pragma once

#include "solver/TilingSearch.h"

#include <memory>
#include <thread>

namespace ostrivan::test {

// The tilings, made once for all tests of a binary: they never change.
inline const Tilings& AllTilings()
{
    static const std::unique_ptr<const Tilings> s_tilings = [] {
        const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
        return std::make_unique<const Tilings>(*MakeTilings(threads));
    }();
    return *s_tilings;
}

} // namespace ostrivan::test
