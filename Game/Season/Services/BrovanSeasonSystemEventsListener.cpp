#include "Game/Season/Services/BrovanSeasonSystemEventsListener.h"

#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/ISeasonEndDialogService.h"
#include "Game/Season/Services/BrovanSeasonAnalyticsService.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

BrovanSeasonSystemEventsListener::BrovanSeasonSystemEventsListener(Platform::DI::DiContainer& container)
    : BrovanSeasonSystemEventsListener(container.Resolve<ISeasonEndDialogService>(),
                                       container.TryResolve<BrovanSeasonAnalyticsService>(),
                                       container.TryResolve<Skills::ISkillsSystem>()) {}

void BrovanSeasonSystemEventsListener::OnSeasonStarted(Brovan::Season::SeasonController& season) {
    if (analytics) analytics->SendSeasonStartedAnalytic(season.Model());
}

void BrovanSeasonSystemEventsListener::OnSeasonFinished(const Brovan::Season::SeasonModel& season) {
    endDialogs.AddEndDialogToCache(season);
    if (analytics) analytics->SendSeasonFinishedAnalytic(season);
}

void BrovanSeasonSystemEventsListener::OnPrizeClaimed(Brovan::Season::SeasonController& season,
                                                      Brovan::Season::SeasonPrizeController& prize) {
    if (skills && prize.model.type == BrovanSeasonConstants::PRIZE_TYPE_SKILL) skills->RefreshAllSkills();
    if (analytics) analytics->SendPrizeClaimedAnalytic(season.Model(), prize.model.listIndex);
}

} // namespace Tamsel::Brovan::Game::Season
