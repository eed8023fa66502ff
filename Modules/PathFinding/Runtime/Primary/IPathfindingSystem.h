#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Modules::Pathfinding {

// The game's path finding: rescans the walkable graphs of the active path finder and counts finished scans.
class IPathfindingSystem {
public:
    virtual ~IPathfindingSystem() = default;

    // The number of scans finished since Initialize.
    virtual std::int32_t GridVersion() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Rescans every graph of the active path finder, when there is one.
    virtual void Rebuild() = 0;
};

} // namespace Tamsel::Brovan::Modules::Pathfinding
