/*
 * Binds the sales system and its two stores so that one object answers to both the interfaces and
 * the concrete type, plus the two factories.
 */
#include "BaseGame/Installers/DISalesInstaller.h"

#include "BaseGame/Warehouses/IncrementalSalesWarehouse.h"
#include "BaseGame/Warehouses/SalesWarehouse.h"
#include "Core/Game/Base/System/IncrementalSale.h"
#include "Core/Game/Base/System/Sale.h"
#include "Core/Game/InApp/SalesSystem.h"

namespace Tamsel::Core {

void DISalesInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<InApp::SalesSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<Tamsel::Game::Warehouses::SalesWarehouse>().AsSingle();
    container.BindInterfacesAndSelfTo<Tamsel::Game::Warehouses::IncrementalSalesWarehouse>().AsSingle();
    container.Bind<Game::Base::System::Sale::Factory>().AsSingle();
    // TaskInitWarehouses resolves this factory to make the incremental sales it registers.
    container.Bind<Game::Base::System::IncrementalSale::Factory>().AsSingle();
}

} // namespace Tamsel::Core
