#pragma once

#include "Core/Game/Base/Model/Dynamic/QuestGroupDynamicModel.h"
#include "Core/Game/Base/Model/Static/QuestGroupStaticModel.h"
#include "Core/Game/Base/System/RowRecordObject.h"

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the server quests' quest group over its row and its record.
class QuestGroup : public RowRecordObject<QuestGroup, Model::QuestGroupStaticModel, Model::QuestGroupDynamicModel> {};

} // namespace Tamsel::Core::Game::Base::System
