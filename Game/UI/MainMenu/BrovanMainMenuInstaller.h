#pragma once

#include "Game/UI/BrovanHeader.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/MainMenu/BrovanMainMenu.h"
#include "Game/UI/PlaceholderMenu.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI, after the UI installer: lays out the header bar in the UI system's top bar
// and the main menu in its UI container (each a resource path, "Brovan/UI/Header/Header"), unless the scene
// holds them already; binds the main menu with its controller, and the placeholder menu (the scene's, else the
// one in the menus container) with the controllers of the feature menus not built yet, each giving way to a
// binding made before it.
class BrovanMainMenuInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;
    Platform::Engine::Ref<BrovanMainMenu> mainMenu;
    Platform::Engine::Ref<PlaceholderMenu> placeholderMenu;
    std::string headerLayout;
    std::string mainMenuLayout;

    static void DescribeFields(Platform::Fields::Fields<BrovanMainMenuInstaller>& f) {
        f("uiSystem", &BrovanMainMenuInstaller::uiSystem);
        f("mainMenu", &BrovanMainMenuInstaller::mainMenu);
        f("placeholderMenu", &BrovanMainMenuInstaller::placeholderMenu);
        f("headerLayout", &BrovanMainMenuInstaller::headerLayout);
        f("mainMenuLayout", &BrovanMainMenuInstaller::mainMenuLayout);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    void AddLayouts();
};

// The main menu's components for scene data.
void RegisterMainMenuComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
