/*
 * Checks that the static model loads a game-data bundle, keeps it for the next start and gives its
 * rows back in the game's own types. Most tests pass the demo bundle and its checksum to
 * SetAndSave, then ask the getters; the others use small bundles written in place or set rows
 * directly. The services hold the preferences and the recorded analytics events, so a test can
 * also see what was stored and what was reported. Some checks guard the demo data itself, such as
 * the draft rows and their rarities.
 */
#include "BrovanPaths.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Model/BrovanZoneStaticModelsService.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

constexpr const char* DemoName = "gamedata-1.json";

// Gives an empty text when the file can't be read; the first test asserts that it isn't empty,
// which tells a missing file from a bundle that fails to load.
std::string DemoBundle() {
    auto text = Platform::Engine::ReadFile(std::filesystem::path(BROVAN_DATA_DIR) / "GameData" / DemoName);
    return text ? *text : std::string();
}

// Takes an ordered_json because it keeps the keys in the order of the text; the default json type
// would sort them and hide a change of order.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

class BrovanGameStaticModelTest : public ::testing::Test {
protected:
    std::string Md5(std::string_view text) const { return services.signer.Md5(text); }

    // Declared before the model, which is constructed from these services.
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel model{services.Services()};
    const std::string demo = DemoBundle();
};

TEST_F(BrovanGameStaticModelTest, TheDemoBundleLoadsWithTheRowsThePartsOfTheGameLookFor) {
    ASSERT_FALSE(demo.empty());
    ASSERT_TRUE(model.SetAndSave(DemoName, Md5(demo), demo));

    auto config = std::dynamic_pointer_cast<Tamsel::Core::Game::Settings::BrovanConfigurationStaticModel>(
        model.GetConfiguration());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->FireLawyerTokens.at("rare"), 3);
    EXPECT_EQ(model.GetPremiumResourceId(), "gems");
    const auto vip = model.GetVip("VIP_MONEY");
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->initialDelay, 60.0f);
    EXPECT_EQ(vip->delay, (std::vector<float>{30.0f, 90.0f}));
    EXPECT_EQ(vip->multiplier, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_NE(model.GetSeason("SEASON_00"), nullptr);
    EXPECT_NE(model.GetSeason("SEASON_01"), nullptr);
    ASSERT_NE(model.GetCity("OFFICE_01"), nullptr);
    EXPECT_EQ(model.GetCity("OFFICE_01")->moneyCapacity, (std::vector<double>{1000, 5000, 20000}));
    ASSERT_NE(model.GetResource("money"), nullptr);
    EXPECT_EQ(model.GetResource("money")->initial, 500);
    EXPECT_TRUE(model.GetResource("money")->is_primary && !model.GetResource("money")->premium);
    EXPECT_NE(model.GetCharacter("MAIN_PLAYER"), nullptr);
    // The cast succeeds if the row was made as the game's in-app type, not as the base one.
    EXPECT_NE(std::dynamic_pointer_cast<BrovanInAppStaticModel>(model.GetInApp("post_season_pack")), nullptr);
    // Checked before and after the look-up of "NONE", so that an event from the loading isn't
    // taken for one from that look-up.
    EXPECT_TRUE(services.analytics.Events().empty());
    EXPECT_EQ(model.GetZone("NONE"), nullptr) << "a game sheet gives null";
    EXPECT_TRUE(services.analytics.Events().empty()) << "and reports nothing";
}

// Each demo spin is a game row whose draft rows (the spin's prefix) reach the spin's rarity and no further.
TEST_F(BrovanGameStaticModelTest, TheDemoSpinsDrawFromDraftRowsToppedByTheirRarity) {
    ASSERT_TRUE(model.SetAndSave(DemoName, Md5(demo), demo));
    using Tamsel::Brovan::LawyerAttributes::eRarity;
    struct Expected {
        const char* id;
        const char* resource;
        bool freeLaunch;
        eRarity rarity;
    } spins[] = {{"SPIN_EPIC", "gems", false, eRarity::EPIC},
                 {"SPIN_RARE", "teachertoken", false, eRarity::RARE},
                 {"SPIN_FREE", "gems", true, eRarity::COMMON},
                 {"LAWYER_GACHA_SPIN_PREMIUM_LOW", "gems", true, eRarity::RARE}};
    for (const Expected& expected : spins) {
        auto spin = std::dynamic_pointer_cast<BrovanGachaSpinStaticModel>(model.GetGachaSpin(expected.id));
        ASSERT_NE(spin, nullptr) << expected.id;
        EXPECT_TRUE(spin->active);
        EXPECT_EQ((std::pair{spin->resource, spin->freeLaunch}),
                  (std::pair{std::string(expected.resource), expected.freeLaunch}));
        EXPECT_EQ(spin->rarity, expected.rarity);
        EXPECT_LT(spin->start_date, spin->end_date);
        // Walks the rows "<gacha>_1", "<gacha>_2" and so on up to the first missing number. After
        // the first row `rows` becomes 1 and the next id ends in 2, so at the end `rows` is the
        // number of rows found.
        int rows = 0;
        for (auto draft = model.GetDraft(spin->gacha + "_1"); draft;
             draft = model.GetDraft(spin->gacha + "_" + std::to_string(++rows + 1))) {
            // max_element gives the end iterator for an empty list, which must not be
            // dereferenced, so the test stops here first.
            ASSERT_FALSE(draft->rarity.empty()) << draft->id;
            EXPECT_EQ(*std::max_element(draft->rarity.begin(), draft->rarity.end()), expected.rarity) << draft->id;
        }
        // Without this a spin whose prefix matches no row would pass, as the loop would check
        // nothing.
        EXPECT_GT(rows, 0) << expected.id;
    }
    EXPECT_GT(model.GetGachaSpin("SPIN_FREE")->free_every_minutes, 0);
}

