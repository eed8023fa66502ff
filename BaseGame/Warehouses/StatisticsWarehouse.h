#pragma once

#include "Core/Game/Base/System/Statistic.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the server statistics: nothing to resolve.
class StatisticsWarehouse : public Stores::DataWarehouse<System::Statistic> {};

} // namespace Tamsel::Game::Warehouses
