/*
 * Remembers the container it is injected from, publishes it when the task starts and completes at
 * once.
 */
#include "Core/Game/Injection/TaskSetSceneContext.h"

#include "Core/Game/Injection/InjectionSystem.h"

namespace Tamsel::Core {

void TaskSetSceneContext::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    sceneContext = &container;
}

void TaskSetSceneContext::DoStart() {
    InjectionSystem::UpdateContext(sceneContext);
    Complete();
}

void TaskSetSceneContext::OnDestroy() {
    Task::OnDestroy();
    // Another scene may have published its own container since, and that one must stay.
    if (sceneContext && InjectionSystem::Container() == sceneContext) InjectionSystem::UpdateContext(nullptr);
}

} // namespace Tamsel::Core
