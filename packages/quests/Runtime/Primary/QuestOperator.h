#pragma once

#include "Core/Game/Json/OrderedMap.h"
#include "packages/quests/Runtime/Primary/IQuestOperator.h"
#include "packages/quests/Runtime/Primary/QuestGroupController.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Quests {

class IQuestDataService;
class IQuestPersistentService;

// The live operator: one group controller per group of the server data, in its order.
class QuestOperator : public IQuestOperator {
public:
    explicit QuestOperator(Platform::DI::DiContainer& container);

    void Initialize(const std::optional<std::vector<std::string>>& questGroups) override;
    void Save() override;
    void RefreshAllGroups() override;
    void RefreshById(const std::string& groupName) override;
    QuestGroupController* GetQuestGroup(const std::string& id) override;

private:
    // Builds the groups not held yet and re-syncs the others.
    void Sync();
    void InitializeGroup(const std::string& questGroupId);

    IQuestPersistentService* _persistentService = nullptr;
    IQuestDataService* _dataService = nullptr;
    Platform::DI::DiContainer& _container;
    Json::OrderedMap<std::string, std::unique_ptr<QuestGroupController>> _questGroups;
    std::optional<std::vector<std::string>> _useQuestGroups;
};

} // namespace Tamsel::Quests
