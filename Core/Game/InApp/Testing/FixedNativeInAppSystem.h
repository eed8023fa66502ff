/*
 * Serves the code under test from plain members in place of a store: Sell fills the product map
 * and raises the loaded flag, and the getters hand out references to those same members, so a
 * later Sell shows through a reference taken earlier. No call waits for a frame.
 */
#pragma once

#include "Core/Game/InApp/INativeInAppSystem.h"

#include <string>

namespace Tamsel::Core::InApp::Testing {

// A store layer whose products the test sets (loaded once one is sold); it buys nothing: every purchase is
// answered ERROR at once.
class FixedNativeInAppSystem : public INativeInAppSystem {
public:
    // Selling a sku twice replaces the earlier product, so a test can change a price midway.
    void Sell(const std::string& sku, const std::string& storePrice, float priceValue = 1.0f,
              const std::string& currencyCode = "USD") {
        NativeInApp product;
        product.sku = sku;
        product.storePrice = storePrice;
        product.priceValue = priceValue;
        product.currencyCode = currencyCode;
        products[sku] = std::move(product);
        loaded = true;
    }

    const InAppSettings& settings() const override { return inAppSettings; }
    const std::map<std::string, NativeInApp>& nativeInApps() const override { return products; }
    const std::map<std::string, std::unique_ptr<INativeSubscription>>& nativeSubcriptions() const override {
        return subscriptions;
    }
    bool areNativeInAppsLoaded() const override { return loaded; }
    PURCHASE_RESULT lastPurchaseResult() const override { return PURCHASE_RESULT::ERROR; }
    const std::string& receipt() const override { return none.receipt; }
    const std::string& signature() const override { return none.signature; }
    const std::vector<std::string>& Skus() const override { return skus; }
    Platform::Async::Task<> Initialize() override { return Platform::Async::Task<>::Completed(); }
    // Only the flag drops: the products stay in the map but count as not loaded until the next
    // Sell.
    void RequestInAppsData() override { loaded = false; }
    // The callback runs before Purchase returns; an empty one is skipped.
    void Purchase(const std::string&, OnPurchase callback) override {
        if (callback) callback(PURCHASE_RESULT::ERROR);
    }
    const NativePurchase& lastPurchase() const override { return none; }
    const std::vector<NativePurchase>& pendingPurchases() const override { return pending; }
    // The listener is dropped, so no test hears of a pending purchase through it.
    void SetPendingPurchasesListener(std::function<void()>) override {}
    void ConfirmPurchase(const NativePurchase&) override {}

private:
    InAppSettings inAppSettings;
    std::map<std::string, NativeInApp> products;
    std::map<std::string, std::unique_ptr<INativeSubscription>> subscriptions;
    bool loaded = false;
    // Stays as constructed; lastPurchase, receipt and signature all read it.
    NativePurchase none;
    std::vector<NativePurchase> pending;
    std::vector<std::string> skus;
};

} // namespace Tamsel::Core::InApp::Testing
