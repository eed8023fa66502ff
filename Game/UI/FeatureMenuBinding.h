#pragma once

#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/MenuController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// For the installers of the feature menus built above the game's menu layer: the menu found in the menus
// container (named `name`, as its layout's root) as the UI installer binds its own, and its controller also as
// the UI system's menu controller of that name, which sets it up and tears it down in the game's order. False,
// logged, when the container holds no such menu: its controller is left unbound.
template <class Menu, class Controller, class... Interfaces>
bool BindFeatureMenu(Platform::DI::DiContainer& c, Platform::Engine::SceneObject& menus, const std::string& name) {
    if (!BrovanUIInstaller::BindMenu<Menu, Controller, Interfaces...>(c, menus)) {
        Platform::Engine::Log::Error("#UI# The menus container holds no " + name + "; its controller is left unbound");
        return false;
    }
    c.Bind<IMenuController>().WithId(name).template To<Controller>().FromResolve();
    return true;
}

} // namespace Tamsel::Brovan::Game::UI
