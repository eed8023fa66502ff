// The draw of a lawyer's attributes over a small sheet, with a seeded source and built zones set by the test.
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeGenerator.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeModel.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributePersistentModel.h"
#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeStaticModelProvider.h"
#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeUnlockedProvider.h"
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::LawyerAttributes;

// An in-memory sheet for the generator. Rows can be added at any point of a test, but the
// generator's pools take them in only at the next Initialize.
struct Sheet : IAttributeStaticModelProvider {
    void Add(const std::string& id, eRarity rarity, std::int32_t weight, std::string zone = {}) {
        auto row = std::make_shared<AttributeStaticModel>();
        row->id = id;
        row->rarity = rarity;
        row->weight = weight;
        row->zoneRequired = std::move(zone);
        // An id added twice keeps only the later row, so a test can replace a row without leaving
        // a duplicate.
        rows.insert_or_assign(id, row);
    }
    std::shared_ptr<AttributeStaticModel> GetAttributeStaticModel(const std::string& id) const override {
        return Tamsel::Core::Game::Base::Model::ByIdMaps::Find(rows, id);
    }
    const Rows& GetAllAttributes() const override { return rows; }
    Rows rows;
};

// Unlocks a row that requires no zone, or whose zone is in the set. The set is read at each
// question, so inserting a zone changes the answer at once.
struct BuiltZones : IAttributeUnlockedProvider {
    bool IsUnlocked(const AttributeStaticModel& row) const override {
        return row.zoneRequired.empty() || built.contains(row.zoneRequired);
    }
    std::set<std::string> built;
};

// A null row becomes the text "null", so it shows up as a mismatch in the comparison and does not
// crash the test.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<AttributeStaticModel>>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row ? row->id : "null");
    return ids;
}

// Drops the order of a draw but keeps repeats: a row drawn twice appears twice here and fails the
// comparison, which a plain set would hide.
std::multiset<std::string> IdSet(const std::vector<std::shared_ptr<AttributeStaticModel>>& rows) {
    const auto ids = Ids(rows);
    return {ids.begin(), ids.end()};
}

class AttributeGeneratorTest : public ::testing::Test {
protected:
    // COMMON gets one row of each kind that matters: A1 weighs and is free, A2 is free but weighs
    // 0, A3 weighs but waits for OFFICE_02. TOKENS gets no row, for the empty-pool cases. The rows
    // go in before Initialize, which builds the pools from them.
    AttributeGeneratorTest() {
        sheet.Add("A1", eRarity::COMMON, 5);
        sheet.Add("A2", eRarity::COMMON, 0);
        sheet.Add("A3", eRarity::COMMON, 5, "OFFICE_02");
        sheet.Add("R1", eRarity::RARE, 1);
        sheet.Add("E1", eRarity::EPIC, 2);
        generator.Initialize();
    }

    // Members are constructed in declaration order, so the sheet, zones and random source exist
    // before the generator that is given them, and they are destroyed after it. The fixed seed
    // makes each run repeat the same draws.
    Sheet sheet;
    BuiltZones zones;
    Platform::Engine::Random random{7};
    AttributeGenerator generator{sheet, zones, random};
};

// A3 joins the list right after its zone is inserted, with no second Initialize: the lock is
// checked when the list is asked for, not when the pools are built.
TEST_F(AttributeGeneratorTest, PoolsHoldTheUnlockedRowsOfEachRarityInSheetOrder) {
    EXPECT_EQ(Ids(generator.GetUnlockedAttributesOfRarity(eRarity::COMMON)), (std::vector<std::string>{"A1", "A2"}));
    zones.built.insert("OFFICE_02");
    EXPECT_EQ(Ids(generator.GetUnlockedAttributesOfRarity(eRarity::COMMON)),
              (std::vector<std::string>{"A1", "A2", "A3"}));
    EXPECT_TRUE(generator.GetUnlockedAttributesOfRarity(eRarity::TOKENS).empty());

    // The sheet still holds its rows here, so the empty list and the null draw show that Dispose
    // clears the generator's own pools.
    generator.Dispose();
    EXPECT_TRUE(generator.GetUnlockedAttributesOfRarity(eRarity::COMMON).empty());
    EXPECT_EQ(generator.GetRandomAttribute(eRarity::RARE), nullptr);
}

