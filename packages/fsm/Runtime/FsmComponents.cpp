/*
 * Hands three component types to the registry it is given, each under the string that stands for
 * it there, and keeps no state of its own.
 */
#include "packages/fsm/Runtime/FsmComponents.h"

#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/fsm/Runtime/Fsm.h"
#include "Platform/Fsm/MachineComponent.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Fsm {

void RegisterFsmComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<Platform::Fsm::MachineComponent>("MachineComponent");
    registry.Register<Tamsel::Fsm::Fsm>("Fsm");
    registry.Register<AsyncLoadedFsm>("AsyncLoadedFsm");
}

} // namespace Tamsel::Fsm
