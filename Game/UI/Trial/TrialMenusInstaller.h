#pragma once

namespace Platform::DI {
class DiContainer;
}
namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// Binds the three trial menus found in the UI system's menus container with their controllers (each also as
// the UI system's named controller), and the trial's menus and header ports over them when the scene has
// them all; before the trial's own installer, whose stand-ins give way.
void InstallTrialMenus(Platform::DI::DiContainer& container);
void RegisterTrialMenusComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
