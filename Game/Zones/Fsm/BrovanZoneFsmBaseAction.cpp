/*
 * Gives the zone searches their common ending: a search collects its matches, and Store turns them
 * into a zone id or a not-found event.
 */
#include "Game/Zones/Fsm/BrovanZoneFsmBaseAction.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Zones {

void BrovanZoneFsmBaseAction::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Output("storeZoneId", storeZoneId);
    parameters.Bind("onZoneNotFoundEvent", onZoneNotFoundEvent);
}

void BrovanZoneFsmBaseAction::Store(const std::vector<Tamsel::Zones::ZoneController*>& matches, bool selectRandom) {
    if (matches.empty()) {
        SendEvent(onZoneNotFoundEvent);
    } else {
        // The list is not empty here, so index 0 exists and the draw has a range of at least one.
        const std::size_t at = selectRandom ? static_cast<std::size_t>(DrawIndex(static_cast<int>(matches.size()))) : 0;
        storeZoneId.Set(matches[at]->Model().id);
    }
    Finish();
}

} // namespace Tamsel::Brovan::Game::Zones
