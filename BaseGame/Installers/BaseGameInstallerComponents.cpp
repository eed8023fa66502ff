/*
 * Registers the base game's installer component by name, after handing the same registry to the
 * MVC framework for its own components.
 */
#include "BaseGame/Installers/BaseGameInstallerComponents.h"

#include "BaseGame/Installers/DIControllerInstaller.h"
#include "Core/Frameworks/MVC/MVCComponents.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Game {

void RegisterBaseGameInstallerComponents(Platform::SceneData::ComponentRegistry& registry) {
    Frameworks::MVC::RegisterMVCComponents(registry);
    registry.Register<DIControllerInstaller>("DIControllerInstaller");
}

} // namespace Tamsel::Game
