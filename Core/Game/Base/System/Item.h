#pragma once

#include "Core/Game/Base/Model/Dynamic/ItemDynamicModel.h"
#include "Core/Game/Base/Model/Static/ItemStaticModel.h"
#include "Core/Game/Base/System/RowRecordObject.h"

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the rule framework's item over its row and its record (its type, categories and stat
// modifiers come with the item system).
class Item : public RowRecordObject<Item, Model::ItemStaticModel, Model::ItemDynamicModel> {};

} // namespace Tamsel::Core::Game::Base::System
