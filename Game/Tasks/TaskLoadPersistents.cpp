/*
 * Restores the game systems from the save root in a routine. DoStart() only starts Restore(),
 * which asks the load service for its task, waits for it and then completes the step. The save
 * must already be loaded, as the root is read when the routine runs.
 */
#include "Game/Tasks/TaskLoadPersistents.h"

#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/BrovanPersistentModelLoadService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Routines/ComponentRoutines.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskLoadPersistents::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _loadService = &container.Resolve<BrovanPersistentModelLoadService>();
    _saveService = &container.Resolve<Save::ISaveService>();
}

void TaskLoadPersistents::DoStart() { Platform::Routines::StartRoutine(*this, Restore()); }

Platform::Routines::Routine TaskLoadPersistents::Restore() {
    Platform::Async::Task<> restored =
        _loadService->LoadPersistentData(_saveService->GetPersistentModel<BrovanGamePersistentModel>());
    co_await restored;
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
