/*
 * Checks that the friend models fill from the server's JSON, looking friends up by nick and
 * following the count as a reactive value.
 */
#include "Core/Game/Base/Model/Dynamic/FriendModel.h"
#include "Core/Game/Base/Model/Dynamic/SuggestedFriendsModel.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using namespace Tamsel::Core::Game::Base::Model;

TEST(FriendModel, ReadsTheServersListByMemberNames) {
    Tamsel::Json::Testing::JsonTestSystem system;
    FriendModel model;
    EXPECT_EQ(model.count.Value(), 0);
    EXPECT_EQ(model.GetFriendByNick("Ana"), nullptr);

    // -1 is no possible count, so a later 1 can only come from the callback. The subscription is
    // made before the read because the test is about hearing that change.
    int heard = -1;
    auto subscription = model.count.Subscribe([&](const int& value) { heard = value; });
    auto status = system.json.PopulateObject(
        R"({"friends":{"Ana":{"Nick":"Ana","Avatar":"a1","Level":7,"LastConnection":1767225600,"todayGifted":true}},
            "last_refresh":1767225000,"friendsCount":1})",
        model);
    // Stops the test here on a failed read, before the checks that need a filled model.
    ASSERT_TRUE(status) << status.Error().ToString();
    const Friend* ana = model.GetFriendByNick("Ana");
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ((std::tuple{ana->Avatar, ana->Level, ana->LastConnection, ana->todayGifted}),
              (std::tuple{std::string("a1"), 7, 1767225600, true}));
    EXPECT_EQ(model.last_refresh, 1767225000);
    EXPECT_EQ(heard, 1) << "the count is the same reactive value, told of the change";

    // One friend against a friendsCount of 4 shows that the count comes from its own key, not from
    // the size of the map, and is written back under that key.
    SuggestedFriendsModel suggested;
    ASSERT_TRUE(system.json.PopulateObject(R"({"friends":{"Bo":{"Nick":"Bo"}},"friendsCount":4})", suggested));
    EXPECT_EQ(suggested.friends.size(), 1u);
    EXPECT_EQ(suggested.count.Value(), 4);
    EXPECT_NE(system.json.SerializeObject(suggested).Value().find("\"friendsCount\":4"), std::string::npos);
}

} // namespace
