#include "packages/premium_currency/Runtime/Primary/GemsController.h"

#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/User/UserModel.h"
#include "packages/premium_currency/Runtime/Primary/CallUsePremium.h"
#include "packages/premium_currency/Runtime/Secondary/IPremiumCurrencyEventsListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::PremiumCurrency {

namespace {
constexpr const char* GEMS = "gems";
}

GemsController::GemsController(const Core::User::UserModel& profile, Core::CallFactory& callFactory,
                               Currency::Primary::IPremiumCurrencyEventsListener& listener)
    : ProfileResourceController(GEMS, profile), callFactory(callFactory), listener(listener) {}

GemsController::GemsController(Platform::DI::DiContainer& container)
    : GemsController(container.Resolve<Core::User::UserModel>(), container.Resolve<Core::CallFactory>(),
                     container.Resolve<Currency::Primary::IPremiumCurrencyEventsListener>()) {}

void GemsController::SpendPremiumCurrency(int amount) {
    std::shared_ptr<CallUsePremium> call = callFactory.Create<CallUsePremium>();
    if (!call) {
        Platform::Engine::Log::Error("#Currency# Currency premium resource provider response failed");
        listener.OnGemsSpentError(GetPremiumAmount(), CurrencyType());
        return;
    }
    call->SetAmount(amount);
    // The reply may come after the game let go of this controller: then nobody is told.
    std::weak_ptr<int> alive = life;
    call->Call(
        [this, alive, amount](Core::CallBase&) {
            if (!alive.expired()) listener.OnGemsSpent(amount, GetPremiumAmount(), CurrencyType());
        },
        [this, alive](Core::CallBase&) {
            if (alive.expired()) return;
            Platform::Engine::Log::Error("#Currency# Currency premium resource provider response failed");
            listener.OnGemsSpentError(GetPremiumAmount(), CurrencyType());
        });
}

} // namespace Tamsel::PremiumCurrency
