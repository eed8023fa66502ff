/*
 * Registers a paid season pass on the game server and keeps a note of it in the preferences until
 * the server has confirmed. The note is written first, then the loading popup opens, then the call
 * goes out; success erases the note and failure leaves it. The retry path starts from that note,
 * drops it when it no longer applies and otherwise repeats the call without any popup. Callbacks
 * may come back after the service is destroyed, so they test a weak token before they touch its
 * members.
 */
#include "Game/Season/Services/BrovanSeasonPremiumPurchaseService.h"

#include "Core/Game/Server/CallFactory.h"
#include "Game/Purchases/Ports/IPurchasesMenus.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/Services/SeasonCalls.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

namespace Tamsel::Brovan::Game::Season {

// The first four collaborators are required. The profile and the preferences may be absent, so
// their pointers are tested before use.
BrovanSeasonPremiumPurchaseService::BrovanSeasonPremiumPurchaseService(Platform::DI::DiContainer& container)
    : BrovanSeasonPremiumPurchaseService(Collaborators{
          container.Resolve<Core::CallFactory>(), container.Resolve<Purchases::IPurchasesMenus>(),
          container.Resolve<ISeasonMenus>(), container.Resolve<Brovan::Season::ISeasonsSystem>(),
          container.TryResolve<User::BrovanUserModel>(), container.TryResolve<Platform::Engine::Preferences>()}) {}

std::string BrovanSeasonPremiumPurchaseService::CurrentSeasonId() const {
    const Brovan::Season::SeasonController* season = c.seasons.CurrentSeason();
    return season ? season->Id() : std::string();
}

// Without preferences this reads as no pending season, so RetryPendingPassRegistration has nothing
// to do.
std::string BrovanSeasonPremiumPurchaseService::PendingSeason() const {
    return c.preferences ? c.preferences->GetString(PENDING_PASS_KEY) : std::string();
}

void BrovanSeasonPremiumPurchaseService::Mark(const std::string& seasonId) {
    if (!c.preferences) return;
    c.preferences->SetString(PENDING_PASS_KEY, seasonId);
    // Saved at once, because the mark has to survive a run that ends before the server answers.
    c.preferences->Save();
}

void BrovanSeasonPremiumPurchaseService::Unmark() {
    // The key test spares a write to storage when there is no mark to erase.
    if (!c.preferences || !c.preferences->HasKey(PENDING_PASS_KEY)) return;
    c.preferences->DeleteKey(PENDING_PASS_KEY);
    c.preferences->Save();
}

void BrovanSeasonPremiumPurchaseService::RegisterPremiumPassPurchase(std::function<void()> onSuccess) {
    _onSuccess = std::move(onSuccess);
    // Marked before the call goes out: a run that ends before the answer registers the pass at the next start.
    Mark(CurrentSeasonId());
    // The token dies with the service. The lambdas hold it weakly, so they neither keep it alive
    // nor use a destroyed object.
    std::weak_ptr<int> alive = _alive;
    c.loading.ShowLoadingPopup([this, alive] {
        if (alive.expired()) return;
        std::shared_ptr<CallSeasonPurchasePremiumPass> call = c.calls.Create<CallSeasonPurchasePremiumPass>();
        // Shared by both ways to fail, a call that cannot be created and a call the server does
        // not accept. It does not call Unmark, so the pass stays pending, and the error popup
        // waits until the loading popup is hidden.
        auto failed = [this, alive] {
            if (alive.expired()) return;
            Platform::Engine::Log::Warning("#Season# The pass is bought but not registered; it is tried again.");
            c.loading.HideLoadingPopup([this, alive] {
                if (!alive.expired()) c.menus.ShowPurchaseErrorPopup();
            });
        };
        if (!call) return failed();
        call->Call(
            [this, alive](Core::CallBase&) {
                if (alive.expired()) return;
                // Unmarked as soon as the server confirms, before the popup closes, so a run that
                // ends during the closing does not register the pass again.
                Unmark();
                c.loading.HideLoadingPopup([this, alive] {
                    if (alive.expired() || !_onSuccess) return;
                    // Moved out and cleared before it runs: the callback may register another
                    // purchase, and the callback stored by that one must not be wiped afterwards.
                    std::function<void()> done = std::move(_onSuccess);
                    _onSuccess = nullptr;
                    done();
                });
            },
            [failed](Core::CallBase&) { failed(); });
    });
}

void BrovanSeasonPremiumPurchaseService::RetryPendingPassRegistration() {
    const std::string pending = PendingSeason();
    if (pending.empty()) return;
    Brovan::Season::SeasonController* season = c.seasons.CurrentSeason();
    // The purchase flag counts only if the profile speaks of the pending season; a flag left from
    // another season proves nothing. With no profile this is false and the call is made.
    const bool profileShowsPass =
        c.profile && c.profile->currentSeasonId == pending && c.profile->seasonPremiumPassPurchased;
    // The mark is dropped without a call when its season is not the current one or the pass is
    // already known. A mark for "s1" while "s2" runs is erased here.
    if (!season || season->Id() != pending || profileShowsPass) return Unmark();
    std::shared_ptr<CallSeasonPurchasePremiumPass> call = c.calls.Create<CallSeasonPurchasePremiumPass>();
    if (!call) return;
    std::weak_ptr<int> alive = _alive;
    call->Call(
        [this, alive, pending](Core::CallBase&) {
            if (alive.expired()) return;
            Unmark();
            // Looked up again, since the season may have changed while the call was out. The
            // pointer from before the call is not captured for that reason.
            Brovan::Season::SeasonController* current = c.seasons.CurrentSeason();
            if (!current || current->Id() != pending) return;
            current->SetGoalData();
            current->CheckPrizeClaim();
        },
        [](Core::CallBase&) {});
}

} // namespace Tamsel::Brovan::Game::Season
