#pragma once

#include "Game/ResourceFx/ResourcesEffectsService.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::ResourceFx {

// A scene installer: binds the scene's resource effects as the one IResourcesEffectsService.
class ResourcesEffectsServiceInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<ResourcesEffectsService> service;

    static void DescribeFields(Platform::Fields::Fields<ResourcesEffectsServiceInstaller>& f) {
        f("service", &ResourcesEffectsServiceInstaller::service).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::ResourceFx
