/*
 * Looks boards up in kBoardKinds by shape or tag and names the rest from their dimensions; the
 * pointers returned lead into that static table.
 */
#include "board/BoardCatalogue.h"

#include <charconv>

namespace ostrivan {

const BoardKind* FindBoardKind(const BoardShape& shape)
{
    for (const BoardKind& kind : kBoardKinds) {
        if (kind.shape == shape)
            return &kind;
    }
    return nullptr;
}

const BoardKind* FindBoardKind(std::string_view tag)
{
    for (const BoardKind& kind : kBoardKinds) {
        if (kind.tag == tag)
            return &kind;
    }
    return nullptr;
}

std::string BoardTag(const BoardShape& shape)
{
    if (const BoardKind* kind = FindBoardKind(shape))
        return std::string(kind->tag);
    // Rows come first: 7 rows and 9 columns with a blocked value of 24 give "7x9-18".
    std::string tag = std::to_string(shape.rows()) + "x" + std::to_string(shape.columns());
    if (shape.blocked() != 0) {
        char hex[16] = {};
        // to_chars writes no terminator, so the end pointer bounds the append.
        const auto end = std::to_chars(hex, hex + sizeof hex, shape.blocked(), 16).ptr;
        tag += "-";
        tag.append(hex, end);
    }
    return tag;
}

} // namespace ostrivan
