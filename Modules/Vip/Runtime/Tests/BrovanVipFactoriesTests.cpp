// The game's VIP factories: the delay and the reward are drawn evenly from the row's lists with the reward
// amount of the moment, an empty list draws 0, and rows and models of another kind make nothing.

#include "Modules/Vip/Runtime/Primary/BrovanVipConditionService.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipControllerFactory.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipModelFactory.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipStaticModel.h"
#include "Modules/Vip/Runtime/Secondary/IBrovanVipRewardAmountService.h"
#include "packages/vip/Runtime/Secondary/IVipEventsListener.h"
#include "Platform/Engine/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Vip;

// The amount can be changed between two Create calls, which shows when the factory reads it.
struct Amount : IBrovanVipRewardAmountService {
    float GetRewardAmount() const override { return amount; }
    float amount = 100.0f;
};

std::shared_ptr<BrovanVipStaticModel> Row(float initialDelay, std::vector<float> delay, std::vector<float> multiplier) {
    auto row = std::make_shared<BrovanVipStaticModel>();
    row->id = "VIP_MONEY";
    row->initialDelay = initialDelay;
    row->delay = std::move(delay);
    row->multiplier = std::move(multiplier);
    return row;
}

// The cast to a reference throws on a model of another kind, so a wrong type fails the test
// instead of being read as a game model.
const BrovanVipModel& AsGame(const std::unique_ptr<Tamsel::Vip::VipModel>& model) {
    return dynamic_cast<const BrovanVipModel&>(*model);
}

TEST(BrovanVipModelFactoryTest, TheDelayAndTheRewardAreOneOfTheRowsEachEquallyLikely) {
    Amount amount;
    const auto row = Row(60.0f, {30.0f, 90.0f}, {1.0f, 2.0f});
    std::set<std::pair<float, float>> seen;
    // Two delays and two multipliers make four pairs, and the set drops repeats. With even draws,
    // forty tries miss a given pair about once in 100,000. The seeds are fixed, so each run draws
    // the same values.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Platform::Engine::Random random(seed);
        BrovanVipModelFactory factory(amount, random);
        const auto model = factory.Create(row);
        ASSERT_NE(model, nullptr);
        // Compares pointers: the model shares the row it was given and holds no copy of it.
        EXPECT_EQ(model->staticModel, row);
        seen.emplace(model->delay, AsGame(model).reward);
    }
    // Delays are 60 + 30 = 90 and 60 + 90 = 150; rewards are 1 and 2 times the amount of 100.
    EXPECT_EQ(seen, (std::set<std::pair<float, float>>{
                        {90.0f, 100.0f}, {90.0f, 200.0f}, {150.0f, 100.0f}, {150.0f, 200.0f}}));
}

TEST(BrovanVipModelFactoryTest, TheRewardAmountIsTakenWhenTheVipIsMadeAndAnEmptyListDrawsZero) {
    Amount amount;
    Platform::Engine::Random random(7);
    BrovanVipModelFactory factory(amount, random);
    // Set after the factory is built but before Create: 3 * 250 = 750, where an amount read at
    // construction would give 300. The later rise to 1000 must not reach the first model.
    amount.amount = 250.0f;
    const auto first = factory.Create(Row(60.0f, {}, {3.0f}));
    amount.amount = 1000.0f;
    EXPECT_EQ(first->delay, 60.0f) << "no delay to draw: the initial delay alone";
    EXPECT_EQ(AsGame(first).reward, 750.0f) << "fixed when made";
    // The delay is 60 + 30 = 90; the empty multiplier list draws 0, and 0 times 1000 pays nothing.
    const auto second = factory.Create(Row(60.0f, {30.0f}, {}));
    EXPECT_EQ(second->delay, 90.0f);
    EXPECT_EQ(AsGame(second).reward, 0.0f) << "no multiplier: no reward";
}

TEST(BrovanVipFactoriesTest, ARowOrAModelOfAnotherKindMakesNothing) {
    Amount amount;
    Platform::Engine::Random random(1);
    BrovanVipModelFactory models(amount, random);
    EXPECT_EQ(models.Create(std::make_shared<Tamsel::Vip::VipStaticModel>()), nullptr);
    // A null row fails the same cast as a row of another kind, so both give null.
    EXPECT_EQ(models.Create(nullptr), nullptr);

    // The factory takes its listener by reference, so one has to exist even though nothing is
    // heard here.
    struct Quiet : Tamsel::Vip::IVipEventsListener {
        void OnVipAvailable(Tamsel::Vip::VipController&) override {}
        void OnVipClaimed(Tamsel::Vip::VipController&) override {}
        void OnVipDismissed(Tamsel::Vip::VipController&) override {}
    } quiet;
    BrovanVipConditionService conditions;
    BrovanVipControllerFactory controllers(conditions, quiet);
    EXPECT_EQ(controllers.Create(std::make_unique<Tamsel::Vip::VipModel>(), nullptr), nullptr);
    EXPECT_EQ(controllers.Create(nullptr, nullptr), nullptr);

    auto model = std::make_unique<BrovanVipModel>();
    model->reward = 42.0f;
    // Create returns the base type; the cast also proves that the game's own controller was made.
    const auto vip = std::dynamic_pointer_cast<BrovanVipController>(controllers.Create(std::move(model), nullptr));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->GetRewardAmount(), 42.0f);
}

} // namespace
