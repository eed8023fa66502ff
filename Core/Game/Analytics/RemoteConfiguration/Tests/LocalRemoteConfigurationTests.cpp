/*
 * Checks the file-backed configuration through its public calls: a file that loads, a missing one,
 * several that are refused, and a listener removed during delivery; a last test covers the
 * recording fake. Each fixture test gets a fresh folder, configuration and update counter, so the
 * counter shows how often Apply told the listeners in that test alone.
 */
#include "Core/Game/Analytics/RemoteConfiguration/LocalRemoteConfiguration.h"
#include "Core/Game/Analytics/RemoteConfiguration/RecordingRemoteConfiguration.h"
#include "Platform/Engine/Log.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Tamsel::Analytics::LocalRemoteConfiguration;
using Tamsel::Analytics::RecordingRemoteConfiguration;

class LocalRemoteConfigurationTest : public ::testing::Test {
protected:
    Platform::Testing::TemporaryFolder folder{"remote-config"};
    LocalRemoteConfiguration config{folder / "remote_config.json"};
    int updates = 0;
    // Members are initialised in declaration order, so config and updates must stay above this
    // registration.
    int listener = config.AddUpdatedListener([this] { ++updates; });
};

TEST_F(LocalRemoteConfigurationTest, TheFileIsReadWhenTheContainerInitialisesAndTheListenersAreTold) {
    folder.Write("remote_config.json",
                 R"({"testId": "season_length", "variantId": "B",
                     "values": {"season": "10,14,2,5", "sales_ses": 2, "skip": true}})");
    config.Initialize();

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(config.TestId(), "season_length");
    EXPECT_EQ(config.VariantId(), "B");
    EXPECT_EQ(config.GetValue("season", "7,7,3,3"), "10,14,2,5");
    EXPECT_EQ(config.GetValue("sales_ses", "3"), "2") << "a number is kept as its text";
    EXPECT_EQ(config.GetValue("skip", "A"), "true");
    EXPECT_EQ(config.GetValue("post", "A"), "A") << "a key it lacks gives the default";
    // The keys come out sorted and the values quoted, because 2 and true were stored as texts.
    EXPECT_EQ(config.ContentAsText(), R"({"sales_ses":"2","season":"10,14,2,5","skip":"true"})");
}

TEST_F(LocalRemoteConfigurationTest, WithoutAFileNothingArrivesAndEveryKeyGivesItsDefault) {
    config.Initialize();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(config.GetValue("post", "A"), "A");
    EXPECT_EQ(config.TestId(), "");
    // Initialize checks that the file exists and returns quietly; LoadFile called directly reports
    // the missing file as false.
    EXPECT_FALSE(config.LoadFile());
}

TEST_F(LocalRemoteConfigurationTest, AFileThatDoesNotFitIsLoggedAndChangesNothing) {
    // "C" differs from both the "B" in the files and the default "A", so a value that leaked from
    // a refused file would show. The counter is then reset because this Apply raised it to 1.
    config.Apply({{"post", "C"}}, "test", "C");
    updates = 0;
    const char* files[] = {
        "{\"values\": {\"post\": \"B\"",            // not JSON
        R"(["post", "B"])",                         // not an object
        R"({"values": {"post": "B"}, "extra": 1})", // unknown key
        R"({"values": {"post": ["B"]}})",           // a value that is no text, number or boolean
        R"({"values": "post=B"})",
        R"({"testId": 7})",
    };
    for (const char* text : files) {
        folder.Write("remote_config.json", text);
        // A new capture for each file, so that every refusal has to log its own error.
        LogCapture log;
        EXPECT_FALSE(config.LoadFile()) << text;
        EXPECT_TRUE(log.Contains("#Analytics# Remote config", LogType::Error)) << text;
    }
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(config.GetValue("post", "A"), "C");
    EXPECT_EQ(config.VariantId(), "C");
}

TEST_F(LocalRemoteConfigurationTest, AListenerRemovedDuringDeliveryIsNotCalledAfterwards) {
    std::vector<std::string> heard;
    // Captured by reference because the id is known only after the second registration; the lambda
    // reads it later, when Apply runs.
    int second = 0;
    config.AddUpdatedListener([&] {
        heard.push_back("first");
        config.RemoveUpdatedListener(second);
    });
    second = config.AddUpdatedListener([&] { heard.push_back("second"); });
    config.Apply({});
    // By now the first Apply has raised updates to 1, and "first" has removed "second" before its
    // turn. With the fixture's listener gone too, the next Apply reaches "first" alone.
    config.RemoveUpdatedListener(listener);
    config.Apply({});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(updates, 1);
}

TEST(RecordingRemoteConfiguration, KeepsEveryQuestionWithItsDefault) {
    RecordingRemoteConfiguration config;
    config.Initialize();
    config.Apply({{"post", "B"}}, "t", "v");
    EXPECT_EQ(config.GetValue("post", "A"), "B");
    EXPECT_EQ(config.GetValue("skip", "A"), "A");
    // Both questions are kept, whether the key was found ("post") or fell back to its default
    // ("skip").
    EXPECT_EQ(config.Questions(), (std::vector<RecordingRemoteConfiguration::Question>{{"post", "A"}, {"skip", "A"}}));
}

} // namespace
