#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Queue {

// The queue's scene components, for scene data.
void RegisterQueueComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Queue
