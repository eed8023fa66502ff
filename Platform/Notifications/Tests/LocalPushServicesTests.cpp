/*
 * Drives the local push service and the local analytics log through real files in a temporary
 * folder. The service works by the frames of a world, so a test adds handlers or drops files into
 * the inbox, steps the world, then looks at what the handlers received, where the files went and
 * what was logged. The last test needs no world: it writes calls and reads the log back line by
 * line.
 */
#include "Platform/Analytics/JsonLinesFile.h"
#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Notifications/LocalPushMessagingService.h"
#include "Platform/Notifications/LocalPushVendorAnalytics.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace Platform::Notifications;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// The services are locals of each test, so they end before the world and the folder they were made
// with.
class LocalPushMessagingTest : public ::testing::Test {
protected:
    // Tasks left on the dispatcher's queue would otherwise run in a later test, after the objects
    // they refer to are gone.
    void TearDown() override { Platform::Async::MainThreadDispatcher::DiscardPending(); }

    std::unique_ptr<LocalPushMessagingService> Service() {
        // Each call makes a new service over the same folder, which is how a test plays a restart
        // of the app.
        return std::make_unique<LocalPushMessagingService>(world, folder / "push");
    }
    void Inbox(const std::string& name, const std::string& content) {
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(folder / "push" / "inbox" / name, content));
    }
    // Frames of a second and a little more: one look at the inbox.
    void RunASecond() { world.Run(62); }

    Platform::Testing::TemporaryFolder folder{"push"};
    Platform::Engine::World world;
};

TEST_F(LocalPushMessagingTest, TheCheckAnswersAvailableOnTheMainThreadsQueue) {
    auto service = Service();
    Platform::Routines::RoutineScheduler::Of(world);
    std::optional<PushDependencyStatus> answer;
    service->CheckAndFixDependencies([&](PushDependencyStatus status) { answer = status; });
    // The callback must wait for the next frame, so callers can rely on the call returning first.
    EXPECT_FALSE(answer) << "not within the call";
    world.Step();
    EXPECT_EQ(answer, PushDependencyStatus::Available);
}

