#pragma once

namespace Tamsel::Brovan::Flags {

// One-time facts as booleans grouped by context, saved with the game.
class IFlagsProviderService {
public:
    virtual ~IFlagsProviderService() = default;
    // Creates an empty flag table.
    virtual void Initialize() = 0;
    // Clears it.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Flags
