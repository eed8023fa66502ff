#include "Game/UI/DefaultMainMenuController.h"

#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void DefaultMainMenuController::RefreshQuestButton() {
    ++questButtonRefreshes;
    const auto* quests = container ? container->TryResolve<Brovan::Quests::BrovanQuestSystem>() : nullptr;
    questCompleted = quests && quests->IsAnyQuestCompleted() != nullptr;
}

} // namespace Tamsel::Brovan::Game::UI
