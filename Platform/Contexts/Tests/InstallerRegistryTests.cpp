/*
 * Checks how the registry handles repeated, conflicting, empty and unknown names, and that the
 * installers it makes work on a real container.
 */
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

namespace {

using Platform::Contexts::InstallerRegistry;
using Platform::DI::DiContainer;

struct Marker {
    int value = 0;
};
class MarkerInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(DiContainer& c) override { c.Bind<Marker>().AsSingle(); }
};
// Its only role is to be a second type competing for a name already registered.
class OtherInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(DiContainer&) override {}
};

TEST(InstallerRegistry, MakesInstallersByNameAndRefusesANameTakenByAnotherType) {
    InstallerRegistry registry;
    EXPECT_TRUE(registry.Register<MarkerInstaller>("MarkerInstaller"));
    EXPECT_TRUE(registry.Register<MarkerInstaller>("MarkerInstaller")) << "the same type again does nothing";
    // The capture starts before the conflicting registration so that it sees the error logged
    // there.
    Platform::Engine::LogCapture log;
    EXPECT_FALSE(registry.Register<OtherInstaller>("MarkerInstaller"));
    EXPECT_TRUE(
        log.Contains("#Contexts# The installer name 'MarkerInstaller' is taken by", Platform::Engine::LogType::Error));
    EXPECT_FALSE(registry.Register<OtherInstaller>(""));

    auto first = registry.Create("MarkerInstaller");
    auto second = registry.Create("MarkerInstaller");
    // Asserted rather than expected, because the lines below dereference `first`.
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get()) << "a new installer for each context";
    DiContainer c;
    first->InstallBindings(c);
    EXPECT_TRUE(c.HasBinding<Marker>());
    // Differs from the registered name only in the case of its first letter.
    EXPECT_EQ(registry.Create("markerInstaller"), nullptr) << "names match exactly";
    EXPECT_FALSE(registry.Contains("Missing"));
}

} // namespace
