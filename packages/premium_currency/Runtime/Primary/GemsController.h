#pragma once

#include "packages/premium_currency/Runtime/Primary/ProfileResourceController.h"
#include "Platform/Common/LivenessToken.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class CallFactory;
}
namespace Tamsel::Currency::Primary {
class IPremiumCurrencyEventsListener;
}

namespace Tamsel::PremiumCurrency {

// The gems: spent by asking the server, whose reply refreshes the profile; the game never subtracts them itself.
class GemsController : public ProfileResourceController {
public:
    GemsController(const Core::User::UserModel& profile, Core::CallFactory& callFactory,
                   Currency::Primary::IPremiumCurrencyEventsListener& listener);
    explicit GemsController(Platform::DI::DiContainer& container);

    bool CanAffordPremiumPrice(int amount) const override { return GetPremiumAmount() - amount >= 0; }
    // Sends "/User/UsePremium" and tells the listener the outcome with the gems then held.
    void SpendPremiumCurrency(int amount) override;

private:
    Core::CallFactory& callFactory;
    Currency::Primary::IPremiumCurrencyEventsListener& listener;
    // The reply may come after the game let go of this controller: then nobody is told.
    Platform::LivenessToken life;
};

} // namespace Tamsel::PremiumCurrency
