// Tiers made from rows: progress over the levels the improvements allow, prizes due strictly in order, prices
// with the zone's discount, and the tier's record.

#include "Modules/Improvements/Runtime/Primary/ImprovementsSystem.h"
#include "Modules/Improvements/Runtime/Secondary/IImprovementApplicatorService.h"
#include "Modules/Improvements/Runtime/Secondary/IImprovementBonusProvider.h"
#include "Modules/Improvements/Runtime/Testing/ImprovementRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Improvements;
using Strings = std::vector<std::string>;

using Rows = Testing::ImprovementRows;

// Records each call as zone, improvement id and level, such as "OFFICE_01 A 1". The level is the
// one the model holds during the call, so the expected lists also check that it was raised
// beforehand.
struct Applicator : IImprovementApplicatorService {
    void ApplyImprovement(const ImprovementModel& improvement, const std::string& localId) override {
        applied.push_back(localId + " " + improvement.Id() + " " + std::to_string(improvement.Level()));
    }
    Strings applied;
};

// The multiplier is read at each call and the zone id is ignored, so a test can change the price
// factor after its tier exists.
struct Discount : IImprovementBonusProvider {
    float GetImprovementCostMultiplier(const std::string&) const override { return multiplier; }
    float multiplier = 1.0f;
};

struct TierFixture : ::testing::Test {
    // The improvements allow 5 + 5 + 10 = 20 levels, so one level is worth 0.05 of progress in the
    // tests below.
    TierFixture() {
        rows.Improvement("A", 5);
        rows.Improvement("B", 5);
        rows.Improvement("C", 10);
        rows.Tier("TIER", {"A", "B", "C"}, {0.3f, 0.6f, 1.0f});
    }
    std::unique_ptr<ImprovementTierController> Tier(const std::string& id = "TIER") {
        return system.CreateTier(id, "OFFICE_01");
    }
    // A failed ASSERT returns from this helper only; the calling test goes on, marked as failed.
    void Buy(ImprovementTierController& tier, const std::string& id, int levels) {
        for (int i = 0; i < levels; ++i) ASSERT_TRUE(tier.LevelUpImprovement(id)) << id;
    }

    Rows rows;
    Applicator applicator;
    Discount discount;
    // Declared last because it keeps references to the three members above, which must be built
    // before it and outlive it.
    ImprovementsSystem system{rows, applicator, discount};
};

TEST_F(TierFixture, ProgressIsTheLevelsBoughtOverTheLevelsAllowed) {
    auto tier = Tier();
    ASSERT_NE(tier, nullptr);
    Buy(*tier, "A", 2);
    Buy(*tier, "C", 2);
    // Two levels of A and two of C make 4 of 20.
    EXPECT_FLOAT_EQ(tier->GetProgress(), 0.2f);
    EXPECT_EQ(applicator.applied, (Strings{"OFFICE_01 A 1", "OFFICE_01 A 2", "OFFICE_01 C 1", "OFFICE_01 C 2"}));

    Buy(*tier, "B", 5);
    EXPECT_FALSE(tier->LevelUpImprovement("B")) << "at its maximum";
    EXPECT_FALSE(tier->CanLevelUp("B"));
    EXPECT_FALSE(tier->LevelUpImprovement("NOPE"));
    // Still 2 + 2 + 5 = 9: the refused purchases, one at the maximum and one of an unknown id,
    // apply nothing.
    EXPECT_EQ(applicator.applied.size(), 9u);
}

// With a total of 0 levels there is nothing to divide by, so such a tier counts as full progress.
TEST_F(TierFixture, ATierThatAllowsNoLevelIsComplete) {
    rows.Improvement("FIXED", 0);
    rows.Tier("EMPTY", {});
    rows.Tier("FIXED_ONLY", {"FIXED", "GONE"});
    EXPECT_FLOAT_EQ(Tier("EMPTY")->GetProgress(), 1.0f);
    auto fixed = Tier("FIXED_ONLY");
    EXPECT_EQ(fixed->Model().Improvements().size(), 1u) << "an improvement without a row is left out";
    EXPECT_FLOAT_EQ(fixed->GetProgress(), 1.0f);
    EXPECT_EQ(Tier("NO_SUCH_TIER"), nullptr);
}

