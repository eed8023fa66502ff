// The game's visual settings: read from their file, bound as one instance, searched by people type.

#include "Game/Installers/BrovanVisualSettingsInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Settings/SettingsFile.h"

#include <gtest/gtest.h>

namespace {

using Tamsel::Brovan::Game::Installer::BrovanVisualSettingsInstaller;

TEST(BrovanVisualSettingsInstallerTest, FindsTheFirstEntryOfAPeopleTypeAndNothingForAnother) {
    std::string error;
    auto settings = Platform::Settings::SettingsFile::Parse<BrovanVisualSettingsInstaller>(R"({"peopleVisuals": [
        {"peopleType": "LAWYER", "templatesFolder": "People/Lawyers", "templatePrefix": "Lawyer_", "templatesCount": 4},
        {"peopleType": "CLIENT", "templatesFolder": "People/Clients", "templatePrefix": "Client_", "templatesCount": 6},
        {"peopleType": "LAWYER", "templatesFolder": "People/Other", "templatePrefix": "Other_", "templatesCount": 1}]})",
                                                                                           "visuals", error);
    ASSERT_TRUE(settings) << error;
    const auto* lawyer = settings->FindPeopleVisuals("LAWYER");
    ASSERT_NE(lawyer, nullptr);
    EXPECT_EQ(lawyer->templatesFolder, "People/Lawyers");
    EXPECT_EQ(settings->FindPeopleVisuals("CLIENT")->templatesCount, 6);
    EXPECT_EQ(settings->FindPeopleVisuals("JUDGE"), nullptr);
    EXPECT_EQ(settings->FindPeopleVisuals("lawyer"), nullptr) << "types match exactly";
}

TEST(BrovanVisualSettingsInstallerTest, InstallingBindsTheShippedSettingsOnce) {
    Platform::DI::DiContainer container;
    BrovanVisualSettingsInstaller().InstallBindings(container);
    auto& bound = container.Resolve<BrovanVisualSettingsInstaller>();
    EXPECT_EQ(&bound, &container.Resolve<BrovanVisualSettingsInstaller>());
}

} // namespace
