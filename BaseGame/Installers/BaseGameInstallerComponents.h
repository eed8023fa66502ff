#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Game {

// The base game's scene installers, with the pooled controllers they bind, for scene data.
void RegisterBaseGameInstallerComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Game
