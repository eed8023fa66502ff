/*
 * Passes a completed case on to gameplay events, marketing and the current season, in that order.
 * Each is looked up on its own, so one that is not bound is skipped and the rest still hear.
 */
#include "Game/Zones/MeetingRoom/BrovanZoneCaseEventsListener.h"

#include "Game/Marketing/MarketingSystem.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

BrovanZoneCaseEventsListener::BrovanZoneCaseEventsListener(Platform::DI::DiContainer& container)
    : container(container) {}

void BrovanZoneCaseEventsListener::OnCaseCompleted() {
    if (auto* events = container.TryResolve<Brovan::Events::IGameplayEventsListener>()) events->OnCaseCompleted();
    if (auto* marketing = container.TryResolve<Marketing::MarketingSystem>()) marketing->CheckCancelActiveCampaign();
    auto* seasons = container.TryResolve<Brovan::Season::ISeasonsSystem>();
    // Outside an active season a completed case counts as no milestone.
    if (seasons && seasons->IsSeasonActive())
        if (Brovan::Season::SeasonController* season = seasons->CurrentSeason()) season->OnSeasonMilestoneAchieved();
}

} // namespace Tamsel::Brovan::Game::Zones
