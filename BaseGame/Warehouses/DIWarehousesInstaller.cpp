/*
 * Registers the keyed stores with one container, where some of them find others by interface:
 * PlayerWarehouse resolves the character store and InventoryWarehouse the item store. Those
 * lookups ask for IWarehouse types, so a binding under the concrete class alone would not serve
 * them.
 */
#include "BaseGame/Warehouses/DIWarehousesInstaller.h"

#include "BaseGame/Warehouses/ArenasWarehouse.h"
#include "BaseGame/Warehouses/BuildingWarehouse.h"
#include "BaseGame/Warehouses/CharacterWarehouse.h"
#include "BaseGame/Warehouses/ChestWarehouse.h"
#include "BaseGame/Warehouses/InventoryWarehouse.h"
#include "BaseGame/Warehouses/ItemWarehouse.h"
#include "BaseGame/Warehouses/PlayerWarehouse.h"
#include "BaseGame/Warehouses/ProgressWarehouse.h"
#include "BaseGame/Warehouses/StatisticsWarehouse.h"

namespace Tamsel::Core {

void DIWarehousesInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using namespace Tamsel::Game::Warehouses;
    container.BindInterfacesAndSelfTo<BuildingWarehouse>().NonLazy();
    container.BindInterfacesAndSelfTo<CharacterWarehouse>().NonLazy();
    // Its Inject resolves the item store, which is bound only on the next line, so this order
    // relies on instances being made after the bindings.
    container.BindInterfacesAndSelfTo<InventoryWarehouse>().NonLazy();
    container.BindInterfacesAndSelfTo<ItemWarehouse>().NonLazy();
    container.BindInterfacesAndSelfTo<PlayerWarehouse>().NonLazy();
    container.BindInterfacesAndSelfTo<ProgressWarehouse>().NonLazy();
    container.BindInterfacesAndSelfTo<ArenasWarehouse>().NonLazy();
    container.BindInterfacesAndSelfTo<StatisticsWarehouse>().NonLazy();
    container.BindInterfacesAndSelfTo<ChestWarehouse>().NonLazy();
}

} // namespace Tamsel::Core
