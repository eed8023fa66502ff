#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core {

// Registers the kernel's scene components (Kernel, SceneController and the generic steps) and the step
// machinery's (RegisterTaskComponents).
void RegisterKernelComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core
