/*
 * Enters the queue's view in a component registry under the type name scene data gives for it.
 */
#include "packages/queue/Runtime/Primary/QueueComponents.h"

#include "packages/queue/Runtime/Secondary/QueueView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Queue {

void RegisterQueueComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<QueueView>("QueueView");
}

} // namespace Tamsel::Queue
