#pragma once

#include "Core/Game/Base/Model/Dynamic/QuestGroupDynamicModel.h"
#include "Core/Game/Json/OrderedMap.h"
#include "packages/quests/Runtime/Primary/QuestController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class CallFactory;
struct QuestClaimCallData;
} // namespace Tamsel::Core

namespace Tamsel::Quests {

class IQuestDataService;

// One quest group of the server data and a controller for each of its quests the data can make. A sync adds
// the quests its record newly lists; only a claim removes one.
class QuestGroupController {
public:
    using QuestMap = Json::OrderedMap<std::string, std::unique_ptr<QuestController>>;
    // The claimed quest (alive for the callback only), or null when the claim failed.
    using OnClaimed = std::function<void(QuestController* quest)>;
    using OnClaimedWithRewards = std::function<void(QuestController* quest, const Core::QuestClaimCallData* prizes)>;

    explicit QuestGroupController(Platform::DI::DiContainer& container);
    ~QuestGroupController();
    QuestGroupController(const QuestGroupController&) = delete;
    QuestGroupController& operator=(const QuestGroupController&) = delete;

    // Builds the quests of the group's record; without a record the group has none.
    void Initialize(const std::string& questGroupId);
    // Takes the group's record again and builds the quests it newly lists.
    void SyncWithServer();
    // Every quest's progress.
    void Refresh();
    void Claim(const std::string& questId, OnClaimed onClaimed);
    // Sends "/Quests/Claim" for a quest of this group; on the server's yes the quest leaves the group and the
    // group syncs (the reply has refreshed the server data) before the callback. A quest the group does not
    // hold is refused at once, with no call.
    void ClaimWithRewards(const std::string& questId, OnClaimedWithRewards onClaimed);

    const std::string& Id() const { return _id; }
    int TotalQuests() const { return static_cast<int>(_quests.size()); }
    const QuestMap& Quests() const { return _quests; }
    // The quest of that id, or null.
    QuestController* Find(const std::string& questId) const;
    // The record's quest ids, in order (none without a record).
    const std::vector<std::string>& QuestsOrder() const;

private:
    void InitializeQuests();
    void CreateNewQuestFor(std::shared_ptr<Core::Game::Base::Model::QuestDynamicModel> record,
                           std::shared_ptr<const Core::Game::Base::Model::QuestStaticModel> row);

    IQuestDataService* _dataService = nullptr;
    Platform::DI::DiContainer& _container;
    Core::CallFactory* _callFactory = nullptr;
    std::string _id;
    std::shared_ptr<Core::Game::Base::Model::QuestGroupDynamicModel> _model;
    QuestMap _quests;
    // A claim's reply after the group is gone finds it gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

} // namespace Tamsel::Quests
