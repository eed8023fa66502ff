#pragma once

#include "Core/Game/Base/System/ChestModel.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the chests: nothing to resolve.
class ChestWarehouse : public Stores::DataWarehouse<System::ChestModel> {};

} // namespace Tamsel::Game::Warehouses
