#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// Binds the season menus found in the UI system's menus container with their controllers, each as the UI system's
// named controller (the offer menus' also as the UI's offer ports), and the season's menus port over them; the
// stand-ins stay where a menu is missing.
void InstallSeasonMenus(Platform::DI::DiContainer& container);

// The same from the scene: after the UI's installer (which adds the layouts) and before the main menu's, whose
// stand-ins of the season offer ports give way to these.
class SeasonMenusInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;

    static void DescribeFields(Platform::Fields::Fields<SeasonMenusInstaller>& f) {
        f("uiSystem", &SeasonMenusInstaller::uiSystem).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override { InstallSeasonMenus(container); }
};

void RegisterSeasonMenusComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
