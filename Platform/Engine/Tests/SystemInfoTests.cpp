/*
 * Checks the identifiers, device name and model that SystemInfo hands out. The identifiers belong
 * to whichever Preferences object was last passed to SetIdentifierStore, so the first test swaps
 * stores over files in a temporary folder to play a relaunch and a second install. SystemInfo is
 * used through static calls and its state outlives a test, which is why the fixture resets it
 * after each one.
 */
#include "Platform/Engine/SystemInfo.h"

#include "Platform/Engine/Preferences.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using Platform::Engine::Preferences;
using Platform::Engine::SystemInfo;

class SystemInfoTest : public ::testing::Test {
protected:
    void TearDown() override { SystemInfo::Reset(); }
    Platform::Testing::TemporaryFolder folder{"brovan-systeminfo"};
};

TEST_F(SystemInfoTest, IdentifiersAreRandomPerInstallAndKeptInThePreferences) {
    // A version 4 UUID in lower case: the third group starts with 4, and the fourth with 8, 9, a
    // or b.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::string install;
    std::string advertising;
    {
        // The block ends this store before the same file is opened again, so the values compared
        // below must come from the file.
        Preferences preferences(folder / "prefs.json");
        SystemInfo::SetIdentifierStore(&preferences);
        install = SystemInfo::deviceUniqueIdentifier();
        advertising = SystemInfo::advertisingIdentifier();
        EXPECT_TRUE(std::regex_match(install, uuid)) << install;
        EXPECT_TRUE(std::regex_match(advertising, uuid)) << advertising;
        EXPECT_NE(install, advertising);
        EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), install);
    }
    // The next launch reads the same ones back.
    Preferences reopened(folder / "prefs.json");
    SystemInfo::SetIdentifierStore(&reopened);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), install);
    EXPECT_EQ(SystemInfo::advertisingIdentifier(), advertising);

    // Another install (fresh data) gets new ones.
    Preferences other(folder / "other.json");
    SystemInfo::SetIdentifierStore(&other);
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), install);

    // Limited ad tracking hides the advertising id but keeps it for later.
    SystemInfo::SetIdentifierStore(&reopened);
    SystemInfo::SetAdvertisingTrackingLimited(true);
    EXPECT_EQ(SystemInfo::advertisingIdentifier(), "");
    SystemInfo::SetAdvertisingTrackingLimited(false);
    EXPECT_EQ(SystemInfo::advertisingIdentifier(), advertising);
    // The stores are locals of this test, so the pointer is cleared before they go out of scope.
    SystemInfo::SetIdentifierStore(nullptr);
}

TEST_F(SystemInfoTest, NameAndModelHaveDefaultsAndMayBeSet) {
    // Holds only while no name has been set, which the Reset after each test ensures.
    EXPECT_EQ(SystemInfo::deviceName(), "Desktop");
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    SystemInfo::SetDeviceName("Desk");
    SystemInfo::SetDeviceModel("Model 7");
    EXPECT_EQ(SystemInfo::deviceName() + " " + SystemInfo::deviceModel(), "Desk Model 7");
}

} // namespace
