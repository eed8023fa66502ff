/*
 * Rebuilds the sale objects from the dynamic data and carries a sale purchase through two
 * asynchronous steps, the store's payment and the server's grant. An Order travels through the
 * callbacks of both steps and holds what the later one needs. The store purchase is confirmed only
 * in the server's answer, after a grant or a final refusal. Failures after the sale is found meet
 * in Fail, which records the error, reports it and then tells the caller.
 */
#include "Core/Game/InApp/SalesSystem.h"

#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/IFunnelSystem.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallPurchaseSale.h"
#include "Core/Game/Server/Calls/CallRefreshSales.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

#include <utility>

namespace Tamsel::Core::InApp {

using Game::Base::Model::InAppStaticModel;
using Platform::Engine::Log;

// The names become part of the analytics event names, as in "SALE_ERROR_SERVER_ERROR", so renaming
// one changes what is reported.
const char* ToString(ISalesSystem::EError error) {
    switch (error) {
    case ISalesSystem::EError::NONE: return "NONE";
    case ISalesSystem::EError::INVALID_TOKEN: return "INVALID_TOKEN";
    case ISalesSystem::EError::NATIVE_CANCELED: return "NATIVE_CANCELED";
    case ISalesSystem::EError::NATIVE_ERROR: return "NATIVE_ERROR";
    case ISalesSystem::EError::SERVER_ERROR: return "SERVER_ERROR";
    }
    return "UNKNOWN";
}

// One sale purchase from the store step to the server's answer.
struct SalesSystem::Order {
    std::string saleId;
    // Shared ownership keeps the row alive after RefreshWarehouses has cleared the sale objects;
    // the purchase analytics read it after that point.
    std::shared_ptr<const InAppStaticModel> row;
    OnSalePurchased onSuccess;
    OnDone onFailure;
    // Empty until the store reports success; then it holds the proof that is sent to the server
    // and later confirmed.
    NativePurchase paid;
};

void SalesSystem::Inject(Platform::DI::DiContainer& given) {
    container = &given;
    sales = &given.Resolve<Game::Base::Warehouses::IWarehouse<Game::Base::System::ISale>>();
    saleFactory = &given.Resolve<Game::Base::System::Sale::Factory>();
    dynamicModel = &given.Resolve<Game::Base::Model::IGameDynamicModel>();
    preferences = &given.Resolve<Platform::Engine::Preferences>();
    analytics = &given.Resolve<Analytics::IAnalyticsProvider>();
    // These last three may be null and are tested at each use; the services above are used without
    // a check.
    callFactory = given.TryResolve<CallFactory>();
    player = given.TryResolve<User::UserModel>();
    funnel = given.TryResolve<Analytics::IFunnelSystem>();
}

RestartManager* SalesSystem::Restarts() {
    // Made after this system; bound once the boot runs.
    if (!restartManager && container) restartManager = container->TryResolve<RestartManager>();
    return restartManager;
}

INativeInAppSystem* SalesSystem::Store() {
    // The store's component is bound by the scene, after the services.
    if (!store && container) store = container->TryResolve<INativeInAppSystem>();
    return store;
}

// Rebuilds the warehouse from nothing. References are resolved after the loop, once every sale is
// registered. An id without a record is skipped.
void SalesSystem::RefreshWarehouses() {
    sales->Clear();
    for (const std::string& id : dynamicModel->Sales()) {
        std::shared_ptr<Game::Base::Model::SaleDynamicModel> record = dynamicModel->GetSale(id);
        if (!record) continue;
        std::shared_ptr<Game::Base::System::ISale> sale = saleFactory->Create();
        sale->AssociateWith(std::move(record));
        sales->Register(id, std::move(sale));
        AssignSale(id);
    }
    sales->ResolveAllReferences();
}

void SalesSystem::AssignSale(const std::string& saleId) {
    // The stored id survives between runs, so a sale that is already current is not reported
    // again.
    if (preferences->GetString(CurrentSaleKey) == saleId) return;
    analytics->SendEvent(Analytics::DesignEvent(saleId, {}, {"Sales", "Assigned"}));
    preferences->SetString(CurrentSaleKey, saleId);
}

void SalesSystem::RemoveAllSales() {
    // A copy: removing changes what is walked.
    const std::vector<std::string> ids = dynamicModel->Sales();
    for (const std::string& id : ids) dynamicModel->RemoveSale(id);
}

// A failed refresh leaves the registered sales as they are and only stores the error code. On
// success the dynamic data is emptied first if the server reports no sales, so that the rebuild
// then finds none.
void SalesSystem::Refresh(OnDone onSuccess, OnDone onFailure) {
    std::shared_ptr<CallRefreshSales> call = callFactory ? callFactory->Create<CallRefreshSales>() : nullptr;
    if (!call) {
        Log::Error("#Sales# The \"Sales/Refresh\" call cannot be made");
        if (onFailure) onFailure();
        return;
    }
    const std::weak_ptr<int> owner = alive;
    call->Call(
        [this, owner, onSuccess](CallBase& answered) {
            if (owner.expired()) return;
            lastServerErrorCode = answered.errorCode;
            if (static_cast<CallRefreshSales&>(answered).noSales) RemoveAllSales();
            RefreshWarehouses();
            if (onSuccess) onSuccess();
        },
        [this, owner, onFailure](CallBase& answered) {
            if (owner.expired()) return;
            lastServerErrorCode = answered.errorCode;
            if (onFailure) onFailure();
        });
}

// Checks everything that can be known beforehand, so that money is asked for only when the sale
// has a row, the store has loaded its products and sells this one, and no other purchase is open.
// An unknown sale id only runs onFailure and leaves the last errors unchanged.
void SalesSystem::Purchase(const std::string& saleId, OnSalePurchased onSuccess, OnDone onFailure) {
    std::shared_ptr<Game::Base::System::ISale> sale = sales->Find(saleId);
    if (!sale) {
        Log::Warning("#Sales# No sale \"" + saleId + "\" to buy");
        if (onFailure) onFailure();
        return;
    }
    lastServerErrorCode = 0;
    lastOperationError = EError::NONE;
    // Shared because the store's callback and both server callbacks hold it after this method has
    // returned.
    auto order = std::make_shared<Order>(Order{saleId, sale->InApp(), std::move(onSuccess), std::move(onFailure), {}});
    INativeInAppSystem* native = Store();
    if (!order->row) {
        Log::Error("#Sales# The sale \"" + saleId + "\" names no in-app row of the game data: it cannot be bought");
        Fail(*order, EError::NATIVE_ERROR);
        return;
    }
    if (!native || !native->areNativeInAppsLoaded() || !native->FindNativeInApp(order->row->sku)) {
        Log::Error("#Sales# The store does not sell \"" + order->row->sku + "\" of the sale \"" + saleId +
                   "\": it cannot be bought");
        Fail(*order, EError::NATIVE_ERROR);
        return;
    }
    if (native->lastPurchaseResult() == PURCHASE_RESULT::IN_PROCESS) {
        // Answered at once, and the inactivity check left to the open purchase's owner.
        Log::Warning("#Sales# The store has a purchase open: the sale \"" + saleId + "\" cannot be bought now");
        Fail(*order, EError::NATIVE_ERROR);
        return;
    }
    // Comes before the store call, so the count is already 1 if the store answers from inside
    // Purchase, and StoreAnswered takes it back to 0.
    SwitchInactivityCheck(true);
    const std::weak_ptr<int> owner = alive;
    native->Purchase(order->row->sku, [this, owner, order](PURCHASE_RESULT result) {
        if (!owner.expired()) StoreAnswered(order, result);
    });
}

// Counts open purchases instead of keeping a flag: with two open, the first answer takes the count
// from 2 to 1 and the check stays off; the second takes it to 0 and turns it on again. The count
// is kept even when no restart manager is found.
void SalesSystem::SwitchInactivityCheck(bool off) {
    storePurchasesOpen += off ? 1 : -1;
    if (storePurchasesOpen < 0) storePurchasesOpen = 0;
    RestartManager* restarts = Restarts();
    if (!restarts) return;
    if (off)
        restarts->SetInactivityCheckDisabled(true);
    else if (storePurchasesOpen == 0)
        // Also counts as the player's last touch.
        restarts->SetInactivityCheckDisabled(false);
}

void SalesSystem::StoreAnswered(const std::shared_ptr<Order>& order, PURCHASE_RESULT result) {
    SwitchInactivityCheck(false);
    if (result != PURCHASE_RESULT::SUCCESS) {
        Fail(*order, result == PURCHASE_RESULT::CANCEL ? EError::NATIVE_CANCELED : EError::NATIVE_ERROR);
        return;
    }
    // Copied at once, because lastPurchase describes the store's latest purchase and a later one
    // could replace it while the server call is under way.
    order->paid = store->lastPurchase();
    SendPurchaseSale(order);
}

void SalesSystem::SendPurchaseSale(const std::shared_ptr<Order>& order) {
    std::shared_ptr<CallPurchaseSale> call = callFactory ? callFactory->Create<CallPurchaseSale>() : nullptr;
    if (!call) {
        // Left with the store: delivered at the next start.
        Log::Error("#Sales# The \"Sales/Purchase\" call cannot be made");
        Fail(*order, EError::SERVER_ERROR);
        return;
    }
    call->SetSaleId(order->saleId);
    InAppSystem::SetPurchaseParameters(*call, *order->row, order->paid, *store);
    const std::weak_ptr<int> owner = alive;
    call->Call(
        [this, owner, order](CallBase& answered) {
            if (owner.expired()) return;
            auto& bought = static_cast<CallPurchaseSale&>(answered);
            // Confirmed before the caller's callback runs, so the store purchase is closed
            // whatever the callback does next.
            store->ConfirmPurchase(order->paid);
            if (bought.noSales) RemoveAllSales();
            RefreshWarehouses();
            lastOperationError = EError::NONE;
            SendPurchaseAnalytics(*order);
            if (order->onSuccess) order->onSuccess(bought);
        },
        [this, owner, order](CallBase& answered) {
            if (owner.expired()) return;
            if (InAppSystem::RefusedForGood(answered)) {
                Log::Error("#Sales# The server refused the sale \"" + order->saleId + "\" for good (error " +
                           std::to_string(answered.errorCode) + "): the store purchase is closed");
                store->ConfirmPurchase(order->paid);
            } else {
                Log::Warning("#Sales# The server did not grant the sale \"" + order->saleId + "\" (result " +
                             std::to_string(answered.result) + ", error " + std::to_string(answered.errorCode) +
                             "): it stays with the store and is delivered at the next start");
            }
            // Stored before Fail, so that the failure callback can already read the server's code.
            lastServerErrorCode = answered.errorCode;
            Fail(*order, EError::SERVER_ERROR);
        });
}

// Moves the callback out and clears it before calling, so it runs at most once for an order. The
// error is recorded first, so the callback can read it and may start another purchase.
void SalesSystem::Fail(Order& order, EError error) {
    lastOperationError = error;
    SendFailureAnalytics(order.saleId, error);
    OnDone callback = std::move(order.onFailure);
    order.onFailure = nullptr;
    if (callback) callback();
}

void SalesSystem::SendPurchaseAnalytics(const Order& order) const {
    const InAppStaticModel& row = *order.row;
    // A product the store layer no longer knows costs only the business event; the design and
    // resource events are still sent.
    if (const NativeInApp* product = store->FindNativeInApp(order.paid.sku))
        analytics->SendEvent(Analytics::BusinessEvent(row.code, row.id, product->priceValue, product->storePrice,
                                                      product->currencyCode, Screen, order.paid.receipt,
                                                      order.paid.signature));
    const std::string funnelId = funnel ? funnel->FunnelId() : std::string();
    analytics->SendEvent(Analytics::DesignEvent(order.saleId, {}, {"Sales", funnelId, "Purchased"}));
    const int slots = row.GetResourcesCount();
    // Sends one event per resource slot: a row with two resources gives slots 0 and 1, and a row
    // with none sends nothing here.
    for (int slot = 0; slot < slots; ++slot)
        analytics->SendEvent(Analytics::ResourceEvent(Analytics::ResourceEvent::EType::Addition, row.code, row.id,
                                                      row.GetResourceAmount(slot), row.GetResourceType(slot)));
}

// A cancellation is reported by design events, not as an error. With a player funnel of 0 or more
// there are two, one of them carrying the funnel id; with a negative funnel or no player there is
// one.
void SalesSystem::SendFailureAnalytics(const std::string& saleId, EError error) const {
    if (error == EError::NATIVE_CANCELED) {
        analytics->SendEvent(Analytics::DesignEvent(saleId, {}, {"Sales", "Canceled"}));
        if (player && player->funnel >= 0) {
            const std::string funnelId = funnel ? funnel->FunnelId() : std::string();
            analytics->SendEvent(Analytics::DesignEvent(saleId, {}, {"Sales", funnelId, "Canceled"}));
        }
        return;
    }
    const std::string name = ToString(error);
    // Token and store errors are reported as Info; a server error, which can follow a completed
    // payment, is reported as Error.
    const auto severity = error == EError::INVALID_TOKEN || error == EError::NATIVE_ERROR
                              ? Analytics::ErrorEvent::ESeverity::Info
                              : Analytics::ErrorEvent::ESeverity::Error;
    analytics->SendEvent(
        Analytics::ErrorEvent("SALE_ERROR_" + name, severity, "Failed to purchase sale with error " + name));
}

} // namespace Tamsel::Core::InApp
