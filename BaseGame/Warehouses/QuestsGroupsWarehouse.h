#pragma once

#include "Core/Game/Base/System/QuestGroup.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// PLACEHOLDER for the quest system's store of quest groups: its resolution hook (a group's quests from the
// quest store) comes with the quest system; until then a group has nothing to resolve.
class QuestsGroupsWarehouse : public Stores::DataWarehouse<System::QuestGroup> {};

} // namespace Tamsel::Game::Warehouses
