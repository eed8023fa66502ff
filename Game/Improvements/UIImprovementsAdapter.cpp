/*
 * Runs a prize claim as a chain of callbacks: popup shown, server call, popup hidden, prize given,
 * next prize looked up. Claim is the single step that talks to the server, and ClaimNext repeats
 * it until no prize is due or a claim does not settle. SettleDueTier puts the tier move at the end
 * of that chain, so a zone changes tier only after its prizes are settled. Between steps the
 * zone's controller is held by a weak handle and looked up again, because the zone or this adapter
 * may be gone when a callback arrives.
 */
#include "Game/Improvements/UIImprovementsAdapter.h"

#include "Core/Game/Server/CallFactory.h"
#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/Improvements/CallOfficeRoomClaimPrize.h"
#include "Game/Improvements/IImprovementWidgetListener.h"
#include "Game/Improvements/Ports/IImprovementsMenus.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Improvements {

using Brovan::Zones::eResourceType;
using Handle = std::weak_ptr<BrovanZoneImprovementSubController*>;

namespace {

// The handle guards a pointer to the controller, not the controller itself, so locking it does not
// extend the controller's life. Use the result at once and call this again in each later callback.
BrovanZoneImprovementSubController* Live(const Handle& handle) {
    std::shared_ptr<BrovanZoneImprovementSubController*> held = handle.lock();
    return held ? *held : nullptr;
}

// With no menus bound the continuation runs at once, inside this call, so a claim goes on without
// a popup instead of stalling.
void ShowPopup(Platform::DI::DiContainer& container, std::function<void()> onShown) {
    if (auto* menus = container.TryResolve<IImprovementsMenus>())
        menus->ShowLoadingPopup(std::move(onShown));
    else
        onShown();
}

void HidePopup(Platform::DI::DiContainer& container, std::function<void()> onHidden) {
    if (auto* menus = container.TryResolve<IImprovementsMenus>())
        menus->HideLoadingPopup(std::move(onHidden));
    else
        onHidden();
}

// The prize is marked given only on the tier it belongs to.
bool OnTier(const BrovanZoneImprovementSubController& improvements, const std::string& tierId) {
    const auto* tier = improvements.CurrentTierStaticModel();
    return tier && tier->id == tierId;
}

} // namespace

void UIImprovementsAdapter::ImprovementLevelUp(BrovanZoneImprovementSubController& improvements,
                                               const std::string& improvementId, IImprovementWidgetListener* listener) {
    if (!improvements.LevelUpImprovement(improvementId)) return;
    if (listener) listener->OnImproveLevelUp();
    const std::int32_t pending = improvements.GetPendingPrizeIndex();
    // -1 means that no prize is due, so the popup is not raised for an ordinary level.
    if (pending == -1) return;
    ShowPopup(container, life.Guard([this, handle = improvements.Handle(), pending, listener] {
        if (BrovanZoneImprovementSubController* live = Live(handle)) ClaimReward(*live, pending, listener);
    }));
}

void UIImprovementsAdapter::ClaimReward(BrovanZoneImprovementSubController& improvements, std::int32_t prizeIndex,
                                        IImprovementWidgetListener* listener) {
    Claim(improvements.Handle(), prizeIndex, listener, [this, handle = improvements.Handle(), listener](bool settled) {
        // An unsettled claim ends the chain here: the same prize would still be due, and asking
        // for the next one would send the same claim again.
        if (settled) ClaimNext(handle, listener, {});
    });
}

// The flag given to then means "failed", the reverse of the one Claim reports. With prizes 1 and 2
// due, 1 is claimed and settles, this runs again and claims 2, then finds -1 and calls
// then(false). A claim that does not settle stops the chain with then(true). A zone that has gone
// counts as having nothing due.
void UIImprovementsAdapter::ClaimNext(Handle handle, IImprovementWidgetListener* listener, Settled then) {
    BrovanZoneImprovementSubController* live = Live(handle);
    const std::int32_t pending = live ? live->GetPendingPrizeIndex() : -1;
    if (pending == -1) {
        if (then) then(false);
        return;
    }
    ShowPopup(container, life.Guard([this, handle, pending, listener, then] {
        Claim(handle, pending, listener, [this, handle, listener, then](bool settled) {
            if (settled)
                ClaimNext(handle, listener, then);
            else if (then)
                then(true);
        });
    }));
}

void UIImprovementsAdapter::ClaimPendingThenGoNextTier(BrovanZoneImprovementSubController& improvements,
                                                       std::function<void(bool moved)> done) {
    // Marked before any claim starts, so that the move is still remembered if a claim fails, and a
    // later ClaimOwedPrize can finish it.
    improvements.MarkNextTierDue();
    SettleDueTier(improvements.Handle(), std::move(done));
}

void UIImprovementsAdapter::ClaimOwedPrize(BrovanZoneImprovementSubController& improvements,
                                           std::function<void(bool moved)> done) {
    // Unlike the build's end, this does not mark the tier as due, so the zone moves only if an
    // earlier build left that mark.
    SettleDueTier(improvements.Handle(), std::move(done));
}

void UIImprovementsAdapter::SettleDueTier(Handle handle, std::function<void(bool moved)> done) {
    ClaimNext(handle, nullptr, [this, handle, done](bool failed) {
        BrovanZoneImprovementSubController* live = Live(handle);
        bool moved = false;
        // After a failure CheckGoNextTier is not called, so the tier the prize belongs to stays
        // the current one and the prize can be claimed later.
        if (live && failed)
            Platform::Engine::Log::Warning("#Improvement# a prize of zone " + live->ZoneId() +
                                           " could not be claimed; the zone is not upgraded until it is");
        else if (live && live->IsNextTierDue())
            moved = live->CheckGoNextTier();
        if (moved) {
            live->Zone().CheckUpgradableZoneView();
            if (auto* saver = container.TryResolve<IGameSaver>()) saver->SaveGame(false);
        }
        // Runs with false too, when the zone has gone, a claim failed or the tier is not complete,
        // so the caller hears back in those cases as well.
        if (done) done(moved);
    });
}

