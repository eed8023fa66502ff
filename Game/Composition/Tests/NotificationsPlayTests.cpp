// Push messaging and the local notifications in the composed game against the local game server, over this
// desktop's local forms: the token registered after the first login (by the push controller and by the local
// notifications, each), and not again at the next start; the kernel's local notifications with the game scene's
// generator, scheduled in the data folder's file when the app loses the focus and cancelled when it comes back.

#include "Core/Game/Notifications/PushTokenRegistration.h"
#include "Core/Game/Server/WebCallJsonEngine.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Notifications/FileNotificationScheduler.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;
using Tamsel::Notifications::PushTokenRegistration;
using Platform::Notifications::FileNotificationScheduler;

// The tracking types of the notifications the file holds, in order.
std::vector<std::string> Scheduled(const std::filesystem::path& folder) {
    std::string error;
    const auto read = FileNotificationScheduler::Read(folder / "notifications" / "scheduled.json", error);
    EXPECT_TRUE(read) << error;
    std::vector<std::string> types;
    if (read)
        for (const auto& notification : *read)
            types.push_back(nlohmann::json::parse(notification.data).value("TrackingType", "?"));
    return types;
}

std::size_t TokenRegistrations(PlayTest& play) {
    std::size_t count = 0;
    for (const auto& entry : play.server().TakeLog())
        if (entry.value("route", "") == "User/UpdateToken") ++count;
    return count;
}

TEST(NotificationsPlayTest, TheTokenIsRegisteredOnceByEachHandlerAndTheNotificationsFollowTheFocus) {
    Platform::Testing::TemporaryFolder folder{"notifications_play"};
    std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    {
        PlayTest first({.folder = folder.path()});
        ASSERT_TRUE(first.Start()) << first.error();
        ASSERT_TRUE(first.RunUntilInGame());
        server = first.sharedServer();
        EXPECT_TRUE(Scheduled(folder.path()).empty()) << "the start-up cancels every notification";

        std::size_t registered = TokenRegistrations(first);
        ASSERT_TRUE(first.WaitUntil([&] { return (registered += TokenRegistrations(first)) >= 2; }));
        first.Run(PlayTest::Frames(1.0));
        EXPECT_EQ(registered + TokenRegistrations(first), 2u);
        auto& preferences = first.project().Resolve<Platform::Engine::Preferences>();
        const std::optional<std::string> token = Platform::Engine::ReadFile(folder / "push" / "token");
        ASSERT_TRUE(token);
        EXPECT_EQ(preferences.GetString(PushTokenRegistration::LastTokenKey) + "\n", *token);
        EXPECT_FLOAT_EQ(preferences.GetFloat(PushTokenRegistration::LastTokenVersionKey), 0.1f);

        auto& events = Platform::Engine::ApplicationEvents::Of(first.world());
        events.SetFocused(false);
        const std::vector<std::string> scheduled = Scheduled(folder.path());
        for (const char* type : {"PLAY_1_DAY", "PLAY_3_DAYS", "WAKE_UP_DAY_2", "DRAFT_NEXT_ROLL"})
            EXPECT_NE(std::find(scheduled.begin(), scheduled.end(), type), scheduled.end()) << type;
        EXPECT_EQ(std::set<std::string>(scheduled.begin(), scheduled.end()).size(), scheduled.size());
        events.SetFocused(true);
        EXPECT_TRUE(Scheduled(folder.path()).empty());
        events.SetFocused(false);
        EXPECT_EQ(Scheduled(folder.path()), scheduled) << "and again the next time";

        std::ifstream vendor(folder / "analytics" / "push-vendor.jsonl");
        std::vector<std::string> calls;
        for (std::string line; std::getline(vendor, line);) calls.push_back(nlohmann::json::parse(line)["call"]);
        EXPECT_EQ(calls, (std::vector<std::string>{"setAnalyticsCollectionEnabled", "setUserProperty", "setUserId",
                                                   "logEvent"}));
    }

    PlayTest second({.folder = folder.path(), .server = server});
    ASSERT_TRUE(second.Start()) << second.error();
    ASSERT_TRUE(second.RunUntilInGame());
    EXPECT_TRUE(Scheduled(folder.path()).empty()) << "what the last run scheduled is cancelled";
    // The token came a frame after the login's handlers: whatever it sent has been answered once no call is
    // under way.
    auto& calls = second.project().Resolve<Tamsel::Core::WebCallJsonEngine>();
    ASSERT_TRUE(second.WaitUntil([&] { return !calls.HasCallsInProgress(); }));
    EXPECT_EQ(TokenRegistrations(second), 0u) << "the same token of the same version";
}

} // namespace
