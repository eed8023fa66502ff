// An office's upgrade played as its menu would: levels bought through the menus' facade, prizes claimed from
// the local game server, the tier complete, the upgrade marker, and the build that moves the office to its next
// tier; with the server's refusals and faults.

#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Improvements/IImprovementWidgetListener.h"
#include "Game/Improvements/OfficeRoomCallsInstaller.h"
#include "Game/Improvements/Tests/ImprovementsTestContext.h"
#include "Game/Improvements/UIImprovementsAdapter.h"
#include "Game/Zones/BrovanZoneBuildService.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Builders/Runtime/Primary/BuilderController.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Zones/Runtime/Tests/RecordingZoneMarkerPools.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Tamsel::Brovan::Game::Improvements::Testing {
namespace {

using nlohmann::json;

// The server and each test's CatalogueTestContext are given this same value, so both ends of a
// call share it.
constexpr const char* Secret = "office-prizes-secret";

// The server's rows of the office and its tiers, as the game data sends them.
std::string Bundle() {
    // The three prize lists run in parallel: in T_1, progress 0.5 gives entry 0, 300 money, and
    // progress 1.0 gives entry 1, 5 gems. The position in the list is the prize_index that a claim
    // sends.
    json tiers = {
        {"T_1",
         {{"id", "T_1"}, {"progress_prizes", {0.5, 1.0}}, {"prize", {300, 5}}, {"prize_resource", {"money", "gems"}}}},
        {"T_2", {{"id", "T_2"}, {"progress_prizes", {1.0}}, {"prize", {0}}, {"prize_resource", {"star"}}}},
        {"T_BOTH",
         {{"id", "T_BOTH"},
          {"progress_prizes", {0.5, 1.0}},
          {"prize", {10, 20}},
          {"prize_resource", {"money", "money"}}}}};
    json zones = {{"OFFICE", {{"id", "OFFICE"}, {"improvement_tiers", {"T_1", "T_2"}}}},
                  {"SMALL", {{"id", "SMALL"}, {"improvement_tiers", {"T_BOTH", "T_2"}}}}};
    return json{{"gameData",
                 {{"characters", {{"MAIN_PLAYER", {{"id", "MAIN_PLAYER"}}}}},
                  {"resources", {{"gems", {{"id", "gems"}, {"premium", true}}}}},
                  {"zones", zones},
                  {"improvementTiers", tiers}}}}
        .dump();
}

// rewards counts claims that were answered, not prizes gained: a claim that fails with http500
// raises it too, while the prize stays due. Tests therefore wait on rewards and read the outcome
// from stars, money or the pending index.
struct Widget : IImprovementWidgetListener {
    void OnImproveLevelUp() override { ++levels; }
    void OnRewardReceived() override { ++rewards; }
    int levels = 0;
    int rewards = 0;
};

// One server runs for the whole suite and is reset before each test, while the player, the call
// engine and the game context are built afresh. The game context borrows the call engine's
// factory, so a claim started by the facade only gets its reply while a test pumps calls through
// Buy, Settle or RunFor.
class PrizeClaimsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<Core::Tests::LocalGameServer>(Secret, Bundle()); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        calls = std::make_unique<Core::Tests::CatalogueTestContext>(
            *server, Secret, [](Platform::DI::DiContainer& c) { OfficeRoomCallsInstaller().InstallBindings(c); });
        ASSERT_TRUE(calls->RegisterPlayer());
        // The game's container gets the factory of the context registered above, so calls must
        // exist before t is built and must outlive it.
        t = std::make_unique<ImprovementsTestContext>(
            [this](Platform::DI::DiContainer& c) { c.Bind<Core::CallFactory>().FromInstance(*calls->calls->factory); });
        t->rows.Improvement("DESK", 2, 100.0f, "OFFICE_SPEED");
        // With a price factor of 0 both levels cost 50; DESK keeps the default factor and goes
        // from 100 to 150.
        t->rows.Improvement("CHAIRS", 2, 50.0f, "UPGRADE_QUEUE_LAWYER_OFFICE", eImprovementType::GLOBAL, 1.0f)
            .priceFactor = 0.0f;
        t->rows.Improvement("LAMP", 1, 10.0f, "OFFICE_SPEED");
        // These tiers repeat those of Bundle(). The game finds out from these rows which prize is
        // due, and the server answers from its own, so a threshold or prize changed here has to
        // change there as well.
        t->rows.Tier("T_1", {"DESK", "CHAIRS"}, {0.5f, 1.0f}, {300, 5}, {"money", "gems"});
        t->rows.Tier("T_2", {"LAMP"}, {1.0f}, {0}, {"star"});
        // LAMP has a single level, so one purchase takes the progress from 0 to 1 and passes both
        // thresholds. Both prizes are money, which lets the money door show their order.
        t->rows.Tier("T_BOTH", {"LAMP"}, {0.5f, 1.0f}, {10, 20}, {"money", "money"});
        t->Row("OFFICE", {"T_1", "T_2"}).moneyCost = {0, 500, 800};
        t->Row("SMALL", {"T_BOTH", "T_2"});
        t->currencies.money.amount = 1000;
        adapter = &t->zones.container.Resolve<UIImprovementsAdapter>();
    }

    // Buys a level as the menu row does and waits for the claims it starts.
    void Buy(BrovanZoneImprovementSubController& improvements, const std::string& id) {
        // Both values are read before the purchase, because the purchase changes them. A refused
        // purchase starts no claim, and one that reaches no threshold leaves the pending index at
        // -1; waiting in either case would be for a reward that does not come. The wait ends at
        // the first new reward, so a purchase that crosses two thresholds needs its own Settle.
        const int before = widget.rewards;
        const bool claims = improvements.CanLevelUpImprovement(id);
        adapter->ImprovementLevelUp(improvements, id, &widget);
        if (claims && improvements.GetPendingPrizeIndex() != -1) {
            ASSERT_TRUE(calls->calls->RunUntil([&] { return widget.rewards > before; }));
        }
    }
    bool Settle(const std::function<bool()>& done) { return calls->calls->RunUntil(done); }
    // Asks the server for its own count of the player's gems, so that a test can compare it with
    // what the client's profile shows.
    int Gems() {
        return server->Control(
            {{"action", "user"}, {"id_user", calls->player->id_user}})["player"]["resources"]["gems"];
    }
    int Stars() const { return t->prestige.CurrentPrestige(); }

    static std::unique_ptr<Core::Tests::LocalGameServer> server;
    // Members are destroyed in reverse order, so t, which uses the call factory held by calls,
    // goes first. Keep calls declared above t.
    std::unique_ptr<Core::Tests::CatalogueTestContext> calls;
    std::unique_ptr<ImprovementsTestContext> t;
    UIImprovementsAdapter* adapter = nullptr;
    Widget widget;
};

