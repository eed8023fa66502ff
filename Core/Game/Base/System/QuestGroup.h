#pragma once

#include "Core/Game/Base/Model/Dynamic/QuestGroupDynamicModel.h"
#include "Core/Game/Base/Model/Static/QuestGroupStaticModel.h"
#include "Core/Game/Base/System/Quest.h"
#include "Core/Game/Base/System/RowRecordObject.h"
#include "Core/Game/Json/OrderedMap.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::Base::System {

// A server quest group of the rule framework: its row, its record (with the ids of its quests) and the quests
// themselves by id, which the group store links from the quest store.
class QuestGroup : public RowRecordObject<QuestGroup, Model::QuestGroupStaticModel, Model::QuestGroupDynamicModel> {
public:
    Json::OrderedMap<std::string, std::shared_ptr<Quest>> Quests;
};

} // namespace Tamsel::Core::Game::Base::System
