/*
 * Checks how JSON is read onto a BrovanUserModel and written back out. The fixture populates one
 * model through the test JSON system, and repeated reads within a test build on what the earlier
 * ones left. The cases cover the server's own forms, nulls, a free_spins text that does not parse,
 * and which keys are written.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

namespace {

using Tamsel::Brovan::User::BrovanUserModel;

class BrovanUserModelTest : public ::testing::Test {
protected:
    void Read(const std::string& player) {
        // Reads onto the existing object, not a new one. A failed ASSERT here ends only this
        // helper, and the test goes on with its own checks.
        auto status = system.json.PopulateObject(player, user);
        ASSERT_TRUE(status) << status.Error().ToString();
    }

    Tamsel::Json::Testing::JsonTestSystem system;
    // Declared after system because it is constructed from system.json.
    BrovanUserModel user{system.json};
};

TEST_F(BrovanUserModelTest, TheServersOwnFormsAreReadIntoTheGamesFields) {
    Read(R"({"id_user":"index10001","resources":{"gems":50},"currentSeasonId":"SEASON_01",
             "seasonFreePrizeIndex":2,"seasonPremiumPrizeIndex":1,"seasonPremiumPurchased":1,
             "free_spins":"{\"SPIN_A\":1767225600}","teacher_ids":"x1,,x3"})");
    EXPECT_EQ(user.Id(), "index10001");
    EXPECT_EQ(user.resources().at("gems").Value(), 50);
    EXPECT_EQ(user.currentSeasonId, "SEASON_01");
    EXPECT_EQ(user.seasonFreePrizeIndex, 2);
    EXPECT_EQ(user.seasonPremiumPrizeIndex, 1);
    EXPECT_TRUE(user.seasonPremiumPassPurchased);
    EXPECT_EQ(user.freeSpins.at("SPIN_A"), 1767225600);
    EXPECT_EQ(user.LawyerExchangeIds, (std::vector<std::string>{"x1", "", "x3"}));

    // SPIN_A stays from the first read and SPIN_B joins it, hence two entries, while teacher_ids
    // replaces the whole list.
    Read(R"({"seasonPremiumPurchased":2,"free_spins":"","freeSpins":{"SPIN_B":5},"teacher_ids":"y"})");
    EXPECT_FALSE(user.seasonPremiumPassPurchased) << "only 1 means bought";
    EXPECT_EQ(user.freeSpins.size(), 2u) << "an empty text changes nothing; the object form adds";
    EXPECT_EQ(user.LawyerExchangeIds, std::vector<std::string>{"y"});
}

TEST_F(BrovanUserModelTest, NullsLeaveTheFieldsAndABadFreeSpinsTextChangesNothing) {
    Read(R"({"currentSeasonId":"SEASON_00","seasonFreePrizeIndex":4,"free_spins":"{\"S\":1}","teacher_ids":"a"})");
    Read(R"({"currentSeasonId":null,"seasonFreePrizeIndex":null,"seasonPremiumPrizeIndex":null,
             "seasonPremiumPurchased":null,"free_spins":null,"teacher_ids":null,"freeSpins":null})");
    EXPECT_EQ(user.currentSeasonId, "SEASON_00");
    EXPECT_EQ(user.seasonFreePrizeIndex, 4);
    EXPECT_EQ(user.freeSpins.size(), 1u);
    EXPECT_EQ(user.LawyerExchangeIds, std::vector<std::string>{"a"});

    // The capture has to exist before the read whose error it looks for.
    Platform::Engine::LogCapture log;
    // The outer JSON is valid, so Read passes; only the inner text fails, because "x" is no int. T
    // comes before it and would show up if entries were merged one by one.
    Read(R"({"free_spins":"{\"T\":2,\"U\":\"x\"}"})");
    EXPECT_FALSE(user.freeSpins.contains("T")) << "read whole before it is merged";
    EXPECT_TRUE(log.Contains("#User# Unable to read free_spins", Platform::Engine::LogType::Error));
}

TEST_F(BrovanUserModelTest, TheGamesFieldsAreWrittenAndTheServersFormsAreNot) {
    Read(R"({"teacher_ids":"a,b","free_spins":"{\"S\":1}"})");
    auto text = system.json.SerializeObject(user);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(R"("LawyerExchangeIds":["a","b"])"), std::string::npos);
    EXPECT_NE(text->find(R"("freeSpins":{"S":1})"), std::string::npos);
    EXPECT_EQ(text->find("teacher_ids"), std::string::npos);
    EXPECT_EQ(text->find("free_spins"), std::string::npos);
}

} // namespace
