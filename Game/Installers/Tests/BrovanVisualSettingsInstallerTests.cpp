// The game's visual settings: read from their file, bound as one instance, searched by people type.

#include "Game/Installers/BrovanVisualSettingsInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Settings/SettingsFile.h"

#include <gtest/gtest.h>

namespace {

using Tamsel::Brovan::Game::Installer::BrovanVisualSettingsInstaller;

// Two entries share the type LAWYER, so the result shows which wins: "People/Lawyers" with
// "Lawyer_" comes first in the file, and "People/Other" is passed over. JUDGE has no entry, and
// the search answers null, which callers must check.
TEST(BrovanVisualSettingsInstallerTest, FindsTheFirstEntryOfAPeopleTypeAndNothingForAnother) {
    std::string error;
    auto settings = Platform::Settings::SettingsFile::Parse<BrovanVisualSettingsInstaller>(R"({"peopleVisuals": [
        {"peopleType": "LAWYER", "templatesFolder": "People/Lawyers", "templatePrefix": "Lawyer_", "templatesCount": 4},
        {"peopleType": "CLIENT", "templatesFolder": "People/Clients", "templatePrefix": "Client_", "templatesCount": 6},
        {"peopleType": "LAWYER", "templatesFolder": "People/Other", "templatePrefix": "Other_", "templatesCount": 1}]})",
                                                                                           "visuals", error);
    // A failed parse leaves settings empty, so the test stops here with the parser's message
    // before dereferencing it.
    ASSERT_TRUE(settings) << error;
    using Tamsel::Brovan::People::eBrovanPeopleType;
    const auto* lawyer = settings->FindPeopleVisuals(eBrovanPeopleType::LAWYER);
    ASSERT_NE(lawyer, nullptr);
    EXPECT_EQ(lawyer->templatesFolder, "People/Lawyers");
    EXPECT_EQ(lawyer->templatePrefix, "Lawyer_");
    EXPECT_EQ(settings->FindPeopleVisuals(eBrovanPeopleType::CLIENT)->templatesCount, 6);
    EXPECT_EQ(settings->FindPeopleVisuals(eBrovanPeopleType::JUDGE), nullptr);
}

// Type names are matched by case: "lawyer" is not LAWYER, and one bad entry rejects the whole file
// instead of being skipped.
TEST(BrovanVisualSettingsInstallerTest, RefusesATypeThatIsNoMemberOfThePeopleTypes) {
    std::string error;
    auto settings = Platform::Settings::SettingsFile::Parse<BrovanVisualSettingsInstaller>(
        R"({"peopleVisuals": [{"peopleType": "lawyer", "templatesFolder": "People/Lawyers"}]})", "visuals", error);
    EXPECT_FALSE(settings);
    // The message must quote the offending value; the folder "People/Lawyers" has a capital L and
    // could not satisfy this search.
    EXPECT_NE(error.find("lawyer"), std::string::npos) << error;
}

// A default-constructed installer is enough to install, and two requests must return one address,
// so users share a single settings object.
TEST(BrovanVisualSettingsInstallerTest, InstallingBindsTheShippedSettingsOnce) {
    Platform::DI::DiContainer container;
    BrovanVisualSettingsInstaller().InstallBindings(container);
    auto& bound = container.Resolve<BrovanVisualSettingsInstaller>();
    EXPECT_EQ(&bound, &container.Resolve<BrovanVisualSettingsInstaller>());
}

} // namespace
