// Where a dropped toolbar docks: the nearest edge within reach, inside the frame's
// client area or just outside it, and nowhere in the middle or far outside.
#include "editor/DockEdge.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(DockEdgeAt, TakesTheNearestEdgeWithinReach) {
    const EdgeArea area{100, 50, 500, 350};  // 400 wide, 300 high
    constexpr int kReach = 20;
    struct Case {
        int x, y;
        std::optional<DockEdge> edge;
    };
    const Case cases[] = {
        {300, 52, DockEdge::Top},      {300, 35, DockEdge::Top},     {300, 30, DockEdge::Top},
        {300, 29, std::nullopt},       {300, 345, DockEdge::Bottom}, {300, 369, DockEdge::Bottom},
        {300, 370, std::nullopt},      {101, 200, DockEdge::Left},   {85, 200, DockEdge::Left},
        {79, 200, std::nullopt},       {499, 200, DockEdge::Right},  {515, 200, DockEdge::Right},
        {300, 200, std::nullopt},      {121, 200, std::nullopt},     {300, 71, std::nullopt},
        // In a corner the nearer edge wins.
        {105, 60, DockEdge::Left},     {110, 52, DockEdge::Top},
    };
    for (const Case& c : cases) EXPECT_EQ(DockEdgeAt(area, c.x, c.y, kReach), c.edge) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace tavrin
