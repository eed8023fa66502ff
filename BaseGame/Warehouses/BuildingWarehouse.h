#pragma once

#include "Core/Game/Base/System/Building.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the buildings: nothing to resolve.
class BuildingWarehouse : public Stores::DataWarehouse<System::Building> {};

} // namespace Tamsel::Game::Warehouses
