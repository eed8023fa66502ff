/*
 * Keeps a list of the room's child zones of one controller type and searches it for a cubicle that
 * can take work. The list changes only on a logic refresh, while the search reads each cubicle's
 * live state at the call.
 */
#include "Game/Zones/OfficeRoom/ParalegalRoomController.h"

#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Zones {

void ParalegalRoomController::RefreshZoneLogicInternal() {
    BrovanZoneController::RefreshZoneLogicInternal();
    cubicles = GameChildren();
    // A child without a model is dropped here, before its static model would be read.
    std::erase_if(cubicles, [](const Brovan::Zones::BrovanZoneController* child) {
        const Brovan::Zones::BrovanZoneModel* model = child->brovanModel();
        return !model || model->brovanStaticModel().controllerType != Brovan::Zones::BrovanZonesConstants::CUBICLE_TYPE;
    });
}

Brovan::Zones::BrovanZoneController* ParalegalRoomController::GetFreeCubicle() const {
    const auto free = std::find_if(cubicles.begin(), cubicles.end(), [](const Brovan::Zones::BrovanZoneController* c) {
        // A cubicle without a timed-jobs part counts as free, and testing for that part first
        // keeps TimedJobs from being asked for where there is none.
        return c->IsBuilt() && !(c->HasTimedJobs() && c->TimedJobs().HasRunningJobs());
    });
    return free == cubicles.end() ? nullptr : *free;
}

} // namespace Tamsel::Brovan::Game::Zones