std::unique_ptr<Core::Tests::LocalGameServer> PrizeClaimsTest::server;

TEST_F(PrizeClaimsTest, AnOfficesTierIsBoughtItsPrizesClaimedAndAFinishedBuildMovesItOn) {
    ImprovedRoom& office = t->Room("OFFICE_01", "OFFICE");
    BrovanZoneImprovementSubController& improvements = office.Improvements();

    // One of four levels in the tier is 0.25, under the first threshold, so no claim starts.
    // CHAIRS then makes it 2 of 4, and reaching exactly 0.5 is enough.
    Buy(improvements, "DESK");
    EXPECT_EQ(widget.levels, 1);
    EXPECT_EQ(widget.rewards, 0);
    Buy(improvements, "CHAIRS");
    EXPECT_EQ(widget.rewards, 1) << "progress 0.5 gives the money prize";
    EXPECT_EQ(t->currencies.money.door, (Strings{"spend 100 Improvement DESK", "spend 50 Improvement CHAIRS",
                                                 "add 300 Improvement Improvement"}));
    // 1000 - 100 - 50 + 300 = 1150. A single entry means one save so far, and a star saved before
    // its money would show 850 here.
    EXPECT_EQ(t->prestige.moneyAtSave, (std::vector<double>{1150.0})) << "the money is in before the star's save";
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(t->Statistic("OFFICE_01_STARS"), 1);
    EXPECT_FLOAT_EQ(t->Bonus("OFFICE_01_OFFICE_SPEED"), 0.1f);
    EXPECT_FLOAT_EQ(t->Bonus("GLOBAL_UPGRADE_QUEUE_LAWYER_OFFICE"), 1.0f);

    office.CheckUpgradableZoneView();
    ASSERT_NE(office.UpgradableZoneView(), nullptr);
    // The cast is unchecked and needs the marker pools to hand out recording views. The pointer is
    // kept for the later checks, so it also relies on the office keeping the same view.
    auto* marker = static_cast<Brovan::Zones::RecordingUpgradableZoneView*>(office.UpgradableZoneView());
    EXPECT_FALSE(marker->shown) << "the tier is not complete";

    Buy(improvements, "DESK");
    Buy(improvements, "CHAIRS");
    EXPECT_EQ(widget.rewards, 2);
    EXPECT_EQ(Gems(), 55) << "the gems prize is the server's";
    EXPECT_EQ(calls->player->resources().at("gems").Value(), 55) << "and its reply shows them on the profile";
    // 1150 less 150 for the second DESK level and 50 for the second CHAIRS level.
    EXPECT_DOUBLE_EQ(t->currencies.money.amount, 950.0) << "and adds no money";
    EXPECT_EQ(Stars(), 2);
    EXPECT_EQ(t->Statistic("OFFICE_01_STARS"), 2);
    EXPECT_FLOAT_EQ(improvements.Progress(), 1.0f);

    office.CheckUpgradableZoneView();
    EXPECT_TRUE(marker->shown) << "complete, and 950 covers the 500 of the next level";
    // The tier is still complete, so it is the money alone, 400 against 500, that hides the
    // marker.
    t->currencies.money.amount = 400;
    office.CheckUpgradableZoneView();
    EXPECT_FALSE(marker->shown);

    // The service is started before there is a build, so the test puts a team to work itself. Both
    // prizes are already claimed, so the tier can move on within the Tick and no Settle is needed.
    auto& builders = t->zones.container.Resolve<Brovan::Builders::IBuildersService>();
    builders.Initialize();
    builders.StartService();
    office.Build().LevelUp();
    ASSERT_TRUE(builders.PutToWork(builders.AnyIdle(), office));
    t->zones.zones().Tick(10.0f);
    ASSERT_EQ(office.Model().level, 2);
    EXPECT_EQ(builders.IdleBuilders().size(), 2u) << "the build's end sent the team back";
    EXPECT_EQ(improvements.TierIndex(), 1);
    EXPECT_EQ(improvements.GetImprovement("LAMP")->Level(), 0);
    EXPECT_EQ(improvements.GetPendingPrizeIndex(), -1);
}

