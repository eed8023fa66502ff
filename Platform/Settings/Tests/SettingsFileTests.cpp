/*
 * Tests reading a settings record from files in a temporary data folder, down to the exact refusal
 * messages. The data path is global to the application, so each test points it at its own folder
 * and puts the old one back afterwards.
 */
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Settings/SettingsFile.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Platform::Settings::SettingsFile;

struct Timing {
    float interval = 0.5f;
    bool verbose = false;
    static void DescribeFields(Platform::Fields::Fields<Timing>& f) {
        // Positive refuses zero and below, which the -1 in the refusal test runs into.
        f("interval", &Timing::interval).Positive();
        f("verbose", &Timing::verbose);
    }
};

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Platform::Engine::Application::dataPath();
        std::filesystem::create_directories(data.path() / "Settings");
        Platform::Engine::Application::SetDataPath(data.path());
    }
    void TearDown() override { Platform::Engine::Application::SetDataPath(saved); }

    Platform::Testing::TemporaryFolder data;
    std::filesystem::path saved;
};

TEST_F(SettingsFileTest, ReadsTheFileUnderTheDataFolder) {
    data.Write("Settings/Timing.json", R"({"verbose": true})");
    std::optional<Timing> timing = SettingsFile::Load<Timing>("Timing");
    ASSERT_TRUE(timing);
    EXPECT_TRUE(timing->verbose);
    EXPECT_FLOAT_EQ(timing->interval, 0.5f) << "an absent key keeps the default";
}

TEST_F(SettingsFileTest, ARefusedFileIsLoggedWithTheFileAndTheKey) {
    data.Write("Settings/Timing.json", R"({"interval": -1})");
    Platform::Engine::LogCapture log;
    EXPECT_FALSE(SettingsFile::Load<Timing>("Timing"));
    EXPECT_TRUE(log.Contains("#Settings# Data/Settings/Timing.json: interval: must be above 0, got -1",
                             Platform::Engine::LogType::Error));

    std::string error;
    // This overload hands the message back, so it comes without the "#Settings# " prefix that the
    // logged one carries.
    EXPECT_FALSE(SettingsFile::Load<Timing>("Missing", error));
    EXPECT_EQ(error, "Data/Settings/Missing.json: the file is missing or cannot be read");
    // Refused for its name before any read, so the message differs from that of a missing file.
    EXPECT_FALSE(SettingsFile::Load<Timing>("../Secrets", error));
    EXPECT_EQ(error, "Data/Settings/../Secrets.json: not a settings file name");
}

} // namespace
