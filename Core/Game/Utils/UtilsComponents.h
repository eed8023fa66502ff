#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core::Game::Utils {

// The utilities placed in scenes (the drag-to-turn component), for scene data.
void RegisterUtilsComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core::Game::Utils
