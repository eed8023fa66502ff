/*
 * Gathers a court step's zone views by searching for components under the court view's game
 * object. The search runs afresh at each call, and the pointers returned are not owned by the
 * caller.
 */
#include "Game/Tasks/CourtTask.h"

#include "Modules/Trial/Runtime/Primary/CourtView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Tasks {

std::vector<Brovan::Zones::BrovanZoneView*> CourtTask::CourtZoneViews() const {
    const Brovan::Trial::CourtView* court = _courtView.Get();
    if (!court) {
        Platform::Engine::Log::Error("#Court# The step " + ToString() + " has no court view.", this);
        return {};
    }
    return court->gameObject().GetComponentsInChildren<Brovan::Zones::BrovanZoneView>();
}

} // namespace Tamsel::Brovan::Game::Tasks
