#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Clients {

class ClientController;

// The registry of the clients in the building, by person id.
class IClientsSystem {
public:
    virtual ~IClientsSystem() = default;
    // Creates an empty client registry.
    virtual void Initialize() = 0;
    // Drops the registry.
    virtual void Dispose() = 0;
    // A new client of that type, in the world and registered; null (logged) when none can be made. A registry that
    // makes no clients gives none.
    virtual ClientController* CreateClient(const std::string&) { return nullptr; }
    // Unregisters the client and despawns it.
    virtual void RemoveClient(ClientController&) {}
    virtual std::int32_t NumberOfClients() const { return 0; }
};

} // namespace Tamsel::Brovan::Clients
