#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI, after the UI installer has laid out the menus: the lawyer draft found in
// the menus container, its controller as the main menu's draft controller and as the UI system's "LawyerDraftMenu",
// and the menus that the lawyers' events refresh.
class LawyerMenusInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;

    static void DescribeFields(Platform::Fields::Fields<LawyerMenusInstaller>& f) {
        f("uiSystem", &LawyerMenusInstaller::uiSystem).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

void RegisterLawyerMenusComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
