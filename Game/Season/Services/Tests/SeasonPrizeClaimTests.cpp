// The claim service's gate (locked, a tutorial, the menu on top) with the season menus' stand-in over the menu
// stack, its lock over its life, and a claim that cannot be sent: the prize remembers its state first and the
// season hears the failure; the pass's registration and its pending mark; the season's design events.

#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Analytics/SeasonEvents.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Server/CallFactory.h"
#include "Game/Purchases/Ports/IPurchasesMenus.h"
#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/SeasonOfferContent.h"
#include "Game/Season/Services/BrovanSeasonAnalyticsService.h"
#include "Game/Season/Services/BrovanSeasonPremiumPurchaseService.h"
#include "Game/Season/Services/BrovanSeasonPrizeClaimService.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"
#include "Modules/Season/Runtime/Primary/SeasonModel.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Modules/Season/Runtime/Primary/SeasonStaticModel.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonEndConditionsService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonsSystem.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Season {
namespace {

// Only the question the claim service's gate depends on is answered here, from a flag the test
// sets; the default helper answers the rest.
struct Tutorials : Tutorial::DefaultBrovanTutorialsHelper {
    bool IsAnyTutorialRunning() const override { return running; }
    bool running = false;
};

// Writes down the steps of a claim in the order they happen. Marking as claimed is left empty and
// adds nothing to the trace, so the trace tells only whether the state was registered and whether
// the claim was processed.
struct Prize : Brovan::Season::SeasonPrizeController {
    using SeasonPrizeController::SeasonPrizeController;
    void RegisterStateBeforeClaim() override { trace.push_back("before"); }
    void ProcessClaim(const Brovan::Season::SeasonPrizeModel&) override { trace.push_back("claimed"); }
    void SetAsClaimed() override {}
    std::vector<std::string> trace;
};

class SeasonPrizeClaimTest : public ::testing::Test {
protected:
    Brovan::Season::Testing::FakeSeasonsSystem seasons;
    RecordingSeasonMenus menus;
    Core::CallFactory calls;
    Tutorials tutorials;
    // Declared last, so the four objects it works with are built before it and destroyed after it.
    // It sees the flags a test changes later, because it is given these objects themselves.
    BrovanSeasonPrizeClaimService service{{seasons, menus, calls, tutorials}};
};

TEST_F(SeasonPrizeClaimTest, ClaimsWaitForTheUnlockATutorialAndAnyMenuButThePrizeOrSpecialCaseMenu) {
    service.Initialize();
    // Initialising alone does not open the gate; the separate enabling call on the next line does.
    EXPECT_FALSE(service.CanClaimPrizes()) << "locked until the game scene enables it";
    service.EnablePrizeClaim();
    struct Case {
        bool tutorial, menuOpen, topIsPrizeMenu, allowed;
    };
    // With a menu open, the answer depends on which menu is on top: the second flag alone refuses,
    // and the second with the third allows. The last case shows that a running tutorial refuses
    // even over the prize menu.
    for (const Case& c :
         {Case{false, false, false, true}, Case{true, false, false, false}, Case{false, true, false, false},
          Case{false, true, true, true}, Case{true, true, true, false}}) {
        tutorials.running = c.tutorial;
        menus.anyMenuOpen = c.menuOpen;
        menus.topIsPrizeOrSpecialCase = c.topIsPrizeMenu;
        EXPECT_EQ(service.CanClaimPrizes(), c.allowed) << c.tutorial << c.menuOpen << c.topIsPrizeMenu;
    }
    // Both other reasons to refuse are cleared first, so the refusal after disposal can only come
    // from the lock being closed again.
    tutorials.running = menus.anyMenuOpen = false;
    service.Dispose();
    EXPECT_FALSE(service.CanClaimPrizes());
}

TEST_F(SeasonPrizeClaimTest, AClaimThatCannotBeMadeFailsAndQueuesNothing) {
    Brovan::Season::SeasonPrizeModel model;
    model.type = BrovanSeasonConstants::PRIZE_TYPE_COINS;
    // The test keeps its own shared pointer, so the trace can still be read after the service has
    // finished with the prize.
    auto prize = std::make_shared<Prize>(model);
    bool failed = false, claimed = false;
    // Both callbacks are checked straight after the call, so the failure has to be reported before
    // it returns, not on a later tick.
    service.TryClaimPrize(
        prize, [&](Brovan::Season::SeasonPrizeController&) { claimed = true; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(claimed);
    // The state is registered before the outcome is known, so it is there even on failure. A
    // second entry would mean that the prize had been processed without a successful claim.
    EXPECT_EQ(prize->trace, (std::vector<std::string>{"before"}));
    // A failed claim must leave no entry behind in the cache of pending prizes.
    EXPECT_TRUE(service.PendingPrizesCache().empty());
}

} // namespace
} // namespace Tamsel::Brovan::Game::Season

namespace Tamsel::Brovan::Game::Season {
namespace {

// Both popups call back at once, so the whole registration runs inside a single call and the test
// needs no ticks. An empty callback would throw here.
struct Loading : Purchases::IPurchasesMenus {
    void ShowLoadingPopup(std::function<void()> onShown) override {
        // Noted before the callback runs: hiding may happen inside it, and the trace would
        // otherwise read hide, show.
        trace.push_back("show");
        onShown();
    }
    void HideLoadingPopup(std::function<void()> onHidden) override {
        trace.push_back("hide");
        onHidden();
    }
    std::vector<std::string> trace;
};

// F2: a pass the server does not register shows the error popup and stays marked for its season, until the
// season changes or the profile shows the pass.
TEST(SeasonPremiumPurchaseTest, AFailedRegistrationShowsTheErrorAndLeavesAMarkDroppedOnceItNoLongerApplies) {
    // Declared before the preferences, so the folder outlives the object that keeps its file
    // there.
    Platform::Testing::TemporaryFolder folder("season_pass");
    Platform::Engine::Preferences preferences(folder / "prefs.json");
    Brovan::Season::Testing::FakeSeasonsSystem seasons;
    Json::Testing::JsonTestSystem json;
    User::BrovanUserModel profile{json.json};
    RecordingSeasonMenus menus;
    Core::CallFactory calls;
    Loading loading;
    BrovanSeasonPremiumPurchaseService service{{calls, loading, menus, seasons, &profile, &preferences}};

    bool registered = false;
    service.RegisterPremiumPassPurchase([&] { registered = true; });
    // The callback stands for success only; a failure is told by the popup and the mark instead.
    EXPECT_FALSE(registered);
    EXPECT_EQ(loading.trace, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(menus.purchaseErrorPopups, 1);
    EXPECT_EQ(service.PendingSeason(), "SEASON_TEST");

    service.RetryPendingPassRegistration();
    EXPECT_EQ(service.PendingSeason(), "SEASON_TEST") << "no answer yet: still marked";
    // The profile now names the marked season and shows its pass as bought, so there is nothing
    // left to register.
    profile.currentSeasonId = "SEASON_TEST";
    profile.seasonPremiumPassPurchased = true;
    service.RetryPendingPassRegistration();
    EXPECT_EQ(service.PendingSeason(), "") << "the profile shows the pass";

    // Written straight into the preferences, like a mark left by an earlier run. The pass flag is
    // cleared below, so the mark can only go because its season is not the current one.
    preferences.SetString(BrovanSeasonPremiumPurchaseService::PENDING_PASS_KEY, "SEASON_OLD");
    profile.seasonPremiumPassPurchased = false;
    service.RetryPendingPassRegistration();
    EXPECT_EQ(service.PendingSeason(), "") << "another season's mark";
    // The two entries are the show and hide of the first attempt; the three retries since then
    // have added none.
    EXPECT_EQ(loading.trace.size(), 2u) << "retries are quiet";
}

} // namespace
} // namespace Tamsel::Brovan::Game::Season

namespace Tamsel::Brovan::Game::Season {
namespace {

struct Clock : Brovan::Season::ISeasonTimeProvider {
    std::int32_t GetCurrentTimestamp() const override { return now; }
    std::int32_t now = 0;
};

TEST(SeasonAnalyticsTest, ClaimsAreNamedByTheirTwoDigitStepInWholeHoursAndAGemsStepAlsoReportsItsGems) {
    Analytics::RecordingAnalyticsProvider analytics;
    Clock clock;
    BrovanSeasonAnalyticsService service{{&analytics, clock, nullptr}};
    auto row = std::make_shared<Brovan::Season::SeasonStaticModel>();
    row->id = "S";
    Brovan::Season::DefaultSeasonEndConditionsService ends;
    Brovan::Season::SeasonModel season(row, ends);
    // Long enough for index 123, the three-digit case. Only step 0 is given a kind and an amount;
    // the others keep their defaults.
    season.prizes.resize(124);
    season.prizes[0].type = BrovanSeasonConstants::PRIZE_TYPE_COINS;
    season.prizes[0].amount = 5;
    season.startTimestamp = 1000;

    struct Case {
        std::int32_t index, seconds;
        std::string name;
        float hours;
    };
    // The hours are the seconds since the start divided by 3600: 9000 s is 2.5 and becomes 2,
    // 12600 s is 3.5 and becomes 4. Rounding halves up would give 3 for the first. The step is
    // padded to two digits but never cut, so 7 is 07 and 123 stays 123.
    for (const Case& c : {Case{0, 9000, "00", 2.0f}, Case{7, 12600, "07", 4.0f}, Case{123, 3600, "123", 1.0f}}) {
        analytics.Clear();
        clock.now = 1000 + c.seconds;
        service.SendPrizeClaimedAnalytic(season, c.index);
        const auto claims = analytics.EventsOf<Analytics::ClaimSeasonPrizeEvent>();
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0]->Name, c.name);
        EXPECT_EQ(claims[0]->Categories, (std::vector<std::string>{"ClaimSeasonPrize", "S"}));
        EXPECT_EQ(claims[0]->Value, c.hours) << c.seconds << " s, halves to even";
        // Step 0 holds coins, so its claim sends a second event for the gain; the other steps send
        // the claim alone.
        EXPECT_EQ(analytics.Events().size(), c.index == 0 ? 2u : 1u);
    }
    analytics.Clear();
    clock.now = 1000;
    service.SendPrizeClaimedAnalytic(season, 0);
    const auto gems = analytics.EventsOf<Analytics::GainHardCoinEvent>();
    ASSERT_EQ(gems.size(), 1u);
    // Here the step is not padded: S_0, where the claim event says 00.
    EXPECT_EQ(gems[0]->Name, "S_0");
    EXPECT_EQ(gems[0]->Value, 5.0f);

    SeasonOfferContent pass;
    pass.inAppId = "season_pass";
    service.SendSeasonPassPurchasedAnalytic(season, pass);
    const auto bought = analytics.EventsOf<Analytics::SeasonPassPurchasedEvent>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->Categories, (std::vector<std::string>{"Season", "S", "PAY"}));
    EXPECT_EQ(bought[0]->Name, "season_pass");
    service.SendSeasonStartedAnalytic(season);
    service.SendSeasonFinishedAnalytic(season);
    // Start and finish share one event type and are told apart by name, so the order of the two
    // calls shows in the list.
    const auto states = analytics.EventsOf<Analytics::SeasonEvent>();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]->Name, "START");
    EXPECT_EQ(states[1]->Name, "COMPLETE");
}

} // namespace
} // namespace Tamsel::Brovan::Game::Season
