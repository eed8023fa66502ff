// The season's claims in the composed game over the shipped game data and the local server: a season under way
// claims its free steps one after another as its points reach them, skipping the premium ones without the pass;
// the pass bought later through the season's facade brings the premium step reached.

#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/SplashAnimation/Runtime/SplashScreenUtils.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Tamsel::Brovan;
using Game::Testing::PlayTest;

struct Card : Game::Season::ISeasonPremiumPurchaseEventsListener {
    void OnPurchaseSuccessful() override { ++successes; }
    int successes = 0;
};

TEST(SeasonPlayTest, ASeasonUnderWayClaimsItsFreeStepsInTrackOrderAndThePassBoughtLateCatchesUp) {
    PlayTest play({.seed = 3});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    auto& seasons = play.game()->Resolve<Season::ISeasonsSystem>();
    auto& profile = play.game()->Resolve<User::BrovanUserModel>();
    ASSERT_NE(seasons.CurrentSeason(), nullptr);
    Season::SeasonController& season = *seasons.CurrentSeason();
    ASSERT_EQ(season.Id(), "SEASON_00");
    ASSERT_TRUE(play.RunUntil(
        [&] { return !play.game()->Resolve<Game::Tutorial::IBrovanTutorialsHelper>().IsAnyTutorialRunning(); },
        PlayTest::Frames(5)));
    season.TryStartSeason(true);
    ASSERT_TRUE(play.WaitUntil([&] { return season.HasStarted(); }));
    EXPECT_EQ(SplashScreen::SplashScreenUtils::ActiveSplashID(play.project().Resolve<Platform::Engine::Preferences>()),
              "SEASON_00")
        << "the next start plays the season's splash";
    EXPECT_EQ(season.LastFreePrizeClaimed(), -1) << "the server holds nothing of this season yet";

    // Free clue at 50, premium gems at 60, free clue at 100, free money at 150, free clue at 200.
    season.AddSeasonPoints(60.0 - season.Model().seasonPoints);
    ASSERT_TRUE(play.WaitUntil([&] { return season.LastFreePrizeClaimed() == 0; }));
    EXPECT_EQ(profile.currentSeasonId, "SEASON_00");
    EXPECT_EQ(season.Model().nextGoalIndex, 2) << "the premium step needs the pass";
    EXPECT_EQ(season.LastPremiumPrizeClaimed(), -1);

    season.AddSeasonPoints(160.0 - season.Model().seasonPoints);
    ASSERT_TRUE(play.WaitUntil([&] { return season.LastFreePrizeClaimed() == 3; }));
    play.Run(30);
    EXPECT_EQ(season.LastFreePrizeClaimed(), 3) << "step 4 waits for 200 points";
    EXPECT_EQ(season.Model().nextGoalIndex, 4);
    EXPECT_TRUE(play.game()->Resolve<Game::Season::IBrovanSeasonPrizeClaimService>().PendingPrizesCache().empty())
        << "the stand-in season menus showed each claimed prize at once";

    // The pass bought late through the facade: the store sells it, the server registers it, the premium step
    // whose goal is reached follows.
    auto& facade = play.game()->Resolve<Game::Season::ISeasonUIAdapter>();
    const auto& store = play.project().Resolve<Tamsel::Core::InApp::INativeInAppSystem>();
    ASSERT_TRUE(play.WaitUntil([&] { return store.areNativeInAppsLoaded(); }));
    EXPECT_TRUE(facade.ShouldPremiumOfferBeVisible());
    EXPECT_TRUE(facade.ShouldPackOfferBeVisible()) << "the season manager is not hired";
    const Game::Season::SeasonOfferContent pass = facade.GetSeasonPremiumPassOfferContent();
    EXPECT_EQ(pass.inAppId, "season_00_pass");
    EXPECT_EQ(pass.prizes.size(), 5u);
    auto card = std::make_shared<Card>();
    facade.TryPurchaseSeasonOffer(card, pass);
    ASSERT_TRUE(play.WaitUntil([&] { return card->successes == 1; }));
    EXPECT_TRUE(season.PremiumPassPurchased());
    ASSERT_TRUE(play.WaitUntil([&] { return season.LastPremiumPrizeClaimed() == 1; }));
    EXPECT_FALSE(facade.ShouldPremiumOfferBeVisible());
    EXPECT_FALSE(facade.ShouldPackOfferBeVisible());
    EXPECT_EQ(season.Model().nextGoalIndex, 4) << "free 4 at 200 before premium 5 at 250";
}

// The season offer menu in the game scene over the real facade and store: the manager card's sale closes it at
// once, the pass card's only once the server has registered the pass; then the opener's callback runs.
TEST(SeasonPlayTest, TheSeasonOfferMenuClosesOnTheManagersSaleAtOnceAndOnThePassOnceItIsRegistered) {
    PlayTest play({.seed = 3});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    auto& seasons = play.game()->Resolve<Season::ISeasonsSystem>();
    ASSERT_NE(seasons.CurrentSeason(), nullptr);
    Season::SeasonController& season = *seasons.CurrentSeason();
    ASSERT_TRUE(play.RunUntil(
        [&] { return !play.game()->Resolve<Game::Tutorial::IBrovanTutorialsHelper>().IsAnyTutorialRunning(); },
        PlayTest::Frames(5)));
    season.TryStartSeason(true);
    ASSERT_TRUE(play.WaitUntil([&] { return season.HasStarted(); }));
    auto& facade = play.game()->Resolve<Game::Season::ISeasonUIAdapter>();
    const auto& store = play.project().Resolve<Tamsel::Core::InApp::INativeInAppSystem>();
    ASSERT_TRUE(play.WaitUntil([&] { return store.areNativeInAppsLoaded(); }));

    using Platform::UI::UITree;
    const std::string menu = "Canvas/UI/Menus/SeasonOfferMenu";
    int closed = 0;
    const auto open = [&] {
        facade.ShowSeasonOfferMenu(facade.GetSeasonPremiumPassOfferContent(), facade.GetSeasonManagerOfferContent(),
                                   facade.GetSeasonPackOfferContent(), [&] { ++closed; });
        play.Run(PlayTest::Frames(1));
        return UITree::IsShown(play.world(), menu);
    };
    ASSERT_TRUE(open());
    UITree::Tap(play.world(), menu + "/content/managerWidget/buyButton");
    ASSERT_TRUE(play.WaitUntil([&] { return closed == 1; }));
    EXPECT_FALSE(UITree::IsShown(play.world(), menu));
    EXPECT_FALSE(season.PremiumPassPurchased());

    ASSERT_TRUE(open());
    UITree::Tap(play.world(), menu + "/content/premiumPassWidget/buyButton");
    ASSERT_TRUE(play.WaitUntil([&] { return closed == 2; }));
    EXPECT_TRUE(season.PremiumPassPurchased()) << "closed only once the pass was registered";
    play.Run(PlayTest::Frames(1));
    EXPECT_FALSE(UITree::IsShown(play.world(), menu));
}

} // namespace
