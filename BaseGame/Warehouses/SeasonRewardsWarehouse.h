#pragma once

#include "Core/Game/Base/System/ISeasonReward.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the rewards of the period seasons: nothing to resolve.
class SeasonRewardsWarehouse : public Stores::DataWarehouse<System::ISeasonReward> {};

} // namespace Tamsel::Game::Warehouses
