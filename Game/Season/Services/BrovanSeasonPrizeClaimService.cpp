/*
 * Decides when season prizes may be claimed and carries out single claims on the game server.
 * Enabling lifts the lock and asks the current season to check its prizes. A claim records the
 * prize's state, sends a free or premium call, and on success hands the reply to the prize and
 * queues it for display. Failures go to the caller's callback and leave the queue as it is.
 */
#include "Game/Season/Services/BrovanSeasonPrizeClaimService.h"

#include "Core/Game/Server/CallFactory.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/Services/SeasonCalls.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Season {

using Brovan::Season::SeasonPrizeController;

BrovanSeasonPrizeClaimService::BrovanSeasonPrizeClaimService(Collaborators collaborators) : c(collaborators) {}

BrovanSeasonPrizeClaimService::BrovanSeasonPrizeClaimService(Platform::DI::DiContainer& container)
    : BrovanSeasonPrizeClaimService(Collaborators{
          container.Resolve<Brovan::Season::ISeasonsSystem>(), container.Resolve<ISeasonMenus>(),
          container.Resolve<Core::CallFactory>(), container.Resolve<Tutorial::IBrovanTutorialsHelper>()}) {}

BrovanSeasonPrizeClaimService::~BrovanSeasonPrizeClaimService() = default;

void BrovanSeasonPrizeClaimService::Initialize() {
    // A new start begins locked and with an empty queue, so prizes waiting from before are not
    // shown.
    _claimPrizesLocked = true;
    _pendingPrizesCache.clear();
}

void BrovanSeasonPrizeClaimService::Dispose() { _claimPrizesLocked = true; }

void BrovanSeasonPrizeClaimService::EnablePrizeClaim() {
    // Unlocked before the check, because CanClaimPrizes refuses while the flag is set.
    _claimPrizesLocked = false;
    CheckPrizeClaim();
}

void BrovanSeasonPrizeClaimService::CheckPrizeClaim() {
    // The post-season counts too, so steps left over from the season can still be claimed then.
    if (!c.seasons.IsSeasonActive() && !c.seasons.IsPostSeasonActive()) return;
    if (Brovan::Season::SeasonController* season = c.seasons.CurrentSeason()) season->CheckPrizeClaim();
}

bool BrovanSeasonPrizeClaimService::CanClaimPrizes() const {
    if (_claimPrizesLocked || c.tutorials.IsAnyTutorialRunning()) return false;
    // An open menu blocks claims unless the top one is the prize or special-case menu, where
    // claiming may go on.
    return !c.menus.IsAnyMenuOpen() || c.menus.IsTopMenuPrizeOrSpecialCase();
}

void BrovanSeasonPrizeClaimService::TryClaimPrize(std::shared_ptr<SeasonPrizeController> prize,
                                                  std::function<void(SeasonPrizeController&)> onClaimed,
                                                  std::function<void()> onFailed) {
    // A null prize is ignored, and neither callback runs.
    if (!prize) return;
    // Must come before the call goes out: once ProcessClaim has run, the state from before the
    // claim can no longer be recorded.
    prize->RegisterStateBeforeClaim();
    std::shared_ptr<CallSeasonClaimPrizeBase> call;
    if (prize->model.isPremium)
        call = c.calls.Create<CallSeasonClaimPremiumPrize>();
    else
        call = c.calls.Create<CallSeasonClaimFreePrize>();
    // Here onFailed runs before TryClaimPrize returns, unlike a refusal, which is reported through
    // the call. Callers have to cope with both.
    if (!call) {
        Platform::Engine::Log::Error("#Season# The claim call cannot be made; step " +
                                     std::to_string(prize->model.listIndex) + " is not claimed.");
        if (onFailed) onFailed();
        return;
    }
    call->SetPrizeIndex(prize->model.listIndex);
    std::weak_ptr<int> alive = _alive;
    // The lambda shares ownership of the prize, which keeps it alive until the reply has been
    // handled.
    call->Call(
        [this, alive, prize, onClaimed = std::move(onClaimed)](Core::CallBase& made) {
            if (alive.expired()) return;
            // The cast holds because both calls chosen above derive from CallSeasonClaimPrizeBase.
            prize->ProcessClaim(static_cast<CallSeasonClaimPrizeBase&>(made).prize);
            // Queued before onClaimed runs, so a callback that shows the pending prizes finds this
            // one among them.
            _pendingPrizesCache.push_back(prize);
            if (onClaimed) onClaimed(*prize);
        },
        [alive, onFailed = std::move(onFailed)](Core::CallBase&) {
            if (!alive.expired() && onFailed) onFailed();
        });
}

} // namespace Tamsel::Brovan::Game::Season
