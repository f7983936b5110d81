#pragma once

#include "history/Pattern.h"
#include "solver/Tilings.h"

#include <vector>

namespace ostrivan {

// Which tilings the history already holds: a tiling counts as registered when it equals a
// stored record in any of the record's forms under its board's symmetries, the rule registration
// refuses duplicates by.
class RegisteredTilings
{
public:
    // None registered.
    RegisteredTilings() = default;
    explicit RegisteredTilings(const Tilings& tilings) : m_marks(tilings.size(), false) {}

    // Marks a record's forms (PatternFormsOf). A record that shows no tiling of the game's
    // pieces (damaged, numbered otherwise, or of another board) marks nothing. Answers whether
    // the record itself is a tiling: since every packing of the board is one, that is whether
    // it holds the pieces.
    bool mark(const Tilings& tilings, const PatternForms& forms);

    bool contains(std::size_t tiling) const { return tiling < m_marks.size() && m_marks[tiling]; }
    int count() const { return m_count; }

private:
    std::vector<bool> m_marks;
    int m_count = 0;
};

} // namespace ostrivan
