/*
 * Tracks the clients in the building in a map from person id to client, while the people registry
 * creates and removes the persons themselves. Creating and loading take the same path: a person is
 * made from the row for its procedure type, given its data, spawned, and only then entered in the
 * map. Saving walks that map and keeps the clients tied to a zone. Loading looks the saved zones
 * up by id, so the zones must exist before it runs.
 */
#include "Modules/Clients/Runtime/Primary/ClientsSystem.h"

#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/ClientModel.h"
#include "Modules/Clients/Runtime/Secondary/IClientControllerIdProvider.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/Zones/Runtime/Primary/IQueueZone.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeRoom.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <string>

namespace Tamsel::Brovan::Clients {

using Platform::Engine::Log;

ClientsSystem::ClientsSystem(Platform::DI::DiContainer& container)
    : ClientsSystem(container.Resolve<People::IBrovanPeopleSystem>(), container.Resolve<Tamsel::Zones::IZonesSystem>(),
                    container.Resolve<IClientControllerIdProvider>()) {}

void ClientsSystem::Initialize() { clients.clear(); }

// The people registry despawns the clients as it is disposed.
void ClientsSystem::Dispose() { clients.clear(); }

// The client returned is known to the people registry but neither spawned nor in the map; both
// callers do that once its data is set.
ClientController* ClientsSystem::MakeClient(const std::string& procedureType) {
    const std::string staticId = ids.GetClientId(procedureType);
    People::BrovanPeopleController* person = people.CreateController(staticId);
    // The cast gives null both for no person and for a person of another kind, so one check covers
    // both.
    auto* client = dynamic_cast<ClientController*>(person);
    if (!client || !client->clientModel()) {
        Log::Error("#Clients# the row " + staticId + " makes no client");
        // A person of the wrong kind has already been created by the registry and would stay there
        // if it were not removed.
        if (person) people.Remove(*person);
        return nullptr;
    }
    return client;
}

ClientController* ClientsSystem::CreateClient(const std::string& procedureType) {
    ClientController* client = MakeClient(procedureType);
    if (!client) return nullptr;
    // Set before the spawn, so that the type is already readable while the client enters the
    // world.
    client->clientModel()->procedureType = procedureType;
    client->SpawnInWorld();
    clients[client->Id()] = client;
    return client;
}

void ClientsSystem::RemoveClient(ClientController& client) {
    // The id is read from the client, so the entry goes before the registry removes the person.
    clients.erase(client.Id());
    people.Remove(client);
}

ClientsSystemPersistentModel ClientsSystem::GeneratePersistentData() const {
    ClientsSystemPersistentModel record;
    for (const auto& [id, client] : clients) {
        const ClientModel* model = client->clientModel();
        // A client without a zone has no place to be restored to and is left out.
        if (!model || model->associatedZoneId.empty()) continue;
        std::unique_ptr<People::BrovanPeoplePersistentModel> saved = client->GeneratePersistentData();
        if (auto* clientRecord = dynamic_cast<ClientPersistentModel*>(saved.get()))
            record.clients.push_back(*clientRecord);
    }
    return record;
}

// Two plain zones and a queue zone whose line holds 4 give 3 + 4 = 7.
std::int64_t ClientsSystem::PeopleCapacity() const {
    std::int64_t places = 0;
    for (Tamsel::Zones::ZoneController* zone : zones.Find([](const Tamsel::Zones::ZoneController&) { return true; })) {
        // The client a zone serves, and its line.
        places += 1;
        // A zone that is no queue, or has no line yet, adds only its one place; a negative line
        // capacity counts as 0.
        if (auto* queued = dynamic_cast<Zones::IQueueZone*>(zone))
            if (const Tamsel::Queue::QueueController* line = queued->GetZoneQueueSubController().Queue())
                places += std::max(line->Capacity(), 0);
    }
    return places;
}

void ClientsSystem::LoadPersistentData(const ClientsSystemPersistentModel* record) {
    if (!record) return;
    // More clients than the firm has places for (a damaged save of thousands) would only fill the building with
    // people nobody serves, and take minutes to load.
    const std::int64_t capacity = PeopleCapacity();
    // With 500 records and 7 places, 7 are kept. The capacity is a sum of non-negative numbers, so
    // the cast cannot wrap.
    const std::size_t kept =
        static_cast<std::size_t>(std::min<std::int64_t>(capacity, static_cast<std::int64_t>(record->clients.size())));
    if (kept < record->clients.size())
        Log::Warning("#Clients# The save holds " + std::to_string(record->clients.size()) + " clients, past the " +
                     std::to_string(capacity) + " places of the firm's zones: the first " + std::to_string(kept) +
                     " are restored, the others dropped.");
    for (std::size_t i = 0; i < kept; ++i) {
        const ClientPersistentModel& saved = record->clients[i];
        ClientController* client = MakeClient(saved.procedureTypeString);
        // A record that makes no client still uses up its place: records past the limit do not
        // move up.
        if (!client) continue;
        // The record comes first because it fills in the zone id and the processing flag that
        // Reassociate reads.
        client->LoadPersistentData(saved);
        client->SpawnInWorld();
        Reassociate(*client);
        clients[client->Id()] = client;
    }
}

// Turns the saved zone id and flag back into live links to the zone and, for a client being
// served, to its office.
void ClientsSystem::Reassociate(ClientController& client) {
    ClientModel& model = *client.clientModel();
    if (model.associatedZoneId.empty()) return;
    Tamsel::Zones::ZoneController* zone = zones.Find(model.associatedZoneId);
    if (!zone) {
        Log::Error("#Clients# saved zone " + model.associatedZoneId + " names no zone; the client stays unassociated");
        // With the id emptied, the next save leaves this client out.
        model.associatedZoneId.clear();
        model.beingProcessed = false;
        return;
    }
    client.AssociatedZone()->AssociateZone(zone);
    if (!model.beingProcessed) return;
    if (auto* office = dynamic_cast<Zones::IOfficeRoom*>(zone)) {
        office->AssociateClient(client);
        return;
    }
    Log::Error("#Clients# saved zone " + zone->Model().id + " is no office; the client is not being processed");
    // Only the flag is dropped; the client keeps the zone it was just tied to and is saved with
    // it.
    model.beingProcessed = false;
}

} // namespace Tamsel::Brovan::Clients