TEST_F(AttributeGeneratorTest, WeightlessRowsAreNeverDrawnWhileAnotherRowOfTheRarityWeighs) {
    // A4 arrives after the fixture's Initialize, so the pools have to be built again to include
    // it.
    sheet.Add("A4", eRarity::COMMON, 3);
    generator.Initialize();
    std::set<std::string> seen;
    // A1, A3 and A4 weigh 5, 5 and 3, so the rarest still has 3 chances in 13 at each draw, and
    // 200 draws leave practically no room for one to be missed.
    for (int i = 0; i < 200; ++i) seen.insert(generator.GetRandomAttribute(eRarity::COMMON)->id);
    // The whole list is drawn from, locked rows included.
    EXPECT_EQ(seen, (std::set<std::string>{"A1", "A3", "A4"}));

    // Unlocked A1 and A4 weigh; A2 follows only once they are drawn.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(IdSet(generator.GetAttributes({2}, {eRarity::COMMON})), (std::multiset<std::string>{"A1", "A4"}));
}

// While OFFICE_02 is missing, A1 is the one unlocked COMMON row that weighs, so each single draw
// must give it. Once the zone is there A1 and A3 weigh 5 each, and 50 draws are ample to see both.
TEST_F(AttributeGeneratorTest, ALockedRowIsDrawnOnceItsZoneIsBuilt) {
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Ids(generator.GetAttributes({1}, {eRarity::COMMON})), std::vector<std::string>{"A1"});
    zones.built.insert("OFFICE_02");
    std::set<std::string> seen;
    // A draw that came back empty would make at(0) throw and fail the test, where an unchecked
    // index would be undefined behaviour.
    for (int i = 0; i < 50; ++i) seen.insert(generator.GetAttributes({1}, {eRarity::COMMON}).at(0)->id);
    EXPECT_EQ(seen, (std::set<std::string>{"A1", "A3"}));
}

TEST_F(AttributeGeneratorTest, ALawyerGetsEachRowOnceAndAnExhaustedPoolGivesFewerRowsNeverAnEmptyOne) {
    zones.built.insert("OFFICE_02");
    // Entry i asks for quantities[i] rows of rarities[i]; drawn is the expected result in any
    // order.
    struct Case {
        std::vector<std::int32_t> quantities;
        std::vector<eRarity> rarities;
        std::multiset<std::string> drawn;
    };
    // In the third case seven rows are asked of two pools holding one row each, and two come back.
    // In the fourth the second COMMON entry draws from what the first left, so A1 and A3 both come
    // and neither comes twice.
    const Case cases[] = {
        // A1 and A3 weigh, then only A2 is left, at weight 0: it is never drawn.
        {{3}, {eRarity::COMMON}, {"A1", "A3"}},
        {{2, 1}, {eRarity::COMMON, eRarity::RARE}, {"A1", "A3", "R1"}},
        {{2, 5}, {eRarity::RARE, eRarity::EPIC}, {"R1", "E1"}},
        // One rarity named twice draws from one pool.
        {{1, 1, 1}, {eRarity::COMMON, eRarity::RARE, eRarity::COMMON}, {"A1", "A3", "R1"}},
        // Quantities beyond the rarities given, and nothing asked or nothing there.
        {{1, 1}, {eRarity::RARE}, {"R1"}},
        {{0, -1}, {eRarity::COMMON, eRarity::RARE}, {}},
        {{1}, {eRarity::TOKENS}, {}},
    };
    // The repeats also show that a call uses up nothing for the next one: rows are exhausted
    // within one lawyer's draw, and the next call starts from the full pools.
    for (const Case& c : cases)
        for (int i = 0; i < 10; ++i) {
            const auto drawn = generator.GetAttributes(c.quantities, c.rarities);
            EXPECT_EQ(IdSet(drawn), c.drawn) << "draw " << i << " of " << c.drawn.size();
        }

    // Draw order follows the entries: the COMMON rows come before the RARE one.
    const auto drawn = Ids(generator.GetAttributes({2, 1}, {eRarity::COMMON, eRarity::RARE}));
    // Only the last place is checked, because A1 and A3 may come in either order before it.
    EXPECT_EQ(drawn.back(), "R1");
}

