// Energy over base values of 5 points and 5 seconds a point, with a listener that writes what it hears.
#include "Modules/Energy/Runtime/Primary/EnergySystem.h"
#include "Modules/Energy/Runtime/Secondary/IEnergyEventsListener.h"
#include "Modules/Energy/Runtime/Secondary/IEnergyStatsProvider.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Energy::EnergySystem;
using Tamsel::Brovan::Energy::EnergySystemPersistentModel;
using Strings = std::vector<std::string>;

struct Stats : Tamsel::Brovan::Energy::IEnergyStatsProvider {
    std::int32_t GetBaseCapacity() const override { return 5; }
    float GetBaseGenerationTime() const override { return 5.0f; }
    std::int32_t GetCapacityBonus() const override { return capacityBonus; }
    // Tests change this in mid-run; the system sees it at once because it asks the provider each
    // time it works out the capacity.
    std::int32_t capacityBonus = 0;
};

// Writes each event as text in order of arrival, so one comparison checks what was reported, how
// often and in which order.
struct Heard : Tamsel::Brovan::Energy::IEnergyEventsListener {
    void OnEnergyAdded(std::int32_t amount) override { trace.push_back("added " + std::to_string(amount)); }
    void OnEnergyUsed(std::int32_t amount) override { trace.push_back("used " + std::to_string(amount)); }
    void OnTemporaryMaxCapacityAdded() override { trace.push_back("capacity added"); }
    void OnTemporaryMaxCapacityRemoved() override { trace.push_back("capacity removed"); }
    void OnTemporaryGenerationBonusAdded() override { trace.push_back("bonus added"); }
    void OnTemporaryGenerationBonusRemoved() override { trace.push_back("bonus removed"); }
    Strings trace;
};

class EnergySystemTest : public ::testing::Test {
protected:
    EnergySystemTest() { energy.Initialize(); }
    // Sets the state by loading a record, which raises no event. It also resets the extra capacity
    // and drops the temporary models, but leaves the trace and the stats as they were.
    void Hold(std::int32_t points, float timeLeft = 0.0f) {
        const EnergySystemPersistentModel record{points, 0, timeLeft, {}, {}};
        energy.LoadPersistentData(&record);
    }
    float TimeLeft() const { return energy.GeneratePersistentData().timeLeftForGeneration; }

    // Declared before the energy system, which binds references to both, so that they are built
    // before it and destroyed after it.
    Stats stats;
    Heard heard;
    EnergySystem energy{stats, heard};
};

TEST_F(EnergySystemTest, AFullStoreDoesNotCountAndASpendStartsAFullCountdown) {
    Hold(5);
    energy.Tick(1.0f);
    EXPECT_EQ(energy.GetEnergy(), 5);
    EXPECT_FALSE(energy.IsGenerating());
    EXPECT_FALSE(energy.CanGenerate());
    ASSERT_TRUE(energy.UseEnergy(2));
    // The full store left the countdown at 0, so this tick starts one at 5.0 and takes 1.0 off,
    // leaving 4.0.
    energy.Tick(1.0f);
    EXPECT_FLOAT_EQ(TimeLeft(), 4.0f);
    EXPECT_EQ(heard.trace, (Strings{"used 2"}));
}

TEST_F(EnergySystemTest, AnOvershootingFrameAddsOnePointAndTheNextCountdownIsFull) {
    Hold(3, 0.1f);
    // 0.1 - 0.3 is about -0.2, which awards one point and leaves the countdown below zero for the
    // next tick to replace with 5.0.
    energy.Tick(0.3f);
    EXPECT_EQ(energy.GetEnergy(), 4);
    energy.Tick(0.5f);
    EXPECT_FLOAT_EQ(TimeLeft(), 4.5f) << "the 0.2 s overshot is not carried over";
    EXPECT_EQ(heard.trace, (Strings{"added 1"}));
}

TEST_F(EnergySystemTest, ACountdownLandingExactlyOnZeroAwardsItsPoint) {
    Hold(0);
    // 19 x 0.25 is 4.75, so 0.25 s is still to run. Quarters are exact in binary, so no rounding
    // error builds up on the way to 0.
    for (int frame = 0; frame < 19; ++frame) energy.Tick(0.25f);
    EXPECT_EQ(energy.GetEnergy(), 0);
    energy.Tick(0.25f); // 5.0 - 20 x 0.25 is exactly 0.0f
    EXPECT_EQ(energy.GetEnergy(), 1);
    energy.Tick(0.25f);
    EXPECT_FLOAT_EQ(TimeLeft(), 4.75f);
}

