#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI, after the UI installer has laid out the menus: the welcome-back, VIP and
// video multiplier menus found in the menus container as themselves, each controller once with its interfaces
// (also as the UI system's controller named by its menu), each giving way to a binding made before it.
class WelcomeMenusInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;

    static void DescribeFields(Platform::Fields::Fields<WelcomeMenusInstaller>& f) {
        f("uiSystem", &WelcomeMenusInstaller::uiSystem).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

// The three menus' components and widgets for scene data.
void RegisterWelcomeMenusComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
