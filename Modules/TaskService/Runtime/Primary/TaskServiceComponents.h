#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Kernel::Tasking {

// The routine runner and its installer, for scene data.
void RegisterTaskServiceComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Kernel::Tasking
