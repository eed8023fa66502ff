// Building and upgrading in the composed game over the shipped data and the local game server, through the calls
// the zone menus make: the demo city's traffic office (a real office room) has its first tier bought, its prizes
// claimed from the server, its upgrade paid at its discount and built by a team; a booth's build is finished
// with gems the server takes.

#include "Core/Game/User/UserModel.h"
#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/Improvements/IImprovementWidgetListener.h"
#include "Game/Improvements/UIImprovementsAdapter.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Zones/BrovanZoneBuildService.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementModel.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementTierStaticModel.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Modules/Zones/Runtime/Secondary/IUpgradableZoneView.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tamsel::Brovan;
using Tamsel::Brovan::Game::Testing::PlayTest;

// Counts the callbacks. One instance is passed to every level-up of the test, so its totals span
// both improvements and can be checked once after the loop.
struct Widget : Game::Improvements::IImprovementWidgetListener {
    void OnImproveLevelUp() override { ++levels; }
    void OnRewardReceived() override { ++rewards; }
    int levels = 0;
    int rewards = 0;
};

// The earnings that pay for what the test buys, added as the game's money.
void Afford(Tamsel::Currency::ICurrencyController& money, double price) {
    // Tops up and never takes away: with 100 in hand and a price of 150 it adds 50, while a
    // balance above the price stays as it is. Callers that check a payment therefore compare
    // balances instead of expecting zero.
    if (money.GetAmount() < price) money.AddAmount(price - money.GetAmount(), "Test", "", "");
}

// Asks the zone to re-check its marker before reading it, so a balance changed just above counts
// without a frame being run. A zone with no view, or a view that is no component, reads as not
// shown.
bool MarkerShown(Zones::BrovanZoneController& zone) {
    zone.CheckUpgradableZoneView();
    auto* marker = dynamic_cast<Platform::Engine::Component*>(zone.UpgradableZoneView());
    return marker && marker->gameObject().activeSelf();
}

class BuildPlayTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests use `game` and `money`
    // without checking them. The container is taken only once the game has been reached.
    void SetUp() override {
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        game = play.game();
        ASSERT_NE(game, nullptr);
        money = game->Resolve<Currency::ICurrencyService>().MoneyController();
        ASSERT_NE(money, nullptr);
    }
    template <class T>
    T& Get() {
        return game->Resolve<T>();
    }
    // Read from the project's container, not the game's, and looked up anew at each call, so a
    // value taken before a purchase can be compared with one taken after.
    int Gems() { return play.project().Resolve<Tamsel::Core::User::UserModel>().resources().at("gems").Value(); }

    PlayTest play;
    // Both pointers borrow from what `play` runs and are not owned here.
    Platform::DI::DiContainer* game = nullptr;
    Tamsel::Currency::ICurrencyController* money = nullptr;
};

