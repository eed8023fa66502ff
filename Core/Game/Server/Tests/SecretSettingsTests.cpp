/*
 * Checks that a secrets file is either read completely or refused with a logged error that names
 * the problem but shows no value. The fixture writes each text into a temporary folder and passes
 * its path to LoadFile; the last test calls Load, which finds the project's own file.
 */
#include "Core/Game/Server/SecretSettings.h"

#include "Platform/Engine/Log.h"

#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Tamsel::Core::SecretSettings;

class SecretSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& content) { return folder.Write("Secrets.json", content); }

    Platform::Testing::TemporaryFolder folder{"brovan_secrets"};
};

TEST_F(SecretSettingsTest, ReadsEveryKey) {
    auto settings = SecretSettings::LoadFile(Write(R"({"saveEncodeKey":"TestPassPhrase000001","saveSalt":"testsaltx",)"
                                                   R"("serverHash":"","serverHashPassPhrase":"p"})"));
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->saveEncodeKey, "TestPassPhrase000001");
    EXPECT_EQ(settings->saveSalt, "testsaltx");
    // An empty string is accepted: the key has to be present, but its value may be empty.
    EXPECT_EQ(settings->serverHash, "");
    EXPECT_EQ(settings->serverHashPassPhrase, "p");
}

TEST_F(SecretSettingsTest, AMissingFileOrKeyIsAClearErrorThatShowsNoValue) {
    const std::string valueSeen = "TestPassPhrase000001";
    struct Case {
        std::string content;
        std::string message;
    };
    // A key that is absent, a number or null is refused by name; cut text and an array are refused
    // as a whole. Each case contains the same recognisable value, so a leak into the log would be
    // found.
    const Case cases[] = {
        {R"({"saveEncodeKey":"TestPassPhrase000001","serverHash":"","serverHashPassPhrase":""})", "\"saveSalt\""},
        {R"({"saveEncodeKey":"TestPassPhrase000001","saveSalt":9,"serverHash":"","serverHashPassPhrase":""})",
         "\"saveSalt\""},
        {R"({"saveEncodeKey":"TestPassPhrase000001","saveSalt":"s","serverHash":null,"serverHashPassPhrase":""})",
         "\"serverHash\""},
        {R"({"saveEncodeKey":"TestPassPhrase000001",)", "not a JSON object"},
        {R"(["TestPassPhrase000001"])", "not a JSON object"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so an earlier case's message cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(SecretSettings::LoadFile(Write(c.content)).has_value()) << c.content;
        EXPECT_TRUE(log.Contains(c.message, LogType::Error)) << c.content;
        for (const auto& line : log.Messages()) EXPECT_EQ(line.message.find(valueSeen), std::string::npos);
    }
    LogCapture log;
    EXPECT_FALSE(SecretSettings::LoadFile(folder / "absent.json").has_value());
    EXPECT_TRUE(log.Contains("cannot be read", LogType::Error));
}

TEST(ShippedSecretSettingsTest, TheDataFolderHoldsTheSavePair) {
    auto settings = SecretSettings::Load();
    ASSERT_TRUE(settings.has_value());
    // Comparing sizes keeps the values themselves out of a failure message.
    EXPECT_EQ(settings->saveEncodeKey.size(), 20u);
    EXPECT_EQ(settings->saveSalt.size(), 9u);
}

} // namespace
