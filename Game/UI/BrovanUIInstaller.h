#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI: puts each popup layout (a resource path, "Brovan/UI/Popups/GenericPopup")
// into the menus container, named as its layout; binds the scene's UI system as the core's and the game's,
// each menu found in the menus container as itself and each menu's controller once, with the interfaces
// features reach it by, the standing dialog service, and last the shop's price texts. A menu the scene lacks
// leaves its controller unbound.
class BrovanUIInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;
    std::vector<std::string> layouts;

    static void DescribeFields(Platform::Fields::Fields<BrovanUIInstaller>& f) {
        f("uiSystem", &BrovanUIInstaller::uiSystem).Required();
        f("layouts", &BrovanUIInstaller::layouts);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    void AddLayouts(Platform::Engine::SceneObject& menus) const;
};

} // namespace Tamsel::Brovan::Game::UI
