#pragma once

#include "Core/Game/Base/System/Inventory.h"
#include "Core/Game/Base/System/Item.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the inventories: nothing to resolve; it holds the item store for the item system.
class InventoryWarehouse : public Stores::DataWarehouse<System::Inventory> {
public:
    Stores::IWarehouse<System::Item>* itemsWarehouse = nullptr;

    void Inject(Platform::DI::DiContainer& container) {
        itemsWarehouse = &container.Resolve<Stores::IWarehouse<System::Item>>();
    }
};

} // namespace Tamsel::Game::Warehouses
