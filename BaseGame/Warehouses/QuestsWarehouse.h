#pragma once

#include "Core/Game/Base/System/Quest.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// PLACEHOLDER for the quest system's store of quests: its resolution hook comes with the quest system; until
// then a quest has nothing to resolve.
class QuestsWarehouse : public Stores::DataWarehouse<System::Quest> {};

} // namespace Tamsel::Game::Warehouses
