/*
 * Passes an event from a person's machine to the employee of the person's zone and finishes at
 * once, whether or not the event could be delivered.
 */
#include "Game/People/Fsm/PeopleSendEventToAssociatedZoneEmployee.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Modules/Zones/Runtime/Secondary/IEmployeeZoneEvents.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleSendEventToAssociatedZoneEmployee::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("eventToSend", eventToSend);
}

void PeopleSendEventToAssociatedZoneEmployee::OnEnter() {
    // A cast of null gives null, so a person without a zone and a zone without employee events are
    // both skipped here.
    if (auto* zone = dynamic_cast<Zones::IEmployeeZoneEvents*>(AssociatedZoneOf(Person)))
        zone->SendEventToEmployee(eventToSend.Value());
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
