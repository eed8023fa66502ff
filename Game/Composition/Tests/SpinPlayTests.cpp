// Lawyer spins in the composed game against the local game server, with the demo's spin rows: until the lawyers
// are bound, their stand-in hires nobody, so the result menu finds no lawyer and stays closed.

#include "Core/Game/User/UserModel.h"
#include "Game/Gacha/BrovanGachaSpinSystem.h"
#include "Game/Gacha/LawyerGachaMenuController.h"
#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Game/Model/Rows/BrovanGachaSpinStaticModel.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;
using namespace Tamsel::Brovan::Game::Gacha;

TEST(SpinPlayTest, TheDemoSpinsLaunchPaidAndFreeThroughTheGamesBindings) {
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer* game = play.game();
    ASSERT_NE(game, nullptr);
    auto& adapter = game->Resolve<UIGachaSpinAdapter>();
    auto& spins = game->Resolve<BrovanGachaSpinSystem>();
    auto* menus = dynamic_cast<RecordingGachaMenus*>(&game->Resolve<IGachaMenus>());
    auto* resultMenu = dynamic_cast<LawyerGachaMenuController*>(&game->Resolve<ILawyerGachaMenuController>());
    ASSERT_NE(menus, nullptr);
    ASSERT_NE(resultMenu, nullptr);
    auto& profile = play.project().Resolve<Tamsel::Core::User::UserModel>();
    auto gems = [&] { return profile.resources().at("gems").Value(); };
    ASSERT_EQ(gems(), 50);
    play.server().TakeLog();

    auto epic = adapter.GetSpinStaticModel("SPIN_EPIC");
    ASSERT_NE(epic, nullptr);
    adapter.PurchaseSpin(*epic);
    ASSERT_TRUE(play.WaitUntil([&] { return gems() == 0 && !menus->loadingVisible; }));
    EXPECT_FALSE(resultMenu->IsVisible()) << "nobody was hired to show";

    EXPECT_EQ(spins.RemainingTimeToFreeLaunch("SPIN_FREE"), 0);
    adapter.FreeVideoSpin(*adapter.GetSpinStaticModel("SPIN_FREE"));
    ASSERT_TRUE(
        play.WaitUntil([&] { return spins.RemainingTimeToFreeLaunch("SPIN_FREE") > 0 && !menus->loadingVisible; }));
    EXPECT_NEAR(spins.RemainingTimeToFreeLaunch("SPIN_FREE"), 240 * 60, 5);
    EXPECT_EQ(gems(), 0);

    // Each spin is followed by a remote copy of the save.
    std::vector<std::string> routes;
    auto count = [&](const std::string& route) {
        for (const auto& entry : play.server().TakeLog())
            if (entry.value("route", nlohmann::json()).is_string()) routes.push_back(entry["route"]);
        return std::count(routes.begin(), routes.end(), route);
    };
    EXPECT_TRUE(play.WaitUntil([&] { return count("Save/SaveData") >= 2; }));
    EXPECT_EQ(count("Spin/Launch"), 1);
    EXPECT_EQ(count("Spin/LaunchForFree"), 1);
}

} // namespace
