#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}

namespace Tamsel::Brovan::Game::Tasks {

// Allows tutorials to start, then tries to start the first whose conditions hold; completes.
class TaskTryStartTutorial : public Core::Task {
public:
    Tutorial::IBrovanTutorialsHelper* _tutorialsHelper = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
