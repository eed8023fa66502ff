/*
 * Checks how server JSON lands in a player profile and what is derived from it. Each test gets a
 * fresh fixture with its own JSON system and profile. Read fills that one profile in place, so
 * successive calls within a test build on each other. The tag test reads no JSON and sets the
 * fields directly.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/User/UserModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tamsel::Core::User::UserModel;

class UserModelTest : public ::testing::Test {
protected:
    void Read(const std::string& player) {
        // ASSERT_TRUE needs a void function and on failure leaves only this one, so the calling
        // test body still runs on.
        auto status = system.json.PopulateObject(player, user);
        ASSERT_TRUE(status) << status.Error().ToString();
    }

    // Must stay declared before `user`: members are constructed in this order, and the profile
    // keeps a pointer to the JSON system.
    Tamsel::Json::Testing::JsonTestSystem system;
    UserModel user{system.json};
};

TEST_F(UserModelTest, ResourcesMergeIntoTheHeldReactiveValuesAndObserversHearEachChangeOnce) {
    Read(R"({"resources":{"gems":10,"teachertoken":3}})");
    auto& gems = user.resources().at("gems");
    std::vector<int> heard;
    // Subscribing reports the held amount at once, which is why `heard` begins with 10.
    auto subscription = gems.Subscribe([&heard](const int& amount) { heard.push_back(amount); });

    Read(R"({"resources":{"gems":50}})");
    // 50 is already held, so setting it again notifies nobody, while the new name is still added.
    Read(R"({"resources":{"gems":50,"investigators":2}})");
    Read(R"({"resources":null})");

    EXPECT_EQ(&user.resources().at("gems"), &gems) << "the same reactive value";
    EXPECT_EQ(heard, (std::vector<int>{10, 50}));
    EXPECT_EQ(user.resources().at("teachertoken").Value(), 3);
    EXPECT_EQ(user.resources().at("investigators").Value(), 2) << "a name the profile never had is added";
    std::vector<int> investigators;
    auto later = user.resources().at("investigators").Subscribe([&](const int& v) { investigators.push_back(v); });
    Read(R"({"resources":{"investigators":4}})");
    EXPECT_EQ(investigators, (std::vector<int>{2, 4}));
}

TEST_F(UserModelTest, ReadsTheServersPlayerObjectByItsKeys) {
    // `arena_rank` is left out so that its default must survive; the null `clanId` and the unknown
    // key must not fail the read.
    Read(R"({"id_user":"index10001","nick":"Ana","funnel":3,"elo":1200,"first_session":1767225600,
             "data_save_time":1767229200,"clanId":null,"af_adset_id":"adset-7","appsflyer_id":"device-1",
             "social_network_data":{"GooglePlay":{"id":"g-1","social_network":"GooglePlay","real_name":"",
                                                  "email":"","extra":""}},"unknown":[1]})");
    EXPECT_EQ(user.Id(), "index10001");
    user.SetId("other");
    EXPECT_EQ(user.Id(), "index10001") << "setting the id does nothing";
    EXPECT_EQ(user.nick.Value(), "Ana");
    EXPECT_EQ(user.funnel, 3);
    EXPECT_EQ(user.elo.Value(), 1200);
    EXPECT_EQ(user.data_save_time, 1767229200);
    EXPECT_FALSE(user.clanId.has_value());
    EXPECT_EQ(user.AttributionAdsetId, "adset-7");
    EXPECT_EQ(user.ServerAttributionId, "device-1");
    EXPECT_EQ(user.arena_rank, "notRanked");
    EXPECT_TRUE(user.IsUserModelLinked());
    EXPECT_EQ(user.social_network_data.at("GooglePlay").id, "g-1");
}

TEST_F(UserModelTest, PlayerTagIsTheTestAndVariantOrDefault) {
    EXPECT_EQ(user.player_tag_1(), "default");
    user.test_ab_current = "sales_ses";
    EXPECT_EQ(user.player_tag_1(), "default");
    user.test_ab_current_variant = "B";
    EXPECT_EQ(user.player_tag_1(), "sales_ses/B");
}

} // namespace
