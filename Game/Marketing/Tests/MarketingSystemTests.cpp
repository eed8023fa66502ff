// Marketing over a firm of three types: the weighted draw of each client's type, the arrival timer and its gaps in
// the data, and the one campaign that raises a type while it runs, paid, saved and withdrawn with its type.
#include "Game/Marketing/Tests/MarketingTestWorld.h"
#include "Game/Marketing/IMarketingEventsListener.h"
#include "Game/Marketing/IMarketingStaticModelProvider.h"
#include "Game/Marketing/MarketingCampaignDurationProvider.h"
#include "Game/Marketing/MarketingCampaignPricingService.h"
#include "Game/Marketing/MarketingClientCreationSpeedProvider.h"
#include "Game/Marketing/MarketingSystem.h"
#include "Game/Marketing/MarketingUnlockedService.h"
#include "Game/Marketing/UIMarketingAdapter.h"
#include "Game/Model/Rows/MarketingStaticModel.h"
#include "Game/Procedures/ProcedureTypesProvider.h"
#include "Game/Settings/BalanceSettings.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/Currency/Runtime/Testing/FakeCurrencies.h"
#include "Modules/Investigation/Runtime/Testing/HeldRecordInvestigationSystem.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Marketing;
using Tamsel::Brovan::Game::MarketingCampaignModel;
using Tamsel::Brovan::Game::MarketingStaticModel;
using Tamsel::Brovan::Game::MarketingSystemPersistentModel;
using Tamsel::Brovan::Prestige::PrestigeRankStaticModel;
using Weights = std::vector<std::pair<std::string, std::int32_t>>;

// Campaign levels are indexes into a row's lists. With the test rows LOW adds 5 to the weight for
// 100 of money, HIGH adds 20 for 500.
constexpr std::int32_t LOW = 0;
constexpr std::int32_t HIGH = 2;

// GoogleTest builds a new fixture for each test, so each starts with its own untouched rows, full
// money and no campaign.
class MarketingSystemTest : public ::testing::Test,
                            protected Tamsel::Brovan::Game::Marketing::Testing::MarketingTestWorld {
protected:
    // In the order GetProcedureWeights returns them, since the vectors are compared element by
    // element.
    Weights BaseWeights() const { return {{"TRAFFIC", 10}, {"DIVORCE", 0}, {"HACKING", 30}}; }
};

TEST_F(MarketingSystemTest, TheFirstTypeWhoseRunningTotalReachesTheRollIsDrawnAndNoWeightGivesTraffic) {
    ASSERT_EQ(marketing.GetProcedureWeights(), BaseWeights());
    // The running totals are 10, 10 and 40. Roll 10 still belongs to TRAFFIC and 11 is the first
    // for HACKING; DIVORCE adds nothing to the total, so no roll can stop at it.
    for (int roll = 1; roll <= 40; ++roll)
        EXPECT_EQ(MarketingSystem::PickProcedureType(BaseWeights(), roll), roll <= 10 ? "TRAFFIC" : "HACKING") << roll;
    // Both totals stay at 0, so a roll of 1 is never reached and the fallback answers, though
    // TRAFFIC is not even in the list.
    EXPECT_EQ(MarketingSystem::PickProcedureType({{"DIVORCE", 0}, {"HACKING", 0}}, 1), "TRAFFIC");

    std::set<std::string> drawn;
    // The same rule through the random draw: 200 draws have to show both weighted types and never
    // DIVORCE.
    for (int i = 0; i < 200; ++i) drawn.insert(marketing.GetProcedureTypeForNewClient());
    EXPECT_EQ(drawn, (std::set<std::string>{"TRAFFIC", "HACKING"}));
}

TEST_F(MarketingSystemTest, ALockedTypeWeighsNothingAndBonusesAddWholeWeightsNeverBelowZero) {
    // The row is changed in place; the system reads the same object through the provider, so the
    // next call sees it.
    rows.rows.at("HACKING")->weightUnlockInvestigation = "INV_HACKERS";
    Global("CLIENTS_DIVORCE_PER_MINUTE", 2.2f);
    Global("CLIENTS_TRAFFIC_PER_MINUTE", -25.0f);
    // DIVORCE goes from 0 to 3 because the bonus of 2.2 counts as 3 whole weights. TRAFFIC would
    // be 10 - 25 = -15 and is held at 0.
    EXPECT_EQ(marketing.GetProcedureWeights(), (Weights{{"TRAFFIC", 0}, {"DIVORCE", 3}, {"HACKING", 0}}));
    investigations.unlocked.insert("INV_HACKERS");
    season.active = true;
    // Once in play, the season's type comes after the base ones, and the unlocked HACKING has its
    // full 30 back.
    EXPECT_EQ(marketing.GetProcedureWeights(),
              (Weights{{"TRAFFIC", 0}, {"DIVORCE", 3}, {"HACKING", 30}, {"ELECTION", 40}}));
}

