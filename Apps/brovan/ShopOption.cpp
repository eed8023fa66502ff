/*
 * Opens the shop on a named section, steps the world until the menu is visible and its scroll has
 * stopped, then prints the scroll position and the UI tree. It needs the game scene's container
 * with both the shop's controller and its menu.
 */
#include "Apps/brovan/ShopOption.h"

#include "Game/UI/Shop/ShopMenu.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"

#include <algorithm>
#include <cstdio>

namespace Brovan::App {

namespace {

constexpr const char* GAME_SCENE = "Brovan - Game";
// Ten seconds of frames: the show and the scroll take well under one.
constexpr int SETTLE_FRAMES = 600;

} // namespace

const std::vector<std::string>& ShopOption::Targets() {
    // The order is part of the meaning: Open casts a name's index to eFocusTarget, so "GACHA" is
    // sent as value 3. Keep the list in step with that enum.
    static const std::vector<std::string> targets{"SALES", "FAMILY", "BUILDERS", "GACHA", "COINS", "NO_ADS"};
    return targets;
}

bool ShopOption::Open(Platform::Engine::World& world, const std::string& target) {
    using Tamsel::Brovan::Game::UI::eFocusTarget;
    const auto& targets = Targets();
    const auto found = std::find(targets.begin(), targets.end(), target);
    Platform::Engine::Scene* scene = world.GetSceneByName(GAME_SCENE);
    Platform::DI::DiContainer* game =
        scene ? Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
    auto* shop = game ? game->TryResolve<Tamsel::Brovan::Game::UI::IShopMenuController>() : nullptr;
    auto* menu = game ? game->TryResolve<Tamsel::Brovan::Game::UI::ShopMenu>() : nullptr;
    // An unknown section name ends here as well, before the index is used.
    if (found == targets.end() || !shop || !menu) {
        std::fprintf(stderr, "brovan: the game has no shop menu to open on %s\n", target.c_str());
        return false;
    }
    shop->Show(static_cast<eFocusTarget>(found - targets.begin()));
    world.RunUntil([&] { return menu->IsVisible() && !menu->IsScrolling(); }, SETTLE_FRAMES);
    // The run also stops when its frames are used up, so the state is tested again.
    if (!menu->IsVisible() || menu->IsScrolling()) {
        std::fprintf(stderr, "brovan: the shop opened on %s did not settle\n", target.c_str());
        return false;
    }
    std::printf("brovan: the shop on %s, scrolled to %.3f\n%s", target.c_str(),
                menu->scrollRect ? menu->scrollRect->verticalNormalizedPosition() : 1.0f,
                Platform::UI::UITree::Dump(world).c_str());
    return true;
}

} // namespace Brovan::App
