/*
 * Binds one item factory and one inventory factory, which TaskInitWarehouses resolves to build the
 * objects it registers.
 */
#include "BaseGame/Installers/DIItemInstaller.h"

#include "Core/Game/Base/System/Inventory.h"
#include "Core/Game/Base/System/Item.h"

namespace Tamsel::Core {

void DIItemInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Game::Base::System::Item::Factory>().AsSingle();
    container.Bind<Game::Base::System::Inventory::Factory>().AsSingle();
}

} // namespace Tamsel::Core