TEST_F(EnergySystemTest, AddingStopsAtTheCapacityUnlessItMayExceedIt) {
    struct Case {
        std::int32_t held, amount;
        bool canExceed;
        std::int32_t after;
        Strings heard;
    };
    // Clamped to the free room, allowed past the capacity, already full, already above it, and
    // amounts of 0 and below, which do nothing and are not reported even when the capacity may be
    // exceeded.
    const Case cases[] = {
        {3, 4, false, 5, {"added 2"}}, {3, 4, true, 7, {"added 4"}}, {5, 1, false, 5, {}},
        {7, 1, false, 7, {}},          {2, 0, true, 2, {}},          {2, -1, true, 2, {}},
    };
    for (const Case& c : cases) {
        Hold(c.held);
        // Hold does not clear the trace, so the events of the case before must go first.
        heard.trace.clear();
        energy.AddEnergy(c.amount, c.canExceed);
        EXPECT_EQ(energy.GetEnergy(), c.after) << c.held << " + " << c.amount;
        EXPECT_EQ(heard.trace, c.heard) << c.held << " + " << c.amount;
    }
}

TEST_F(EnergySystemTest, EnergyAndCapacityFromAbsurdPrizesOrSavesStopAtTheIntRange) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    Hold(max - 1);
    heard.trace.clear();
    // Only one point fits below the int maximum, so the 10 is cut to 1, and the event carries that
    // 1.
    energy.AddEnergy(10, true);
    EXPECT_EQ(energy.GetEnergy(), max) << "past the capacity, not past the range";
    EXPECT_EQ(heard.trace, (Strings{"added 1"}));
    energy.AddEnergy(10, true);
    EXPECT_EQ(heard.trace, (Strings{"added 1"})) << "nothing more to add";

    // Loading also puts the extra capacity back to 0 for the next part.
    Hold(0);
    energy.AddMaxCapacity(max);
    energy.AddMaxCapacity(max);
    energy.AddTemporaryMaxCapacity(max, 10.0f);
    stats.capacityBonus = max;
    // Four parts add up here, three of them at the int maximum; a plain sum would overflow.
    EXPECT_EQ(energy.GetMaxCapacity(), max);
    energy.AddEnergy(max, false);
    EXPECT_EQ(energy.GetEnergy(), max);

    const EnergySystemPersistentModel saved{-5, 0, 0.0f, {}, {}};
    energy.LoadPersistentData(&saved);
    stats.capacityBonus = 0;
    energy.AddMaxCapacity(-max);
    // The second step saturates at the int minimum, so the capacity is that minimum plus the base
    // 5.
    energy.AddMaxCapacity(-max);
    heard.trace.clear();
    // The held -5 is already above that capacity, so AddEnergy returns before it works out any
    // room.
    energy.AddEnergy(max, false);
    EXPECT_TRUE(heard.trace.empty()) << "a capacity far below a negative saved energy adds nothing";
}

TEST_F(EnergySystemTest, SpendingMoreThanHeldChangesNothing) {
    Hold(2);
    EXPECT_FALSE(energy.UseEnergy(3));
    EXPECT_EQ(energy.GetEnergy(), 2);
    EXPECT_TRUE(heard.trace.empty());
}

TEST_F(EnergySystemTest, AnAbsenceAddsAPointPerBaseTimeUpToTheCapacity) {
    struct Case {
        std::int32_t held;
        float seconds;
        std::int32_t after;
    };
    // 23 / 5 is 4.6, so 4 points, and from 3 held the capacity stops them at 5. 4.9 s falls short
    // of one point, a negative time gives none, and 1e30 s saturates the point count before the
    // capacity cuts it to 5.
    const Case cases[] = {{0, 23.0f, 4}, {3, 23.0f, 5}, {0, 4.9f, 0}, {0, -10.0f, 0}, {0, 1e30f, 5}};
    for (const Case& c : cases) {
        Hold(c.held);
        energy.SimulationTick(c.seconds);
        EXPECT_EQ(energy.GetEnergy(), c.after) << c.held << " after " << c.seconds << " s";
    }
}

