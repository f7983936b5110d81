#include "solver/RegisteredTilings.h"

namespace ostrivan {

void RegisteredTilings::mark(const Tilings& tilings, const Pattern& record)
{
    if (m_marks.size() != tilings.size() || record.shape() != tilings.shape())
        return;
    for (const PatternForms::Item& form : PatternFormsOf(record)) {
        const std::optional<TilingIndex> i = tilings.find(form.pattern);
        if (i && !m_marks[*i]) {
            m_marks[*i] = true;
            ++m_count;
        }
    }
}

} // namespace ostrivan
