#pragma once

namespace Platform::PathFinding {

// A cell of a walkable grid: its column (x) and its row (z), from the grid's origin corner.
struct GridCell {
    int x = 0;
    int z = 0;
    bool operator==(const GridCell&) const = default;
};

} // namespace Platform::PathFinding