TEST_F(PrizeClaimsTest, OneLevelCrossingTwoThresholdsClaimsBothInOrder) {
    BrovanZoneImprovementSubController& small = t->Room("SMALL_01", "SMALL").Improvements();
    // Calls the facade directly, since Buy would return after the first of the two rewards.
    adapter->ImprovementLevelUp(small, "LAMP", &widget);
    ASSERT_TRUE(Settle([&] { return widget.rewards == 2; }));
    EXPECT_EQ(small.CurrentTier()->Model().LastGivenPrize(), 1);
    EXPECT_EQ(t->currencies.money.door, (Strings{"spend 10 Improvement LAMP", "add 10 Improvement Improvement",
                                                 "add 20 Improvement Improvement"}));
    EXPECT_EQ(Stars(), 2);
    // The server's log confirms the order from the other side: prize 0 was asked for before prize
    // 1.
    std::vector<int> claimed;
    for (const json& line : server->TakeLog())
        if (line.value("route", "") == "OfficeRoom/ClaimPrize") claimed.push_back(line["params"]["prize_index"]);
    EXPECT_EQ(claimed, (std::vector<int>{0, 1}));
}

TEST_F(PrizeClaimsTest, APrizeGivenBeforeIsMarkedWithoutAStarAndAnotherFailureLeavesItDue) {
    BrovanZoneImprovementSubController& small = t->Room("SMALL_01", "SMALL").Improvements();
    // A fault without a count spoils one claim. The failure also ends the chain: prize 1 is not
    // tried while prize 0 is due, so one reward call is all there is to wait for.
    ASSERT_TRUE(server->Fault({{"route", "OfficeRoom/ClaimPrize"}, {"mode", "http500"}}));
    adapter->ImprovementLevelUp(small, "LAMP", &widget);
    ASSERT_TRUE(Settle([&] { return widget.rewards == 1; }));
    EXPECT_EQ(small.GetPendingPrizeIndex(), 0) << "still due";
    EXPECT_EQ(Stars(), 0);

    // The tier's last level was bought: the build's end claims what is due before the tier moves on.
    ASSERT_TRUE(server->Fault({{"route", "OfficeRoom/ClaimPrize"}, {"mode", "json"}, {"errorCode", 50001}}));
    // The claim of prize 0 now gets error 50001, which is taken as given before: the prize is
    // marked, no star is added, and the chain goes on. Prize 1 is claimed normally and brings the
    // one star, after which nothing is due and the tier moves.
    bool moved = false;
    bool done = false;
    adapter->ClaimPendingThenGoNextTier(small, [&](bool m) {
        moved = m;
        done = true;
    });
    ASSERT_TRUE(Settle([&] { return done; }));
    EXPECT_TRUE(moved);
    EXPECT_EQ(Stars(), 1) << "prize 0 was given before (no star); prize 1 was claimed";
    EXPECT_EQ(small.TierIndex(), 1);
}

