/*
 * Binds the building factory and the building system as single instances, so everyone resolving
 * them shares the same state.
 */
#include "BaseGame/Installers/DIBuildingInstaller.h"

#include "Core/Game/Base/System/Building.h"
#include "Core/Game/Base/System/BuildingSystem.h"

namespace Tamsel::Core {

void DIBuildingInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Game::Base::System::Building::Factory>().AsSingle();
    container.Bind<Game::Base::System::BuildingSystem>().AsSingle();
}

} // namespace Tamsel::Core
