#pragma once

#include "Core/Game/Base/System/IIncrementalSale.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the incremental sales: nothing to resolve.
class IncrementalSalesWarehouse : public Stores::DataWarehouse<System::IIncrementalSale> {};

} // namespace Tamsel::Game::Warehouses
