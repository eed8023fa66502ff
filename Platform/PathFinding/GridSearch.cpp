/*
 * Finds a cheapest path between two cells with A*, working on row-order cell indices. FindPath
 * keeps a cost, a parent and a closed mark per cell, next to a queue of open entries ordered by
 * cost so far plus Estimate. A cell whose cost improves is pushed again instead of being changed
 * in the queue, so outdated entries are skipped when popped. The path is read backwards through
 * the parents and then reversed. All working state is local to the call.
 */
#include "Platform/PathFinding/GridSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <queue>
#include <tuple>

namespace Platform::PathFinding {
namespace {

constexpr int StraightCost = 10;
constexpr int DiagonalCost = 14;
constexpr int Unreached = std::numeric_limits<int>::max();

// Straight neighbours first, then diagonals; each diagonal names the two straight steps it passes between.
constexpr int Dx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int Dz[8] = {0, 0, 1, -1, 1, 1, -1, -1};

// The shorter side is walked diagonally and the rest straight: dx 4 and dz 2 give 10 * 4 + 4 * 2 =
// 48, the same as two diagonals and two straights. Walls can only add to that, so the estimate
// never exceeds the true cost.
int Estimate(GridCell from, GridCell to) {
    const int dx = std::abs(from.x - to.x), dz = std::abs(from.z - to.z);
    return StraightCost * std::max(dx, dz) + (DiagonalCost - StraightCost) * std::min(dx, dz);
}

struct Open {
    int f;
    int h;
    int index;
    int g;
    // The queue pops the greatest, so the order is reversed: lowest f, then lowest h, then lowest index.
    bool operator<(const Open& other) const { return std::tie(f, h, index) > std::tie(other.f, other.h, other.index); }
};

} // namespace

std::vector<GridCell> GridSearch::FindPath(const GridMap& grid, GridCell start, GridCell goal) {
    if (!grid.IsWalkable(start) || !grid.IsWalkable(goal)) return {};
    const std::size_t cells = static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(grid.height());
    std::vector<int> cost(cells, Unreached);
    std::vector<int> parent(cells, -1);
    std::vector<std::uint8_t> closed(cells, 0);
    std::priority_queue<Open> open;

    const int startIndex = grid.Index(start), goalIndex = grid.Index(goal);
    cost[static_cast<std::size_t>(startIndex)] = 0;
    open.push({Estimate(start, goal), Estimate(start, goal), startIndex, 0});
    while (!open.empty()) {
        const Open current = open.top();
        open.pop();
        const std::size_t at = static_cast<std::size_t>(current.index);
        if (closed[at] || current.g != cost[at]) continue; // a stale entry
        // The search ends when the goal is popped, not when it is first reached, since a cheaper
        // way to it may still be open.
        if (current.index == goalIndex) break;
        closed[at] = 1;
        const GridCell cell = grid.CellOf(current.index);
        for (int d = 0; d < 8; ++d) {
            const GridCell next{cell.x + Dx[d], cell.z + Dz[d]};
            if (!grid.IsWalkable(next)) continue;
            const bool diagonal = d >= 4;
            if (diagonal && (!grid.IsWalkable({cell.x + Dx[d], cell.z}) || !grid.IsWalkable({cell.x, cell.z + Dz[d]})))
                continue;
            const std::size_t to = static_cast<std::size_t>(grid.Index(next));
            const int g = current.g + (diagonal ? DiagonalCost : StraightCost);
            // An equal cost doesn't replace the parent: the first way found stays, which keeps the
            // result repeatable.
            if (closed[to] || g >= cost[to]) continue;
            cost[to] = g;
            parent[to] = current.index;
            const int h = Estimate(next, goal);
            open.push({g + h, h, static_cast<int>(to), g});
        }
    }
    if (cost[static_cast<std::size_t>(goalIndex)] == Unreached) return {};

    std::vector<GridCell> path;
    // The start's parent stays -1 because no move can beat its cost of 0, and that ends the walk.
    // A start equal to the goal gives a path of one cell.
    for (int index = goalIndex; index != -1; index = parent[static_cast<std::size_t>(index)])
        path.push_back(grid.CellOf(index));
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace Platform::PathFinding
