// A room's improvement tiers in the game: levels bought with money raising their bonuses and their side
// effects, stars, the step to the next tier, the version-1 migration and the description texts.

#include "Game/Improvements/Tests/ImprovementsTestContext.h"
#include "Game/Improvements/UIImprovementsFormatProvider.h"
#include "Game/Zones/BrovanZoneBuildService.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

namespace Tamsel::Brovan::Game::Improvements::Testing {
namespace {

// These tests work on the room's controller directly, without the menus' facade or a server:
// levels are bought through LevelUpImprovement, and prizes are marked by hand with
// SetLastPrizeGiven. The tier T_1 has 5 + 5 + 10 = 20 levels, so each level bought adds 0.05 to
// its progress.
struct RoomFixture : ::testing::Test {
    RoomFixture() {
        t.rows.Improvement("DESK", 5, 100.0f, "OFFICE_SPEED");
        t.rows.Improvement("SHELF", 5, 100.0f, "STORAGE_CAPACITY");
        t.rows.Improvement("CHAIRS", 10, 10.0f, "UPGRADE_QUEUE_LAWYER_OFFICE", eImprovementType::GLOBAL, 1.0f);
        t.rows.Tier("T_1", {"DESK", "SHELF", "CHAIRS"}, {0.3f, 0.6f, 1.0f}, {100, 5, 0}, {"money", "gems", "star"});
        t.rows.Tier("T_2", {"DESK"}, {1.0f}, {0}, {"star"});
        t.Row("OFFICE", {"T_1", "T_2"}, 3);
        t.currencies.money.amount = 10000;
        room = &t.Room("OFFICE_01", "OFFICE");
    }
    BrovanZoneImprovementSubController& Office() { return room->Improvements(); }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it; the id in the
    // message tells which purchase was refused.
    void Buy(const std::string& id, int levels) {
        for (int i = 0; i < levels; ++i) ASSERT_TRUE(Office().LevelUpImprovement(id)) << id;
    }

