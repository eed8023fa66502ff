/*
 * Asks the current season to start and finishes in the same call, whatever comes of the attempt.
 */
#include "Game/Tasks/TaskTryStartCurrentSeason.h"

#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskTryStartCurrentSeason::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _seasonsSystem = &container.Resolve<Brovan::Season::ISeasonsSystem>();
}

void TaskTryStartCurrentSeason::DoStart() {
    // The pointer is tested as well as HasSeason, so a null CurrentSeason skips the start and the
    // task still completes.
    if (_seasonsSystem->HasSeason())
        if (Brovan::Season::SeasonController* season = _seasonsSystem->CurrentSeason()) season->TryStartSeason(false);
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
