/*
 * Binds the chest factory as a single instance shared by everything that resolves it.
 */
#include "BaseGame/Installers/DIChestInstaller.h"

#include "Core/Game/Base/System/ChestFactory.h"

namespace Tamsel::Core {

void DIChestInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Game::Base::System::ChestFactory>().AsSingle();
}

} // namespace Tamsel::Core
