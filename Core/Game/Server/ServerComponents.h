#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core {

// Registers the server connection's scene components: the call engine, the step that stops it, the text
// downloader and the geo-IP lookup.
void RegisterServerComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core
