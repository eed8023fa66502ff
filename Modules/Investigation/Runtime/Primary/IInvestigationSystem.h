#pragma once

#include <string>

namespace Tamsel::Brovan::Investigation {

// The game's research tree.
class IInvestigationSystem {
public:
    virtual ~IInvestigationSystem() = default;
    // Generates the investigations, resolves their hierarchy and subscribes to the investigators resource.
    virtual void Initialize() = 0;
    // Ticks every investigation.
    virtual void Tick(float deltaTime) = 0;
    // Disposes every investigation and empties the registry.
    virtual void Dispose() = 0;
    // Whether the investigation of that id is unlocked; none is before the investigations land.
    virtual bool IsInvestigationUnlocked(const std::string&) const { return false; }
};

} // namespace Tamsel::Brovan::Investigation