TEST_F(EnergySystemTest, TemporaryCapacityRunsOutLeavingTheEnergyAboveTheCapacityAndGenerationStopped) {
    stats.capacityBonus = 1;
    energy.AddMaxCapacity(1);
    energy.AddTemporaryMaxCapacity(2, 10.0f);
    // This and the next call are ignored, as amount and time must both be above 0; the trace at
    // the end shows a single "capacity added".
    energy.AddTemporaryMaxCapacity(0, 10.0f);
    energy.AddTemporaryMaxCapacity(2, 0.0f);
    EXPECT_EQ(energy.GetMaxCapacity(), 9) << "bonus 1 + temporary 2 + extra 1 + base 5";
    energy.AddEnergy(9, false);
    // The store is full, so no countdown starts, but the temporary capacity still ages from 10 s
    // to 1 s.
    energy.Tick(9.0f);
    EXPECT_EQ(energy.GetMaxCapacity(), 9);
    // Lands on exactly 0, which counts as run out, so the capacity falls from 9 to 7.
    energy.Tick(1.0f);
    EXPECT_EQ(energy.GetMaxCapacity(), 7);
    EXPECT_EQ(energy.GetEnergy(), 9) << "what is held stays";
    energy.Tick(1.0f);
    EXPECT_FALSE(energy.IsGenerating());
    // 9 - 3 leaves 6, one below the capacity of 7, so the next tick can start a countdown.
    ASSERT_TRUE(energy.UseEnergy(3));
    energy.Tick(1.0f);
    EXPECT_TRUE(energy.IsGenerating());
    EXPECT_EQ(heard.trace, (Strings{"capacity added", "added 9", "capacity removed", "used 3"}));
}

TEST_F(EnergySystemTest, AGenerationBonusSpeedsTheCountdownWhileItRuns) {
    Hold(0);
    energy.AddTemporaryGenerationBonus(1.0f, 2.0f);
    // A negative bonus is ignored and not reported, so the multiplier stays at 1 + 1 = 2.
    energy.AddTemporaryGenerationBonus(-1.0f, 2.0f);
    energy.Tick(1.0f);
    EXPECT_FLOAT_EQ(TimeLeft(), 3.0f);
    // 3.0 base seconds at double speed.
    EXPECT_FLOAT_EQ(energy.GetTimeLeftForNextEnergy(), 1.5f);
    // The bonus still counts for this whole tick, 3.0 - 2 x 1.0 = 1.0, and expires only
    // afterwards, so the remaining 1.0 runs at normal speed.
    energy.Tick(1.0f);
    EXPECT_FLOAT_EQ(TimeLeft(), 1.0f);
    EXPECT_FLOAT_EQ(energy.GetTimeLeftForNextEnergy(), 1.0f) << "the bonus ran out";
    EXPECT_EQ(heard.trace, (Strings{"bonus added", "bonus removed"}));
}

TEST_F(EnergySystemTest, ARecordRestoresEverythingAndANewGameKeepsOnlyThePermanentCapacity) {
    const EnergySystemPersistentModel record{4, 2, 1.5f, {{3, 8.0f}}, {{0.5f, 6.0f}}};
    energy.LoadPersistentData(&record);
    // A null record must leave the state just loaded as it is.
    energy.LoadPersistentData(nullptr);
    const EnergySystemPersistentModel made = energy.GeneratePersistentData();
    EXPECT_EQ(made.currentEnergy, 4);
    EXPECT_EQ(made.extraMaxCapacity, 2);
    // Exact comparison is right here, because the value is only stored and copied back with no
    // arithmetic.
    EXPECT_EQ(made.timeLeftForGeneration, 1.5f);
    ASSERT_EQ(made.temporaryCapacityModels.size(), 1u);
    EXPECT_EQ(made.temporaryCapacityModels[0].capacity, 3);
    ASSERT_EQ(made.temporaryGenerationBonusModels.size(), 1u);
    EXPECT_EQ(made.temporaryGenerationBonusModels[0].bonus, 0.5f);
    // Bonus 0 + temporary 3 + extra 2 + base 5.
    EXPECT_EQ(energy.GetMaxCapacity(), 10);

    energy.Initialize();
    EXPECT_EQ(energy.GetEnergy(), 0);
    // Initialize dropped the temporary 3 but kept the extra 2, which leaves 2 + 5.
    EXPECT_EQ(energy.GetMaxCapacity(), 7) << "the prizes' capacity is for good";
}

} // namespace
