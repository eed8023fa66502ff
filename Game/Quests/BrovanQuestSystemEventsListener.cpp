/*
 * Passes the outcome of a claim on to the UI adapter, looked up in the container at each call;
 * when none is found the outcome goes no further.
 */
#include "Game/Quests/BrovanQuestSystemEventsListener.h"

#include "Game/Quests/UIQuestsAdapter.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Quests {

void BrovanQuestSystemEventsListener::OnClaimQuestSuccess(Tamsel::Quests::QuestController* questController) {
    if (auto* adapter = container.TryResolve<UIQuestsAdapter>()) adapter->OnQuestClaimedSuccess(questController);
}

void BrovanQuestSystemEventsListener::OnClaimQuestError() {
    if (auto* adapter = container.TryResolve<UIQuestsAdapter>()) adapter->OnQuestClaimedError();
}

} // namespace Tamsel::Brovan::Game::Quests
