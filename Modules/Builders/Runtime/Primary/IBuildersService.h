#pragma once

namespace Tamsel::Brovan::Builders {

// The builder teams that work on zones under construction.
class IBuildersService {
public:
    virtual ~IBuildersService() = default;
    // Creates the builder list and initialises the builder views pool.
    virtual void Initialize() = 0;
    // Reads the builders resource amount, subscribes to its changes, puts idle builders to work on zones
    // under construction and rests the others.
    virtual void StartService() = 0;
    // Unsubscribes, clears the builders and disposes the views pool.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Builders