TEST_F(MarketingSystemTest, OneClientAFrameAtMostAndTheNextAFullIntervalLater) {
    marketing.Initialize();
    EXPECT_FLOAT_EQ(marketing.TimeLeftForClientCreation(), 30.0f); // 2 a minute
    // 100 seconds would cover three intervals of 30, yet one client comes and the timer starts
    // again from a full 30, not from what was left over.
    marketing.Tick(100.0f);
    EXPECT_EQ(clients.arrived.size(), 1u);
    // Half a second is still missing here; the next tick brings the timer to exactly 0, which is
    // enough for an arrival.
    marketing.Tick(29.5f);
    EXPECT_EQ(clients.arrived.size(), 1u);
    marketing.Tick(0.5f);
    EXPECT_EQ(clients.arrived.size(), 2u);

    Global("CLIENTS_SPEED", 1.0f); // from the next client on
    // The interval already under way keeps its length. After the next arrival the pace is 2 * (1 +
    // 1) = 4 a minute, so the new interval is 60 / 4 = 15 seconds.
    EXPECT_FLOAT_EQ(marketing.TimeLeftForClientCreation(), 30.0f);
    marketing.Tick(30.0f);
    EXPECT_FLOAT_EQ(marketing.TimeLeftForClientCreation(), 15.0f);
    // Clients made directly bypass the timer: three have arrived by now, and three more make six.
    marketing.CreateClient("DIVORCE", 3);
    EXPECT_EQ(clients.arrived.size(), 6u);
}

TEST_F(MarketingSystemTest, WithoutARankOrASensiblePaceNoClientComesAndItIsLoggedOnce) {
    struct Case {
        const char* name;
        std::shared_ptr<PrestigeRankStaticModel> rank;
        float perMinute;
        float speedBonus;
    };
    // The third case turns the pace negative, 2 * (1 - 3) = -4 a minute; the fourth would leave
    // only 60 / 1,000,000 of a second between clients.
    const Case cases[] = {
        {"no rank", nullptr, 2.0f, 0.0f},
        {"no clients a minute", std::make_shared<PrestigeRankStaticModel>(), 0.0f, 0.0f},
        {"a pace below zero", std::make_shared<PrestigeRankStaticModel>(), 2.0f, -3.0f},
        {"a pace past sense", std::make_shared<PrestigeRankStaticModel>(), 1e6f, 0.0f},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that the count of errors belongs to one case alone.
        Platform::Engine::LogCapture log;
        ranks.current = c.rank;
        if (c.rank) c.rank->clientsPerMinute = c.perMinute;
        bonuses.SetToBonus("GLOBAL_CLIENTS_SPEED", c.speedBonus);
        clients.arrived.clear();
        // The rank and the bonus are in place before this call, because the first interval is
        // worked out here.
        marketing.Initialize();
        // Each frame is far longer than a normal interval, so a timer that ran at all would bring
        // clients, and an error logged on each frame would show as 100 instead of 1.
        for (int frame = 0; frame < 100; ++frame) marketing.Tick(1000.0f);
        EXPECT_TRUE(clients.arrived.empty()) << c.name;
        EXPECT_EQ(log.Count(Platform::Engine::LogType::Error), 1u) << c.name;
    }
}

