#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Frameworks::MVC {
class PooledByTypeController;
}

namespace Tamsel::Game::Tasks {

// Initialises the pooled views by type, once per process.
class TaskInitControllers : public Core::Task {
public:
    Frameworks::MVC::PooledByTypeController* pooledByTypeController = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Game::Tasks
