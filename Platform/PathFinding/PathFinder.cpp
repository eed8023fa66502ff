/*
 * Tracks the active finder and the scan listeners, both shared by all instances, and turns two
 * world points into a list of points to walk. FindPath chooses a graph, puts both ends on walkable
 * cells of its grid, lets GridSearch join them and keeps only the ends and the turns. Each failure
 * on the way becomes a Path with its reason.
 */
#include "Platform/PathFinding/PathFinder.h"

#include "Platform/PathFinding/CallbackList.h"
#include "Platform/PathFinding/GridSearch.h"

#include <optional>
#include <utility>

namespace Platform::PathFinding {
namespace {

PathFinder* active = nullptr;

// A function-local static is built on first use, so listeners can be added before any finder
// exists.
CallbackList<>& Listeners() {
    static CallbackList<> listeners;
    return listeners;
}

// Whether the cell continues the straight line from `before` through `at`.
bool Straight(GridCell before, GridCell at, GridCell after) {
    // Path cells are neighbours, so equal steps mean the same direction.
    return at.x - before.x == after.x - at.x && at.z - before.z == after.z - at.z;
}

} // namespace

void PathFinder::Awake() {
    for (const std::string& map : maps) AddGraph(map);
    if (scanOnAwake) Scan();
}

void PathFinder::OnEnable() { active = this; }

void PathFinder::OnDisable() {
    // Another finder may have been enabled since; disabling this one must not clear that one.
    if (active == this) active = nullptr;
}

PathFinder* PathFinder::Active() { return active; }

void PathFinder::Scan() {
    for (GridGraph& graph : graphs_) graph.Scan();
    Listeners().Invoke();
}

int PathFinder::AddScanListener(std::function<void()> listener) { return Listeners().Add(std::move(listener)); }

void PathFinder::RemoveScanListener(int id) { Listeners().Remove(id); }

// Graphs without a grid are skipped, so the caller may dereference grid() on any result that isn't
// null. Where grids overlap, the graph added first wins.
const GridGraph* PathFinder::GraphFor(const glm::vec3& start) const {
    const GridGraph* first = nullptr;
    for (const GridGraph& graph : graphs_) {
        if (!graph.grid()) continue;
        if (graph.grid()->Contains(graph.grid()->CellAt(start))) return &graph;
        if (!first) first = &graph;
    }
    return first;
}

Path PathFinder::FindPath(const glm::vec3& start, const glm::vec3& end) const {
    const GridGraph* graph = GraphFor(start);
    if (!graph) return Path::Failure(start, end, "No graph has been scanned");
    const GridMap& grid = *graph->grid();
    // An end on a walkable cell is kept as it is; one elsewhere moves to the nearest walkable centre.
    auto place = [&grid](const glm::vec3& point) -> std::optional<std::pair<GridCell, glm::vec3>> {
        const GridCell under = grid.CellAt(point);
        if (grid.IsWalkable(under)) return std::pair{under, point};
        if (std::optional<GridCell> nearest = grid.NearestWalkable(point))
            return std::pair{*nearest, grid.CellCenter(*nearest)};
        return std::nullopt;
    };
    const auto from = place(start);
    const auto to = place(end);
    // Both ends are placed on the same grid, so this happens only when it has no walkable cell at
    // all.
    if (!from || !to) return Path::Failure(start, end, "The graph has no walkable node");
    const std::vector<GridCell> cells = GridSearch::FindPath(grid, from->first, to->first);
    if (cells.empty()) return Path::Failure(start, end, "No path from the start point to the end point");

    Path path;
    path.startPoint = start;
    path.endPoint = end;
    path.vectorPath.push_back(from->second);
    // The first and last cells are left out, as the placed ends stand for them. Cells (0,0),
    // (1,0), (2,0), (2,1) add just the centre of (2,0). A path of one cell skips the loop and
    // still gives two points.
    for (std::size_t i = 1; i + 1 < cells.size(); ++i)
        if (!Straight(cells[i - 1], cells[i], cells[i + 1])) path.vectorPath.push_back(grid.CellCenter(cells[i]));
    path.vectorPath.push_back(to->second);
    return path;
}

} // namespace Platform::PathFinding
