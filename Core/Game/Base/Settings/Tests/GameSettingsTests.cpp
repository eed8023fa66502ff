/*
 * Checks how the settings structure is read from JSON: defaults for absent keys, the shipped file,
 * and the exact error text for refused input.
 */
#include "Core/Game/Base/Settings/GameSettings.h"
#include "Platform/Settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::Settings::SettingsFile;
using Tamsel::Core::GameSettings;

// An empty object is valid input, so no key is mandatory. The shipped version is only required to
// be above zero, which lets it change without touching this test.
TEST(GameSettings, AbsentKeysTakeTheDefaultsAndTheShippedFileReads) {
    std::string error;
    auto defaults = SettingsFile::Parse<GameSettings>("{}", "GameSettings", error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->APP_NAME, "Game template");
    EXPECT_FLOAT_EQ(defaults->APP_VERSION, 0.1f);
    EXPECT_EQ(defaults->CLANS_CACHE_EXPIRATION_TIME, 60);
    EXPECT_EQ(defaults->NOTIFICATION_ICON_BACKGROUND_COLOR, (Platform::Engine::Color32{0, 0, 0, 255}));
    EXPECT_TRUE(defaults->URL_ANDROID_STORE.empty());

    auto shipped = SettingsFile::Load<GameSettings>("GameSettings", error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_GT(shipped->APP_VERSION, 0.0f);
}

// Three kinds of refusal: a wrong type, an unknown key and a value out of range. The second
// argument of Parse is the source name that begins each message, as "G" shows in the last case.
TEST(GameSettings, BadValuesAreRefusedWithTheKey) {
    std::string error;
    EXPECT_FALSE(
        SettingsFile::Parse<GameSettings>(R"({"APP_VERSION": "0.1"})", "Data/Settings/GameSettings.json", error));
    EXPECT_EQ(error, "Data/Settings/GameSettings.json: APP_VERSION: expected a number, got a text (\"0.1\")");
    // A misspelled key is an error; if it were ignored, APP_VERSION would silently keep its
    // default.
    EXPECT_FALSE(SettingsFile::Parse<GameSettings>(R"({"APP_VERSON": 0.2})", "Data/Settings/GameSettings.json", error));
    EXPECT_EQ(error, "Data/Settings/GameSettings.json: unknown field 'APP_VERSON'");
    EXPECT_FALSE(SettingsFile::Parse<GameSettings>(R"({"CLANS_CACHE_EXPIRATION_TIME": -1})", "G", error));
    EXPECT_EQ(error, "G: CLANS_CACHE_EXPIRATION_TIME: must be at least 0, got -1");
}

} // namespace