// The token is made once and kept; a handler hears it in the frame after it was added, unless removed before.
TEST_F(LocalPushMessagingTest, AKeptTokenOf64HexDigitsIsRaisedAFrameAfterAHandlerIsAdded) {
    std::string heard, first;
    {
        auto service = Service();
        const int id = service->AddTokenReceivedHandler([&](const std::string& token) { heard = token; });
        // Added and removed before any frame has run, so the token on its way must skip it.
        const int removed = service->AddTokenReceivedHandler([&](const std::string&) { ADD_FAILURE(); });
        EXPECT_NE(id, 0);
        service->RemoveTokenReceivedHandler(removed);
        EXPECT_TRUE(heard.empty()) << "not at once";
        world.Step();
        EXPECT_TRUE(std::regex_match(heard, std::regex("[0-9a-f]{64}"))) << heard;
        first = heard;
    }
    // The file holds the token and a line end, nothing more.
    EXPECT_EQ(*Platform::Engine::ReadFile(folder / "push" / "token"), first + "\n");
    // Masked to the permission bits and compared whole: the owner may read and write, and nobody
    // else has access.
    EXPECT_EQ(std::filesystem::status(folder / "push" / "token").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    heard.clear();
    auto again = Service();
    again->AddTokenReceivedHandler([&](const std::string& token) { heard = token; });
    world.Step();
    EXPECT_EQ(heard, first) << "the device keeps its token";

    // A token file broken by hand is replaced by a new token.
    ASSERT_TRUE(Platform::Engine::WriteFileAtomic(folder / "push" / "token", "not a token\n"));
    LogCapture log;
    // A new service has to read the file again; the one above already holds its token.
    EXPECT_NE(Service()->Token(), first);
    EXPECT_TRUE(log.Contains("is not a token", LogType::Error));
}

// Each message file is read once, in name order, and moved aside whatever it held; only a message reaches the
// handlers.
TEST_F(LocalPushMessagingTest, InboxMessagesAreReadEachSecondHandedOverOnceAndMovedToProcessed) {
    auto service = Service();
    std::vector<PushMessage> received;
    service->AddMessageReceivedHandler([&](const PushMessage& message) { received.push_back(message); });
    // Written before 1.json, so the order checked below can come only from the names, not from the
    // time of writing.
    Inbox("2.json", R"({"data": {"origin": "local-helpdesk", "text": "hello"}, "messageId": "m2", "from": "desk"})");
    Inbox("1.json", R"({"data": {"n": "1"}})");
    // The value is the number 3 and not the text "3", which is enough to reject the message.
    Inbox("3.json", R"({"data": {"n": 3}})");
    Inbox("4.json", R"(["not", "a", "message"])");
    Inbox("notes.txt", "not a message file");
    // A single frame is too short for a look at the inbox, unlike the token, which needs just one.
    world.Step();
    EXPECT_TRUE(received.empty()) << "the inbox is read every second";
    LogCapture log;
    RunASecond();
    // Four files were read and two were messages: 1.json lands at index 0 and 2.json at index 1.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].data, (std::map<std::string, std::string>{{"n", "1"}}));
    EXPECT_EQ(received[1].messageId, "m2");
    EXPECT_EQ(received[1].from, "desk");
    EXPECT_EQ(received[1].data.at("origin"), "local-helpdesk");
    EXPECT_TRUE(log.Contains("The inbox file 3.json is not a push message (the data value of \"n\" is not a text)",
                             LogType::Error));
    EXPECT_TRUE(log.Contains("The inbox file 4.json is not a push message (not a JSON object)", LogType::Error));
    // The rejected files are moved as well; left in the inbox, they would be read and logged again
    // at each look.
    for (const char* name : {"1.json", "2.json", "3.json", "4.json"}) {
        EXPECT_FALSE(std::filesystem::exists(folder / "push" / "inbox" / name)) << name;
        EXPECT_TRUE(std::filesystem::exists(folder / "push" / "processed" / name)) << name;
    }
    // Only names ending in .json count as messages, so this one stays where it was put.
    EXPECT_TRUE(std::filesystem::exists(folder / "push" / "inbox" / "notes.txt"));
    RunASecond();
    EXPECT_EQ(received.size(), 2u) << "never twice";
}

TEST_F(LocalPushMessagingTest, OnlyRegularFilesUnderTheCapAreRead) {
    auto service = Service();
    int received = 0;
    service->AddMessageReceivedHandler([&](const PushMessage&) { ++received; });
    // A well-formed message, so it is kept out only because the inbox holds a link to it and not
    // the file.
    const std::filesystem::path outside = folder.Write("outside.json", R"({"data": {"secret": "x"}})");
    std::filesystem::create_directories(folder / "push" / "inbox");
    std::filesystem::create_symlink(outside, folder / "push" / "inbox" / "link.json");
    // The text alone fills the cap and the JSON around it goes past it; the message is otherwise
    // valid.
    Inbox("big.json", R"({"data": {"x": ")" + std::string(LocalPushMessagingService::MaxMessageBytes, 'x') + "\"}}");
    LogCapture log;
    EXPECT_EQ(service->ReadInbox(), 0u);
    // The second look must be silent: the link is still in the inbox, yet the count below stays at
    // two errors for both looks together.
    EXPECT_EQ(service->ReadInbox(), 0u);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(log.Count(LogType::Error), 2u) << "the link once, the large file once";
    EXPECT_TRUE(std::filesystem::exists(outside)) << "what a link names is left alone";
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "push" / "inbox" / "link.json"));
}

TEST(LocalPushVendorAnalytics, WritesEachCallAsALineOfItsOwnLog) {
    Platform::Testing::TemporaryFolder folder{"push-vendor"};
    {
        // Ends with the block, before the log is opened for reading.
        LocalPushVendorAnalytics analytics(std::make_unique<Platform::Analytics::JsonLinesFile>(folder / "p.jsonl"));
        analytics.SetAnalyticsCollectionEnabled(true);
        analytics.SetUserProperty(IPushVendorAnalytics::SignUpMethodProperty, "Google");
        analytics.LogEvent(IPushVendorAnalytics::LoginEvent);
    }
    std::ifstream in(folder / "p.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["call"], "setUserProperty");
    // Index 1 is the second call; the constant passed in appears as its text, "sign_up_method".
    EXPECT_EQ(lines[1]["args"], (nlohmann::json{{"name", "sign_up_method"}, {"value", "Google"}}));
    EXPECT_EQ(lines[2]["args"]["name"], "login");
}

} // namespace
