/*
 * Switches the season services on in one synchronous pass and completes in the same call. Inject()
 * fetches four services, of which the premium purchase is optional and so is tested before use.
 * DoStart() then goes through prize claims, pending pass registration, the end dialog and the
 * current season, in that order.
 */
#include "Game/Tasks/TaskEnableSeasonServices.h"

#include "Game/Season/ISeasonEndDialogService.h"
#include "Game/Season/IBrovanSeasonPremiumPurchaseService.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskEnableSeasonServices::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _prizeClaimService = &container.Resolve<Season::IBrovanSeasonPrizeClaimService>();
    _endDialogService = &container.Resolve<Season::ISeasonEndDialogService>();
    _seasonsSystem = &container.Resolve<Brovan::Season::ISeasonsSystem>();
    _premiumPurchase = container.TryResolve<Season::IBrovanSeasonPremiumPurchaseService>();
}

void TaskEnableSeasonServices::DoStart() {
    _prizeClaimService->EnablePrizeClaim();
    if (_premiumPurchase) _premiumPurchase->RetryPendingPassRegistration();
    _endDialogService->EnableEndDialogDisplay();
    // CurrentSeason() is tested as well as the flags: a null there skips the re-check and the step
    // still completes.
    if (_seasonsSystem->IsSeasonActive() || _seasonsSystem->IsPostSeasonActive())
        if (Brovan::Season::SeasonController* season = _seasonsSystem->CurrentSeason()) {
            season->RecheckClaimedPrizes();
            season->OnSeasonMilestoneAchieved();
        }
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
