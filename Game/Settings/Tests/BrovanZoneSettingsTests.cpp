/*
 * Guards the rule that the first build speed factor is above 0, once on the shipped file and once
 * on short texts parsed in place. Both paths use SettingsFile, so the rule is checked where the
 * settings are read.
 */
#include "Game/Settings/BrovanZoneSettings.h"
#include "Platform/Settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Settings::SettingsFile;
using Tamsel::Brovan::Game::Settings::BrovanZoneSettings;

TEST(BrovanZoneSettings, TheShippedFactorsLetEveryBuildAdvance) {
    std::string error;
    auto shipped = SettingsFile::Load<BrovanZoneSettings>("ZoneDefaultSettings", error);
    ASSERT_TRUE(shipped) << error;
    // Must stop the test when it fails: front() on an empty vector is undefined.
    ASSERT_FALSE(shipped->BuildSpeedFactors().empty());
    EXPECT_GT(shipped->BuildSpeedFactors().front(), 0.0f);
}

TEST(BrovanZoneSettings, AFileThatWouldStopEveryBuildIsRefused) {
    struct Case {
        const char* text;
        const char* error; // empty: read
    };
    // A missing key and an empty list are refused by different checks: {} fails the above-0 rule,
    // [] the emptiness rule.
    const Case cases[] = {
        {R"({"buildSpeedFactors":[2.0, 0.5]})", ""},
        {R"({"buildSpeedFactors":[0.0, 1.0]})", "the first factor is the speed of every build and must be above 0"},
        {R"({"buildSpeedFactors":[-1.0]})", "must be above 0"},
        {R"({"buildSpeedFactors":[]})", "must not be empty"},
        {R"({})", "must be above 0"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto read = SettingsFile::Parse<BrovanZoneSettings>(c.text, "ZoneDefaultSettings.json", error);
        EXPECT_EQ(read.has_value(), std::string(c.error).empty()) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
}

} // namespace
