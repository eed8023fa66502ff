#pragma once

#include "Modules/Clients/Runtime/Primary/ClientsSystemPersistentModel.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"

#include <cstdint>
#include <map>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::People {
class IBrovanPeopleSystem;
}

namespace Tamsel::Brovan::Clients {

class IClientControllerIdProvider;

// The clients in the building by person id: made through the people registry for a procedure type, removed
// when their machine disposes them, saved when a zone holds them and restored into their zones.
class ClientsSystem : public IClientsSystem {
public:
    ClientsSystem(People::IBrovanPeopleSystem& people, const Tamsel::Zones::IZonesSystem& zones,
                  const IClientControllerIdProvider& ids)
        : people(people), zones(zones), ids(ids) {}
    explicit ClientsSystem(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    ClientController* CreateClient(const std::string& procedureType) override;
    void RemoveClient(ClientController& client) override;
    std::int32_t NumberOfClients() const override { return static_cast<std::int32_t>(clients.size()); }
    const std::map<std::int32_t, ClientController*>& Clients() const { return clients; }

    ClientsSystemPersistentModel GeneratePersistentData() const;
    // A null record restores nobody. The clients past the firm's people capacity are dropped (logged).
    void LoadPersistentData(const ClientsSystemPersistentModel* record);
    // The clients the firm's zones can hold at once: one served by each zone and its line's places.
    std::int64_t PeopleCapacity() const;

private:
    // A registered client of the row for that type; null (logged) when the row makes none.
    ClientController* MakeClient(const std::string& procedureType);
    void Reassociate(ClientController& client);

    People::IBrovanPeopleSystem& people;
    const Tamsel::Zones::IZonesSystem& zones;
    const IClientControllerIdProvider& ids;
    std::map<std::int32_t, ClientController*> clients;
};

} // namespace Tamsel::Brovan::Clients
