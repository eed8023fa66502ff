// The season's claims in the composed game over the shipped game data and the local server: a season under way
// claims its free steps one after another as its points reach them, skipping the premium ones without the pass;
// the pass bought later through the season's facade brings the premium step reached. The meeting room opens the
// special-case menu, on whose track a claimed prize plays before the prize menu shows it.

#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/Zones/MeetingRoom/BrovanZoneSpecialCaseSubController.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/SplashAnimation/Runtime/SplashScreenUtils.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"
#include "packages/zones/Runtime/Secondary/IZonesEventsListenerProxy.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Tamsel::Brovan;
using Game::Testing::PlayTest;

struct Card : Game::Season::ISeasonPremiumPurchaseEventsListener {
    void OnPurchaseSuccessful() override { ++successes; }
    int successes = 0;
};

const std::string PrizeMenu = "Canvas/UI/Menus/SeasonPrizeMenu";
const std::string SpecialCase = "Canvas/UI/Menus/SpecialCaseMenu";

// Taps through the prize cards shown (each twice: the first completes it, the second goes on) until the prize menu
// has closed; false when it is still open after that many cards.
bool TapThroughPrizes(PlayTest& play, int cards) {
    using Platform::UI::UITree;
    for (int i = 0; i < 2 * cards && UITree::IsShown(play.world(), PrizeMenu); ++i) {
        UITree::Tap(play.world(), PrizeMenu + "/content/closeButton");
        play.Run(PlayTest::Frames(0.5));
    }
    play.Run(PlayTest::Frames(1));
    return !UITree::IsShown(play.world(), PrizeMenu);
}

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
    // The prize menu shows them one by one, the first after the special-case menu played its step.
    ASSERT_TRUE(
        play.RunUntil([&] { return Platform::UI::UITree::IsShown(play.world(), PrizeMenu); }, PlayTest::Frames(5)));
    ASSERT_TRUE(TapThroughPrizes(play, 4));
    EXPECT_TRUE(play.game()->Resolve<Game::Season::IBrovanSeasonPrizeClaimService>().PendingPrizesCache().empty());
    Platform::UI::UITree::Tap(play.world(), SpecialCase + "/content/closeButton");
    play.Run(PlayTest::Frames(1));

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

