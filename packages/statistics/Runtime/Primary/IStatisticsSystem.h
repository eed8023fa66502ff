#pragma once

namespace Tamsel::Statistics {

// The game's named counters (integers, doubles and floats), saved with the game. Their records go through the
// save's own port; this is the life cycle the game root drives.
class IStatisticsSystem {
public:
    virtual ~IStatisticsSystem() = default;
    // Clears the counters and loads them from the save root in use.
    virtual void Initialize() = 0;
    // Clears them.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Statistics
