#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::Tasks {

// Registers the game scene's and the court scenes' steps under their class names.
void RegisterGameTasksComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::Tasks
