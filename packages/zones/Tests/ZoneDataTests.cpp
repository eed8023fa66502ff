// The zones' plain data: per-level lookups, the level override and the zone record in JSON.

#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "packages/zones/Runtime/Primary/ZoneLevelOverrideService.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneSaveModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Zones;

// Level n reads entry n - 1, so level 3 of {5, 7, 9} gives 9, and levels 4 and 100 stay at that
// last entry. Level 0 is the exception: it yields the element type's default value (0, or an empty
// string) instead of the first entry.
TEST(ZoneModelTest, APerLevelValueSitsAtItsLevelMinusOneAndTheEndsRepeat) {
    struct Case {
        std::int32_t level;
        int value;
    };
    const std::vector<int> values{5, 7, 9};
    // A negative level reads the first entry, so -2 gives 5 where 0 gives 0. An empty list gives
    // the default at each of these levels, which lets a row leave a list out.
    for (const Case c : {Case{0, 0}, Case{1, 5}, Case{3, 9}, Case{4, 9}, Case{100, 9}, Case{-2, 5}}) {
        EXPECT_EQ(ZoneModel::GetValueFromArray(values, c.level), c.value) << c.level;
        EXPECT_EQ(ZoneModel::GetValueFromArray(std::vector<int>{}, c.level), 0) << c.level;
    }
    EXPECT_FLOAT_EQ(ZoneModel::GetValueFromArray(std::vector<float>{1.5f, 2.5f}, 2), 2.5f);
    EXPECT_DOUBLE_EQ(ZoneModel::GetValueFromArray(std::vector<double>{0.25}, 7), 0.25);
    EXPECT_EQ(ZoneModel::GetValueFromArray(std::vector<std::string>{"a", "b"}, -1), "a");
    EXPECT_EQ(ZoneModel::GetValueFromArray(std::vector<std::string>{"a", "b"}, 0), "");
}

TEST(ZoneModelTest, ANewModelIsNotBuiltAndReadsTheBuildDurationOfALevel) {
    auto row = std::make_shared<ZoneStaticModel>();
    // Level 1 reads index 0, hence 30 below; jobDuration stays empty, so its lookup falls back to
    // 0.
    row->buildDuration = {30.0f, 60.0f};
    const ZoneModel model("OFFICE_01", row);
    EXPECT_EQ(model.level, ZoneModel::NOT_BUILT_LEVEL);
    EXPECT_FLOAT_EQ(model.GetBuildDuration(1), 30.0f);
    EXPECT_FLOAT_EQ(model.GetJobDuration(1), 0.0f) << "a row without job durations";
}

// Reads levels 0 to upTo inclusive, so the result has upTo + 1 entries and its index is the level
// asked for.
std::vector<std::int32_t> FinalLevels(const ZoneLevelOverrideService& overrides, std::int32_t upTo) {
    std::vector<std::int32_t> levels;
    for (std::int32_t level = 0; level <= upTo; ++level) levels.push_back(overrides.FindFinalLevel(level));
    return levels;
}

TEST(ZoneLevelOverrideTest, VisualLevelsCoverTheirLevelsAndLaterLevelsKeepTheLastOffset) {
    struct Case {
        std::vector<std::int32_t> visualLevels;
        std::vector<std::int32_t> shown;
    };
    // {1, 1, 2} stands for levels 1, 2 and 3. Level 3 shows 2, an offset of -1, which later levels
    // keep: 4 shows 3 and 5 shows 4. With {1} the last offset is 0, so each level shows itself.
    for (const Case& c : {Case{{1, 1, 2}, {0, 1, 1, 2, 3, 4}}, Case{{1}, {0, 1, 2, 3, 4, 5}}}) {
        ZoneLevelOverrideService overrides;
        overrides.Add(c.visualLevels);
        EXPECT_EQ(FinalLevels(overrides, 5), c.shown) << c.visualLevels.size();
    }
    EXPECT_EQ(FinalLevels(ZoneLevelOverrideService{}, 3), (std::vector<std::int32_t>{0, 1, 2, 3})) << "no overrides";
}

