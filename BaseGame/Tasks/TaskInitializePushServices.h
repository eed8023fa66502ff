#pragma once

#include "BaseGame/Tasks/StepRun.h"
#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Notifications {
class PushMessagingController;
}

namespace Tamsel::Game::Tasks {

// Initialises push messaging and completes when the push service's dependency check answers. The answer may
// come on another thread; the step completes on the main thread (at the next pump of its queue), so that the
// step manager never reads a completion written elsewhere.
class TaskInitializePushServices : public Core::Task {
public:
    Notifications::PushMessagingController* pushMessagingController = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
    void DoStop() override { run.End(); }

private:
    StepRun run;
};

} // namespace Tamsel::Game::Tasks
