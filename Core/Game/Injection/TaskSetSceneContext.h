#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Core {

// Makes its scene's container the current one (InjectionSystem). The scene's context is the container that
// injected the step's scene.
class TaskSetSceneContext : public Task {
public:
    Platform::DI::DiContainer* sceneContext = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Core