TEST(ZoneLevelOverrideTest, AnOverrideReplacesTheLevelsEarlierOneAndTheListStaysInOrder) {
    ZoneLevelOverrideService overrides;
    // The second Add for level 2 must overwrite the entry: one level remains and the newer value,
    // 5, is read.
    overrides.Add(2, 3);
    overrides.Add(2, 5);
    ASSERT_EQ(overrides.Levels().size(), 1u);
    EXPECT_EQ(overrides.FindFinalLevel(2), 5);

    overrides.Clear();
    // Added highest first on purpose, because a lookup depends on sorted entries. Level 3 shown as
    // 5 is an offset of +2, so 4 gives 6; level 1 shown as 1 is an offset of 0, so 2 gives 2.
    overrides.Add(3, 5);
    overrides.Add(1, 1);
    EXPECT_EQ(overrides.FindFinalLevel(4), 6) << "the offset of level 3, the last";
    EXPECT_EQ(overrides.FindFinalLevel(0), 0) << "below the first";
    EXPECT_EQ(overrides.FindFinalLevel(2), 2) << "inside the gap: the offset of level 1";
    overrides.Remove(3);
    EXPECT_EQ(overrides.FindFinalLevel(4), 4);

    // Level 3 takes the +5 of level 2 and becomes 8; level 5 takes the -3 of level 4 and becomes
    // 2. A final level can therefore be lower than that of an earlier level.
    overrides.Add(std::map<std::int32_t, std::int32_t>{{4, 1}, {2, 7}});
    EXPECT_EQ(FinalLevels(overrides, 5), (std::vector<std::int32_t>{0, 1, 7, 8, 1, 2}));
}

TEST(ZoneSaveModelTest, TheRecordRoundTripsAndHasABuildJobKeyOnlyWhileBuilding) {
    Tamsel::Json::Testing::JsonTestSystem json;
    ZoneSaveModel idle;
    idle.id = "OFFICE_01";
    idle.templateId = "TRAFFIC_OFFICE";
    idle.level = 2;
    // The whole text is compared, so the key order and the missing buildJob key are both part of
    // the saved format.
    EXPECT_EQ(*json.json.SerializeObject(idle), R"({"id":"OFFICE_01","templateId":"TRAFFIC_OFFICE","level":2})");

    ZoneSaveModel building = idle;
    building.buildJob = Tamsel::BuildJob::BuildJobSaveModel{100.0f, 37.5f, 1};
    const std::string text = *json.json.SerializeObject(building);
    EXPECT_EQ(text, R"({"id":"OFFICE_01","templateId":"TRAFFIC_OFFICE","level":2,)"
                    R"("buildJob":{"duration":100.0,"timeElapsed":37.5,"speedLevel":1}})");

    const auto read = json.json.DeserializeObject<ZoneSaveModel>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, "OFFICE_01");
    EXPECT_EQ(read->templateId, "TRAFFIC_OFFICE");
    EXPECT_EQ(read->level, 2);
    // Stops the test here if the job is absent, since the lines below dereference it.
    ASSERT_TRUE(read->buildJob);
    EXPECT_FLOAT_EQ(read->buildJob->duration, 100.0f);
    EXPECT_FLOAT_EQ(read->buildJob->timeElapsed, 37.5f);
    EXPECT_EQ(read->buildJob->speedLevel, 1);
    EXPECT_FALSE(json.json.DeserializeObject<ZoneSaveModel>(*json.json.SerializeObject(idle))->buildJob);
}

// The row's keys are in snake case, unlike the save record's, and "type" fills zoneType. A list
// whose key is absent and one given as null both end up empty, so readers need no separate null
// case.
TEST(ZoneStaticModelTest, ARowIsReadWithItsKeysAndAbsentArraysAreEmpty) {
    Tamsel::Json::Testing::JsonTestSystem json;
    const auto row = json.json.DeserializeObject<ZoneStaticModel>(
        R"({"id":"VAULT","type":"MoneyVault","max_level":3,"build_duration":[0,30.5],"visual_levels":null,"manual_load":true})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, "VAULT");
    EXPECT_EQ(row->zoneType, "MoneyVault");
    EXPECT_EQ(row->maxLevel, 3);
    EXPECT_EQ(row->buildDuration, (std::vector<float>{0.0f, 30.5f}));
    EXPECT_TRUE(row->jobDuration.empty());
    EXPECT_TRUE(row->visualLevels.empty());
    EXPECT_TRUE(row->manualLoad);
}

} // namespace