// The value is the base plus the multiplier times the rank multiplier, then held within 0 and max.
// For example 10 + 5 * 2 = 20 is cut to 15, 10 + 5 * 3 = 25 stays under 30, and 1 - 2 * 1 = -1 is
// raised to 0.
TEST(AttributeValueTest, TheRowsValueAtARankIsKeptBetweenZeroAndItsMaximumInSinglePrecision) {
    struct Case {
        float baseValue;
        float multiplier;
        std::int32_t max;
        float rankMultiplier;
        float value;
    };
    const Case cases[] = {
        {0.05f, 0.01f, 1, 2.0f, 0.05f + 0.01f * 2.0f},
        {10.0f, 5.0f, 15, 2.0f, 15.0f},
        {10.0f, 5.0f, 15, 1.0f, 15.0f},
        {10.0f, 5.0f, 30, 3.0f, 25.0f},
        {1.0f, -2.0f, 5, 1.0f, 0.0f},
        {0.0f, 0.0f, 5, 4.0f, 0.0f},
    };
    for (const Case& c : cases) {
        AttributeStaticModel row;
        row.baseValue = c.baseValue;
        row.multiplier = c.multiplier;
        row.max = c.max;
        // The comparison is exact, so the expected values are written as float expressions: the
        // same sum worked out in double could differ in its last digits.
        EXPECT_EQ(AttributeModel::GetAttributeValue(row, c.rankMultiplier), c.value) << c.baseValue << " " << c.max;
    }
}

// Pins the key names of both records, some of which differ from their members, such as
// better_the_highest for betterHighest. Enums are read from their numbers: rarity 2 is RARE and
// attribute_type 1 is LOCAL.
TEST(AttributeRecordsTest, ARowReadsEveryKeyAndAnAttributeSavesItsIdAndValue) {
    Tamsel::Json::Testing::JsonTestSystem system;
    auto row = system.json.DeserializeObject<AttributeStaticModel>(
        R"({"id":"A1","rarity":2,"icon":"icon_a1","base_value":0.5,"multiplier":0.25,"stat_to_improve":"NO_DOCUMENTS",)"
        R"("weight":4,"max":3,"attribute_type":1,"zone_required":"OFFICE_02","better_the_highest":true})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rarity, eRarity::RARE);
    EXPECT_EQ(row->Icon, "icon_a1");
    // 0.5, 0.25 and 0.75 have exact binary forms, so these values can be compared without a
    // tolerance.
    EXPECT_EQ(row->baseValue, 0.5f);
    EXPECT_EQ(row->multiplier, 0.25f);
    EXPECT_EQ(row->statToImprove, "NO_DOCUMENTS");
    EXPECT_EQ(row->weight, 4);
    EXPECT_EQ(row->max, 3);
    EXPECT_EQ(row->attributeType, eAttributeType::LOCAL);
    EXPECT_EQ(row->zoneRequired, "OFFICE_02");
    EXPECT_TRUE(row->betterHighest);

    const AttributeModel attribute(std::make_shared<AttributeStaticModel>(*row), 0.75f);
    auto text = system.json.SerializeObject(AttributePersistentModel(attribute));
    ASSERT_TRUE(text);
    // Comparing the whole text also pins the key order and shows that none of the row's other
    // fields are saved.
    EXPECT_EQ(*text, R"({"id":"A1","value":0.75})");
}

TEST(RarityTest, NamesPrintAsMembersAndAnythingElseAsItsNumber) {
    EXPECT_EQ(ToString(eRarity::COMMON), "COMMON");
    EXPECT_EQ(ToString(eRarity::TOKENS), "TOKENS");
    // The cast is well defined because the enum has a fixed underlying type, so it can hold
    // numbers that name no member.
    EXPECT_EQ(ToString(static_cast<eRarity>(0)), "0");
}

} // namespace
