/*
 * Gathers the zones that can accept a client in their queue and leaves the choice to Store. The
 * test is the queue's own answer; no assigned case is looked at here.
 */
#include "Game/Zones/Fsm/ZoneFindOfficeWithoutAssignedCase.h"

#include "Modules/Zones/Runtime/Secondary/IOfficeClientQueue.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Zones {

void ZoneFindOfficeWithoutAssignedCase::Bind(Platform::Fsm::ActionParameters& parameters) {
    BrovanZoneFsmBaseAction::Bind(parameters);
    parameters.Bind("selectRandom", selectRandom, false);
}

void ZoneFindOfficeWithoutAssignedCase::OnEnter() {
    std::vector<Tamsel::Zones::ZoneController*> offices;
    if (zonesSystem)
        offices = zonesSystem->Find([](const Tamsel::Zones::ZoneController& zone) {
            // The cast goes to an interface, so a zone of any class that implements the queue can
            // match; others give null and drop out.
            const auto* office = dynamic_cast<const Brovan::Zones::IOfficeClientQueue*>(&zone);
            return office && office->CanAcceptClientInQueue();
        });
    Store(offices, selectRandom.Value());
}

} // namespace Tamsel::Brovan::Game::Zones
