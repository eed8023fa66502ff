#pragma once

#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"

#include <optional>
#include <string>

namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace Tamsel::Core {
class RestartManager;
}

namespace Tamsel::Core::InApp {

// The store layer, whatever the store: it keeps the products and the proof of the last paid purchase, buys a
// product with retries while it looks at the store's answer once a frame, and reports each purchase's client
// side to analytics (design events named with the sku, categories "InApps", "Client" and "Start", "Try",
// "Success", "Failed" or "Canceled"). A store kind supplies DoPurchase and answers its store's calls.
//
// An attempt that fails is made again at once while attempts remain (maxPurchaseTries more than the first).
// A purchase the store has been paid for is never attempted again, whatever became of its receipt. While a
// purchase is open the restart after a return from the background is off; it is on again a frame after.
class NativeInAppSystem : public Platform::Engine::Component,
                          public Platform::DI::IInjectable,
                          public INativeInAppSystem {
public:
    // Keeps the container: the settings, the analytics and the restart manager are taken from it when the
    // layer is initialised, once all of them are bound.
    void Inject(Platform::DI::DiContainer& container) override;

    const InAppSettings& settings() const override { return _settings; }
    const std::map<std::string, NativeInApp>& nativeInApps() const override { return _nativeInApps; }
    const std::map<std::string, std::unique_ptr<INativeSubscription>>& nativeSubcriptions() const override {
        return _nativeSubcriptions;
    }
    bool areNativeInAppsLoaded() const override { return _areNativeInAppsLoaded; }
    PURCHASE_RESULT lastPurchaseResult() const override { return _lastPurchaseResult; }
    const std::string& receipt() const override { return _lastPurchase.receipt; }
    const std::string& signature() const override { return _lastPurchase.signature; }
    const std::vector<std::string>& Skus() const override { return _skus; }
    // The first call takes the settings and the analytics and makes the tables; every call sets the result
    // to ERROR, unless a purchase is open.
    Platform::Async::Task<> Initialize() override;
    void RequestInAppsData() override { _areNativeInAppsLoaded = false; }
    void Purchase(const std::string& sku, OnPurchase callback) override;
    const NativePurchase& lastPurchase() const override { return _lastPurchase; }
    const std::vector<NativePurchase>& pendingPurchases() const override { return _pendingPurchases; }
    void SetPendingPurchasesListener(std::function<void()> listener) override { pendingListener = std::move(listener); }
    void ConfirmPurchase(const NativePurchase& purchase) override;

    int tries() const { return _tries; }

protected:
    // Starts the store's purchase: IN_PROCESS when the store takes it, else ERROR.
    virtual void DoPurchase(const std::string& productId) = 0;
    // Tells the store that the purchase of that transaction is done with.
    virtual void DoConfirm(const std::string& productId, const std::string& transactionId) = 0;

    // For the store kind's answers.
    bool IsPurchaseOpen(const std::string& productId) const {
        return _lastPurchaseResult == PURCHASE_RESULT::IN_PROCESS && _lastPurchaseSku == productId;
    }
    void SetResult(PURCHASE_RESULT result) { _lastPurchaseResult = result; }
    // The open purchase was paid and its proof read.
    void Paid(NativePurchase purchase);
    // The open purchase was paid, but its proof cannot be read: it fails, and is not attempted again.
    void PaidUnreadable();
    // A paid purchase of an earlier run, handed back by the store (kept once per transaction).
    void HandedBack(NativePurchase purchase);
    void AddProduct(NativeInApp product) { _nativeInApps.emplace(product.sku, std::move(product)); }
    void SetLoaded(bool loaded) { _areNativeInAppsLoaded = loaded; }
    std::map<std::string, std::unique_ptr<INativeSubscription>>& subscriptions() { return _nativeSubcriptions; }
    std::vector<std::string>& skus() { return _skus; }
    Analytics::IAnalyticsProvider* analytics() const { return _analytics; }
    Platform::DI::DiContainer* container() const { return _container; }
    void OnDestroy() override;

private:
    void Attempt();
    Platform::Routines::Routine Wait();
    Platform::Routines::Routine EnableMinimizedCheckNextFrame();
    void Finish();
    void SendClientEvent(const char* step) const;

    Platform::DI::DiContainer* _container = nullptr;
    InAppSettings _settings;
    bool initializedOnce = false;
    std::map<std::string, NativeInApp> _nativeInApps;
    std::map<std::string, std::unique_ptr<INativeSubscription>> _nativeSubcriptions;
    bool _areNativeInAppsLoaded = false;
    PURCHASE_RESULT _lastPurchaseResult = PURCHASE_RESULT::ERROR;
    NativePurchase _lastPurchase;
    std::vector<NativePurchase> _pendingPurchases;
    std::function<void()> pendingListener;
    std::vector<std::string> _skus;
    int _tries = 0;
    std::string _lastPurchaseSku;
    // The open purchase was paid: however its proof turned out, it is not bought again.
    bool paid = false;
    Platform::Routines::RoutineHandle waitRoutine;
    int purchaseSerial = 0;
    OnPurchase _purchaseCallback;
    Core::RestartManager* _restartManager = nullptr;
    Analytics::IAnalyticsProvider* _analytics = nullptr;
};

} // namespace Tamsel::Core::InApp
