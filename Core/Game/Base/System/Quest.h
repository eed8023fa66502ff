#pragma once

#include "Core/Game/Base/Model/Dynamic/QuestDynamicModel.h"
#include "Core/Game/Base/Model/Static/QuestStaticModel.h"
#include "Core/Game/Base/System/RowRecordObject.h"

namespace Tamsel::Core::Game::Base::System {

// A server quest of the rule framework: its row and its record.
class Quest : public RowRecordObject<Quest, Model::QuestStaticModel, Model::QuestDynamicModel> {};

} // namespace Tamsel::Core::Game::Base::System