TEST_F(MarketingSystemTest, ACampaignRaisesItsTypeOnlyWhileItRunsAndASecondReplacesAndChargesAgain) {
    marketing.CreateCampaign("DIVORCE", HIGH);
    // The base 0 plus the 20 of level HIGH. Types without the campaign keep their own weight.
    EXPECT_EQ(marketing.GetProcedureWeights()[1], (std::pair<std::string, std::int32_t>{"DIVORCE", 20}));
    EXPECT_EQ(marketing.GetProcedureWeights()[0].second, 10);
    EXPECT_FLOAT_EQ(marketing.ActiveCampaign()->timeLeft, 180.0f);

    marketing.CreateCampaign("HACKING", LOW);
    // The replaced campaign takes its bonus with it: DIVORCE is back at 0 and HACKING gets 30 + 5.
    EXPECT_EQ(marketing.GetProcedureWeights(), (Weights{{"TRAFFIC", 10}, {"DIVORCE", 0}, {"HACKING", 35}}));
    // Both prices are paid in full, 600 of the 1000, with no refund for the campaign cut short;
    // the listener hears neither an end nor a cancel for it.
    EXPECT_EQ(money.spends, (std::vector<std::string>{"500 Marketing/DIVORCE_HIGH", "100 Marketing/HACKING_LOW"}));
    EXPECT_EQ(events.heard, (std::vector<std::string>{"start DIVORCE", "start HACKING"}));

    // One of the 180 seconds is left after this tick. The next one reaches 0, which ends the
    // campaign and takes its bonus away.
    marketing.Tick(179.0f);
    EXPECT_TRUE(marketing.IsCampaignActive());
    marketing.Tick(1.0f);
    EXPECT_FALSE(marketing.IsCampaignActive());
    EXPECT_EQ(marketing.GetProcedureWeights(), BaseWeights());
    EXPECT_EQ(events.heard.back(), "end HACKING");
}

TEST_F(MarketingSystemTest, ALockedOrUnaffordableCampaignDoesNotStart) {
    // Three separate reasons to refuse: a locked investigation, a type without a row, and 499 of
    // money against a price of 500.
    rows.rows.at("HACKING")->campaignUnlockInvestigation = "INV_ADS";
    marketing.CreateCampaign("HACKING", LOW);
    marketing.CreateCampaign("NO_SUCH_TYPE", LOW);
    money.amount = 499.0;
    marketing.CreateCampaign("TRAFFIC", HIGH);
    EXPECT_FALSE(marketing.IsCampaignActive());
    EXPECT_TRUE(events.heard.empty());
    EXPECT_DOUBLE_EQ(money.amount, 499.0);
}

TEST_F(MarketingSystemTest, ACampaignWithoutAPriceInTheRowsIsRefusedAndThePaidOneRuns) {
    // Leaves 500 of the 1000, enough for any price in the rows, so the refusals below can't come
    // from a lack of money.
    marketing.CreateCampaign("TRAFFIC", HIGH);
    // The list now holds a price for level 0 only, so HIGH lies past its end. For HACKING, 3 is
    // one past the last level and -1 lies before the first.
    rows.rows.at("DIVORCE")->baseCost = {100.0f};
    for (const auto& [type, aggressiveness] :
         std::vector<std::pair<std::string, std::int32_t>>{{"HACKING", 3}, {"HACKING", -1}, {"DIVORCE", HIGH}}) {
        SCOPED_TRACE(type + " " + std::to_string(aggressiveness));
        marketing.CreateCampaign(type, aggressiveness);
        ASSERT_TRUE(marketing.IsCampaignActive());
        EXPECT_EQ(marketing.ActiveCampaign()->procedureType, "TRAFFIC");
    }
    EXPECT_EQ(money.spends, (std::vector<std::string>{"500 Marketing/TRAFFIC_HIGH"}));
    EXPECT_EQ(events.heard, (std::vector<std::string>{"start TRAFFIC"}));
}

