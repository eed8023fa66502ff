#pragma once

namespace Platform::DI {
class DiContainer;
}
namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// Binds the season menus found in the UI system's menus container with their controllers, each as the UI's
// season offer port and as the UI system's named controller; the ports' stand-ins stay where a menu is missing.
void InstallSeasonMenus(Platform::DI::DiContainer& container);
void RegisterSeasonMenusComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
