/*
 * Owns the group controllers in an ordered map keyed by group id and passes saves and refreshes on
 * to them. Initialize stores the allowed ids, empties the map and calls Sync, which walks the data
 * service's group list and hands each permitted id to InitializeGroup. The other calls work on
 * that map alone, so before Initialize they find nothing to do.
 */
#include "packages/quests/Runtime/Primary/QuestOperator.h"

#include "packages/quests/Runtime/Secondary/IQuestDataService.h"
#include "packages/quests/Runtime/Secondary/IQuestPersistentService.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Quests {

// Either service pointer may be null. Without a data service Sync builds no group; without
// persistence each quest's Save still runs, just with no start and end around it.
QuestOperator::QuestOperator(Platform::DI::DiContainer& container)
    : _persistentService(container.TryResolve<IQuestPersistentService>()),
      _dataService(container.TryResolve<IQuestDataService>()), _container(container) {}

void QuestOperator::Initialize(const std::optional<std::vector<std::string>>& questGroups) {
    _useQuestGroups = questGroups;
    _questGroups.clear();
    Sync();
}

void QuestOperator::Sync() {
    if (!_dataService) return;
    for (const std::string& id : _dataService->GetQuestGroupList()) {
        // An absent list lets each id through, while a list that is present but empty lets none
        // through.
        if (_useQuestGroups &&
            std::find(_useQuestGroups->begin(), _useQuestGroups->end(), id) == _useQuestGroups->end())
            continue;
        InitializeGroup(id);
    }
}

void QuestOperator::InitializeGroup(const std::string& questGroupId) {
    if (QuestGroupController* held = GetQuestGroup(questGroupId)) {
        held->SyncWithServer();
        return;
    }
    // The controller is in the map before its Initialize runs, so GetQuestGroup can already find
    // it during that call.
    auto& made = _questGroups[questGroupId];
    made = _container.Resolve<Platform::DI::Factory<QuestGroupController>>().Create();
    made->Initialize(questGroupId);
}

void QuestOperator::Save() {
    if (_persistentService) _persistentService->StartSave();
    for (const auto& [id, group] : _questGroups)
        for (const auto& [questId, quest] : group->Quests()) quest->Save();
    if (_persistentService) _persistentService->EndSave();
}

void QuestOperator::RefreshAllGroups() {
    for (const auto& [id, group] : _questGroups) group->Refresh();
}

void QuestOperator::RefreshById(const std::string& groupName) {
    if (QuestGroupController* group = GetQuestGroup(groupName)) group->Refresh();
}

QuestGroupController* QuestOperator::GetQuestGroup(const std::string& id) {
    auto it = _questGroups.find(id);
    return it == _questGroups.end() ? nullptr : it->second.get();
}

} // namespace Tamsel::Quests
