#pragma once

namespace Platform::DI {
class DiContainer;
}
namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// Binds the investigations menu found in the UI system's menus container with its controller (also as the UI
// system's named controller and the investigations' menu port); a scene without the menu keeps the stand-in.
void InstallInvestigationMenus(Platform::DI::DiContainer& container);
void RegisterInvestigationMenusComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
