#pragma once

#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::Builders {

// A scene installer: the builder teams with the game's ports, their views' pools under the authored pool
// container, and the shop's facade. The pools' settings come from the general settings installer.
class BrovanBuildersInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> poolContainer;

    static void DescribeFields(Platform::Fields::Fields<BrovanBuildersInstaller>& f) {
        f("poolContainer", &BrovanBuildersInstaller::poolContainer).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
    // The bindings over a pool container given in code.
    static void Install(Platform::DI::DiContainer& container, Platform::Engine::SceneObject& poolContainer);
    // The teams without figures, where the scene has no builders' installer.
    static void InstallWithoutViews(Platform::DI::DiContainer& container);

private:
    static void InstallService(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Builders