// Thresholds 0.3, 0.6 and 1.0 over 20 levels: only the prize after the last one given can be due.
TEST_F(TierFixture, PrizesFallDueStrictlyInOrder) {
    auto tier = Tier();
    struct Step {
        const char* improvement;
        int levels;
        int givenBefore;
        int pending;
    };
    // The steps share one tier, so their levels add up: 5 of A and then 8 of C make 13 / 20 =
    // 0.65, past both 0.3 and 0.6. An index of -1 means no prize given, or none due.
    const std::vector<Step> steps{
        {"A", 5, -1, -1}, // 0.25
        {"C", 8, -1, 0},  // 0.65: prize 0, not prize 1
        {"C", 1, 0, 1},   // 0.70, prize 0 given: prize 1
        {"B", 5, 1, -1},  // 0.95
        {"C", 1, 1, 2},   // 1.0
        {"C", 0, 2, -1},  // every prize given
    };
    for (const Step& step : steps) {
        // Set by hand, since buying levels alone does not mark a prize as given.
        tier->Model().SetLastGivenPrize(step.givenBefore);
        Buy(*tier, step.improvement, step.levels);
        EXPECT_EQ(tier->GetPendingPrizeIndex(), step.pending) << "at progress " << tier->GetProgress();
    }
}

TEST_F(TierFixture, PricesGrowPerLevelAndTakeTheZonesDiscount) {
    auto tier = Tier();
    EXPECT_DOUBLE_EQ(tier->GetLevelUpPrice("A"), 100.0);
    Buy(*tier, "A", 2);
    discount.multiplier = 0.8f;
    // Two levels at factor 0.15 give 100 * 1.15 * 1.15 = 132.25, and the multiplier 0.8 brings
    // that to 105.8. The tolerance covers 0.15f and 0.8f, which are not exact.
    EXPECT_NEAR(tier->GetLevelUpPrice("A"), 105.8, 1e-4);
    EXPECT_EQ(tier->GetLevelUpPrice("NOPE"), 0.0);
}

TEST_F(TierFixture, TheRecordKeepsTheLevelsAndTheLastPrizeWithoutApplyingThemAgain) {
    auto tier = Tier();
    Buy(*tier, "B", 3);
    tier->Model().SetLastGivenPrize(0);
    ImprovementTierPersistentModel record = tier->GeneratePersistentData();
    EXPECT_EQ(record.staticId, "TIER");
    ASSERT_EQ(record.improvements.size(), 3u);
    EXPECT_EQ(record.improvements.begin()->first, "A");
    // An id that the tier does not have: loading must pass over it and create no improvement.
    record.improvements.insert_or_assign("OLD", ImprovementPersistentModel{"OLD", 4});

    // Drops the three purchases of B, so that the last check sees only what loading applies.
    applicator.applied.clear();
    auto loaded = Tier();
    loaded->LoadPersistentData(record);
    EXPECT_EQ(loaded->GetImprovement("B")->Level(), 3);
    EXPECT_EQ(loaded->GetImprovement("A")->Level(), 0);
    EXPECT_EQ(loaded->Model().LastGivenPrize(), 0);
    EXPECT_EQ(loaded->GetImprovement("OLD"), nullptr);
    EXPECT_TRUE(applicator.applied.empty());
}

TEST_F(TierFixture, ASavedLevelOrPrizeOutsideTheRowsLoadsClampedToThem) {
    struct Case {
        const char* what;
        int a, b, c, lastGiven;
        int loadedA, loadedB, loadedC, loadedLastGiven;
        float progress;
    };
    // Levels are held to 0 up to the row's maximum, and the last prize to -1 up to 2, the index of
    // the third threshold. Saved levels 7, 5, 10 load as 5, 5, 10, which is 20 / 20 = 1.0.
    const Case cases[] = {
        {"within the rows", 2, 5, 3, 1, 2, 5, 3, 1, 0.5f},
        {"a maximum lowered to 5", 7, 5, 10, 2, 5, 5, 10, 2, 1.0f},
        {"a negative level", -3, 0, 0, -1, 0, 0, 0, -1, 0.0f},
        {"a prize past the tier's three", 5, 5, 10, 9, 5, 5, 10, 2, 1.0f},
        {"a prize below none", 1, 1, 0, -4, 1, 1, 0, -1, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImprovementTierPersistentModel record;
        record.staticId = "TIER";
        record.improvements.insert_or_assign("A", ImprovementPersistentModel{"A", c.a});
        record.improvements.insert_or_assign("B", ImprovementPersistentModel{"B", c.b});
        record.improvements.insert_or_assign("C", ImprovementPersistentModel{"C", c.c});
        record.lastGivenPrize = c.lastGiven;
        auto tier = Tier();
        tier->LoadPersistentData(record);
        EXPECT_EQ(tier->GetImprovement("A")->Level(), c.loadedA);
        EXPECT_EQ(tier->GetImprovement("B")->Level(), c.loadedB);
        EXPECT_EQ(tier->GetImprovement("C")->Level(), c.loadedC);
        EXPECT_EQ(tier->Model().LastGivenPrize(), c.loadedLastGiven);
        EXPECT_FLOAT_EQ(tier->GetProgress(), c.progress);
        // A level cut down to the maximum must also refuse the next purchase: 7 loads as 5, and 5
        // < 5 is false.
        EXPECT_EQ(tier->CanLevelUp("A"), c.loadedA < 5);
        EXPECT_TRUE(applicator.applied.empty());
    }
}

} // namespace
