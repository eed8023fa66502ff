#include "Game/Season/Services/SeasonUIAdapter.h"

#include "Core/Game/InApp/IInAppSystem.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Season/IBrovanSeasonPremiumPurchaseService.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/Services/BrovanSeasonAnalyticsService.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Common/TextCase.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Mathf.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"

namespace Tamsel::Brovan::Game::Season {

using Brovan::Season::SeasonController;

namespace {

SeasonOfferContent Offer(const SeasonController& season, const std::string& inAppId, std::int32_t visualIndex,
                         bool withPrizes) {
    const auto& row = season.Model().StaticModel();
    SeasonOfferContent offer{inAppId, {}, visualIndex, withPrizes ? row.totalGems : 0, withPrizes};
    if (!withPrizes) return offer;
    const auto& track = season.Model().prizes;
    for (std::int32_t index : row.prizesVisibleInOffer)
        if (index >= 0 && static_cast<std::size_t>(index) < track.size())
            offer.prizes.push_back(track[static_cast<std::size_t>(index)]);
    return offer;
}

} // namespace

SeasonOfferContent BrovanSeasonOfferContentProvider::GetPremiumPassOfferContent(const SeasonController& season) {
    const auto& row = season.Model().StaticModel();
    return Offer(season, row.inAppId, row.premiumVisualIndex, true);
}

SeasonOfferContent BrovanSeasonOfferContentProvider::GetManagerOfferContent(const SeasonController& season) {
    const auto& row = season.Model().StaticModel();
    return Offer(season, row.managerInApp, row.managerVisualIndex, false);
}

SeasonOfferContent BrovanSeasonOfferContentProvider::GetPackOfferContent(const SeasonController& season) {
    const auto& row = season.Model().StaticModel();
    return Offer(season, row.packInApp, row.packVisualIndex, true);
}

SeasonUIAdapter::SeasonUIAdapter(Platform::DI::DiContainer& container)
    : SeasonUIAdapter(Collaborators{
          container.Resolve<Brovan::Season::ISeasonsSystem>(), container.Resolve<BrovanGameStaticModel>(),
          container.Resolve<Tamsel::Managers::IManagerService>(), container.Resolve<Core::InApp::IInAppSystem>(),
          container.Resolve<IBrovanSeasonPremiumPurchaseService>(), container.Resolve<ISeasonMenus>(),
          container.TryResolve<BrovanSeasonAnalyticsService>()}) {}

SeasonController* SeasonUIAdapter::Current() const { return c.seasons.CurrentSeason(); }

bool SeasonUIAdapter::IsSeasonActive() const { return c.seasons.IsSeasonActive(); }

int SeasonUIAdapter::GetCurrentSeasonPoints() const {
    const SeasonController* season = Current();
    return season ? Platform::Engine::Mathf::TruncateToInt(season->Model().seasonPoints) : 0;
}

std::string SeasonUIAdapter::GetSeasonProcedureTypeIcon() const {
    const SeasonController* season = Current();
    if (!season) return {};
    return "icon_case_" + Platform::ToLowerAscii(season->Model().StaticModel().procedureType);
}

bool SeasonUIAdapter::IsSeasonPassPurchased() const {
    const SeasonController* season = Current();
    return season && season->PremiumPassPurchased();
}

bool SeasonUIAdapter::SeasonHasManagerOffer() const {
    const SeasonController* season = Current();
    return season && !season->Model().StaticModel().managerInApp.empty();
}

bool SeasonUIAdapter::HasSeasonManager() const {
    const SeasonController* season = Current();
    if (!season) return false;
    const auto row = std::dynamic_pointer_cast<const BrovanInAppStaticModel>(
        c.data.GetInApp(season->Model().StaticModel().managerInApp));
    if (!row || row->managers.empty()) return false;
    for (const std::string& manager : row->managers)
        if (!c.managers.HasManager(manager)) return false;
    return true;
}

bool SeasonUIAdapter::ShouldPremiumOfferBeVisible() const { return IsSeasonActive() && !IsSeasonPassPurchased(); }

bool SeasonUIAdapter::ShouldManagerOfferBeVisible() const {
    return IsSeasonActive() && SeasonHasManagerOffer() && !HasSeasonManager();
}

bool SeasonUIAdapter::ShouldPackOfferBeVisible() const {
    return IsSeasonActive() && !IsSeasonPassPurchased() && SeasonHasManagerOffer() && !HasSeasonManager();
}

bool SeasonUIAdapter::ShouldPostSeasonOfferBeVisible() const {
    const SeasonController* season = Current();
    if (!season || !c.seasons.IsPostSeasonActive()) return false;
    return !(season->Model().HasReachedMaxPoints() && IsSeasonPassPurchased());
}

SeasonOfferContent SeasonUIAdapter::GetSeasonPremiumPassOfferContent() const {
    const SeasonController* season = Current();
    return season ? BrovanSeasonOfferContentProvider::GetPremiumPassOfferContent(*season) : SeasonOfferContent{};
}

SeasonOfferContent SeasonUIAdapter::GetSeasonManagerOfferContent() const {
    const SeasonController* season = Current();
    return season ? BrovanSeasonOfferContentProvider::GetManagerOfferContent(*season) : SeasonOfferContent{};
}

SeasonOfferContent SeasonUIAdapter::GetSeasonPackOfferContent() const {
    const SeasonController* season = Current();
    return season ? BrovanSeasonOfferContentProvider::GetPackOfferContent(*season) : SeasonOfferContent{};
}

void SeasonUIAdapter::TryPurchaseSeasonOffer(std::weak_ptr<ISeasonPremiumPurchaseEventsListener> purchaseListener,
                                             const SeasonOfferContent& offer) {
    _purchaseListener = std::move(purchaseListener);
    // A pass paid before and not registered yet goes first.
    c.pendingPass.RetryPendingPassRegistration();
    std::weak_ptr<int> alive = _alive;
    c.inApps.Purchase(c.data.GetInApp(offer.inAppId), PURCHASE_CONTEXT,
                      Core::InApp::OnPurchaseEnds([this, alive, offer](Core::CallInApp& call) {
                          if (alive.expired()) return;
                          if (call.result == 1) return OnPurchaseSuccessful(offer);
                          // A cancel in the store needs no word.
                          if (call.result != -1) c.menus.ShowPurchaseErrorPopup();
                      }));
}

void SeasonUIAdapter::OnPurchaseSuccessful(const SeasonOfferContent& offer) {
    SeasonController* season = Current();
    if (!offer.hasSeasonPass || !season) return TellListener();
    std::weak_ptr<int> alive = _alive;
    season->OnPremiumPassPurchased([this, alive, offer] {
        if (!alive.expired()) OnPremiumPassPurchaseApplied(offer);
    });
}

void SeasonUIAdapter::OnPremiumPassPurchaseApplied(const SeasonOfferContent& offer) {
    TellListener();
    if (c.analytics)
        if (const SeasonController* season = Current())
            c.analytics->SendSeasonPassPurchasedAnalytic(season->Model(), offer);
}

void SeasonUIAdapter::OnPostSeasonPurchaseSuccessful() {
    SeasonController* season = Current();
    if (!season) return;
    std::weak_ptr<int> alive = _alive;
    season->OnGetAllMissingPrizesPurchased([this, alive] {
        if (alive.expired()) return;
        TellListener();
        TryShowPendingPrizes();
    });
}

void SeasonUIAdapter::TellListener() {
    if (auto listener = _purchaseListener.lock()) listener->OnPurchaseSuccessful();
}

} // namespace Tamsel::Brovan::Game::Season
