#include "editor/DockEdge.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace tavrin {

std::optional<DockEdge> DockEdgeAt(const EdgeArea& area, int x, int y, int reach) {
    if (x < area.left - reach || x >= area.right + reach || y < area.top - reach || y >= area.bottom + reach)
        return std::nullopt;
    const std::pair<int, DockEdge> distances[] = {{std::abs(y - area.top), DockEdge::Top},
                                                  {std::abs(area.bottom - 1 - y), DockEdge::Bottom},
                                                  {std::abs(x - area.left), DockEdge::Left},
                                                  {std::abs(area.right - 1 - x), DockEdge::Right}};
    const auto nearest = std::min_element(std::begin(distances), std::end(distances),
                                          [](const auto& a, const auto& b) { return a.first < b.first; });
    if (nearest->first > reach) return std::nullopt;
    return nearest->second;
}

}  // namespace tavrin
