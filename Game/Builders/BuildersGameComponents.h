#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::Builders {

// The builders' scene components by name: "BuilderView" and "BrovanBuildersInstaller".
void RegisterBuildersGameComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::Builders