TEST_F(BuildPlayTest, AnOfficesTierIsBoughtAndClaimedThenItsDiscountedUpgradeIsBuiltAndMovesItToTheNextTier) {
    auto* office =
        dynamic_cast<Game::Zones::OfficeRoomController*>(Get<Tamsel::Zones::IZonesSystem>().Find("TRAFFIC_OFFICE_01"));
    ASSERT_NE(office, nullptr) << "the demo city's traffic office is an office room";
    auto* improvements = Game::Improvements::BrovanZoneImprovementSubController::Of(*office);
    ASSERT_NE(improvements, nullptr);
    ASSERT_EQ(improvements->CurrentTierStaticModel()->id, "T_TRAFFIC_1");
    auto& adapter = Get<Game::Improvements::UIImprovementsAdapter>();
    auto& builds = Get<Game::Zones::IBrovanZoneBuildService>();
    auto& builders = Get<Builders::IBuildersService>();
    auto& bonuses = Get<Bonuses::BonusesSystem>();
    const int stars = Get<Prestige::IPrestigeService>().CurrentPrestige();
    const int gems = Gems();

    EXPECT_FALSE(builds.LevelUpZone(*office)) << "the upgrade waits for the tier";
    EXPECT_FALSE(MarkerShown(*office));

    // Every level of the tier, each paid as an improvement; a level that crosses a threshold claims its prize
    // from the server (money 150 at 0.3, gems 3 at 0.6, the star alone at 1.0), each prize a star.
    Widget widget;
    double prizeMoney = 0;
    for (const char* id : {"IMP_TRAFFIC_SPEED", "IMP_TRAFFIC_CHAIRS"}) {
        // The maximum is asked of the model, so the loop does not fix how many levels each
        // improvement has; the total of 8 is checked afterwards.
        while (!improvements->GetImprovement(id)->IsAtMaxLevel()) {
            SCOPED_TRACE(std::string(id) + " level " + std::to_string(improvements->GetImprovement(id)->Level()));
            const double price = improvements->GetLevelUpPrice(id);
            Afford(*money, price);
            // Taken after the top-up, so the difference below is the price alone.
            const double before = money->GetAmount();
            adapter.ImprovementLevelUp(*improvements, id, &widget);
            // Compared before any waiting, while the prize has yet to be paid: a 150 prize landing
            // first would hide a price of 100 as a gain of 50.
            EXPECT_DOUBLE_EQ(before - money->GetAmount(), price);
            const double paid = money->GetAmount();
            // -1 means no prize is pending. Waiting here keeps each prize within the pass that
            // earned it, before the next price is paid.
            ASSERT_TRUE(play.WaitUntil([&] { return improvements->GetPendingPrizeIndex() == -1; }));
            prizeMoney += money->GetAmount() - paid;
        }
    }
    EXPECT_EQ(widget.levels, 8);
    EXPECT_EQ(widget.rewards, 3);
    EXPECT_FLOAT_EQ(improvements->Progress(), 1.0f);
    EXPECT_DOUBLE_EQ(prizeMoney, 150);
    EXPECT_EQ(Gems(), gems + 3) << "the gems prize is the server's";
    EXPECT_EQ(Get<Prestige::IPrestigeService>().CurrentPrestige(), stars + 3);
    EXPECT_EQ(Get<Tamsel::Statistics::IStatisticsSystem>().GetInt("TRAFFIC_OFFICE_01_STARS"), 3);
    EXPECT_FLOAT_EQ(bonuses.GetBonus("TRAFFIC_OFFICE_01_LAWYER_WORK_SPEED"), 0.5f);
    EXPECT_FLOAT_EQ(bonuses.GetBonus("TRAFFIC_OFFICE_01_UPGRADE_QUEUE_LAWYER_OFFICE"), 3.0f);
    // The second term equals the queue bonus of 3 checked above.
    EXPECT_EQ(office->GetActiveChairsCount(), 2 + 3);

    // A quarter off the traffic offices' upgrades, as a research would grant it: the second level's 400 is 300,
    // and the marker shows once the money covers that.
    bonuses.AddToBonus(
        Bonuses::BonusesSystem::GetBonusName("DISCOUNT_TRAFFIC_LEVEL_UP", Bonuses::eBonusesType::GLOBAL, ""), 0.25f);
    // The argument is the level to be reached, not the current one: 400 less a quarter is 300. The
    // amounts below rest on this, hence the assert.
    ASSERT_DOUBLE_EQ(office->GetBuildMoneyCost(2), 300);
    // Sets the balance outright, dropping what the loop left over, to stand one short; the 1 added
    // next reaches exactly 300, which must already be enough.
    money->SetAmount(299, "Test");
    EXPECT_FALSE(MarkerShown(*office));
    money->AddAmount(1, "Test", "", "");
    EXPECT_TRUE(MarkerShown(*office));

    ASSERT_TRUE(builds.LevelUpZone(*office));
    EXPECT_DOUBLE_EQ(money->GetAmount(), 0) << "the discounted price, paid as a build";
    EXPECT_TRUE(office->Build().IsBuilding());
    EXPECT_EQ(builders.IdleBuilders().size(), 1u);
    EXPECT_FALSE(MarkerShown(*office)) << "not while building";

    ASSERT_TRUE(play.RunUntil([&] { return office->Model().level == 2; }, PlayTest::Frames(31)));
    // One more frame after the level changes, before the team and the tier are read.
    play.Run(1);
    EXPECT_EQ(builders.IdleBuilders().size(), 2u) << "the team is back";
    // Tiers are indexed from zero, so 1 is the second.
    EXPECT_EQ(improvements->TierIndex(), 1);
    EXPECT_EQ(improvements->CurrentTierStaticModel()->id, "T_TRAFFIC_2");
    EXPECT_FLOAT_EQ(improvements->Progress(), 0.0f);
    // The same id was at its maximum in the first tier; its level starts again with the new one.
    EXPECT_EQ(improvements->GetImprovement("IMP_TRAFFIC_SPEED")->Level(), 0);
}

TEST_F(BuildPlayTest, ABuildFinishedWithGemsWaitsForTheServerToTakeThem) {
    Tamsel::Zones::ZoneController* booth = Get<Tamsel::Zones::IZonesSystem>().Find("RECEPTION_BOOTH_02");
    ASSERT_NE(booth, nullptr);
    // A reference cast throws if the service is another class, which gtest reports as a failure.
    auto& builds = dynamic_cast<Game::Zones::BrovanZoneBuildService&>(Get<Game::Zones::IBrovanZoneBuildService>());
    Afford(*money, 150);
    ASSERT_TRUE(builds.LevelUpZone(*booth));
    ASSERT_TRUE(booth->Build().IsBuilding());
    const int gems = Gems();
    const int price = builds.GetInstantBuildGemsCost(*booth);
    // With a price of zero the closing gems check would hold even if nothing were taken.
    ASSERT_GT(price, 0);

    bool finished = false;
    // The callback writes to a local by reference, so the test has to wait for it before
    // returning.
    builds.PurchaseInstantBuild(*booth, [&] { finished = true; });
    EXPECT_TRUE(booth->Build().IsBuilding()) << "nothing changes before the server answers";
    ASSERT_TRUE(play.WaitUntil([&] { return finished; }));
    EXPECT_TRUE(booth->IsBuilt());
    EXPECT_EQ(booth->Model().level, 1);
    EXPECT_EQ(Gems(), gems - price);
}

} // namespace
