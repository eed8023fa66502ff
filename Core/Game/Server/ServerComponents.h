#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core {

// Registers the server connection's scene components: the call engine and the step that stops it.
void RegisterServerComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core