// Expects the popup to be up already and hides it on each path before reporting. The listener is
// told OnRewardReceived even when nothing was given, so it must not take that as proof of a prize;
// only then's flag tells whether the claim settled.
void UIImprovementsAdapter::Claim(Handle handle, std::int32_t prizeIndex, IImprovementWidgetListener* listener,
                                  Settled then) {
    BrovanZoneImprovementSubController* improvements = Live(handle);
    const Brovan::Improvements::ImprovementTierStaticModel* row =
        improvements ? improvements->CurrentTierStaticModel() : nullptr;
    auto* calls = container.TryResolve<Core::CallFactory>();
    std::shared_ptr<CallOfficeRoomClaimPrize> call = calls ? calls->Create<CallOfficeRoomClaimPrize>() : nullptr;
    if (!improvements || !row || !call) {
        Platform::Engine::Log::Error("#Improvement# the prize " + std::to_string(prizeIndex) +
                                     " cannot be claimed: no tier or no claim call");
        HidePopup(container, life.Guard([listener, then] {
            if (listener) listener->OnRewardReceived();
            if (then) then(false);
        }));
        return;
    }
    const auto index = static_cast<std::size_t>(prizeIndex);
    // Tier id, resource and amount are copied now because the zone may be on another tier when the
    // reply comes, and the row would then describe other prizes.
    const std::string tierId = row->id;
    // An index past the end of either list gives an empty resource or an amount of 0. With two
    // entries and index 2, GivePrize pays no currency but still adds the star.
    const std::string resource = index < row->prizeResource.size() ? row->prizeResource[index] : std::string();
    const std::int32_t amount = index < row->prize.size() ? row->prize[index] : 0;
    call->SetOfficeName(improvements->ZoneId());
    call->SetOfficeTier(improvements->TierIndex());
    call->SetPrizeIndex(prizeIndex);
    // A reply or a popup that comes after the game scene went (this adapter with it) reaches nothing of it.
    call->Call(
        [this, alive = life.Handle(), handle, tierId, resource, amount, prizeIndex, listener, then](Core::CallBase&) {
            // Tested here before the container is used, and again once the popup is hidden, since
            // the scene can go between the two.
            if (alive.expired()) return;
            HidePopup(container, [this, alive, handle, tierId, resource, amount, prizeIndex, listener, then] {
                if (alive.expired()) return;
                BrovanZoneImprovementSubController* live = Live(handle);
                if (live) GivePrize(*live, tierId, resource, amount, prizeIndex);
                if (listener) listener->OnRewardReceived();
                if (then) then(live != nullptr);
            });
        },
        [this, alive = life.Handle(), handle, tierId, prizeIndex, listener, then](Core::CallBase& failed) {
            if (alive.expired()) return;
            // A prize the server gave before counts as settled: it is marked as given without
            // paying it or adding a star again, and the chain goes on. Other errors leave it due.
            const bool givenBefore = failed.errorCode == CallOfficeRoomClaimPrize::ERROR_PRIZE_ALREADY_GIVEN;
            HidePopup(container, [alive, handle, tierId, prizeIndex, listener, then, givenBefore] {
                if (alive.expired()) return;
                BrovanZoneImprovementSubController* live = Live(handle);
                if (live && givenBefore && OnTier(*live, tierId)) live->SetLastPrizeGiven(prizeIndex);
                if (listener) listener->OnRewardReceived();
                if (then) then(live != nullptr && givenBefore);
            });
        });
}

void UIImprovementsAdapter::GivePrize(BrovanZoneImprovementSubController& improvements, const std::string& tierId,
                                      const std::string& resource, std::int32_t amount, std::int32_t prizeIndex) {
    auto* effects = container.TryResolve<Brovan::Zones::IResourcesEffectsService>();
    if (resource == MONEY) {
        if (effects) effects->ShowCurrencyExplosion(eResourceType::MONEY);
        // Credited at once, not when a flight lands: the star's save below must hold the money.
        auto* currency = container.TryResolve<Brovan::Currency::ICurrencyService>();
        if (Tamsel::Currency::ICurrencyController* money = currency ? currency->MoneyController() : nullptr)
            money->AddAmount(amount, BrovanZoneImprovementSubController::ITEM_TYPE,
                             BrovanZoneImprovementSubController::ITEM_TYPE, "");
    } else if (resource == GEMS && effects) {
        // The server holds the gems; the flight refreshes the header as it lands.
        effects->ShowCurrencyExplosion(eResourceType::GEMS);
        effects->AddCurrencyAnimatedFromUiPoint(eResourceType::GEMS, amount, {0.0f, 0.0f},
                                                BrovanZoneImprovementSubController::ITEM_TYPE);
    }
    // Each prize is worth one star whatever its resource, and the header is refreshed after it so
    // that it shows the new count.
    if (auto* prestige = container.TryResolve<Brovan::Prestige::IPrestigeService>()) prestige->AddStar();
    if (auto* menus = container.TryResolve<IImprovementsMenus>()) menus->RefreshHeaderPrestige();
    if (OnTier(improvements, tierId)) improvements.SetLastPrizeGiven(prizeIndex);
}

} // namespace Tamsel::Brovan::Game::Improvements
