#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game {
class BrovanPersistentModelLoadService;
}

namespace Tamsel::Brovan::Game::Tasks {

// Hands the save root in use back to the game systems (the city first, then every system in its fixed
// order) and completes once they all have it. A restore that fails leaves the step incomplete (logged).
class TaskLoadPersistents : public Core::Task {
public:
    BrovanPersistentModelLoadService* _loadService = nullptr;
    Save::ISaveService* _saveService = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;

private:
    Platform::Routines::Routine Restore();
};

} // namespace Tamsel::Brovan::Game::Tasks
