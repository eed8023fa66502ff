/*
 * Declares the data service that reads from the game's own models. It holds only references to
 * them, so forward declarations are enough here and the full model types are needed just in the
 * source file.
 */
#pragma once

#include "packages/quests/Runtime/Secondary/IQuestDataService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
class IGameDynamicModel;
} // namespace Tamsel::Core::Game::Base::Model

namespace Tamsel::Quests {

// The quest rows of the game's static data and the records of the server's dynamic data, looked up by id.
class QuestDataServiceCore : public IQuestDataService {
public:
    // Takes the models directly, without a container. Both are kept by reference and must outlive
    // this service.
    QuestDataServiceCore(const Core::Game::Base::Model::IGameStaticModel& staticModel,
                         const Core::Game::Base::Model::IGameDynamicModel& dynamicModel)
        : staticModel(staticModel), dynamicModel(dynamicModel) {}
    // The constructor that works from a container, which it needs only to find the two models and
    // does not keep.
    explicit QuestDataServiceCore(Platform::DI::DiContainer& container);

    std::shared_ptr<Core::Game::Base::Model::QuestStaticModel> GetQuestDefinition(
        const std::string& staticId) const override;
    std::shared_ptr<Core::Game::Base::Model::QuestDynamicModel> GetQuestServerModel(
        const std::string& questId) const override;
    std::vector<std::string> GetQuestGroupList() const override;
    std::shared_ptr<Core::Game::Base::Model::QuestGroupDynamicModel> GetQuestGroupServerModel(
        const std::string& questGroupId) const override;

private:
    const Core::Game::Base::Model::IGameStaticModel& staticModel;
    const Core::Game::Base::Model::IGameDynamicModel& dynamicModel;
};

} // namespace Tamsel::Quests
