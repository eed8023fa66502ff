/*
 * Adds the current season's id to a season call, on top of what the base call injects.
 */
#include "Game/Season/Services/SeasonCalls.h"

#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

void CallSeason::Inject(Platform::DI::DiContainer& container) {
    CallProfileBase::Inject(container);
    const auto* seasons = container.TryResolve<Brovan::Season::ISeasonsSystem>();
    // A missing seasons system counts as no season: both leave this null, and the parameter is
    // still added.
    const Brovan::Season::SeasonController* season = seasons ? seasons->CurrentSeason() : nullptr;
    AddParameter("season", season ? season->Id() : std::string());
}

} // namespace Tamsel::Brovan::Game::Season
