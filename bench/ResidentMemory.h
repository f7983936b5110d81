#pragma once

#include <QStringList>

#include <optional>

namespace ostrivan::bench {

// The process's resident set size (VmRSS) in kilobytes.
std::optional<long> ResidentKilobytes();

// The arguments that make the benchmark binary start one window and report its memory instead
// of running benchmarks: "--resident=game|history|gallery|baseline" and "--data=DIR".
inline constexpr const char* kResidentOption = "--resident=";
inline constexpr const char* kDataOption = "--data=";
// Answers an exit code when the arguments ask for the resident mode, nothing otherwise.
std::optional<int> RunResidentMode(const QStringList& arguments);

} // namespace ostrivan::bench
