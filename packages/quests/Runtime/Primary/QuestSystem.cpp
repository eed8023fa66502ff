/*
 * Forwards calls to the one operator it owns and does nothing, or returns null, while there is
 * none. SetOperator is where that operator is replaced, which destroys the previous one and the
 * groups it held.
 */
#include "packages/quests/Runtime/Primary/QuestSystem.h"

#include "packages/quests/Runtime/Primary/QuestOperator.h"
#include "packages/quests/Runtime/Primary/QuestOperatorNull.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Quests {

QuestSystem::QuestSystem(Platform::DI::DiContainer& container) : _container(container) {}

QuestSystem::~QuestSystem() = default;

void QuestSystem::Initialize(const std::optional<std::vector<std::string>>& questGroups) {
    auto live = _container.Instantiate<QuestOperator>();
    // The reference is taken before the move empties live. The operator is put in force first and
    // initialized after, so a GetQuestGroup call made while groups are being built reaches the new
    // operator.
    QuestOperator& made = *live;
    SetOperator(std::move(live));
    made.Initialize(questGroups);
}

void QuestSystem::SetOperator(std::unique_ptr<IQuestOperator> questOperator) { _operator = std::move(questOperator); }

void QuestSystem::Save() {
    if (_operator) _operator->Save();
}

void QuestSystem::RefreshAllGroups() {
    if (_operator) _operator->RefreshAllGroups();
}

void QuestSystem::RefreshById(const std::string& groupName) {
    if (_operator) _operator->RefreshById(groupName);
}

QuestGroupController* QuestSystem::GetQuestGroup(const std::string& questGroupId) const {
    return _operator ? _operator->GetQuestGroup(questGroupId) : nullptr;
}

void QuestSystem::Dispose() { SetOperator(std::make_unique<QuestOperatorNull>()); }

} // namespace Tamsel::Quests
