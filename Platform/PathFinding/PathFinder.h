#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/PathFinding/GridGraph.h"
#include "Platform/PathFinding/Path.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Platform::PathFinding {

// The path-finding instance of a scene: its walkable graphs and the search over them. The instance enabled
// last is the active one, which path requesters search and which the game rescans. Searches run on the main
// thread when a requester answers (PathRequester); a scan reads every graph's map again, at once, and then
// tells the scan listeners.
class PathFinder : public Engine::ClonableComponent<PathFinder> {
public:
    // Whether the graphs are scanned when the component wakes.
    bool scanOnAwake = true;
    // The resource paths of the maps it wakes with (scene data), one graph each.
    std::vector<std::string> maps;

    // A graph read from the map at this resource path (Data/PathFinding/README.md); scanned with the others.
    void AddGraph(std::string mapPath) { graphs_.emplace_back(std::move(mapPath)); }
    const std::vector<GridGraph>& graphs() const { return graphs_; }

    // Reads every graph's map again (a graph whose map fails keeps its grid, with the error logged), then tells
    // every scan listener, also when a map failed: the scan is over either way.
    void Scan();

    // A path from `start` to `end` on the graph whose grid holds the start (else the first scanned one), now.
    // Ends off the walkable cells move to the nearest walkable cell's centre; ends on them are kept as given.
    Path FindPath(const glm::vec3& start, const glm::vec3& end) const;

    // The active instance; nullptr when none is enabled.
    static PathFinder* Active();

    // Told after every scan of any instance. Returns an id for RemoveScanListener; safe to add or remove
    // while listeners are being told (a listener removed then is not told).
    static int AddScanListener(std::function<void()> listener);
    static void RemoveScanListener(int id);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const GridGraph* GraphFor(const glm::vec3& start) const;

    std::vector<GridGraph> graphs_;
};

} // namespace Platform::PathFinding
