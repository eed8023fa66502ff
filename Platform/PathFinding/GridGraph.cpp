/*
 * Loads the map text, parses it and replaces the grid only when both steps succeed, so those who
 * use the graph keep the last good grid through a failed scan.
 */
#include "Platform/PathFinding/GridGraph.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Platform::PathFinding {

bool GridGraph::Scan() {
    std::optional<std::string> text = Engine::Resources::LoadText(mapPath_);
    if (!text) {
        Engine::Log::Error("#PathFinding# no map at \"" + mapPath_ + "\"; the graph keeps its grid");
        return false;
    }
    std::string error;
    std::optional<GridMap> map = GridMap::Parse(*text, error);
    if (!map) {
        Engine::Log::Error("#PathFinding# map \"" + mapPath_ + "\" is not valid (" + error +
                           "); the graph keeps its grid");
        return false;
    }
    // Reached with a fully parsed map, never a partial one.
    grid_ = std::move(map);
    return true;
}

} // namespace Platform::PathFinding
