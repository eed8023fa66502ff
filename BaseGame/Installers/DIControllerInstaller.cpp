/*
 * Hands a controller already placed in the scene to the container, or logs an error and binds
 * nothing when the reference is empty.
 */
#include "BaseGame/Installers/DIControllerInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Game {

void DIControllerInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Frameworks::MVC::PooledByTypeController* placed = controller.Get();
    if (!placed) {
        Platform::Engine::Log::Error("#DI# " + ToString() + " has no pooled views by type to bind");
        return;
    }
    container.Bind<Frameworks::MVC::PooledByTypeController>().FromInstance(placed);
}

} // namespace Tamsel::Game
