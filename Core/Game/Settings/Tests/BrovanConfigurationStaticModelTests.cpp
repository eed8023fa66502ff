/*
 * Checks how the text in fire_teacher_tokens is merged into FireLawyerTokens when a configuration
 * row is read, and that bad text makes the whole read fail.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Settings/BrovanConfigurationStaticModel.h"

#include <gtest/gtest.h>

namespace {

using Tamsel::Core::Game::Settings::BrovanConfigurationStaticModel;

TEST(BrovanConfigurationStaticModel, FireTeacherTokensTextAddsToTheTokensByRarity) {
    Tamsel::Json::Testing::JsonTestSystem system;
    // "rare" stands in both places: the 2 from the object gives way to the 5 from the text,
    // "common" stays and "epic" is added. The unknown member must not fail the read.
    auto row = system.json.DeserializeObject<BrovanConfigurationStaticModel>(
        R"({"max_daily_video_ads":5,"no_ads_visible":1,"FireLawyerTokens":{"common":1,"rare":2},
            "fire_teacher_tokens":"{\"rare\":5,\"epic\":9}","max_video_draft_refresh":3,"unknown":true})");
    ASSERT_TRUE(row) << row.Error().ToString();
    EXPECT_EQ(row->max_daily_video_ads, 5);
    EXPECT_EQ(row->no_ads_visible, 1);
    EXPECT_EQ(row->max_video_draft_refresh, 3);
    EXPECT_EQ(row->FireLawyerTokens,
              (Tamsel::Json::OrderedMap<std::string, int>{{"common", 1}, {"rare", 5}, {"epic", 9}}));

    // The text comes first here and is empty, so only "common" remains.
    auto empty = system.json.DeserializeObject<BrovanConfigurationStaticModel>(
        R"({"fire_teacher_tokens":"","FireLawyerTokens":{"common":1}})");
    ASSERT_TRUE(empty) << empty.Error().ToString();
    EXPECT_EQ(empty->FireLawyerTokens.size(), 1u);
    EXPECT_EQ(system.json.SerializeObject(*row)->find("fire_teacher_tokens"), std::string::npos)
        << "the text form is only read";
}

TEST(BrovanConfigurationStaticModel, AFireTeacherTokensTextThatIsNotAnObjectOfIntegersFailsTheRead) {
    Tamsel::Json::Testing::JsonTestSystem system;
    // In turn: cut-off JSON, an array, a string for a number, and 4294967296, which would become 0
    // if cut to 32 bits.
    for (const char* text :
         {R"({"fire_teacher_tokens":"{\"rare\":"})", R"({"fire_teacher_tokens":"[1]"})",
          R"({"fire_teacher_tokens":"{\"rare\":\"5\"}"})", R"({"fire_teacher_tokens":"{\"rare\":4294967296}"})"}) {
        auto row = system.json.DeserializeObject<BrovanConfigurationStaticModel>(text);
        ASSERT_FALSE(row) << text;
        // The path stops at the outer member, as the text inside is parsed separately.
        EXPECT_EQ(row.Error().path, "fire_teacher_tokens") << text;
    }
}

} // namespace
