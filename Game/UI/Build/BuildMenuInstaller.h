#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI, after the UI installer has laid out the menus: the build menu found in the
// menus container as itself, its controller (also as the UI system's "BuildMenu" controller), the builders-busy
// data, and the zones' menus on this UI, each giving way to a binding made before it.
class BuildMenuInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;

    static void DescribeFields(Platform::Fields::Fields<BuildMenuInstaller>& f) {
        f("uiSystem", &BuildMenuInstaller::uiSystem).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

// The build menu's components for scene data.
void RegisterBuildMenuComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
