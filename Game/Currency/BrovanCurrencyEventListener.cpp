/*
 * Turns currency events into refreshes of the interface and the save. Soft currency changes, up or
 * down, all run the same refresh of menus, zones and hub. A gems spend first hides the loading
 * popup, and its follow-up then refreshes the gems and forces a remote save.
 */
#include "Game/Currency/BrovanCurrencyEventListener.h"

#include "Game/Currency/Ports/ICurrencyMenus.h"
#include "Game/Currency/Ports/ICurrencyUpdatesHub.h"
#include "Game/Currency/Ports/IUpgradableZoneViews.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Currency {

BrovanCurrencyEventListener::BrovanCurrencyEventListener(Platform::DI::DiContainer& container)
    : BrovanCurrencyEventListener(Ports{container.Resolve<ICurrencyMenus>(), container.Resolve<IUpgradableZoneViews>(),
                                        container.Resolve<ICurrencyUpdatesHub>(),
                                        container.Resolve<Save::ISaveService>()}) {}

// The amounts and the type are ignored: each port is told only that something changed.
void BrovanCurrencyEventListener::OnAmountAdded(double, double, const std::string&, const std::string&) {
    OnAmountChanged();
}

void BrovanCurrencyEventListener::OnAmountSpent(double, double, const std::string&, const std::string&) {
    OnAmountChanged();
}

void BrovanCurrencyEventListener::OnAmountChanged() {
    ports.menus.RefreshHeaderCurrencies();
    ports.menus.OnCurrencyRefresh();
    ports.zones.CheckUpgradableZoneViews();
    ports.hub.OnCurrencyUpdated();
}

void BrovanCurrencyEventListener::OnGemsSpent(int delta, int, const std::string&) {
    // The callback captures this, so the listener must still exist when the popup runs it.
    ports.menus.HideLoadingPopup([this, delta] { RefreshSpentGems(delta); });
}

// An empty callback: after a failed spend the popup goes, but no gems are refreshed and no save is
// forced.
void BrovanCurrencyEventListener::OnGemsSpentError(int, const std::string&) { ports.menus.HideLoadingPopup({}); }

// The delta is not used; the steps are the same for any amount.
void BrovanCurrencyEventListener::RefreshSpentGems(int) {
    ports.menus.ShowHeaderGems();
    ports.menus.OnGemsSpendSuccess();
    ports.saveService.ForceSaveInRemote(nullptr);
}

} // namespace Tamsel::Brovan::Game::Currency
