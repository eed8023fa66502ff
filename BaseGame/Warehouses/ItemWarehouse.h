#pragma once

#include "Core/Game/Base/System/Item.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the items: nothing to resolve.
class ItemWarehouse : public Stores::DataWarehouse<System::Item> {};

} // namespace Tamsel::Game::Warehouses
