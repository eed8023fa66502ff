#pragma once

#include "Core/Game/Base/Model/Dynamic/QuestDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/QuestGroupDynamicModel.h"
#include "Core/Game/Base/Model/Static/QuestStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Quests {

// Where the quests come from: the quest rows of the game data and the server's records.
class IQuestDataService {
public:
    virtual ~IQuestDataService() = default;
    // The quest row, or null.
    virtual std::shared_ptr<Core::Game::Base::Model::QuestStaticModel> GetQuestDefinition(
        const std::string& staticId) const = 0;
    virtual std::shared_ptr<Core::Game::Base::Model::QuestDynamicModel> GetQuestServerModel(
        const std::string& questId) const = 0;
    // The group ids of the server data, in its order.
    virtual std::vector<std::string> GetQuestGroupList() const = 0;
    virtual std::shared_ptr<Core::Game::Base::Model::QuestGroupDynamicModel> GetQuestGroupServerModel(
        const std::string& questGroupId) const = 0;
};

} // namespace Tamsel::Quests
