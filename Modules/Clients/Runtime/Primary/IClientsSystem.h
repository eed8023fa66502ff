#pragma once

namespace Tamsel::Brovan::Clients {

// The registry of the clients in the building, by person id.
class IClientsSystem {
public:
    virtual ~IClientsSystem() = default;
    // Creates an empty client registry.
    virtual void Initialize() = 0;
    // Drops the registry.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Clients
