#pragma once

#include "solver/Completions.h"

#include <optional>
#include <string>

namespace ostrivan {

namespace messages {
inline constexpr const char* kCounting = "計算中…";
inline constexpr const char* kNoCompletion = "この配置からは完成できません";
} // namespace messages

// The status line for a count, or for no count yet while the tilings are being made.
std::string StatusText(const std::optional<CompletionCount>& count);

} // namespace ostrivan
