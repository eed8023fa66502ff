#pragma once

#include "packages/currency/Runtime/Secondary/ICurrencyEventListener.h"
#include "packages/premium_currency/Runtime/Secondary/IPremiumCurrencyEventsListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game::Currency {

class ICurrencyMenus;
class ICurrencyUpdatesHub;
class IUpgradableZoneViews;

// Fans the currency changes out: the header and the top menu, the rooms' upgrade markers, the gameplay-event
// hub; after a gems spend, the loading popup, the header's gems and a remote save.
class BrovanCurrencyEventListener : public Tamsel::Currency::ICurrencyEventListener,
                                    public Tamsel::Currency::Primary::IPremiumCurrencyEventsListener {
public:
    struct Ports {
        ICurrencyMenus& menus;
        IUpgradableZoneViews& zones;
        ICurrencyUpdatesHub& hub;
        Save::ISaveService& saveService;
    };

    explicit BrovanCurrencyEventListener(Ports ports) : ports(ports) {}
    explicit BrovanCurrencyEventListener(Platform::DI::DiContainer& container);

    void OnAmountAdded(double delta, double total, const std::string& currencyType, const std::string& tag) override;
    void OnAmountSpent(double delta, double total, const std::string& currencyType, const std::string& tag) override;
    void OnGemsSpent(int delta, int total, const std::string& currencyType) override;
    void OnGemsSpentError(int total, const std::string& currencyType) override;

    // After gems were spent through the purchase facade as well.
    void RefreshSpentGems(int delta);

private:
    void OnAmountChanged();

    Ports ports;
};

} // namespace Tamsel::Brovan::Game::Currency
