/*
 * Loads the save through callbacks: DoStart() initialises the save service, passes this step as
 * the listener and returns, and the step stays open until a listener method completes it.
 */
#include "Game/Tasks/TaskLoadData.h"

#include "Game/Save/BrovanSaveVersionRules.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskLoadData::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    saveService = &container.Resolve<Save::ISaveService>();
}

void TaskLoadData::DoStart() {
    saveService->Initialize();
    saveService->Load(this);
}

void TaskLoadData::OnSaveDataLoadFinished(Save::GamePersistentModelBase&) {
    // Applied before Complete(), so whatever follows this step sees the adjusted save.
    BrovanSaveVersionRules::ApplyLoadedVersion(*saveService);
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
