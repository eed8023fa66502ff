/*
 * Asks the theatre service to make the characters leave and completes in the same call, without
 * waiting for word that they have gone.
 */
#include "Game/Tasks/TaskSendCharactersToOffice.h"

#include "Modules/Trial/Runtime/Secondary/ITrialTheatreService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskSendCharactersToOffice::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _theatreService = &container.Resolve<Brovan::Trial::ITrialTheatreService>();
}

void TaskSendCharactersToOffice::DoStart() {
    _theatreService->MakeCharactersLeave();
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
