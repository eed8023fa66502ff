#pragma once

#include "BaseGame/Analytics/InstallAttributionSystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Analytics {

// Binds the scene's install-attribution system from its instance, and the creator of the attribution call it
// sends.
class InstallAttributionInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<InstallAttributionSystem> system;

    static void DescribeFields(Platform::Fields::Fields<InstallAttributionInstaller>& f) {
        f("system", &InstallAttributionInstaller::system);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Analytics
