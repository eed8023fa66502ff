#pragma once

#include "Game/UI/MenuController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// For the installers of the feature menus built above the game's menu layer: the menu found in the menus
// container (named `name`, as its layout's root) bound as itself; its controller once, under the interfaces
// features reach it by (each giving way to a binding made above the scene) and as the UI system's menu
// controller of that name, which sets it up and tears it down in the game's order. False, logged, when the
// container holds no such menu: its controller is left unbound.
template <class Menu, class Controller, class... Interfaces>
bool BindFeatureMenu(Platform::DI::DiContainer& c, Platform::Engine::SceneObject& menus, const std::string& name) {
    Menu* found = menus.GetComponentInChildren<Menu>(true);
    if (!found) {
        Platform::Engine::Log::Error("#UI# The menus container holds no " + name + "; its controller is left unbound");
        return false;
    }
    c.Bind<Menu>().FromInstance(*found);
    c.Bind<Controller>().AsSingle();
    c.Bind<IMenuController>().WithId(name).template To<Controller>().FromResolve();
    ((c.HasBinding<Interfaces>() ? void() : void(c.Bind<Interfaces>().template To<Controller>().FromResolve())), ...);
    return true;
}

} // namespace Tamsel::Brovan::Game::UI