    ImprovementsTestContext t;
    ImprovedRoom* room = nullptr;
};

TEST_F(RoomFixture, ALevelIsPaidAsAnImprovementAndRaisesItsBonus) {
    Buy("DESK", 2);
    // The price rises with the level already held: 100 for the first, 150 for the second.
    EXPECT_EQ(t.currencies.money.door, (Strings{"spend 100 Improvement DESK", "spend 150 Improvement DESK"}));
    // Two levels at 0.1 each, kept under the zone's id. The firm's bonus of the same name must
    // stay at 0, which the next check shows.
    EXPECT_FLOAT_EQ(t.Bonus("OFFICE_01_OFFICE_SPEED"), 0.2f) << "a LOCAL improvement raises the zone's bonus";
    EXPECT_FLOAT_EQ(t.Bonus("GLOBAL_OFFICE_SPEED"), 0.0f);
    Buy("CHAIRS", 1);
    EXPECT_FLOAT_EQ(t.Bonus("GLOBAL_UPGRADE_QUEUE_LAWYER_OFFICE"), 1.0f) << "a GLOBAL one the firm's";
    // One entry for each level bought, with the room's id even for the GLOBAL improvement.
    EXPECT_EQ(t.gameplay.upgraded, (Strings{"OFFICE_01", "OFFICE_01", "OFFICE_01"}));
    // Progress is levels bought over levels in the tier, 3 / 20 = 0.15. It is not the mean of each
    // improvement's own share, which would give (2/5 + 0 + 1/10) / 3, about 0.17.
    EXPECT_FLOAT_EQ(Office().Progress(), 0.15f);
}

TEST_F(RoomFixture, ALevelThatCannotBeBoughtOrPaidChangesNothing) {
    t.currencies.money.amount = 120;
    EXPECT_FALSE(Office().CanLevelUpImprovement("NOPE"));
    Buy("DESK", 1);
    EXPECT_FALSE(Office().CanLevelUpImprovement("DESK")) << "150 is more than the 20 left";
    EXPECT_FALSE(Office().LevelUpImprovement("DESK"));
    // With plenty of money, the only thing left to refuse a sixth level is the maximum of 5.
    t.currencies.money.amount = 100000;
    Buy("DESK", 4);
    EXPECT_FALSE(Office().LevelUpImprovement("DESK")) << "at its maximum";
    // One spend from the first purchase and four from the later ones; the refused attempts took no
    // money.
    EXPECT_EQ(t.currencies.money.door.size(), 5u);
    EXPECT_EQ(Office().GetImprovement("DESK")->Level(), 5);
}

TEST_F(RoomFixture, StarsCountThePrizesOfEarlierTiers) {
    // The prize index starts at 0, so marking prize 0 as given makes one star.
    Office().SetLastPrizeGiven(0);
    EXPECT_EQ(Office().GetImprovementStars(), 1);
    EXPECT_EQ(t.Statistic("OFFICE_01_STARS"), 1);
    Buy("DESK", 5);
    Buy("SHELF", 5);
    Buy("CHAIRS", 10);
    // The step looks at the levels alone: only prize 0 of T_1 has been marked, yet it moves on.
    // Holding the tier back for prizes still owed is the task of ClaimPendingThenGoNextTier in the
    // facade.
    ASSERT_TRUE(Office().CheckGoNextTier());
    EXPECT_EQ(Office().TierIndex(), 1);
    EXPECT_EQ(Office().GetImprovement("DESK")->Level(), 0);
    // The new tier starts with no levels, so its prize at 1.0 is not due yet.
    EXPECT_EQ(Office().GetPendingPrizeIndex(), -1);
    Office().SetLastPrizeGiven(0);
    EXPECT_EQ(Office().GetImprovementStars(), 2) << "0 + 1 x 1 + 1";
}

TEST_F(RoomFixture, OnlyACompleteTierThatIsNotTheLastMovesOn) {
    // A factor of 0 keeps each level at 1 money, so the 1000 levels cost 1000 of the fixture's
    // 10000.
    t.rows.Improvement("BIG", 1000, 1.0f, "OFFICE_SPEED").priceFactor = 0.0f;
    t.rows.Tier("T_BIG", {"BIG"});
    t.Row("BIG_OFFICE", {"T_BIG", "T_2"});
    BrovanZoneImprovementSubController& big = t.Room("BIG_OFFICE_01", "BIG_OFFICE").Improvements();
    for (int i = 0; i < 999; ++i) ASSERT_TRUE(big.LevelUpImprovement("BIG"));
    // One level short of a thousand must not be rounded up to complete, so the tier stays until
    // the last level is bought.
    EXPECT_FLOAT_EQ(big.Progress(), 0.999f);
    EXPECT_FALSE(big.CheckGoNextTier());
    ASSERT_TRUE(big.LevelUpImprovement("BIG"));
    EXPECT_TRUE(big.CheckGoNextTier());
    ASSERT_TRUE(big.LevelUpImprovement("DESK"));
    EXPECT_TRUE(big.IsLastTier());
    EXPECT_FALSE(big.CheckGoNextTier()) << "a complete last tier stays";
    EXPECT_EQ(big.TierIndex(), 1);
}

TEST_F(RoomFixture, ARoomWithoutTiersIsCompleteAndHasNothingToBuy) {
    t.Row("HALL", {});
    BrovanZoneImprovementSubController& hall = t.Room("HALL_01", "HALL").Improvements();
    // With no levels to count, the progress is reported as 1 rather than 0. The step to a next
    // tier is still refused, and the record names no tier.
    EXPECT_FLOAT_EQ(hall.Progress(), 1.0f);
    EXPECT_FALSE(hall.LevelUpImprovement("DESK"));
    EXPECT_FALSE(hall.CheckGoNextTier());
    EXPECT_TRUE(hall.GeneratePersistentData().staticId.empty());
}

TEST_F(RoomFixture, ItsRecordRoundTripsAndVersionOneSavesMapOldTiersByPosition) {
    Buy("SHELF", 2);
    Office().SetLastPrizeGiven(0);
    const Brovan::Improvements::ImprovementTierPersistentModel saved = Office().GeneratePersistentData();
    t.rows.Tier("OLD_1", {"DESK"});
    t.rows.Tier("OLD_2", {"DESK"});
    // The old list is set only after the record was taken, as it matters to loading alone. An old
    // id is mapped by its place: OLD_2 is at position 1, so it becomes the tier at position 1,
    // T_2.
    static_cast<Brovan::Zones::BrovanZoneStaticModel&>(*t.zones.rows.rows["OFFICE"]).oldImprovementTiers = {"OLD_1",
                                                                                                            "OLD_2"};
    struct Case {
        bool versionOne;
        std::string recordTier;
        std::string tier;
        int shelf;
        int lastPrize;
    };
    // A current id keeps its levels and prize, even in a version-1 save, as it is not among the
    // old ids. OLD_2 becomes T_2 with no prize given. GONE is unknown and falls back to the first
    // tier, without the saved levels or prize.
    for (const Case& c : {Case{false, "T_1", "T_1", 2, 0}, Case{true, "T_1", "T_1", 2, 0},
                          Case{true, "OLD_2", "T_2", 0, -1}, Case{false, "GONE", "T_1", 0, -1}}) {
        t.saveData.recalculate = c.versionOne;
        Brovan::Improvements::ImprovementTierPersistentModel record = saved;
        record.staticId = c.recordTier;
        // The suffix keeps the room ids apart, since two of the cases load a record of T_1.
        ImprovedRoom& loaded = t.Room("OFFICE_" + c.recordTier + (c.versionOne ? "_V1" : ""), "OFFICE");
        loaded.Improvements().LoadPersistentData(record);
        ASSERT_NE(loaded.Improvements().CurrentTierStaticModel(), nullptr);
        EXPECT_EQ(loaded.Improvements().CurrentTierStaticModel()->id, c.tier) << c.recordTier;
        const auto* shelf = loaded.Improvements().GetImprovement("SHELF");
        // T_2 has no SHELF, so the lookup gives null there and counts as level 0.
        EXPECT_EQ(shelf ? shelf->Level() : 0, c.shelf) << c.recordTier;
        EXPECT_EQ(loaded.Improvements().CurrentTier()->Model().LastGivenPrize(), c.lastPrize) << c.recordTier;
    }
}

TEST_F(RoomFixture, ASaveEditedPastTheRowsMaximumLoadsClampedAndTheZoneUpgrades) {
    Brovan::Improvements::ImprovementTierPersistentModel record;
    record.staticId = "T_1";
    // Level 7 is over the row's maximum of 5. Taken as it stands it would make 22 of 20 levels, a
    // progress of 1.1; clamped, it is exactly 20 of 20.
    record.improvements.insert_or_assign("DESK", Brovan::Improvements::ImprovementPersistentModel{"DESK", 7});
    record.improvements.insert_or_assign("SHELF", Brovan::Improvements::ImprovementPersistentModel{"SHELF", 5});
    record.improvements.insert_or_assign("CHAIRS", Brovan::Improvements::ImprovementPersistentModel{"CHAIRS", 10});
    // The last of the three prizes is marked as given, so no prize is owed that would make the
    // upgrade rule refuse.
    record.lastGivenPrize = 2;
    Office().LoadPersistentData(record);
    EXPECT_EQ(Office().GetImprovement("DESK")->Level(), 5);
    EXPECT_FLOAT_EQ(Office().Progress(), 1.0f) << "not above 1";
    EXPECT_TRUE(
        t.zones.container.Resolve<Brovan::Zones::IZoneCanLevelUpService>().ZoneMeetRequirementsToLevelUp(*room));

    auto& builders = t.zones.container.Resolve<Brovan::Builders::IBuildersService>();
    builders.Initialize();
    builders.StartService();
    Zones::BrovanZoneBuildService build(t.zones.container);
    ASSERT_TRUE(build.LevelUpZone(*room));
    t.zones.zones().Tick(10.0f);
    EXPECT_EQ(room->Model().level, 2);
    EXPECT_EQ(Office().TierIndex(), 1);
}

struct Effects : RoomFixture {
    // Returns the error lines logged while the action runs. The listener writes to a local vector,
    // so it has to be removed before the return. A failed ASSERT inside the action leaves only the
    // lambda, so the removal still takes place.
    std::vector<std::string> Errors(const std::function<void()>& action) {
        std::vector<std::string> lines;
        const int id = Platform::Engine::Log::AddListener([&lines](const Platform::Engine::LogMessage& line) {
            if (line.type == Platform::Engine::LogType::Error) lines.push_back(line.message);
        });
        action();
        Platform::Engine::Log::RemoveListener(id);
        return lines;
    }
};

TEST_F(Effects, BuildZoneStartsTheNamedZonesNextLevelWithoutMoneyOrItLogsWhy) {
    // For BUILD_ZONE, extraData holds the id of the zone to build. GHOST names one that does not
    // exist, to reach the second error.
    t.rows.Improvement("WING", 3, 50.0f, "BUILD_ZONE").extraData = "ANNEX_01";
    t.rows.Improvement("GHOST", 1, 50.0f, "BUILD_ZONE").extraData = "NO_SUCH_ZONE";
    t.rows.Tier("T_BUILD", {"WING", "GHOST"});
    t.Row("ANNEX", {}, 2, {0.0f, 10.0f});
    t.Row("BUILDER", {"T_BUILD"});
    ImprovedRoom& annex = t.Room("ANNEX_01", "ANNEX", 1);
    BrovanZoneImprovementSubController& builder = t.Room("BUILDER_01", "BUILDER").Improvements();

    // Bought before the builders' service starts, so the annex is building with no team yet;
    // StartService then finds it and sends one, leaving 1 of 2 idle.
    EXPECT_TRUE(Errors([&] { ASSERT_TRUE(builder.LevelUpImprovement("WING")); }).empty());
    EXPECT_TRUE(annex.Build().IsBuilding());
    // The 50 for WING is the only spend: the annex's own level is started without going through
    // the money.
    EXPECT_EQ(t.currencies.money.door, (Strings{"spend 50 Improvement WING"}));
    auto& builders = t.zones.container.Resolve<Brovan::Builders::IBuildersService>();
    builders.Initialize();
    builders.StartService();
    EXPECT_EQ(builders.IdleBuilders().size(), 1u) << "a team went to the annex at start";
    // The team is taken off by hand so that the build's end has nobody to send back; it still has
    // to raise the level.
    ASSERT_TRUE(builders.ReleaseFromZone(annex));
    t.zones.zones().Tick(10.0f);
    EXPECT_EQ(annex.Model().level, 2) << "the build ends, with no team to release";
    EXPECT_EQ(builders.IdleBuilders().size(), 2u);
    // The annex is at level 2 and can go no further. The WING level is bought all the same: the
    // effect only logs and does not undo the purchase.
    EXPECT_EQ(Errors([&] { ASSERT_TRUE(builder.LevelUpImprovement("WING")); }),
              (Strings{"#Improvement# Improvement BUILD_ZONE zone ANNEX_01 cant level up"}));
    EXPECT_EQ(Errors([&] { ASSERT_TRUE(builder.LevelUpImprovement("GHOST")); }),
              (Strings{"#Improvement# Improvement BUILD_ZONE zoneToBuild with id NO_SUCH_ZONE not found"}));
}

TEST_F(Effects, TheQueueBonusUpdatesTheChairs) {
    // One level is bought but the bonus is set to 2, so the 2 chairs expected can only come from
    // the bonus, not from the level.
    t.zoneBonuses.queue = 2;
    Buy("CHAIRS", 1);
    EXPECT_EQ(room->GetActiveChairsCount(), 2);
}

TEST(UIImprovementsFormatProviderTest, TheValueShownIsTheNextLevelsAndItsFormFollowsTheStat) {
    struct Case {
        const char* stat;
        const char* key;
        float factor;
        int level;
        const char* text;
    };
    // The demo firm's English texts; the maximum level is 3.
    for (const Case& c : {
             // Stored documents are cut to a whole number: 1.5 x 1 shows 1. At the maximum there
             // is no next level, so level 3 itself is used: 1.5 x 3 = 4.5 shows 4. Work speed
             // becomes a percentage with a decimal only where needed: 0.125 x 1 gives 12.5%, 0.125
             // x 2 gives 25%. The last two texts carry no value.
             Case{"STORAGE_CAPACITY", "IMP_GENERATOR_STORAGE", 1.5f, 0, "The storage room holds 1 more documents"},
             Case{"STORAGE_CAPACITY", "IMP_GENERATOR_STORAGE", 1.5f, 3, "The storage room holds 4 more documents"},
             Case{"LAWYER_WORK_SPEED", "IMP_OFFICE_SPEED", 0.125f, 0, "Lawyers work 12.5% faster"},
             Case{"LAWYER_WORK_SPEED", "IMP_OFFICE_SPEED", 0.125f, 1, "Lawyers work 25% faster"},
             Case{"BUILD_ZONE", "IMP_RECEPTION_BOOTH", 1.0f, 0, "Builds the second reception desk"},
             Case{"UPGRADE_QUEUE_LAWYER_OFFICE", "IMP_OFFICE_CHAIRS", 1.0f, 0, "More chairs for waiting clients"},
         }) {
        auto row = std::make_shared<Brovan::Improvements::ImprovementStaticModel>();
        row->maxLevel = 3;
        row->statToImprove = c.stat;
        row->localizationKey = c.key;
        row->improveFactor = c.factor;
        Brovan::Improvements::ImprovementModel model(row);
        // The level is set by loading a record, so no purchase, money or room is needed to reach
        // it.
        model.LoadPersistentData({c.key, c.level});
        EXPECT_EQ(UIImprovementsFormatProvider().GetDescriptionTextFormatted(model), c.text)
            << c.stat << " " << c.level;
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::Improvements::Testing
