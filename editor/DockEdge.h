#pragma once
// Where a toolbar dropped with the mouse docks, in both shells: at the edge of the
// frame's client area nearest to the pointer, when the pointer is within reach of it,
// inside the area or outside; elsewhere it floats.
#include <optional>

namespace tavrin {

enum class DockEdge { Top, Bottom, Left, Right };

struct EdgeArea {
    int left, top, right, bottom;  // right and bottom just past the area
};

// The edge a drop at (x, y) docks at, reach being how near it must be; nothing where
// the toolbar is to float.
std::optional<DockEdge> DockEdgeAt(const EdgeArea& area, int x, int y, int reach);

}  // namespace tavrin
