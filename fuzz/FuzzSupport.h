#pragma once

#include "support/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrivan::fuzz {

// A broken expectation is a finding like a crash: report where and stop, so the fuzzer keeps
// the input and the replay of a fixture fails.
[[noreturn]] inline void Fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: expectation failed: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::ostrivan::fuzz::Fail(__FILE__, __LINE__, #condition);                                \
    } while (false)

// Every input starts from its own empty folder in memory: nothing an earlier input left behind
// (a file created by a read, a directory) may change what this one sees, and no input waits on
// a disk.
struct MemoryFolder
{
    MemoryFolder()
    {
        disk.makeDirectory("/");
        disk.makeDirectory(path);
    }
    std::vector<std::uint8_t> read(const std::filesystem::path& file) const
    {
        return disk.contents(file).value_or(std::vector<std::uint8_t>{});
    }

    test::MemoryFileSystem disk;
    const std::filesystem::path path = "/game";
};

inline std::uint64_t LittleEndian(const std::uint8_t* bytes, std::size_t count)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        v |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return v;
}

} // namespace ostrivan::fuzz
