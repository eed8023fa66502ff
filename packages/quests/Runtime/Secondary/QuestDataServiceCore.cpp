/*
 * Answers quest lookups by passing the id to one of two game models: rows come from the static
 * model, while records, groups and the group list come from the dynamic one. Nothing is cached
 * here, so each call asks the model again.
 */
#include "packages/quests/Runtime/Secondary/QuestDataServiceCore.h"

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Quests {

namespace Model = Core::Game::Base::Model;

// Takes both models from the container and delegates to the other constructor, so they must be
// bound by the time the service is made.
QuestDataServiceCore::QuestDataServiceCore(Platform::DI::DiContainer& container)
    : QuestDataServiceCore(container.Resolve<Model::IGameStaticModel>(),
                           container.Resolve<Model::IGameDynamicModel>()) {}

std::shared_ptr<Model::QuestStaticModel> QuestDataServiceCore::GetQuestDefinition(const std::string& staticId) const {
    return staticModel.GetQuest(staticId);
}

std::shared_ptr<Model::QuestDynamicModel> QuestDataServiceCore::GetQuestServerModel(const std::string& questId) const {
    return dynamicModel.GetQuest(questId);
}

std::vector<std::string> QuestDataServiceCore::GetQuestGroupList() const { return dynamicModel.QuestsGroups(); }

std::shared_ptr<Model::QuestGroupDynamicModel> QuestDataServiceCore::GetQuestGroupServerModel(
    const std::string& questGroupId) const {
    return dynamicModel.GetQuestGroup(questGroupId);
}

} // namespace Tamsel::Quests
