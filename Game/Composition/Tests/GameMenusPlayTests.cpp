// The game's UI in the composed game against the local game server: a gems spend and a lawyer spin's hire wait
// behind the scene's loading popup, and nothing is sent before the popup has shown; an older game's save holds the
// boot behind the new-version popup.

#include "Core/Game/User/UserModel.h"
#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Model/Rows/BrovanGachaSpinStaticModel.h"
#include "Game/Purchases/IPurchasesService.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Popups/LoadingPopup.h"
#include "Game/UI/Popups/NewVersionBrovan2Popup.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;

// Each poll takes the server's new requests and looks at the popup at that same moment, so a
// request that turns up while the popup is hidden fails the test. The order of popup and request
// is checked without any timing numbers.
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
    // Drops what start-up sent. Left in the log, those requests would be read by the first poll
    // below and held against a popup that had no reason to show for them.
    play.server().TakeLog();

    bool spent = false;
    game->Resolve<Tamsel::Brovan::Game::Purchases::IPurchasesService>().SpendGems(5, [&] { spent = true; });
    // Gathered over all polls, since each TakeLog hands over only what came in since the last one.
    std::vector<std::string> routes;
    ASSERT_TRUE(play.WaitUntil([&] {
        for (const auto& request : play.server().TakeLog()) {
            // The json default lets a request without a route, or with one that is not a string,
            // be passed over instead of throwing on conversion. The check also guarantees the key
            // exists before the const operator[] reads it.
            if (request.value("route", nlohmann::json()).is_string()) routes.push_back(request["route"]);
            // EXPECT rather than ASSERT: the lambda returns a bool, and a fatal assertion can only
            // stand in a function returning void.
            EXPECT_TRUE(popup.IsVisible()) << "sent before the loading popup had shown";
        }
        // The callback alone is not the end: the popup must also have gone and the menu stack be
        // empty, or the checks below could run while it is still closing.
        return spent && !popup.IsVisible() && ui.IsMenuStackEmpty();
    }));
    // Exactly one: a spend sent twice would count 2 and fail. Other routes may appear among them,
    // and only the tail of the route is compared.
    EXPECT_EQ(std::count_if(routes.begin(), routes.end(),
                            [](const std::string& route) { return route.ends_with("User/UsePremium"); }),
              1);
    EXPECT_EQ(profile.resources().at("gems").Value(), gems - 5);
    EXPECT_TRUE(ui.MainMenu()->IsVisible()) << "the loading popup leaves the HUD as it is";
}

// Unlike the gems test, only the launch request is tied to the popup here; other requests may go
// out while it is hidden.
TEST(GameMenusPlayTest, ALawyerSpinsHireWaitsBehindTheScenesLoadingPopup) {
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer* game = play.game();
    ASSERT_NE(game, nullptr);
    auto& popup = game->Resolve<Tamsel::Brovan::Game::UI::LoadingPopup>();
    auto& lawyers = game->Resolve<Tamsel::Brovan::Game::Lawyers::LawyersSystem>();
    auto& spins = game->Resolve<Tamsel::Brovan::Game::Gacha::UIGachaSpinAdapter>();
    const auto spin = spins.GetSpinStaticModel("SPIN_EPIC");
    ASSERT_NE(spin, nullptr);
    const std::size_t before = lawyers.HiredLawyers().size();
    play.server().TakeLog();

    spins.PurchaseSpin(*spin);
    // Remembered across polls, because the log is emptied by each one and the hire may show up in
    // a later poll than the request.
    bool launched = false;
    ASSERT_TRUE(play.WaitUntil([&] {
        for (const auto& request : play.server().TakeLog())
            if (request.value("route", "").ends_with("Spin/Launch")) {
                launched = true;
                EXPECT_TRUE(popup.IsVisible()) << "sent before the loading popup had shown";
            }
        // The hire must add exactly one lawyer: from 2 the count has to become 3. The popup must
        // also have finished its transition, not merely be hidden.
        return launched && lawyers.HiredLawyers().size() == before + 1 && !popup.IsVisible() &&
               !popup.IsTransitioning();
    }));
}

// The save of an older game is not continued: the new game's boot waits behind the new-version popup until the
// player taps on, then the HUD shows.
TEST(GameMenusPlayTest, AnOlderGamesSaveHoldsTheBootBehindTheNewVersionPopupUntilContinueIsTapped) {
    using Tamsel::Brovan::Game::UI::NewVersionBrovan2Popup;
    PlayTest play;
    std::filesystem::create_directories(play.folder() / "Save");
    // Written before Start, so that the boot finds the save already in place.
    ASSERT_TRUE(Platform::Engine::WriteFileAtomic(play.folder() / "Save" / "LocalSave.json",
                                                  R"({"timestamp": 0, "version": 0, "cityLevel": 1})"));
    ASSERT_TRUE(play.Start()) << play.error();
    // Ends on either outcome, so a boot that never shows the popup is caught by the InGame check
    // below instead of by a wait that runs out.
    ASSERT_TRUE(play.WaitUntil([&] { return NewVersionBrovan2Popup::Waiting(play.world()) || play.InGame(); }));
    // Two more seconds of frames give a boot that does not really hold the time to run on past the
    // popup.
    play.Run(PlayTest::Frames(2));
    ASSERT_FALSE(play.InGame()) << "the boot went on past the popup";
    auto& ui = play.game()->Resolve<Tamsel::Brovan::Game::UI::BrovanUISystem>();
    EXPECT_FALSE(ui.MainMenu()->IsVisible());
    const std::string popup = "Canvas/UI/Menus/NewVersionBrovan2Popup/content/";
    EXPECT_EQ(Platform::UI::UITree::TextOf(play.world(), popup + "titleLabel"), "Welcome to the new version");
    EXPECT_EQ(Platform::UI::UITree::Tap(play.world(), popup + "continueButton").ToString(), "tapped continueButton");
    ASSERT_TRUE(play.RunUntilInGame());
    EXPECT_TRUE(ui.IsMenuStackEmpty());
    // The HUD need not be visible on the very frame the game is entered, so it gets up to one
    // second.
    EXPECT_TRUE(play.RunUntil([&] { return ui.MainMenu()->IsVisible(); }, PlayTest::Frames(1)))
        << "the HUD comes back with the popup's hide";
}

} // namespace
