#pragma once

#include "Core/Game/Tasks/Task.h"
#include "packages/savecore/Runtime/Primary/ISaveDataEventListener.h"

namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game::Tasks {

// Starts the save service and loads the player's save (the newer of the local file and the server's copy);
// completes on whichever outcome the load reports. A save of an older game (version 0) becomes a new game
// still marked 0, so that the offline step shows the new-version popup instead of offline earnings. A save
// that cannot be read still completes the step: the game goes on with the root the save service holds.
class TaskLoadData : public Core::Task, public Save::ISaveDataEventListener {
public:
    Save::ISaveService* saveService = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

    void OnSaveDataLoadFinished(Save::GamePersistentModelBase& saveModel) override;
    void OnSaveDataLoadFailed() override { Complete(); }
    void OnSaveDataSaveFinished() override { Complete(); }
    void OnSaveDataSaveFailed() override { Complete(); }

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
