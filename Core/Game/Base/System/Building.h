#pragma once

#include "Core/Game/Base/Model/Dynamic/BuildingDynamicModel.h"
#include "Core/Game/Base/Model/Static/BuildingStaticModel.h"
#include "Core/Game/Base/System/RowRecordObject.h"

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the rule framework's building wrapper over its row and its record.
class Building : public RowRecordObject<Building, Model::BuildingStaticModel, Model::BuildingDynamicModel> {};

} // namespace Tamsel::Core::Game::Base::System
