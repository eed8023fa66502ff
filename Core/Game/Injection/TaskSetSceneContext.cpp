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

} // namespace Tamsel::Core
