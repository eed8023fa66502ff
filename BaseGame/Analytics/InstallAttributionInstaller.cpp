/*
 * Publishes the scene's attribution system if the reference is set, and binds the creator of its
 * server call unless the container already has that factory.
 */
#include "BaseGame/Analytics/InstallAttributionInstaller.h"

#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallResolveAttribution.h"

namespace Tamsel::Analytics {

void InstallAttributionInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (InstallAttributionSystem* instance = system.Get())
        container.Bind<InstallAttributionSystem>().FromInstance(instance);
    if (!container.HasBinding<Core::CallResolveAttribution::Factory>())
        Core::CallFactory::BindCreatorOf<Core::CallResolveAttribution>(container);
}

} // namespace Tamsel::Analytics
