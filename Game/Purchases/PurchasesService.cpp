/*
 * Runs gems spends and purchases as chains of callbacks: show the loading popup, ask the server or
 * a purchase system, hide the popup, then run the caller's step and, where the outcome asks for
 * it, force a remote save. Nothing is asked before the popup reports itself shown. A purchase
 * whose row or system is absent skips the chain and fails at once. Packs and offers meet again in
 * EndPurchase, which turns the result code into a step. A link may run after the service is gone,
 * so those that touch it check its liveness first.
 */
#include "Game/Purchases/PurchasesService.h"

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/InApp/IInAppSystem.h"
#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Core/Game/InApp/InGameSystem.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Core/Game/Server/Calls/CallInGame.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Currency/BrovanCurrencyEventListener.h"
#include "Game/Purchases/Ports/IPurchasesMenus.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/premium_currency/Runtime/Primary/CallUsePremium.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <string>

namespace Tamsel::Brovan::Game::Purchases {

namespace {
using Platform::Engine::Log;
}

// What comes from Resolve is required; what comes from TryResolve may be null, and the methods
// check those ports before use. The gems controller is asked for at each use rather than kept,
// since it is null until the currencies are set up.
PurchasesService::PurchasesService(Platform::DI::DiContainer& container)
    : PurchasesService(Ports{
          container.Resolve<Core::CallFactory>(), container.Resolve<Core::User::UserModel>(),
          [&currencies = container.Resolve<Brovan::Currency::ICurrencyService>()]()
              -> const Tamsel::Currency::Primary::IPremiumCurrencyController* { return currencies.GemsController(); },
          container.Resolve<Currency::BrovanCurrencyEventListener>(), container.Resolve<IPurchasesMenus>(),
          container.Resolve<Save::ISaveService>(), container.TryResolve<Core::InApp::IInAppSystem>(),
          container.TryResolve<Core::InApp::InGameSystem>(), container.TryResolve<Core::InApp::INativeInAppSystem>(),
          container.TryResolve<Core::Game::Base::Model::IGameStaticModel>()}) {}

void PurchasesService::SpendGems(int amount, std::function<void()> successResponse,
                                 std::function<void()> failResponse) {
    // The callbacks are moved out when this runs, so the closure is good for one run only.
    auto shown = [this, amount, successResponse = std::move(successResponse),
                  failResponse = std::move(failResponse)]() mutable {
        Send(amount, std::move(successResponse), std::move(failResponse));
    };
    ports.menus.ShowLoadingPopup(life.Guard(std::move(shown)));
}

void PurchasesService::Send(int amount, std::function<void()> successResponse, std::function<void()> failResponse) {
    std::shared_ptr<PremiumCurrency::CallUsePremium> call = ports.calls.Create<PremiumCurrency::CallUsePremium>();
    // The popup is already open here, so it has to be hidden on this path too; the failure step
    // waits for that like any other.
    if (!call) {
        Log::Error("#Purchases# The gems spend call cannot be made; nothing was spent.");
        ports.menus.HideLoadingPopup(std::move(failResponse));
        return;
    }
    call->SetAmount(amount);
    auto spent = [this, amount, successResponse = std::move(successResponse)](Core::CallBase&) {
        // Only logs: the reply was a success, so the rest goes on even if the resource is missing.
        CheckGemsResource();
        // The header and the listener's remote save come before the caller's step, as they would while the
        // popup's closing animation runs.
        ports.currencyEvents.RefreshSpentGems(amount);
        // Guarded again, because the service may go away while the closing animation runs. The
        // caller's step comes before the save, so what it changes is in place when the save is
        // forced.
        ports.menus.HideLoadingPopup(life.Guard([this, successResponse] {
            if (successResponse) successResponse();
            ports.saveService.ForceSaveInRemote(nullptr);
        }));
    };
    // Covers a refusal as well as a call that got no answer. The failure step goes to the popup as
    // it is, even when empty, and no save follows.
    auto refused = [this, amount, failResponse = std::move(failResponse)](Core::CallBase&) {
        Log::Warning("#Purchases# The server did not spend " + std::to_string(amount) + " gems.");
        ports.menus.HideLoadingPopup(failResponse);
    };
    // Once the service is gone neither reply does anything, not even hide the popup.
    call->Call(life.Guard(std::move(spent)), life.Guard(std::move(refused)));
}

void PurchasesService::PurchaseInApp(const InAppData& inAppData, std::function<void()> successResponse,
                                     std::function<void()> failResponse, std::function<void()> cancelResponse) {
    std::shared_ptr<const Core::Game::Base::Model::InAppStaticModel> row =
        ports.gameData ? ports.gameData->GetInApp(inAppData.id) : nullptr;
    // Both are checked before the popup is shown, so this failure runs within the call itself, and
    // the closures below can use the row and the system without a null check.
    if (!row || !ports.inApps) {
        Log::Error("#Purchases# The pack \"" + inAppData.id + "\" cannot be bought: " +
                   (row ? "the game has no in-app purchases" : "the game data has no such in-app row"));
        if (failResponse) failResponse();
        return;
    }
    // A weak handle does not keep the service alive; it only tells the closures whether this may
    // still be used.
    std::weak_ptr<const void> alive = life.Handle();
    ports.menus.ShowLoadingPopup([this, alive, row, context = inAppData.context,
                                  responses = Responses{std::move(successResponse), std::move(failResponse),
                                                        std::move(cancelResponse)}]() mutable {
        if (alive.expired()) return;
        // Naming OnPurchaseEnds picks the overload that reports the finished call, whose result
        // code EndPurchase needs.
        ports.inApps->Purchase(
            row, context,
            Core::InApp::OnPurchaseEnds(
                [this, alive, id = row->id, responses = std::move(responses)](Core::CallInApp& call) mutable {
                    if (!alive.expired()) EndPurchase(id, call.result, std::move(responses));
                }));
    });
}

void PurchasesService::PurchaseInGame(const InGameData& inGameData, std::function<void()> successResponse,
                                      std::function<void()> failResponse, std::function<void()> cancelResponse) {
    std::shared_ptr<const Core::Game::Base::Model::InGameStaticModel> row =
        ports.gameData ? ports.gameData->GetInGame(inGameData.id) : nullptr;
    // Same early exit as for packs: no popup, and the failure step runs before this method
    // returns.
    if (!row || !ports.inGames) {
        Log::Error("#Purchases# The offer \"" + inGameData.id + "\" cannot be bought: " +
                   (row ? "the game has no in-game purchases" : "the game data has no such in-game row"));
        if (failResponse) failResponse();
        return;
    }
    // The shared row is captured with the handle, so it stays valid until the popup has opened,
    // whatever happens to the game data meanwhile.
    std::weak_ptr<const void> alive = life.Handle();
    ports.menus.ShowLoadingPopup([this, alive, row, context = inGameData.context,
                                  responses = Responses{std::move(successResponse), std::move(failResponse),
                                                        std::move(cancelResponse)}]() mutable {
        if (alive.expired()) return;
        ports.inGames->Purchase(
            row, context,
            Core::InApp::OnInGamePurchaseEnds(
                [this, alive, id = row->id, responses = std::move(responses)](Core::CallInGame& call) mutable {
                    if (!alive.expired()) EndPurchase(id, call.result, std::move(responses));
                }));
    });
}

void PurchasesService::EndPurchase(const std::string& id, int result, Responses responses) {
    std::weak_ptr<const void> alive = life.Handle();
    std::function<void()> step;
    bool save = false;
    // 1 is success and -1 a cancel, both followed by a save; 2 is a failure without one. Anything
    // else, such as 0 or -2, hides the popup and runs none of the caller's steps.
    switch (result) {
    case 1:
        step = std::move(responses.success);
        save = true;
        break;
    case 2: step = std::move(responses.fail); break;
    case -1:
        step = std::move(responses.cancel);
        save = true;
        break;
    default:
        // Purchasing unavailable, or no reply: the caller's menu stays as it was.
        Log::Warning("#Purchases# The purchase of \"" + id + "\" ended without an answer (result " +
                     std::to_string(result) + ")");
        ports.menus.HideLoadingPopup(nullptr);
        return;
    }
    // The service may be released during the closing animation, so liveness is checked once more.
    // An empty step is skipped, but the save still follows.
    ports.menus.HideLoadingPopup([this, alive, step = std::move(step), save] {
        if (alive.expired()) return;
        if (step) step();
        if (save) ports.saveService.ForceSaveInRemote(nullptr);
    });
}

std::string PurchasesService::GetInAppPrice(const std::string& inAppSKU) const {
    // The store's own price text wins. Failing that, the same string is tried as a row id, not as
    // the row's sku: a row with pseudoprice 5 gives "5$".
    if (ports.store)
        if (const Core::InApp::NativeInApp* product = ports.store->FindNativeInApp(inAppSKU)) return product->price();
    // Asked of a row only when there is one, so that a probe is no missing row.
    if (ports.gameData) {
        const std::vector<std::string> ids = ports.gameData->InApps();
        if (std::find(ids.begin(), ids.end(), inAppSKU) != ids.end())
            if (const auto row = ports.gameData->GetInApp(inAppSKU)) return std::to_string(row->pseudoprice) + "$";
    }
    return "-";
}

std::shared_ptr<const Core::Game::Base::Model::InGameStaticModel> PurchasesService::GetInGame(
    const std::string& id) const {
    // Null both for an unknown id and when there is no game data, so callers must check.
    return ports.gameData ? ports.gameData->GetInGame(id) : nullptr;
}

void PurchasesService::CheckGemsResource() const {
    // The controller is checked first, as it supplies the resource name looked up in the profile.
    const Tamsel::Currency::Primary::IPremiumCurrencyController* gems = ports.gems ? ports.gems() : nullptr;
    if (!gems || !ports.profile.resources().contains(gems->CurrencyType()))
        Log::Error("#Purchases# The profile holds no gems resource after a gems spend: it reads 0.");
}

} // namespace Tamsel::Brovan::Game::Purchases
