/*
 * Builds and keeps the quest controllers of one group and carries out claims on them. Initialize
 * and SyncWithServer both fetch the group's record and walk its quest ids: a quest already held is
 * synced, a new one is created, refreshed and stored. A claim goes to the server first, and only a
 * successful reply takes the quest out and syncs the group again.
 */
#include "packages/quests/Runtime/Primary/QuestGroupController.h"

#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallQuestsClaim.h"
#include "packages/quests/Runtime/Primary/QuestKinds.h"
#include "packages/quests/Runtime/Secondary/IQuestDataService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Quests {

using Platform::Engine::Log;

QuestGroupController::QuestGroupController(Platform::DI::DiContainer& container)
    : _dataService(container.TryResolve<IQuestDataService>()), _container(container),
      _callFactory(container.TryResolve<Core::CallFactory>()) {}

QuestGroupController::~QuestGroupController() = default;

// Held quests are dropped even when no record is found, whereas a sync without a record keeps the
// old record and its quests.
void QuestGroupController::Initialize(const std::string& questGroupId) {
    _id = questGroupId;
    _quests.clear();
    _model = _dataService ? _dataService->GetQuestGroupServerModel(questGroupId) : nullptr;
    if (!_model) {
        Log::Warning("Unable to find " + questGroupId + " in server data. Ignoring.");
        return;
    }
    InitializeQuests();
}

void QuestGroupController::SyncWithServer() {
    if (auto current = _dataService ? _dataService->GetQuestGroupServerModel(_id) : nullptr)
        _model = std::move(current);
    if (_model) InitializeQuests();
}

void QuestGroupController::InitializeQuests() {
    // A copy: telling a quest's completion may reach code that reads the group while it is being built.
    const std::vector<std::string> questIds = _model->quests;
    for (const std::string& questId : questIds) {
        // A held controller is kept, so pointers from Find stay valid and the quest keeps its
        // state across syncs.
        if (QuestController* held = Find(questId)) {
            held->SyncWithServer();
            continue;
        }
        // The data service cannot be null here, because the group's record is only ever obtained
        // from it.
        auto record = _dataService->GetQuestServerModel(questId);
        if (!record) {
            Log::Warning("Unable to find quest " + questId + " defined in quest group " + _id + ". Ignoring");
            continue;
        }
        std::shared_ptr<const Core::Game::Base::Model::QuestStaticModel> row =
            _dataService->GetQuestDefinition(record->template_id);
        if (!row) {
            Log::Warning("Unable to create quest " + questId + ". No static model with id " + record->template_id +
                         " found.");
            continue;
        }
        CreateNewQuestFor(std::move(record), std::move(row));
    }
}

void QuestGroupController::CreateNewQuestFor(std::shared_ptr<Core::Game::Base::Model::QuestDynamicModel> record,
                                             std::shared_ptr<const Core::Game::Base::Model::QuestStaticModel> row) {
    // The row decides the kind, and these two ids must match the names the quest kinds are bound
    // under.
    const char* kindId = row->resolved_at_server ? "SERVER" : "LOCAL";
    auto* kind = _container.TryResolve<IQuestKind<QuestController>>(kindId);
    std::unique_ptr<QuestController> quest = kind ? kind->Make() : nullptr;
    if (!quest) {
        Log::Error(std::string("#Quests# No quest kind is bound under ") + kindId + "; quest " + record->id +
                   " is left out.");
        return;
    }
    // Copied before the record is moved away on the next line.
    const std::string questId = record->id;
    quest->Initialize(std::move(record), std::move(row));
    // Runs before the quest is stored, so a listener told of completion here cannot yet find it
    // through the group.
    quest->RefreshProgressAll();
    _quests.insert_or_assign(questId, std::move(quest));
}

void QuestGroupController::Refresh() {
    for (const auto& [id, quest] : _quests) quest->RefreshProgressAll();
}

QuestController* QuestGroupController::Find(const std::string& questId) const {
    auto it = _quests.find(questId);
    return it == _quests.end() ? nullptr : it->second.get();
}

const std::vector<std::string>& QuestGroupController::QuestsOrder() const {
    // Static, so the returned reference outlives the call. The other reference points into the
    // held record and lasts only until a sync replaces it.
    static const std::vector<std::string> none;
    return _model ? _model->quests : none;
}

void QuestGroupController::Claim(const std::string& questId, OnClaimed onClaimed) {
    ClaimWithRewards(questId,
                     [onClaimed = std::move(onClaimed)](QuestController* quest, const Core::QuestClaimCallData*) {
                         if (onClaimed) onClaimed(quest);
                     });
}

void QuestGroupController::ClaimWithRewards(const std::string& questId, OnClaimedWithRewards onClaimed) {
    // Borrows the callback by reference, so it may only be used before the callback is moved into
    // answered below.
    auto refuse = [&onClaimed] {
        if (onClaimed) onClaimed(nullptr, nullptr);
    };
    QuestController* quest = Find(questId);
    if (!quest) return refuse();
    std::shared_ptr<Core::CallQuestsClaim> call =
        _callFactory ? _callFactory->Create<Core::CallQuestsClaim>() : nullptr;
    if (!call) {
        Log::Error("#Quests# The quest claim call cannot be made; quest " + questId + " is not claimed.");
        return refuse();
    }
    call->SetQuest_group(_model ? _model->id : _id);
    call->SetQuest_id(quest->GetDynamicModel().id);
    // The group holds the only strong reference, so this one expires when the group is destroyed.
    std::weak_ptr<int> alive = _life;
    // Shared because both handlers need the callback, and only one copy of it exists.
    auto answered = std::make_shared<OnClaimedWithRewards>(std::move(onClaimed));
    call->Call(
        [this, alive, questId, answered](Core::CallBase& made) {
            // The group went (the quests were set up again), or a claim before this one took the quest.
            const bool held = !alive.expired() && _quests.contains(questId);
            // The life test comes first: once it has expired, this must not be touched, and the
            // short circuit skips the lookup.
            if (!held) {
                Log::Warning("#Quests# Quest " + questId + " was claimed, but its group no longer holds it.");
                if (*answered) (*answered)(nullptr, nullptr);
                return;
            }
            auto entry = _quests.find(questId);
            // Ownership moves out before the erase, which keeps the quest alive until this handler
            // returns.
            std::unique_ptr<QuestController> claimed = std::move(entry->second);
            _quests.erase(entry);
            // Must follow the erase. If the refreshed record still lists the same id, the sync
            // then builds a new controller from the new record instead of updating the claimed
            // one.
            SyncWithServer();
            if (*answered) (*answered)(claimed.get(), &static_cast<Core::CallQuestsClaim&>(made).questGachaReward);
        },
        [answered](Core::CallBase&) {
            // The quest stays in the group after a failed call, so it can be claimed again.
            if (*answered) (*answered)(nullptr, nullptr);
        });
}

} // namespace Tamsel::Quests
