#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Pointers/ScreenPointer.h"
#include "Game/UI/Pointers/WorldPointer.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI: puts each popup layout (a resource path, "Brovan/UI/Popups/GenericPopup")
// into the menus container, named as its layout; binds the scene's UI system as the core's and the game's,
// each menu found in the menus container as itself and each menu's controller once, with the interfaces
// features reach it by, the standing dialog service, and the tutorial pointers' services over the scene's
// pointers. A menu the scene lacks leaves its controller unbound.
class BrovanUIInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;
    std::vector<std::string> layouts;
    // The tutorial pointers, on the UI above the menus and in the city; their services are bound when set.
    Platform::Engine::Ref<ScreenPointer> screenPointer;
    Platform::Engine::Ref<WorldPointer> worldPointer;

    static void DescribeFields(Platform::Fields::Fields<BrovanUIInstaller>& f) {
        f("uiSystem", &BrovanUIInstaller::uiSystem).Required();
        f("layouts", &BrovanUIInstaller::layouts);
        f("screenPointer", &BrovanUIInstaller::screenPointer);
        f("worldPointer", &BrovanUIInstaller::worldPointer);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;

    // The menu found under `menus` as itself and its controller once, with the controller's own interfaces,
    // each interface unless bound above the scene; false, binding nothing, when the scene lacks the menu. For the menus
    // of the modules above this one too, whose installers come after this one.
    template <class Menu, class Controller, class... Interfaces>
    static bool BindMenu(Platform::DI::DiContainer& c, Platform::Engine::SceneObject& menus) {
        Menu* found = menus.GetComponentInChildren<Menu>(true);
        if (!found) return false;
        c.Bind<Menu>().FromInstance(*found);
        c.Bind<Controller>().AsSingle();
        (BindControllerUnlessBound<Interfaces, Controller>(c), ...);
        return true;
    }

private:
    template <class Contract, class Controller>
    static void BindControllerUnlessBound(Platform::DI::DiContainer& c) {
        if (!c.HasBinding<Contract>()) c.Bind<Contract>().template To<Controller>().FromResolve();
    }

    void AddLayouts(Platform::Engine::SceneObject& menus) const;
};

} // namespace Tamsel::Brovan::Game::UI
