/*
 * Turns quest progress into main menu updates, first having the active group chosen again when the
 * finished quest belongs to it; a quest system or menu that cannot be resolved is skipped.
 */
#include "Game/Quests/BrovanQuestEventListener.h"

#include "Game/UI/IMainMenuController.h"
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Quests {

void BrovanQuestEventListener::OnQuestComplete(Tamsel::Quests::QuestController& quest) {
    if (auto* quests = container.TryResolve<Brovan::Quests::BrovanQuestSystem>();
        quests && quests->IsQuestActive(quest))
        quests->RefreshActiveQuestGroup();
    // Comes after the group is chosen again, so that the button is refreshed against the new
    // choice.
    RefreshQuestButton();
}

void BrovanQuestEventListener::OnQuestGoalCompleted(Tamsel::Quests::QuestController&, int) { RefreshQuestButton(); }

void BrovanQuestEventListener::RefreshQuestButton() {
    if (auto* mainMenu = container.TryResolve<UI::IMainMenuController>()) mainMenu->RefreshQuestButton();
}

} // namespace Tamsel::Brovan::Game::Quests
