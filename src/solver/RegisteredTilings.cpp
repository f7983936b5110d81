/*
 * Looks up a record's forms among the tilings and flags those found.
 */
#include "solver/RegisteredTilings.h"

namespace ostrivan {

bool RegisteredTilings::mark(const Tilings& tilings, const PatternForms& forms)
{
    if (m_marks.size() != tilings.size() || forms.size() == 0 ||
        forms.begin()->pattern.shape() != tilings.shape())
        return false;
    bool tiling = false;
    for (const PatternForms::Item& form : forms) {
        const std::optional<TilingIndex> i = tilings.find(form.pattern);
        tiling = tiling || (i && form.form == PatternForm::Same);
        // Another record may already have marked this tiling; counting only new marks keeps
        // m_count equal to the set flags.
        if (i && !m_marks[*i]) {
            m_marks[*i] = true;
            ++m_count;
        }
    }
    return tiling;
}

} // namespace ostrivan
