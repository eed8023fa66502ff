#pragma once

#include "Platform/PathFinding/GridMap.h"

#include <optional>
#include <string>
#include <utility>

namespace Platform::PathFinding {

// One graph of a path finder: the resource path of its map (under Data/) and the grid read from it at the
// last scan that succeeded.
class GridGraph {
public:
    explicit GridGraph(std::string mapPath) : mapPath_(std::move(mapPath)) {}

    const std::string& mapPath() const { return mapPath_; }
    // None until a scan has read the map.
    const std::optional<GridMap>& grid() const { return grid_; }

    // Reads the map again. A map that cannot be read or is not valid leaves the grid as it was; the error is
    // logged and false returned.
    bool Scan();

private:
    std::string mapPath_;
    std::optional<GridMap> grid_;
};

} // namespace Platform::PathFinding
