#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// The game's UI system, menus, popups, animations and buttons, for scene data under their class names.
void RegisterGameUIComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
