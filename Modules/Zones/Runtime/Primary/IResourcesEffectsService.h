#pragma once

namespace Tamsel::Brovan::Zones {

// Bursts of particles that fly to the header's counters (and, for money, credit it when they land).
class IResourcesEffectsService {
public:
    virtual ~IResourcesEffectsService() = default;
    // Measures its canvas and hides its effect object.
    virtual void Initialize() = 0;
    // Drops the canvas reference.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Zones