TEST_F(PrizeClaimsTest, AFailedClaimAtTheBuildsEndHoldsTheTierBackUntilTheUpgradeTapClaimsIt) {
    ImprovedRoom& room = t->Room("SMALL_01", "SMALL");
    BrovanZoneImprovementSubController& small = room.Improvements();
    const auto& rule = t->zones.container.Resolve<Brovan::Zones::IZoneCanLevelUpService>();
    // The first fault is used up by the claim that follows the purchase, the second by the claim
    // at the build's end. The claims after the reload then meet a working server.
    ASSERT_TRUE(server->Fault({{"route", "OfficeRoom/ClaimPrize"}, {"mode", "http500"}, {"count", 2}}));
    adapter->ImprovementLevelUp(small, "LAMP", &widget);
    ASSERT_TRUE(Settle([&] { return widget.rewards == 1; }));
    EXPECT_FLOAT_EQ(small.Progress(), 1.0f);
    EXPECT_TRUE(small.OwesPrize());
    EXPECT_FALSE(rule.ZoneMeetRequirementsToLevelUp(room)) << "a level sold now would leave the tier behind";
    EXPECT_TRUE(Zones::UIZonesAdapter(t->zones.container).CanShowLevelUp(room)) << "the upgrade's tap claims it";

    bool done = false;
    adapter->ClaimPendingThenGoNextTier(small, [&](bool moved) {
        EXPECT_FALSE(moved);
        done = true;
    });
    ASSERT_TRUE(Settle([&] { return done; }));
    EXPECT_EQ(small.TierIndex(), 0);
    EXPECT_EQ(small.GetPendingPrizeIndex(), 0);
    // The failed call leaves a mark that the tier should have moved. It goes into the record,
    // since otherwise a reload would lose the fact that a build had already ended.
    EXPECT_TRUE(small.IsNextTierDue());
    const auto record = small.GeneratePersistentData();
    EXPECT_EQ(record.nextTierDue, std::optional<bool>(true));

    // A reload keeps it held back; the next upgrade tap sells nothing and claims the prize.
    ImprovedRoom& reloaded = t->Room("SMALL_02", "SMALL");
    reloaded.Improvements().LoadPersistentData(record);
    EXPECT_TRUE(reloaded.Improvements().IsNextTierDue());
    Zones::BrovanZoneBuildService build(t->zones.container);
    t->currencies.money.door.clear();
    // The return value says whether a build was started, so it is false even though the tap has
    // set off the claims; their effect is seen only after the Settle below.
    EXPECT_FALSE(build.LevelUpZone(reloaded));
    ASSERT_TRUE(Settle([&] { return reloaded.Improvements().TierIndex() == 1; }));
    EXPECT_EQ(reloaded.Model().level, 1);
    EXPECT_EQ(reloaded.Improvements().GetImprovement("LAMP")->Level(), 0) << "the next tier, afresh";
    EXPECT_FALSE(reloaded.Improvements().IsNextTierDue());
    EXPECT_EQ(t->currencies.money.door, (Strings{"add 10 Improvement Improvement", "add 20 Improvement Improvement"}))
        << "both prizes, no build";
    EXPECT_FALSE(build.LevelUpZone(reloaded)) << "the new tier is not complete";
}

