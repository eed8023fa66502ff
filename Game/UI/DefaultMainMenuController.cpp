/*
 * Works out two main menu buttons from services looked up in the container at every refresh, so a
 * service bound later counts from the next one. Without the container or the service, the button's
 * flag turns false.
 */
#include "Game/UI/DefaultMainMenuController.h"

#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void DefaultMainMenuController::RefreshQuestButton() {
    ++questButtonRefreshes;
    const auto* quests = container ? container->TryResolve<Brovan::Quests::BrovanQuestSystem>() : nullptr;
    questCompleted = quests && quests->IsAnyQuestCompleted() != nullptr;
}

void DefaultMainMenuController::RefreshNoAdsButton() {
    ++noAdsButtonRefreshes;
    const auto* video = container ? container->TryResolve<Brovan::Video::IVideoService>() : nullptr;
    noAdsButtonShown = video && video->HasNoAdsVisible();
}

} // namespace Tamsel::Brovan::Game::UI
