/*
 * Keeps one static pointer that it does not own; the latest UpdateContext call wins, null
 * included.
 */
#include "Core/Game/Injection/InjectionSystem.h"

namespace Tamsel::Core {

Platform::DI::DiContainer* InjectionSystem::container = nullptr;

void InjectionSystem::UpdateContext(Platform::DI::DiContainer* sceneContext) { container = sceneContext; }

Platform::DI::DiContainer* InjectionSystem::Container() { return container; }

} // namespace Tamsel::Core