TEST_F(MarketingSystemTest, PricesAreRoundedHalfToEvenAfterTheRankAndTheDiscounts) {
    struct Case {
        float baseCost;
        float rankMultiplier;
        float discount;
        std::int32_t price;
    };
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. In the fourth case 5 * (1 -
    // 0.5) is again 2.5, which shows that rounding comes after the discount. A discount of 2.0
    // does not make the price negative; 10 of the 100 remain.
    const Case cases[] = {
        {2.5f, 1.0f, 0.0f, 2}, {3.5f, 1.0f, 0.0f, 4},    {100.0f, 1.25f, 0.0f, 125},
        {5.0f, 1.0f, 0.5f, 2}, {100.0f, 1.0f, 2.0f, 10},
    };
    for (const Case& c : cases) {
        rows.rows.at("TRAFFIC")->baseCost[LOW] = c.baseCost;
        // Also the current rank, as both pointers share one object, so the pricing service sees
        // the change.
        ranks.rank->marketingMultiplier = c.rankMultiplier;
        bonuses.SetToBonus("GLOBAL_MARKETING_PRICE", c.discount);
        EXPECT_EQ(pricing.GetPriceForCampaign("TRAFFIC", LOW), c.price) << c.baseCost << " " << c.discount;
    }
}

TEST_F(MarketingSystemTest, ASavedCampaignResumesWithItsTimeLeftAndTheTimeAwayCanEndItWithoutClients) {
    marketing.CreateCampaign("TRAFFIC", LOW);
    // 180 - 80 leaves 100 seconds to be saved.
    marketing.Tick(80.0f);
    const MarketingSystemPersistentModel saved = marketing.GeneratePersistentData();
    ASSERT_TRUE(saved.persistentCampaign);

    // Shares the collaborators with the first system, so clients of both land in the same list.
    // That is why arrivals are compared with a count taken beforehand and not with zero.
    MarketingSystem restored{{clients, unlocked, durations, rows, pricing, creation, events, types, random}};
    // Loaded before Initialize, which has to leave the restored campaign as it is.
    restored.LoadPersistentData(&saved);
    restored.Initialize();
    ASSERT_TRUE(restored.IsCampaignActive());
    EXPECT_FLOAT_EQ(restored.ActiveCampaign()->timeLeft, 100.0f);
    EXPECT_FLOAT_EQ(restored.ActiveCampaign()->duration, 180.0f);
    const auto arrivedBefore = clients.arrived.size();
    // An hour is well past the 100 seconds left, so the campaign ends; at the usual pace the same
    // hour would have brought clients.
    restored.SimulationTick(3600.0f);
    EXPECT_FALSE(restored.IsCampaignActive());
    EXPECT_EQ(clients.arrived.size(), arrivedBefore);
    EXPECT_FALSE(restored.GeneratePersistentData().persistentCampaign);
}

TEST_F(MarketingSystemTest, ASeasonalCampaignIsCancelledWhenItsTypeIsWithdrawn) {
    season.active = true;
    marketing.CreateCampaign("ELECTION", LOW);
    // The type is still in play here, so the check must leave the campaign running.
    marketing.CheckCancelActiveCampaign();
    EXPECT_TRUE(marketing.IsCampaignActive());
    // Withdraws the type although the season stays active.
    season.caseFinished = true;
    marketing.CheckCancelActiveCampaign();
    EXPECT_FALSE(marketing.IsCampaignActive());
    EXPECT_EQ(events.heard, (std::vector<std::string>{"start ELECTION", "cancelled"}));
}

TEST_F(MarketingSystemTest, TheMenusAdapterReadsTheActiveCampaignAndTheTypesInPlay) {
    // Built without an asset provider, so the icon below is null even though its name is known.
    UIMarketingAdapter adapter{{marketing, rows, types, nullptr}};
    rows.rows.at("TRAFFIC")->iconName = "icon_traffic";
    adapter.CreateCampaign("TRAFFIC", HIGH);
    EXPECT_TRUE(adapter.IsCampaignActive());
    // The bonus of 20 over the base weight of 10 is 2.0, shown as 200 percent.
    EXPECT_FLOAT_EQ(adapter.GetActiveCampaignImprovementPercentage(), 200.0f);
    EXPECT_EQ(adapter.GetActiveCampaignAggressiveness(), HIGH);
    EXPECT_DOUBLE_EQ(adapter.GetStartCampaignCost("TRAFFIC", LOW), 100.0);
    EXPECT_FLOAT_EQ(adapter.GetCampaignImprovementPercentage("DIVORCE", LOW), 0.0f); // no base weight
    EXPECT_EQ(adapter.GetProcedureIconName("TRAFFIC"), "icon_traffic");
    EXPECT_FALSE(adapter.GetProcedureIconName("NO_SUCH_TYPE"));
    EXPECT_EQ(adapter.GetProcedureIcon("TRAFFIC"), nullptr);
    // ELECTION has a row, but its season is not active, so it is not among the types in play.
    EXPECT_TRUE(adapter.ShouldResetMarketingMenu("ELECTION"));
    EXPECT_FALSE(adapter.ShouldResetMarketingMenu("HACKING"));
}

} // namespace
