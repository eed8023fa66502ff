/*
 * Adds to the base quest system the notion of one active group, and carries a claim through to
 * analytics, saving and the listener. The active group is the first in the server's order that is
 * not left out and has quests, and it is picked again at Initialize and after each successful
 * claim. ClaimQuest finds the group holding the quest, and the group's answer arrives in
 * OnClaimed, where null means failure. The data service, listener, analytics, session and save
 * service are looked up when needed, and each may be absent.
 */
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Modules/Quests/Runtime/Primary/QuestClaimedEvent.h"
#include "Modules/Quests/Runtime/Secondary/IBrovanQuestSystemEventsListener.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "packages/quests/Runtime/Primary/QuestController.h"
#include "packages/quests/Runtime/Primary/QuestGroupController.h"
#include "packages/quests/Runtime/Secondary/IQuestDataService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>

namespace Tamsel::Brovan::Quests {

using Tamsel::Quests::QuestController;
using Tamsel::Quests::QuestGroupController;

namespace {

// The groups the player never sees as the active one.
bool IsLeftOut(const std::string& groupId) {
    return groupId == BrovanQuestSystem::OLD_CLUB_QUEST_GROUP_ID ||
           groupId == BrovanQuestSystem::OLD_MAIN_QUEST_GROUP_ID || groupId == BrovanQuestSystem::MAIN_QUEST_GROUP_ID;
}

} // namespace

BrovanQuestSystem::BrovanQuestSystem(Platform::DI::DiContainer& container) : QuestSystem(container) {}

std::vector<std::string> BrovanQuestSystem::ServerGroupIds() const {
    auto* data = _container.TryResolve<Tamsel::Quests::IQuestDataService>();
    return data ? data->GetQuestGroupList() : std::vector<std::string>{};
}

IBrovanQuestSystemEventsListener* BrovanQuestSystem::Listener() const {
    return _container.TryResolve<IBrovanQuestSystemEventsListener>();
}

void BrovanQuestSystem::Initialize(const std::vector<std::string>& questGroups) {
    // The groups go with the operator being replaced.
    _activeQuestGroup = nullptr;
    // An empty list is handed on as no list at all, which the base can tell apart from a list
    // without entries.
    QuestSystem::Initialize(questGroups.empty() ? std::nullopt : std::optional(questGroups));
    RefreshActiveQuestGroup();
}

void BrovanQuestSystem::RefreshActiveQuestGroup() {
    RefreshAllGroups();
    QuestGroupController* active = nullptr;
    // The order of the list decides: if the first eligible group has no quests and the second has
    // three, the second becomes active.
    for (const std::string& id : ServerGroupIds()) {
        if (IsLeftOut(id)) continue;
        QuestGroupController* group = GetQuestGroup(id);
        if (group && group->TotalQuests() > 0) {
            active = group;
            break;
        }
    }
    _activeQuestGroup = active;
    // Told on every refresh, even when the group is the same as before or there is none, so the
    // listener must accept null.
    if (auto* listener = Listener()) listener->OnQuestGroupRefresh(_activeQuestGroup);
}

// Searches all server groups, including those left out of the active choice, so a main group quest
// can be claimed as well.
void BrovanQuestSystem::ClaimQuest(const std::string& questId) {
    for (const std::string& id : ServerGroupIds()) {
        QuestGroupController* group = GetQuestGroup(id);
        if (!group || !group->Find(questId)) continue;
        // The callback captures this and may come late. Once _life is gone the weak pointer has
        // expired and the answer is ignored.
        std::weak_ptr<int> alive = _life;
        group->Claim(questId, [this, alive](QuestController* quest) {
            if (!alive.expired()) OnClaimed(quest);
        });
        return;
    }
    Platform::Engine::Log::Warning("#Quests# No quest group holds quest " + questId + "; nothing is claimed.");
    // Takes the same path as a failed claim, so the listener hears of an error instead of waiting
    // for an answer.
    OnClaimed(nullptr);
}

void BrovanQuestSystem::OnClaimed(QuestController* quest) {
    IBrovanQuestSystemEventsListener* listener = Listener();
    if (!quest) {
        if (listener) listener->OnClaimQuestError();
        return;
    }
    // Marked before the refresh and the saves, so that these already work with the claimed state.
    // The listener hears of the success last.
    quest->GetDynamicModel().is_claimed.SetValue(true);
    SendClaimAnalytics(quest->GetStaticModel());
    RefreshActiveQuestGroup();
    Save();
    CheckIfQuestGroupIsCompleted();
    if (auto* save = _container.TryResolve<Tamsel::Save::ISaveService>()) save->Save(nullptr);
    if (listener) listener->OnClaimQuestSuccess(quest);
}

void BrovanQuestSystem::SendClaimAnalytics(const Core::Game::Base::Model::QuestStaticModel& row) const {
    auto* analytics = _container.TryResolve<Analytics::IAnalyticsProvider>();
    if (!analytics) return;
    const auto* session = _container.TryResolve<Session::ISessionService>();
    analytics->SendEvent(QuestClaimedEvent(row.id, session ? session->GetHoursSinceFirstSession() : 0.0f));
    // The two lists are paired by position and the shorter one sets the number: three resources
    // with two amounts give two events.
    const std::size_t rewards = std::min(row.reward_resource.size(), row.reward_amount.size());
    for (std::size_t i = 0; i < rewards; ++i) {
        const std::string& resource = row.reward_resource[i];
        const std::int32_t amount = row.reward_amount[i];
        analytics->SendEvent(
            Analytics::ResourceEvent(Analytics::ResourceEvent::EType::Addition, "Quest", row.id, amount, resource));
        // Gems are reported a second time as a design event, so a reward of 10 gems sends two
        // events with the amount 10.
        if (resource == "gems")
            analytics->SendEvent(Analytics::DesignEvent(row.id, {}, {"GainHC", "QUEST"}, static_cast<float>(amount)));
    }
}

bool BrovanQuestSystem::IsQuestActive(const QuestController& quest) const {
    return _activeQuestGroup && _activeQuestGroup->Find(quest.GetDynamicModel().id) != nullptr;
}

// Returns the first completed quest in the group's own order, or null, so the result serves both
// as a yes or no and as the quest itself.
QuestController* BrovanQuestSystem::IsAnyQuestCompleted() const {
    if (!_activeQuestGroup) return nullptr;
    for (const std::string& id : _activeQuestGroup->QuestsOrder())
        if (QuestController* quest = _activeQuestGroup->Find(id); quest && quest->IsCompleted()) return quest;
    return nullptr;
}

std::string BrovanQuestSystem::GetQuestDescription(const std::string& questId) const {
    auto* data = _container.TryResolve<Tamsel::Quests::IQuestDataService>();
    const auto row = data ? data->GetQuestDefinition(questId) : nullptr;
    if (!row) return {};
    // Only the first goal value counts; a quest without any shows 0.
    const std::int32_t target = row->goal_value.empty() ? 0 : row->goal_value.front();
    std::string key = row->description;
    using Platform::Localization::Localization;
    // The singular text is used only for a target of exactly 1 and only if the sheet has it;
    // otherwise the plain key stays.
    if (target == 1 && Localization::HasText(key + SINGLE_SUFFIX, QUEST_SHEET)) key += SINGLE_SUFFIX;
    return Platform::FillPlaceholders(Localization::GetText(key, QUEST_SHEET), {std::to_string(target)});
}

void BrovanQuestSystem::CheckIfQuestGroupIsCompleted() {
    if (!_activeQuestGroup || _activeQuestGroup->TotalQuests() == 0) RefreshActiveQuestGroup();
}

void BrovanQuestSystem::Dispose() {
    // Cleared before the base is disposed, so that IsQuestActive and IsAnyQuestCompleted find no
    // group from then on.
    _activeQuestGroup = nullptr;
    QuestSystem::Dispose();
}

// The main group is never picked as the active one, so it is looked up by its id here.
QuestGroupController* BrovanQuestSystem::ActiveMainQuestGroup() const { return GetQuestGroup(MAIN_QUEST_GROUP_ID); }

} // namespace Tamsel::Brovan::Quests
