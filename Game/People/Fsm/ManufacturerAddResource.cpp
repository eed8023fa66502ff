/*
 * Asks the worker's associated zone for one element; with no zone, or one that is no generator, it
 * just finishes.
 */
#include "Game/People/Fsm/ManufacturerAddResource.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Modules/Zones/Runtime/Secondary/IGeneratorZone.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::People {

void ManufacturerAddResource::OnEnter() {
    if (auto* generator = dynamic_cast<Zones::IGeneratorZone*>(AssociatedZoneOf(Person))) generator->GenerateElement(1);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
