// The game's UI in the composed game against the local game server: a gems spend waits behind the scene's
// loading popup, and nothing is sent before the popup has shown.

#include "Core/Game/User/UserModel.h"
#include "Game/Purchases/IPurchasesService.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Popups/LoadingPopup.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;

TEST(GameMenusPlayTest, AGemsSpendWaitsBehindTheScenesLoadingPopup) {
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer* game = play.game();
    ASSERT_NE(game, nullptr);
    auto& ui = game->Resolve<Tamsel::Brovan::Game::UI::BrovanUISystem>();
    auto& popup = game->Resolve<Tamsel::Brovan::Game::UI::LoadingPopup>();
    ASSERT_TRUE(ui.MainMenu() && ui.MainMenu()->IsVisible()) << "the HUD shows after start-up";
    auto& profile = play.project().Resolve<Tamsel::Core::User::UserModel>();
    const auto gems = profile.resources().at("gems").Value();
    ASSERT_GE(gems, 5);
    play.server().TakeLog();

    bool spent = false;
    game->Resolve<Tamsel::Brovan::Game::Purchases::IPurchasesService>().SpendGems(5, [&] { spent = true; });
    std::vector<std::string> routes;
    ASSERT_TRUE(play.WaitUntil([&] {
        for (const auto& request : play.server().TakeLog()) {
            if (request.value("route", nlohmann::json()).is_string()) routes.push_back(request["route"]);
            EXPECT_TRUE(popup.IsVisible()) << "sent before the loading popup had shown";
        }
        return spent && !popup.IsVisible() && ui.IsMenuStackEmpty();
    }));
    EXPECT_EQ(std::count_if(routes.begin(), routes.end(),
                            [](const std::string& route) { return route.ends_with("User/UsePremium"); }),
              1);
    EXPECT_EQ(profile.resources().at("gems").Value(), gems - 5);
    EXPECT_TRUE(ui.MainMenu()->IsVisible()) << "the loading popup leaves the HUD as it is";
}

} // namespace
