#pragma once

#include "Core/Game/Base/Model/Dynamic/InventoryDynamicModel.h"
#include "Core/Game/Base/Model/Static/InventoryStaticModel.h"
#include "Core/Game/Base/System/RowRecordObject.h"

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the rule framework's inventory over its row and its record.
class Inventory : public RowRecordObject<Inventory, Model::InventoryStaticModel, Model::InventoryDynamicModel> {};

} // namespace Tamsel::Core::Game::Base::System
