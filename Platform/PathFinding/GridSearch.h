#pragma once

#include "Platform/PathFinding/GridCell.h"
#include "Platform/PathFinding/GridMap.h"

#include <vector>

namespace Platform::PathFinding {

// A* over a grid's walkable cells. Moves go to the 8 neighbours; a diagonal move needs both cells beside it
// walkable, so that a path never cuts a blocked corner. Costs are whole numbers (10 straight, 14 diagonal)
// with the octile distance as the estimate, and ties between open cells go to the lower estimate to the
// goal, then to the lower cell index in row order: the same grid and ends give the same path on every
// machine.
class GridSearch {
public:
    // The cells from `start` to `goal`, both included; empty when either is not walkable or the goal cannot
    // be reached.
    static std::vector<GridCell> FindPath(const GridMap& grid, GridCell start, GridCell goal);
};

} // namespace Platform::PathFinding