// The model written back holds every sheet of the bundle, each with the bundle's row ids in the bundle's order.
// The draw expects each draft row to name a rarity once, with a quantity per rarity, and to ask no more of a
// rarity than it has rows that weigh.
TEST_F(BrovanGameStaticModelTest, TheDemoDraftRowsAskNoMoreAttributesOfARarityThanItHas) {
    ASSERT_TRUE(model.SetAndSave(DemoName, Md5(demo), demo));
    // The number of attributes per rarity that have a weight above zero.
    std::map<int, int> weighing;
    for (const auto& [id, row] : model.Attributes())
        if (row->weight > 0) ++weighing[static_cast<int>(row->rarity)];
    for (const char* id : {"DRAFT_1", "DRAFT_2", "DRAFT_3"}) {
        const auto draft = model.GetDraft(id);
        ASSERT_NE(draft, nullptr) << id;
        // An assertion rather than an expectation, because the loop below reads both lists with
        // the same index.
        ASSERT_EQ(draft->quantity.size(), draft->rarity.size()) << id;
        std::map<int, int> asked;
        // The running sum equals the quantity just added if the rarity had nothing before: a
        // rarity named with 1 and again with 2 gives 3 against 2 and fails.
        for (std::size_t i = 0; i < draft->rarity.size(); ++i)
            EXPECT_EQ(asked[static_cast<int>(draft->rarity[i])] += draft->quantity[i], draft->quantity[i])
                << id << " names a rarity twice";
        // A rarity without a weighing attribute reads as 0 from the map, so a draft row that asks
        // for even one of it fails.
        for (const auto& [rarity, count] : asked) EXPECT_LE(count, weighing[rarity]) << id << " rarity " << rarity;
    }
    // Shows that the list above is complete: a DRAFT_4 added to the demo fails here until the loop
    // covers it too.
    EXPECT_EQ(model.GetDraft("DRAFT_4"), nullptr);
    EXPECT_GT(model.GetPrestigeRank("RANK_1")->attributeMultiplier, 0.0f);
    EXPECT_GT(model.GetPrestigeRank("RANK_1")->hireAttributeBase, 0.0f);
}

TEST_F(BrovanGameStaticModelTest, EverySheetOfTheDemoIsReadWithItsRowsInOrder) {
    ASSERT_TRUE(model.SetAndSave(DemoName, Md5(demo), demo));
    // The model is written out and compared with the bundle's text, so a sheet that the model
    // doesn't hold shows up as a missing key without a check of its own.
    auto written = services.json.json.SerializeObject(model);
    ASSERT_TRUE(written) << written.Error().ToString();
    const auto held = nlohmann::ordered_json::parse(*written);
    const auto bundle = nlohmann::ordered_json::parse(demo).at("gameData");

    std::vector<std::string> sheets = Keys(bundle), modelSheets = Keys(held);
    EXPECT_EQ(sheets.size(), 35u);
    // The sheets are compared as sets, as their order doesn't matter here; the row ids below stay
    // unsorted because theirs does.
    std::sort(sheets.begin(), sheets.end());
    std::sort(modelSheets.begin(), modelSheets.end());
    EXPECT_EQ(sheets, modelSheets);
    for (const auto& sheet : bundle.items()) EXPECT_EQ(Keys(held.at(sheet.key())), Keys(sheet.value())) << sheet.key();
    EXPECT_EQ(model.PrestigeRanks().size(), 10u);
    // Sorted as text, RANK_10 would come right after RANK_1 and RANK_9 would be last.
    EXPECT_EQ(std::prev(model.PrestigeRanks().end())->first, "RANK_10") << "RANK_10 stays after RANK_2";
    const auto top = model.GetPrestigeRank("RANK_10");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->range, (std::vector<std::int32_t>{225, 274}));
    EXPECT_EQ(top->clientsPerMinute, 6.5f);
    EXPECT_EQ(top->vipAmount, 1000.0f);
}

