#pragma once

#include "Core/Game/InApp/INativeSubscription.h"
#include "Core/Game/InApp/InAppSettings.h"
#include "Core/Game/InApp/NativeInApp.h"
#include "Core/Game/InApp/PURCHASE_RESULT.h"
#include "Platform/Async/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::InApp {

// A paid store purchase: its product, its proof (the receipt as the server takes it, and the store's
// signature of it) and the store's transaction, by which it is confirmed.
struct NativePurchase {
    std::string sku;
    std::string receipt;
    std::string signature;
    std::string transactionId;
};

// The system's side of the store: the products as the store described them, a purchase by store product id
// with retries, the proof of the last paid purchase, and the paid purchases the store still holds.
//
// A paid purchase stays with the store until its buyer confirms it (ConfirmPurchase), once the game server
// has answered for it: a purchase whose delivery failed is handed back at the next start, and then listed in
// pendingPurchases for the buyer to deliver.
class INativeInAppSystem {
public:
    virtual ~INativeInAppSystem() = default;

    virtual const InAppSettings& settings() const = 0;
    // By store product id.
    virtual const std::map<std::string, NativeInApp>& nativeInApps() const = 0;
    virtual const std::map<std::string, std::unique_ptr<INativeSubscription>>& nativeSubcriptions() const = 0;
    virtual bool areNativeInAppsLoaded() const = 0;
    virtual PURCHASE_RESULT lastPurchaseResult() const = 0;
    // The proof of the last paid purchase.
    virtual const std::string& receipt() const = 0;
    virtual const std::string& signature() const = 0;
    // The configured store product ids.
    virtual const std::vector<std::string>& Skus() const = 0;
    // Starts the store; the store's answer comes later (areNativeInAppsLoaded).
    virtual Platform::Async::Task<> Initialize() = 0;
    // Marks the products as not loaded.
    virtual void RequestInAppsData() = 0;
    // Buys the product; the callback is called once. A purchase asked for while another is open is answered
    // ERROR at once, and the open one goes on.
    virtual void Purchase(const std::string& sku, OnPurchase callback) = 0;

    // The loaded product of that id, or null.
    const NativeInApp* FindNativeInApp(const std::string& sku) const {
        const auto found = nativeInApps().find(sku);
        return found == nativeInApps().end() ? nullptr : &found->second;
    }
    // The last paid purchase, whole (its receipt and signature as above).
    virtual const NativePurchase& lastPurchase() const = 0;
    // The paid purchases of earlier runs that the store handed back unconfirmed, oldest first.
    virtual const std::vector<NativePurchase>& pendingPurchases() const = 0;
    // Called when the store hands back another one; replaces the one before.
    virtual void SetPendingPurchasesListener(std::function<void()> listener) = 0;
    // The purchase is delivered (or refused for good): the store forgets it.
    virtual void ConfirmPurchase(const NativePurchase& purchase) = 0;
};

} // namespace Tamsel::Core::InApp
