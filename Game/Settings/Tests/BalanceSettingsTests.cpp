/*
 * Checks the balance settings from three sides: the rarity weights worked out in memory, the
 * values read from the settings file that ships, and the exact error text for refused input. The
 * tests share no state. The two that read go through SettingsFile, whose result tests false and
 * whose error string is filled on refusal.
 */
#include "Game/Settings/BalanceSettings.h"
#include "Platform/Settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::Settings::SettingsFile;
using Tamsel::Brovan::Game::Settings::BalanceSettings;

TEST(BalanceSettings, RarityMultipliersWeighCommonRareAndEpicAndOneForTheRest) {
    BalanceSettings settings;
    // Only the common weight is set, so the 1.5 for rarity 2 and the 2.0 for rarity 3 are what a
    // default-constructed BalanceSettings gives.
    settings.commonRaritySalaryMultiplier = 1.25f;
    struct Case {
        int rarity;
        float weight;
    };
    for (const Case& c : {Case{1, 1.25f}, Case{2, 1.5f}, Case{3, 2.0f}, Case{4, 1.0f}, Case{0, 1.0f}, Case{-3, 1.0f}})
        EXPECT_FLOAT_EQ(settings.GetRarityMultiplier(c.rarity), c.weight) << "rarity " << c.rarity;
}

TEST(BalanceSettings, TheShippedFileSetsTheValuesWithoutADefault) {
    std::string error;
    auto shipped = SettingsFile::Load<BalanceSettings>("BalanceSettings", error);
    ASSERT_TRUE(shipped) << error;
    // Lower bounds leave room to rebalance the file; only secondsPerGameHour is pinned to a value.
    EXPECT_GT(shipped->baseLawyerCapacity, 0);
    EXPECT_GT(shipped->baseSecondsBetweenDraftRefresh, 0.0f);
    EXPECT_GT(shipped->baseDraftCandidates, 0);
    EXPECT_GT(shipped->minSecondsToSimulateOffline, 0);
    EXPECT_FLOAT_EQ(shipped->secondsPerGameHour, 30.0f);
}

TEST(BalanceSettings, BadValuesAreRefusedWithTheKey) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The message is compared whole, so the name "B", the key and the wording are all fixed. The
    // offer of 1.2 is refused against a maximum the text does not set, so the default maximum must
    // lie below 1.2.
    const Case cases[] = {
        {R"({"secondsPerGameHour": 0})", "B: secondsPerGameHour: must be above 0, got 0"},
        {R"({"baseDraftCandidates": 2.5})", "B: baseDraftCandidates: expected a whole number, got the number 2.5"},
        {R"({"currency": "GBP"})", "B: currency: unknown value \"GBP\"; expected one of EUR, USD"},
        {R"({"minInitialOfferPercentage": 1.2})",
         "B: minInitialOfferPercentage must not exceed maxInitialOfferPercentage"},
        {R"({"baseSpeed": -2})", "B: baseSpeed: must be above 0, got -2"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SettingsFile::Parse<BalanceSettings>(c.text, "B", error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
