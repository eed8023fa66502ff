/*
 * Checks where the two device ids come from: both are kept in the preferences set as SystemInfo's
 * identifier store, and limited tracking swaps the advertising id for the device model.
 */
#include "Core/Game/InApp/InAppSystem.h"

#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using Platform::Engine::SystemInfo;
using Tamsel::Core::InApp::InAppSystem;

TEST(InAppSystem, TheAdvertisingIdFallsBackToTheModelWhileTrackingIsLimited) {
    Platform::Testing::TemporaryFolder folder("brovan-inapp");
    Platform::Engine::Preferences preferences(folder / "prefs.json");
    SystemInfo::SetIdentifierStore(&preferences);
    SystemInfo::SetDeviceModel("Model 7");

    const std::string idfa = InAppSystem::GetIDFA();
    const std::string idfv = InAppSystem::GetIDFV();
    EXPECT_EQ(idfa, preferences.GetString(SystemInfo::AdvertisingIdentifierKey));
    EXPECT_EQ(idfv, preferences.GetString(SystemInfo::UniqueIdentifierKey));
    EXPECT_NE(idfa, idfv);
    SystemInfo::SetAdvertisingTrackingLimited(true);
    EXPECT_EQ(InAppSystem::GetIDFA(), "Model 7");
    // SystemInfo was given a pointer to the local preferences, so it is reset before they go out
    // of scope.
    SystemInfo::Reset();
}

} // namespace
