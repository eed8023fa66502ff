#pragma once

#include "Game/UI/MainMenu/BrovanMainMenu.h"
#include "Game/UI/PlaceholderMenu.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI: the scene's main menu with its controller, and the placeholder menu with
// the controllers of the feature menus not built yet, each giving way to a binding made before it.
class BrovanMainMenuInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanMainMenu> mainMenu;
    Platform::Engine::Ref<PlaceholderMenu> placeholderMenu;

    static void DescribeFields(Platform::Fields::Fields<BrovanMainMenuInstaller>& f) {
        f("mainMenu", &BrovanMainMenuInstaller::mainMenu).Required();
        f("placeholderMenu", &BrovanMainMenuInstaller::placeholderMenu);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

// The main menu's components for scene data.
void RegisterMainMenuComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
