#pragma once

#include "Core/Game/Base/Model/Dynamic/QuestDynamicModel.h"

#include <memory>
#include <string>

namespace Tamsel::Quests {

// Where the device keeps the records of the quests it measures, when it keeps them. Unbound: nothing is kept.
class IQuestPersistentService {
public:
    virtual ~IQuestPersistentService() = default;
    virtual void StartSave() = 0;
    virtual void EndSave() = 0;
    // A stored record of that quest, or null.
    virtual std::shared_ptr<Core::Game::Base::Model::QuestDynamicModel> LoadQuest(const std::string& questId) = 0;
    virtual void SaveQuest(const std::string& questId, const Core::Game::Base::Model::QuestDynamicModel& model) = 0;
};

} // namespace Tamsel::Quests
