/*
 * Passes the menu's life cycle, tick and data on to the quests list, which does the work on the
 * cards. Injection has to come before initialization, because the list takes its copy of the quest
 * system pointer there.
 */
#include "Game/UI/Quests/QuestsMenu.h"

#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void QuestsMenu::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    // Without a quest system the list holds null and shows its no-quests text.
    InjectQuests(c.TryResolve<Brovan::Quests::BrovanQuestSystem>());
}

void QuestsMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    questsList->Initialize(quests);
}

void QuestsMenu::DisposeInternal() {
    if (QuestsListWidget* list = questsList.Get()) list->Dispose();
    BrovanMenu::DisposeInternal();
}

void QuestsMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    if (QuestsListWidget* list = questsList.Get()) list->Tick(deltaTime);
}

void QuestsMenu::SetData(IQuestInfoWidgetEventsListener* listener) {
    if (QuestsListWidget* list = questsList.Get()) list->SetData(listener);
}

void QuestsMenu::Refresh() {
    if (QuestsListWidget* list = questsList.Get()) list->Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
