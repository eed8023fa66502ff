#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

namespace Brovan::App {

// The game's menu stack, found once and held by its liveness-checked reference until a restart makes it anew.
// The run looks at the top of the stack every frame: a search of the whole world each time cost more than the
// frame itself.
class TopMenu {
public:
    explicit TopMenu(const Platform::Engine::World& world) : world(&world) {}

    Tamsel::Brovan::Game::UI::BrovanUISystem* UISystem() {
        auto* ui = uiSystem.Get();
        if (!ui && (ui = world->FindObjectOfType<Tamsel::Brovan::Game::UI::BrovanUISystem>()))
            uiSystem = Platform::Engine::Ref<Tamsel::Brovan::Game::UI::BrovanUISystem>(ui);
        return ui;
    }

    // Whether the menu on top is a T: only then is the menu worth looking for.
    template <class T>
    bool Is() {
        auto* ui = UISystem();
        return ui && dynamic_cast<T*>(ui->TopMostMenu()) != nullptr;
    }

private:
    const Platform::Engine::World* world;
    Platform::Engine::Ref<Tamsel::Brovan::Game::UI::BrovanUISystem> uiSystem;
};

} // namespace Brovan::App
