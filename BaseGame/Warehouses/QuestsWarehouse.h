#pragma once

#include "Core/Game/Base/System/Quest.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The server quests' store of quests. A quest refers to nothing, so it is always resolved.
class QuestsWarehouse : public Stores::DataWarehouse<System::Quest> {};

} // namespace Tamsel::Game::Warehouses
