#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Core {

// Makes its scene's container the current one (InjectionSystem). The scene's context is the container that
// injected the step's scene. When the step goes with its scene, a slot still holding that scene's container is
// cleared, since the container goes too.
class TaskSetSceneContext : public Task {
public:
    Platform::DI::DiContainer* sceneContext = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
    void OnDestroy() override;
};

} // namespace Tamsel::Core