TEST_F(PrizeClaimsTest, APrizeOwedBeforeAnyBuildIsClaimedByTheUpgradeTapAndTheNextTapUpgrades) {
    ImprovedRoom& room = t->Room("SMALL_01", "SMALL");
    BrovanZoneImprovementSubController& small = room.Improvements();
    // The same failed claim as in the test above, but no build has ended, so no next tier is due.
    // That is why claiming the prize leaves the tier at 0 here and a second tap is needed to
    // build.
    ASSERT_TRUE(server->Fault({{"route", "OfficeRoom/ClaimPrize"}, {"mode", "http500"}}));
    adapter->ImprovementLevelUp(small, "LAMP", &widget);
    ASSERT_TRUE(Settle([&] { return widget.rewards == 1; }));
    ASSERT_TRUE(small.OwesPrize());

    auto& builders = t->zones.container.Resolve<Brovan::Builders::IBuildersService>();
    builders.Initialize();
    builders.StartService();
    Zones::BrovanZoneBuildService build(t->zones.container);
    EXPECT_FALSE(build.LevelUpZone(room));
    ASSERT_TRUE(Settle([&] { return !small.OwesPrize(); }));
    EXPECT_EQ(small.TierIndex(), 0) << "no build has ended: the tier stays";
    EXPECT_FALSE(room.Build().IsBuilding());

    EXPECT_TRUE(build.LevelUpZone(room));
    t->zones.zones().Tick(10.0f);
    EXPECT_EQ(room.Model().level, 2);
    EXPECT_EQ(small.TierIndex(), 1) << "the build's end moves the tier on";
}

// The game scene goes while a claim is on its way (the city left, the game restarted): the reply, which the
// project's call engine still delivers, reaches nothing of the scene: neither the menus' facade, the zones'
// events, the office nor the widget.
TEST_F(PrizeClaimsTest, AReplyAfterTheGameSceneWentReachesNothingOfIt) {
    BrovanZoneImprovementSubController& small = t->Room("SMALL_01", "SMALL").Improvements();
    adapter->ImprovementLevelUp(small, "LAMP", &widget);
    // Reports a finished build while the claim is still on its way, so the path that follows a
    // build's end is also caught in the middle when the scene goes.
    t->zones.container.Resolve<Tamsel::Zones::IZonesEventsListenerProxy>().OnZoneBuildFinished(
        *t->zones.zones().Find("SMALL_01"));
    // From here on small refers to a destroyed room. Only calls and widget, which belong to the
    // fixture, may still be used.
    t.reset();
    adapter = nullptr;
    // Waits until the engine has logged the successful reply, as a count of 0 rewards proves
    // nothing before that. The further 300 ms give any late follow-up time to run, and the widget
    // is still alive to count it.
    ASSERT_TRUE(Settle([&] { return calls->calls->Count("ok /OfficeRoom/ClaimPrize") >= 1; }));
    calls->calls->RunFor(std::chrono::milliseconds(300));
    EXPECT_EQ(widget.rewards, 0);
}

} // namespace
} // namespace Tamsel::Brovan::Game::Improvements::Testing
