/*
 * Asks the server to spend gems and passes the outcome to the listener, while the balance stays in
 * the profile and is only read here. A spend creates the call, sets its amount and then sends it
 * with one handler for success and one for failure.
 */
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
    // Nothing is sent in this case, and the listener gets the error before this method returns.
    if (!call) {
        Platform::Engine::Log::Error("#Currency# Currency premium resource provider response failed");
        listener.OnGemsSpentError(GetPremiumAmount(), CurrencyType());
        return;
    }
    call->SetAmount(amount);
    // The total is read when the handler runs: with 50 gems and an amount of 20, it is 30 once the
    // profile has been refreshed.
    auto spent = [this, amount](Core::CallBase&) { listener.OnGemsSpent(amount, GetPremiumAmount(), CurrencyType()); };
    auto failed = [this](Core::CallBase&) {
        Platform::Engine::Log::Error("#Currency# Currency premium resource provider response failed");
        listener.OnGemsSpentError(GetPremiumAmount(), CurrencyType());
    };
    // Both handlers capture a bare this, so without the guard a late reply would use a destroyed
    // controller.
    call->Call(life.Guard(std::move(spent)), life.Guard(std::move(failed)));
}

} // namespace Tamsel::PremiumCurrency
