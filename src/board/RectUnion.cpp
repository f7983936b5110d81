/*
 * Sweeps down the sorted top and bottom edges of the rectangles to cut their union into disjoint
 * pieces. No rectangle starts or ends between two neighbouring edges, so one list of merged column
 * runs describes the whole band. Those runs either lengthen the rectangles of the band above or
 * are added as new ones.
 */
#include "board/RectUnion.h"

#include <algorithm>
#include <utility>

namespace ostrivan {

std::vector<PixelRect> DisjointUnion(std::span<const PixelRect> rects)
{
    std::vector<int> edges;
    edges.reserve(rects.size() * 2);
    for (const PixelRect& r : rects) {
        if (!r.empty()) {
            edges.push_back(r.y);
            edges.push_back(r.y + r.height);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<PixelRect> out;
    // The column runs of the band above and where its rectangles start in `out`.
    std::vector<std::pair<int, int>> above;
    std::size_t aboveFirst = 0;
    std::vector<std::pair<int, int>> runs;
    // Rectangles at y 0 and y 2, each 4 high, give the edges 0, 2, 4, 6 and so three bands.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i];
        const int bottom = edges[i + 1];
        runs.clear();
        for (const PixelRect& r : rects) {
            if (!r.empty() && r.y <= top && r.y + r.height >= bottom) {
                runs.emplace_back(r.x, r.x + r.width);
            }
        }
        std::sort(runs.begin(), runs.end());
        // Overlapping or touching runs become one.
        std::size_t kept = 0;
        for (const auto& run : runs) {
            // With runs sorted by left end, only the last kept one can meet the next. Right ends
            // are exclusive, so 0..3 and 3..5 touch and become 0..5.
            if (kept > 0 && run.first <= runs[kept - 1].second) {
                runs[kept - 1].second = std::max(runs[kept - 1].second, run.second);
            } else {
                runs[kept++] = run;
            }
        }
        runs.resize(kept);
        if (!runs.empty() && runs == above) {
            // Bands are consecutive, so the band above ends where this one starts.
            for (std::size_t k = aboveFirst; k < out.size(); ++k) {
                out[k].height += bottom - top;
            }
            continue;
        }
        aboveFirst = out.size();
        for (const auto& [left, right] : runs) {
            out.push_back(PixelRect{left, top, right - left, bottom - top});
        }
        // A band that nothing covers leaves this empty, so equal columns below a gap start new
        // rectangles instead of stretching across it.
        above = runs;
    }
    return out;
}

} // namespace ostrivan
