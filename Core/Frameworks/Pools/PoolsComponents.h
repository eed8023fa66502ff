#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core::Game::Utils::Pools {

// The pool placed in scenes, for scene data.
void RegisterPoolsComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core::Game::Utils::Pools