TEST_F(BrovanGameStaticModelTest, ASecondStartUsesTheBundleCachedByItsChecksum) {
    ASSERT_TRUE(model.SetAndSave(DemoName, Md5(demo), demo));
    // Stands for a restart: `next` has loaded nothing itself, so its rows must come from what the
    // first model saved.
    services.Reopen();
    BrovanGameStaticModel next(services.Services());
    LogCapture log;
    ASSERT_TRUE(next.UseBundleInCache(DemoName, Md5(demo)));
    EXPECT_TRUE(log.Contains("Using GameData from cache! gamedata-1.json", LogType::Log));
    EXPECT_NE(next.GetVip("VIP_MONEY"), nullptr);
    // The right checksum isn't enough: the name must be that of the cached bundle as well.
    EXPECT_FALSE(next.UseBundleInCache("gamedata-2.json", Md5(demo)));
}

TEST_F(BrovanGameStaticModelTest, ABundleWithAWrongChecksumOrCutShortIsRefusedAndThePreviousDataStays) {
    ASSERT_TRUE(model.SetAndSave(DemoName, Md5(demo), demo));
    const std::string changed = R"({"gameData":{"vips":{"VIP_GEMS":{"id":"VIP_GEMS"}}}})";
    const std::string truncated = demo.substr(0, demo.size() / 2);

    // Two separate reasons to refuse: the first text is valid JSON with another text's checksum,
    // the second has its own checksum but ends halfway through the JSON.
    EXPECT_FALSE(model.SetAndSave("gamedata-2.json", Md5(demo), changed));
    EXPECT_FALSE(model.SetAndSave("gamedata-2.json", Md5(truncated), truncated));
    EXPECT_EQ(model.GetVip("VIP_GEMS"), nullptr);
    EXPECT_NE(model.GetVip("VIP_MONEY"), nullptr);
    EXPECT_EQ(model.Resources(),
              (std::vector<std::string>{"money", "gems", "teachertoken", "investigators", "builder"}));
    // The preferences must keep the old name and text too, or the next start would find the
    // refused bundle in the cache.
    EXPECT_EQ(services.preferences->GetString("gdbn"), DemoName);
    EXPECT_EQ(services.preferences->GetString("gdf"), demo);
}

TEST_F(BrovanGameStaticModelTest, SkillsAreTheRowsUnderPremiumResearches) {
    const std::string text = R"({"gameData":{"premiumResearches":{"SKILL_1":{"id":"SKILL_1"}},"skills":{"X":{}}}})";
    ASSERT_TRUE(model.SetAndSave("skills.json", Md5(text), text));
    EXPECT_NE(model.GetSkill("SKILL_1"), nullptr);
    // One row, not two: the sheet called "skills" adds nothing.
    EXPECT_EQ(model.Skills().size(), 1u);
}

TEST_F(BrovanGameStaticModelTest, TheZonesFindTheirRowsWithTheZoneKeysThroughTheRowLookup) {
    const std::string text = R"({"gameData":{"zones":{"MONEY_VAULT_01":{"id":"MONEY_VAULT_01","type":"MoneyVault",)"
                             R"("max_level":3,"build_duration":[0,45],"visual_levels":[1,1,2],"manual_load":false}}}})";
    // The sheet's keys differ from the field names, as "type" fills `zoneType` and "max_level"
    // fills `maxLevel`, so the checks below also cover that mapping.
    ASSERT_TRUE(model.SetAndSave("zones.json", Md5(text), text));
    const BrovanZoneStaticModelsService rows(model);
    const auto vault = rows.FindZoneStaticModel("MONEY_VAULT_01");
    ASSERT_NE(vault, nullptr);
    EXPECT_EQ(vault->zoneType, "MoneyVault");
    EXPECT_EQ(vault->maxLevel, 3);
    EXPECT_EQ(vault->buildDuration, (std::vector<float>{0.0f, 45.0f}));
    EXPECT_EQ(vault->visualLevels, (std::vector<std::int32_t>{1, 1, 2}));
    // The demo has a city of this id, but this bundle holds nothing except the zone, so the
    // look-up gives null.
    EXPECT_EQ(rows.FindZoneStaticModel("OFFICE_01"), nullptr);
}

TEST_F(BrovanGameStaticModelTest, ARowNotOfTheSheetsTypeIsStoredAsAnEmptyEntry) {
    // The id is kept and listed in the order of setting, although the getter gives null for it.
    model.SetInApp("plain", std::make_shared<Tamsel::Core::Game::Base::Model::InAppStaticModel>());
    model.SetInApp("game", std::make_shared<BrovanInAppStaticModel>());
    EXPECT_EQ(model.InApps(), (std::vector<std::string>{"plain", "game"}));
    EXPECT_EQ(model.GetInApp("plain"), nullptr);
    EXPECT_NE(model.GetInApp("game"), nullptr);
    EXPECT_TRUE(services.analytics.Events().empty()) << "an empty entry is not a missing row";
}

} // namespace
