/*
 * Chooses the status line from an absent, zero or positive count.
 */
#include "solver/StatusText.h"

namespace ostrivan {

std::string StatusText(const std::optional<CompletionCount>& count)
{
    if (!count)
        return messages::kCounting;
    // Dereferencing is valid only after the empty check above.
    if (count->total == 0)
        return messages::kNoCompletion;
    return "完成できる配置: " + std::to_string(count->total) + " 通り (未登録 " +
           std::to_string(count->unregistered) + ")";
}

} // namespace ostrivan
