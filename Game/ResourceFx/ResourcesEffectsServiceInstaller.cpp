/*
 * Binds the effects component named by the installer as the container's IResourcesEffectsService.
 * The existing scene object itself is bound, not a new one; with an empty reference an error is
 * logged and nothing is bound.
 */
#include "Game/ResourceFx/ResourcesEffectsServiceInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::ResourceFx {

void ResourcesEffectsServiceInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    ResourcesEffectsService* effects = service.Get();
    if (!effects) {
        Platform::Engine::Log::Error("#ResourceFx# the installer names no resource effects service; none is bound",
                                     this);
        return;
    }
    container.Bind<Zones::IResourcesEffectsService>().FromInstance(*effects);
}

} // namespace Tamsel::Brovan::Game::ResourceFx
