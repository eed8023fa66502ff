#pragma once

#include "Core/Game/Base/System/Progress.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the progress objects: nothing to resolve.
class ProgressWarehouse : public Stores::DataWarehouse<System::Progress> {};

} // namespace Tamsel::Game::Warehouses
