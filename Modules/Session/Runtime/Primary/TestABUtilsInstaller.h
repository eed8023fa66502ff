#pragma once

#include "Modules/Session/Runtime/Primary/TestABUtilsSettings.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Session {

// Sets the A/B switches from the settings and has them follow the analytics service's remote configuration
// (IRemoteConfiguration, which must be bound in this container or a parent). Binds nothing.
class TestABUtilsInstaller : public Platform::DI::Installer {
public:
    explicit TestABUtilsInstaller(TestABUtilsSettings settings) : settings(std::move(settings)) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

    TestABUtilsSettings settings;
};

} // namespace Tamsel::Brovan::Session
