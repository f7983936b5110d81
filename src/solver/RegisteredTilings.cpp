#include "solver/RegisteredTilings.h"

namespace ostrivan {

void RegisteredTilings::mark(const Tilings& tilings, const Pattern& record)
{
    if (m_marks.size() != tilings.size())
        return;
    for (const Pattern& form :
         {record, PatternMirrorLR(record), PatternRotate180(record), PatternMirrorUD(record)}) {
        const std::optional<TilingIndex> i = tilings.find(form);
        if (i && !m_marks[*i]) {
            m_marks[*i] = true;
            ++m_count;
        }
    }
}

} // namespace ostrivan
