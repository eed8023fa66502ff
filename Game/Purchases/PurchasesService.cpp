#include "Game/Purchases/PurchasesService.h"

#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Currency/BrovanCurrencyEventListener.h"
#include "Game/Purchases/Ports/IPurchasesMenus.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/premium_currency/Runtime/Primary/CallUsePremium.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::Purchases {

namespace {
using Platform::Engine::Log;
}

PurchasesService::PurchasesService(Platform::DI::DiContainer& container)
    : PurchasesService(Ports{
          container.Resolve<Core::CallFactory>(), container.Resolve<Core::User::UserModel>(),
          [&currencies = container.Resolve<Brovan::Currency::ICurrencyService>()]()
              -> const Tamsel::Currency::Primary::IPremiumCurrencyController* { return currencies.GemsController(); },
          container.Resolve<Currency::BrovanCurrencyEventListener>(), container.Resolve<IPurchasesMenus>(),
          container.Resolve<Save::ISaveService>()}) {}

void PurchasesService::SpendGems(int amount, std::function<void()> successResponse,
                                 std::function<void()> failResponse) {
    auto shown = [this, amount, successResponse = std::move(successResponse),
                  failResponse = std::move(failResponse)]() mutable {
        Send(amount, std::move(successResponse), std::move(failResponse));
    };
    ports.menus.ShowLoadingPopup(life.Guard(std::move(shown)));
}

void PurchasesService::Send(int amount, std::function<void()> successResponse, std::function<void()> failResponse) {
    std::shared_ptr<PremiumCurrency::CallUsePremium> call = ports.calls.Create<PremiumCurrency::CallUsePremium>();
    if (!call) {
        Log::Error("#Purchases# The gems spend call cannot be made; nothing was spent.");
        ports.menus.HideLoadingPopup(std::move(failResponse));
        return;
    }
    call->SetAmount(amount);
    auto spent = [this, amount, successResponse = std::move(successResponse)](Core::CallBase&) {
        CheckGemsResource();
        // The header and the listener's remote save come before the caller's step, as they would while the
        // popup's closing animation runs.
        ports.currencyEvents.RefreshSpentGems(amount);
        ports.menus.HideLoadingPopup(life.Guard([this, successResponse] {
            if (successResponse) successResponse();
            ports.saveService.ForceSaveInRemote(nullptr);
        }));
    };
    auto refused = [this, amount, failResponse = std::move(failResponse)](Core::CallBase&) {
        Log::Warning("#Purchases# The server did not spend " + std::to_string(amount) + " gems.");
        ports.menus.HideLoadingPopup(failResponse);
    };
    call->Call(life.Guard(std::move(spent)), life.Guard(std::move(refused)));
}

void PurchasesService::CheckGemsResource() const {
    const Tamsel::Currency::Primary::IPremiumCurrencyController* gems = ports.gems ? ports.gems() : nullptr;
    if (!gems || !ports.profile.resources().contains(gems->CurrencyType()))
        Log::Error("#Purchases# The profile holds no gems resource after a gems spend.");
}

} // namespace Tamsel::Brovan::Game::Purchases
