#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Core {

class RestartManager;

// A step that drives the restart manager, which it is injected with.
class RestartManagerTask : public Task {
public:
    RestartManager* _restartManager = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