// The meeting room of a season under way opens the special-case menu on its track; a clue reached while it is open
// plays on its step, then the prize menu shows it and its dialog starts; the notes then hold the clue.
TEST(SeasonPlayTest, TheMeetingRoomOpensTheSeasonsCaseOnWhoseTrackAClaimedClueIsPresented) {
    using Platform::UI::UITree;
    PlayTest play({.seed = 3});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    Season::SeasonController& season = *game.Resolve<Season::ISeasonsSystem>().CurrentSeason();
    ASSERT_TRUE(
        play.RunUntil([&] { return !game.Resolve<Game::Tutorial::IBrovanTutorialsHelper>().IsAnyTutorialRunning(); },
                      PlayTest::Frames(5)));
    season.TryStartSeason(true);
    ASSERT_TRUE(play.WaitUntil([&] { return season.HasStarted(); }));
    auto* room = dynamic_cast<Game::Zones::MeetingRoomController*>(
        game.Resolve<Tamsel::Zones::IZonesSystem>().Find("MEETING_ROOM_01"));
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->AssignedCase(), nullptr) << "the season put its case in the meeting room";

    game.Resolve<Tamsel::Zones::IZonesEventsListenerProxy>().OnZoneClicked(*room);
    play.Run(PlayTest::Frames(1));
    ASSERT_TRUE(UITree::IsShown(play.world(), SpecialCase));
    const std::string track = SpecialCase + "/content/seasonSubMenu/";
    EXPECT_TRUE(UITree::IsShown(play.world(), track + "scrollView/viewport/content/step19")) << "a step per prize";
    EXPECT_EQ(UITree::TextOf(play.world(), SpecialCase + "/content/specialCaseTitle"), "The Harbour Warehouse");
    EXPECT_TRUE(UITree::IsShown(play.world(), track + "buyPremiumButton"));
    EXPECT_TRUE(UITree::IsShown(play.world(), track + "scrollView/viewport/content/step1/lockedTab"));

    // The notes hold nothing yet.
    EXPECT_EQ(UITree::Tap(play.world(), SpecialCase + "/content/tabs/notesTab").ToString(), "tapped notesTab");
    play.Run(PlayTest::Frames(1));
    const std::string notes = SpecialCase + "/content/notesSubMenu/";
    EXPECT_TRUE(UITree::IsShown(play.world(), notes + "emptyTab"));

    // The first clue's points: claimed on the server, presented on the track (the notes give way to it), shown.
    auto& dialogs = game.Resolve<Game::DialogFromFile::DialogFromFileSystem>();
    season.AddSeasonPoints(50.0 - season.Model().seasonPoints);
    ASSERT_TRUE(play.WaitUntil([&] { return season.LastFreePrizeClaimed() == 0; }));
    ASSERT_TRUE(play.RunUntil([&] { return UITree::IsShown(play.world(), PrizeMenu); }, PlayTest::Frames(5)));
    EXPECT_TRUE(UITree::IsShown(play.world(), track + "scrollView/viewport/content/step0/claimedTab"));
    EXPECT_FALSE(UITree::IsShown(play.world(), notes));
    // A tap while the card plays completes it, and the clue's dialog starts.
    play.Run(PlayTest::Frames(0.5));
    EXPECT_TRUE(dialogs.launched.empty());
    EXPECT_EQ(UITree::Tap(play.world(), PrizeMenu + "/content/closeButton").ToString(), "tapped closeButton");
    play.Run(PlayTest::Frames(0.1));
    EXPECT_TRUE(UITree::IsShown(play.world(), PrizeMenu + "/content/commonContent/iconGroup/clueBackground"));
    ASSERT_FALSE(dialogs.launched.empty());
    EXPECT_EQ(dialogs.launched.back(), "Brovan/Dialogs/Clues/SPC_01_C01");
    ASSERT_TRUE(TapThroughPrizes(play, 1));
    EXPECT_TRUE(UITree::IsShown(play.world(), SpecialCase)) << "the special-case menu stays, refreshed";

    UITree::Tap(play.world(), SpecialCase + "/content/tabs/notesTab");
    play.Run(PlayTest::Frames(1));
    EXPECT_FALSE(UITree::IsShown(play.world(), notes + "emptyTab"));
    EXPECT_TRUE(UITree::IsShown(play.world(), notes + "scrollView/viewport/content/note_SPC_01_C01"));

    // Buy premium: the pack is on offer, so the season offer menu opens over the special case.
    UITree::Tap(play.world(), SpecialCase + "/content/tabs/seasonTab");
    play.Run(PlayTest::Frames(1));
    EXPECT_EQ(UITree::Tap(play.world(), track + "buyPremiumButton").ToString(), "tapped buyPremiumButton");
    play.Run(PlayTest::Frames(1));
    const std::string offers = "Canvas/UI/Menus/SeasonOfferMenu";
    ASSERT_TRUE(UITree::IsShown(play.world(), offers));
    UITree::Tap(play.world(), offers + "/content/closeButton");
    play.Run(PlayTest::Frames(1));
    EXPECT_FALSE(UITree::IsShown(play.world(), offers));
    EXPECT_TRUE(UITree::IsShown(play.world(), track + "buyPremiumButton")) << "the pass is still to buy";

    // A case ready for trial: the go-to-trial button leads into the court.
    for (int clue = 0; clue < 6; ++clue) room->Case()->InvestigateInstantly();
    game.Resolve<Game::Season::ISeasonMenus>().RefreshSpecialCaseMenu();
    play.Run(PlayTest::Frames(0.5));
    ASSERT_TRUE(UITree::IsShown(play.world(), track + "goToTrialPanel"));
    EXPECT_EQ(UITree::Tap(play.world(), track + "goToTrialPanel/goToTrialButton").ToString(), "tapped goToTrialButton");
    auto& scenes = Platform::SceneManagement::SceneManager::Of(play.world());
    ASSERT_TRUE(play.RunUntil([&] { return scenes.IsLoaded("Brovan - Court"); }, PlayTest::Frames(10)));
    EXPECT_TRUE(play.RunUntil([&] { return !UITree::IsShown(play.world(), SpecialCase); }, PlayTest::Frames(2)))
        << "the special-case menu gave way to the trial";
}

} // namespace
