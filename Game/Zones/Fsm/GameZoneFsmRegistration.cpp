/*
 * Ties each of the game's zone searches to the name that graphs use for it.
 */
#include "Game/Zones/Fsm/GameZoneFsmRegistration.h"

#include "Game/Zones/Fsm/ZoneFindAvailableReceptionBooth.h"
#include "Game/Zones/Fsm/ZoneFindFreeByType.h"
#include "Game/Zones/Fsm/ZoneFindOfficeWithoutAssignedCase.h"
#include "Platform/Fsm/ActionRegistry.h"

namespace Tamsel::Brovan::Game::Zones {

void RegisterGameZoneFsmActions() {
    using Platform::Fsm::ActionRegistry;
    // The string is the lookup key, so renaming the class must leave it alone while graphs still
    // use it.
    ActionRegistry::Register<ZoneFindAvailableReceptionBooth>("ZoneFindAvailableReceptionBooth");
    ActionRegistry::Register<ZoneFindFreeByType>("ZoneFindFreeByType");
    ActionRegistry::Register<ZoneFindOfficeWithoutAssignedCase>("ZoneFindOfficeWithoutAssignedCase");
}

} // namespace Tamsel::Brovan::Game::Zones
