/*
 * The controller listens to both ends of a claim: the card's tap arrives through one interface and
 * the adapter's outcome through another, and the outcome ends in a list refresh.
 */
#include "Game/UI/Quests/QuestsMenuController.h"

#include "Game/Quests/UIQuestsAdapter.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void QuestsMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    adapter = c.TryResolve<Quests::UIQuestsAdapter>();
}

void QuestsMenuController::Show() {
    // The list is refilled before each showing.
    if (menu) menu->SetData(this);
    ShowMenu();
}

void QuestsMenuController::OnClaimQuestButtonClick(const Tamsel::Quests::QuestController& questController) {
    if (adapter) adapter->ClaimQuest(questController, this);
}

void QuestsMenuController::OnQuestClaimedSuccess() {
    if (menu) menu->Refresh();
}

void QuestsMenuController::OnQuestClaimedError() {
    if (menu) menu->Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
