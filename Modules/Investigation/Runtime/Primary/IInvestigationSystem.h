#pragma once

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
};

} // namespace Tamsel::Brovan::Investigation
