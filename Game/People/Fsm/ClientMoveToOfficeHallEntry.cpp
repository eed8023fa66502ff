/*
 * Supplies the zone, the slot type and the failure events for a walk to the reception's hall; the
 * walking itself belongs to the base class.
 */
#include "Game/People/Fsm/ClientMoveToOfficeHallEntry.h"

#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void ClientMoveToOfficeHallEntry::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("zoneNotFound", zoneNotFound);
    parameters.Bind("slotNotFound", slotNotFound);
}

std::string ClientMoveToOfficeHallEntry::GetZoneId() const {
    Tamsel::Zones::ZoneController* reception = FindReception(zonesSystem);
    // Without a reception the id is empty.
    return reception ? reception->Model().id : std::string();
}

// A person who is no zone client has an empty type and so falls through to TrafficEntry. The
// comparison is exact: "Divorce" would also end there.
Zones::eSlotType ClientMoveToOfficeHallEntry::SlotType() const {
    const auto* client = dynamic_cast<const Zones::IZoneClient*>(Person);
    const std::string type = client ? client->ProcedureType() : std::string();
    if (type == "DIVORCE") return Zones::eSlotType::DivorceEntry;
    if (type == "HACKING") return Zones::eSlotType::HackingEntry;
    return Zones::eSlotType::TrafficEntry;
}

} // namespace Tamsel::Brovan::Game::People
