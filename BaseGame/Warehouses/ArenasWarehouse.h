#pragma once

#include "Core/Game/Base/System/Arena.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the arenas of the period seasons: nothing to resolve.
class ArenasWarehouse : public Stores::DataWarehouse<System::Arena> {};

} // namespace Tamsel::Game::Warehouses
