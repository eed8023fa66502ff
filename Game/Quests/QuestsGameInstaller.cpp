/*
 * Binds the game's side of the quest module in the container, one shared instance for each
 * binding.
 */
#include "Game/Quests/QuestsGameInstaller.h"

#include "Game/Quests/BrovanQuestEventListener.h"
#include "Game/Quests/BrovanQuestPersistentService.h"
#include "Game/Quests/BrovanQuestSystemEventsListener.h"
#include "Game/Quests/UIQuestsAdapter.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Quests {

void QuestsGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Tamsel::Quests::IQuestPersistentService>().To<BrovanQuestPersistentService>().AsSingle();
    container.Bind<Tamsel::Quests::IQuestEventListener>().To<BrovanQuestEventListener>().AsSingle();
    container.Bind<Brovan::Quests::IBrovanQuestSystemEventsListener>().To<BrovanQuestSystemEventsListener>().AsSingle();
    // The adapter keeps the claim's listener between the request and its outcome, so the menu and
    // the events listener must resolve the same instance.
    container.Bind<UIQuestsAdapter>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Quests
