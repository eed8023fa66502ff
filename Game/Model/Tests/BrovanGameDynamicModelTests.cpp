/*
 * Checks how JSON read into a model that already holds data changes it. Each test has one model of
 * its own and reads replies into it one after another, so the expectations depend on the order of
 * the reads. Sales are also set directly, to compare the game's records with plain ones.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Model/BrovanGameDynamicModel.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Brovan::Game;

class BrovanGameDynamicModelTest : public ::testing::Test {
protected:
    // A failed assertion here ends this helper, not the test that called it.
    void Read(const std::string& dynamicData) {
        auto status = system.json.PopulateObject(dynamicData, model);
        ASSERT_TRUE(status) << status.Error().ToString();
    }

    // Stands before the model, which is constructed from its `json`; members are made in the order
    // of declaration.
    Tamsel::Json::Testing::JsonTestSystem system;
    BrovanGameDynamicModel model{system.json};
};

TEST_F(BrovanGameDynamicModelTest, SkillsAreReplacedWholeAndClaimedPrizesPerSpecialCase) {
    Read(R"({"premiumResearches":{"SKILL_1":{"templateId":"SKILL_1","level":1},"SKILL_2":{"templateId":"SKILL_2"}},
             "special_cases":{"CASE_A":[1],"CASE_B":[0]}})");
    // The skills are replaced, so SKILL_1 goes. The special cases are replaced one by one: CASE_A
    // goes from [1] to [0,2], which leaves prize 1 unclaimed.
    Read(R"({"premiumResearches":{"SKILL_2":{"templateId":"SKILL_2","level":3,"tokens":7}},
             "special_cases":{"CASE_A":[0,2]}})");
    EXPECT_EQ(model.GetSkill("SKILL_1"), nullptr);
    ASSERT_NE(model.GetSkill("SKILL_2"), nullptr);
    EXPECT_EQ(model.GetSkill("SKILL_2")->tokens, 7);
    EXPECT_TRUE(model.IsSpecialCasePrizeClaimed("CASE_A", 0));
    EXPECT_FALSE(model.IsSpecialCasePrizeClaimed("CASE_A", 1));
    EXPECT_TRUE(model.IsSpecialCasePrizeClaimed("CASE_A", 2));
    EXPECT_TRUE(model.IsSpecialCasePrizeClaimed("CASE_B", 0)) << "cases the reply lacks stay as they were";
    EXPECT_FALSE(model.IsSpecialCasePrizeClaimed("CASE_C", 0));

    // A null clears nothing: both parts keep what the second read left.
    Read(R"({"premiumResearches":null,"special_cases":null})");
    EXPECT_NE(model.GetSkill("SKILL_2"), nullptr);
    EXPECT_TRUE(model.IsSpecialCasePrizeClaimed("CASE_B", 0));
}

TEST_F(BrovanGameDynamicModelTest, SalesAreTheGamesSaleRecords) {
    Read(R"({"sales":{"SALE_1":{"id":"SALE_1","in_app":"post_season_pack","start_time":100,"end_time":200}}})");
    ASSERT_NE(model.GetBrovanSale("SALE_1"), nullptr);
    EXPECT_EQ(model.GetBrovanSale("SALE_1")->in_app, "post_season_pack");
    // A plain record counts as a sale, but the typed getter gives null for it.
    model.SetSale("plain", std::make_shared<Tamsel::Core::Game::Base::Model::SaleDynamicModel>());
    EXPECT_EQ(model.GetSalesCount(), 2);
    EXPECT_EQ(model.GetBrovanSale("plain"), nullptr);
}

} // namespace
