/*
 * Carries a zone upgrade from the player's tap to a running build, and offers two ways to shorten
 * that build. LevelUpZone claims an owed prize, checks the zone, makes sure a builder team is free
 * when one is needed, takes the money and only then starts the level. PurchaseInstantBuild spends
 * gems and finishes the build when the answer arrives, while ReduceBuildTime pushes the build's
 * own clock forward. Collaborators are looked up in the container at each use, so a missing one
 * ends or shortens a step instead of failing at construction.
 */
#include "Game/Zones/BrovanZoneBuildService.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/SpendHardCoinEvent.h"
#include "Core/Game/Analytics/ZoneBuildEvent.h"
#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/Improvements/UIImprovementsAdapter.h"
#include "Game/Purchases/IPurchasesService.h"
#include "Game/TimeToGems/ITimeToGemsService.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/Zones/IZoneMenus.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerSystem.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneCanLevelUpService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <cstdint>
#include <sstream>

namespace Tamsel::Brovan::Game::Zones {

namespace {

using Brovan::Zones::BrovanZoneController;
using Platform::Engine::Log;

// Logs why a tap did not lead to a level; the caller still has to return false itself.
void Refused(const Tamsel::Zones::ZoneController& zone, const std::string& why) {
    Log::Warning("#BUILD# zone " + zone.Model().id + " is not levelled up: " + why);
}

} // namespace

BrovanZoneBuildService::BrovanZoneBuildService(Platform::DI::DiContainer& container) : container(container) {}

// Looks at the level being bought, not the current one: a zone at level 2 is judged by the
// duration of level 3. A duration of 0 means no team is needed.
bool BrovanZoneBuildService::ZoneNeedBuildersToBuild(const Tamsel::Zones::ZoneController& zone) {
    return zone.Model().GetBuildDuration(zone.Model().level + 1) > 0.0f;
}

// Also guards PayAndLevelUpZone, which uses the game controller, its model and the build part
// without checking them again.
bool BrovanZoneBuildService::MayLevelUp(const Tamsel::Zones::ZoneController& zone) const {
    const auto* game = dynamic_cast<const BrovanZoneController*>(&zone);
    if (!game || !game->brovanModel() || !zone.HasBuild()) {
        Refused(zone, "not a game zone");
        return false;
    }
    // Stops a second tap from paying for another level while the first is still being built.
    if (zone.Build().IsBuilding()) {
        Refused(zone, "a build is under way");
        return false;
    }
    // CanLevelUp applies to every zone; an unbuilt one must pass CanBuild as well.
    if (!game->CanLevelUp() || (!zone.IsBuilt() && !game->CanBuild())) {
        Refused(zone, "its level or requirements do not allow it");
        return false;
    }
    // The tier rule concerns built zones only and is skipped when no such service is bound.
    const auto* rules = container.TryResolve<Brovan::Zones::IZoneCanLevelUpService>();
    if (zone.IsBuilt() && rules && !rules->ZoneMeetRequirementsToLevelUp(*game)) {
        Refused(zone, "its improvement tier is not complete or owes a prize");
        return false;
    }
    return true;
}

// Returns true only when a claim has really been handed to the adapter. Without an adapter it
// returns false, and the tier rule in MayLevelUp is left to refuse the sale.
bool BrovanZoneBuildService::ClaimOwedPrize(Tamsel::Zones::ZoneController& zone) {
    auto* improvements = Improvements::BrovanZoneImprovementSubController::Of(zone);
    if (!zone.IsBuilt() || !improvements || improvements->Progress() != 1.0f || !improvements->OwesPrize())
        return false;
    auto* adapter = container.TryResolve<Improvements::UIImprovementsAdapter>();
    if (!adapter) return false;
    Refused(zone, "the prize its complete tier owes is claimed first");
    adapter->ClaimOwedPrize(*improvements);
    return true;
}

bool BrovanZoneBuildService::LevelUpZone(Tamsel::Zones::ZoneController& zone) {
    // Has to come before MayLevelUp, which would turn down a zone that owes a prize and so never
    // start the claim.
    if (ClaimOwedPrize(zone)) return false;
    if (!MayLevelUp(zone)) return false;
    // Levels without building time skip the builder check entirely, so they can be bought while
    // every team is busy.
    if (!ZoneNeedBuildersToBuild(zone)) return PayAndLevelUpZone(zone);
    auto* builders = container.TryResolve<Brovan::Builders::IBuildersService>();
    // A missing builders service counts as having no idle team, so a level with building time is
    // never sold without one.
    if (!builders || !builders->ThereIsAnyIdle()) {
        auto* menus = container.TryResolve<IZoneMenus>();
        auto* shop = container.TryResolve<UI::IShopMenuController>();
        // The shop is offered only while another team can still be gained; otherwise the popup
        // points to the build that will finish first, or gets null when there is no zones system.
        if (shop && builders && Session::TestABUtils::IsSendToBuilderStoreActive() && !builders->HasMaxBuilders()) {
            shop->Show(UI::eFocusTarget::BUILDERS);
        } else if (menus) {
            const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
            menus->ShowFinishWaitPopup(zones ? UIZonesAdapter::FirstToFinish(*zones) : nullptr);
        }
        Refused(zone, "no builder team is idle");
        return false;
    }
    // The team is sent only after the payment succeeded, so a refused payment ties up no builders.
    if (!PayAndLevelUpZone(zone)) return false;
    builders->PutToWork(builders->AnyIdle(), zone);
    return true;
}

// Call only after MayLevelUp has accepted the zone: the reference cast throws for any other kind
// of controller, and the model is used unchecked.
bool BrovanZoneBuildService::PayAndLevelUpZone(Tamsel::Zones::ZoneController& zone) {
    const auto& game = dynamic_cast<const BrovanZoneController&>(zone);
    const double price = game.GetBuildMoneyCost(game.brovanModel()->NextLevel());
    auto* currencies = container.TryResolve<Currency::ICurrencyService>();
    Tamsel::Currency::ICurrencyController* money = currencies ? currencies->MoneyController() : nullptr;
    // SpendAmount both tests and takes the money in one call, so its result alone decides whether
    // the level starts.
    if (!money || !money->SpendAmount(price, BUILD_ITEM_TYPE, zone.Model().id, "")) {
        std::ostringstream text;
        text << "the money does not cover " << price;
        Refused(zone, text.str());
        return false;
    }
    zone.Build().LevelUp();
    return true;
}

int BrovanZoneBuildService::GetInstantBuildGemsCost(const Tamsel::Zones::ZoneController& zone) const {
    return UIZonesAdapter::InstantBuildGemsCost(container.TryResolve<TimeToGems::ITimeToGemsService>(), zone);
}

// The callback holds this service by pointer, so the service must outlive the pending answer.
// Without a purchases service nothing is spent and onSuccess is not called.
void BrovanZoneBuildService::PurchaseInstantBuild(Tamsel::Zones::ZoneController& zone,
                                                  std::function<void()> onSuccess) {
    auto* purchases = container.TryResolve<Purchases::IPurchasesService>();
    if (!purchases) return;
    // Priced now: a build that ends during the server call still costs what was asked.
    const int gems = GetInstantBuildGemsCost(zone);
    // The zone is found again by its id when the answer comes; the scene may have changed meanwhile.
    purchases->SpendGems(gems, [this, id = zone.Model().id, gems, onSuccess = std::move(onSuccess)] {
        const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
        Tamsel::Zones::ZoneController* found = zones ? zones->Find(id) : nullptr;
        if (found && found->HasBuild() && found->Build().IsBuilding()) {
            if (auto* analytics = container.TryResolve<Tamsel::Analytics::IAnalyticsProvider>()) {
                const auto* session = container.TryResolve<Session::ISessionService>();
                // Both events go out before the build is finished, so the level they report is
                // read while the build is still running.
                analytics->SendEvent(
                    Tamsel::Analytics::SpendHardCoinEvent(Tamsel::Analytics::eSpendHardCoinType::SKIP_BUILD, id, gems));
                analytics->SendEvent(Tamsel::Analytics::ZoneBuildEvent(
                    id, found->Model().level, Tamsel::Analytics::eZoneBuildState::ACCELERATE,
                    session ? session->GetHoursSinceFirstSession() : 0.0f));
            }
            found->Build().FinishBuildingProcess();
        } else if (found) {
            // The build ended by itself while the answer was pending, so there is nothing left to
            // finish and only the menus are brought up to date.
            if (const auto* adapter = container.TryResolve<UIZonesAdapter>())
                adapter->RefreshMenusOnBuildFinished(*found);
        }
        // Runs after any successful spend, even if the zone is gone or its build had already
        // ended.
        if (onSuccess) onSuccess();
    });
}

void BrovanZoneBuildService::ReduceBuildTime(Tamsel::Zones::ZoneController& zone) {
    // Only the build job moves: the zone's own tick would run a queue's time-outs over the whole reduction.
    if (!zone.HasBuild() || !zone.Build().IsBuilding()) return;
    const auto* reducer = container.TryResolve<ProgressTimeReducer::IProgressTimeReducerSystem>();
    if (!reducer) return;
    // The cast drops the fraction, so 90.8 left is passed to the reducer as 90.
    const auto remaining = static_cast<std::int32_t>(zone.Build().RemainingTime());
    const std::int32_t reduction = reducer->GetReductionTime(remaining);
    // A reduction of 0 or less leaves the build untouched, so time is never added back.
    if (reduction > 0) zone.Build().Tick(static_cast<float>(reduction));
}

} // namespace Tamsel::Brovan::Game::Zones
