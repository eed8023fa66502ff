#pragma once

#include "Modules/PathFinding/Runtime/Primary/IPathfindingSystem.h"

#include <cstdint>

namespace Tamsel::Brovan::Modules::Pathfinding {

// Counts the finished scans only between Initialize and Dispose; Rebuild rescans either way.
class PathfindingSystem final : public IPathfindingSystem {
public:
    PathfindingSystem() = default;
    ~PathfindingSystem() override;
    PathfindingSystem(const PathfindingSystem&) = delete;
    PathfindingSystem& operator=(const PathfindingSystem&) = delete;

    std::int32_t GridVersion() const override { return _gridVersion; }
    // Starts counting from 0, listens for finished scans and rescans the active path finder.
    void Initialize() override;
    // Stops listening for finished scans.
    void Dispose() override;
    void Rebuild() override;

private:
    void OnScanFinished();
    static void ScanActive();

    std::int32_t _gridVersion = 0;
    int _scanListener = 0;
};

} // namespace Tamsel::Brovan::Modules::Pathfinding
