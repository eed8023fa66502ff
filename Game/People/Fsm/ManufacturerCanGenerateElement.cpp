/*
 * Asks the worker's generator once, on entry, and passes the answer to the graph as one of two
 * events.
 */
#include "Game/People/Fsm/ManufacturerCanGenerateElement.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Modules/Zones/Runtime/Secondary/IGeneratorZone.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::People {

void ManufacturerCanGenerateElement::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yes", yes);
    parameters.Bind("no", no);
}

void ManufacturerCanGenerateElement::OnEnter() {
    auto* generator = dynamic_cast<Zones::IGeneratorZone*>(AssociatedZoneOf(Person));
    // The cast gives null both for no zone and for a zone of another kind.
    if (!generator) return;
    SendEvent(generator->CanGenerateElements() ? yes : no);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
